#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once plainly, once in the Release
# configuration a user builds by default (-O3, warnings still errors), once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the real backend's tests, those of the
# threads, under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
cmake --build build-release -j"$jobs"
ctest --test-dir build-release -j"$jobs" --output-on-failure
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCARDBELT_SANITIZE=ON -DCARDBELT_BENCH=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan -j"$jobs" --output-on-failure
# ThreadSanitizer needs a fixed memory layout, which a kernel with more address randomization than
# it knows breaks ("unexpected memory mapping"): its programs (the tests' listing at build time
# too) run with randomization off for them and their children, as setarch -R does unprivileged.
# -O1 with line tables only builds in two thirds of the time and runs as fast; reports still name
# every frame's file and line.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
      -DCARDBELT_TSAN=ON -DCARDBELT_BENCH=OFF
setarch "$(uname -m)" -R cmake --build build-tsan -j"$jobs" --target sdl_tests robustness_sdl_tests
setarch "$(uname -m)" -R ctest --test-dir build-tsan -j"$jobs" -L sdl --output-on-failure
