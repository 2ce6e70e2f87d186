# The core tests, shared by the native build (tests/native) and the Windows build (tests/wine),
# so both run the very same sources.
set(NONAGRID_CORE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BoardTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellEntryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellMarkTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OneLineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PuzzleTextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingSearch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SteppingSearchTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StepTraceTest.cpp)

# Adds the core_tests program; its grids come from the project's puzzle file.
function(nonagrid_add_core_tests)
    add_executable(core_tests ${NONAGRID_CORE_TEST_SOURCES})
    target_link_libraries(core_tests PRIVATE nonagrid_engine nonagrid_puzzle nonagrid_cli_common nonagrid_cell_texts
                                             nonagrid_test_fixtures GTest::gtest_main)
endfunction()
