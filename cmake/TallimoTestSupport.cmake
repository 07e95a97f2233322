# The helpers of tests/support, added by the first of the programs that use
# them to be configured: the tests, the benchmarks, the fuzzers and the
# picture tools each include this file.
if(NOT TARGET tallimo_test_support)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/support ${PROJECT_BINARY_DIR}/tests/support)
endif()
