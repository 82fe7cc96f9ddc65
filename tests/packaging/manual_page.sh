#!/bin/bash
# The installed manual pages, English and Hungarian, pass the checks of
# mandoc and of groff with all its warnings, and each names every option
# that the program's --help lists.
# Usage: manual_page.sh STAGE
set -euo pipefail
stage=$1
status=0
fail() { echo "manual_page: $*" >&2; status=1; }

options=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$stage/usr/bin/szamitogep" --help |
          grep -o -- '--[a-z-]*[a-z]' | sort -u)
for page in "$stage/usr/share/man/man1/szamitogep.1.gz" "$stage/usr/share/man/hu/man1/szamitogep.1.gz"; do
  # Style remarks are left out: mandoc counts an accented letter as several bytes of a line.
  mandoc -T lint -W warning "$page" || fail "mandoc finds faults in $page"
  warnings=$(zcat "$page" | groff -k -K utf-8 -T utf8 -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "groff warns about $page: $warnings"
  text=$(mandoc -T utf8 "$page" | sed 's/.\x08//g')
  for option in $options; do
    grep -q -- "$option" <<< "$text" || fail "$page does not name $option"
  done
done
exit $status
