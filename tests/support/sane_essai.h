// For tests through SANE's test backend: keeps the backend mapped for the
// rest of the run. SANE's front end unloads its backends at each exit; the
// memory the backend still holds then would be reported at the program's
// end as lost, its frames named after no library (or after the next one
// mapped where it stood). Kept mapped, its globals still hold what they
// hold and its frames keep its name. Call it in a test, before SANE starts
// (not before main: a program may look then whether SANE is mapped).
#pragma once

#include <dlfcn.h>

namespace testenv
{

// Whether the test backend is there (TARVO_SANE_BACKENDS: SANE's folder of
// backends, from its package's configuration).
inline bool garderBackendSane()
{
    static void* const backend = dlopen(TARVO_SANE_BACKENDS "/libsane-test.so.1", RTLD_NOW | RTLD_NODELETE);
    return backend != nullptr;
}

} // namespace testenv
