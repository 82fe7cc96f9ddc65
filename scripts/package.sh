#!/usr/bin/env bash
# Builds the program as Release and makes its Debian package, installing
# what they need, and says where the package is. With --arm64 the package
# is for arm64, cross-built with this release's cross compiler.
# Usage: package.sh [--arm64] [RELEASE_DIR [CMAKE_OPTION...]]
# (build-release, or build-release-arm64, by default)
set -euo pipefail
# shellcheck source=SCRIPTDIR/packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
ensure_packages "${build_packages[@]}" "${package_packages[@]}"
default=$project_root/build-release cross=()
if [ "${1:-}" = --arm64 ]; then
  shift
  ensure_arm64_architecture
  ensure_packages "${arm64_build_packages[@]}"
  default=$project_root/build-release-arm64 cross=(-DCMAKE_TOOLCHAIN_FILE="$project_root/cmake/aarch64-linux-gnu.cmake")
fi
case ${1:-} in
  -*) echo "package.sh: no option $1 (--arm64 comes first)" >&2; exit 2 ;;
esac
release_dir=$(realpath -m "${1:-$default}")
shift $(($# > 0 ? 1 : 0))

cmake -S "$project_root" --preset release -B "$release_dir" "${cross[@]}" "$@" >/dev/null
cmake --build "$release_dir" -j "$(nproc)"
rm -f "$release_dir"/*.deb
(cd "$release_dir" && cpack -G DEB >/dev/null)
echo "The package: $(echo "$release_dir"/*.deb)"
