// The data tree of the book tools' tests: a fresh folder holding the root,
// data and temporary folders, with the French texts.
#pragma once

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QString>

namespace livrestest
{

// Points the program's folders into a fresh folder and answers it.
inline QString nouveauxdossiers()
{
    Module1::tabtextes = Module1::textesfrancais();
    const QString base = testenv::freshDir();
    Module1::dossierracine = chemins::versWindows(base + "/Root");
    Module1::dossierdonnees = chemins::versWindows(base + "/data");
    Module1::dossiertemporaire = chemins::versWindows(base + "/Temp");
    for (const std::string& d : {Module1::dossierdonnees + "\\conf", Module1::dossiertemporaire,
                                 Module1::dossierracine + "\\COMMON\\data"})
        fichiers::creerChemin(d);
    return base;
}

} // namespace livrestest
