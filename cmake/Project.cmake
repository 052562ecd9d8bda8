# Helpers for the project's own targets: warnings as errors, sources gathered per folder.
function(purrloft_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor
    -Wno-missing-field-initializers)
  # g++ 12 reports -Wrestrict and -Wstringop-overflow inside libstdc++'s own string and vector
  # code at -O2 (known false positives).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow)
  endif()
  if(PURRLOFT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# purrloft_library(NAME DIR [DEPS ...]): a static library of every .cpp below DIR.
function(purrloft_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    # A layer that has no code yet still links for the layers above it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  purrloft_warnings(${name})
endfunction()

# purrloft_test(NAME DIR LIBS...): one GoogleTest program for every test source below DIR.
function(purrloft_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  purrloft_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "TZ=Asia/Tokyo")
endfunction()
