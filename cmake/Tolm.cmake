# Helpers shared by every folder: one static library per source folder, one test program per
# test folder. Sources are picked up by glob so that adding a unit needs no CMake edit.

set(TOLM_WARNINGS -Wall -Wextra)

# tolm_library(<target> <folder> [LIBS <deps...>])
function(tolm_library target folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
       ${CMAKE_SOURCE_DIR}/${folder}/*.h
       ${CMAKE_SOURCE_DIR}/${folder}/*.ui
       ${CMAKE_SOURCE_DIR}/${folder}/*.qrc)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  if(NOT srcs)
    # A folder whose units are still to come: an interface target keeps its dependants linking.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
       ${CMAKE_SOURCE_DIR}/${folder}/*.h
       ${CMAKE_SOURCE_DIR}/${folder}/*.ui
       ${CMAKE_SOURCE_DIR}/${folder}/*.qrc)
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${TOLM_WARNINGS})
  target_compile_definitions(${target} PUBLIC
    TOLM_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    TOLM_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    TOLM_VERSION_PATCH=${PROJECT_VERSION_PATCH}
    TOLM_VERSION_TWEAK=${PROJECT_VERSION_TWEAK})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# tolm_test(<target> <folder> [LIBS <deps...>])
# Every test runs on Qt's offscreen platform, in the pt_BR locale-independent setup of the
# test-support main.
function(tolm_test target folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
       ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_compile_options(${target} PRIVATE ${TOLM_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} tolm_testsupport GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "TOLM_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

include(GoogleTest)
