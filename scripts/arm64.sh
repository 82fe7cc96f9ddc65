#!/usr/bin/env bash
# The arm64 stage of the test command: builds the program and its tests for
# arm64 with this release's cross compiler (the preset `arm64`, in
# build-arm64/) and runs them under emulation, through qemu-user and the
# kernel's binfmt_misc. What it changes on the machine: binfmt_misc is
# mounted where it is not, and an aarch64 handler, szamitogep-aarch64, is
# registered and stays until the machine restarts
# (echo -1 > /proc/sys/fs/binfmt_misc/szamitogep-aarch64 removes it).
set -euo pipefail
# shellcheck source=SCRIPTDIR/packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
source /etc/os-release
binfmt=/proc/sys/fs/binfmt_misc
handler=$binfmt/szamitogep-aarch64

if [ "$(id -u)" -ne 0 ] && [ ! -e "$handler" ]; then
  echo "The arm64 stage registers qemu with binfmt_misc: run it as root." >&2
  exit 1
fi
ensure_test_packages

# Registers the handler. Debian 12's qemu 7.2 refuses the clone() with
# which Qt starts a process; there the handler takes the static qemu of the
# Debian 13 root instead. The handler opens its interpreter once (flag F),
# so that it works in roots too.
add_handler() {
  local qemu=/usr/bin/qemu-aarch64
  if [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ]; then
    qemu=$project_root/build-arm64/qemu-aarch64
    mkdir -p "$(dirname "$qemu")"
    bash "$project_root/scripts/debian13.sh" bash -c \
      'source scripts/packages.sh && ensure_packages qemu-user >&2 && cat /usr/bin/qemu-aarch64' \
      > "$qemu.new"
    chmod +x "$qemu.new"
    "$qemu.new" --version >/dev/null || { echo "The Debian 13 root's qemu-aarch64 does not run here." >&2; exit 1; }
    mv "$qemu.new" "$qemu"
  fi
  # An arm64 ELF program: the magic and mask of Debian's qemu-aarch64 entry.
  local magic='\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
  local mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  echo ":szamitogep-aarch64:M::$magic:$mask:$qemu:F" > "$binfmt/register"
}

# Mounts binfmt_misc and enables the handler, registering it first where it
# is not; a run beside this one waits until it is.
mountpoint -q "$binfmt" || mount -t binfmt_misc binfmt_misc "$binfmt"
exec {lock}>/var/lock/szamitogep-binfmt
flock "$lock"
[ -e "$handler" ] || add_handler
[ "$(head -n 1 "$handler")" = enabled ] || echo 1 > "$handler"
exec {lock}>&-

cd "$project_root"
cmake --preset arm64 -DDJPEG="$arm64_djpeg_root/usr/bin/djpeg" >/dev/null
cmake --build --preset arm64 -j "$(nproc)"
ctest --preset arm64 -j "$(nproc)"
