// The walk behind the .tarvo writer: a folder's files, then each of its
// sub-folders, depth first, every listing sorted without regard to case.
// Names starting "." are neither listed nor entered; symbolic links are
// neither followed nor listed (they are counted); other special files are
// passed over. It stops at the first name the layout cannot hold.
#pragma once

#include "archive/tarvo.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo::interne
{

struct Parcours {
    struct Fichier {
        std::string nom;  // stored path: lower case, "\" between levels
        QByteArray local; // the file on disk
        int64_t taille = 0;
        std::size_t dossier = 0; // its folder in `dossiers` (0: the walked folder)
    };
    struct Dossier {
        std::string nom; // stored path with its closing "\" ("" for the walked folder)
        bool tientFichier = false;
    };
    std::vector<Fichier> fichiers;
    std::vector<Dossier> dossiers; // the walked folder first, then in walk order
    int64_t octets = 0;
};

// Walks the local folder `racine`. Answers Ok, or NomImpossible (a name
// outside Windows-1252, holding "\" or a control character, refused by the
// guard, equal in lower case to another name of its folder, a path over
// 32,767 bytes, or a folder too deep for the system to open) or
// TropDeFichiers, with the name at fault; `liens` counted.
Resultat parcourir(const QByteArray& racine, Parcours& p);

} // namespace tarvo::interne
