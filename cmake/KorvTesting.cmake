include(GoogleTest)

# A GoogleTest executable run under Wine; its tests are discovered when ctest runs.
# PROPERTIES adds CTest properties to each of them (RESOURCE_LOCK for a shared place on disk).
# EMULATOR replaces the usual runner (scripts/wine-run) with another command and its arguments.
function(korv_add_unit_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES;EMULATOR" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} gtest gmock gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(ARG_EMULATOR)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${ARG_EMULATOR}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        PROPERTIES ENVIRONMENT "KORV_DIST=${KORV_DIST_DIR}" TIMEOUT 120 ${ARG_PROPERTIES})
endfunction()
