# Sourced: a fresh wine prefix for this run, quiet, without the Mono and Gecko prompts, and one
# wineserver kept running for it. Without that server every program started pays wine's start-up
# again, and wine's helpers keep ctest's output pipe open so that ctest never ends.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
wine_start() {
  export WINEPREFIX
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/skarrow-wine.XXXXXX")
  (wineserver -p </dev/null >/dev/null 2>&1 &)
  wine cmd /c exit </dev/null >/dev/null 2>&1
}
wine_stop() {
  [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] || return 0
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineserver -w </dev/null >/dev/null 2>&1 || true  # until it and its programs have ended
  rm -rf "$WINEPREFIX"
}
