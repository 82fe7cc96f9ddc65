# The tests of the Windows build's program under Wine (label windows),
# built by the Linux build when it is given the program:
#
#   cmake --preset dev -DSZAMITOGEP_WINDOWS_PROGRAM=build-windows/szamitogep.exe
#
# wincontrols.exe is built here with MinGW-w64 unless SZAMITOGEP_WINCONTROLS
# names one. Without the program the tests are not built, and say so here.
set(SZAMITOGEP_WINDOWS_PROGRAM "" CACHE FILEPATH "The Windows build's szamitogep.exe, for the tests under Wine")
set(SZAMITOGEP_WINCONTROLS "" CACHE FILEPATH "wincontrols.exe for those tests; built with MinGW-w64 when empty")
if(NOT SZAMITOGEP_WINDOWS_PROGRAM)
  message(NOTICE "SZAMITOGEP_WINDOWS_PROGRAM not given: the tests of the Windows build under Wine are not built")
  return()
endif()
get_filename_component(windows_program "${SZAMITOGEP_WINDOWS_PROGRAM}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")

set(wincontrols "${SZAMITOGEP_WINCONTROLS}")
if(NOT wincontrols)
  include(ExternalProject)
  ExternalProject_Add(wincontrols_build
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/wincontrols
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_SOURCE_DIR}/mingw-toolchain.cmake -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
  set(wincontrols ${CMAKE_CURRENT_BINARY_DIR}/wincontrols/wincontrols.exe)
endif()

add_executable(windows_test windows_test.cpp QuizWalk.cpp ProgramOnWine.cpp WineSession.cpp ../x11/Processes.cpp)
target_include_directories(windows_test PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(windows_test PRIVATE Qt6::Gui GTest::gtest)
target_compile_definitions(windows_test PRIVATE
  SZAMITOGEP_WINDOWS_PROGRAM="${windows_program}"
  SZAMITOGEP_WINCONTROLS="${wincontrols}"
  WINE_SESSION_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/wine-session.sh"
  PICTURES_DIR="${PROJECT_SOURCE_DIR}/pictures"
  ARTIFACTS_DIR="${CMAKE_CURRENT_BINARY_DIR}/artifacts")
if(TARGET wincontrols_build)
  add_dependencies(windows_test wincontrols_build)
endif()

# One prefix for the whole run, which each test's session copies.
set(template ${CMAKE_CURRENT_BINARY_DIR}/prefix)
add_test(NAME wine.prefix COMMAND bash -c "rm -rf \"$1\" && exec bash \"$2\" prefix \"$1\"" _ ${template}
                                  ${CMAKE_CURRENT_SOURCE_DIR}/wine-session.sh)
add_test(NAME wine.prefix-removed COMMAND ${CMAKE_COMMAND} -E rm -rf ${template})
set_tests_properties(wine.prefix PROPERTIES FIXTURES_SETUP wine_prefix LABELS windows TIMEOUT 300)
set_tests_properties(wine.prefix-removed PROPERTIES FIXTURES_CLEANUP wine_prefix LABELS windows)
# The installer, in a session of its own.
add_test(NAME wine.Installer.InstallsStartsUpgradesAndRemovesSilently
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine-session.sh run
                 bash ${PROJECT_SOURCE_DIR}/tests/packaging/windows_installer.sh ${PROJECT_SOURCE_DIR} ${windows_program}
                 ${wincontrols})
set_tests_properties(wine.Installer.InstallsStartsUpgradesAndRemovesSilently PROPERTIES
                     LABELS windows TIMEOUT 600 FIXTURES_REQUIRED wine_prefix
                     ENVIRONMENT "WINE_SESSION_TEMPLATE=${template}")
gtest_discover_tests(windows_test TEST_PREFIX "wine." ${discovery}
                     PROPERTIES LABELS windows TIMEOUT 600 FIXTURES_REQUIRED wine_prefix
                                ENVIRONMENT "WINE_SESSION_TEMPLATE=${template}")
