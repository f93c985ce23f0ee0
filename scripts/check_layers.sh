#!/usr/bin/env bash
# check_layers.sh [SRC_DIR]: fails, naming file:line, on every #include that breaks the layering
# (docs/architecture.md, "Layering"). SRC_DIR defaults to the repo's src/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
src="${1:-$root/src}"
[ -d "$src" ] || { echo "check_layers: no such folder: $src" >&2; exit 2; }

# Engine areas (src/platform/AREA) and their layer. An area includes its own headers and those of
# lower layers only; areas on the same layer do not include each other.
LAYERS="
base     0
time     1
core     2
scene    3
store    4
services 4
input    4
audio    4
physics  4
render   4
vehicle  5
ui       5
app      6
"
# Game folders: they include the engine and each other, the engine never includes them.
GAME="gameplay world controls camera frontend content"

cd "$src"
files="$(find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) |
  sed 's|^\./||' | LC_ALL=C sort)"
[ -n "$files" ] || { echo "check_layers: no sources under $src" >&2; exit 2; }

status=0
echo "$files" | tr '\n' '\0' | xargs -0 awk -v layers="$LAYERS" -v game="$GAME" -v shownDir="${1:-src}/" '
BEGIN {
  n = split(layers, t, /[ \n]+/)
  for (i = 1; i < n; i++) if (t[i] != "") { rank[t[i]] = t[i + 1]; i++ }
  split(game, g, " ")
  for (i in g) isGame[g[i]] = 1
  bad = 0
}
function area(path,    p) {
  split(path, p, "/")
  if (p[1] == "platform") return "platform/" p[2]
  if (p[1] in isGame) return p[1]
  return ""
}
function report(msg) {
  printf "%s%s:%d: %s\n", shownDir, FILENAME, FNR, msg
  bad++
}
FNR == 1 {
  here = area(FILENAME)
  split(FILENAME, fp, "/")
  inPlatform = (fp[1] == "platform")
  unknown = inPlatform && !(fp[2] in rank)
  if (unknown) {
    printf "%s%s:1: platform/%s is not in the layer table of scripts/check_layers.sh\n",
           shownDir, FILENAME, fp[2]
    bad++
  }
}
/^[ \t]*#[ \t]*include[ \t]*[<"]/ {
  line = $0
  sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
  quote = substr(line, 1, 1)
  close_ = (quote == "<") ? ">" : "\""
  inc = substr(line, 2)
  inc = substr(inc, 1, index(inc, close_) - 1)
  shown = quote inc close_

  if (!inPlatform && inc ~ /^(SDL[^\/]*\.h|SDL2\/|GL\/|GLES[0-9]*\/|EGL\/|KHR\/|sqlite3(ext)?\.h|bt[A-Za-z0-9_]*\.h|Bullet[A-Za-z]*\/|LinearMath\/|bullet\/)/) {
    report("includes " shown ": SDL, GL, EGL, Bullet and SQLite headers belong to src/platform/ only")
    next
  }
  if (quote != "\"" || unknown) next
  there = area(inc)
  if (there == "" || here == "" || there == here) next
  if (inPlatform && !(there ~ /^platform\//)) {
    report("includes " shown ": the engine (" here ") never includes the game folder " there)
    next
  }
  if (inPlatform) {
    a = substr(here, 10); b = substr(there, 10)
    if (!(b in rank)) {
      report("includes " shown ": platform/" b " is not in the layer table of scripts/check_layers.sh")
    } else if (rank[b] + 0 >= rank[a] + 0) {
      report("includes " shown ": " here " (layer " rank[a] ") may include only lower layers, not " \
             there " (layer " rank[b] ")")
    }
  }
}
END {
  if (bad) {
    printf "check_layers: %d include(s) break the layering; the table and rules are in docs/architecture.md\n", bad
    exit 1
  }
}' || status=1
[ "$status" -eq 0 ] || exit 1
echo "check_layers: $(echo "$files" | wc -l) files keep the layering"
