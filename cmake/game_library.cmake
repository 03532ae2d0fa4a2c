# game_library(NAME DIR DEPS...) builds every .cpp under DIR (not recursing into
# sub-folders that are libraries of their own) into a static library NAME.
function(game_library name)
  cmake_parse_arguments(GL "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${GL_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${GL_DEPS})
endfunction()

# game_test(NAME SOURCES... DEPS ...) adds one GoogleTest executable and registers its cases with CTest.
function(game_test name)
  cmake_parse_arguments(GT "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${GT_SOURCES})
  target_link_libraries(${name} PRIVATE ${GT_DEPS} GTest::gtest_main GTest::gmock)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
