# The settings program's side of "Config.xml", on real files. No "Korvane.exe" lies beside the test
# program, so its saves find no version to write; the scenarios beside the real program cover that.
korv_add_unit_test(korvset_config_tests
    SOURCES korvset_config_test.cpp settings_test_support.cpp
    LIBS korvset_app)
