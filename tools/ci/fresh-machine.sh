#!/usr/bin/env bash
# CI as a machine that has never seen the game would run it: a bare Debian system of this
# machine's release, made afresh with debootstrap in a folder, runs .ci/run on a clean clone of
# COMMIT (default HEAD) with every cache empty. It gets this machine's package sources and CA
# certificates (so the same archives answer, through the same TLS roots) and nothing else of it:
# no packages beyond the bare system with git, no compiler, no wine, no emscripten, no Chromium,
# no ~/.cache. Prints the CI's output as it goes, then the time of each step; ends with .ci/run's
# status. However it ends (a failure, Ctrl-C), it stops what runs inside, unmounts and removes the
# folder.
#   sudo tools/ci/fresh-machine.sh [COMMIT]
# Environment: SKARROW_FRESH_PARENT, where the system's folder goes (default /var/tmp; it needs
# about 15 GB); SKARROW_FRESH_CPUS, cores to pin the run to (e.g. 0,1 for a two-core machine);
# SKARROW_FRESH_LOG, a copy of the whole output (default: the folder's, removed with it).
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
say() { echo "fresh-machine: $*" >&2; }
[[ $(id -u) -eq 0 ]] || { say "needs root (debootstrap, chroot and mounts)"; exit 2; }
commit=$(git -C "$repo" rev-parse --verify "${1:-HEAD}^{commit}") ||
  { say "no commit ${1:-HEAD} in $repo"; exit 2; }
source "$repo/tools/lib/debian-packages.sh"
need_packages debootstrap
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
# The archive this machine installs from: the first deb source it names.
mirror=$(grep -hoE '^URIs: *[^ ]+' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{ print $2; exit }')
[[ -n $mirror ]] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null)
mirror=${mirror:-http://deb.debian.org/debian}

root=$(realpath "$(mktemp -d "${SKARROW_FRESH_PARENT:-/var/tmp}/skarrow-fresh.XXXXXX")")
# The system's / as a machine has it: mktemp's 0700 would keep every user but root out of all.
chmod 0755 "$root"
log=${SKARROW_FRESH_LOG:-$root/ci.log}
mounts=()
# Everything run inside ends, then the mounts go, newest first; the folder is removed only once
# nothing is mounted below it.
cleanup() {
  local status=$? p m left
  trap - EXIT INT TERM
  for _ in 1 2 3; do
    for p in /proc/[0-9]*; do
      [[ $(readlink "$p/root" 2>/dev/null) == "$root" ]] && kill -KILL "${p#/proc/}" 2>/dev/null
    done
    sleep 1
  done
  for ((m = ${#mounts[@]} - 1; m >= 0; m--)); do
    umount "${mounts[m]}" 2>/dev/null || umount -l "${mounts[m]}" || say "could not unmount ${mounts[m]}"
  done
  rm -f "$root.debootstrap.log"
  left=$(awk -v r="$root/" 'index($2, r) == 1 { print $2 }' /proc/self/mounts)
  if [[ -n $left ]]; then
    say "still mounted, so $root is kept: $left"
  else
    rm -rf --one-file-system "$root"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
mount_in() { # mount's arguments..., the mount point last (inside the system)
  mkdir -p "${@: -1}"
  mount "$@"
  mounts+=("${@: -1}")
}

started=$SECONDS
say "a bare Debian $suite from $mirror in $root"
nice debootstrap --variant=minbase --include=git,ca-certificates "$suite" "$root" "$mirror" \
  >"$root.debootstrap.log" 2>&1 || { tail -20 "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
say "the bare system took $((SECONDS - started)) s"

# This machine's package sources and TLS roots; the names it resolves.
rm -f "$root/etc/apt/sources.list"
[[ -f /etc/apt/sources.list ]] && cp /etc/apt/sources.list "$root/etc/apt/"
find /etc/apt/sources.list.d -maxdepth 1 \( -name '*.list' -o -name '*.sources' \) \
  -exec cp {} "$root/etc/apt/sources.list.d/" \;
cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
chroot "$root" update-ca-certificates >/dev/null
cp /etc/resolv.conf /etc/hosts "$root/etc/"

mount_in -t proc proc "$root/proc"
mount_in --bind /sys "$root/sys"
mount_in --bind /dev "$root/dev"
mount_in --bind /dev/pts "$root/dev/pts"
mount_in -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"

# A clean clone of the commit, as a new contributor's checkout.
git clone -q --no-local "$repo" "$root/root/skarrow"
git -C "$root/root/skarrow" checkout -q --detach "$commit"
say "CI on $(git -C "$repo" log -1 --format='%h %s' "$commit")"

pin=()
[[ -n ${SKARROW_FRESH_CPUS:-} ]] && pin=(taskset -c "$SKARROW_FRESH_CPUS")
ci_started=$SECONDS
# In the background, waited for: a signal then reaches the traps at once, not once CI is over.
{
  "${pin[@]}" nice chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c 'cd /root/skarrow && bash .ci/run' && echo 0 >"$root/ci.status" || echo $? >"$root/ci.status"
} 2>&1 | tee "$log" &
wait $!
status=$(cat "$root/ci.status" 2>/dev/null) || status=1

# Each step's time, from the lines .ci/run prints as it begins one.
echo
echo "fresh-machine: $(git -C "$repo" rev-parse --short "$commit"), .ci/run ended with status $status"
awk -v ci=$((SECONDS - ci_started)) -v total=$((SECONDS - started)) '
  /^=== .* \([0-9]+ s into CI\)$/ {
    at = $(NF - 3); sub(/^\(/, "", at)
    name = $0; sub(/^=== /, "", name); sub(/ \([0-9]+ s into CI\)$/, "", name)
    if (n) printf "  %-32s %5d s\n", names[n], at - starts[n]
    names[++n] = name; starts[n] = at; last = at
  }
  END {
    if (n && names[n] != "all passed") printf "  %-32s %5d s (and ended there)\n", names[n], ci - starts[n]
    printf "  %-32s %5d s\n", "CI", ci
    printf "  %-32s %5d s\n", "with the bare system", total
  }' "$log"
exit "$status"
