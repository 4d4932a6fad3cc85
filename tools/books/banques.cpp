/*
 * Builds both bank paths from dossierdonnees at each call, so a changed value is followed.
 */
#include "tools/books/banques.h"

#include "start/globales.h"

namespace tools::livres
{

std::string dossierbanqueB()
{
    return Module1::dossierdonnees + "\\vexo\\vexo2\\Bank-B";
}

std::string dossierbanqueG()
{
    return Module1::dossierdonnees + "\\vexo\\vexo2\\Bank-G";
}

} // namespace tools::livres
