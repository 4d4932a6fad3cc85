// Run-time defaults of the sanitizers, linked into every executable of a
// TARVO_SANITIZE build. The sanitizer runtimes call these hooks at start-up;
// options from the environment are applied after them.
//
// TARVO_MOTEUR_WEB is defined in the copy linked into the executables that
// load the web engine's module (tarvo_moteur_web, Sanitize.cmake): the
// engine's own library frees some of its objects with the size of a smaller
// type, which the check of new/delete sizes stops at the first page shown;
// that one check is off there, and only there.
//
// The leak check does not follow the calls of __tls_get_addr: the runtime's
// record of each thread's dynamic TLS blocks takes a block that falls 16
// bytes past a page boundary for one of an old C library, with a header
// before it, and reads the block's place and size from the bytes there;
// the leak check's scan of that range then stops the program at exit
// ("Tracer caught signal 11"), now and then, in any program with threads.
// Those blocks are allocated by the dynamic linker, whose allocations the
// leak check counts as reachable all the same.

#define TARVO_CROCHET extern "C" __attribute__((visibility("default"), used)) const char*

#define TARVO_ASAN_COMMUNES                                                                                  \
    "detect_leaks=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"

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
