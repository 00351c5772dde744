#!/bin/sh
# Installs everything needed to build, test and run the library on Debian 12.
# Idempotent and non-interactive; packages already present are left alone.
set -eu

PACKAGES="
  build-essential cmake ninja-build pkg-config
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  libocct-visualization-dev libocct-data-exchange-dev occt-misc
  libtbb-dev libboost-dev
  xvfb xauth libgl1-mesa-dri libgl-dev libx11-dev libfreetype-dev zlib1g-dev
  ttf-bitstream-vera fonts-inconsolata fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
"

if ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: apt-get not found; this script supports Debian 12 only." >&2
  echo "setup: install by hand:$PACKAGES" >&2
  exit 1
fi

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -z "$missing" ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "setup: missing packages:$missing" >&2
    echo "setup: not root and no sudo; run this script as root." >&2
    exit 1
  fi
fi

echo "setup: installing$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
