# Writes the names Qt defines: run with
#   cmake -DNM=nm -DLIBRARIES="libQt6Core.so;..." -DINCLUDE_DIRS="qt6;qt6/QtCore;..."
#         -DOUTPUT=qt-names.txt -P QtNames.cmake
# A name is what a symbol that Qt's libraries export begins with (its class,
# namespace or function), as Qt names its own: with Q or q (QObject,
# QtPrivate, qt_assert); and the name of each class header in Qt's include
# folders (QList, QFlags), for the templates the libraries hold no copy of.
# One a line, sorted; the layer check (WindowCodeCheck.cmake) reads them.
cmake_minimum_required(VERSION 3.25)
# The names are read from the mangled symbols: llvm-nm does not demangle
# those that carry a version (_ZN7QObject11deleteLaterEv@@Qt_6).
set(names "")
foreach(library IN LISTS LIBRARIES)
  execute_process(COMMAND "${NM}" --dynamic --defined-only --portability "${library}"
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} cannot read ${library}")
  endif()
  string(REGEX MATCHALL "[^\n]+" symbols "${symbols}")
  foreach(symbol IN LISTS symbols)
    # A C++ name (past "vtable for", "typeinfo for", "guard variable for",
    # the nesting and the qualifiers) begins with its first name's length.
    if(symbol MATCHES "^_Z(T[VTIS]|GV)?N?[rVKRO]*([0-9]+)(.*)")
      string(SUBSTRING "${CMAKE_MATCH_3}" 0 ${CMAKE_MATCH_2} name)
      list(APPEND names "${name}")
    elseif(symbol MATCHES "^[A-Za-z_][A-Za-z0-9_]*")
      list(APPEND names "${CMAKE_MATCH_0}")
    endif()
  endforeach()
endforeach()
foreach(folder IN LISTS INCLUDE_DIRS)
  file(GLOB headers LIST_DIRECTORIES false RELATIVE "${folder}" "${folder}/Q*")
  list(APPEND names ${headers})
endforeach()
list(FILTER names INCLUDE REGEX "^[Qq][A-Za-z0-9_]*$")
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names "\n" text)
file(WRITE "${OUTPUT}" "${text}\n")
