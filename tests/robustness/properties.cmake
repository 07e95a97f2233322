# The invariants, the edit sequence and the properties that both the
# robustness tests and the fuzzers check.
include(${PROJECT_SOURCE_DIR}/cmake/TallimoTestSupport.cmake)
if(NOT TARGET tallimo_robustness_support)
    set(dir ${CMAKE_CURRENT_LIST_DIR})
    add_library(tallimo_robustness_support STATIC
        ${dir}/calculator_invariants.cpp
        ${dir}/calculator_invariants.h
        ${dir}/edit_chooser.h
        ${dir}/edit_sequence.cpp
        ${dir}/edit_sequence.h
        ${dir}/memory_file_store.cpp
        ${dir}/memory_file_store.h
        ${dir}/number_text_property.cpp
        ${dir}/number_text_property.h
        ${dir}/settings_file_property.cpp
        ${dir}/settings_file_property.h
    )
    target_include_directories(tallimo_robustness_support PUBLIC ${dir})
    target_link_libraries(tallimo_robustness_support PUBLIC tallimo_settings tallimo_test_support)
endif()
