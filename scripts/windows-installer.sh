#!/usr/bin/env bash
# Makes the Windows installer OUTPUT.msi of EXE (the Windows build's
# szamitogep.exe) as version VERSION (such as 1.0.0), with wixl from
# packaging/windows/szamitogep.wxs: the program, its licences and a
# Start-menu shortcut with the program's own icon, per machine.
# Usage: windows-installer.sh EXE OUTPUT.msi VERSION
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"

if [ $# -ne 3 ] || ! [[ $3 =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
  echo "usage: windows-installer.sh EXE OUTPUT.msi VERSION (such as 1.0.0)" >&2
  exit 2
fi
exe=$1
output=$(realpath -m "$2")
version=$3
ensure_packages wixl icoutils python3

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$exe" "$stage/szamitogep.exe"
# The icon of the shortcut and of the installed programs' list: the group
# icon PROGRAM_ICON (1) of packaging/windows/Resources.h.
wrestool --extract --type=14 --name=1 "$exe" > "$stage/szamitogep.ico"
[ -s "$stage/szamitogep.ico" ] || { echo "windows-installer.sh: $exe has no program icon" >&2; exit 1; }

mkdir "$stage/licenses"
cp "$root/packaging/copyright" "$stage/licenses/copyright.txt"
cp "$root/pictures/licenses/GPL-3" "$stage/licenses/GPL-3.txt"
cp "$root/pictures/licenses/LGPL-3" "$stage/licenses/LGPL-3.txt"
cp "$root/pictures/licenses/ICONS-COPYRIGHT.txt" "$stage/licenses/"
cp "$root/packaging/windows/licenses/FONTS-COPYRIGHT.txt" "$stage/licenses/"
cp "$root/packaging/windows/licenses/AGPL-3" "$stage/licenses/AGPL-3.txt"

# One product code for each version, drawn from the upgrade code: wixl 0.101
# knows no AllowSameVersionUpgrades, and with a new code for every build a
# rebuilt installer of the same version would install a second copy.
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' "$root/packaging/windows/szamitogep.wxs")
product_code=$(python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
               "$upgrade_code" "$version")

cd "$stage"
wixl --arch x64 --define Version="$version" --define ProductCode="$product_code" --output "$output" \
     "$root/packaging/windows/szamitogep.wxs"
echo "$output"
