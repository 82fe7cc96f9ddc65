#!/bin/bash
# Both the DESTDIR install and the Debian package hold exactly the expected
# files, and each hicolor icon has the size of its folder.
# Usage: installed_files.sh EXPECTED_LIST RELEASE_DIR
set -euo pipefail
expected=$1 release_dir=$2
stage=$release_dir/stage
status=0

compare() {
  diff -u --label expected --label "$1" <(LC_ALL=C sort "$expected") <(LC_ALL=C sort) || status=1
}
compare "DESTDIR install" < <(cd "$stage" && find . ! -type d -printf '%P\n')
compare "package" < <(dpkg-deb --fsys-tarfile "$release_dir"/*.deb | tar -t | sed -n '/[^/]$/s|^\./||p')

# width and height are the big-endian words after the PNG signature and IHDR header
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*2^24+$2*2^16+$3*2^8+$4 "x" $5*2^24+$6*2^16+$7*2^8+$8}'; }
for icon in "$stage"/usr/share/icons/hicolor/*/apps/*.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  size=$(png_size "$icon")
  [ "$size" = "$folder" ] || { echo "installed_files: $icon is $size" >&2; status=1; }
done
exit $status
