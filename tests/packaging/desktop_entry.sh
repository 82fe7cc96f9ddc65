#!/bin/bash
# The installed menu entry is valid, in English with Hungarian names, and
# its command and icon are among the installed files.
# Usage: desktop_entry.sh STAGE
set -euo pipefail
stage=$1
entry=$stage/usr/share/applications/org.example.szamitogep.desktop

desktop-file-validate "$entry"

key() { sed -n "s/^$1=//p" "$entry"; }
fail() { echo "desktop_entry: $*" >&2; exit 1; }

[ "$(key 'Name\[hu\]')" = "Számítógép" ] || fail "Name[hu] is '$(key 'Name\[hu\]')'"
[ -n "$(key 'Comment\[hu\]')" ] || fail "no Comment[hu]"
[ "$(key Name)" != "$(key 'Name\[hu\]')" ] || fail "Name is not in English"
[ "$(key Comment)" != "$(key 'Comment\[hu\]')" ] || fail "Comment is not in English"
[[ ";$(key Categories)" == *";Education;"* ]] || fail "not in the Education category"

read -r program _ <<< "$(key Exec)"
[ -x "$stage/usr/bin/$program" ] || fail "Exec names '$program', not an installed program"

icon=$(key Icon)
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$stage/usr/share/icons/hicolor/${size}x$size/apps/$icon.png" ] ||
    fail "no $size x $size icon named '$icon'"
done
