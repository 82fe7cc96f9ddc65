#!/bin/bash
# A Wine session for the tests of the Windows build, set up as a Hungarian
# school PC: a Wine prefix of its own in the Hungarian locale (code page
# 1250), with Wine's fonts in C:\windows\Fonts, on an Xvfb of its own under
# openbox with the Hungarian keymap. Two sessions side by side share nothing.
#
#   bash wine-session.sh prefix FOLDER          prepares a prefix to copy
#   bash wine-session.sh run COMMAND [ARG...]   runs COMMAND in a session
#   source wine-session.sh                      wine_session_start, wine_session_stop
#
# A session copies the prepared prefix in WINE_SESSION_TEMPLATE where that
# is set, and prepares one of its own otherwise. README.md tells more.

# Seconds that a step may take on a busy machine before the session gives up.
wine_session_limit=60

_wine_session_fail() {
  echo "wine-session: $*" >&2
  return 1
}

# The Hungarian locale, compiled into FOLDER/locale and found through
# LOCPATH, so that the machine's own locales stay as they are.
_wine_session_locale() {
  local folder=$1/locale
  [[ -e /usr/share/i18n/locales/hu_HU ]] || { _wine_session_fail "no locale sources (package locales)"; return; }
  mkdir -p "$folder" && localedef -i hu_HU -f UTF-8 "$folder/hu_HU.UTF-8" ||
    _wine_session_fail "localedef could not make hu_HU.UTF-8"
}

# What Wine and the tools see in a session of FOLDER: nothing of the
# caller's home, desktop or locale. No Mono or Gecko to install, and no
# menu entries written.
_wine_session_environment() {
  local folder=$1
  export HOME=$folder/home XDG_CONFIG_HOME=$folder/home/.config XDG_CACHE_HOME=$folder/home/.cache \
    XDG_DATA_HOME=$folder/home/.local/share XDG_RUNTIME_DIR=$folder/run
  mkdir -p "$HOME" && mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  unset DISPLAY XAUTHORITY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS LANGUAGE LC_ALL $(compgen -v LC_)
  export LANG=hu_HU.UTF-8 LOCPATH=$folder/locale WINEPREFIX=$folder/prefix WINEDEBUG=-all \
    WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
}

# Prepares FOLDER/prefix and FOLDER/locale. Debian's Wine 8 does not read
# the fonts it installs in /usr/share/wine/fonts, so they are copied in.
wine_session_prefix() {
  local folder=$1
  mkdir -p "$folder" && _wine_session_locale "$folder" || return
  (
    _wine_session_environment "$folder"
    timeout "$wine_session_limit" wineboot --init >"$folder/wineboot.log" 2>&1 || exit
    # Ending the server saves the registry at once, without its linger.
    wineserver -k && timeout "$wine_session_limit" wineserver -w
  ) || { _wine_session_fail "wineboot failed: $(tail -n 3 "$folder/wineboot.log")"; return; }
  cp /usr/share/wine/fonts/* "$folder/prefix/drive_c/windows/Fonts/" ||
    _wine_session_fail "cannot copy Wine's fonts into the prefix"
}

# Waits for a line in the FIFO open as FD, while PID runs, within the limit.
_wine_session_line() {
  local fd=$1 pid=$2 waited=0
  until read -r -t 1 -u "$fd"; do
    kill -0 "$pid" 2>/dev/null && ((++waited < wine_session_limit)) || return 1
  done
}

# Starts an Xvfb of its own, 1024 x 768 as a classroom projector unless
# WINE_SESSION_SCREEN gives another size (as 2048x1536), in 24-bit colour,
# and exports its DISPLAY. Without -noreset it would reset when its last client
# goes, and refuse a window manager connecting meanwhile.
_wine_session_server() {
  local fifo=$WINE_SESSION/display fd
  mkfifo "$fifo" && exec {fd}<>"$fifo"
  Xvfb -displayfd 3 -screen 0 "${WINE_SESSION_SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$fifo" 2>"$WINE_SESSION/xvfb.log" &
  WINE_SESSION_XVFB=$!
  _wine_session_line "$fd" "$WINE_SESSION_XVFB" && export DISPLAY=:$REPLY
  exec {fd}<&-
  [[ -n ${DISPLAY:-} ]] || _wine_session_fail "Xvfb gave no display: $(tail -n 3 "$WINE_SESSION/xvfb.log")"
}

# Starts openbox and waits until it runs its start-up command, which it does
# once it manages the screen.
_wine_session_manager() {
  local fifo=$WINE_SESSION/manager fd
  mkfifo "$fifo" && exec {fd}<>"$fifo"
  openbox --sm-disable --startup "sh -c 'echo ready >\"\$0\"' '$fifo'" >"$WINE_SESSION/openbox.log" 2>&1 &
  WINE_SESSION_OPENBOX=$!
  _wine_session_line "$fd" "$WINE_SESSION_OPENBOX"
  local ready=$?
  exec {fd}<&-
  ((ready == 0)) || _wine_session_fail "openbox did not come up: $(tail -n 3 "$WINE_SESSION/openbox.log")"
}

# Makes the session: its folder (WINE_SESSION), its prefix, its Xvfb with
# the Hungarian keymap (set before the window manager and Wine start, which
# read it once) and openbox. Exports what Wine and the tools need.
wine_session_start() {
  WINE_SESSION=$(mktemp -d "${TMPDIR:-/tmp}/wine-session.XXXXXX") || return
  export WINE_SESSION
  if [[ -n ${WINE_SESSION_TEMPLATE:-} ]]; then
    cp -a "$WINE_SESSION_TEMPLATE/prefix" "$WINE_SESSION_TEMPLATE/locale" "$WINE_SESSION/" ||
      { _wine_session_fail "no prepared prefix in $WINE_SESSION_TEMPLATE"; return; }
  else
    wine_session_prefix "$WINE_SESSION" || return
  fi
  _wine_session_environment "$WINE_SESSION"
  _wine_session_server || return
  setxkbmap hu || { _wine_session_fail "setxkbmap hu failed"; return; }
  _wine_session_manager
}

# Ends every Wine process of the prefix and the server, then openbox and the
# Xvfb by their PIDs, and removes the session's folder.
wine_session_stop() {
  [[ -n ${WINE_SESSION:-} ]] || return 0
  if [[ -d $WINE_SESSION/prefix ]]; then
    WINEPREFIX=$WINE_SESSION/prefix wineserver -k 2>/dev/null
    WINEPREFIX=$WINE_SESSION/prefix timeout "$wine_session_limit" wineserver -w
  fi
  local pid
  for pid in ${WINE_SESSION_OPENBOX:-} ${WINE_SESSION_XVFB:-}; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$WINE_SESSION"
  unset WINE_SESSION WINE_SESSION_OPENBOX WINE_SESSION_XVFB
}

# Runs the command in a session and ends the session with it, also when
# the run is stopped from outside: then the command is ended with what it
# started, as its process group (made its own by job control).
_wine_session_run() {
  local command=
  trap '[[ -n $command ]] && kill -- -"$command" 2>/dev/null; wine_session_stop; exit 143' TERM INT
  wine_session_start || { wine_session_stop; return 1; }
  set -m
  "$@" &
  command=$!
  set +m
  wait "$command"
  local status=$?
  wine_session_stop
  return "$status"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  if [[ ${1:-} == prefix && $# == 2 ]]; then
    wine_session_prefix "$2"
  elif [[ ${1:-} == run && $# -ge 2 ]]; then
    shift
    _wine_session_run "$@"
  else
    echo "usage: wine-session.sh prefix FOLDER | run COMMAND [ARG...]" >&2
    exit 2
  fi
fi
