korv_add_unit_test(appframe_tests SOURCES cstring_test.cpp LIBS appframe)
