# Checks that a program whose start demarrage.ld lays out keeps the routines
# every start runs at the head of its code (the output section
# .text.demarrage): the start-up routines of its files (_GLOBAL__sub_I_*)
# and the installers of Vexo's letters and instructions (Vexo::...installer*,
# VEXO_INSTALLATION), wherever they come from. An installer left in a
# section of its file's routines, after all the other code, maps a fresh
# window of pages at every start. The interpreter's installers that lie
# among the calls' routines in its own sections (vexo_appels,
# vexo_appels_variable, vexo_appels_propres) stay there: those pages are
# mapped by the decoding anyway, and moving them would move the routines
# after them.
#
#   cmake -DPROGRAMME=<file> -DNM=<nm> -DREADELF=<readelf> -P cmake/demarrageplace.cmake
foreach(outil NM READELF)
  if(NOT ${outil})
    message(FATAL_ERROR "${outil} not given")
  endif()
endforeach()
execute_process(COMMAND ${READELF} -SW ${PROGRAMME} OUTPUT_VARIABLE entetes RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${READELF} ${PROGRAMME} failed (${rc})")
endif()
execute_process(COMMAND ${NM} --defined-only ${PROGRAMME} OUTPUT_VARIABLE symboles RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} ${PROGRAMME} failed (${rc})")
endif()

# The address range of each section allowed, as "debut fin" in decimal.
set(permises .text.demarrage vexo_appels vexo_appels_variable vexo_appels_propres)
set(plages "")
foreach(section IN LISTS permises)
  string(REPLACE "." "\\." motif "${section}")
  if(NOT entetes MATCHES "\\] ${motif} +PROGBITS +([0-9a-f]+) [0-9a-f]+ ([0-9a-f]+)")
    if(section STREQUAL ".text.demarrage")
      message(FATAL_ERROR "${PROGRAMME} has no section .text.demarrage (linked without demarrage.ld?)")
    endif()
    continue()
  endif()
  math(EXPR debut "0x${CMAKE_MATCH_1}")
  math(EXPR fin "0x${CMAKE_MATCH_1} + 0x${CMAKE_MATCH_2}")
  list(APPEND plages "${debut} ${fin}")
endforeach()

# The routines run at every start: static initialisers, and the installers
# (a function of Vexo or Vexo2, named installer..., not a cold part or a
# clone of one).
string(REGEX MATCHALL "[0-9a-f]+ [tTwW] (_GLOBAL__sub_I_[^\n]+|_ZN(4Vexo|5Vexo2)(12_GLOBAL__N_1)?[0-9]+installer[A-Za-z0-9_]*E[^.\n]*)\n"
       routines "${symboles}")
list(LENGTH routines nombre)
if(nombre LESS 10)
  message(FATAL_ERROR "only ${nombre} start-up routines and installers found in ${PROGRAMME}")
endif()
set(dehors "")
foreach(ligne IN LISTS routines)
  string(REGEX MATCH "^([0-9a-f]+) [tTwW] ([^\n]+)" _ "${ligne}")
  set(nom "${CMAKE_MATCH_2}")
  math(EXPR adresse "0x${CMAKE_MATCH_1}")
  if(nom MATCHES "\\.cold$")
    continue() # (a cold part, which no start runs)
  endif()
  set(dedans FALSE)
  foreach(plage IN LISTS plages)
    separate_arguments(bornes UNIX_COMMAND "${plage}")
    list(GET bornes 0 debut)
    list(GET bornes 1 fin)
    if(adresse GREATER_EQUAL debut AND adresse LESS fin)
      set(dedans TRUE)
      break()
    endif()
  endforeach()
  if(NOT dedans)
    list(APPEND dehors "${nom}")
  endif()
endforeach()
if(dehors)
  list(JOIN dehors "\n  " liste)
  message(FATAL_ERROR "run at every start but laid out of the start's code:\n  ${liste}\n"
                      "(an installer of decoded letters carries VEXO_INSTALLATION, script/interpreter/vexo_lettres.h)")
endif()
# The decoder's routines that every start runs and that interprete.ld lays
# after all the code of a program without this list, in sections of their
# own (K's marking, the building of the loops, the marking of the passes'
# calls and of their kept formulas, the blocks that call themselves by
# CALL E, CALL B of numbers reading elements): here with the start's code, none left
# in those sections.
foreach(section horloge_decodage corps_decodage passes_decodage formules_decodage rappels_decodage appels_decodage)
  if(entetes MATCHES "\\] ${section} +PROGBITS +[0-9a-f]+ [0-9a-f]+ ([0-9a-f]+)")
    math(EXPR taille "0x${CMAKE_MATCH_1}")
    if(taille GREATER 0)
      message(FATAL_ERROR "${section} (${taille} bytes of decoding that every start runs) laid out of the start's code "
                          "(demarrage.ld takes it)")
    endif()
  endif()
endforeach()
message(STATUS "${nombre} start-up routines and installers with the start's code")
