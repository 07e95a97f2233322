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

# tallimo_scaled_tests(<target> SCALES <factor>... ENVIRONMENT <NAME=value>...)
#
# Discovers the tests of <target> once for each screen scale factor, named
# scale<factor>.<test> ("scale1_25.Suite.Test"), each run with
# QT_SCALE_FACTOR=<factor> besides the given environment.
function(tallimo_scaled_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SCALES;ENVIRONMENT")
    foreach(factor IN LISTS arg_SCALES)
        string(REPLACE "." "_" tag "${factor}")
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             TEST_PREFIX "scale${tag}." TEST_LIST ${target}_${tag}_TESTS)
        tallimo_test_environment(${target}_${tag} ${arg_ENVIRONMENT} QT_SCALE_FACTOR=${factor})
    endforeach()
endfunction()
