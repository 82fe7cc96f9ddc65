# Refuses window code that reaches Qt past the platform: run with
#   cmake -DNM=nm -DSOURCES="a.cpp;a.h" -DOBJECTS="a.o" -DQT_INCLUDE_DIRS="qt6;qt6/QtCore;..."
#         -DQT_NAMES=qt-names.txt -P WindowCodeCheck.cmake
# A source may include no header that Qt's include folders hold (<QTimer>,
# <QtCore/QTimer>, <qtimer.h>), and an object file may name nothing Qt
# defines (QtNames.cmake): neither call a Qt function nor hold a copy of an
# inline one. Its own names and the standard library's pass, whatever letter
# they begin with (<queue>, Question::Number()).
# Says each fault on a line of its own, FILE:LINE or OBJECT: SYMBOL, in
# order, and fails.
cmake_minimum_required(VERSION 3.25)
# The name a demangled symbol begins with: its outermost class or
# namespace, or the function itself, past what the demangler puts before it
# ("vtable for ", a template function's return type).
function(leading_name result symbol)
  string(REGEX REPLACE "^((construction )?vtable for |VTT for |typeinfo (name )?for |guard variable for |(non-)?virtual thunk to )+"
         "" symbol "${symbol}")
  if(symbol MATCHES "^([A-Za-z_][A-Za-z0-9_]* )?([A-Za-z_][A-Za-z0-9_]*)(::|<|\\()")
    set(${result} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  elseif(symbol MATCHES "^[A-Za-z_][A-Za-z0-9_]*")
    set(${result} "${CMAKE_MATCH_0}" PARENT_SCOPE)
  else()
    set(${result} "" PARENT_SCOPE)
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/ForeignIncludes.cmake)
foreign_includes(faults WHOSE "Qt's" SOURCES ${SOURCES} FOLDERS ${QT_INCLUDE_DIRS})

file(STRINGS "${QT_NAMES}" qt_names)
# Every object that includes Qt's headers, the platform's too, names the
# version tag, which holds no code.
list(REMOVE_ITEM qt_names qt_version_tag)
foreach(object IN LISTS OBJECTS)
  execute_process(COMMAND "${NM}" --demangle --portability "${object}" OUTPUT_VARIABLE symbols
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} cannot read ${object}")
  endif()
  string(REGEX MATCHALL "[^\n]+" symbols "${symbols}")
  list(SORT symbols)
  foreach(symbol IN LISTS symbols)
    leading_name(name "${symbol}")
    if(name IN_LIST qt_names)
      string(REGEX REPLACE " [A-Za-z][ 0-9a-f]*$" "" symbol "${symbol}")
      list(APPEND faults "${object}: uses Qt's ${symbol}")
    endif()
  endforeach()
endforeach()

foreach(fault IN LISTS faults)
  message(NOTICE "${fault}")
endforeach()
if(faults)
  message(FATAL_ERROR "the window code above reaches Qt past the platform")
endif()
