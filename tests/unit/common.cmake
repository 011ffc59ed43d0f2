korv_add_unit_test(common_tests SOURCES text_test.cpp LIBS korv_common)
