korv_add_unit_test(keys_tests
    SOURCES keystrokes_test.cpp pointertracking_test.cpp recordedsystemcalls.cpp
    LIBS korv_ring)
# Real keystrokes go to the foreground window, so nothing else may show a window meanwhile; the
# click goes to a private audio sink.
korv_add_unit_test(keys_typing_tests SOURCES keystrokes_typing_test.cpp LIBS korv_ring sound_support
    EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-run-sink
    PROPERTIES RUN_SERIAL TRUE)
