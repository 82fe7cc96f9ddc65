#!/bin/bash
# The command of the installed menu entry starts the installed program, and
# it keeps running with its windows (on Qt's offscreen platform).
# Usage: starts.sh STAGE
set -euo pipefail
stage=$1
command=$(sed -n 's/^Exec=//p' "$stage/usr/share/applications/org.example.szamitogep.desktop")

PATH=$stage/usr/bin:$PATH QT_QPA_PLATFORM=offscreen $command &
pid=$!
sleep 3
if ! kill -0 "$pid" 2> /dev/null; then
  wait "$pid" && status=0 || status=$?
  echo "starts: '$command' ended with status $status" >&2
  exit 1
fi
kill "$pid"
