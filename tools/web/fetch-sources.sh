#!/usr/bin/env bash
# Fetches the SDL family's and FreeType's Debian source packages into DIR, through a private apt
# configuration (one deb-src line for the system's own suite, checked by the same keyring), so the
# system's apt setup is never touched.
set -euo pipefail
dir=${1:?usage: fetch-sources.sh DIR}
mkdir -p "$dir/apt/lists/partial"
cd "$dir"
if ls libsdl2_*.dsc libsdl2-ttf_*.dsc libsdl2-mixer_*.dsc libsdl2-image_*.dsc freetype_*.dsc >/dev/null 2>&1; then
  exit 0
fi
. /etc/os-release
suite=${VERSION_CODENAME:-bookworm}
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian $suite main" > apt/sources.list
opts=(-o Dir::Etc::SourceList="$dir/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
      -o Dir::State::Lists="$dir/apt/lists" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
apt-get "${opts[@]}" update -qq
apt-get "${opts[@]}" source --download-only -qq libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype
