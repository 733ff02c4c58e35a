# Sourced: a fresh wine prefix for this run, quiet, without the Mono and Gecko prompts, and one
# wineserver kept running for it. Without that server every program started pays wine's start-up
# again, and wine's helpers keep ctest's output pipe open so that ctest never ends.
# Wine's chatter is off but for the loader's errors: a program that cannot start (a library not
# found, a prefix not ready) then says why instead of ending without a word.
export WINEDEBUG=-all,err+module WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
wine_start() {
  export WINEPREFIX
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/skarrow-wine.XXXXXX")
  # The prefix is made whole, alone, before anything else runs in it: wineboot writes the registry
  # and starts the prefix's own services, and it returns before they have settled. A program
  # started meanwhile (the first test, two tests at once) can meet a server that is going away or
  # a prefix half made, and wine then ends it at once without a word. So: set the prefix up, wait
  # until its server and every program it started have ended, and only then keep a server.
  wine wineboot --init </dev/null >/dev/null 2>&1 || { echo "wine: could not set up the prefix $WINEPREFIX" >&2; return 1; }
  wineserver -w </dev/null >/dev/null 2>&1
  # The kept server detaches once its socket is ready, so the first program finds it there.
  wineserver -p </dev/null >/dev/null 2>&1 || { echo "wine: could not start the kept server" >&2; return 1; }
  wine cmd /c exit </dev/null >/dev/null 2>&1 || { echo "wine: cannot run programs in $WINEPREFIX" >&2; return 1; }
}
wine_stop() {
  [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] || return 0
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineserver -w </dev/null >/dev/null 2>&1 || true  # until it and its programs have ended
  rm -rf "$WINEPREFIX"
}
