// Keeps the OpenGL driver mapped for the rest of the run. The GL library
// loads its driver (a module of its folder dri/) with the display's first
// context (the web engine makes one at its start) and unloads it when the
// display is closed, at the application's end; the memory the driver holds
// in its globals would then be reported at the program's end as lost, its
// frames named after no library (or after the next one mapped where it
// stood).
// Kept mapped, its globals still hold what they hold and its frames keep its
// name. Call it before the application closes the display.
#pragma once

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

namespace xvfb
{

// Marks every driver now loaded as never to be unloaded (its dependencies
// with it). Reopened without loading, a module already there only takes the
// flag; the handle is kept on purpose. The modules are reopened once the
// walk over them is over, out of the loader's lock.
inline void garderPiloteGl()
{
    std::vector<std::string> pilotes;
    dl_iterate_phdr(
        [](dl_phdr_info* module, size_t, void* liste) {
            if (module->dlpi_name && std::strstr(module->dlpi_name, "/dri/"))
                static_cast<std::vector<std::string>*>(liste)->push_back(module->dlpi_name);
            return 0;
        },
        &pilotes);
    for (const std::string& pilote : pilotes)
        dlopen(pilote.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace xvfb
