#!/bin/bash
# Builds the program as Release into RELEASE_DIR, installs it into
# RELEASE_DIR/stage as the package would, and makes the Debian package. Its
# date is SOURCE_DATE_EPOCH, by default the last commit's.
# Usage: build_release.sh SOURCE_DIR RELEASE_DIR [--arm64]
set -euo pipefail
source_dir=$1 release_dir=$2
shift 2
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
# cpack gives the package's ar members the modes of its own files, so the
# umask is set as dpkg-buildpackage sets it.
umask 0022

# The compiled-in resources carry that date too (rcc reads it), so a tree
# built with another date is built again from the start.
stamp=$release_dir/source-date-epoch
[ "$(cat "$stamp" 2> /dev/null)" = "$SOURCE_DATE_EPOCH" ] || rm -rf "$release_dir"
mkdir -p "$release_dir"
echo "$SOURCE_DATE_EPOCH" > "$stamp"

# The package is made by the command the README gives.
bash "$source_dir/scripts/package.sh" "$@" "$release_dir" -DCMAKE_INSTALL_PREFIX=/usr
rm -rf "$release_dir/stage"
DESTDIR="$release_dir/stage" cmake --install "$release_dir" >/dev/null
