#!/bin/bash
# Rebuilds the eleven quiz pictures q01.jpg ... q11.jpg in this folder from
# scenes/*.pov (own POV-Ray scenes) and sources/*.png (icons from Debian
# packages, copied here so that the packages need not be installed).
#
# Needs these Debian packages: povray, imagemagick, libjpeg-turbo-progs, perl
#
# Usage: bash pictures/build.sh      (works from any current directory)
# The output is the same byte for byte on every run with the same tool versions.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$here"

for tool in povray convert cjpeg perl; do
  command -v "$tool" > /dev/null || { echo "build.sh: $tool not found" >&2; exit 1; }
done

tmp=$(mktemp -d)
pids=()
cleanup() {
  # stop only the renders this script started, by their process ids
  local p
  for p in "${pids[@]}"; do kill "$p" 2> /dev/null || true; done
  for p in "$tmp"/*.pid; do [ -e "$p" ] && kill "$(cat "$p")" 2> /dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# Light, softly graded backdrop for the icons (top lighter than bottom).
backdrop() { # W H
  convert -size "$1x$2" gradient:'#f6f7f9'-'#dfe2e8' -colorspace sRGB -type TrueColor "$tmp/bg-$1x$2.png"
}

# size PICTURE: sets w and h to the width and height of PICTURE (q01 ...) as
# codings.txt gives them.
size() {
  read -r w h < <(awk -v file="$1.jpg" '$1 == file { print $2, $3 }' codings.txt) ||
    { echo "build.sh: codings.txt has no $1" >&2; exit 1; }
}

# render NAME PICTURE FACTOR: renders scenes/NAME.pov at FACTOR times the size
# of PICTURE and scales it down to that size into $tmp/NAME.ppm. Antialiasing without jitter and one
# render thread per scene: POV-Ray gives the same pixels on every run only with a
# single thread, so the scenes are rendered side by side instead.
render() {
  local name=$1 f=$3 w h
  size "$2"
  mkdir "$tmp/$name"
  cp "scenes/$name.pov" "$tmp/$name/$name.pov"
  cd "$tmp/$name"
  povray -D -V -GA +I"$name.pov" +O"$name.png" +FN8 \
    +W$((w * f)) +H$((h * f)) +A0.1 +AM2 +R3 +J0 +WT1 < /dev/null > "$name.log" 2>&1 &
  echo $! > "$tmp/$name.pid"
  local rc=0
  wait $! || rc=$?
  rm -f "$tmp/$name.pid"
  [ "$rc" = 0 ] || { cat "$name.log" >&2; echo "build.sh: povray failed on $name" >&2; exit 1; }
  convert "$name.png" -alpha off -filter Lanczos -resize "${w}x${h}!" -depth 8 "ppm:$tmp/$name.ppm"
}

# icon SRC PICTURE BOXW BOXH OUT [extra convert options for the icon]:
# trims the icon, scales it to fit BOXW x BOXH and centres it on a backdrop of
# PICTURE's size
icon() {
  local src=$1 bw=$3 bh=$4 out=$5 w h
  size "$2"
  shift 5
  backdrop "$w" "$h"
  convert "sources/$src" "$@" -trim +repage -filter Lanczos -resize "${bw}x${bh}" "$tmp/icon-$out.png"
  convert "$tmp/bg-${w}x$h.png" "$tmp/icon-$out.png" -gravity center -composite \
    -alpha off -depth 8 "ppm:$tmp/$out.ppm"
}

# encode NAME: baseline, 4:2:0
encode() {
  cjpeg -quality 90 -optimize -sample 2x2,1x1,1x1 -outfile "$1.jpg" "$tmp/$2.ppm"
}

echo "rendering scenes ..."
render keyboard q01 2 & pids+=($!)
render usbdrive q11 2 & pids+=($!)
render gps      q05 3 & pids+=($!)
render harddisk q06 2 & pids+=($!)
render pda      q10 2 & pids+=($!)
render cddrive  q02 3 & pids+=($!)
render joystick q07 2 & pids+=($!)
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done
pids=()
[ $failed = 0 ] || { echo "build.sh: a render failed" >&2; exit 1; }

echo "composing icons ..."
icon mate-audio-headset.png   q03 214 120 headset
icon mate-media-floppy.png    q04 235 240 floppy
# the monitor's bezel carries the theme's name: paint it over with a piece of the plain bezel next to it
icon oxygen-video-display.png q08 141 141 monitor \
  \( +clone -crop 30x11+82+172 +repage \) -geometry +113+172 -compose copy -composite -compose over
icon oxygen-printer.png       q09 164 184 printer

echo "encoding ..."
encode q01 keyboard
encode q02 cddrive
encode q03 headset
encode q04 floppy
encode q05 gps
encode q06 harddisk
# q07: baseline, then the header is rewritten: no JFIF segment, tables after the frame header
cjpeg -quality 90 -optimize -sample 2x2,1x1,1x1 -outfile "$tmp/q07.jpg" "$tmp/joystick.ppm"
perl reorder-markers.pl "$tmp/q07.jpg" q07.jpg
encode q08 monitor
encode q09 printer
# q10: progressive, 4:4:4, 14 scans from q10-scans.txt
cjpeg -quality 90 -optimize -sample 1x1,1x1,1x1 -scans q10-scans.txt -outfile q10.jpg "$tmp/pda.ppm"
encode q11 usbdrive

perl check.pl
echo "done"
