#!/usr/bin/env bash
# Builds the game and its Debian package (binary, content, desktop entry, icons, AppStream
# metadata) and prints the package's path. Install it with: sudo apt install ./THAT.deb
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target battalion app_icons
(cd build/release && cpack -G DEB >/dev/null)
ls "$PWD"/build/release/bumper-battalion_*.deb
