korv_add_unit_test(pathhelpers_tests SOURCES pathhelpers_test.cpp LIBS korv_common)
# Every test that touches the user's Startup folder holds this lock.
korv_add_unit_test(autostart_tests SOURCES autostart_test.cpp LIBS korvset_core
    PROPERTIES RESOURCE_LOCK startup_folder)
