#!/bin/bash
# Debian's lintian finds neither an error nor a warning in the package; its
# information tags are shown, explained. AppStream 1.0 (Debian 13) asks for
# a home page, which the project does not have, and lintian reports that
# remark as appstream-metadata-validation-failed: that tag is let pass
# where lintian has it (metainfo.sh validates the metainfo, allowing that
# one remark only).
# Usage: lintian.sh RELEASE_DIR
set -euo pipefail
suppressed=()
if lintian-explain-tags appstream-metadata-validation-failed > /dev/null 2>&1; then
  suppressed=(--suppress-tags appstream-metadata-validation-failed)
fi
lintian --info --display-info --fail-on error,warning "${suppressed[@]}" "$1"/*.deb
