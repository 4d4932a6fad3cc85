// FILETOOLS (142): everyday operations on files and folders, and the
// external share behind tarvo-ext:\. Every result tells what really happened.
#include "script/instructions/filetools.h"

#include <QDir>

#include "common/ceder.h"
#include "common/dossiers.h"
#include "common/lecteurs.h"
#include "common/nompropre.h"
#include "common/operationfichiers.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/outils.h"
#include "script/instructions/outilsfichiers.h"
#include "script/interpreter/vexo.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

using namespace outils;

// The "*.ext" pattern of K to N.
std::string motifextension(const std::string& motif)
{
    std::string m = cp1252::trim(motif);
    if (cp1252::lower(m.substr(0, 2)) != "*.")
        m = "*." + m;
    return m;
}

// The numbered name beside the target: folder\Db-n-name for the first free n.
std::string nomnumerote(const std::string& cible)
{
    std::size_t p = cible.rfind('\\');
    if (p == std::string::npos)
        return std::string();
    std::string dossier = cible.substr(0, p), nom = cible.substr(p + 1);
    for (long long n = 0;; ++n) {
        std::string essai = dossier + "\\Db-" + std::to_string(n) + "-" + nom;
        if (!fichiertrouve(essai) && !fichiers::existe(essai))
            return essai;
    }
}

bool supprimer(const std::string& chemin)
{
    lectureseule(chemin, false);
    return fichiers::supprimerFichier(chemin);
}

// Copies (replacing) then, for a move, deletes the source. True when done.
bool copierfichier(const std::string& source, const std::string& cible, bool deplacer)
{
    if (!fichiers::copier(source, cible))
        return false;
    return !deplacer || supprimer(source);
}

void supprimerdossier()
{
    std::string d;
    if (!lirechemin(d))
        return;
    confiner(d);
    if (d.empty() || !elementtrouve(d))
        return resultat(0);
    Module1::videdossier(d);
    if (fichiers::existe(d))
        Module1::supprimearbre(d);
    resultat(fichiers::existe(d) ? 0 : 1);
}

// K, L, M, N: every file of the folder that matches the pattern.
void parmotif(uint8_t lettre)
{
    std::string source, cible, base, motif;
    if (!lirechemin(source))
        return;
    if (lettre == 'K' || lettre == 'N') {
        if (!lirechemin(cible))
            return;
    } else if (lettre == 'M') {
        if (!lirecourt(base))
            return;
    }
    if (!lirecourt(motif))
        return;
    confiner(source);
    if (lettre == 'K' || lettre == 'N')
        confiner(cible);
    if (source.empty() || ((lettre == 'K' || lettre == 'N') && cible.empty())) {
        Vexo2::viderfichiers();
        return resultat(0);
    }
    source = avecbarre(source);
    cible = avecbarre(cible);
    motif = motifextension(motif);
    Vexo2::viderfichiers();
    Vexo2::listefichiers = fichiers::lister(source, motif, fichiers::Sorte::Fichiers, false);
    const int32_t n = static_cast<int32_t>(Vexo2::listefichiers.size());
    std::string suffixe = motif;
    std::erase(suffixe, '*');
    for (int32_t i = 0; i < n; ++i) {
        const std::string& nom = Vexo2::listefichiers[static_cast<std::size_t>(i)];
        switch (lettre) {
        case 'K':
            copierfichier(source + nom, cible + nom, false);
            break;
        case 'L':
            supprimer(source + nom);
            break;
        case 'M':
            Module1::renommefichier(source + nom, source + base + std::to_string(i) + suffixe);
            break;
        default:
            copierfichier(source + nom, cible + nom, true);
            break;
        }
        Module1::cederboucle();
    }
    Vexo2::viderfichiers();
    resultat(n);
}

// O and P: copy or move without ever overwriting.
void sansecraser(bool deplacer)
{
    std::string source, cible;
    if (!lirechemin(source) || !lirechemin(cible))
        return;
    confiner(source);
    confiner(cible);
    if (cible.empty() || !fichiertrouve(source))
        return resultat(0);
    if (fichiertrouve(cible) || fichiers::existe(cible)) {
        cible = nomnumerote(cible);
        if (cible.empty())
            return resultat(0);
    }
    resultat(copierfichier(source, cible, deplacer) ? 1 : 0);
}

void partage()
{
    std::string hote, nom;
    if (!lirecourt(hote) || !lirecourt(nom))
        return;
    if (hote.empty() || nom.empty()) {
        Module1::dossierexterne.clear();
        return resultat(0);
    }
    Module1::dossierexterne = "\\\\" + Module1::nompropre(hote) + "\\" + cp1252::lower(nom);
    resultat(Module1::lecteurpret(Module1::dossierexterne) != 0 ? 1 : 0);
}

} // namespace

void execfiletools()
{
    uint8_t lettre = lirelettre();
    std::string a, b;
    switch (lettre) {
    case 'A':
        if (!lirechemin(a))
            return;
        resultat(elementtrouve(a) && dossiersimple(a) ? 1 : 0);
        break;
    case 'B':
        if (!lirechemin(a) || !lirechemin(b))
            return;
        confiner(a);
        confiner(b);
        if (a.empty() || b.empty() || elementtrouve(b) || fichiers::existe(b))
            return resultat(0);
        resultat(Module1::renommefichier(a, b) == 0 ? 1 : 0);
        break;
    case 'C':
        if (!lirechemin(a) || !lirechemin(b))
            return;
        confiner(a);
        confiner(b);
        if (a.empty() || b.empty() || !elementtrouve(a))
            return resultat(0);
        Module1::operationfichiers(a, b, Module1::operationcopier);
        resultat(fichiers::existe(b) ? 1 : 0);
        break;
    case 'D':
        if (!lirechemin(a))
            return;
        confiner(a);
        if (!a.empty() && !elementtrouve(a))
            fichiers::creerDossier(a);
        break;
    case 'E':
        supprimerdossier();
        break;
    case 'F':
        if (!lirechemin(a))
            return;
        resultat(fichiertrouve(a) && !dossiersimple(a) ? 1 : 0);
        break;
    case 'G':
        if (!lirechemin(a) || !lirechemin(b))
            return;
        confiner(a);
        confiner(b);
        if (a.empty() || b.empty() || fichiertrouve(b) || fichiers::existe(b))
            return resultat(0);
        resultat(Module1::renommefichier(a, b) == 0 ? 1 : 0);
        break;
    case 'H':
    case 'I':
        if (!lirechemin(a) || !lirechemin(b))
            return;
        confiner(a);
        confiner(b);
        if (b.empty() || !fichiertrouve(a))
            return resultat(0);
        resultat(copierfichier(a, b, lettre == 'I') ? 1 : 0);
        break;
    case 'J': {
        if (!lirechemin(a))
            return;
        confiner(a);
        if (!fichiertrouve(a))
            return resultat(0);
        std::string dossier, nom;
        separer(a, dossier, nom);
        bool ok = true;
        if (joker(nom)) {
            for (const std::string& n : fichiers::lister(dossier, nom, fichiers::Sorte::Fichiers, false))
                ok = supprimer(dossier + "\\" + n) && ok;
        } else {
            ok = supprimer(a);
        }
        resultat(ok ? 1 : 0);
        break;
    }
    case 'K':
    case 'L':
    case 'M':
    case 'N':
        parmotif(lettre);
        break;
    case 'O':
    case 'P':
        sansecraser(lettre == 'P');
        break;
    case 'Q':
        partage();
        break;
    case 'R':
        resultat(!Module1::dossierexterne.empty() && Module1::lecteurpret(Module1::dossierexterne) != 0 ? 1
                                                                                                        : 0);
        break;
    default:
        break;
    }
    if (lettre <= 'P')
        Module1::cederboucle();
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
