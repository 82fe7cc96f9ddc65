#!/bin/bash
# The installed AppStream file is valid without any remark, names the
# installed menu entry, has an OARS content rating, and its newest release
# is the changelog's newest entry. It names no web address: the project has
# none, and the validator checks any it finds only with a network, which
# this test does without.
# Usage: metainfo.sh STAGE CHANGELOG
set -euo pipefail
stage=$1 changelog=$2
metainfo=$stage/usr/share/metainfo/org.example.szamitogep.metainfo.xml

# With no remark at all; AppStream 1.0 (Debian 13) warns of a missing home
# page, which the project does not have: that warning counts as a pedantic
# hint only.
validate() {
  local output override=()
  appstreamcli --version | grep -q 'version: 0\.' || override=(--override=url-homepage-missing=pedantic)
  output=$(appstreamcli "$@" --no-net --strict "${override[@]}" 2>&1) && return 0
  echo "$output" >&2
  return 1
}
validate validate "$metainfo"
# the tree check also finds the desktop entry the metainfo launches
validate validate-tree "$stage/usr"

! grep -nE '[a-z]+://' "$metainfo" || { echo "metainfo: names a web address" >&2; exit 1; }
grep -q '<content_rating type="oars-' "$metainfo" || { echo "metainfo: no content rating" >&2; exit 1; }

# the newest release comes first
release=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo" | head -n 1)
entry="$(dpkg-parsechangelog -l "$changelog" -S Version) $(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)"
[ "$release" = "$entry" ] ||
  { echo "metainfo: the newest release is '$release', the changelog's newest entry '$entry'" >&2; exit 1; }
