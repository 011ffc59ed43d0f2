# Korvane's option pages with their templates.
korv_add_unit_test(pages_tests
    SOURCES pages_test.cpp ${CMAKE_SOURCE_DIR}/resources/pages.rc
    LIBS korv_pages treepropsheet)
