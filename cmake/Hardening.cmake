# Release builds take Debian's hardening flags as dpkg-buildflags gives them:
# PIE, full RELRO, stack protector, _FORTIFY_SOURCE.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  function(dpkg_buildflags kind result)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${result} ${flags} PARENT_SCOPE)
  endfunction()
  dpkg_buildflags(CPPFLAGS cppflags)
  dpkg_buildflags(CXXFLAGS cxxflags)
  dpkg_buildflags(LDFLAGS ldflags)
  add_compile_options("$<$<CONFIG:Release>:${cppflags};${cxxflags}>")
  add_link_options("$<$<CONFIG:Release>:${ldflags}>")
endif()
