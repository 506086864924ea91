#!/usr/bin/env bash
# Fails when a C++ file of the tree is not laid out as .clang-format says, naming each file.
# The layout is clang-format 14's (Debian 12); `tools/check-format.sh --fix` applies it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

fix=0
[ "${1:-}" = --fix ] && fix=1
if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format is not installed (tools/setup.sh installs it)" >&2
  exit 1
fi

mapfile -t files < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
if [ $fix -eq 1 ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# One run over every file; its complaints start with the file's name.
mapfile -t bad < <(clang-format --dry-run "${files[@]}" 2>&1 | grep -oE '^[^:]+\.(cpp|h):[0-9]+:[0-9]+: (warning|error)' |
  cut -d: -f1 | sort -u)
if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: ${#bad[@]} file(s) not laid out by .clang-format (run tools/check-format.sh --fix):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
