// The script generator: the designed window written as one script block.
#include "designer/module2.h"
#include "script/compiler/compilateur.h"

namespace Module2
{

std::string metaelement;

void generescript()
{
    tamponitf = "SUBROUTINE(0)";
    tamponitf += "\r\nENDSUB(A)";
    Vexo::textesource = tamponitf;
    champsitf.clear();
}

std::string elementsomis()
{
    return {};
}

} // namespace Module2
