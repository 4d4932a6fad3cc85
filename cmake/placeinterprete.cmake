# Checks that a program lays the interpreter's code at its own place
# (interprete.ld): the run loop 0x280 bytes past a boundary of 64 KB. A run
# loop renamed (the script's pattern then matches nothing) or a program
# linked without the script leaves it elsewhere.
#
#   cmake -DPROGRAMME=<file> -DNM=<nm> -P cmake/placeinterprete.cmake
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
