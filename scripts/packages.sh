# Installs the Debian packages given that are missing; quick when none is.
# Sourced by the run and test commands.
ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Run this command as root, or install them first with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -q --no-install-recommends "${missing[@]}" ||
    { apt-get update -q && apt-get install -y -q --no-install-recommends "${missing[@]}"; }
}

# What building the program needs, and the fonts it shows its texts in.
build_packages=(cmake make g++ qt6-base-dev libjpeg62-turbo-dev libxcb1-dev libfontconfig-dev fonts-urw-base35 fonts-dejavu-core)

# Configures the build folder at the repository's root and builds `$@`.
build() {
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_options[@]}" >/dev/null
  cmake --build "$root/build" -j "$(nproc)" "$@"
}
