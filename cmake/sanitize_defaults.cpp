// Run-time defaults of the sanitizers, linked into every executable of a
// TARVO_SANITIZE build. The sanitizer runtimes call these hooks at start-up;
// options from the environment are applied after them.

#define TARVO_CROCHET extern "C" __attribute__((visibility("default"), used)) const char*

TARVO_CROCHET __asan_default_options()
{
    return "detect_leaks=1:check_initialization_order=1:strict_init_order=1";
}

TARVO_CROCHET __lsan_default_options()
{
    return "suppressions=" TARVO_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

TARVO_CROCHET __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
