#!/usr/bin/env bash
# Plays the browser build in OUT in headless Chromium (Debian's), driven by puppeteer-core from
# npm, served on 127.0.0.1 only (test/serve.py, a static host serving precompressed copies):
# the game played (test/play.js), a failed download said (test/loading-failure.js), the records
# kept through a full storage (test/records-fault.js) and a closing tab (test/records-close.js),
# exported and imported (test/records-transfer.js), hostile zips refused (test/hostile-zip.js), a
# replay watched, exported and refused (test/replay.js), the game installable and played offline
# (test/offline.js), a game played by touch alone on a phone (test/phone.js), an update cut short
# (test/update-cut-short.js), a first visit's bytes and time (test/first-visit.js) and the waits
# for the game's files on a slow line (test/slow-line.js), each in a
# browser of its own. Screenshots go to OUT-shots. Run as root: the full-storage check mounts a
# small tmpfs for its browser's profile.
#   tools/web/check.sh [OUT]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$root/out/web}")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/skarrow
[[ -e $out/index.html ]] || { echo "web test: no $out/index.html; build it with tools/web/build.sh" >&2; exit 1; }

source "$root/tools/lib/debian-packages.sh"
need_packages chromium:chromium node:nodejs npm:npm python3:python3
# puppeteer-core, at the version the test names, without the browser it would download.
tests=$cache/web-test
if ! cmp -s "$root/tools/web/test/package.json" "$tests/package.json"; then
  mkdir -p "$tests"
  cp "$root/tools/web/test/package.json" "$tests/"
  if ! (cd "$tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error) >"$tests/npm.log" 2>&1; then
    rm -f "$tests/package.json"  # so that the next run tries again
    echo "web test: could not install puppeteer-core from the npm registry (is the network there?)." >&2
    echo "web test: npm said: $(grep -m 3 -i -E 'err|fail' "$tests/npm.log" | cut -c1-200 | tr '\n' ' ')" >&2
    exit 1
  fi
fi

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$root/tools/web/test/serve.py" "$out" "$port" >/dev/null 2>&1 &
server=$!
player=
# A small disk for the browser profile of the check that fills the storage: Chromium sizes a
# site's share of storage by the disk it stands on.
disk=$(mktemp -d /tmp/skarrow-small-disk.XXXXXX)
mount -t tmpfs -o size=96m tmpfs "$disk" ||
  { echo "web test: a small disk (tmpfs) for the full-storage check cannot be mounted: run as root" >&2; exit 1; }
# Nothing is left running or mounted: the server, and each test with the browser it started (a
# group of its own, so a browser outliving a crashed test goes too).
finish() {
  kill "$server" 2>/dev/null || true
  if [[ -n $player ]]; then kill -- "-$player" 2>/dev/null || true; fi
  umount "$disk" 2>/dev/null || umount -l "$disk" 2>/dev/null || true  # lazily if a browser still ends
  rmdir "$disk" 2>/dev/null || true
}
trap finish EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
# Each check in a browser of its own.
failed=0
for check in play loading-failure records-fault records-close records-transfer hostile-zip replay offline phone; do
  SMALL_DISK=$disk PUPPETEER_CORE=$tests/node_modules/puppeteer-core \
    setsid -w node "$root/tools/web/test/$check.js" "http://127.0.0.1:$port/" "$out-shots" &
  player=$!
  wait $player || failed=1
  player=
done
# On a plain host of their own (no compression): an update cut short still starts offline, what
# a first visit costs (the bytes before the first frame and the menu's sequence, and the time to
# the first frame on a 10 Mbit/s line), and on a slow line each screen waiting for its files.
for check in update-cut-short first-visit slow-line; do
  PUPPETEER_CORE=$tests/node_modules/puppeteer-core \
    setsid -w node "$root/tools/web/test/$check.js" "$out" "$out-shots" &
  player=$!
  wait $player || failed=1
  player=
done
exit $failed
