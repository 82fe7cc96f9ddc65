# Fails unless the parts table of platform/README.md (README) names the
# parts of LISTING (written by platform/CMakeLists.txt), in its order, each
# with its target and the same public and private links. A row of the table:
#   | `jpeg/` | `platform_jpeg` | what it holds | `Qt6::Gui` | `JPEG::JPEG`, `platform_tuning` |
# with "nothing" where a part links nothing of a kind.
file(STRINGS ${README} rows REGEX "^\\| `[a-z/]+/` \\|")
set(table "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^\\| `([a-z/]+/)` \\| `([a-z_]+)` \\|.*\\| ([^|]*) \\| ([^|]*) \\|$" matched "${row}")
  if(NOT matched)
    message(FATAL_ERROR "${README}: a row that is not | part | target | holds | public | private |:\n${row}")
  endif()
  set(part "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  set(public "${CMAKE_MATCH_3}")
  set(private "${CMAKE_MATCH_4}")
  foreach(kind public private)
    set(names "${${kind}}")
    if(names STREQUAL "nothing")
      set(names "")
    endif()
    string(REGEX REPLACE "[`,]" "" names "${names}")
    string(REGEX REPLACE " +" ";" names "${names}")
    list(SORT names)
    list(JOIN names " " ${kind})
  endforeach()
  string(APPEND table "${part} | ${public} | ${private}\n")
endforeach()
file(READ ${LISTING} listing)
if(NOT table STREQUAL listing)
  message(FATAL_ERROR "${README}'s parts table differs from the CMake targets.\n"
                      "The table says:\n${table}The targets are:\n${listing}")
endif()
