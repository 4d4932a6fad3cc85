// vexo-harness: compiles Vexo script files as scripts 10, 20 ... and prints
// the compiled bytes (--bytes) or the listing of the stored bytecode (--list).
#include <csignal>
#include <iostream>

#include "tests/harness/harness.h"

int main(int argc, char** argv)
{
    // A file-size limit makes a write fail, which the script's saver
    // reports, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return harness::principal(arguments, std::cout, std::cerr);
}
