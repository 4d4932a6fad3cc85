// KERVA A to F: the frame, the database root and the databases.
#include <array>

#include "common/dossiers.h"
#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/database/catalogue/descripteur.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/kerva/kerva.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/interpreter/vexo.h"
#include "start/globales.h"

namespace Vexo2
{

namespace op = operandes;

namespace
{

// The folder of a root mode, made as far as it can be; empty when the mode
// has nothing to stand on.
std::string dossierracine(int32_t mode)
{
    if (mode == 2) {
        if (Module1::dossierexterne.empty())
            return {};
        const std::string dossier = Module1::dossierexterne + "\\tarvo\\kerva";
        // The external folder lies outside a confined program's folders.
        if (!Vexo::cheminpermis(dossier))
            return {};
        if (!fichiers::estDossier(dossier)) {
            fichiers::creerDossier(dossier);
            Vexo::ceder(0);
        }
        return fichiers::estDossier(dossier) ? dossier : std::string();
    }
    std::string dossier;
    if (mode == 1) {
        const std::string programme = cp1252::trim(Module1::progcourant);
        if (programme.size() <= 4)
            return {};
        dossier = programme.substr(0, programme.size() - 4) + "-ddn";
    } else {
        dossier = Module1::dossierracine;
        if (dossier.empty())
            return {};
    }
    fichiers::creerDossier(dossier);
    dossier += "\\Kerva";
    fichiers::creerDossier(dossier);
    return dossier;
}

void lettreA()
{
    int32_t mode = 0;
    if (!op::entier(mode, 0, 2))
        return;
    const std::string dossier = dossierracine(mode);
    fermertables();
    if (dossier.empty()) {
        racinebases.clear();
        op::resultat(0);
        return;
    }
    racinebases = dossier + "\\";
    chargerbases();
    op::resultat(nbbases);
}

// Removes a database's folder with everything in it.
void supprimerdossier(const std::string& dossier)
{
    Module1::videdossier(dossier);
    if (fichiers::existe(dossier)) {
        Module1::supprimearbre(dossier);
        Vexo::ceder(0);
    }
}

void lettreB()
{
    int32_t mode = 0;
    std::string nom;
    if (!op::entier(mode, 0, 2) || !op::nom(nom))
        return;
    if (racinebases.empty() || !nomdefichier(nom)) {
        op::resultat(0);
        return;
    }
    fermertables();
    const std::string dossier = chemindossierbase(nom);
    int statut = 0;
    if (mode == 0) {
        // A descriptor that cannot be written takes its new folder away.
        if (!fichiers::existe(dossier) && fichiers::creerDossier(dossier)) {
            statut = ecrirebnxneuf(nom) ? 1 : 0;
            if (statut == 0)
                fichiers::supprimerDossierVide(dossier);
        }
    } else if (fichiers::estDossier(dossier)) {
        // Emptied: the new descriptor is made first; nothing goes when it
        // cannot be.
        EntreeBase vide;
        vide.nom = nom;
        vide.date = datedujour();
        fichierfixe::Lot lot;
        if (mode == 1 || (lot.ecrire(cheminbnx(nom), textebnx(vide)) && lot.valider())) {
            supprimerdossier(dossier);
            if (mode == 1 && fichiers::estFichier(cheminbnx(nom)))
                fichiers::supprimerFichier(cheminbnx(nom));
            if (mode == 2)
                fichiers::creerDossier(dossier);
            statut = 1;
        }
    }
    chargerbases();
    op::resultat(statut);
}

// Renames the folder first; the descriptor follows under the new name, and
// the old one goes only once the new one is written.
int renommerbase(const std::string& nom, const std::string& nouveau)
{
    const int16_t b = chercherbase(nom);
    if (b == introuvable || !fichiers::estDossier(chemindossierbase(nom)) ||
        fichiers::existe(chemindossierbase(nouveau)) || fichiers::existe(cheminbnx(nouveau)))
        return 0;
    fermertables();
    if (!fichierfixe::renommersur(chemindossierbase(nom), chemindossierbase(nouveau)))
        return 0;
    EntreeBase& base = catbases[static_cast<std::size_t>(b)];
    const std::string ancien = base.nom;
    base.nom = nouveau;
    if (!ecrirebnx(0, b)) {
        fichiers::renommer(chemindossierbase(nouveau), chemindossierbase(nom));
        base.nom = ancien;
        relirebnx(b);
        return 0;
    }
    fichiers::supprimerFichier(cheminbnx(nom));
    chargerbases();
    return 1;
}

void lettreC()
{
    std::string nom, nouveau;
    if (!op::nom(nom) || !op::nom(nouveau))
        return;
    const bool valide = op::racineprete() && !nom.empty() && nomdefichier(nouveau) && nom != nouveau;
    op::resultat(valide ? renommerbase(nom, nouveau) : 0);
}

void lettreE()
{
    int32_t position = 0;
    if (!op::entier(position, 0, nbbases))
        return;
    std::string nom;
    if (op::racineprete() && position < nbbases)
        nom = catbases[static_cast<std::size_t>(position)].nom;
    op::resultattexte(nom);
}

void lettreF()
{
    std::string nom;
    if (!op::nom(nom))
        return;
    const int16_t b = chercherbase(nom);
    op::resultat(b == introuvable ? -1 : b);
}

void bases()
{
    lettresbases(static_cast<char>(Vexo::octet(Vexo::ptrinstr - 1)));
}
void tables()
{
    lettrestables(static_cast<char>(Vexo::octet(Vexo::ptrinstr - 1)));
}
void champs()
{
    lettreschamps(static_cast<char>(Vexo::octet(Vexo::ptrinstr - 1)));
}

constexpr std::array<Vexo::stockage::Lettre, 26> branches = {
    bases,  bases,  bases,  bases,  bases,  bases,  tables, tables, tables, tables, tables, tables, champs,
    champs, champs, champs, champs, champs, champs, champs, champs, champs, champs, champs, champs, champs,
};

} // namespace

void lettresbases(char lettre)
{
    switch (lettre) {
    case 'A':
        return lettreA();
    case 'B':
        return lettreB();
    case 'C':
        return lettreC();
    case 'D':
        op::resultat(nbbases);
        return;
    case 'E':
        return lettreE();
    default:
        return lettreF();
    }
}

void execkerva()
{
    Vexo::stockage::executerlettre(branches);
}

} // namespace Vexo2
