#!/bin/bash
# apt on this release can install the package: every dependency resolves
# to a package this release has (Debian 13's Qt libraries are the t64 ones).
# Only simulated: nothing is installed (--reinstall, so that a machine
# that has it installed plans it too).
# Usage: installable.sh RELEASE_DIR
set -euo pipefail
package=$(echo "$1"/*.deb)
plan=$(apt-get install --simulate --reinstall --no-install-recommends -q "$package" 2>&1) ||
  { echo "$plan" >&2; echo "installable: apt cannot install $package" >&2; exit 1; }
grep -qE '^Inst szamitogep(:[a-z0-9]+)? ' <<<"$plan" || { echo "$plan" >&2; echo "installable: apt plans no szamitogep" >&2; exit 1; }
