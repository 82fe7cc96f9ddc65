# Release builds take Debian's hardening flags as dpkg-buildflags gives them:
# PIE, full RELRO, stack protector, _FORTIFY_SOURCE. A Release tree without
# them is refused rather than built unhardened.
if(NOT (CMAKE_BUILD_TYPE STREQUAL Release OR Release IN_LIST CMAKE_CONFIGURATION_TYPES))
  return()
endif()

function(refuse_unhardened why)
  message(FATAL_ERROR "A Release build needs the hardening flags of dpkg-buildflags, but ${why}. "
                      "Install dpkg-dev (bash scripts/package.sh installs what a package needs) "
                      "and configure the tree again.")
endfunction()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  refuse_unhardened("dpkg-buildflags is not installed")
endif()

# Sets flags_KIND to the flags of that kind (CPPFLAGS, CXXFLAGS, LDFLAGS),
# for the architecture built for (a cross build's toolchain file names it).
set(host_architecture "")
if(DEBIAN_ARCHITECTURE)
  set(host_architecture DEB_HOST_ARCH=${DEBIAN_ARCHITECTURE})
endif()
function(dpkg_buildflags kind)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${host_architecture}
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  RESULT_VARIABLE status
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    refuse_unhardened("${DPKG_BUILDFLAGS} --get ${kind} failed (${status})")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(flags_${kind} ${flags} PARENT_SCOPE)
endfunction()
dpkg_buildflags(CPPFLAGS)
dpkg_buildflags(CXXFLAGS)
dpkg_buildflags(LDFLAGS)

# Each feature the package is checked for, by the flag that brings it.
foreach(wanted IN ITEMS "CPPFLAGS;-D_FORTIFY_SOURCE=" "CXXFLAGS;-fstack-protector" "LDFLAGS;-Wl,-z,relro"
                        "LDFLAGS;-Wl,-z,now")
  list(GET wanted 0 kind)
  list(GET wanted 1 flag)
  string(FIND "${flags_${kind}}" "${flag}" at)
  if(at EQUAL -1)
    refuse_unhardened("its ${kind} lack ${flag}")
  endif()
endforeach()

add_compile_options("$<$<CONFIG:Release>:${flags_CPPFLAGS};${flags_CXXFLAGS}>")
add_link_options("$<$<CONFIG:Release>:${flags_LDFLAGS}>")
