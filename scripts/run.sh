#!/usr/bin/env bash
# Builds the program alone in build-program/ (the preset `program` of
# CMakePresets.json), installing what it needs, and starts it; the tests'
# build, build/, is left as it is.
set -euo pipefail
# shellcheck source=SCRIPTDIR/packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

ensure_packages "${build_packages[@]}"
build program
exec "$project_root/build-program/szamitogep"
