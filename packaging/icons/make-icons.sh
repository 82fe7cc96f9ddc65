#!/bin/bash
# Makes the application icon, hicolor sizes 16 to 256, from the monitor of
# question 8: the picture cropped to its central square, then scaled.
# Re-run it whenever pictures/q08.jpg changes; the PNGs are kept in git so
# that building needs no ImageMagick.
#
# Needs the Debian package imagemagick.
# Usage: bash packaging/icons/make-icons.sh   (from any current directory)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
picture=$here/../../pictures/q08.jpg
command -v convert > /dev/null || { echo "make-icons.sh: convert not found" >&2; exit 1; }

read -r width height < <(identify -format '%w %h\n' "$picture")
side=$((width < height ? width : height))

for size in 16 22 24 32 48 64 128 256; do
  # no time chunks, so that the same picture gives the same bytes
  convert "$picture" -gravity center -crop "${side}x${side}+0+0" +repage \
    -filter Lanczos -resize "${size}x${size}" -strip \
    -define png:exclude-chunks=date,time "$here/$size.png"
done
