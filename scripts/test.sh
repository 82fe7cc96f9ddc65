#!/usr/bin/env bash
# Builds the program and its tests, installing what they need, and runs
# every test.
set -euo pipefail
# shellcheck source=SCRIPTDIR/packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

ensure_test_packages
# On amd64, the program built for Windows first (scripts/windows.sh), with
# the layer check's tests of that build, so that build/ also runs it and
# its installer under Wine (the label windows).
if [ "$(dpkg --print-architecture)" = amd64 ]; then
  bash "$project_root/scripts/windows.sh" >/dev/null
  ctest --test-dir "$project_root/build-windows" --output-on-failure
  (cd "$project_root" &&
    cmake --preset dev -DSZAMITOGEP_WINDOWS_PROGRAM="$project_root/build-windows/szamitogep.exe" >/dev/null)
fi
build dev
(cd "$project_root/build" && ctest --output-on-failure -j "$(nproc)")

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer
# (CMakePresets.json), then a minute of each fuzzer (fuzz/run.sh).
(cd "$project_root" && cmake --preset asan >/dev/null && cmake --build --preset asan && ctest --preset asan)
(cd "$project_root" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz)
bash "$project_root/fuzz/run.sh" 60

# On amd64, the program and its tests built for arm64 and run under qemu
# (scripts/arm64.sh), which registers qemu with binfmt_misc.
if [ "$(dpkg --print-architecture)" = amd64 ]; then
  if [ "$(id -u)" -eq 0 ] || [ -e /proc/sys/fs/binfmt_misc/szamitogep-aarch64 ]; then
    bash "$project_root/scripts/arm64.sh"
  else
    echo "Skipped the arm64 stage: it registers qemu with binfmt_misc, as root only." >&2
  fi
fi

# On Debian 12, all of it again in a Debian 13 root (scripts/debian13.sh),
# which needs root.
source /etc/os-release
if [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    bash "$project_root/scripts/debian13.sh"
  else
    echo "Skipped the Debian 13 stage: it makes and enters a root of its own, as root only." >&2
  fi
fi
