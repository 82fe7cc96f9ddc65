#!/usr/bin/env bash
# Builds the program and its tests, installing what they need, and runs
# every test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"

test_packages=(
  libgtest-dev
  xvfb
  openbox
  xfwm4
  metacity
  marco
  mate-settings-daemon-common
  mutter
  xwayland
  kwin-x11
  kwin-style-breeze
  icewm
  dbus-daemon
  dbus-bin
  at-spi2-core
  qt6-gtk-platformtheme
  xdotool
  x11-utils
  x11-xkb-utils
  wmctrl
  imagemagick
  libjpeg-turbo-progs
  dpkg-dev
  file
  desktop-file-utils
  appstream
  devscripts
  lintian
  mandoc
  groff-base
  git
  valgrind
  clang-14
  libclang-rt-14-dev
)
ensure_packages "${build_packages[@]}" "${test_packages[@]}"

cmake_options=(-DBUILD_TESTING=ON)
build
(cd "$root/build" && ctest --output-on-failure -j "$(nproc)")

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer
# (CMakePresets.json), then a minute of each fuzzer (fuzz/run.sh).
(cd "$root" && cmake --preset asan >/dev/null && cmake --build --preset asan && ctest --preset asan)
(cd "$root" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz)
bash "$root/fuzz/run.sh" 60
