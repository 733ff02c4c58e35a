#!/usr/bin/env bash
# Installs, from Debian, whatever is not there yet of:
#   tools/install-deps.sh         what building and playing the game need (play_packages)
#   tools/install-deps.sh --all   that and what the tests, benchmarks, lint, art tools, the
#                                 Debian package and its check need (develop_packages)
set -euo pipefail

# Building and playing: a C++20 compiler, CMake, SDL2 with its fonts, sounds and pictures,
# Python's reportlab, with which the build writes the PDF manuals, and fontTools, with which it
# cuts the fonts to the characters the game draws.
play_packages=(cmake g++ make pkg-config
               libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
               python3 python3-reportlab python3-fonttools)

# Everything else a developer runs: tests and benchmarks, the art and sound tools, the manual's
# check (poppler-utils), the fonts the game's own are checked against, the desktop files' checks,
# the Debian package and lintian, the virtual display and screenshots, clang for the fuzzers and
# sanitizers, ccache so that a rebuild (by hand or in CI) compiles only what changed.
develop_packages=(libgtest-dev libgmock-dev libbenchmark-dev ccache
                  python3-numpy python3-pil poppler-utils
                  desktop-file-utils appstream
                  dpkg-dev debhelper lintian xvfb xdotool imagemagick
                  fonts-adf-mekanus fonts-averia-serif-gwf fonts-lato fonts-yanone-kaffeesatz
                  clang)

source "$(dirname "$0")/lib/debian-packages.sh"
# Playing needs none of what the packages merely recommend; the developer's tools get theirs
# (xauth for xvfb-run, for one).
case "${1:-}" in
  "") need_packages "${play_packages[@]}" ;;
  --all) need_packages --recommends "${play_packages[@]}" "${develop_packages[@]}" ;;
  *) echo "usage: $0 [--all]" >&2; exit 2 ;;
esac
