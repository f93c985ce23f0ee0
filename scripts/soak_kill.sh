#!/usr/bin/env bash
# soak_kill.sh [RUNS] [BINARY]: kills a saving game with SIGKILL at random moments, RUNS times
# (default 200), and counts committed values lost (it must be 0) and torn frames (two keys
# written in one frame that disagree; 0 too).
#
# Each run's script first prints the two keys as the last run left them, then writes both,
# ends the frame (the store commits there) and prints them back; a value printed back was
# committed before the kill. A scene load every 150 frames brings the log's checkpoint in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-200}"
bin="${2:-$root/build/dev/busline}"
[ -x "$bin" ] || { echo "soak_kill.sh: no game binary at $bin (build first)" >&2; exit 2; }
work="$(mktemp -d "${TMPDIR:-/tmp}/busline-soak-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen

lost=0 torn=0 confirmed=0 started=0 midway=0
frames=40000
for ((i = 1; i <= runs; i++)); do
  script="$work/run-$i.txt"
  awk -v i="$i" -v frames="$frames" 'BEGIN {
    print "store get SoakA int"; print "store get SoakB int"
    for (n = 1; n <= frames; n++) {
      v = i * 1000000 + n
      print "store set SoakA int " v; print "store set SoakB int " v
      print "frames 1"; print "store get SoakA int"
      if (n % 150 == 0) print "scene TestTrack"
    }
  }' >"$script"
  out="$work/out-$i.txt"
  : >"$out"
  "$bin" --headless --data-dir "$work/data" --scene TestTrack --script "$script" >"$out" 2>"$work/err-$i.txt" &
  pid=$!
  # One run in ten dies while starting; the others once the store is read, anywhere in the
  # saving that follows (on a busy machine the start alone can take a second).
  if ((RANDOM % 10 == 0)); then
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", (r % 300) / 1000.0 }')"
  else
    for ((t = 0; t < 300; t++)); do
      [ "$(wc -l <"$out")" -ge 2 ] && break
      sleep 0.02
    done
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", (r % 1000) / 1000.0 * 0.8 }')"
  fi
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  # What this run found: the value the last run committed must be there, whole.
  read -r a b < <(awk -F' = ' 'NR <= 2 { v[NR] = $2 } END { print (v[1] == "" ? "-" : v[1]), (v[2] == "" ? "-" : v[2]) }' "$out")
  if [ "$a" != "-" ]; then
    ((started++)) || true
    [ "$a" != "$b" ] && { echo "run $i: torn frame: SoakA $a, SoakB $b" >&2; ((torn++)) || true; }
    if ((a < confirmed)); then
      echo "run $i: lost committed values: found $a, run $((i - 1)) had committed $confirmed" >&2
      ((lost++)) || true
    fi
  fi
  # The last value this run printed back was committed.
  last="$(awk -F' = ' 'NR > 2 && $1 == "SoakA" { v = $2 } END { print v }' "$out")"
  [ -n "$last" ] && confirmed="$last"
  [ -n "$last" ] && ((last < i * 1000000 + frames)) && ((midway++)) || true
done
# The last run's commits, read by a run that is not killed.
final="$work/final.txt"
printf 'store get SoakA int\nstore get SoakB int\n' >"$work/check.txt"
"$bin" --headless --data-dir "$work/data" --scene TestTrack --script "$work/check.txt" >"$final"
a="$(awk -F' = ' 'NR == 1 { print $2 }' "$final")"
b="$(awk -F' = ' 'NR == 2 { print $2 }' "$final")"
[ "$a" != "$b" ] && ((torn++)) || true
((${a:-0} < confirmed)) && ((lost++)) || true
echo "$runs kills ($started runs got as far as reading the store, $midway were killed while saving): $lost runs lost committed values, $torn torn frames; last committed $confirmed, found $a"
[ "$lost" -eq 0 ] && [ "$torn" -eq 0 ]
