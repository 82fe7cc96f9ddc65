# The check that holds the window code to the platform in the Windows build
# (Win32CodeCheck.cmake), against the MinGW-w64 that the toolchain names:
# its include folder and the functions that the import libraries of the
# window system's DLLs define (win32-names.txt).
set(win32_libraries user32 gdi32 comctl32 shcore dwmapi uxtheme)
set(win32_library_files "")
foreach(library IN LISTS win32_libraries)
  find_library(win32_${library} ${library} REQUIRED)
  list(APPEND win32_library_files ${win32_${library}})
endforeach()
find_path(win32_include_dir windows.h REQUIRED)

set(window_system_names ${PROJECT_BINARY_DIR}/win32-names.txt)
string(REPLACE ";" "$<SEMICOLON>" escaped_libraries "${win32_library_files}")
add_custom_command(OUTPUT ${window_system_names}
                   COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARIES=${escaped_libraries}
                           -DOUTPUT=${window_system_names} -P ${CMAKE_CURRENT_LIST_DIR}/Win32Names.cmake
                   DEPENDS ${win32_library_files} ${CMAKE_CURRENT_LIST_DIR}/Win32Names.cmake
                   COMMENT "Listing the functions of Win32's window system" VERBATIM)
add_custom_target(window_system_names DEPENDS ${window_system_names})

set(window_code_check_script ${CMAKE_CURRENT_LIST_DIR}/Win32CodeCheck.cmake)
# Sets `result` to the command that checks SOURCES (files) and the object
# files of OBJECTS_OF (a target), for add_custom_command or add_test.
function(window_code_check_command result)
  cmake_parse_arguments(PARSE_ARGV 1 check "" "OBJECTS_OF" "SOURCES")
  string(REPLACE ";" "$<SEMICOLON>" sources "${check_SOURCES}")
  set(${result} ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DSOURCES=${sources}
      -DOBJECTS=$<JOIN:$<TARGET_OBJECTS:${check_OBJECTS_OF}>,$<SEMICOLON>>
      -DINCLUDE_DIR=${win32_include_dir} -DNAMES=${window_system_names}
      -P ${window_code_check_script} PARENT_SCOPE)
endfunction()
