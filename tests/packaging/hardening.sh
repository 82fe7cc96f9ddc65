#!/bin/bash
# The Release program has every hardening feature that dpkg-buildflags
# offers on this system (Debian 12 has no control flow protection flag).
# Usage: hardening.sh PROGRAM
set -euo pipefail
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
skip=()
[[ " $flags " == *" -fcf-protection "* ]] || skip+=(--nocfprotection)
hardening-check "${skip[@]}" "$1"
