#!/usr/bin/env bash
# The quick loop: builds the program and its tests in build/ (the preset
# `dev` of CMakePresets.json), installing only what they need, and runs the
# tests on Qt's offscreen platform (the test preset `offscreen`).
set -euo pipefail
# shellcheck source=SCRIPTDIR/packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

ensure_quick_packages
build dev
cd "$project_root" && ctest --preset offscreen -j "$(nproc)"
