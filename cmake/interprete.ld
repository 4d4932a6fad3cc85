/* The interpreter's code at a place of its own, which no other library's
   code can move: the run loop and the passes dispatch by computed jumps and
   their speed follows where their code falls against the caches' sets, so
   a handler of script/instructions that grew by a few bytes (or a batch of
   them that GCC inlined differently) used to move the whole run loop with
   it. The section starts on a boundary of 64 KB after the code before it
   (the start-up functions of demarrage.ld, the PLT), which a change of size
   before it does not reach; inside it:
     - the run loop first, at the offset within its page where it lay when
       the interpreter's speed was tuned;
     - the routines that the run loop's roads and the passes call, in
       sections of their own (VEXO_APRES_CODE and the others), in a fixed
       order, the first of them at its tuned offset within its page: each
       moves only when a routine in a section before it changes;
     - a section that a new file names goes after them (vexo_*);
     - then every other routine of the interpreter's library, in the order
       of its files. (A routine that the start of a run-time window runs
       stays where demarrage.ld puts it, when the program uses that list:
       it must come before this script on the link line.)
   Applied to every program that links the interpreter (cmake/Liens.cmake,
   tarvo_place_interprete). */
SECTIONS
{
  .text.interprete ALIGN(0x10000) :
  {
    . += 0x280;
    *(.text._ZN4Vexo12_GLOBAL__N_17interneE*)
  }
  vexo_outils ALIGN(0x1000) + 0xd30 : { *(vexo_outils) }
  vexo_appels : { *(vexo_appels) }
  vexo_appels_variable : { *(vexo_appels_variable) }
  vexo_appels_propres : { *(vexo_appels_propres) }
  vexo_appels_suite : { *(vexo_appels_suite) }
  vexo_marques_elements : { *(vexo_marques_elements) }
  vexo_enligne : { *(vexo_enligne) }
  vexo_enligne_si : { *(vexo_enligne_si) }
  vexo_plans : { *(vexo_plans) }
  vexo_rappels_blocs : { *(vexo_rappels_blocs) }
  vexo_refaits : { *(vexo_refaits) }
  vexo_passes_pixels : { *(vexo_passes_pixels) }
  vexo_enligne_marques : { *(vexo_enligne_marques) }
  vexo_passes_paires : { *(vexo_passes_paires) }
  .text.interprete.suite :
  {
    *(vexo_*)
    *libscript_interpreter.a:*(.text._Z*)
  }
}
INSERT BEFORE .text;
