#!/bin/bash
# The installed AppStream file is valid without any remark, names the
# installed menu entry, and has a screenshot and an OARS content rating.
# Usage: metainfo.sh STAGE
set -euo pipefail
stage=$1
metainfo=$stage/usr/share/metainfo/org.example.szamitogep.metainfo.xml

appstreamcli validate --no-net --strict "$metainfo"
# the tree check also finds the desktop entry the metainfo launches
appstreamcli validate-tree --no-net --strict "$stage/usr"

grep -q '<screenshot type="default">' "$metainfo" || { echo "metainfo: no screenshot" >&2; exit 1; }
grep -q '<content_rating type="oars-' "$metainfo" || { echo "metainfo: no content rating" >&2; exit 1; }
