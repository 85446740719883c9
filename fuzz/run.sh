#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/) and runs each for a while:
#   fuzz/run.sh [seconds per target, default 120] [target ...]
# Targets: library table root_tables menu_tables script sound_file (default: all). Each works on its own corpus
# in build-fuzz/corpus/<target>, seeded from tests/robustness/corpus/<target> (and, for the library,
# tables and scripts, from the shipped data). A fault stops its target and leaves the input in
# build-fuzz/<target>-crash-*; keep it under tests/robustness/corpus/<target>/ once mended, so the
# ordinary tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(library table root_tables menu_tables script sound_file)
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARDBELT_FUZZ=ON \
  -DCARDBELT_BENCH=OFF -DCARDBELT_SDL_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  mkdir -p "$corpus"
  seeds=(tests/robustness/corpus/"$t")
  case $t in
    library) seeds+=(assets/library) ;;
    table) seeds+=(assets/tables) ;;
    script) seeds+=(tests/scenarios/root tests/scenarios/menus tests/scenarios/belts) ;;
  esac
  echo "== fuzz_$t for ${seconds}s"
  # A WAV may declare a data chunk of any size, which SDL reserves without touching: the malloc
  # limit is raised for the sound files, the resident-memory limit still holds.
  extra=()
  [ "$t" = sound_file ] && extra=(-malloc_limit_mb=8192)
  SDL_AUDIODRIVER=dummy build-fuzz/fuzz/fuzz_"$t" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=3000 -max_len=20000 -artifact_prefix=build-fuzz/"$t"- -print_final_stats=1 "${extra[@]}" 2>&1 |
    grep -E '^(fault:|==[0-9]+==|SUMMARY|stat::number_of_executed_units|stat::average_exec_per_sec|Done)' || true
done
