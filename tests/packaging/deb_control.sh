#!/bin/bash
# The package's control data carries the version of the changelog's newest
# entry, names the libraries the program links and the fonts it shows its
# texts in, and recommends the Qt Wayland plugin.
# Usage: deb_control.sh RELEASE_DIR CHANGELOG
set -euo pipefail
package=$(echo "$1"/*.deb)
dpkg-deb -I "$package"
field() { dpkg-deb -f "$package" "$1"; }
names() { field "$1" | tr ',' '\n' | awk '{print $1}'; }
status=0
fail() { echo "deb_control: $*" >&2; status=1; }

[ "$(field Package)" = szamitogep ] || fail "wrong package name"
version=$(dpkg-parsechangelog -l "$2" -S Version)
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the changelog's is '$version'"
depends=$(names Depends)
# Debian 13's Qt libraries are the 64-bit-time packages, named with t64.
for needed in libc6 'libstdc\+\+6' 'libqt6core6(t64)?' 'libqt6gui6(t64)?' 'libqt6widgets6(t64)?' libjpeg62-turbo \
              fonts-urw-base35 fonts-dejavu-core; do
  grep -qxE -- "$needed" <<< "$depends" || fail "Depends lacks $needed"
done
names Recommends | grep -qx qt6-wayland || fail "Recommends lacks qt6-wayland"
exit $status
