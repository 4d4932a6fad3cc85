# TARVO_SANITIZE=ON builds every library and program of the tree with
# AddressSanitizer and UndefinedBehaviorSanitizer (any undefined behaviour
# stops the program), at -O1 with line tables whatever the build type: quick
# to build, quick enough to run, and reports that name the lines. A header's
# inline code that a test program and a library both keep out of line may
# end up as the test program's copy, unchecked.
# Every executable then carries its own run-time defaults (sanitize_defaults.cpp):
# leak detection on, with lsan.supp, which holds leaks inside third-party
# libraries only; the executables marked by tarvo_moteur_web leave out the
# check of new/delete sizes, which the web engine's library fails.
# ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS set in the environment still
# win.

# tarvo_moteur_web(<executable>...) marks the executables that load the web
# engine's module (platform/ocx/web): the programs that run any Vexo program
# and the test programs whose tests show pages. In a sanitized build they
# leave out the check of new/delete sizes; the others keep every check.
function(tarvo_moteur_web)
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      set_target_properties(${target} PROPERTIES TARVO_MOTEUR_WEB ON)
    endif()
  endforeach()
endfunction()

if(NOT TARVO_SANITIZE)
  return()
endif()

# The test programs' own code (a target with TARVO_ESSAI set, see
# tarvo_test_program) is not instrumented: it is set-up and checks, and the
# checks would double its compile time for errors in the tests alone. The
# code under test, in the libraries, is; every program links the run-time.
set(instrumente "$<NOT:$<BOOL:$<TARGET_PROPERTY:TARVO_ESSAI>>>")
add_compile_options(-O1 -g1 -fno-omit-frame-pointer $<${instrumente}:-fsanitize=address$<COMMA>undefined>
                    $<${instrumente}:-fno-sanitize-recover=all>)
add_link_options(-fsanitize=address,undefined)

# Two copies of the defaults: the second, for the executables marked by
# tarvo_moteur_web, leaves out the one check the web engine's own library
# fails (see sanitize_defaults.cpp).
foreach(copie IN ITEMS tarvo_sanitize_defaults tarvo_sanitize_defaults_web)
  add_library(${copie} OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitize_defaults.cpp)
  set_target_properties(${copie} PROPERTIES AUTOMOC OFF)
  target_compile_definitions(${copie} PRIVATE
    TARVO_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endforeach()
target_compile_definitions(tarvo_sanitize_defaults_web PRIVATE TARVO_MOTEUR_WEB)

# Links the defaults into every executable of the tree, once all folders are in.
function(tarvo_sanitize_executables)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(web ${target} TARVO_MOTEUR_WEB)
      if(type STREQUAL "EXECUTABLE" AND web)
        target_link_libraries(${target} PRIVATE tarvo_sanitize_defaults_web)
      elseif(type STREQUAL "EXECUTABLE")
        target_link_libraries(${target} PRIVATE tarvo_sanitize_defaults)
      endif()
    endforeach()
  endwhile()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tarvo_sanitize_executables)
