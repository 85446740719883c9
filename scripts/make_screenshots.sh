#!/bin/sh
# Draws every screen of docs/screens/ (one scenario script each) into the PNG beside it, with the
# window program's screenshot mode. Run from the repository root after a build:
#     scripts/make_screenshots.sh [build folder]
set -e
build=${1:-build}
for script in docs/screens/*.txt; do
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        "$build/src/cardbelt" --screenshot "${script%.txt}.png" --script "$script" >/dev/null
done
