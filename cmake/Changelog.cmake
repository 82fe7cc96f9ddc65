# The program's version is kept in one place, the newest entry of the Debian
# changelog. Sets changelog_version (such as 1.0.0) and changelog_date (the
# entry's day, such as 2026-12-16).
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})

file(STRINGS ${changelog} heading ENCODING UTF-8 LIMIT_COUNT 1 REGEX "^[a-z]")
if(NOT heading MATCHES "^szamitogep \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
  message(FATAL_ERROR "${changelog}: the newest entry names no version such as 1.0.0: ${heading}")
endif()
set(changelog_version ${CMAKE_MATCH_1})

file(STRINGS ${changelog} trailer ENCODING UTF-8 LIMIT_COUNT 1 REGEX "^ -- ")
set(offset -1)
if(trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  string(FIND JanFebMarAprMayJunJulAugSepOctNovDec ${CMAKE_MATCH_2} offset)
endif()
if(offset EQUAL -1)
  message(FATAL_ERROR "${changelog}: the newest entry has no date such as 'Wed, 16 Dec 2026': ${trailer}")
endif()
math(EXPR month "101 + ${offset} / 3")
string(SUBSTRING ${month} 1 2 month)
set(changelog_date ${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1})
