#!/usr/bin/env bash
# Plays one simulate run as SHARDS shards with GNU parallel, on this machine's cores or on
# ssh hosts, and merges them into the lines and summary of the whole run.
#
#   tools/simulate-parallel.sh [--shards N] [--sshlogin HOSTS] [--battalion PATH] [--out FILE] \
#       -- SIMULATE-OPTIONS...
#
#   --shards N        how many shards (default: the number of cores here)
#   --sshlogin HOSTS  GNU parallel's host list, e.g. "8/alice@box1,8/box2" (8 shards at a time
#                     on each); every host needs the same build at the same path (the content
#                     folder is compiled into it). Without it the shards run here.
#   --battalion PATH  the executable (default: build/release/battalion, else build/ci/battalion)
#   --out FILE        the merged lines (default: standard output)
# SIMULATE-OPTIONS are battalion simulate's (--matches, --bot, --seed; not --shard or --out).
# The summary goes to standard error. Needs GNU parallel (Debian package "parallel").
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shards="$(nproc)"
sshlogin=""
battalion=""
out=""
usage() { sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --shards) shards="${2:?--shards needs a number}"; shift 2 ;;
    --sshlogin) sshlogin="${2:?--sshlogin needs a host list}"; shift 2 ;;
    --battalion) battalion="${2:?--battalion needs a path}"; shift 2 ;;
    --out) out="${2:?--out needs a file}"; shift 2 ;;
    --) shift; break ;;
    -h|--help) usage ;;
    *) echo "simulate-parallel: unknown option \"$1\" (simulate's options go after --)" >&2; exit 2 ;;
  esac
done
case "$shards" in ''|*[!0-9]*|0) echo "simulate-parallel: --shards needs a whole number, 1 or more, not \"$shards\"" >&2; exit 2 ;; esac
if [ -z "$battalion" ]; then
  battalion="$root/build/release/battalion"
  [ -x "$battalion" ] || battalion="$root/build/ci/battalion"
fi
[ -x "$battalion" ] || { echo "simulate-parallel: no executable at $battalion; build first (tools/play.sh)" >&2; exit 2; }
command -v parallel >/dev/null || { echo "simulate-parallel: needs GNU parallel (apt-get install parallel)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
remote=()
[ -n "$sshlogin" ] && remote=(--sshlogin "$sshlogin")
# Each shard prints its lines; parallel keeps every shard's output together. A shard's
# summary is dropped (the merge prints the run's); its fault, if it fails, is shown.
quoted="$(printf ' %q' "$@")"
shard="err=\$(mktemp); $(printf '%q' "$battalion") simulate$quoted --shard {}/$shards 2>\"\$err\""
shard+=" || { cat \"\$err\" >&2; rm -f \"\$err\"; exit 1; }; rm -f \"\$err\""
parallel --halt now,fail=1 --jobs "${PARALLEL_JOBS:-100%}" "${remote[@]}" "$shard" \
  ::: $(seq 0 $((shards - 1))) >"$work/lines.jsonl"
merge=("$battalion" simulate-merge "$work/lines.jsonl")
[ -n "$out" ] && merge+=(--out "$out")
"${merge[@]}"
