#!/usr/bin/env bash
# Installs, from Debian, whatever the game needs to build, run and test and is not there yet.
set -euo pipefail
packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
          libsdl2-image-dev libgtest-dev libgmock-dev libbenchmark-dev
          python3 python3-numpy python3-pil python3-fonttools python3-reportlab poppler-utils
          desktop-file-utils appstream
          dpkg-dev debhelper lintian xvfb xdotool imagemagick
          fonts-adf-mekanus fonts-averia-serif-gwf fonts-lato fonts-yanone-kaffeesatz
          clang)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
