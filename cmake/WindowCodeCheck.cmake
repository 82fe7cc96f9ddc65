# Refuses window code that reaches Qt past the platform: run with
#   cmake -DNM=nm -DSOURCES="a.cpp;a.h" -DOBJECTS="a.o" -P WindowCodeCheck.cmake
# A source may include no Qt header, and an object file may name no Qt
# function or class (neither call one nor hold a copy of an inline one).
# Says each fault on a line of its own, FILE:LINE or OBJECT: SYMBOL, in
# order, and fails.
cmake_minimum_required(VERSION 3.25)
set(faults "")
foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<((Q|q)[^>]*)>")
      list(APPEND faults "${source}:${number}: includes Qt's header <${CMAKE_MATCH_1}>")
    endif()
  endforeach()
endforeach()

foreach(object IN LISTS OBJECTS)
  execute_process(COMMAND "${NM}" --demangle --portability "${object}" OUTPUT_VARIABLE symbols
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} cannot read ${object}")
  endif()
  string(REPLACE "\n" ";" symbols "${symbols}")
  list(SORT symbols)
  foreach(symbol IN LISTS symbols)
    # A Qt class's or namespace's member, or one of Qt's global functions.
    if(symbol MATCHES "^((Q[A-Za-z0-9_]*|qt_[A-Za-z0-9_]*)(::|<)|q[A-Z][A-Za-z0-9_]*\\()")
      string(REGEX REPLACE " [A-Za-z] .*$" "" name "${symbol}")
      list(APPEND faults "${object}: uses Qt's ${name}")
    endif()
  endforeach()
endforeach()

foreach(fault IN LISTS faults)
  message(NOTICE "${fault}")
endforeach()
if(faults)
  message(FATAL_ERROR "the window code above reaches Qt past the platform")
endif()
