#!/usr/bin/env bash
# Installs what is missing, builds, and runs the simulator on the demo scenario, printing its log.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target cardbelt-run
./build/src/cardbelt-run "${1:-assets/demo.txt}"
