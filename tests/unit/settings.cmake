# Reading and writing "Config.xml". The test program carries a version block (product version 3.14),
# so its saves write "Version"; saves with AutoStart on refresh its shortcut in the Startup folder.
korv_add_unit_test(settings_tests
    SOURCES configfile_test.cpp korvane_config_test.cpp settings_test_support.cpp fixtures/version_fixture.rc
    LIBS korv_config
    PROPERTIES RESOURCE_LOCK startup_folder)
target_compile_definitions(settings_tests PRIVATE
    "FIXTURE_FILE_VERSION=3,14,15,92" "FIXTURE_PRODUCT_VERSION=3,14,0,0" FIXTURE_WITH_TRANSLATION)
# The settings program's option pages, with its own templates; a page's AutoStart box manages
# Korvane's shortcut in the Startup folder (and its Sounds page a "Sound" folder beside the test programs).
korv_add_unit_test(korvset_pages_tests
    SOURCES korvset_pages_test.cpp ${CMAKE_SOURCE_DIR}/resources/korvset_pages.rc
    LIBS korvset_pages treepropsheet
    PROPERTIES RESOURCE_LOCK startup_folder)
