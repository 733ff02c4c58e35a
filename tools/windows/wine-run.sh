#!/usr/bin/env bash
# Runs one Windows program under wine for CTest (the cross build's emulator): `wine-run.sh PROGRAM ARGS…`.
# Wine's own loader now and then trips over itself as a process ends (glibc's "Inconsistency
# detected by ld.so: dl-fini.c" while another of wine's threads is still loading a library): the
# program has done its work, but the process exits with 127. Only that case runs the program
# once more, and says so; every other failure is the program's, and its exit status stands.
# Standard error goes through a file, not a pipe: a helper that wine starts on the way may keep
# what it inherited open long after the program has ended.
wine=${SKARROW_WINE:-wine}
log=$(mktemp "${TMPDIR:-/tmp}/skarrow-wine-run.XXXXXX")
trap 'cat "$log" >&2; rm -f "$log"; exit 143' TERM INT
for attempt in 1 2; do
  "$wine" "$@" 2>"$log"
  status=$?
  cat "$log" >&2
  if [[ $attempt == 1 && $status == 127 ]] && grep -q 'Inconsistency detected by ld.so' "$log"; then
    echo "wine-run: wine's loader failed as the program ended (exit 127, see above); running it once more" >&2
    continue
  fi
  break
done
rm -f "$log"
# A program that ends before it could say anything still leaves its exit status in the log.
((status == 0)) || echo "wine-run: $(basename "$1") ended with exit status $status" >&2
exit "$status"
