# The Windows resources of the program: its icon, made here from the PNGs of
# packaging/icons with icotool (icoutils), its manifest, its version from the
# changelog, and URW Bookman's italic faces from fonts-urw-base35. Included
# by a MinGW build, at the top, where the resource compiler is enabled.
enable_language(RC)

set(windows_resources_dir ${CMAKE_CURRENT_LIST_DIR})
find_program(ICOTOOL icotool REQUIRED)
# Fonts of the build machine, not libraries of the target.
set(urw_fonts /usr/share/fonts/opentype/urw-base35)
find_file(bookman_light_italic URWBookman-LightItalic.otf PATHS ${urw_fonts} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(bookman_demi_italic URWBookman-DemiItalic.otf PATHS ${urw_fonts} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# The ids of the resources, for the code that loads them.
add_library(program_resource_ids INTERFACE)
target_include_directories(program_resource_ids INTERFACE ${windows_resources_dir})

# Compiles the resources into TARGET, which must be defined in the calling
# folder.
function(add_windows_resources target)
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/szamitogep.ico)
  set(sizes 16 24 32 48 64)
  list(TRANSFORM sizes REPLACE "(.+)" "${windows_resources_dir}/../icons/\\1.png" OUTPUT_VARIABLE small)
  set(large ${windows_resources_dir}/../icons/256.png)
  # 32 bits each, the 256 px one kept as PNG as Windows Vista and later read it.
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${ICOTOOL} --create --bit-depth=32 --output=${icon} ${small} --raw=${large}
                     DEPENDS ${small} ${large} VERBATIM)

  set(resource_ids ${windows_resources_dir}/Resources.h)
  set(manifest ${windows_resources_dir}/szamitogep.exe.manifest)
  string(REPLACE "." "," version_numbers "${PROJECT_VERSION}.0")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/szamitogep.rc)
  configure_file(${windows_resources_dir}/szamitogep.rc.in ${script} @ONLY)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS
                              "${icon};${resource_ids};${manifest};${bookman_light_italic};${bookman_demi_italic}")
  target_sources(${target} PRIVATE ${script} ${icon})
endfunction()
