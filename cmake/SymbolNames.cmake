# The name each symbol of `nm --demangle --portability` output begins with:
# its outermost class or namespace, or the function itself, past what the
# demangler puts before it ("vtable for ", a template function's return type).
function(leading_names result symbols)
  string(REGEX MATCHALL "(^|\n)[^\n]+" lines "${symbols}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n" "" line "${line}")
    string(REGEX REPLACE "^((construction )?vtable for |VTT for |typeinfo (name )?for |guard variable for |(non-)?virtual thunk to )+"
           "" line "${line}")
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]* )?([A-Za-z_][A-Za-z0-9_]*)(::|<|\\()")
      list(APPEND names "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^[A-Za-z_][A-Za-z0-9_]*")
      list(APPEND names "${CMAKE_MATCH_0}")
    endif()
  endforeach()
  set(${result} "${names}" PARENT_SCOPE)
endfunction()
