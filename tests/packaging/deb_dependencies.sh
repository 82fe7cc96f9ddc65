#!/bin/bash
# The package's control data names the libraries the program links and the
# fonts it shows its texts in.
# Usage: deb_dependencies.sh RELEASE_DIR
set -euo pipefail
package=$(echo "$1"/*.deb)
dpkg-deb -I "$package"

[ "$(dpkg-deb -f "$package" Package)" = szamitogep ] || { echo "wrong package name" >&2; exit 1; }
depends=$(dpkg-deb -f "$package" Depends | tr ',' '\n' | awk '{print $1}')
status=0
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo \
              fonts-urw-base35 fonts-dejavu-core; do
  grep -qx -- "$needed" <<< "$depends" || { echo "Depends lacks $needed" >&2; status=1; }
done
exit $status
