#!/usr/bin/env bash
# Builds the program and its tests, installing what they need, and runs
# every test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"

test_packages=(
  libgtest-dev
  libjpeg-turbo-progs
)
ensure_packages "${build_packages[@]}" "${test_packages[@]}"

cmake_options=(-DBUILD_TESTING=ON)
build
(cd "$root/build" && ctest --output-on-failure -j "$(nproc)")
