# tarvo_library(<target> [GUI] [DEPS ...] [TEST_DEPS ...])
#
# Builds every .cpp of the calling folder (but *_test.cpp) into the static
# library <target>, and every *_test.cpp into <target>_tests, registered
# with CTest under the label <target>. GUI libraries (and headless ones
# marked GUI_TESTS, whose tests need a clipboard or a screen) get a
# QApplication on the offscreen platform in their tests, the others a
# QCoreApplication. Every test process runs with XDG_DATA_HOME in a fresh
# temporary folder (see tests/support/testmain.cpp).
function(tarvo_library name)
  cmake_parse_arguments(T "GUI;GUI_TESTS" "" "DEPS;TEST_DEPS" ${ARGN})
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
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${T_DEPS})
  if(T_GUI)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_widgets.h)
  else()
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_core.h)
  endif()

  if(tests AND BUILD_TESTING)
    add_executable(${name}_tests ${tests})
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_compile_definitions(${name}_tests PRIVATE
      TARVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TARVO_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata"
      TARVO_BINARY_DIR="${CMAKE_BINARY_DIR}")
    if(T_GUI OR T_GUI_TESTS)
      target_link_libraries(${name}_tests PRIVATE ${name} ${T_TEST_DEPS} tarvo_testmain_gui)
      target_precompile_headers(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_widgets.h)
    else()
      target_link_libraries(${name}_tests PRIVATE ${name} ${T_TEST_DEPS} tarvo_testmain_core)
      target_precompile_headers(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_core.h)
    endif()
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 LABELS ${name})
  endif()
endfunction()
