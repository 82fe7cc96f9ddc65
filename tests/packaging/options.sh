#!/bin/bash
# The program answers its command line before it opens a display. Each row
# of the table gives the exit status, what standard output and standard
# error hold, and the arguments. The table is run without a display and
# with one that does not exist: neither changes an answer. What a start
# without a display says, platform_test checks.
# Usage: options.sh PROGRAM CHANGELOG
set -euo pipefail
program=$1
version=$(dpkg-parsechangelog -l "$2" -S Version)
output=$(mktemp -d)
trap 'rm -rf "$output"' EXIT
failures=0

# Whether FILE holds what KIND says.
holds() {
  local kind=$1 file=$2
  case $kind in
    nothing) [ ! -s "$file" ] ;;
    usage) [ "$(head -n 1 "$file")" = "Usage: szamitogep [OPTION]" ] &&
           grep -q -- '--help' "$file" && grep -q -- '--version' "$file" ;;
    version) [ "$(head -n 1 "$file")" = "szamitogep $version" ] ;;
    "names "*) [ "$(wc -l < "$file")" = 1 ] && grep -qF -- "'${kind#names }'" "$file" &&
               grep -qF -- "'szamitogep --help'" "$file" ;;
    *) echo "options: no check for \"$kind\"" >&2; exit 2 ;;
  esac
}

check() {
  local status=$1 out=$2 err=$3 got=0
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${display[@]}" timeout 20 "$program" "$@" \
    > "$output/out" 2> "$output/err" || got=$?
  if [ "$got" != "$status" ] || ! holds "$out" "$output/out" || ! holds "$err" "$output/err"; then
    echo "options: arguments (${*@Q}) ${display[*]}: status $got; expected $status," \
         "standard output: $out, standard error: $err; they were:" >&2
    cat "$output/out" "$output/err" >&2
    failures=$((failures + 1))
  fi
}

for environment in "" "DISPLAY=:97531"; do
  read -r -a display <<< "$environment"
  #     status output   error                   arguments
  check 0      usage    nothing                 --help
  check 0      usage    nothing                 --he
  check 0      usage    nothing                 --help --version
  check 0      usage    nothing                 --help quiz
  check 0      version  nothing                 --version
  check 0      version  nothing                 --vers
  check 0      version  nothing                 --version --help
  check 2      nothing  "names --frobnicate"    --frobnicate
  check 2      nothing  "names --frobnicate"    --frobnicate --help
  check 2      nothing  "names -h"              -h
  check 2      nothing  "names -hv"             -hv
  check 2      nothing  "names --help=yes"      --help=yes
  check 2      nothing  "names --help"          -- --help
  check 2      nothing  "names quiz"            quiz
  check 2      nothing  "names quiz"            quiz --help
  check 2      nothing  "names quiz"            -- quiz
  check 2      nothing  "names -"               -
  check 2      nothing  "names "                ""
done
[ "$failures" = 0 ] || { echo "options: $failures rows failed" >&2; exit 1; }
