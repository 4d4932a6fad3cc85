# Checks that a program lays the interpreter's code at its own place
# (interprete.ld): the run loop 0x280 bytes past a boundary of 64 KB, and
# every section that the script lays at an offset within a page of 4 KB at
# that offset; and that no section of code is left to the linker (one that
# a file names and the script does not, which the linker lays where the
# code before it ends). A run loop renamed (the script's pattern then
# matches nothing), a program linked without the script, or an offset that
# a section's alignment or the linker does not keep leaves them elsewhere.
#
#   cmake -DPROGRAMME=<file> -DNM=<nm> -DREADELF=<readelf>
#         -DSCRIPT=<interprete.ld> -P cmake/placeinterprete.cmake
cmake_policy(SET CMP0057 NEW)
execute_process(COMMAND ${NM} ${PROGRAMME} OUTPUT_VARIABLE symboles RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} ${PROGRAMME} failed (${rc})")
endif()
string(REGEX MATCH "([0-9a-f]+) [tT] _ZN4Vexo12_GLOBAL__N_17interneE" boucle "${symboles}")
if(NOT boucle)
  message(FATAL_ERROR "the run loop is not in ${PROGRAMME}")
endif()
math(EXPR adresse "0x${CMAKE_MATCH_1}")
math(EXPR decalage "${adresse} % 65536" OUTPUT_FORMAT HEXADECIMAL)
if(NOT decalage STREQUAL "0x280")
  message(FATAL_ERROR "the run loop lies at 0x${CMAKE_MATCH_1} (0x280 past a boundary of 64 KB wanted)")
endif()
message(STATUS "the run loop at ${decalage} past 64 KB")

# The script's output sections, and the offsets within their pages of those
# laid by (. + ((OFFSET - .) & 0xfff)).
file(STRINGS ${SCRIPT} lignes)
set(nommees)
set(offsets 0)
foreach(ligne IN LISTS lignes)
  if(ligne MATCHES "^  ([.A-Za-z_][.A-Za-z0-9_]*) [^=]*:( {.*)?$")
    set(nom ${CMAKE_MATCH_1})
    list(APPEND nommees ${nom})
    if(ligne MATCHES "^  [.A-Za-z0-9_]+ \\(\\. \\+ \\(\\((0x[0-9a-f]+) - \\.\\) & 0xfff\\)\\) :")
      math(EXPR voulu "${CMAKE_MATCH_1}" OUTPUT_FORMAT HEXADECIMAL)
      set(voulu_${nom} ${voulu})
      math(EXPR offsets "${offsets} + 1")
    elseif(ligne MATCHES "^  [.A-Za-z0-9_]+ \\(\\. \\+")
      message(FATAL_ERROR "no offset within a page read from ${SCRIPT}'s line\n${ligne}")
    endif()
  endif()
endforeach()
if(offsets EQUAL 0)
  message(FATAL_ERROR "no offsets read from ${SCRIPT}")
endif()

execute_process(COMMAND ${READELF} -SW ${PROGRAMME} OUTPUT_VARIABLE table RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${READELF} -SW ${PROGRAMME} failed (${rc})")
endif()
# The sections of code that the link itself lays, and demarrage.ld's.
set(propres .init .plt .plt.got .plt.sec .iplt .text .fini .text.demarrage)
# (a list's elements are split at no ';' between square brackets: the
# numbers' brackets go first)
string(REGEX REPLACE "\\[ *([0-9]+)\\]" "\\1:" table "${table}")
string(REGEX MATCHALL "[0-9]+: [^\n]*" entrees "${table}")
set(fautes)
set(epinglees 0)
foreach(entree IN LISTS entrees)
  if(NOT entree MATCHES "^[0-9]+: ([^ ]+) +[A-Z_]+ +([0-9a-f]+) +[0-9a-f]+ +([0-9a-f]+) +[0-9a-f]+ +([A-Z]*) +[0-9]+ +[0-9]+ +([0-9]+)")
    continue()
  endif()
  set(nom ${CMAKE_MATCH_1})
  set(adresse ${CMAKE_MATCH_2})
  set(taille ${CMAKE_MATCH_3})
  set(drapeaux ${CMAKE_MATCH_4})
  set(alignement ${CMAKE_MATCH_5})
  if(NOT drapeaux MATCHES "X")
    continue()
  endif()
  math(EXPR taille "0x${taille}")
  if(taille EQUAL 0)
    continue()
  endif()
  if(DEFINED voulu_${nom})
    # (at its offset, or past it at the section's alignment, where LLD
    # moves a section whose address that alignment does not allow)
    math(EXPR decalage "0x${adresse} % 4096" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR aligne "(${voulu_${nom}} + ${alignement} - 1) / ${alignement} * ${alignement} % 4096"
         OUTPUT_FORMAT HEXADECIMAL)
    if(NOT decalage STREQUAL voulu_${nom} AND NOT decalage STREQUAL aligne)
      list(APPEND fautes "${nom} at 0x${adresse} (${voulu_${nom}} within its page wanted)")
    endif()
    math(EXPR epinglees "${epinglees} + 1")
  elseif(NOT nom IN_LIST nommees AND NOT nom IN_LIST propres)
    list(APPEND fautes "${nom} at 0x${adresse}, a section of code that ${SCRIPT} does not lay out")
  endif()
endforeach()
if(fautes)
  list(JOIN fautes "\n  " texte)
  message(FATAL_ERROR "in ${PROGRAMME}:\n  ${texte}")
endif()
message(STATUS "${epinglees} sections at their offsets within their pages")
