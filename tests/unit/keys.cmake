korv_add_unit_test(keys_tests
    SOURCES keystrokes_test.cpp pointertracking_test.cpp recordedsystemcalls.cpp
    LIBS korv_ring)
# Real keystrokes go to the foreground window: nothing else may show a window meanwhile.
korv_add_unit_test(keys_typing_tests SOURCES keystrokes_typing_test.cpp LIBS korv_ring
    PROPERTIES RUN_SERIAL TRUE)
