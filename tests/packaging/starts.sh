#!/bin/bash
# The command of the installed menu entry starts the installed program: its
# start window comes up on an X server of this test's own, and the program
# is still running once it is there.
# Usage: starts.sh STAGE
set -euo pipefail
stage=$1
entry=$stage/usr/share/applications/org.example.szamitogep.desktop
command=$(sed -n 's/^Exec=//p' "$entry")
caption=Számítógép

pids=()
found=$(mktemp)
finish() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -f "$found"
}
trap finish EXIT

# Xvfb writes its display's number once it takes connections.
exec {server}< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r -t 60 -u "$server" number || { echo "starts: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number
unset WAYLAND_DISPLAY

PATH=$stage/usr/bin:$PATH QT_QPA_PLATFORM=xcb $command &
program=$!
pids+=("$program")
# The program's first window to be mapped, waited for a minute at most, or
# the program's end, whichever comes first.
timeout 60 xdotool search --sync --onlyvisible --pid "$program" >"$found" &
search=$!
pids+=("$search")
wait -n "$program" "$search" || true
if ! kill -0 "$program" 2>/dev/null; then
  wait "$program" && status=0 || status=$?
  echo "starts: '$command' ended with status $status" >&2
  exit 1
fi
window=$(head -n 1 "$found")
[ -n "$window" ] || { echo "starts: '$command' showed no window within a minute" >&2; exit 1; }
shown=$(xdotool getwindowname "$window")
[ "$shown" = "$caption" ] || { echo "starts: the first window is '$shown', not '$caption'" >&2; exit 1; }
