# Small programs with and without version blocks, built beside the test that reads them.
function(korv_version_fixture name)
    cmake_parse_arguments(ARG "" "" "DEFINITIONS" ${ARGN})
    if(ARG_DEFINITIONS)
        add_executable(${name} fixtures/fixture_main.c fixtures/version_fixture.rc)
        target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
    else()
        add_executable(${name} fixtures/fixture_main.c)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()

korv_version_fixture(version_fixture_a DEFINITIONS
    "FIXTURE_FILE_VERSION=3,1,4,15;FIXTURE_PRODUCT_VERSION=2,7,1,8;FIXTURE_WITH_TRANSLATION")
korv_version_fixture(version_fixture_b DEFINITIONS
    "FIXTURE_FILE_VERSION=1,2,3,4;FIXTURE_PRODUCT_VERSION=5,6,0,0;FIXTURE_WITH_TRANSLATION")
korv_version_fixture(version_fixture_no_translation DEFINITIONS
    "FIXTURE_FILE_VERSION=9,8,7,6;FIXTURE_PRODUCT_VERSION=9,8,0,0")
korv_version_fixture(version_fixture_bare)

korv_add_unit_test(versioninfo_tests SOURCES versioninfo_test.cpp LIBS korv_common)
add_dependencies(versioninfo_tests
    version_fixture_a version_fixture_b version_fixture_no_translation version_fixture_bare)
