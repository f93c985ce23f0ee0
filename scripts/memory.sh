#!/bin/bash
# Resident memory of a Career level: Level 1 driven by its autopilot for 30 s, headless and in a
# window (under xvfb-run when there is no display), each against its budget (68 MB headless,
# 150 MB in a window). The figure is the process's peak resident set (VmHWM), read while it runs.
#   scripts/memory.sh [path/to/busline]          (default build/rel/busline)
# Exits 1 when a figure is over its budget, 2 when the game cannot be run.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build/rel/busline}"
[ -x "$game" ] || { echo "no game binary at $game (build it first)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/level.txt" <<'EOF'
scene Level1
tap OkButtonClicked
autopilot on
seconds 30
EOF

# Peak resident kB of the busline process started by "$@" (it may be a grandchild, as under
# xvfb-run), sampled until it ends.
peak_kb() {
  "$@" >"$work/out.txt" 2>&1 &
  local top=$! peak=0 pid h
  while kill -0 "$top" 2>/dev/null; do
    for pid in $top $(pgrep -P "$top") $(pgrep -P "$(pgrep -P "$top" | paste -sd,)" 2>/dev/null); do
      [ "$(cat /proc/"$pid"/comm 2>/dev/null)" = busline ] || continue
      h=$(awk '/^VmHWM:/ {print $2}' /proc/"$pid"/status 2>/dev/null)
      [ -n "$h" ] && [ "$h" -gt "$peak" ] && peak=$h
    done
    sleep 0.1
  done
  wait "$top" || { echo "the game failed:" >&2; tail -5 "$work/out.txt" >&2; return 1; }
  echo "$peak"
}

status=0
report() {  # name, kB, budget MB
  local mb=$(( ($2 + 1023) / 1024 ))
  local verdict="within"
  [ "$mb" -gt "$3" ] && verdict="OVER" && status=1
  printf '%-10s %4d MB  (budget %d MB: %s)\n' "$1" "$mb" "$3" "$verdict"
}

kb=$(peak_kb "$game" --headless --data-dir "$work/headless" --script "$work/level.txt") || exit 2
report headless "$kb" 68

export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
if [ -n "${DISPLAY:-}" ]; then
  kb=$(peak_kb "$game" --data-dir "$work/window" --script "$work/level.txt") || exit 2
elif command -v xvfb-run >/dev/null; then
  kb=$(peak_kb xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --data-dir "$work/window" \
       --script "$work/level.txt") || exit 2
else
  echo "window: no display and no xvfb-run (apt-get install xvfb xauth)" >&2
  exit 2
fi
report window "$kb" 150
exit $status
