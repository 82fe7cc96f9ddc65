# shellcheck shell=bash
# What the scripts share, sourced by them: the work tree's folder, the
# Debian packages they install and the builds of CMakePresets.json. It reads
# nothing that the script sourcing it sets; it gives
#   project_root            the work tree's top folder
#   ensure_packages NAME... and the ensure_* functions below, which install
#                           what is missing (as root; else they name it)
#   *_packages              the arrays of package names below, to be read
#   arm64_djpeg_root        where the arm64 djpeg is kept unpacked
#   build PRESET [OPTION...] configures and builds a preset's build
project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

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
  # What apt says goes to stderr, as a caller's output may be data.
  local apt=(flock /var/lock/szamitogep-packages apt-get)
  {
    "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}" ||
      { "${apt[@]}" update -q && "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"; }
  } >&2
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

# Configures the build of the configure preset PRESET of CMakePresets.json
# and builds it with the build preset of that name, with the build options
# given after PRESET (such as --target NAME), on every core.
build() {
  local preset=$1
  shift
  (cd "$project_root" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j "$(nproc)" "$@")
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

# What building for Windows needs (scripts/windows.sh): the MinGW-w64
# compilers, nasm for libjpeg-turbo's SIMD code, icotool for the icon, the
# Bookman faces the program brings, and wixl for its installer.
windows_build_packages=(
  cmake
  make
  g++-mingw-w64-x86-64-posix
  gcc-mingw-w64-x86-64-posix
  binutils-mingw-w64-x86-64
  nasm
  icoutils
  fonts-urw-base35
  wixl
)

# What the tests of the Windows program under Wine need besides (label
# windows): Wine with its fonts, msiinfo, the locale sources the Hungarian
# locale is made from, and the tools of their X sessions.
windows_test_packages=(
  wine
  wine64
  fonts-wine
  msitools
  locales
  xvfb
  openbox
  xdotool
  x11-xkb-utils
  wmctrl
  imagemagick
  libjpeg-turbo-progs
)

# What building for arm64 needs besides: the release's cross compiler, Qt's
# host tools and the arm64 libraries to build against.
arm64_build_packages=(
  crossbuild-essential-arm64
  pkg-config
  qt6-base-dev-tools
  qt6-base-dev:arm64
  libjpeg62-turbo-dev:arm64
  libxcb1-dev:arm64
  libfontconfig-dev:arm64
)

# What the arm64 stage of the tests (scripts/arm64.sh) needs besides:
# GoogleTest, and qemu-user to run what is built.
arm64_test_packages=(libgtest-dev:arm64 qemu-user)

# The arm64 djpeg, which the arm64 pictures tests decode with: its package
# cannot be installed beside this machine's, so it is kept unpacked here.
arm64_djpeg_root=/var/cache/szamitogep/arm64-djpeg

# Lets dpkg and apt take arm64 packages beside this machine's own.
ensure_arm64_architecture() {
  dpkg --print-foreign-architectures | grep -qx arm64 && return 0
  refuse_unless_root "(the arm64 architecture: dpkg --add-architecture arm64)"
  dpkg --add-architecture arm64
  flock /var/lock/szamitogep-packages apt-get update -q >&2
}

# Unpacks the arm64 djpeg into arm64_djpeg_root unless it is there; a run
# beside this one waits until it is.
ensure_arm64_djpeg() {
  [ -x "$arm64_djpeg_root/usr/bin/djpeg" ] && return 0
  refuse_unless_root "libjpeg-turbo-progs:arm64 (unpacked into $arm64_djpeg_root)"
  local lock download
  exec {lock}>/var/lock/szamitogep-arm64-djpeg
  flock "$lock"
  [ ! -x "$arm64_djpeg_root/usr/bin/djpeg" ] || { exec {lock}>&-; return 0; }
  download=$(mktemp -d)
  # (into a folder of root's, so without apt's sandbox user)
  (cd "$download" && flock /var/lock/szamitogep-packages \
    apt-get -q -o APT::Sandbox::User=root download libjpeg-turbo-progs:arm64 >&2)
  mkdir -p "$(dirname "$arm64_djpeg_root")"
  rm -rf "$arm64_djpeg_root.new"
  dpkg-deb -x "$download"/*.deb "$arm64_djpeg_root.new"
  rm -rf "$download" "$arm64_djpeg_root"
  mv "$arm64_djpeg_root.new" "$arm64_djpeg_root"
  exec {lock}>&-
}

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

# What building and testing need, with libjpeg-turbo's source for the fuzz
# build, and on amd64 the arm64 stage's. KWin 6
# binds its shortcuts through kglobalacceld, which Plasma 6 ships apart and
# only as a service of the user's session: the KWin rows start it.
ensure_test_packages() {
  local release_packages window_managers
  mapfile -t release_packages < <(of_this_release kglobalacceld)
  mapfile -t window_managers < <(awk '!/^#/ { for (i = 2; i <= NF; ++i) print $i }' \
    "$project_root/tests/x11/window-managers.txt" | sort -u)
  ensure_packages "${build_packages[@]}" "${test_packages[@]}" "${window_managers[@]}" "${release_packages[@]}"
  bash "$(dirname "${BASH_SOURCE[0]}")/libjpeg-source.sh" >/dev/null
  [ "$(dpkg --print-architecture)" = amd64 ] || return 0
  ensure_packages "${windows_build_packages[@]}" "${windows_test_packages[@]}"
  ensure_arm64_architecture
  ensure_packages "${arm64_build_packages[@]}" "${arm64_test_packages[@]}"
  ensure_arm64_djpeg
}
