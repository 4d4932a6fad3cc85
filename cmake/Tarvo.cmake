# tarvo_library(<target> [GUI] [GUI_TESTS] [NO_UNITY] [DEPS ...] [TEST_DEPS ...])
#
# Builds every .cpp of the calling folder (but *_test.cpp) into the static
# library <target>, and every *_test.cpp into <target>_tests, registered
# with CTest under the label <target>. GUI libraries (and headless ones
# marked GUI_TESTS, whose tests need a clipboard or a screen) get a
# QApplication on the offscreen platform in their tests, the others a
# QCoreApplication. Every test process runs with XDG_DATA_HOME in a fresh
# temporary folder (see tests/support/testmain.cpp). NO_UNITY builds the
# library's files one by one (its tests still in batches): for folders whose
# files each define the same private names by design, and for the
# interpreter, whose run loop is tuned file by file.

# Two precompiled headers serve every library and test program: one for the
# headless ones, one for those that show windows. Each is built once, in a
# small object library of its own, and reused (a precompiled header weighs
# about 150 MB; one per target filled the disk).
# The test programs share two of their own, tarvo_pch_<kind>_essais, which
# hold GoogleTest besides (every test file reads it, and it weighs as much
# as the rest of the header); in a sanitized build they are also compiled
# without the checks, as the test programs are (see cmake/Sanitize.cmake).
function(tarvo_pch kind)
  set(pch tarvo_pch_${kind})
  if(ARGN STREQUAL "ESSAIS")
    set(pch tarvo_pch_${kind}_essais)
  endif()
  if(TARGET ${pch})
    return()
  endif()
  set(stub ${CMAKE_BINARY_DIR}/${pch}.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Holds the precompiled header shared by the libraries.\n")
  endif()
  add_library(${pch} OBJECT ${stub})
  if(ARGN STREQUAL "ESSAIS")
    set_target_properties(${pch} PROPERTIES TARVO_ESSAI ON)
  endif()
  target_include_directories(${pch} PRIVATE ${PROJECT_SOURCE_DIR})
  if(kind STREQUAL "widgets")
    target_link_libraries(${pch} PRIVATE Qt6::Widgets)
  else()
    target_link_libraries(${pch} PRIVATE Qt6::Core)
  endif()
  if(ARGN STREQUAL "ESSAIS")
    target_link_libraries(${pch} PRIVATE GTest::gtest)
    target_precompile_headers(${pch} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_${kind}.h <gtest/gtest.h>)
  else()
    target_precompile_headers(${pch} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_${kind}.h)
  endif()
endfunction()

# Test programs are built at -Og: their own code is set-up and checks, which
# -Og compiles a quarter faster than -O1 (twice as fast on the largest test
# files) for nothing the tests can see, as they spend their time in the
# libraries; it keeps the precompiled headers usable, which -O0 would not.
# The libraries they test keep the build type's optimisation.
function(tarvo_test_program target)
  set_target_properties(${target} PROPERTIES TARVO_ESSAI ON)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og>)
  if(TARVO_LLD)
    set_target_properties(${target} PROPERTIES TARVO_LIEN_RAPIDE ON)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
endfunction()

# tarvo_module(<target> <name> <source>... LIBS <library>... [INCLUDES <dir>...]):
# the module lib/tarvo/lib<name>.so, which a library of ours loads at the
# first use (platform/shell/modules.h): the one target that links the heavy
# libraries it names, so that no executable maps them at start.
function(tarvo_module target name)
  cmake_parse_arguments(M "" "" "LIBS;INCLUDES" ${ARGN})
  add_library(${target} MODULE ${M_UNPARSED_ARGUMENTS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${M_INCLUDES})
  target_link_libraries(${target} PRIVATE ${M_LIBS})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/tarvo)
endfunction()

function(tarvo_library name)
  cmake_parse_arguments(T "GUI;GUI_TESTS;NO_UNITY" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(tests)
    list(REMOVE_ITEM srcs ${tests})
  endif()
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    # A folder that holds only headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${T_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  if(T_NO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${T_DEPS})
  if(T_GUI)
    set(pch widgets)
  else()
    set(pch core)
  endif()
  tarvo_pch(${pch})
  target_precompile_headers(${name} REUSE_FROM tarvo_pch_${pch})

  if(tests AND BUILD_TESTING)
    add_executable(${name}_tests ${tests})
    tarvo_test_program(${name}_tests)
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_compile_definitions(${name}_tests PRIVATE
      TARVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TARVO_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata"
      TARVO_BINARY_DIR="${CMAKE_BINARY_DIR}")
    if(T_GUI OR T_GUI_TESTS)
      set(pch widgets)
      target_link_libraries(${name}_tests PRIVATE ${name} ${T_TEST_DEPS} tarvo_testmain_gui)
    else()
      set(pch core)
      target_link_libraries(${name}_tests PRIVATE ${name} ${T_TEST_DEPS} tarvo_testmain_core)
    endif()
    tarvo_pch(${pch} ESSAIS)
    target_precompile_headers(${name}_tests REUSE_FROM tarvo_pch_${pch}_essais)
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 LABELS ${name})
  endif()
endfunction()
