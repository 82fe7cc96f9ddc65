#!/usr/bin/env bash
# The quick loop: builds the program and its tests in build/, installing
# only what they need, and runs the tests on Qt's offscreen platform (the
# test preset `offscreen` of CMakePresets.json).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"

ensure_quick_packages
cmake_options=(-DBUILD_TESTING=ON)
build
cd "$root" && ctest --preset offscreen -j "$(nproc)"
