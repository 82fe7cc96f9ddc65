#!/usr/bin/env bash
# Builds the benchmarks in release mode, installing what they need, runs
# them and prints the table. RUNS (default 20) sets how often each figure
# is measured; --tuning adds what each tuning measure gains; --cores N runs
# everything after the build on N cores.
set -euo pipefail
# --cores N and --tuning, in any order.
cores=""
tuning=""
while (($#)); do
  case $1 in
    --cores)
      cores=${2:-}
      [[ $cores =~ ^[1-9][0-9]*$ ]] || { echo "--cores needs a number of cores" >&2; exit 2; }
      shift 2
      ;;
    --tuning) tuning=yes; shift ;;
    *) echo "bench/run.sh: '$1' is neither --cores N nor --tuning" >&2; exit 2 ;;
  esac
done
# shellcheck source=SCRIPTDIR/../scripts/packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/packages.sh"

ensure_packages "${build_packages[@]}" "${package_packages[@]}" libx11-dev libxdamage-dev libxtst-dev xvfb openbox time qt6-gtk-platformtheme
runs=${RUNS:-20}
bin="$project_root/build-bench"

work=$(mktemp -d)
started=()
finish() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

echo "Building in build-bench/ (Release)" >&2
cmake -S "$project_root/bench" -B "$bin" -DCMAKE_BUILD_TYPE=Release >"$work/build.log" 2>&1 &&
  cmake --build "$bin" -j 2 >>"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }

# With --cores N, this shell and so all it starts from now on (Xvfb,
# openbox, the programs, the references and the drivers) run on the first N
# of the CPUs it may use.
if [ "$cores" ]; then
  allowed=()
  IFS=, read -ra ranges < <(sed -n 's/^Cpus_allowed_list:\s*//p' /proc/self/status)
  for range in "${ranges[@]}"; do
    for ((cpu = ${range%-*}; cpu <= ${range#*-}; cpu++)); do allowed+=("$cpu"); done
  done
  ((cores <= ${#allowed[@]})) || { echo "--cores $cores: only ${#allowed[@]} CPUs to run on" >&2; exit 2; }
  cpus=$(IFS=,; echo "${allowed[*]:0:cores}")
  taskset -cp "$cpus" $$ >/dev/null
  title="On $cores of ${#allowed[@]} cores (CPUs $cpus, pinned with taskset)"
else
  title="On all $(nproc) cores (not pinned)"
fi

samples="$work/samples"
log="$work/programs.log"
# row LABEL UNIT REFERENCE GOAL [SECOND], as table.cpp reads it.
row() {
  local IFS=$'\t'
  printf 'row\t%s\n' "$*" >>"$samples"
}
sample() { printf 'sample\t%s\t%s\n' "$1" "$2" >>"$samples"; }

# Start-up, under Xvfb with openbox on a display of its own.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
read -r -t 20 display <"$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"
# A bare X session: no desktop named, no theme plugin asked for.
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION \
  GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION
openbox --sm-disable >"$work/openbox.log" 2>&1 &
started+=($!)
"$bin/xwatch" wm 20

row "Start-up: szamitogep" ms "Start-up: minimal Qt" "median/ref<=1"
row "Start-up: minimal Qt" ms - -
row "Start-up: minimal Xlib" ms "Start-up: minimal Qt" -
row "Start-up, GNOME session: szamitogep" ms "Start-up, GNOME session: minimal Qt" "median/ref<=1"
row "Start-up, GNOME session: minimal Qt" ms - -
startup() { sample "$1" "$("$bin/xwatch" start "$2" "${@:3}" 2>>"$log")"; }
echo "Start-up: $runs runs of each program" >&2
for ((run = 0; run < runs; run++)); do
  startup "Start-up: szamitogep" "Számítógép" "$bin/szamitogep/szamitogep"
  startup "Start-up: minimal Qt" "Minimal Qt" "$bin/minimal_qt"
  startup "Start-up: minimal Xlib" "Minimal Xlib" "$bin/minimal_x"
  # As under GNOME, where Qt would load the GTK theme plugin if asked to.
  XDG_CURRENT_DESKTOP=GNOME startup "Start-up, GNOME session: szamitogep" "Számítógép" "$bin/szamitogep/szamitogep"
  XDG_CURRENT_DESKTOP=GNOME startup "Start-up, GNOME session: minimal Qt" "Minimal Qt" "$bin/minimal_qt"
done

# The steps a pupil takes, on the same display: xsteps clicks through the
# whole quiz, prints each step's kind and time, ends the quiz with "Vége"
# and prints the CPU time of the whole run ("whole quiz: CPU time, ...").
# `steps LABEL REFERENCE GOAL BOX_TITLE PROGRAM...` runs it once; each kind
# is a row "LABEL, kind", against "REFERENCE, kind" where REFERENCE is not
# "-", and also against "SECOND, kind" when it is called as `second=SECOND
# steps ...`. GOAL is each step's; the CPU time, where the steps have a
# goal, may be no more than the reference's.
layouts=("$project_root"/windows/Unit{1..13}.layout)
steps() {
  local label=$1 reference=$2 goal=$3 box=$4 kind milliseconds against also kind_goal
  "$bin/xsteps" "$box" "${layouts[@]}" -- "${@:5}" 2>>"$log" | while IFS=$'\t' read -r kind milliseconds; do
    against=-
    [ "$reference" = - ] || against="$reference, $kind"
    also=()
    [ -z "${second:-}" ] || also=("$second, $kind")
    kind_goal=$goal
    [[ $goal = - || $kind != "whole quiz: CPU time"* ]] || kind_goal="median/ref<=1"
    row "$label, $kind" ms "$against" "$kind_goal" "${also[@]}"
    sample "$label, $kind" "$milliseconds"
  done || echo "a run of the steps failed: $(tail -n 1 "$log")" >&2
}
# The program against a plain Qt quiz with the same windows, and beside it
# against the same quiz with shaping off as the program has it (the
# no-shaping measure): what the program's own handling gains apart from
# shaping. The unshaped quiz's own ratio is what shaping costs the plain one.
echo "Steps on X: $runs runs of each quiz" >&2
for ((run = 0; run < runs; run++)); do
  second="Steps on X: plain Qt quiz without shaping" \
    steps "Steps on X: szamitogep" "Steps on X: plain Qt quiz" "median/ref<=1.05" szamitogep "$bin/szamitogep/szamitogep"
  steps "Steps on X: plain Qt quiz" - - reference_quiz "$bin/reference_quiz" "$project_root/pictures" "${layouts[@]}"
  steps "Steps on X: plain Qt quiz without shaping" "Steps on X: plain Qt quiz" - reference_quiz \
    "$bin/reference_quiz" --no-shaping "$project_root/pictures" "${layouts[@]}"
done

# The rest in-process, on Qt's offscreen platform.
export QT_QPA_PLATFORM=offscreen
echo "Transitions: $runs runs of the quiz" >&2
"$bin/transitions" "$runs" >>"$samples" 2>>"$log"

echo "Decoding: $runs times each picture" >&2
"$bin/decoding" "$runs" "$project_root"/pictures/q[0-9][0-9].jpg >>"$samples" 2>>"$log"

row "Memory: szamitogep, one run of the quiz" KiB "Memory: minimal Qt" "max-ref<=3584"
row "Memory: minimal Qt" KiB - -
peak() {
  /usr/bin/time -f %M -o "$work/peak" "${@:2}" >/dev/null 2>>"$log"
  sample "$1" "$(cat "$work/peak")"
}
memory_runs=$(((runs + 1) / 2))
echo "Memory: $memory_runs runs of each" >&2
for ((run = 0; run < memory_runs; run++)); do
  peak "Memory: szamitogep, one run of the quiz" "$bin/transitions" 1
  peak "Memory: minimal Qt" "$bin/minimal_qt" --quit-when-painted
done

# With --tuning, what each of the program's tuning measures (platform/tuning)
# gains: the program with that one measure off (SZAMITOGEP_UNTUNED), taking
# turns with the program as it is ("Tuned"), on X (start-up and steps) and
# offscreen (memory, and the decoding of all the pictures). A ratio above 1
# is what the measure gains.
if [ "$tuning" ]; then
  # The names the program knows, from the list its build reads.
  mapfile -t measures < <(grep '^[^#]' "$project_root/platform/tuning/measures.txt")
  echo "Tuning: $runs runs of the program as it is and with each of ${#measures[@]} measures off" >&2
  # The figure of the program as it is that a row is measured against.
  tuned() { if [ "$measure" ]; then echo "Tuned: $1"; else echo -; fi; }
  for ((run = 0; run < runs; run++)); do
    for measure in "" "${measures[@]}"; do
      label=Tuned
      [ -z "$measure" ] || label="Without $measure"
      export SZAMITOGEP_UNTUNED=$measure
      row "$label: start-up" ms "$(tuned start-up)" -
      (unset QT_QPA_PLATFORM && startup "$label: start-up" "Számítógép" "$bin/szamitogep/szamitogep")
      (unset QT_QPA_PLATFORM && steps "$label: steps on X" "$(tuned "steps on X")" - szamitogep "$bin/szamitogep/szamitogep")
      row "$label: memory" KiB "$(tuned memory)" -
      peak "$label: memory" "$bin/transitions" 1
      row "$label: decoding, all pictures" us "$(tuned "decoding, all pictures")" -
      "$bin/decoding" --program "$label: decoding, all pictures" 5 "$project_root"/pictures/q[0-9][0-9].jpg >>"$samples" 2>>"$log"
    done
  done
  unset SZAMITOGEP_UNTUNED
fi

echo "$title"
"$bin/table" <"$samples"
