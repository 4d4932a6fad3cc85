// Run-time defaults of the sanitizers, linked into every executable of a
// TARVO_SANITIZE build. The sanitizer runtimes call these hooks at start-up;
// options from the environment are applied after them.
//
// TARVO_MOTEUR_WEB is defined in the copy linked into the executables that
// load the web engine's module (tarvo_moteur_web, Sanitize.cmake): the
// engine's own library frees some of its objects with the size of a smaller
// type, which the check of new/delete sizes stops at the first page shown;
// that one check is off there, and only there.

#define TARVO_CROCHET extern "C" __attribute__((visibility("default"), used)) const char*

#define TARVO_ASAN_COMMUNES "detect_leaks=1:check_initialization_order=1:strict_init_order=1"

TARVO_CROCHET __asan_default_options()
{
#ifdef TARVO_MOTEUR_WEB
    return TARVO_ASAN_COMMUNES ":new_delete_type_mismatch=0";
#else
    return TARVO_ASAN_COMMUNES;
#endif
}

TARVO_CROCHET __lsan_default_options()
{
    return "suppressions=" TARVO_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

TARVO_CROCHET __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
