# Each fixture tree is rendered and packed; bad trees must fail with a message naming the fault.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(artc_cases
  "good|ok"
  "gap|frame 01 is missing"
  "mismatch|all frames of a picture must match"
  "duplicate|duplicate picture name 'same'"
  "nosize|needs a pixel width"
  "malformed|cannot render[^:]*broken.svg: XML parse error"
  "badsidecar|bbox .* is empty"
  "nogroup|picture 'lost' in stray/ fits no atlas group"
  "badrule|rule 0: \"match\" is not a valid pattern")
foreach(entry ${artc_cases})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 expect)
  add_test(NAME artc.${name}
    COMMAND ${CMAKE_COMMAND} -DCASE=${CMAKE_CURRENT_SOURCE_DIR}/tests/${name}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/test_${name} -DRSVG=${RSVG_CONVERT}
            -DARTC=$<TARGET_FILE:artc> -DRENDER=${PROJECT_SOURCE_DIR}/assets/art/render_svg.cmake
            -DEXPECT=${expect} -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/run_case.cmake)
  set_tests_properties(artc.${name} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endforeach()

# The halving that makes the 1x set from the frames rendered at twice the size.
find_package(GTest REQUIRED)
include(GoogleTest)
add_executable(artc_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/halve_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/halve.cpp)
target_include_directories(artc_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(artc_tests PRIVATE SDL2::SDL2 GTest::gtest GTest::gtest_main
  starlane_warnings)
gtest_discover_tests(artc_tests DISCOVERY_MODE PRE_TEST)
