#!/usr/bin/env bash
# The program on native Wayland, as frames.sh shows it: where Qt draws the
# frame (weston), every window with its frame is the designed 696 x 480;
# where the compositor draws its own and tells no client of it (KWin), the
# window's inside is; and KWin holds the verdict box as its window's.
#   bash tests/wayland/check.sh kwin|weston PROGRAM
set -euo pipefail
compositor=$1
fail() { echo "FAILED: $*" >&2; exit 1; }
# What frames.sh says besides (its polls' complaints) is shown only where it fails.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
seen=$(bash "$(dirname "${BASH_SOURCE[0]}")/frames.sh" "$compositor" "$2" 2>"$errors") || status=$?
echo "$seen"
[ "$status" -eq 0 ] || { tail -n 60 "$errors" >&2; fail "frames.sh ended with $status"; }
windows=$(grep -E '^frame .* (Számítógép|Első)$' <<<"$seen") || fail "no window of the program"
[ "$(wc -l <<<"$windows")" -ge 3 ] || fail "not every step showed its window"
while read -r _ frame _ client _; do
  if [ "$compositor" = weston ]; then
    [[ $frame == 696x480+* ]] || fail "window with its frame $frame, not 696x480"
  else
    [[ $client == 696x480+* ]] || fail "window's inside $client, not 696x480"
  fi
done <<<"$windows"
box=$(grep -E '^frame .* szamitogep' <<<"$seen") || fail "no verdict box"
if [ "$compositor" = kwin ]; then
  [[ $box == *"(transient for Első)" ]] || fail "the box is not its window's: $box"
fi
echo "passed"
