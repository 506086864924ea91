#!/usr/bin/env bash
# Fails when an #include runs against the layers: engine knows nothing above it, framework
# knows only engine, the game knows no backend or app, SDL stays in its backend and Box2D in
# the sources of the engine's physics (no header shows it). Prints every offending line.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
cd "$src"

status=0
forbid() {  # forbid FOLDER PATTERN REASON [FILES]
  local hits
  hits=$(grep -rnE --include="${4:-*}" "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($2)" "$1" || true)
  if [ -n "$hits" ]; then
    echo "$3:"
    echo "$hits"
    status=1
  fi
}

forbid engine 'framework/|game/|backends/|app/' "engine includes a layer above it"
forbid framework 'game/|backends/|app/' "framework includes more than engine"
forbid game 'backends/|app/' "game includes a backend or the app"
forbid backends 'app/' "a backend includes the app"
forbid sim 'app/|backends/sdl/' "the simulator includes the app or the window"
forbid backends/headless 'SDL|backends/sdl/' "the headless backend includes SDL"
for dir in */; do
  [ "$dir" = backends/ ] && continue
  forbid "$dir" 'SDL' "SDL outside its backend"
done
for dir in $(ls -d */ engine/*/ | grep -vE '^(engine|backends)/$|^engine/physics/$'); do
  forbid "$dir" 'box2d/' "Box2D outside the engine's physics"
done
forbid engine/physics 'box2d/' "Box2D in a header" '*.h'

[ $status -eq 0 ] && echo "include layers: clean"
exit $status
