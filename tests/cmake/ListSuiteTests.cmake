# Read by ctest (see SuiteTests.cmake): lists the suites of SUITE_EXECUTABLE and adds one test
# for each, run with SUITE_ENVIRONMENT (a ;-list, may be empty).
if(NOT EXISTS "${SUITE_EXECUTABLE}")
  add_test("${SUITE_TARGET}_NOT_BUILT" "${SUITE_EXECUTABLE}")
  return()
endif()
execute_process(COMMAND "${SUITE_EXECUTABLE}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SUITE_EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite starts in the first column ("Suite." or "Prefix/Suite.  # TypeParam = ..."); its
  # cases are indented under it.
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${suite}" "${SUITE_EXECUTABLE}" "--gtest_filter=${suite}.*" --gtest_brief=1)
    set_tests_properties("${suite}" PROPERTIES ENVIRONMENT "${SUITE_ENVIRONMENT}")
  endif()
endforeach()
