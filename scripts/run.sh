#!/usr/bin/env bash
# Installs what is missing, builds, and opens the simulator's window. Arguments go to cardbelt
# (for example --screenshot out.png --script assets/demo.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target cardbelt cardbelt-run
exec ./build/src/cardbelt "$@"
