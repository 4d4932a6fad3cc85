# How the code is laid out and linked, for a small resident set at start.
#
# Every function and datum in a section of its own, so that the linker
# drops what nothing references (--gc-sections) and can place the code
# that a program's start runs side by side (demarrage.ld): a page of code
# is mapped as a whole (and its neighbours with it) the first time any byte
# of it runs. Relative relocations packed (DT_RELR): the dynamic loader
# reads a few kilobytes instead of one entry per pointer of the program.
add_compile_options(-ffunction-sections -fdata-sections)
# Test programs (tarvo_test_program) are linked by LLD when it is there: it
# links them several times faster, and their layout does not matter. LLD 14
# knows no packed relocations, which only the program's own start needs.
find_program(TARVO_LLD ld.lld)
add_link_options(-Wl,-O1 -Wl,--gc-sections
                 $<$<NOT:$<BOOL:$<TARGET_PROPERTY:TARVO_LIEN_RAPIDE>>>:-Wl,-z,pack-relative-relocs>)

# tarvo_demarrage(<executable>): the functions that a run-time window's start
# runs, listed in demarrage.ld (written by demarrage.sh from a profile of
# that start), placed together at the head of the program's code, so that
# the start maps a few pages of code in place of pages from all over it.
function(tarvo_demarrage target)
  set(script ${PROJECT_SOURCE_DIR}/cmake/demarrage.ld)
  if(EXISTS ${script} AND NOT TARVO_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,-T,${script})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
  endif()
  # Segments aligned on 64 KB, so that the loader places the program on a
  # boundary of 64 KB: the kernel maps the pages of a file around the one
  # read in aligned blocks of 64 KB, which then fall on the same pages of
  # the program at every start (the layout above is laid against them),
  # instead of straddling its sections by a random part of a block.
  target_link_options(${target} PRIVATE -Wl,-z,max-page-size=0x10000)
endfunction()

# tarvo_place_interprete(<library>): the interpreter's code (its run loop
# first, then its routines' own sections, then the rest of its library) in
# output sections of their own on a boundary of 64 KB before the rest of the
# code (interprete.ld), in every program that links <library>: a change of
# size in another library no longer moves the run loop, whose speed follows
# where its code falls against the caches. The script goes with the
# library's link options, after those of the program itself, so that a
# program's demarrage.ld takes its start-up functions first and lies before
# it.
function(tarvo_place_interprete target)
  set(script ${PROJECT_SOURCE_DIR}/cmake/interprete.ld)
  if(NOT TARVO_SANITIZE)
    target_link_options(${target} INTERFACE -Wl,-T,${script})
    set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_DEPENDS ${script})
  endif()
endfunction()

# tarvo_test_place_interprete(<name> <program>): a test that <program> lays
# the interpreter's code at its place and its sections at their offsets
# within their pages, none left to the linker (placeinterprete.cmake).
function(tarvo_test_place_interprete name program)
  if(BUILD_TESTING AND NOT TARVO_SANITIZE)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DPROGRAMME=$<TARGET_FILE:${program}> -DNM=${CMAKE_NM}
             -DREADELF=${CMAKE_READELF} -DSCRIPT=${PROJECT_SOURCE_DIR}/cmake/interprete.ld
             -P ${PROJECT_SOURCE_DIR}/cmake/placeinterprete.cmake)
  endif()
endfunction()

# tarvo_test_demarrage(<name> <program>): a test that <program>, linked with
# demarrage.ld, keeps the routines every start runs (start-up routines and
# installers) at the head of its code (demarrageplace.cmake).
function(tarvo_test_demarrage name program)
  if(BUILD_TESTING AND NOT TARVO_SANITIZE)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DPROGRAMME=$<TARGET_FILE:${program}> -DNM=${CMAKE_NM}
             -DREADELF=${CMAKE_READELF} -P ${PROJECT_SOURCE_DIR}/cmake/demarrageplace.cmake)
  endif()
endfunction()
