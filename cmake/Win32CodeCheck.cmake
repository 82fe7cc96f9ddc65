# Refuses window code that reaches Win32 past the platform: run with
#   cmake -DNM=nm -DSOURCES="a.cpp;a.h" -DOBJECTS="a.obj" -DINCLUDE_DIR=include
#         -DNAMES=win32-names.txt -P Win32CodeCheck.cmake
# A source may include no header of MinGW-w64's include folder: Win32's
# headers, and the C library's .h headers, which C++ code takes as
# <cstdio> and the like. An object file may name no function of the
# window system's DLLs (Win32Names.cmake), as its linker sees it: a
# function of the window code's own of the same name has a C++ symbol.
# Says each fault on a line of its own, FILE:LINE or OBJECT: SYMBOL, in
# order, and fails.
cmake_minimum_required(VERSION 3.25)
set(faults "")
foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" lines)
  get_filename_component(source_folder "${source}" DIRECTORY)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*(<([^>]*)>|\"([^\"]*)\")")
      set(include "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
      # A quoted name is first looked for beside the source.
      if(EXISTS "${INCLUDE_DIR}/${include}" AND NOT IS_DIRECTORY "${INCLUDE_DIR}/${include}"
         AND NOT (CMAKE_MATCH_3 AND EXISTS "${source_folder}/${include}"))
        list(APPEND faults "${source}:${number}: includes Win32's header ${CMAKE_MATCH_1}")
      endif()
    endif()
  endforeach()
endforeach()

file(STRINGS "${NAMES}" names)
foreach(object IN LISTS OBJECTS)
  execute_process(COMMAND "${NM}" --undefined-only --portability "${object}" OUTPUT_VARIABLE symbols
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} cannot read ${object}")
  endif()
  string(REGEX MATCHALL "[^\n]+" symbols "${symbols}")
  list(SORT symbols)
  foreach(symbol IN LISTS symbols)
    string(REGEX REPLACE " .*$" "" symbol "${symbol}")
    if(symbol IN_LIST names)
      list(APPEND faults "${object}: uses Win32's ${symbol}")
    endif()
  endforeach()
endforeach()

foreach(fault IN LISTS faults)
  message(NOTICE "${fault}")
endforeach()
if(faults)
  message(FATAL_ERROR "the window code above reaches Win32 past the platform")
endif()
