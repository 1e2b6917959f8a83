# Fails when a QtTest suite's test functions (as its -functions lists them)
# and the list that its ctest tests were made from differ, so that a new
# test function cannot go without a test, and so never run.
# cmake -DEXE=suite -DLISTED=fn1,fn2,... -P check-functions.cmake
execute_process(COMMAND ${EXE} -functions
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${EXE} -functions failed (${rc}): ${err}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" found "${out}")
list(TRANSFORM found REPLACE "\\(\\)$" "")
string(REPLACE "," ";" listed "${LISTED}")

set(unlisted ${found})
if(listed)
    list(REMOVE_ITEM unlisted ${listed})
endif()
set(gone ${listed})
if(found)
    list(REMOVE_ITEM gone ${found})
endif()
if(unlisted OR gone)
    list(JOIN unlisted " " unlisted)
    list(JOIN gone " " gone)
    message(FATAL_ERROR "The tests of ${EXE} do not match its test functions.\n"
        "Functions without a test (add them to the list in CMake): ${unlisted}\n"
        "Tests of functions that are not there: ${gone}")
endif()
list(LENGTH found n)
message(STATUS "${n} test functions, each with a test")
