korv_add_unit_test(updates_tests SOURCES updates_test.cpp LIBS winsparkle_core ws2_32)
# A program that imports the library by name, as the main program does.
add_executable(updates_client fixtures/updates_client.cpp)
target_link_libraries(updates_client PRIVATE WinSparkle)
set_target_properties(updates_client PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(updates_tests updates_client WinSparkle)
