#!/usr/bin/env bash
# Plants one layering fault at a time in a small tree and expects check_layers.sh to name it;
# the same tree without the fault must pass.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/check_layers.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

# A tree that keeps every rule, including the includes the rules allow.
make_tree() {
  rm -rf "$tmp/src"
  mkdir -p "$tmp/src/platform/core" "$tmp/src/platform/scene" "$tmp/src/platform/store" \
           "$tmp/src/platform/input" "$tmp/src/platform/ui" "$tmp/src/gameplay" "$tmp/src/world"
  printf '#pragma once\n#include "platform/base/RunState.h"\n' >"$tmp/src/platform/core/Scene.h"
  printf '#include "platform/core/Scene.h"\n#include <SDL.h>\n' >"$tmp/src/platform/scene/A.cpp"
  printf '#include <sqlite3.h>\n' >"$tmp/src/platform/store/Db.cpp"
  printf '#include "platform/input/Input.h"\n' >"$tmp/src/platform/ui/Ui.cpp"
  printf '// #include "gameplay/Game.h" is what the engine must never do\n' >"$tmp/src/platform/ui/Note.h"
  printf '#include "platform/ui/Ui.h"\n#include "world/W.h"\n#include <glm/glm.hpp>\n' \
    >"$tmp/src/gameplay/Game.cpp"
  printf '#include "gameplay/Game.h"\n' >"$tmp/src/world/W.cpp"
}

# expect NAME FILE LINE-TO-APPEND EXPECTED-OUTPUT
expect() {
  local name="$1" file="$2" line="$3" want="$4" out rc=0
  make_tree
  mkdir -p "$(dirname "$tmp/src/$file")"
  printf '%s\n' "$line" >>"$tmp/src/$file"
  out="$("$check" "$tmp/src" 2>&1)" || rc=$?
  if [ "$rc" -ne 1 ] || ! grep -qF -- "$want" <<<"$out"; then
    echo "FAIL $name: exit $rc, wanted a line with: $want"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

make_tree
if out="$("$check" "$tmp/src" 2>&1)"; then
  echo "ok   a tree that keeps the rules passes"
else
  echo "FAIL a tree that keeps the rules was rejected:"
  echo "$out" | sed 's/^/    /'
  failures=$((failures + 1))
fi

s="$tmp/src"
expect "core includes the higher scene" platform/core/Scene.h '#include "platform/scene/SceneManager.h"' \
  "$s/platform/core/Scene.h:3: includes \"platform/scene/SceneManager.h\": platform/core (layer 2) may include only lower layers, not platform/scene (layer 3)"
expect "two areas of one layer" platform/store/Db.cpp '  #  include "platform/input/Input.h"' \
  "$s/platform/store/Db.cpp:2: includes \"platform/input/Input.h\": platform/store (layer 4) may include only lower layers, not platform/input (layer 4)"
expect "the engine includes a game folder" platform/ui/Ui.cpp '#include "gameplay/Game.h"' \
  "$s/platform/ui/Ui.cpp:2: includes \"gameplay/Game.h\": the engine (platform/ui) never includes the game folder gameplay"
expect "an unlisted engine area" platform/net/Socket.cpp '#include "platform/core/Scene.h"' \
  "$s/platform/net/Socket.cpp:1: platform/net is not in the layer table"
for h in SDL.h SDL_mixer.h SDL2/SDL.h GLES3/gl3.h GL/gl.h EGL/egl.h KHR/khrplatform.h \
         btBulletDynamicsCommon.h BulletCollision/CollisionDispatch/btGhostObject.h \
         LinearMath/btVector3.h sqlite3.h; do
  expect "game code includes <$h>" world/W.cpp "#include <$h>" \
    "$s/world/W.cpp:2: includes <$h>: SDL, GL, EGL, Bullet and SQLite headers belong to src/platform/ only"
done
expect "a quoted SDL header in game code" gameplay/Game.cpp '#include "SDL.h"' \
  "$s/gameplay/Game.cpp:4: includes \"SDL.h\": SDL, GL, EGL, Bullet and SQLite headers"

if [ "$failures" -ne 0 ]; then
  echo "check_layers_test: $failures case(s) failed"
  exit 1
fi
echo "check_layers_test: every planted fault was caught"
