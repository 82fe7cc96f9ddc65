#!/bin/bash
# Builds the program as Release into RELEASE_DIR, installs it into
# RELEASE_DIR/stage as the package would, and makes the Debian package.
# Usage: build_release.sh SOURCE_DIR RELEASE_DIR
set -euo pipefail
source_dir=$1 release_dir=$2

cmake -S "$source_dir" -B "$release_dir" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF
cmake --build "$release_dir" --parallel 2
rm -rf "$release_dir/stage" "$release_dir"/*.deb
DESTDIR="$release_dir/stage" cmake --install "$release_dir"
(cd "$release_dir" && cpack -G DEB)
