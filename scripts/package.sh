#!/usr/bin/env bash
# Builds the program as Release and makes its Debian package, installing
# what they need, and says where the package is.
# Usage: package.sh [RELEASE_DIR [CMAKE_OPTION...]] (build-release by default)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
release_dir=$(realpath -m "${1:-$root/build-release}")
shift $(($# > 0 ? 1 : 0))

ensure_packages "${build_packages[@]}" "${package_packages[@]}"
cmake -S "$root" --preset release -B "$release_dir" "$@" >/dev/null
cmake --build "$release_dir" -j "$(nproc)"
rm -f "$release_dir"/*.deb
(cd "$release_dir" && cpack -G DEB >/dev/null)
echo "The package: $(echo "$release_dir"/*.deb)"
