#include "script/instructions/archive_instr.h"

#include <QFile>

#include <cerrno>
#include <cmath>
#include <cstdio>

#include "archive/cgzipfiles.h"
#include "archive/clszip_unzip.h"
#include "archive/rar.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/outils.h"
#include "script/instructions/outilsfichiers.h"
#include "script/instructions/zim.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

std::array<int16_t, 2> barrezip{0, 0};
void (*afficherbarrearchive)(const std::array<double, 9>&) = nullptr;
void (*cacherbarrearchive)() = nullptr;
void (*avancerbarrezip)(int16_t, int16_t, int32_t) = nullptr;

namespace
{

using outils::confiner;
using outils::lirechemin;
using outils::lirecourt;

// A and B: the packer file to file; the old target stays when the work fails.
void paquet(bool compresser)
{
    std::string source, cible;
    if (!lirechemin(source) || !lirechemin(cible))
        return;
    confiner(source);
    confiner(cible);
    if (source.empty() || cible.empty() || !fichiers::estFichier(source))
        return outils::resultat(0);
    bool ok = compresser ? packer::compresser(source, cible) : packer::decompresser(source, cible);
    outils::resultat(ok && fichiers::estFichier(cible) ? 1 : 0);
}

void zimcreer()
{
    std::string dossier, archive;
    if (!lirechemin(dossier) || !lirechemin(archive))
        return;
    confiner(dossier);
    confiner(archive);
    if (dossier.empty() || archive.empty())
        return outils::resultat(0);
    outils::resultat(Vexo2::creerzim(dossier, archive, 1, codevolumes));
}

void zimextraire()
{
    std::string archive, dossier;
    if (!lirechemin(archive) || !lirechemin(dossier))
        return;
    confiner(archive);
    confiner(dossier);
    if (archive.empty() || dossier.empty())
        return outils::resultat(0);
    // A missing folder is made (one level) by the extraction itself: a .tarvo
    // archive makes it whole with its contents or not at all.
    std::string sans = dossier;
    while (sans.size() > 1 && sans.back() == '\\')
        sans.pop_back();
    if (!fichiers::estDossier(sans) && !fichiers::estDossier(chemins::dossierParent(sans)))
        return outils::resultat(0);
    outils::resultat(Vexo2::extrairezim(archive, dossier, 1));
}

void nomliste()
{
    int32_t n = static_cast<int32_t>(lirenombre(0, 65535, true));
    if (etatexec != 0 || outils::lirecible())
        return;
    std::string t;
    if (Vexo2::nbfichiers != 0 && n < Vexo2::nbfichiers)
        t = traduirechemin(1, Vexo2::listefichiers[static_cast<std::size_t>(n)]);
    rendretexte(t);
}

void rar()
{
    std::string archive, dossier, motdepasse;
    if (!lirechemin(archive) || !lirechemin(dossier) || !lirecourt(motdepasse))
        return;
    confiner(archive);
    confiner(dossier);
    if (archive.empty() || !fichiers::estFichier(archive))
        return outils::resultat(0);
    std::string sans = dossier;
    if (!sans.empty() && sans.back() == '\\')
        sans.pop_back();
    if (sans.empty() || !fichiers::estDossier(sans))
        return outils::resultat(0);
    outils::resultat(Module1::extrairerar(archive, dossier, motdepasse) != 0 ? 1 : 0);
}

// Puts the made zip file at the destination in one step: a rename where
// both lie on one file system, else a copy beside the destination that
// replaces it once whole, the made file deleted only after that. False, the
// destination as it was, when neither works.
bool placerzip(const std::string& fait, const std::string& cible)
{
    const QByteArray de = QFile::encodeName(chemins::versLocal(fait));
    const QByteArray vers = QFile::encodeName(chemins::versLocal(cible));
    if (de.isEmpty() || vers.isEmpty())
        return false;
    if (::rename(de.constData(), vers.constData()) == 0)
        return true;
    if (errno != EXDEV || !fichiers::copier(fait, cible))
        return false;
    fichiers::supprimerFichier(fait);
    return true;
}

// M: zips the source folder into a zip file of that name inside it, then
// moves that file into the destination folder. The made file's path joins
// the source operand and the name without separator, as does the
// destination's. Only a zip file this call wrote is ever moved: when the
// writing fails, both folders stay exactly as they were.
void zipper()
{
    std::string nom, destination, source;
    if (!lirecourt(nom) || !lirechemin(destination) || !lirechemin(source))
        return;
    confiner(destination);
    confiner(source);
    if (destination.empty() || source.empty())
        return outils::resultat(0);
    const std::string fait = source + nom, cible = destination + nom;
    const bool dejala = fichiers::existe(fait);
    CGZipFiles z;
    z.ZipFileName(nom);
    z.RootDirectory(source);
    z.RecurseFolders(true);
    z.AddFile("*.*");
    const int32_t code = z.MakeZipFile();
    const bool ecrit = code == 0 || code == CGZipFiles::ZipLectureImpossible;
    // The writer puts a relative name in its root folder: the made path
    // names that file only when the source operand ends with its separator.
    const QString local = chemins::versLocal(fait);
    const bool celuici = ecrit && !local.isEmpty() && fichiers::estFichier(fait) &&
                         local == chemins::versLocal(cp1252::trim(source) + "\\" + cp1252::trim(nom));
    if (!celuici || local == chemins::versLocal(cible))
        return outils::resultat(code == 0 ? 1 : 0);
    if (placerzip(fait, cible))
        return outils::resultat(code == 0 ? 1 : 0);
    // The zip cannot reach the destination: it goes again, unless it
    // replaced a file of that name.
    if (!dejala)
        fichiers::supprimerFichier(fait);
    outils::resultat(0);
}

void dezipper()
{
    std::string nom, dossierzip, destination;
    if (!lirecourt(nom) || !lirechemin(dossierzip) || !lirechemin(destination))
        return;
    int16_t cote = static_cast<int16_t>(lirenombre(0, 1, true));
    if (etatexec != 0)
        return;
    int16_t index = static_cast<int16_t>(lirenombre(0, 32767, true));
    if (etatexec != 0)
        return;
    confiner(dossierzip);
    confiner(destination);
    if (dossierzip.empty() || destination.empty())
        return;
    barrezip = {static_cast<int16_t>(index + 1), cote};
    if (avancerbarrezip)
        avancerbarrezip(cote, index, 0);
    clsZip_UnZip zip;
    zip.Progress = [](int32_t pourcent, bool&) {
        if (avancerbarrezip && barrezip[0] > 0)
            avancerbarrezip(barrezip[1], static_cast<int16_t>(barrezip[0] - 1), pourcent);
    };
    if (zip.ZipOpen(outils::avecbarre(dossierzip) + nom) && zip.FileCount() > 0)
        zip.ExtractAllFiles(destination, false, true);
    zip.ZipClose();
}

} // namespace

void execarchive()
{
    uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        paquet(true);
        break;
    case 'B':
        paquet(false);
        break;
    case 'C':
        zimcreer();
        break;
    case 'D':
        zimextraire();
        break;
    case 'E': {
        lirenombres(9, 0);
        if (etatexec != 0)
            return;
        std::array<double, 9> v{};
        for (std::size_t i = 0; i < 9; ++i)
            v[i] = tabargs[i];
        if (afficherbarrearchive)
            afficherbarrearchive(v);
        break;
    }
    case 'F':
        if (cacherbarrearchive)
            cacherbarrearchive();
        break;
    case 'G': {
        std::string archive;
        if (!lirechemin(archive))
            return;
        confiner(archive);
        outils::resultat(!archive.empty() && fichiers::estFichier(archive) ? Vexo2::listerzim(archive) : 0);
        break;
    }
    case 'H':
        nomliste();
        break;
    case 'I':
        if (Vexo2::nbfichiers >= 1)
            Vexo2::viderfichiers();
        break;
    case 'J': {
        std::string archive, cible, nom;
        if (!lirechemin(archive) || !lirechemin(cible) || !lirechemin(nom))
            return;
        confiner(archive);
        confiner(cible);
        outils::resultat(Vexo2::extraireentreezim(archive, cible, nom));
        break;
    }
    case 'K': {
        double c = lirenombre(0, 4, true);
        if (etatexec != 0)
            return;
        codevolumes = static_cast<int16_t>(c);
        break;
    }
    case 'L':
        rar();
        break;
    case 'M':
        zipper();
        break;
    case 'N':
        dezipper();
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
