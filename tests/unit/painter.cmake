korv_add_unit_test(painter_tests SOURCES gdiplusenvironment.cpp clockface_test.cpp ringwindowpainter_test.cpp ringdrawing_test.cpp
    picturefile_test.cpp LIBS korv_ring psapi)
# The painter's test exports its own UpdateLayeredWindowIndirect, which records each push.
set(painter_tests_exports ${CMAKE_CURRENT_SOURCE_DIR}/ringwindowpainter_test.def)
target_link_options(painter_tests PRIVATE ${painter_tests_exports})
set_target_properties(painter_tests PROPERTIES LINK_DEPENDS ${painter_tests_exports})
