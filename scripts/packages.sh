# What the run and test commands share: the packages they install, and the
# build. Sourced by them.

# Stops with the packages to install, unless run as root.
refuse_unless_root() {
  [ "$(id -u)" -eq 0 ] && return 0
  echo "These Debian packages are missing: $*" >&2
  echo "Run this command as root, or install them first with:" >&2
  echo "  sudo apt-get install $*" >&2
  exit 1
}

# Installs the Debian packages given that are missing; quick when none is.
ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  refuse_unless_root "${missing[@]}"
  echo "Installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  # One install at a time: a test run beside this one may be installing too.
  local apt=(flock /var/lock/szamitogep-packages apt-get)
  "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}" ||
    { "${apt[@]}" update -q && "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"; }
}

# What building the program needs, and the fonts it shows its texts in.
build_packages=(cmake make g++ qt6-base-dev libjpeg62-turbo-dev libxcb1-dev libfontconfig-dev fonts-urw-base35 fonts-dejavu-core)

# What making the Debian package needs besides: dpkg-buildflags and
# dpkg-shlibdeps, and `file`, which CPack runs on every packaged file.
package_packages=(dpkg-dev file)

# What the quick loop needs besides: the tests on Qt's offscreen platform.
quick_packages=(libgtest-dev)

# What building and the quick loop (scripts/quick.sh) need.
ensure_quick_packages() {
  ensure_packages "${build_packages[@]}" "${quick_packages[@]}"
}

# Configures build/ with the preset `dev` of CMakePresets.json, the options
# in `cmake_options` given after it, and builds `$@`.
build() {
  cmake -S "$root" --preset dev "${cmake_options[@]}" >/dev/null
  cmake --build "$root/build" -j "$(nproc)" "$@"
}

# What all the tests need besides: the X server and the helpers of the x11
# rows, the screen reader and its speech server for the reader tests, the
# packaging checks, memcheck, the fuzzers' clang and the load of
# scripts/load-rounds.sh. The window
# managers come from the rows' list, tests/x11/window-managers.txt.
test_packages=(
  "${quick_packages[@]}"
  xvfb
  dbus-daemon
  dbus-bin
  at-spi2-core
  qt6-gtk-platformtheme
  qt6-wayland
  weston
  xdotool
  xinput
  x11-utils
  x11-xkb-utils
  wmctrl
  orca
  speech-dispatcher
  imagemagick
  libjpeg-turbo-progs
  "${package_packages[@]}"
  desktop-file-utils
  appstream
  devscripts
  lintian
  mandoc
  groff-base
  git
  valgrind
  clang
  libclang-rt-dev
  stress-ng
)

# Of the packages given, those this machine's release has: the names that
# changed between Debian 12 and 13. Reads the package lists first on a
# machine that has none yet.
of_this_release() {
  if ! compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
    refuse_unless_root "(the package lists)"
    flock /var/lock/szamitogep-packages apt-get update -q >&2
  fi
  local package
  for package in "$@"; do
    apt-cache show "$package" >/dev/null 2>&1 && echo "$package"
  done
  return 0
}

# What building and testing need. KWin 6 binds its shortcuts through
# kglobalacceld, which Plasma 6 ships apart and only as a service of the
# user's session: the KWin rows start it.
ensure_test_packages() {
  local release_packages window_managers
  mapfile -t release_packages < <(of_this_release kglobalacceld)
  mapfile -t window_managers < <(awk '!/^#/ { for (i = 2; i <= NF; ++i) print $i }' \
    "$(dirname "${BASH_SOURCE[0]}")/../tests/x11/window-managers.txt" | sort -u)
  ensure_packages "${build_packages[@]}" "${test_packages[@]}" "${window_managers[@]}" "${release_packages[@]}"
}
