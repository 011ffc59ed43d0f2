# The Theme page's pieces that need no window: the caption fonts and the clock theme list.
korv_add_unit_test(theme_tests
    SOURCES theme_test.cpp settings_test_support.cpp
    LIBS korv_options)
