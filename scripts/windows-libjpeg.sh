#!/usr/bin/env bash
# Builds a static libjpeg-turbo for 64-bit Windows from Debian's source of it
# (scripts/libjpeg-source.sh), cross-compiled with MinGW-w64
# (cmake/x86_64-w64-mingw32.cmake) and with its SIMD code (nasm), installs
# it into libjpeg-turbo/ of the Windows build folder (build-windows, or the
# folder given) and says where it is on stdout: the prefix for the Windows
# build's CMAKE_FIND_ROOT_PATH. Quick when it is built; a run beside this
# one on the same folder waits for it.
# Usage: windows-libjpeg.sh [WINDOWS_BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"

ensure_packages cmake make gcc-mingw-w64-x86-64-posix nasm
source_dir=$(bash "$root/scripts/libjpeg-source.sh")
windows_dir=$(realpath -m "${1:-$root/build-windows}")
prefix=$windows_dir/libjpeg-turbo
build=$windows_dir/libjpeg-turbo-build

mkdir -p "$windows_dir"
exec {lock}>"$windows_dir/libjpeg-turbo.lock"
flock "$lock"
# Static only, without the TurboJPEG library; REQUIRE_SIMD stops the build
# where nasm is missing instead of leaving a slower library.
[ -e "$build/CMakeCache.txt" ] ||
  cmake -S "$source_dir" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DREQUIRE_SIMD=ON >/dev/null
# All of it: the install takes the programs too (cjpeg, djpeg, ...).
cmake --build "$build" -j "$(nproc)" >/dev/null
cmake --install "$build" >/dev/null
exec {lock}>&-
echo "$prefix"
