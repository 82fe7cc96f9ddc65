#!/usr/bin/env bash
# Builds the program for 64-bit Windows, szamitogep.exe, and its installer,
# szamitogep-VERSION.msi, in build-windows/ (the preset windows): installs
# the MinGW-w64 cross compilers and what libjpeg-turbo's build needs where
# they are missing, builds the static libjpeg-turbo (windows-libjpeg.sh),
# then the program and the installer (windows-installer.sh), and says where
# the two are.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

ensure_packages "${windows_build_packages[@]}"
libjpeg=$(bash "$project_root/scripts/windows-libjpeg.sh" "$project_root/build-windows")
(cd "$project_root" && cmake --preset windows -DCMAKE_FIND_ROOT_PATH="$libjpeg" >/dev/null &&
  cmake --build --preset windows -j "$(nproc)" >&2)
exe=$project_root/build-windows/szamitogep.exe
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$project_root/build-windows/CMakeCache.txt")
msi=$project_root/build-windows/szamitogep-$version.msi
bash "$project_root/scripts/windows-installer.sh" "$exe" "$msi" "$version"
echo "$exe"
echo "$msi"
