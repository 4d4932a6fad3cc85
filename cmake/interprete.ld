/* The interpreter's code at a place of its own, which no other library's
   code can move: the run loop and the passes dispatch by computed jumps and
   their speed follows where their code falls against the caches' sets, so
   a handler of script/instructions that grew by a few bytes (or a batch of
   them that GCC inlined differently) used to move the whole run loop with
   it. Its sections come before the rest of the code, after the start-up
   functions of demarrage.ld and the PLT:
     - the run loop first, 0x280 past a boundary of 64 KB (a change of size
       before it moves it only by a multiple of 64 KB), the offset in its
       page where it lay when the interpreter's speed was tuned; then, in
       the room it leaves before the next section, vexo_apres_boucle (the
       short programs of the kept formulas), which moves nothing;
     - the routines that the run loop's roads and the passes call, in
       sections of their own (VEXO_APRES_CODE and the others), in a fixed
       order, each at the offset within a page of 4 KB where the bench had
       it then (the first address past the section before it with that
       offset): a section before it that grows moves it by whole pages, its
       code keeps its cache sets;
       (vexo_formes_signees, the second program of the kept formulas that
       MATHTOOLS D and E work out, ends vexo_enligne, then the last forms and
       programs the slots left, vexo_formes_retenues: its file is compiled
       with none of its code in the suite below, whose routines keep their
       order, and moves the sections after it by whole pages);
     - a section that a new file names goes after them (vexo_*), with every
       other routine of the interpreter's library, in the order of its
       files. (A routine that the start of a run-time window runs stays
       where demarrage.ld puts it, when the program uses that list: it must
       come before this script on the link line.)
   Applied to every program that links the interpreter (cmake/Liens.cmake,
   tarvo_place_interprete). */
SECTIONS
{
  .text.interprete ALIGN(0x10000) :
  {
    . += 0x280;
    *(.text._ZN4Vexo12_GLOBAL__N_17interneE*)
    *(vexo_apres_boucle)
  }
  vexo_outils (. + ((0xd30 - .) & 0xfff)) : { *(vexo_outils) }
  vexo_appels (. + ((0xd80 - .) & 0xfff)) : { *(vexo_appels) *(vexo_appels_conditionc) }
  vexo_appels_variable (. + ((0xd70 - .) & 0xfff)) : {
    *(vexo_appels_variable)
    /* (The room of VARIABLE's installation of its routines of literals,
       0x125 bytes, which lay last there and lies at the end: the routines
       after it keep their places.) */
    . = ALIGN(0x10);
    . += 0x125;
    *(vexo_plans_retours) *(vexo_appels_condition)
    /* (The start-up routine of the file of CONDITION's marked letters, in
       the room its routines leave: among the program's start-up routines
       it moved every routine after them.) */
    *(.text.startup._GLOBAL__sub_I_vexo_conditionsmarquees.cpp)
    /* (and that of the file of the bounded loops, likewise) */
    *(.text.startup._GLOBAL__sub_I_vexo_bornesboucles.cpp)
    /* (that installation: script/instructions/variablelitterale.cpp,
       installerlettresvariablelitterales) */
    . = ALIGN(0x10);
    *(variable_installation)
  }
  vexo_appels_propres (. + ((0x180 - .) & 0xfff)) : { *(vexo_appels_propres) }
  vexo_appels_suite (. + ((0xa80 - .) & 0xfff)) : { *(vexo_appels_suite) }
  vexo_marques_elements (. + ((0x480 - .) & 0xfff)) : { *(vexo_marques_elements) *(vexo_marques_conditions) }
  /* (vexo_passes.cpp's routines first, then the room of its marking of the
     calls, marquerappels, 0x7c6 bytes past a boundary of 0x10, which
     decoding runs: it lies after all the code, passes_decodage.) */
  vexo_enligne (. + ((0x340 - .) & 0xfff)) : {
    *libscript_interpreter.a:vexo_passes.cpp.o(vexo_enligne)
    . = ALIGN(0x10);
    . += SIZEOF(.text.interprete) > 0x280 ? 0x7c6 : 0;
    *(vexo_enligne) *(vexo_enligne_vite) *(vexo_enligne_retours) *(vexo_enligne_condition) *(vexo_formes_signees) *(vexo_formes_retenues) }
  vexo_enligne_si (. + ((0x880 - .) & 0xfff)) : { *(vexo_enligne_si) }
  vexo_plans (. + ((0x765 - .) & 0xfff)) : { *(vexo_plans) }
  vexo_rappels_blocs (. + ((0xb00 - .) & 0xfff)) : { *(vexo_rappels_blocs) }
  /* (After vexo_corps.cpp's first routines of these two, the room of
     construireboucles, 0x1280 bytes past a boundary of 0x80, and of
     marquerpaires, 0x1e0, which decoding runs: they lie after all the
     code, corps_decodage.) */
  vexo_refaits (. + ((0xd00 - .) & 0xfff)) : {
    *(vexo_refaits)
    . = ALIGN(0x80);
    . += SIZEOF(.text.interprete) > 0x280 ? 0x1280 : 0;
    *(vexo_refaits_passes)
  }
  vexo_passes_pixels (. + ((0x700 - .) & 0xfff)) : {
    *libscript_interpreter.a:vexo_corps.cpp.o(vexo_passes_pixels)
    . = ALIGN(0x80);
    . += SIZEOF(.text.interprete) > 0x280 ? 0x1e0 : 0;
    *(vexo_passes_pixels)
  }
  vexo_enligne_marques (. + ((0xd80 - .) & 0xfff)) : { *(vexo_enligne_marques) }
  vexo_passes_paires (. + ((0xb80 - .) & 0xfff)) : { *(vexo_passes_paires) }
  vexo_si_compares (. + ((0x000 - .) & 0xfff)) : { *(vexo_si_compares) }
  .text.interprete.suite (. + ((0xf00 - .) & 0xfff)) :
  {
    *(vexo_*)
    *libscript_interpreter.a:*(EXCLUDE_FILE(*libscript_interpreter.a:vexo_passeslongues.cpp.o) .text._Z*)
  }
  /* CONDITION's letters of texts with elements of text tables and of plain
     numbers (vexo_conditionselements.cpp), then their file's start-up
     routine, after all the interpreter's code: nothing of it moves; then
     VARTABLE's letters of vartablecasiers.cpp's second file. The
     section starts at an offset of its own within its page and ends at
     0x982 of its page (0xa82 past the suite's start at 0xf00), where the
     suite ended when the sections after it were tuned: the suite, whose
     routines differ by program and grow with every decoded form, moves none
     of them by its size, and the code after them moves by whole pages. */
  vexo.conditions_elements (. + ((0xa00 - .) & 0xfff)) :
  {
    *(vexo.conditions_elements)
    *(.text.startup._GLOBAL__sub_I_vexo_conditionselements.cpp)
    /* VARTABLE's T, W, X and Y of vartablereprises.cpp, their file's start-up
       routine first, on the page of the start-up routine before them. */
    *(.text.startup._GLOBAL__sub_I_vartablereprises.cpp)
    *(casiers_repris)
    . += ((ADDR(.text.interprete.suite) + 0xa82 - .) & 0xfff);
  }
  /* The numbers of MARKER H, J and K that the passes read
     (vexo_corpsreperes.h), after it likewise. */
  vexo.marques_passes ALIGN(0x80) :
  {
    *(vexo.marques_passes)
    . += ((ADDR(.text.interprete.suite) + 0xa82 - .) & 0xfff);
  }
  /* The kept formulas' steps on whole numbers (vexo_formessignees.cpp),
     likewise after them, ending at the same offset; then the reading of
     their steps' signs, made once with the steps, after them so that none
     of them moves. */
  vexo.formules_entieres ALIGN(0x80) :
  {
    *(vexo.formules_entieres)
    *(vexo.formules_signes)
    . += ((ADDR(.text.interprete.suite) + 0xa82 - .) & 0xfff);
  }
  /* MATHTOOLS' letters of the formulas' texts run from their decoded
     statements (script/instructions/textesformules.cpp), after it, ending
     at the same offset within its page: the code after them moves by whole
     pages. (Their installer lies with the settings letters' one, which the
     start of every program runs.) A program without them gets no room
     here. */
  mathtools_formules :
  {
    *(mathtools_formules)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* DATACOLLECT's letters read into array elements
     (script/instructions/donneeslitterales.cpp), after them, ending at the
     same offset within its page likewise. */
  vexo.donnees_elements :
  {
    *(vexo.donnees_elements)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* CALL C's code of a remainder, RETURN C and G of chains of joined
     steps and CALL D and E of truncated chains (VEXO_APPELS_CALCULES,
     vexo_appelsrapides.h), after them, then CALL B of four or five numbers
     (VEXO_APPELS_NOMBREUX) after those, then RETURN C and G of one
     comparison of an element (vexo_enonces.cpp, VEXO_RETOURS_ELEMENTS),
     ending at the same offset within its page. */
  vexo.appels_calcules ALIGN(0x80) :
  {
    *(vexo.appels_calcules)
    *(vexo.appels_nombreux)
    *(vexo.retours_elements)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The loop letters' short roads (vexo_boucles.cpp) and the arrays the
     passes find again (vexo_corps.cpp), after them likewise: the code after
     them moves by whole pages. */
  vexo.boucles_rapides ALIGN(0x80) :
  {
    *(vexo.boucles_rapides)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* STACK P and Q of texts run from their decoded statements
     (script/instructions/storage/stacktextes.cpp), after them, ending at the
     same offset within its page likewise, with their file's start-up
     routine, which among the program's start-up routines moved every
     routine after them. */
  pile_textes :
  {
    *(pile_textes)
    *(.text.startup._GLOBAL__sub_I_stacktextes.cpp)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* MATHTOOLS E of literal slots run from its decoded statements
     (script/instructions/mathtools.cpp) and the kept formulas' rounding to
     15 digits of their steps (vexo_formessignees.cpp), after them, ending
     at the same offset within its page likewise. */
  mathtools_plage :
  {
    *(mathtools_plage)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* RETURN C and G of remainders of a local or a named variable by a
     literal (vexo_retourssi.cpp), then the marking of RETURN C and G of
     one comparison of an element (VEXO_RETOURS_MARQUES), after them,
     ending at the same offset within its page likewise. */
  vexo.retours_restes ALIGN(0x80) :
  {
    *(vexo.retours_restes)
    *(vexo.retours_marques)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* STACK J, K, L, R and S of numbers run from their decoded statements
     (script/instructions/storage/stackcomptes.cpp), after them, ending at
     the same offset within its page likewise, with their file's start-up
     routine. */
  pile_comptes :
  {
    *(pile_comptes)
    *(.text.startup._GLOBAL__sub_I_stackcomptes.cpp)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* MEMORY D and E as letters of numbers (script/instructions/storage/
     zonesnombres.cpp), which the passes of loops call, then K, then N,
     after them, ending at the same offset within its page likewise. */
  zones_nombres :
  {
    *(zones_nombres)
    *(zones_copies)
    *(zones_curseurs)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The routines of the IF whose last number reads elements that the
     passes run (vexo_corps.cpp, vexo_passeselements.cpp, then the latter's
     start-up routine), after them, ending at the same offset within its
     page likewise. */
  vexo.passes_elements ALIGN(0x80) :
  {
    /* (vexo_corps.cpp's routines first, then the room that its building of
       those loops (construirecorpselements, 0xe40 bytes past a boundary
       of 0x80), which decoding runs, left: it lies after all the code,
       corps_decodage.) */
    *libscript_interpreter.a:vexo_corps.cpp.o(vexo.passes_elements)
    . = ALIGN(0x80);
    . += SIZEOF(.text.interprete) > 0x280 ? 0xe40 : 0;
    *(vexo.passes_elements)
    *(.text.startup._GLOBAL__sub_I_vexo_passeselements.cpp)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The called blocks' assignments into named variables, their reading
     when a form is decoded and their run (vexo_etapesblocs.cpp,
     vexo_blocappel.cpp), after them, ending at the same offset within its
     page likewise. */
  vexo.blocs_nommes ALIGN(0x80) :
  {
    *(vexo.blocs_nommes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* DATATABLES F, G, H, K and L run from their decoded statements
     (script/instructions/storage/datatables.cpp), after them, ending at the
     same offset within its page likewise. */
  tables_donnees ALIGN(0x80) :
  {
    *(tables_donnees)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* MATHTOOLS D and E of literal slots that the passes make as calls
     (vexo_formulespasses.cpp), after them, ending at the same offset
     within its page likewise. */
  vexo.formules_passes ALIGN(0x80) :
  {
    *(vexo.formules_passes)
    *(vexo.formules_passes.directes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The blocks that call themselves by CALL E, run from their first
     statement (vexo_rappels.cpp), after them, ending at the same offset
     within its page likewise. */
  vexo.rappels_compares ALIGN(0x80) :
  {
    *(vexo.rappels_compares)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* MATHTOOLS D's, E's and FONC's slots worked out by the steps with the
     rounding in line that take a value read again from its first reading,
     and the marking of those reads (vexo_formessignees.cpp), after them,
     ending at the same offset within its page likewise. */
  vexo.formules_reprises ALIGN(0x80) :
  {
    /* (the marking and the steps first, then the routines that run the
       steps at 0x1600 bytes in, where they lay: the steps' code took less
       room when their rounding did) */
    vexo_formules_reprises = .;
    *(vexo.formules_reprises)
    . += (. != vexo_formules_reprises) * (vexo_formules_reprises + 0x1600 - .);
    *(vexo.formules_reprises_suite)
    /* (then, in the room left before the section's end, the rarer roads of
       their rounding to 15 digits and the scales of the binades it reads,
       and that rounding alone, which only the tests call) */
    *(vexo.formules_reprises_arrondis)
    *(vexo.formules_reprises_echelles)
    *(vexo.formules_reprises_arrondi)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* CALL B of four or five numbers that read elements, run by their steps
     (VEXO_APPELS_ELEMENTS, vexo_appelsrapides.h), then the table of their
     steps, after them, ending at the same offset within its page
     likewise. */
  vexo.appels_elements ALIGN(0x80) :
  {
    *(vexo.appels_elements)
    *(vexo.appels_elements_etapes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The string operation L of a named text variable into a named numeric
     one (vexo_chaineslongueurs.cpp), after them, with its file's start-up
     routine, which among the program's start-up routines moved every
     routine after them, ending at the same offset within its page
     likewise; then, in the room they leave, CHOICE A into an element of a
     text table (vexo_choixtextes.cpp, VEXO_CHOIX_TEXTES_ELEMENTS): a
     section of its own after pile_litterales moved every section after it
     by a page. */
  vexo.longueurs ALIGN(0x80) :
  {
    *(vexo.longueurs)
    *(.text.startup._GLOBAL__sub_I_vexo_chaineslongueurs.cpp)
    *(vexo.longueurs_choix)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* RETURN G of remainders compared with literals (vexo_retourssi.cpp),
     after them, ending at the same offset within its page likewise. */
  vexo.retours_compares ALIGN(0x80) :
  {
    *(vexo.retours_compares)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* CHOICE C into an array element from a list of literals
     (vexo_choixelements.cpp), then that file's start-up routine, after
     them, ending at the same offset within its page likewise. */
  vexo.choix_elements ALIGN(0x80) :
  {
    *(vexo.choix_elements)
    *(.text.startup._GLOBAL__sub_I_vexo_choixelements.cpp)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The kept formulas' steps whose values, fractions of a power of two of
     few digits, the rounding keeps as they are (vexo_formessignees.cpp),
     after them, ending at the same offset within its page likewise. */
  vexo.formules_dyadiques ALIGN(0x80) :
  {
    /* (the steps first, then the routines that run them at 0x1700 bytes
       in, where they lay, likewise) */
    vexo_formules_dyadiques = .;
    *(vexo.formules_dyadiques)
    . += (. != vexo_formules_dyadiques) * (vexo_formules_dyadiques + 0x1700 - .);
    *(vexo.formules_dyadiques_suite)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* MATHTOOLS D of a literal slot run in place of its direct routine
     (mathtoolsplage.cpp), after them, ending at the same offset within its
     page likewise. */
  mathtools_creneau ALIGN(0x80) :
  {
    *(mathtools_creneau)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The runs of element writes of the called blocks, run from their first
     statement (VEXO_BLOCS_ELEMENTS, vexo_blocappel.h), then their file's
     start-up routine, after them, ending at the same offset within its
     page likewise. */
  vexo.blocs_elements ALIGN(0x80) :
  {
    *(vexo.blocs_elements)
    *(.text.startup._GLOBAL__sub_I_vexo_blocselements.cpp)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* LOOP E of a plain operand compared with a literal (vexo_boucles.cpp,
     sautcompare), after them, ending at the same offset within its page
     likewise. */
  vexo.sauts_compares ALIGN(0x80) :
  {
    *(vexo.sauts_compares)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The called blocks run whole from their first statement
     (VEXO_BLOCS_ENTIERS, vexo_blocappel.h), likewise. */
  vexo.blocs_entiers ALIGN(0x80) :
  {
    *(vexo.blocs_entiers)
    *(vexo.blocs_entiers_sortes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* MATHTOOLS D of a literal slot by the slot's short program
     (vexo_valeurscreneaux.cpp), after them, ending at the same offset
     within its page likewise. */
  vexo.creneaux_courts ALIGN(0x80) :
  {
    *(vexo.creneaux_courts)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* DATATABLES K and L of numbers run in place of their direct routines
     (script/instructions/storage/tablescomptes.cpp), after them, ending at
     the same offset within its page likewise, with their file's start-up
     routine when it has one. */
  tables_comptes ALIGN(0x80) :
  {
    *(tables_comptes)
    *(.text.startup._GLOBAL__sub_I_tablescomptes.cpp)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* STACK F's clearing run from its decoded statements (stackcomptes.cpp,
     VEXO_PILE_VIDAGE), after them, ending at the same offset within its
     page likewise. */
  pile_vidage ALIGN(0x80) :
  {
    *(pile_vidage)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* STACK J and K of a literal mode and a variable position
     (stackcomptes.cpp, VEXO_PILE_LITTERALES), after them, likewise; then,
     in the room their page leaves (a section of a page of its own moved
     all the data after the code by 4 KB): ENDLOOP D of one comparison
     (vexo_enonces.cpp, finboucleDcompare); STACK J and K of a literal mode
     below 1 and a variable position, J's place a variable and K's value a
     literal (stackcomptes.cpp, VEXO_PILE_EN_PLACE). */
  pile_litterales ALIGN(0x80) :
  {
    *(pile_litterales)
    *(vexo.finboucle_comparee)
    *(pile_en_place)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The CALL B of fixed numbers of the blocks run whole
     (VEXO_BLOCS_APPELS_FIXES, vexo_blocappel.h), then the table of the
     steps that read their numbers, after them, likewise. */
  vexo.blocs_appels_fixes ALIGN(0x80) :
  {
    *(vexo.blocs_appels_fixes)
    *(vexo.blocs_appels_fixes_etapes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The loops of DATATABLES K and L run from their first statement, their
     marking and the table of their jumps (vexo_bouclesdonnees.cpp,
     VEXO_BOUCLES_DONNEES), after them, likewise, with their file's
     start-up routine. */
  vexo.boucles_donnees ALIGN(0x80) :
  {
    *(vexo.boucles_donnees)
    *(vexo.boucles_donnees_sortes)
    *(.text.startup._GLOBAL__sub_I_vexo_bouclesdonnees.cpp)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* VARTABLE H, I and M of plain numbers and short chains run from their
     decoded statements (script/instructions/storage/
     vartableenregistrements.cpp), after them, with their file's start-up
     routine, which among the program's start-up routines moved every
     routine after them, and CLOCK K's road past its number when the
     clock's tag or its script's head must be read again
     (vexo_horlogeappel.cpp), out of horloge_lettre's slot; ending at the
     same offset within its page likewise. */
  vartable_enregistrements ALIGN(0x80) :
  {
    *(vartable_enregistrements)
    *(.text.startup._GLOBAL__sub_I_vartableenregistrements.cpp)
    *(horloge_suite)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* MARKER F and G of a text variable or local (vexo_marqueur.cpp:
     recherchetextevariable), and the number searches over markers worked
     out when the walk reaches them (chercherparcalculs), after them,
     ending at the same offset within its page likewise. */
  vexo.marques_textes ALIGN(0x80) :
  {
    *(vexo.marques_textes)
    *(vexo.marques_calculs)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The loops of STACK J and K and the LOOP Ds run from their first
     statement, the entry of the loops of both files and the table of their
     jumps (vexo_bouclespiles.cpp, VEXO_BOUCLES_PILES), after them,
     likewise, with their file's start-up routine. */
  vexo.boucles_piles ALIGN(0x80) :
  {
    *(vexo.boucles_piles)
    *(vexo.boucles_piles_sortes)
    *(.text.startup._GLOBAL__sub_I_vexo_bouclespiles.cpp)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* CALL C of two numbers whose code the run loop has just read
     (vexo_appelsrapides.cpp: appelchiffredeux), after them, then the end
     of the read of a code plus a remainder by a literal (vexo_relais.cpp:
     finreste), after it so that it stays where it lay; ending at the same
     offset within its page likewise. */
  vexo.appels_chiffres ALIGN(0x80) :
  {
    *(vexo.appels_chiffres)
    *(vexo.appels_chiffres_restes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* CALL F whose two numbers tested are remainders (vexo_retourssi.cpp:
     testesrestesF, VEXO_APPELS_RESTES), with their marking;
     ending at the same offset within its page likewise. */
  vexo.appels_restes ALIGN(0x80) :
  {
    *(vexo.appels_restes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The passes of the rejection loops, which their LOOP E hands on
     (vexo_boucles.cpp, passesrejet), after them, likewise. */
  vexo.rejets ALIGN(0x80) :
  {
    *(vexo.rejets)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The passes of the loops whose IFs test elements against literals and
     the routines they call (vexo_controleselements.cpp), after them, ending at
     the same offset within its page likewise. */
  vexo.passes_deux ALIGN(0x80) :
  {
    *(vexo.passes_deux)
    *(vexo.passes_tests)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* STACK P of texts (stacktextes.cpp: prendre), after them, likewise:
     with Q's routine in pile_textes, the two took a page more than that
     section had. */
  pile_textes_suite ALIGN(0x80) :
  {
    *(pile_textes_suite)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The passes of the LOOP D of a STACK K that the routine of the loops
     of STACK J and K runs straight on (vexo_bouclespiles.cpp:
     passesecriture), after them, likewise. */
  vexo.passes_piles ALIGN(0x80) :
  {
    *(vexo.passes_piles)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The kept formulas' steps run without their rounding where each value
     they make is one it keeps (vexo_formessignees_exactes.h), after them,
     likewise. */
  vexo.formules_exactes ALIGN(0x80) :
  {
    /* (programmeexact at the offset within its page where it was tuned,
       in the room that the making of its steps, laid after all the code,
       left) */
    . += 0x600;
    *(vexo.formules_exactes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* CALL B of plain numbers into the running script whose first statement
     is not the SUBROUTINE it goes through (vexo_rappels.cpp:
     rappelplatsansbloc), after them, likewise. */
  vexo.rappels_sans_bloc ALIGN(0x80) :
  {
    *(vexo.rappels_sans_bloc)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The kept formulas' steps resolved once for their runs
     (vexo_formessignees_resolues.h), after them, likewise. */
  vexo.formules_resolues ALIGN(0x80) :
  {
    vexo_formules_resolues = .;
    *(vexo.formules_resolues)
    /* (then FONC's road to them and their rounding alone, which only the
       tests call, then the inverses of the scales that the rounding reads;
       the section ending in the page where it ended when the steps' code
       took more room: no section after it moves) */
    *(vexo.formules_resolues_apres)
    *(vexo.formules_resolues_inverses)
    . = MAX(., vexo_formules_resolues + (. != vexo_formules_resolues) * 0x3000);
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* CALL C whose code is worked out by the general reader, an element
     among its terms (vexo_chiffrescalcules.cpp), after them, likewise. */
  vexo.appels_chiffres_calcules ALIGN(0x80) :
  {
    *(vexo.appels_chiffres_calcules)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* CALL D, E, F and G into a script that opens with comments, through
     the block they go to (vexo_rapide.cpp: retenirentete,
     blocapresentete), and the marking of such scripts' blocks
     (vexo_blocappel.cpp: marquerentete), after them, likewise. */
  vexo.commentaires_entete ALIGN(0x80) :
  {
    *(vexo.commentaires_entete)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The CLOCK K that the passes make at each pass of the loops that
     ENDLOOP A closes (vexo_passes.cpp, vexo_horlogeappel.cpp: appelerhorloge),
     after them, likewise. (Laid after .fini, they took the rest of its
     page: the read-only and written data after them moved by a page, and
     loops that never run them, e_gardes3 among them, ran up to a third
     slower.) In the room after them, CLOCK J run from its decoded
     statements, the marking of K's, J's and G's statements and the road
     that tells them apart (vexo_horlogeappel.cpp: lectureJ): in a page
     section of their own, they moved the file offsets of the code after
     them by two pages, and chaines and choixtextes (bench_interpreter) ran
     a fifth slower with the same instructions. */
  vexo.horloges_passes ALIGN(0x80) :
  {
    *(vexo.horloges_passes)
    /* (J's road where it lay before K's block found among indentations
       and comments: those routines made smaller, the room left) */
    . = MAX(., 0x10b0);
    *(horloge_lectures)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* LOOP E whose last number alone reads elements (vexo_boucles.cpp:
     sautelementsde), after them, likewise. */
  vexo.sauts_elements ALIGN(0x80) :
  {
    *(vexo.sauts_elements)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The IF of one number that reads elements with ELSEIFs that the passes
     run, the check of its shape and what it leaves (VEXO_SINON_ELEMENTS,
     vexo_corps.cpp and vexo_passes.cpp), after them, likewise. */
  vexo.sinon_elements ALIGN(0x80) :
  {
    *(vexo.sinon_elements)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* STACK G and H of their commonest shape run from their decoded
     statements (script/instructions/storage/stackempilements.cpp), after
     them, ending at the same offset within its page likewise, with their
     file's start-up routine. */
  pile_empilements ALIGN(0x80) :
  {
    *(pile_empilements)
    *(.text.startup._GLOBAL__sub_I_stackempilements.cpp)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* CHOICE C of a list of literals that the passes make as calls
     (vexo_formulespasses.cpp: choixenligne, laisserchoix), after them,
     likewise. */
  vexo.choix_passes ALIGN(0x80) :
  {
    *(vexo.choix_passes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The commonest elements of text tables of two indices that the string
     operations read (vexo_elementsgrille.cpp: slotgrillerapide), after
     them, likewise. */
  vexo.grille_rapide ALIGN(0x80) :
  {
    *(vexo.grille_rapide)
    /* CLOCK G run from its decoded statements (vexo_horlogeappel.cpp:
       etiquetteG), in the room after them. */
    *(horloge_etiquettes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* CHOICE B among literals (vexo_choixtextes.cpp: trouverlitteraux),
     after them, likewise. */
  vexo.choix_litteraux ALIGN(0x80) :
  {
    *(vexo.choix_litteraux)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The CALL A that the passes make into blocks of worked-out values that
     hold CONDITION C or more statements (vexo_passes.cpp: blocpourchoix),
     after them, likewise. */
  vexo.appels_choix ALIGN(0x80) :
  {
    *(vexo.appels_choix)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* String operation C's commonest statements run from their decoded form
     (vexo_chainesdecodees.cpp: comparaisoncourte), after them, likewise. */
  vexo.chaines_comparees ALIGN(0x80) :
  {
    *(vexo.chaines_comparees)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* STACK's taking of slot 1 by the start of a list moved up
     (script/instructions/storage/stack.cpp: retirerbase), after them,
     likewise. */
  pile_bases ALIGN(0x80) :
  {
    *(pile_bases)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* RETURN C of one element read alone or with one joined step
     (vexo_enonces.cpp: retourelementun), after them, likewise. */
  vexo.retours_joints ALIGN(0x80) :
  {
    *(vexo.retours_joints)
    /* MARKER N of a literal (vexo_marqueur.cpp: suitereperee), in that
       room: a page section of its own before the end of these moved the
       file offsets of the code after them in bench_interpreter by two
       pages. */
    . = ALIGN(0x80);
    *(reperes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* VARIABLE C of an expression of one operand and steps joined to theirs
     (script/instructions/variablelitterale.cpp: variablejointeC), after
     them, likewise. */
  variable_jointes ALIGN(0x80) :
  {
    *(variable_jointes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The string operations X, T, R and C that the passes make as calls and
     their marking (vexo_textespasses.cpp: chaineenligne), after them,
     likewise. */
  chaines_passes ALIGN(0x80) :
  {
    *(chaines_passes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* MARKER F and G of a text variable or local searched again by what the
     search of the same text left (vexo_marqueur.cpp: recherchetextevue),
     after them, likewise. */
  vexo.textes_vus ALIGN(0x80) :
  {
    *(vexo.marques_textesvus)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* CHOICE A of a list of literals that the passes make as calls
     (vexo_textespasses.cpp: choixAenligne, laisserchoixA), after them,
     likewise. */
  vexo.choix_enligne ALIGN(0x80) :
  {
    *(vexo.choix_enligne)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The second program of the formula texts that operation G works out
     (vexo_formessignees.cpp: evaluertextesigne), after them, likewise. */
  formules_textes_signees ALIGN(0x80) :
  {
    *(formules_textes_signees)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* VARIABLE D of a text literal, E, F and H of literal numbers
     (script/instructions/variablelitterale.cpp: variablelitteraleDtexte,
     variableplateE, variableplateF, variableplateH), after them,
     likewise. */
  variable_caisse ALIGN(0x80) :
  {
    *(variable_caisse)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The calls that the run loop found for the call statements that their
     places gave up (vexo_rapide.cpp: garderautre, reprendregarde), after
     them, likewise. */
  vexo.appels_gardes ALIGN(0x80) :
  {
    *(vexo.appels_gardes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The building of the steps of tabbed loops without their indentations
     and the passes that go on after one (vexo_corps.cpp, vexo_passes.cpp),
     likewise. */
  tabulations ALIGN(0x80) :
  {
    *(tabulations)
    /* (what the CLOCK K that the passes make leaves, vexo_passes.cpp:
       laisserhorloge, in the room after them) */
    *(minuteries)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* MEMORY F, G, H and I run from their decoded statements, by the run
     loop and by the passes (script/instructions/storage/memory.cpp:
     etiquetteF ...), likewise. */
  etiquettes ALIGN(0x80) :
  {
    *(etiquettes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The forms that operation G keeps of the formula texts it read, for a
     text read again (vexo_formeformule.cpp: lireforme), and the passes'
     check of G (vexo_textespasses.cpp: lettreouGparpasse), likewise. */
  formules_gardees ALIGN(0x80) :
  {
    *(formules_gardees)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* An IF's remainder of a plain operand by a literal compared with a
     literal, as the decoding finds it (vexo_decodeur.cpp: marquerreste)
     and as the run loop reads it (vexo_rapide.cpp: lirereste), after them,
     likewise. */
  caisse_restes ALIGN(0x80) :
  {
    *(caisse_restes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* A CHOICE A's mode of FIX, and MOD of it, as the decoding marks it and
     as the run loop's CHOICE reads it (vexo_choixtextes.cpp: marquerfixe,
     valeurfixe), after them, likewise. */
  caisse_fixes ALIGN(0x80) :
  {
    *(caisse_fixes)
    . += ((ADDR(vexo.conditions_elements) + SIZEOF(vexo.conditions_elements) - .) & 0xfff);
  }
  /* The end of the sections above (new ones go before this line): the code
     and the data after them start at the offset within 64 KB where they
     started before the sections after vexo.boucles_donnees were added,
     moved by a multiple of 64 KB. The offset within 64 KB counts, not only
     within the page: with .text 0x21000 on (two of 64 KB and the page a
     routine before vexo.boucles_donnees had gained), the text workloads,
     whose letters lie in .text, lost 5-12 % with none of their code
     changed; moved by five pages, a few workloads that never run the
     sections above lost 5 %. The offset is taken from the end of
     vexo.boucles_rapides, which lay 0x50000 bytes before that of
     vexo.boucles_donnees: the stack's texts and the data tables' loops
     after it may gain pages without moving it. A section before
     vexo.boucles_rapides that gains or loses pages moves this offset by as
     many. */
  . += ((ADDR(vexo.boucles_rapides) + SIZEOF(vexo.boucles_rapides) - .) & 0xffff);
}
INSERT BEFORE .text;

/* The sections that files of the interpreter and of its instructions name
   for the routines they added after all the other code, laid after .text
   (the code of every other library), then, after .fini, those that the
   start or the decoding runs. Each begins at a fixed offset within a page
   of 4 KB, the first address past the section before it with that offset,
   in the order below, in every program that links the interpreter and with
   either linker: a section before them that changes size (any code of the
   program) moves them by whole pages only, and a routine of theirs keeps
   its cache sets. (Left to the linker, as sections of no name in this
   script, they followed the code's size and the order of the files on the
   link line: DATACOLLECT's reader lireA went from 0x230 to 0xb30 of its
   page and the lectures workload lost 7 % with the same instructions.)
   The offsets are those where the bench had them when lireA lay at 0x230.
   A section that grows past the next one's offset pushes it one page on;
   in a program whose start demarrage.ld lays out, the sections it lists
   (the start's installers and the decoding's marks) lie with the start's
   routines and these are empty. A section of code that a file names goes
   into this script: the placement test (placeinterprete.cmake) fails on
   one that it does not lay out, and on one away from its offset. */
SECTIONS
{
  /* MATHTOOLS K and M as letters of numbers (mathtools.cpp), then the
     DATA statements' decoded roads, DATACOLLECT's readers lireA and lireB
     (donneeslitterales.cpp), then MATHTOOLS' settings letters
     (reglages.cpp), then STACK's and VARTABLE's decoded letters of numbers,
     the storage readers (stockage.h) with the room vartablecasiers.cpp
     keeps at its end. */
  mathtools_bornes (. + ((0x690 - .) & 0xfff)) : { *(mathtools_bornes) }
  donnees_lecture (. + ((0x6f0 - .) & 0xfff)) : { *(donnees_lecture) }
  mathtools_reglages (. + ((0xa10 - .) & 0xfff)) : { *(mathtools_reglages) }
  stockage_apres (. + ((0x7a0 - .) & 0xfff)) : { *(stockage_apres) }
  /* FONC's test of primes (vexo_fonctions.cpp), CONDITION J and K's
     search of a marked element (vexo_marqueur.cpp), the marking of the
     blocks that call themselves (vexo_rappels.cpp) and of the bounded
     loops, then the latter's routine of the passes
     (vexo_bornesboucles.cpp). */
  fonctions_premiers (. + ((0x680 - .) & 0xfff)) : { *(fonctions_premiers) }
  marques_conditionnees (. + ((0x800 - .) & 0xfff)) : { *(marques_conditionnees) }
  rappels_marques (. + ((0x860 - .) & 0xfff)) : { *(rappels_marques) }
  bornes_decodage (. + ((0x8a0 - .) & 0xfff)) : { *(bornes_decodage) }
  bornes_boucles (. + ((0x900 - .) & 0xfff)) : { *(bornes_boucles) }
}
INSERT AFTER .text;

/* After all the program's code, past the other libraries' and the sections
   above, at fixed offsets within their pages likewise:
   - the numbers of IF statements worked out once from their steps and
     their reader (vexo_sicompares.cpp) (before them, it moved the code of
     the whole program by six pages);
   - the installers of decoded letters of every file (VEXO_INSTALLATION,
     vexo_lettres.h), in a program whose start demarrage.ld does not lay
     out, where one more moves no routine;
   - CLOCK K's call of a clock's block (clock.cpp), which left execclock,
     and the road of K's decoded statements (vexo_horlogeappel.cpp);
   - FONC's road to the kept formulas (vexo_fonctions.cpp);
   - the marks that decoding makes;
   - the passes' CALL A of the loops of ENDLOOP A and into blocks of worked-out
     values, last. */
SECTIONS
{
  si_compiles (. + ((0xa00 - .) & 0xfff)) : { *(si_compiles) }
  demarrage_installations (. + ((0x430 - .) & 0xfff)) : { *(demarrage_installations) }
  /* CLOCK K's routines (clock.cpp). */
  horloge_appels (. + ((0x2f0 - .) & 0xfff)) : { *(horloge_appels) }
  /* K's decoded statements: their call (vexo_horlogeappel.cpp), 0x1e0
     bytes past the section's offset, where it lay beside the marking's
     reading of a number before that went to horloge_decodage (in a
     program with the interpreter: one without gets no room). */
  horloge_lettre (. + ((0x570 - .) & 0xfff)) : {
    . += SIZEOF(.text.interprete) > 0x280 ? 0x1e0 : 0;
    *(horloge_lettre)
  }
  /* ENDLOOP D of short chains of joined steps, marked when decoding
     (vexo_enonces.cpp: formefinDjointe), in the room before
     fonc_gardees. */
  finboucle_decodage ALIGN(0x10) : { *(finboucle_decodage) }
  fonc_gardees (. + ((0xe00 - .) & 0xfff)) : { *(fonc_gardees) }
  /* The marking of the loops' MATHTOOLS D and E that the passes make
     (vexo_formulespasses.cpp), made when decoding. */
  formules_decodage (. + ((0xe80 - .) & 0xfff)) : { *(formules_decodage) }
  /* K's marking (vexo_horlogeappel.cpp). */
  horloge_decodage (. + ((0x0a0 - .) & 0xfff)) : { *(horloge_decodage) }
  /* The building of the loops that decoding runs (vexo_corps.cpp:
     those of IF statements whose last number reads elements, the loops
     refaits, the pairs of pixels). */
  corps_decodage (. + ((0x500 - .) & 0xfff)) : { *(corps_decodage) }
  /* The marking of the calls that the passes make (vexo_passes.cpp). */
  passes_decodage (. + ((0x7f0 - .) & 0xfff)) : { *(passes_decodage) }
  /* The marking of the blocks that call themselves by CALL E
     (vexo_rappels.cpp). */
  rappels_decodage (. + ((0xfd0 - .) & 0xfff)) : { *(rappels_decodage) }
  /* The marking of CALL B whose numbers read elements
     (vexo_appelstronques.cpp). */
  appels_decodage (. + ((0xaf0 - .) & 0xfff)) : { *(appels_decodage) }
  /* The IFs' modes that the passes set once as they start
     (vexo_passeselements.cpp, sansmodes): in every program after all the
     code. */
  modes_decodage (. + ((0xfa2 - .) & 0xfff)) : { *(modes_decodage) }
  /* ENDLOOP D of short chains of joined steps (vexo_enonces.cpp:
     finboucleDjoint), in the room before sauts_decodage. */
  vexo.finboucle_jointe ALIGN(0x10) : { *(vexo.finboucle_jointe) }
  /* CLOCK I as a letter of numbers (clock.cpp), in the same room. */
  horloge_intervalles ALIGN(0x10) : { *(horloge_intervalles) }
  /* The LOOP E that sautcompare runs, marked when decoding
     (vexo_boucles.cpp); at its end, the check of the CONDITION K and L
     that the passes make as calls (vexo_textespasses.cpp: autretexte), in
     the room after it. */
  sauts_decodage (. + ((0x200 - .) & 0xfff)) : { *(sauts_decodage) }
  /* The CALL A that the passes make in the loops that ENDLOOP A closes
     and into blocks of worked-out values (vexo_passes.cpp), after all the
     code: it moves none of the calls' routines. */
  enligne_calculees (. + ((0x300 - .) & 0xfff)) : { *(enligne_calculees) }
  /* PAIR, IMPAIR and PRM of whole numbers on the decoded roads
     (vexo_fonctions.cpp: fonctionsdecodees), after them: the routines that
     call it keep their sizes and their places. */
  fonctions_decodees (. + ((0x600 - .) & 0xfff)) : { *(fonctions_decodees) }
  /* PPMC (vexo_fonctions.cpp), in the room the page of the latter leaves. */
  fonctions_ppmc (. + ((0x800 - .) & 0xfff)) : { *(fonctions_ppmc) }
  /* STACK N and T (stack.cpp). */
  pile_annulations (. + ((0xa00 - .) & 0xfff)) : { *(pile_annulations) }
  /* The decoding of the LOOP E that sautelementsde runs
     (vexo_decodeur.cpp: boucleEelements). */
  sauts_elements_decodage ALIGN(0x10) : { *(sauts_elements_decodage) }
  /* The conditional calls that the passes decide into blocks of
     worked-out values (vexo_passes.cpp): they move no other routine. */
  enligne_sicalculees ALIGN(0x10) : { *(enligne_sicalculees) }
  /* What the passes find of the conditional calls into a script that
     opens with comments (vexo_passes.cpp: ouvertures), after them. */
  enligne_ouvertures ALIGN(0x10) : { *(enligne_ouvertures) }
  /* The CHOICE C that the passes make as calls, found when decoding
     (vexo_choixcalcules.cpp: choixparpasse). */
  choix_decodage ALIGN(0x10) : { *(choix_decodage) }
  /* The form of a kept or text formula written with blanks, read without
     them (vexo_formeformule.cpp: analysersansblancs), once for each text
     of a slot: it moves none of the routines of the forms. */
  formules_blancs ALIGN(0x10) : { *(formules_blancs) }
  /* MEMORY's text letters and L that the passes make as calls, and their
     marking (vexo_textespasses.cpp), after all the code: they move no
     other routine. */
  textes_passes ALIGN(0x10) : { *(textes_passes) }
  /* The passes of the loops run with the assignments' filter on, the
     routines of vexo_passes.cpp they call and the making of their moves
     when decoding (vexo_passesfiltrees.cpp), last. */
  passes_filtrees ALIGN(0x80) : { *(passes_filtrees) }
  /* (at the offset in its page where it lay when those passes were tuned:
     the passes before it that grow move it and what follows by whole
     pages) */
  passes_filtrees_appels (. + ((0x980 - .) & 0xfff)) : { *(passes_filtrees_appels) }
  filtres_decodage ALIGN(0x10) : { *(filtres_decodage) }
  /* The conditional calls that the passes decide into blocks that hold
     returns (vexo_passes.cpp: prendresiretours), after all of them and after
     the filtered passes, whose routines they move none of. */
  enligne_siretours ALIGN(0x10) : { *(enligne_siretours) }
  /* The CALLs F and G of comparisons of two plain operands, marked when
     decoding (vexo_testescotes.cpp), last. */
  cotes_decodage ALIGN(0x10) : { *(cotes_decodage) }
  /* What MATHTOOLS E checks once of each slot and the count of the
     formulas stored (vexo_formessignees.cpp: verifiercreneau,
     formulestockee), after them. */
  mathtools_plage_verifiee ALIGN(0x10) : { *(mathtools_plage_verifiee) }
  /* The folding of the texts that CHOICE B seeks among literals
     (vexo_choixtextes.cpp: plierlitteraux), made when decoding. */
  choix_plies ALIGN(0x10) : { *(choix_plies) }
  /* The blocks that call themselves and go on after their calls, run
     level after level (vexo_recursions.cpp), and their marking, after all
     the code: they move no other routine. The marking and the section
     after it each at its place within its page, whatever the routine's
     size. */
  vexo.blocs_recursifs ALIGN(0x80) : { *(vexo.blocs_recursifs) }
  /* The rounding of the values of the kept formulas' steps that have no J
     (vexo_formessignees_exactes.h: arrondirlibre), in the room that the
     section after it leaves, at its place within its page whatever the
     size of the section before it. */
  formules_exactes_arrondies (. + ((0x870 - .) & 0xfff)) : { *(formules_exactes_arrondies) }
  recursions_decodage (. + ((0xa80 - .) & 0xfff)) : { *(recursions_decodage) }
  /* The making of those steps and the finding of their names
     (vexo_formessignees_exactes.h: refaireexactes), in the room that the
     section after it leaves, at its place within its page likewise. */
  formules_exactes_faites (. + ((0xe70 - .) & 0xfff)) : { *(formules_exactes_faites) }
  /* The assignments of values that call FONC which the passes run, found
     when decoding (vexo_corps.cpp: foncseul), last. */
  fonc_decodage (. + ((0x990 - .) & 0xfff)) : { *(fonc_decodage) }
  /* The passes' reads of the variables that do not hold a number of the
     plain kind (vexo_passes.cpp: placelente), after all the code: they
     move no routine. */
  passes_lentes ALIGN(0x10) : { *(passes_lentes) }
  /* MATHTOOLS W of 8 and 16 bits straight (mathtools.cpp: bitsWproches),
     after all the code: lettreWnombres, which calls it, keeps its place. */
  mathtools_bits ALIGN(0x80) : { *(mathtools_bits) }
  /* PN of 2 and a whole exponent on the decoded roads (vexo_fonctions.cpp:
     puissancedecodee), after them: fonctionsdecodees keeps its page. */
  fonctions_puissances ALIGN(0x10) : { *(fonctions_puissances) }
  /* The passes of the loops of more steps than the others' passes run
     (vexo_passeslongues.cpp), their code and read-only data, after all
     the code, ending at the offset within 64 KB where the section before
     them ends: what follows, and the read-only data, move by 64 KB. */
  passes_longues ALIGN(0x80) :
  {
    *(passes_longues_boucles)
    *(passes_longues)
    *libscript_interpreter.a:vexo_passeslongues.cpp.o(.text._Z*)
    *(.text.startup._GLOBAL__sub_I_vexo_passeslongues.cpp)
    *libscript_interpreter.a:vexo_passeslongues.cpp.o(.rodata.* .rodatapasses_longues_boucles)
    . += ((ADDR(fonctions_puissances) + SIZEOF(fonctions_puissances) - .) & 0xffff);
  }
  /* What the passes find and check once of the CALL A into blocks that hold
     CONDITION C or more statements (vexo_passes.cpp: prendrechoix), last,
     in the room that the page before the read-only data leaves. */
  enligne_choix_trouves ALIGN(0x10) : { *(enligne_choix_trouves) }
  /* DATACOLLECT A and B of literals, texts and numbers together
     (script/instructions/donneesjointes.cpp), ending at the offset within
     its page where enligne_choix_trouves ends: the section after it keeps
     its offset, one page on, and ends where it ended (its room to 64 KB a
     page less); the read-only data do not move. */
  donnees_jointes ALIGN(0x80) :
  {
    *(donnees_jointes)
    . += ((ADDR(enligne_choix_trouves) + SIZEOF(enligne_choix_trouves) - .) & 0xfff);
  }
  /* CHOICE D to G with array elements among their numbers or for their
     destination (script/instructions/choixrapports.cpp:
     choisirrapportselements and the choosing routines of choixnombres.h),
     last, ending at the offset within 64 KB where enligne_choix_trouves ends: the
     read-only data and the data after them move by 64 KB, the code before
     them not at all. (Laid after .fini without that end, they moved the
     data by three pages: two loops lost 12 and 25 %.) VARTABLE E and P's
     index of the records by their folded text (indextextes.cpp) after
     them, in that room: it moves no other routine. */
  vexo.choix_rapports ALIGN(0x80) :
  {
    *(vexo.choix_rapports)
    . = ALIGN(0x10);
    *(vartable_index)
    /* The commonest X and I of statements without elements
       (vexo_chainescourtes.cpp), then their file's start-up routine (where
       no other script lays it first), in the room that the end below
       leaves after them: no routine moves. */
    . = ALIGN(0x80);
    *(vexo.chaines_courtes)
    *(.text.startup._GLOBAL__sub_I_vexo_chainescourtes.cpp)
    /* CONDITION D and H whose numbers read elements
       (vexo_conditionselements.cpp: lettreDchoisie, lettreHchoisie), in
       that room likewise. */
    . = ALIGN(0x80);
    *(vexo.conditions_choisies)
    /* The working out of the expressions of the blocks that call
       themselves and the marking of their worked-out statements
       (vexo_recursions.cpp: calculforme), in that room likewise. */
    . = ALIGN(0x80);
    *(recursions_calculs)
    /* The reading of the formula texts that operation G keeps the forms of
       (vexo_chaines.cpp: lireformuletexte; vexo_formeformule.cpp:
       lireformetexte), run once for each new text, in that room likewise. */
    . = ALIGN(0x10);
    *(formules_textes)
    /* MATHTOOLS W run from its decoded statements out of the passes
       (mathtools.cpp: bitsdecodes), in that room likewise. */
    . = ALIGN(0x10);
    *(mathtools_w)
    /* The decoder's choice of that road (vexo_corps.cpp: lettresWdecodees)
       after it. */
    . = ALIGN(0x10);
    *(mathtools_w_decodage)
    /* VARIABLE C of a plain value and D of a plain text
       (variablelitterale.cpp: variableplateC, variableplateD) in that room
       likewise. */
    . = ALIGN(0x10);
    *(variable_plates)
    . += ((ADDR(enligne_choix_trouves) + SIZEOF(enligne_choix_trouves) - .) & 0xffff);
  }
}
INSERT AFTER .fini;

/* The zeroed data of MATHTOOLS D's short programs (vexo_valeurscreneaux.cpp,
   0x20 bytes) after .bss, in a page of its own, so that the zeroed data
   the link lays after it (.lbss) moves by that page only; with them what
   the passes found for CLOCK K's blocks (vexo_passes.cpp: Horloges,
   0x1b8 bytes) and the count of MATHTOOLS A's stores
   (vexo_formessignees.cpp: epoqueformules, 8 bytes), then the generations
   of VARTABLE's tables and the string operations' count (vexo_etat.cpp:
   generationstablesvar, 0x50 bytes, epoquechaines, 8) and their search
   index (indextextes.cpp: indextextes, 8 bytes), then the formula texts
   whose forms operation G keeps (vexo_chaines.cpp: textesformules, 8
   bytes), then the walks of MARKER's searches over markers worked out
   (vexo_marqueur.cpp: calculs, 8 bytes) and the texts its searches of a
   variable found (textesvus, 8 bytes), then the calls the run loop found
   that their places gave up (vexo_rapide.cpp: appelesgardes, 8 bytes),
   then what CLOCK J read of each clock's tag (vexo_horlogeappel.cpp:
   lectureshorloges, 0x168 bytes), in the same page. */
SECTIONS
{
  .lbss.valeurs_creneaux : {
    *(.lbss.valeurs_creneaux)
    *(.lbss.horloges)
    *(.lbss.formules_epoque)
    *(.lbss.tablesvar)
    *(.lbss.textes_formules)
    *(.lbss.marques_calculs)
    *(.lbss.appels_gardes)
    *(.lbss.horloges_lues)
    . += SIZEOF(.text.interprete) > 0x280 ? 0x1000 - 0x20 - 0x1b8 - 8 - 0x60 - 8 - 8 - 8 - 8 - 0x168 : 0;
  }
}
INSERT AFTER .bss;
