# Cross build for 64-bit Windows on Debian, with MinGW-w64's compilers of
# the posix thread model (gcc-mingw-w64-x86-64-posix and
# g++-mingw-w64-x86-64-posix): GCC 12's default win32 model has no
# std::thread. What is built runs under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers of the target only: MinGW's own and those of the
# prefixes given in CMAKE_FIND_ROOT_PATH (the libjpeg-turbo of
# scripts/windows-libjpeg.sh); programs of the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
