#!/bin/bash
# The Release program has every hardening feature that dpkg-buildflags
# offers on this system for the package's architecture. Control-flow
# protection (-fcf-protection, which Debian 13 adds on amd64) is looked for
# in the program's own objects: the linked program cannot carry its mark,
# which the C library's start files lack. Branch protection
# (-mbranch-protection=standard, which Debian 13 adds on arm64) is an
# AArch64 feature, whose mark the linked program carries.
# Usage: hardening.sh PROGRAM RELEASE_DIR
set -euo pipefail
program=$1 release_dir=$2
architecture=$(dpkg-deb -f "$(echo "$release_dir"/*.deb)" Architecture)
flags=$(DEB_HOST_ARCH=$architecture DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
skip=(--nocfprotection)
# (Debian 12's hardening-check has no such check.)
options=$(hardening-check --help 2>&1 || true)
[ "$architecture" = arm64 ] || [[ $options != *--nobranchprotection* ]] || skip+=(--nobranchprotection)
hardening-check "${skip[@]}" "$program"

[[ " $flags " == *" -fcf-protection "* ]] || exit 0
mapfile -t objects < <(find "$release_dir" -path '*/CMakeFiles/*' -name '*.o' | sort)
[ ${#objects[@]} -gt 0 ] || { echo "hardening: no objects in $release_dir" >&2; exit 1; }
status=0
for object in "${objects[@]}"; do
  [[ $(readelf -n "$object") == *"x86 feature: IBT, SHSTK"* ]] ||
    { echo "hardening: $object is built without control-flow protection" >&2; status=1; }
done
[ $status -eq 0 ] && echo "control-flow protection (IBT, SHSTK): ${#objects[@]} objects"
exit $status
