# Korvane's option pages with their templates. The Sounds page's test puts a "Sound" folder beside
# the test programs, as the settings program's pages test does: they hold one lock between them.
korv_add_unit_test(pages_tests
    SOURCES pages_test.cpp ${CMAKE_SOURCE_DIR}/resources/pages.rc
    LIBS korv_pages treepropsheet
    PROPERTIES RESOURCE_LOCK startup_folder)
