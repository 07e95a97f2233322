# tallimo_test_environment(<target> <NAME=value>...)
#
# Sets the environment of every test that gtest_discover_tests finds in
# <target>. The discovered tests exist only when ctest reads the folder, and
# gtest_discover_tests would split a list of variables into separate
# properties, so a script that ctest reads after the discovered tests sets
# the environment on all of them.
function(tallimo_test_environment target)
    list(JOIN ARGN ";" environment)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake")
    file(WRITE "${script}"
        "if(${target}_TESTS)\n"
        "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT \"${environment}\")\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
