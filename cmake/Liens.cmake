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
endfunction()
