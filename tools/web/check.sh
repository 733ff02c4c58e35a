#!/usr/bin/env bash
# Plays the browser build in OUT in headless Chromium (Debian's), driven by puppeteer-core from
# npm, served on 127.0.0.1 only: see test/play.js. Screenshots go to OUT-shots.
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
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out" >/dev/null 2>&1 &
server=$!
player=
# Nothing is left running: the server, and the test with the browser it started (a group of
# its own, so a browser outliving a crashed test goes too).
finish() {
  kill "$server" 2>/dev/null || true
  if [[ -n $player ]]; then kill -- "-$player" 2>/dev/null || true; fi
}
trap finish EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
PUPPETEER_CORE=$tests/node_modules/puppeteer-core \
  setsid -w node "$root/tools/web/test/play.js" "http://127.0.0.1:$port/" "$out-shots" &
player=$!
wait $player
