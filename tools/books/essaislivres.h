// The book tools' windows under test: the program's folders pointed into a
// fresh folder `base`, with the root folder `base`/Root, and the data's
// conf folder, the temporary folder and the root's COMMON\data made.
#pragma once

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "tools/outils_test.h"

#include <QString>

namespace livrestest
{

template <class Fenetre> class EssaiLivres : public outilstest::EssaiFenetre<Fenetre>
{
protected:
    void SetUp() override
    {
        outilstest::EssaiFenetre<Fenetre>::SetUp();
        Module1::dossierracine = chemins::versWindows(this->base + "/Root");
        for (const std::string& d : {Module1::dossierdonnees + "\\conf", Module1::dossiertemporaire,
                                     Module1::dossierracine + "\\COMMON\\data"})
            fichiers::creerChemin(d);
    }
};

} // namespace livrestest
