// vexo-harness: compiles Vexo script files as scripts 10, 20 ... and prints
// the compiled bytes (--bytes) or the listing of the stored bytecode (--list).
// --window makes no stream: its output is written once it ends.
#include <csignal>
#include <cstdio>
#include <ext/stdio_sync_filebuf.h>
#include <ostream>

#include "tests/harness/harness.h"

int main(int argc, char** argv)
{
    // A file-size limit makes a write fail, which the script's saver
    // reports, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "--window") {
        std::string sortie, erreurs;
        const int code = harness::lancerfenetre(arguments, sortie, erreurs);
        std::fputs(erreurs.c_str(), stderr);
        std::fputs(sortie.c_str(), stdout);
        return code;
    }
    // The standard output and error as std::cout and std::cerr write them.
    __gnu_cxx::stdio_sync_filebuf<char> sortie(stdout), erreurs(stderr);
    std::ostream fluxsortie(&sortie), fluxerreurs(&erreurs);
    return harness::principal(arguments, fluxsortie, fluxerreurs);
}
