# Sourced by the tools: brings the Debian packages a tool needs that are not installed yet.
#   need_packages [--recommends] PACKAGE|COMMAND:PACKAGE...
# COMMAND:PACKAGE counts as there when COMMAND is on the PATH, however it came (npm from npm).
# Installs through sudo when not root, waits up to 20 minutes for another apt to let go of its
# lock, and refreshes the package lists once when the archive no longer has the versions they
# name. Ends the tool with a clear message when the archive cannot be reached.
need_packages() {
  local recommends=(--no-install-recommends)
  if [[ ${1:-} == --recommends ]]; then recommends=(); shift; fi
  local missing=() p
  for p in "$@"; do
    if [[ $p == *:* ]]; then
      command -v "${p%%:*}" >/dev/null || missing+=("${p#*:}")
    else
      dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    fi
  done
  ((${#missing[@]})) || return 0
  local sudo=
  [[ $(id -u) -eq 0 ]] || sudo=sudo
  local apt=($sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1200 -qq)
  echo "Installing from Debian: ${missing[*]}" >&2
  "${apt[@]}" install -y "${recommends[@]}" "${missing[@]}" >&2 && return 0
  # The package lists of a machine set up long ago may name versions the archive no longer has.
  # apt-get update ends well even when every list failed to download, unless told otherwise.
  if ! "${apt[@]}" --error-on=any update >&2; then
    echo "Cannot reach Debian's archive to install ${missing[*]}: check the network and" \
         "/etc/apt/sources.list, or install them by hand." >&2
    exit 1
  fi
  "${apt[@]}" install -y "${recommends[@]}" "${missing[@]}" >&2 || {
    echo "Could not install ${missing[*]} from Debian's archive." >&2
    exit 1
  }
}
