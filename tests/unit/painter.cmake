korv_add_unit_test(painter_tests SOURCES gdiplusenvironment.cpp clockface_test.cpp ringwindowpainter_test.cpp ringdrawing_test.cpp
    picturefile_test.cpp LIBS korv_ring psapi)
