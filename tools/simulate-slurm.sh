#!/usr/bin/env bash
# Submits one simulate run to Slurm as a job array of SHARDS shards plus a merge job that
# waits for them, on a folder every node sees.
#
#   tools/simulate-slurm.sh --shards N --dir SHARED-FOLDER [--jobs J] [--battalion PATH] \
#       [--sbatch "OPTIONS"] -- SIMULATE-OPTIONS...
#
#   --shards N       array tasks 0 to N-1; task K plays the matches whose index is K modulo N
#   --dir FOLDER     where the shards' files and the merged run.jsonl and summary.txt go;
#                    it must be shared by the nodes, and so must the build (the content folder
#                    is compiled into it)
#   --jobs J         matches each task plays at a time (asks Slurm for J cpus; default 1)
#   --battalion PATH the executable (default: build/release/battalion, else build/ci/battalion)
#   --sbatch "..."   more options for both sbatch calls, e.g. "--partition=short --time=1:00:00"
# SIMULATE-OPTIONS are battalion simulate's (--matches, --bot, --seed; not --shard or --out).
# Prints the two job ids. When the merge job has run, FOLDER/run.jsonl holds the lines of the
# whole run and FOLDER/summary.txt its summary.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shards=""
dir=""
jobs=1
battalion=""
extra=""
usage() { sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --shards) shards="${2:?--shards needs a number}"; shift 2 ;;
    --dir) dir="${2:?--dir needs a folder}"; shift 2 ;;
    --jobs) jobs="${2:?--jobs needs a number}"; shift 2 ;;
    --battalion) battalion="${2:?--battalion needs a path}"; shift 2 ;;
    --sbatch) extra="${2?--sbatch needs options}"; shift 2 ;;
    --) shift; break ;;
    -h|--help) usage ;;
    *) echo "simulate-slurm: unknown option \"$1\" (simulate's options go after --)" >&2; exit 2 ;;
  esac
done
case "$shards" in ''|*[!0-9]*|0) echo "simulate-slurm: --shards needs a whole number, 1 or more, not \"$shards\"" >&2; exit 2 ;; esac
case "$jobs" in ''|*[!0-9]*|0) echo "simulate-slurm: --jobs needs a whole number, 1 or more, not \"$jobs\"" >&2; exit 2 ;; esac
[ -n "$dir" ] || { echo "simulate-slurm: --dir needs a folder the nodes share" >&2; exit 2; }
if [ -z "$battalion" ]; then
  battalion="$root/build/release/battalion"
  [ -x "$battalion" ] || battalion="$root/build/ci/battalion"
fi
[ -x "$battalion" ] || { echo "simulate-slurm: no executable at $battalion; build first (tools/play.sh)" >&2; exit 2; }
command -v sbatch >/dev/null || { echo "simulate-slurm: needs Slurm's sbatch on the PATH" >&2; exit 2; }
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
exe="$(printf '%q' "$battalion")"
args="$(printf ' %q' "$@")"
read -r -a more <<<"$extra"

shard_job=$(sbatch --parsable "${more[@]}" --job-name=battalion-shard --array="0-$((shards - 1))" \
  --cpus-per-task="$jobs" --output="$dir/shard-%a.log" \
  --wrap="$exe simulate$args --jobs $jobs --shard \${SLURM_ARRAY_TASK_ID}/$shards --out $(printf '%q' "$dir")/shard-\${SLURM_ARRAY_TASK_ID}.jsonl")
shard_job="${shard_job%%;*}"
merge_job=$(sbatch --parsable "${more[@]}" --job-name=battalion-merge --dependency="afterok:$shard_job" \
  --output="$dir/merge.log" \
  --wrap="$exe simulate-merge $(printf '%q' "$dir")/shard-*.jsonl --out $(printf '%q' "$dir")/run.jsonl 2>$(printf '%q' "$dir")/summary.txt")
echo "shards: job $shard_job, merge: job ${merge_job%%;*}; results in $dir/run.jsonl and $dir/summary.txt"
