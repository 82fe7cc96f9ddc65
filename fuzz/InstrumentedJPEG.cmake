# The libjpeg-turbo that the fuzz build links in place of the system's:
# Debian's own source of it (unpacked by scripts/libjpeg-source.sh), built
# static with the flags of the fuzz build's own code, so that the sanitizers
# and libFuzzer's coverage reach into the decoder. It is JPEG::JPEG, as
# find_package(JPEG) names the system's.
include(ExternalProject)
enable_language(C)

set(SZAMITOGEP_JPEG_SOURCE /var/cache/szamitogep/libjpeg-turbo CACHE PATH
    "libjpeg-turbo's source, as scripts/libjpeg-source.sh unpacks it")
if(NOT EXISTS ${SZAMITOGEP_JPEG_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "libjpeg-turbo's source is not in ${SZAMITOGEP_JPEG_SOURCE}: "
                      "run scripts/libjpeg-source.sh as root first")
endif()

set(jpeg_build ${CMAKE_CURRENT_BINARY_DIR}/libjpeg-turbo)
ExternalProject_Add(instrumented_jpeg
  SOURCE_DIR ${SZAMITOGEP_JPEG_SOURCE}
  BINARY_DIR ${jpeg_build}
  CMAKE_CACHE_ARGS
    -DCMAKE_C_COMPILER:FILEPATH=${CMAKE_C_COMPILER}
    -DCMAKE_BUILD_TYPE:STRING=${CMAKE_BUILD_TYPE}
    # Without libFuzzer's tracing of comparisons, which in the loops over
    # every pixel made a run on q02.jpg take 38 ms instead of 6; the
    # markers' values come from fuzz/jpeg.dict.
    "-DCMAKE_C_FLAGS:STRING=${CMAKE_CXX_FLAGS} -fno-sanitize-coverage=trace-cmp"
    -DENABLE_SHARED:BOOL=OFF
    -DWITH_TURBOJPEG:BOOL=OFF
    # The SIMD code is assembly, which neither the sanitizers nor the
    # coverage see: without it the decoder runs its C paths, all of them
    # instrumented.
    -DWITH_SIMD:BOOL=OFF
  # Only the library, with the jobs of the fuzz preset's make.
  BUILD_COMMAND $(MAKE) jpeg-static
  BUILD_BYPRODUCTS ${jpeg_build}/libjpeg.a
  INSTALL_COMMAND "")

# The headers are the source's and the jconfig.h of the build.
file(MAKE_DIRECTORY ${jpeg_build})
add_library(JPEG::JPEG STATIC IMPORTED)
set_target_properties(JPEG::JPEG PROPERTIES
  IMPORTED_LOCATION ${jpeg_build}/libjpeg.a
  INTERFACE_INCLUDE_DIRECTORIES "${SZAMITOGEP_JPEG_SOURCE};${jpeg_build}")
add_dependencies(JPEG::JPEG instrumented_jpeg)
