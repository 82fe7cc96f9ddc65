# The check that holds the window code to the platform
# (WindowCodeCheck.cmake), against the Qt that find_package found: its
# include folders and the names its libraries define (qt-names.txt).
set(qt_libraries Qt6::Core Qt6::Gui Qt6::Widgets Qt6::DBus)
set(qt_include_dirs "")
foreach(library IN LISTS qt_libraries)
  get_target_property(folders ${library} INTERFACE_INCLUDE_DIRECTORIES)
  list(APPEND qt_include_dirs ${folders})
endforeach()
list(REMOVE_DUPLICATES qt_include_dirs)
list(TRANSFORM qt_libraries REPLACE "(.+)" "$<TARGET_FILE:\\1>" OUTPUT_VARIABLE qt_library_files)

set(qt_names ${PROJECT_BINARY_DIR}/qt-names.txt)
string(REPLACE ";" "$<SEMICOLON>" escaped_libraries "${qt_library_files}")
string(REPLACE ";" "$<SEMICOLON>" escaped_include_dirs "${qt_include_dirs}")
add_custom_command(OUTPUT ${qt_names}
                   COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARIES=${escaped_libraries}
                           -DINCLUDE_DIRS=${escaped_include_dirs} -DOUTPUT=${qt_names}
                           -P ${CMAKE_CURRENT_LIST_DIR}/QtNames.cmake
                   DEPENDS ${qt_library_files} ${CMAKE_CURRENT_LIST_DIR}/QtNames.cmake
                   COMMENT "Listing the names Qt defines" VERBATIM)
# What the check of windows/ waits for, as on every window system.
set(window_system_names ${qt_names})
add_custom_target(window_system_names DEPENDS ${qt_names})

set(window_code_check_script ${CMAKE_CURRENT_LIST_DIR}/WindowCodeCheck.cmake)
# Sets `result` to the command that checks SOURCES (files) and the object
# files of OBJECTS_OF (a target), for add_custom_command or add_test.
function(window_code_check_command result)
  cmake_parse_arguments(PARSE_ARGV 1 check "" "OBJECTS_OF" "SOURCES")
  string(REPLACE ";" "$<SEMICOLON>" sources "${check_SOURCES}")
  set(${result} ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DSOURCES=${sources}
      -DOBJECTS=$<JOIN:$<TARGET_OBJECTS:${check_OBJECTS_OF}>,$<SEMICOLON>>
      -DQT_INCLUDE_DIRS=${escaped_include_dirs} -DQT_NAMES=${qt_names}
      -P ${window_code_check_script} PARENT_SCOPE)
endfunction()
