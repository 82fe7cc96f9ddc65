# Writes the functions that Win32's import libraries define: run with
#   cmake -DNM=nm -DLIBRARIES="libuser32.a;..." -DOUTPUT=win32-names.txt -P Win32Names.cmake
# Each as it is linked, the name and its import pointer (MessageBoxW,
# __imp_MessageBoxW), one a line, sorted; Win32CodeCheck.cmake reads them.
cmake_minimum_required(VERSION 3.25)
set(names "")
foreach(library IN LISTS LIBRARIES)
  execute_process(COMMAND "${NM}" --defined-only --portability "${library}" OUTPUT_VARIABLE symbols
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} cannot read ${library}")
  endif()
  # A function's import pointer (I) and its thunk (T).
  string(REGEX MATCHALL "__imp_[A-Za-z_][A-Za-z0-9_]* I" pointers "${symbols}")
  foreach(pointer IN LISTS pointers)
    string(REGEX REPLACE "^__imp_([A-Za-z0-9_]+) I$" "\\1" name "${pointer}")
    list(APPEND names "${name}" "__imp_${name}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names "\n" text)
file(WRITE "${OUTPUT}" "${text}\n")
