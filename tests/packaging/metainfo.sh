#!/bin/bash
# The installed AppStream file is valid without any remark, names the
# installed menu entry, has a screenshot and an OARS content rating, and its
# newest release is the changelog's newest entry.
# Usage: metainfo.sh STAGE CHANGELOG
set -euo pipefail
stage=$1 changelog=$2
metainfo=$stage/usr/share/metainfo/org.example.szamitogep.metainfo.xml

appstreamcli validate --no-net --strict "$metainfo"
# the tree check also finds the desktop entry the metainfo launches
appstreamcli validate-tree --no-net --strict "$stage/usr"

grep -q '<screenshot type="default">' "$metainfo" || { echo "metainfo: no screenshot" >&2; exit 1; }
grep -q '<content_rating type="oars-' "$metainfo" || { echo "metainfo: no content rating" >&2; exit 1; }

# the newest release comes first
release=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo" | head -n 1)
entry="$(dpkg-parsechangelog -l "$changelog" -S Version) $(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)"
[ "$release" = "$entry" ] ||
  { echo "metainfo: the newest release is '$release', the changelog's newest entry '$entry'" >&2; exit 1; }
