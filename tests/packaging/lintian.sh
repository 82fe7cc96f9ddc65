#!/bin/bash
# Debian's lintian finds neither an error nor a warning in the package; its
# information tags are shown, explained.
# Usage: lintian.sh RELEASE_DIR
set -euo pipefail
lintian --info --display-info --fail-on error,warning "$1"/*.deb
