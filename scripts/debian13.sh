#!/usr/bin/env bash
# Builds and tests the project again in a Debian 13 root of its own, made
# with debootstrap from Debian's archive and kept between runs (in
# SZAMITOGEP_ROOTS, /var/cache/szamitogep unless set). The work tree's
# committed state, with its uncommitted changes, is copied in; the root's
# mounts live in a mount namespace of this script's, so they end with it.
# Runs side by side share the root but not their files: each sees a project
# folder and a /tmp of its own there, and making the root or installing in
# it waits for the run that is doing so.
# With arguments, runs them in the root instead (with the network), in the
# project's folder there, so that a command names the project's files by
# their paths in the work tree (scripts/packages.sh).
set -euo pipefail
# shellcheck source=SCRIPTDIR/packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

release=trixie
debian13=${SZAMITOGEP_ROOTS:-/var/cache/szamitogep}/debian13
# Where the project is in the root, and where its commands run.
project=/src/szamitogep

if [ "$(id -u)" -ne 0 ]; then
  echo "The Debian 13 stage makes and enters a root of its own: run it as root." >&2
  exit 1
fi
ensure_packages debootstrap util-linux

mkdir -p "$(dirname "$debian13")"
exec {lock}>"$debian13.lock"
flock "$lock"
if [ ! -e "$debian13/.made" ]; then
  echo "Making a Debian 13 root in $debian13" >&2
  rm -rf "$debian13.new"
  debootstrap --variant=minbase "$release" "$debian13.new" >"$debian13.log" 2>&1 ||
    { tail -n 20 "$debian13.log" >&2; exit 1; }
  # Nothing installed in the root starts a service.
  printf '#!/bin/sh\nexit 101\n' >"$debian13.new/usr/sbin/policy-rc.d"
  chmod +x "$debian13.new/usr/sbin/policy-rc.d"
  touch "$debian13.new/.made"
  rm -rf "$debian13"
  mv "$debian13.new" "$debian13"
fi

mkdir -p "$debian13/src" "$debian13/runs"
cp -L /etc/resolv.conf "$debian13/etc/resolv.conf"
flock -u "$lock"

# This run's own folder in the root, seen there as /src, with the project as
# it stands in the work tree and shared/ beside it if there; gone at the end.
run=$(mktemp -d "$debian13/runs/XXXXXX")
trap 'rm -rf "$run"' EXIT
mkdir -p "$run/src" "$run/tmp"
chmod 1777 "$run/tmp"
git clone -q --no-hardlinks "$project_root" "$run$project"
(cd "$project_root" && git ls-files -z --modified --others --exclude-standard |
  tar --null -T - -c --ignore-failed-read 2>/dev/null) | tar -x -C "$run$project"
[ ! -d "$project_root/../shared" ] || cp -r "$project_root/../shared" "$run$(dirname "$project")/shared"

# Runs `$@` in the root, in the project's folder, with /proc, /sys and /dev
# of this machine's;
# `--offline` first runs it without a network of its own, so that its X
# servers' abstract sockets are apart from this machine's.
in_root() {
  local network=()
  if [ "$1" = --offline ]; then network=(--net); shift; fi
  unshare --mount "${network[@]}" --fork -- bash -c '
    set -e
    mount --make-rprivate /
    # The root a mount of its own, so that a namespace made inside it (the
    # reader tests make one) can make its mounts private too.
    mount --bind "$0" "$0"
    mount -t proc proc "$0/proc"
    mount --rbind /sys "$0/sys"
    mount --rbind /dev "$0/dev"
    mount --bind "$1/src" "$0/src"
    mount --bind "$1/tmp" "$0/tmp"
    exec chroot "$0" /usr/bin/env -i -C "$2" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" "${@:3}"' "$debian13" "$run" "$project" "$@"
}

if [ $# -gt 0 ]; then
  in_root "$@"
  exit
fi
flock "$lock"
in_root bash -c "source scripts/packages.sh && ensure_test_packages"
flock -u "$lock"
in_root --offline bash scripts/test.sh
