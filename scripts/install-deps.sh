#!/usr/bin/env bash
# Installs every package the program needs to build, run and test (Debian).
# Safe to run again: apt-get skips what is already installed.
#   scripts/install-deps.sh [package...]   installs the named packages too (e.g. clang)
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev
  libvlc-dev vlc-plugin-base vlc-plugin-video-output libasound2-dev
  libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xdg-utils
  xvfb xauth xdotool imagemagick espeak-ng
  clang-format
  "$@"
)

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    exec sudo -- "$0" "$@"
  fi
  echo "install-deps: must run as root (or with sudo available)" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

if ! apt-get update -q; then
  echo "install-deps: apt-get update failed (no package sources reachable?)" >&2
  exit 1
fi
for p in "${missing[@]}"; do
  if ! apt-cache show "$p" >/dev/null 2>&1; then
    echo "install-deps: package '$p' cannot be had from the configured sources" >&2
    exit 1
  fi
done
if ! apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "install-deps: apt-get could not install: ${missing[*]}" >&2
  exit 1
fi
echo "install-deps: installed ${missing[*]}"
