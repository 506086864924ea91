#!/usr/bin/env bash
# Sets up, builds and runs every test. Window tests run under a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset ci >/dev/null
cmake --build --preset ci -j"$(nproc)"
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset ci -j"$(nproc)"
# The readers of outside input under libFuzzer, each for a bounded time from its seeds.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
ctest --preset fuzz -j"$(nproc)"
# The game under the address and undefined-behaviour sanitizers: bots play a short soak.
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)" --target battalion
tools/soak.sh --matches 20 --batch 10 --long 3
