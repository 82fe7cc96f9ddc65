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
include(${CMAKE_CURRENT_LIST_DIR}/ForeignIncludes.cmake)
foreign_includes(faults WHOSE "Win32's" SOURCES ${SOURCES} FOLDERS ${INCLUDE_DIR})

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
