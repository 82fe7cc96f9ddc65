#!/usr/bin/env bash
# Builds and tests the project again in a Debian 13 root of its own, made
# with debootstrap from Debian's archive and kept between runs (in
# SZAMITOGEP_ROOTS, /var/cache/szamitogep unless set). The work tree's
# committed state, with its uncommitted changes, is copied in; the root's
# mounts live in a mount namespace of this script's, so they end with it.
# With arguments, runs them in the root instead (with the network).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"

release=trixie
debian13=${SZAMITOGEP_ROOTS:-/var/cache/szamitogep}/debian13
project=/src/szamitogep

if [ "$(id -u)" -ne 0 ]; then
  echo "The Debian 13 stage makes and enters a root of its own: run it as root." >&2
  exit 1
fi
ensure_packages debootstrap util-linux

if [ ! -e "$debian13/.made" ]; then
  echo "Making a Debian 13 root in $debian13" >&2
  rm -rf "$debian13.new"
  mkdir -p "$(dirname "$debian13")"
  debootstrap --variant=minbase "$release" "$debian13.new" >"$debian13.log" 2>&1 ||
    { tail -n 20 "$debian13.log" >&2; exit 1; }
  # Nothing installed in the root starts a service.
  printf '#!/bin/sh\nexit 101\n' >"$debian13.new/usr/sbin/policy-rc.d"
  chmod +x "$debian13.new/usr/sbin/policy-rc.d"
  touch "$debian13.new/.made"
  rm -rf "$debian13"
  mv "$debian13.new" "$debian13"
fi

# The project as it stands in the work tree, and shared/ beside it if there.
rm -rf "$debian13/src"
mkdir -p "$debian13/src"
git clone -q --no-hardlinks "$root" "$debian13$project"
(cd "$root" && git ls-files -z --modified --others --exclude-standard |
  tar --null -T - -c --ignore-failed-read 2>/dev/null) | tar -x -C "$debian13$project"
[ ! -d "$root/../shared" ] || cp -r "$root/../shared" "$debian13/src/shared"
cp -L /etc/resolv.conf "$debian13/etc/resolv.conf"

# Runs `$@` in the root, with /proc, /sys and /dev of this machine's;
# `--offline` first runs it without a network of its own, so that its X
# servers' abstract sockets are apart from this machine's.
in_root() {
  local network=()
  if [ "$1" = --offline ]; then network=(--net); shift; fi
  unshare --mount "${network[@]}" --fork -- bash -c '
    set -e
    mount --make-rprivate /
    mount -t proc proc "$0/proc"
    mount --rbind /sys "$0/sys"
    mount --rbind /dev "$0/dev"
    exec chroot "$0" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" "${@}"' "$debian13" "$@"
}

if [ $# -gt 0 ]; then
  in_root "$@"
  exit
fi
in_root bash -c "source $project/scripts/packages.sh && ensure_test_packages"
in_root --offline bash "$project/scripts/test.sh"
