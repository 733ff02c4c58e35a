#!/usr/bin/env bash
# The SDL family for 64-bit Windows, built from Debian's source packages once and cached outside
# the checkout (tools/sdl-family.sh, which builds the browser's the same way).
#   tools/windows/deps.sh            prints the prefix (building it first when it is missing)
# SKARROW_WINDOWS_CACHE moves the cache (default ~/.cache/skarrow).
exec bash "$(dirname "$0")/../sdl-family.sh" windows
