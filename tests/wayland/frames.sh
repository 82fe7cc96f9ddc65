#!/usr/bin/env bash
# The program on native Wayland (QT_QPA_PLATFORM=wayland), where no X tool
# reaches: on a 1024 x 768 output of kwin_wayland --virtual or of weston's
# headless backend, it presses "Kezd" and then "Kész" in the first question
# through the accessibility bus, and prints each of the program's windows'
# outer frame and client area as the compositor holds them, and where the
# verdict box stands against its window and the work area.
#   bash tests/wayland/frames.sh kwin|weston [PROGRAM]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/packages.sh"
compositor=${1:?kwin or weston}
program=${2:-$project_root/build/szamitogep}
case $compositor in
  kwin) compositor_package=kwin-wayland ;;
  weston) compositor_package=weston ;;
  *) echo "kwin or weston, not $compositor" >&2; exit 2 ;;
esac
ensure_packages qt6-wayland dbus-daemon dbus-bin at-spi2-core "$compositor_package"
[ -x "$program" ] || build dev --target szamitogep

home=$(mktemp -d)
pids=()
finish() {
  local status=$? pid log
  if [ "$status" -ne 0 ]; then
    for log in compositor program; do
      [ ! -s "$home/$log.log" ] || { echo "-- the $log's log, its end:"; tail -n 25 "$home/$log.log"; }
    done >&2
  fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$home"
}
trap finish EXIT
# A signal (a reader that went, as `| head`) ends it through the same door.
trap "exit 1" HUP INT PIPE TERM
for folder in home config cache data run; do mkdir -p "$home/$folder"; done
chmod 700 "$home/run"
unset DISPLAY XAUTHORITY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data \
  XDG_RUNTIME_DIR=$home/run LC_ALL=C.UTF-8
dbus-daemon --session --nofork --print-address=1 >"$home/bus" 2>/dev/null &
pids+=($!)
# Waits until the command given succeeds, for a minute at most: a bound
# that holds on a busy machine, not a delay.
wait_for() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "gave up waiting for: $*" >&2; return 1; }
    sleep 0.05
  done
}
wait_for test -s "$home/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$home/bus")
export DBUS_SESSION_BUS_ADDRESS

case $compositor in
  kwin)
    printf '[org.kde.kdecoration2]\nlibrary=org.kde.breeze\ntheme=Breeze\n' >"$home/config/kwinrc"
    # A copy without the installed file's capability, which a container may refuse.
    cp "$(command -v kwin_wayland)" "$home/kwin_wayland"
    QT_LOGGING_RULES=kwin_scripting.debug=true KWIN_COMPOSE=Q \
      "$home/kwin_wayland" --virtual --width 1024 --height 768 >>"$home/compositor.log" 2>&1 &
    ;;
  weston)
    weston --backend=headless-backend.so --width=1024 --height=768 --debug --idle-time=0 --socket=wayland-0 \
      >"$home/compositor.log" 2>&1 &
    ;;
esac
pids+=($!)
export WAYLAND_DISPLAY=wayland-0
wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
# KWin takes its scripting calls once its scripting object is on the bus,
# which may be a while after its name is.
scripting_on_bus() {
  dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting \
    org.freedesktop.DBus.Introspectable.Introspect >/dev/null 2>&1
}
[ "$compositor" != kwin ] || wait_for scripting_on_bus

# The compositor's view of every window, "frame WxH+X+Y client WxH+X+Y
# title", and of weston's panel, "panel WxH+X+Y".
frames() {
  if [ "$compositor" = kwin ]; then
    cat >"$home/frames.js" <<'JS'
const text = (r) => Math.round(r.width) + "x" + Math.round(r.height) + "+" + Math.round(r.x) + "+" + Math.round(r.y);
for (const w of workspace.windowList ? workspace.windowList() : workspace.clientList())
  if (w.normalWindow || w.dialog)
    print("FRAME " + text(w.frameGeometry) + " client " + text(w.clientGeometry || w.bufferGeometry) + " " + w.caption +
          (w.transientFor ? " (transient for " + w.transientFor.caption + ")" : ""));
print("FRAMES DONE");
JS
    local call=(dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting)
    local seen
    seen=$(wc -l <"$home/compositor.log")
    "${call[@]}" org.kde.kwin.Scripting.loadScript string:"$home/frames.js" string:frames >/dev/null
    "${call[@]}" org.kde.kwin.Scripting.start >/dev/null
    # The script has run once it has said so; the log is read again at each look.
    said_done() { tail -n +"$((seen + 1))" "$home/compositor.log" | grep -aq 'FRAMES DONE'; }
    wait_for said_done
    "${call[@]}" org.kde.kwin.Scripting.unloadScript string:frames >/dev/null
    tail -n +"$((seen + 1))" "$home/compositor.log" | grep -ao 'FRAME .*[^"]' | sed 's/^FRAME /frame /'
  else
    # A view's extent is the surface with Qt's own decoration; its opaque
    # region is the client area.
    timeout 2 weston-debug scene-graph 2>/dev/null | awk '
      function rect(a, b, c, d) { return (c - a) "x" (d - b) "+" a "+" b }
      /panel for output/ { panel = 1; next }
      panel && /position:/ { gsub(/[(),]/, " "); print "panel " rect($2, $3, $5, $6); panel = 0 }
      /role xdg_toplevel/ { title = $0; sub(/.*top-level window /, "", title); sub(/ of .*/, "", title); gsub(/'"'"'/, "", title); on = 1; next }
      on && /position:/ { gsub(/[(),]/, " "); frame = rect($2, $3, $5, $6) }
      on && /opaque:/ { gsub(/[(),:\]]/, " "); print "frame " frame " client " rect($2, $3, $5, $6) " " title; on = 0 }'
  fi
}

QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$home/program.log" 2>&1 &
pids+=($!)

a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | xargs)
at() { dbus-send --bus="$a11y" --print-reply=literal --dest="$1" "$2" "${@:3}"; }
name() { at "$1" "$2" org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:Name | sed 's/^ *variant *//; s/ *$//'; }
children() { at "$1" "$2" org.a11y.atspi.Accessible.GetChildren | grep -o ':[0-9.]* */[^ }]*'; }
# Presses the button named $1 (in any case), looked for breadth first from
# the applications on the accessibility bus (the program is the only one).
press() {
  local queue=() node bus path
  while read -r node; do queue+=("$node"); done < <(children org.a11y.atspi.Registry /org/a11y/atspi/accessible/root)
  while [ ${#queue[@]} -gt 0 ]; do
    read -r bus path <<<"${queue[0]}"
    queue=("${queue[@]:1}")
    local named; named=$(name "$bus" "$path")
    if [ "${named,,}" = "${1,,}" ]; then
      at "$bus" "$path" org.a11y.atspi.Action.DoAction int32:0 >/dev/null
      return
    fi
    while read -r node; do queue+=("$node"); done < <(children "$bus" "$path")
  done
  return 1
}

# The compositor's view once it holds a window titled $1 and holds it so
# twice in a row (a window is placed and sized as it is mapped).
settled_frames() {
  local last=""
  shown() {
    local now
    now=$(frames)
    grep -q " $1\( (transient.*\)\?\$" <<<"$now" && [ "$now" = "$last" ] && return 0
    last=$now
    return 1
  }
  wait_for shown "$1"
  echo "$last"
}

echo "== $compositor: the start window"
settled_frames Számítógép
wait_for press Kezd
echo "== $compositor: the first question"
settled_frames Első
wait_for press Kész
echo "== $compositor: its verdict box"
settled_frames szamitogep | tee "$home/box"
# Weston's panel stands at the top.
awk '
  function centre(r, a) { split(r, a, /[x+]/); return (a[3] + a[1] / 2) "," (a[4] + a[2] / 2) }
  $1 == "panel" { split($2, p, /[x+]/); area = "1024x" (768 - p[2]) "+0+" p[2]; next }
  $5 == "Első" { window = centre($2); next }
  { box = centre($2) }
  END {
    if (area == "") area = "1024x768+0+0"
    print "box centre " box ", its window'"'"'s centre " window ", work area " area " centre " centre(area)
  }' "$home/box"
