#!/usr/bin/env bash
# Builds the program, installing what it needs, and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"

ensure_packages "${build_packages[@]}"
cmake_options=(-DBUILD_TESTING=OFF)
build --target szamitogep
exec "$root/build/szamitogep"
