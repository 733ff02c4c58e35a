# Sourced by the tools: a virtual display (Xvfb) of its own, started and waited for.
#   start_virtual_display [WIDTHxHEIGHTxDEPTH]   sets DISPLAY and virtual_display_pid
#   stop_virtual_display                          ends it (safe to call twice)
# Xvfb picks a free display number itself and names it once it accepts clients, so nothing
# polls and no two tools collide.
start_virtual_display() {
  local screen=${1:-1280x1024x24} named
  named=$(mktemp "${TMPDIR:-/tmp}/skarrow-display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "$screen" 3>"$named" >/dev/null 2>&1 &
  virtual_display_pid=$!
  local _
  for _ in $(seq 100); do
    [[ -s $named ]] && break
    kill -0 "$virtual_display_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ ! -s $named ]]; then
    rm -f "$named"
    echo "The virtual display (Xvfb) did not start." >&2
    return 1
  fi
  export DISPLAY=:$(tr -dc '0-9' <"$named")
  rm -f "$named"
}
stop_virtual_display() {
  [[ -n ${virtual_display_pid:-} ]] || return 0
  kill "$virtual_display_pid" 2>/dev/null || true
  wait "$virtual_display_pid" 2>/dev/null || true
  virtual_display_pid=
}
