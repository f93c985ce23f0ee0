#!/usr/bin/env bash
# arm64.sh [--all]: builds the game and its tests for 64-bit ARM with Debian's cross compiler
# into build/arm64 and runs the headless suites under qemu-user: the engine core, the store,
# the gameplay rules, the physics and the Career level 1 runs (--all: every test, through ctest).
# Installs the cross compiler, qemu and the arm64 libraries first when some are missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build/arm64"
jobs="$(nproc)"

host=(crossbuild-essential-arm64 qemu-user cmake ninja-build pkg-config libglm-dev
      nlohmann-json3-dev fonts-dejavu-core file)
target=(libsdl2-dev libsdl2-mixer-dev libjack-jackd2-dev libbullet-dev libstb-dev libsqlite3-dev
        libgles-dev libegl-dev libgtest-dev libgmock-dev libgl1-mesa-dri libegl-mesa0)
missing=()
for p in "${host[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
for p in "${target[@]}"; do
  dpkg-query -W -f='${Status}' "$p:arm64" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$p:arm64")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  dpkg --print-foreign-architectures | grep -qx arm64 || $SUDO dpkg --add-architecture arm64
  $SUDO apt-get update -qq
  # SDL2_mixer's MIDI library wants a JACK; without naming one apt finds no solution.
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

start=$SECONDS
# The level pictures are left out: emulated GL takes minutes for each one, and the cards say
# when a level has none.
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DBUSLINE_BENCH=OFF -DBUSLINE_PHOTOS=OFF >/dev/null
fi
# The default run needs only its suites (and the game, which the end-to-end suite drives).
if [ "${1:-}" = --all ]; then
  cmake --build "$dir" -j "$jobs"
else
  cmake --build "$dir" -j "$jobs" --target busline test_core test_store test_gameplay \
    test_physics test_e2e
fi
echo "== arm64 build done in $((SECONDS - start)) s"

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
file "$dir/busline" | grep -q 'ARM aarch64' || { echo "arm64: busline is not an arm64 binary"; exit 1; }
status=0
if [ "${1:-}" = --all ]; then
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 900 || status=1
else
  cd "$dir/tests"
  suites=("test_core" "test_store" "test_gameplay" "test_physics"
          "test_e2e --gtest_filter=CareerScripts.*:EveryLevelFile/AutopilotRun.*/Level1Bus*:MovedAssets.*:AppLifecycle*:SafeArea*")
  for s in "${suites[@]}"; do
    read -r -a cmd <<<"$s"
    echo "== arm64 ${cmd[*]}"
    qemu-aarch64 "./${cmd[0]}" "${cmd[@]:1}" --gtest_brief=1 || status=1
  done
fi
echo "== arm64 done in $((SECONDS - start)) s"
exit $status
