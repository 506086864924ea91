#!/usr/bin/env bash
# Soaks the sanitizer build: the bots play MATCHES whole matches (idle, random and greedy in
# turn, in batches) and between batches a headless run takes random taps all over the screen
# for a match's length. Reports every sanitizer report, hang and failed run, and the memory
# of a long random-tap run over its life.
#
#   tools/soak.sh [--matches N] [--batch B] [--jobs J] [--seed S] [--long L] [--battalion PATH]
#                 [--keep DIR]
#
#   --matches N       bot matches in all (default 5000)
#   --batch B         matches per simulate run (default 50)
#   --jobs J          simulate's parallel matches (default: the number of cores)
#   --seed S          first seed (default 1); batch k plays seed S+k
#   --long L          the long random-tap run lasts L matches' length (default 10)
#   --battalion PATH  the executable (default build/asan/battalion: cmake --preset asan &&
#                     cmake --build --preset asan --target battalion)
#   --keep DIR        keep every run's output there (default: a temporary folder, removed
#                     when nothing was found)
# Exit 0 when nothing was found, 1 otherwise; the figures go to standard output.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
matches=5000
batch=50
jobs="$(nproc)"
seed=1
long_matches=10
battalion="$root/build/asan/battalion"
keep=""
usage() { sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
number() { case "$2" in ''|*[!0-9]*) echo "soak: $1 needs a whole number, not \"$2\"" >&2; exit 2 ;; esac; }
while [ $# -gt 0 ]; do
  case "$1" in
    --matches) number "$1" "${2-}"; matches="$2"; shift 2 ;;
    --batch) number "$1" "${2-}"; batch="$2"; shift 2 ;;
    --jobs) number "$1" "${2-}"; jobs="$2"; shift 2 ;;
    --seed) number "$1" "${2-}"; seed="$2"; shift 2 ;;
    --long) number "$1" "${2-}"; long_matches="$2"; shift 2 ;;
    --battalion) battalion="${2:?--battalion needs a path}"; shift 2 ;;
    --keep) keep="${2:?--keep needs a folder}"; shift 2 ;;
    -h|--help) usage ;;
    *) echo "soak: unknown option \"$1\"" >&2; exit 2 ;;
  esac
done
[ "$batch" -gt 0 ] && [ "$jobs" -gt 0 ] || { echo "soak: --batch and --jobs need 1 or more" >&2; exit 2; }
[ -x "$battalion" ] || { echo "soak: no executable at $battalion; build it with: cmake --preset asan && cmake --build --preset asan --target battalion" >&2; exit 2; }

out="${keep:-$(mktemp -d "${TMPDIR:-/tmp}/battalion-soak-XXXXXX")}"
mkdir -p "$out"
# The content as it is now: an edit of the tree during a long soak must not stop its runs.
rm -rf "$out/content"
cp -r "$root/content" "$out/content"
export SDL_AUDIODRIVER=dummy
# Stop at the first report of a run and say so in its exit status; report leaks too.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
# A match's length of frames (simulate gives up on a match after half a simulated hour).
tap_frames=24000
batch_timeout=$(( 120 + 30 * batch ))
pattern='ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer'

# Random taps, a few a second of game time, anywhere on the 1080 x 1920 screen.
taps() {
  awk -v seed="$1" -v frames="$2" 'BEGIN {
    srand(seed)
    for (f = 10; f < frames; f += 20 + int(rand() * 60)) {
      x = int(rand() * 1080); y = int(rand() * 1920)
      print f " down " x " " y
      print f + 2 + int(rand() * 4) " up " x " " y
    }
  }'
}

reports=0 hangs=0 failures=0 played=0 won=0 surrendered=0 taps_runs=0
bots=(idle random greedy)
started=$(date +%s)
k=0
while [ "$played" -lt "$matches" ]; do
  n=$(( matches - played < batch ? matches - played : batch ))
  bot="${bots[$(( k % 3 ))]}"
  run="$out/batch-$k"
  status=0
  timeout "$batch_timeout" "$battalion" simulate --matches "$n" --bot "$bot" --seed $(( seed + k )) \
      --jobs "$jobs" --content "$out/content" --out "$run.jsonl" 2> "$run.err" || status=$?
  if [ "$status" -eq 124 ]; then
    hangs=$(( hangs + 1 )); echo "soak: batch $k ($bot, seed $(( seed + k ))) did not end in ${batch_timeout}s" >&2
  elif [ "$status" -ne 0 ]; then
    failures=$(( failures + 1 )); echo "soak: batch $k ($bot, seed $(( seed + k ))) exited with $status; see $run.err" >&2
  fi
  found=$(grep -cE "$pattern" "$run.err" || true)
  [ "$found" -eq 0 ] || { reports=$(( reports + found )); echo "soak: $found sanitizer report lines in $run.err" >&2; }
  if [ -f "$run.jsonl" ]; then
    won=$(( won + $(grep -c '"won":true' "$run.jsonl" || true) ))
    surrendered=$(( surrendered + $(grep -c '"surrendered":true' "$run.jsonl" || true) ))
  fi
  played=$(( played + n ))

  # Random taps: menus, cards, the board, surrender, settings, whatever they hit.
  taps $(( seed + k )) "$tap_frames" > "$run.taps"
  status=0
  timeout 600 "$battalion" --headless --frames "$tap_frames" --seed $(( seed + k )) --script "$run.taps" \
      --content "$out/content" --data-dir "$out/taps-data" > /dev/null 2> "$run.taps.err" || status=$?
  taps_runs=$(( taps_runs + 1 ))
  [ "$status" -ne 124 ] || { hangs=$(( hangs + 1 )); echo "soak: random taps of batch $k did not end" >&2; }
  [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || { failures=$(( failures + 1 )); echo "soak: random taps of batch $k exited with $status; see $run.taps.err" >&2; }
  found=$(grep -cE "$pattern" "$run.taps.err" || true)
  [ "$found" -eq 0 ] || { reports=$(( reports + found )); echo "soak: $found sanitizer report lines in $run.taps.err" >&2; }
  k=$(( k + 1 ))
  echo "soak: $played/$matches matches, $taps_runs random-tap runs, $(( $(date +%s) - started ))s" >&2
done

# Memory over a long life: one process taking random taps for L matches' length, its
# resident size sampled every second; the growth is the last fifth's mean over the first's
# (after the start-up). The address sanitizer holds freed memory back up to its quarantine
# (256 MiB by default), which would read as growth: it is kept small here.
long=$(( tap_frames * long_matches ))
taps "$seed" "$long" > "$out/long.taps"
ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=16" "$battalion" --headless --frames "$long" --seed "$seed" \
    --script "$out/long.taps" --content "$out/content" --data-dir "$out/long-data" > /dev/null 2> "$out/long.err" &
pid=$!
: > "$out/long.rss"
while kill -0 "$pid" 2>/dev/null; do
  awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null >> "$out/long.rss" || true
  sleep 1
done
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { failures=$(( failures + 1 )); echo "soak: the long random-tap run exited with $status" >&2; }
found=$(grep -cE "$pattern" "$out/long.err" || true)
reports=$(( reports + found ))
growth=$(awk '{ v[NR] = $1 } END {
  if (NR < 10) { print "n/a (" NR " samples)"; exit }
  f = int(NR / 5); a = 0; b = 0
  for (i = 2; i <= f + 1; i++) a += v[i]
  for (i = NR - f + 1; i <= NR; i++) b += v[i]
  printf "%.0f KiB to %.0f KiB (%+.1f%%) over %d s\n", a / f, b / f, (b - a) * 100 / a, NR
}' "$out/long.rss")

elapsed=$(( $(date +%s) - started ))
echo "soak: $played bot matches ($won won, $surrendered given up) in $k batches and $taps_runs random-tap runs of $tap_frames frames, ${elapsed}s"
echo "soak: sanitizer report lines: $reports; hangs: $hangs; failed runs: $failures"
echo "soak: memory of one process over $long_matches matches' length of random taps: $growth"
if [ $(( reports + hangs + failures )) -gt 0 ]; then
  echo "soak: the runs' output is kept in $out" >&2
  exit 1
fi
[ -n "$keep" ] || rm -rf "$out"
