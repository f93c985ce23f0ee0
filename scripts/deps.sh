#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail
PKGS=(libsdl2-dev libsdl2-mixer-dev libbullet-dev libstb-dev libsqlite3-dev libglm-dev
      nlohmann-json3-dev libgles-dev libegl-dev fonts-dejavu-core libgtest-dev libgmock-dev
      libbenchmark-dev pkg-config ninja-build cmake g++ clang libgl1-mesa-dri libegl-mesa0)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
