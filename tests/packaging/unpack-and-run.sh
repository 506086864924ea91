#!/usr/bin/env bash
# Makes the Debian package from a built tree, unpacks it into a temporary root (dpkg -x) and
# checks what a desktop needs is there, then runs the unpacked binary headless on the content
# it carries. Usage: unpack-and-run.sh CPACK CPACK_CONFIG
set -euo pipefail
cpack_command="$1"
config="$2"
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT

fail() { echo "package: $*" >&2; exit 1; }

"$cpack_command" -G DEB --config "$config" -B "$temp/out" >"$temp/cpack.log" 2>&1 || { cat "$temp/cpack.log"; fail "cpack failed"; }
debs=("$temp"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb="${debs[0]}"
root="$temp/root"
dpkg -x "$deb" "$root"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libbox2d2 fonts-dejavu-core; do
  [[ ", $depends," == *", $needed,"* ]] || fail "Depends lacks $needed: $depends"
done

usr="$root/usr"
desktop="$usr/share/applications/bumper-battalion.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$usr/bin/$exec_name" ] || fail "the desktop entry starts \"$exec_name\", which the package has not in /usr/bin"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
for size in 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon named $icon_name"
  # A PNG's IHDR holds its width and height as 4-byte big-endian numbers at bytes 16 to 23.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done
metainfo="$usr/share/metainfo/bumper-battalion.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" || fail "the metainfo does not launch the desktop entry"
grep -q "<binary>$exec_name</binary>" "$metainfo" || fail "the metainfo does not name the binary"

# The unpacked binary reads the content it was installed with, not the source tree's.
content="$usr/share/bumper-battalion/content"
checked=$("$usr/bin/battalion" check-content)
[ "$checked" = "$content: content is clean" ] || fail "check-content of the unpacked binary: $checked"

"$usr/bin/battalion" --headless --frames 300 --data-dir "$temp/data" >"$temp/run.log" 2>&1 || { cat "$temp/run.log"; fail "the unpacked binary's headless run failed"; }
[ -f "$temp/data/saveData/userService.txt" ] || fail "the headless run saved nothing"
echo "package: $(basename "$deb") unpacks and runs"
