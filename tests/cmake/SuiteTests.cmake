# One ctest test per Google Test suite of a test executable, each suite run in one process
# (--gtest_filter=Suite.*): a process per case would start the libraries, the fonts and the
# sanitizers' run-time again for every case. The suites are listed from the built executable
# when ctest starts, so a new suite needs no new configure.
function(add_suite_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${script}" CONTENT
       "set(SUITE_TARGET [==[${target}]==])
set(SUITE_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])
set(SUITE_ENVIRONMENT [==[${arg_ENVIRONMENT}]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ListSuiteTests.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
