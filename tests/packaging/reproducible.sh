#!/bin/bash
# The package is reproducible: built again from a copy of the sources in
# another folder, later, with the files' dates of the copy and another umask,
# it comes out byte for byte the same. Neither package nor program holds the
# name of a folder it was built in.
# Usage: reproducible.sh SOURCE_DIR RELEASE_DIR [--arm64]
set -euo pipefail
source_dir=$(realpath "$1") release_dir=$(realpath "$2")
shift 2
here=$(dirname "$(realpath "$0")")
other=$(mktemp -d)
trap 'rm -rf "$other"' EXIT
export SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct)
status=0
fail() { echo "reproducible: $*" >&2; status=1; }

# The copy holds the working tree's files, dated now, and keeps the release
# tree where it is relative to the sources: the build records relative paths.
other_source=$other$source_dir other_release=$other$release_dir
mkdir -p "$other_source"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  tar -C "$source_dir" --null --files-from=- --ignore-failed-read -c -f - 2> /dev/null |
  tar -C "$other_source" --touch -x -f -
(umask 0002 && bash "$here/build_release.sh" "$other_source" "$other_release" "$@") > "$other/build.log" 2>&1 ||
  { tail -n 40 "$other/build.log" >&2; fail "the second build failed"; exit 1; }

first=$(echo "$release_dir"/*.deb) second=$(echo "$other_release"/*.deb)
describe() {
  ar tv "$1"
  dpkg-deb -I "$1"
  dpkg-deb -c "$1"
  dpkg-deb --ctrl-tarfile "$1" | tar -x -O ./md5sums
}
cmp "$first" "$second" ||
  { diff -u --label first --label second <(describe "$first") <(describe "$second"); fail "the packages differ"; }

mkdir "$other/unpacked"
dpkg-deb -x "$first" "$other/unpacked"
for folder in "$source_dir" "$release_dir" "$other_source" "$other_release"; do
  for program in "$release_dir/szamitogep" "$other_release/szamitogep"; do
    grep -qaF -- "$folder" "$program" && fail "the unstripped $program names $folder"
  done
  grep -rlaF -- "$folder" "$other/unpacked" && fail "these files of the package name $folder"
  find "$other/unpacked" -name '*.gz' -exec zcat {} + | grep -qaF -- "$folder" &&
    fail "a compressed file of the package names $folder"
  dpkg-deb --ctrl-tarfile "$first" | grep -qaF -- "$folder" && fail "the package's control files name $folder"
done
exit $status
