# add_test_suite(<name> [OWN_MAIN] [NO_JOURNAL] [TIMEOUT <seconds>] SOURCES <files...> LIBS <targets...>)
# OWN_MAIN: one of the sources or libraries defines main(), for example to
# make an application object.
# NO_JOURNAL: no journal plug-in in "Plugins" beside the program. Programs of
# one folder share that plug-in, so such a suite needs a folder of its own.
# TIMEOUT: each test fails when it runs longer, instead of waiting for ever.
# CTest names each test "<name>.<test>", so that one suite runs with
# `ctest -R <name>`.
function(add_test_suite name)
  cmake_parse_arguments(SUITE "OWN_MAIN;NO_JOURNAL" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${SUITE_SOURCES})
  target_link_libraries(${name} PRIVATE ${SUITE_LIBS} test_support)
  if(SUITE_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(NOT SUITE_NO_JOURNAL)
    place_journal_plugin(${name})
  endif()
  set(SUITE_TIMEOUT_PROPERTY)
  if(SUITE_TIMEOUT)
    set(SUITE_TIMEOUT_PROPERTY TIMEOUT ${SUITE_TIMEOUT})
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${SUITE_TIMEOUT_PROPERTY}
    DISCOVERY_TIMEOUT 60)
endfunction()
