# The tests, each run in a process of its own, and the benchmarks.

enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

ludrel_program(ludrel-tests tests LINK ludrel_driver GTest::gmock GTest::gtest_main PkgConfig::httplib)
get_target_property(test_sources ludrel-tests SOURCES)
list(FILTER test_sources EXCLUDE REGEX "/tests/fuzz/")
set_target_properties(ludrel-tests PROPERTIES SOURCES "${test_sources}")
target_include_directories(ludrel-tests PRIVATE tests)
if(LUDREL_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL Release)
  # The time goes into the game that the tests play; optimising the tests themselves only slows the build.
  target_compile_options(ludrel-tests PRIVATE -O0)
endif()
target_precompile_headers(ludrel-tests PRIVATE <gmock/gmock.h> <nlohmann/json.hpp>)
add_dependencies(ludrel-tests ludrel ludrel-drive ludrel-bot)
gtest_discover_tests(ludrel-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)

add_test(NAME Window.PlaysWithAMouse COMMAND ${PROJECT_SOURCE_DIR}/tests/host/window_test.sh $<TARGET_FILE:ludrel>)
add_test(NAME Layers.IncludeOnlyWhatLiesBelow COMMAND ${PROJECT_SOURCE_DIR}/tests/layers_test.sh)

ludrel_program(ludrel-bench bench LINK ludrel_driver benchmark::benchmark_main)
target_sources(ludrel-bench PRIVATE tests/support/saves.cpp)
target_include_directories(ludrel-bench PRIVATE tests)

ludrel_program(ludrel-fuzz tests/fuzz LINK ludrel_driver)
target_sources(ludrel-fuzz PRIVATE tests/support/saves.cpp tests/support/child_process.cpp)
target_include_directories(ludrel-fuzz PRIVATE tests)
add_dependencies(ludrel-fuzz ludrel-drive)

ludrel_program(ludrel-soak tools/soak LINK ludrel_driver)
target_sources(ludrel-soak PRIVATE tests/support/saves.cpp tests/support/child_process.cpp)
target_include_directories(ludrel-soak PRIVATE tests)
add_dependencies(ludrel-soak ludrel-drive)
target_sources(ludrel-tests PRIVATE tools/soak/day.cpp tools/soak/kills.cpp tools/soak/monkey.cpp)

ludrel_program(ludrel-gallery tools/gallery LINK ludrel_driver)
target_sources(ludrel-gallery PRIVATE tests/support/saves.cpp)
target_include_directories(ludrel-gallery PRIVATE tests)
target_sources(ludrel-tests PRIVATE tools/gallery/chapters.cpp tools/gallery/inspection.cpp tools/gallery/tour.cpp)
