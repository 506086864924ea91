#!/usr/bin/env bash
# Plays docs/readme-match.txt in the window under a virtual display and writes the README's
# pictures (docs/*.png) from it: the main menu, matchmaking, a wave, the fight and the defeat.
# Uses a fresh data folder, so the match is a new profile's first.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/ci/battalion}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --frames 2100 \
  --data-dir "$data" --script docs/readme-match.txt \
  --screenshot-at 40:docs/main_menu.png --screenshot-at 150:docs/matchmaking.png \
  --screenshot-at 420:docs/fight_wave.png --screenshot-at 1750:docs/fight.png \
  --screenshot-at 2100:docs/defeat.png
