/*
 * Finds a keyword's code by walking tabmotscles, where the position is the code.
 */
#include "start/motscles.h"

#include "platform/text/cp1252.h"

namespace Module1
{

int codemotcle(std::string_view mot)
{
    for (int i = 0; i < nbmotscles; ++i)
        if (cp1252::equalsNoCase(tabmotscles[i], mot))
            return i;
    return 32000;
}

} // namespace Module1
