# The sound player's tests run under scripts/wine-run-sink: each test process gets an audio sink of its
# own whose captures it can read, and the no-device tests get no waveOut device at all.
add_library(sound_support STATIC sound_support.cpp)
target_include_directories(sound_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(sound_support PUBLIC korv_common)

set(sink_runner ${CMAKE_SOURCE_DIR}/scripts/wine-run-sink)
korv_add_unit_test(sound_tests SOURCES wavebox_load_test.cpp wavebox_play_test.cpp clicksounds_test.cpp
                   LIBS sound_support korv_pages
                   EMULATOR ${sink_runner})
korv_add_unit_test(sound_nodevice_tests SOURCES wavebox_nodevice_test.cpp LIBS sound_support
                   EMULATOR ${sink_runner} --no-device)

# Not a test: prints how long a click waits between Play and its first buffer at the device.
add_executable(sound_latency ${CMAKE_SOURCE_DIR}/tests/bench/sound_latency.cpp)
target_link_libraries(sound_latency PRIVATE sound_support)
set_target_properties(sound_latency PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
