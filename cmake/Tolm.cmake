# Helpers shared by every folder: one static library per source folder, one test program per
# test folder. Sources are picked up by glob so that adding a unit needs no CMake edit.

set(TOLM_WARNINGS -Wall -Wextra)

# Cheaper full builds (CI may have two cores): unity builds and precompiled headers.
# - Unity: the units of a library or test program are compiled up to TOLM_UNITY_BATCH at a time,
#   each batch as one file. Units of one batch share their file scope, so cmake/unity_groups.py
#   (run at configure time) never puts together two units that define, at file level, a name of
#   the same spelling (helpers in anonymous namespaces, `static` functions, types, macros). A unit
#   that still clashes (a `using namespace` that makes a name ambiguous, an indented helper the
#   scan misses) compiles alone when it carries the line  // tolm: sem-unity  or when its name
#   (e.g. "quintor/core/UClientes.cpp") is in TOLM_UNITY_SKIP below. The batches are made when
#   CMake runs: after giving a unit a file-level name that another unit of its target also
#   defines, run cmake again (a new unit does that by itself).
# - Precompiled headers: Qt's, the standard library's and GoogleTest's (tests), plus the data
#   layer's Table/Query for the layers above it; one per target, built before its units.
# -DTOLM_UNITY_BUILD=OFF / -DTOLM_PCH=OFF build every unit on its own, as a compiler sees it.
option(TOLM_UNITY_BUILD "Compile the units of each target in batches" ON)
option(TOLM_PCH "Precompiled headers for Qt, the standard library and GoogleTest" ON)
set(TOLM_UNITY_BATCH 8 CACHE STRING "Units per unity batch")
set(TOLM_UNITY_SKIP
    )
find_package(Python3 COMPONENTS Interpreter)

# Linking the big test programs: lld (scripts/setup-packages.sh installs it) when the compiler
# takes it, else the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" TOLM_HAS_LLD)
if(TOLM_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()
# -DTOLM_DEBUG_LINES=ON (CI): line tables only instead of full debug information; backtraces keep
# their files and lines, and compiling and linking cost less.
option(TOLM_DEBUG_LINES "Line tables only instead of full debug information" OFF)
if(TOLM_DEBUG_LINES)
  add_compile_options(-g1)
endif()

# The libraries below Qt Widgets and the data layer; a target that links only these gets the Core
# header set, any other the widgets and the data layer's Table and Query.
set(TOLM_CORE_TARGETS platform_text platform_os platform_archive platform_mail platform_paradox
    Qt6::Core Qt6::Network Qt6::Test PkgConfig::SIMPLEINI PkgConfig::LIBZIP PkgConfig::LIBCURL
    PkgConfig::PXLIB)
function(tolm_pch_kind out target)
  set(kind CORE)
  if(target STREQUAL "platform_db")
    set(kind DB)
  endif()
  foreach(lib IN LISTS ARGN)
    list(FIND TOLM_CORE_TARGETS "${lib}" at)
    if(at EQUAL -1 AND NOT kind STREQUAL "DB")
      set(kind WIDGETS)
    endif()
  endforeach()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# Applies the unity build and the precompiled header to a target whose sources are <srcs>.
# <pch> names the header set: CORE (Qt Core only), DB (the data layer itself), WIDGETS (with the
# data layer's Table and Query), and TEST_<one of these> (GoogleTest and Qt Widgets besides).
function(tolm_fast_build target pch)
  set(cpps ${ARGN})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  list(LENGTH cpps n)
  set(units ${n}) # what the compiler is run on: batches and units alone
  if(TOLM_UNITY_BUILD AND Python3_Interpreter_FOUND AND n GREATER 1)
    set(candidates)
    foreach(f IN LISTS cpps)
      set(skip OFF)
      foreach(s IN LISTS TOLM_UNITY_SKIP)
        string(FIND "${f}" "/${s}" at REVERSE)
        if(NOT at EQUAL -1)
          set(skip ON)
        endif()
      endforeach()
      if(NOT skip)
        list(APPEND candidates ${f})
      endif()
    endforeach()
    execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/unity_groups.py
                            ${TOLM_UNITY_BATCH} ${candidates}
                    OUTPUT_VARIABLE groups RESULT_VARIABLE failed)
    if(NOT failed)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
      # A batch includes its units as headers: their anonymous-namespace fixtures are no fault.
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
      string(REPLACE "\n" ";" groups "${groups}")
      set(seen)
      foreach(line IN LISTS groups)
        if(line MATCHES "^([0-9]+)[|](.+)$")
          set_source_files_properties(${CMAKE_MATCH_2} TARGET_DIRECTORY ${target}
                                      PROPERTIES UNITY_GROUP "${target}_${CMAKE_MATCH_1}")
          math(EXPR units "${units} - 1")
          if(NOT CMAKE_MATCH_1 IN_LIST seen)
            list(APPEND seen ${CMAKE_MATCH_1})
            math(EXPR units "${units} + 1")
          endif()
        endif()
      endforeach()
    endif()
  endif()
  # A precompiled header costs about as much as two units: worth it from three units on.
  if(TOLM_PCH AND units GREATER 2)
    set(headers <QString> <QStringList> <QList> <QVariant> <QFile> <QDir> <QDate> <QDateTime>
                <memory> <functional> <vector> <optional> <algorithm> <stdexcept>)
    if(pch MATCHES "WIDGETS|TEST")
      list(APPEND headers <QApplication> <QWidget> <QDialog> <QLineEdit> <QPushButton> <QLabel>
                          <QVBoxLayout> <QHBoxLayout> <QKeyEvent> <QComboBox> <QTableView> <QAction>)
    endif()
    if(pch MATCHES "TEST")
      list(APPEND headers <gtest/gtest.h>)
    endif()
    if(pch MATCHES "WIDGETS")
      list(APPEND headers "${CMAKE_SOURCE_DIR}/src/platform/db/Table.h" "${CMAKE_SOURCE_DIR}/src/platform/db/Query.h")
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()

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
  tolm_pch_kind(kind ${target} ${ARG_LIBS})
  tolm_fast_build(${target} ${kind} ${srcs})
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
  tolm_pch_kind(kind ${target} ${ARG_LIBS})
  tolm_fast_build(${target} TEST_${kind} ${srcs})
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "TOLM_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

include(GoogleTest)
