#!/bin/bash
# Makes the installer of EXE (the Windows build's szamitogep.exe) as
# versions 1.0.0 and 1.0.1 and, in the Wine session it runs in
# (tests/windows/wine-session.sh run), installs the older silently, starts
# the installed program and closes it, upgrades it with the newer and
# removes it, checking the installed files, the Start-menu shortcut and the
# list of installed programs after each step. Wine's exit codes are not
# trusted: what is on the prefix's disk and in its registry is, and the
# program's own windows (WINCONTROLS, tests/windows/wincontrols.exe).
# Usage: windows_installer.sh SOURCE_DIR EXE WINCONTROLS
set -euo pipefail
source_dir=$1 exe=$2 wincontrols=$3
[ -n "${WINEPREFIX:-}" ] && [ -n "${DISPLAY:-}" ] ||
  { echo "windows_installer.sh runs in a Wine session (tests/windows/wine-session.sh run)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for version in 1.0.0 1.0.1; do
  bash "$source_dir/scripts/windows-installer.sh" "$exe" "$work/szamitogep-$version.msi" "$version" > /dev/null
done
product_code() { msiinfo export "$work/szamitogep-$1.msi" Property | sed -n 's/^ProductCode\t//p' | tr -d '\r'; }
old_code=$(product_code 1.0.0)
new_code=$(product_code 1.0.1)
[ "$old_code" != "$new_code" ] || { echo "FAIL: both versions have the product code $old_code"; exit 1; }

drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Számítógép"
# Windows puts a per-machine shortcut into ProgramData's Start menu; Wine 8
# puts it into the user's, ALLUSERS or not.
shortcuts() {
  find "$drive/ProgramData/Microsoft/Windows/Start Menu" "$drive/users"/*/AppData/Roaming/Microsoft/Windows/Start\ Menu \
       -name '*.lnk' 2> /dev/null | grep -c 'Programs/Számítógép\.lnk$' || true
}
registered() {
  wine reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" > /dev/null 2>&1 && echo yes || echo no
}
failures=0
expect() {
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAIL: $1: $2, expected $3"; failures=$((failures + 1)); fi
}
installed_files() {
  (cd "$folder" 2> /dev/null && find . -type f | LC_ALL=C sort | tr '\n' ' ')
}
files="./licenses/AGPL-3.txt ./licenses/FONTS-COPYRIGHT.txt ./licenses/GPL-3.txt ./licenses/ICONS-COPYRIGHT.txt ./licenses/LGPL-3.txt ./licenses/copyright.txt ./szamitogep.exe "

wine msiexec /i "$work/szamitogep-1.0.0.msi" /qn || true
expect "1.0.0 installs its files" "$(installed_files)" "$files"
expect "the installed program is the one given" "$(cmp -s "$folder/szamitogep.exe" "$exe" && echo same)" same
expect "1.0.0 makes one shortcut" "$(shortcuts)" 1
expect "1.0.0 is in the installed programs" "$(registered "$old_code")" yes

# The installed program starts with its start window, and Alt+F4 there
# ends it with status 0.
wine "$folder/szamitogep.exe" &
program=$!
expect "the installed program shows its start window" \
       "$(wine "$wincontrols" wait --title Számítógép --foreground --timeout 60000 > /dev/null && echo shown)" shown
xdotool key alt+F4
status=0
wait "$program" || status=$?
expect "the installed program ends with status 0" "$status" 0

wine msiexec /i "$work/szamitogep-1.0.1.msi" /qn || true
expect "1.0.1 keeps the files" "$(installed_files)" "$files"
expect "after the upgrade one shortcut" "$(shortcuts)" 1
expect "1.0.1 is in the installed programs" "$(registered "$new_code")" yes
expect "1.0.0 is no more" "$(registered "$old_code")" no

wine msiexec /i "$work/szamitogep-1.0.0.msi" /qn || true
expect "1.0.0 does not go over 1.0.1" "$(registered "$old_code")" no

wine msiexec /x "$work/szamitogep-1.0.1.msi" /qn || true
expect "removal leaves no program folder" "$([ -e "$folder" ] && echo there || echo gone)" gone
expect "removal leaves no shortcut" "$(shortcuts)" 0
expect "removal leaves no installed program" "$(registered "$new_code")" no
expect "removal leaves no key of its own" \
       "$(wine reg query 'HKLM\Software\Szamitogep' > /dev/null 2>&1 && echo there || echo gone)" gone
[ "$failures" -eq 0 ]
