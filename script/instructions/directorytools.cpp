#include "script/instructions/directorytools.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStorageInfo>

#include <cmath>

#include "common/ceder.h"
#include "common/lecteurs.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/documents.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/dossiers_collecte.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/outils.h"
#include "script/instructions/outilsfichiers.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

std::string dossierparcouru;

namespace
{

using namespace outils;

// The listing cursor of F, G and H.
std::vector<std::string> curseur;
std::size_t suivant = 0;

void remplacertout(std::string& t, const std::string& de, const std::string& par)
{
    std::size_t p;
    while ((p = t.find(de)) != std::string::npos)
        t.replace(p, de.size(), par);
}

// Folder and extension as C and F combine them: folder + "\" + "*.ext".
std::string motif(std::string dossier, std::string ext, bool etoiles, std::string& dossierseul)
{
    ext = cp1252::trim(ext);
    if (ext.rfind("*.", 0) != 0)
        ext = "*." + ext;
    remplacertout(ext, "..", ".");
    if (etoiles)
        remplacertout(ext, "**", "*");
    if (!dossier.empty() && dossier.back() == '\\')
        dossier.pop_back();
    dossierseul = dossier;
    return ext;
}

bool rendrecible(const std::string& t)
{
    if (lirecible())
        return false;
    rendretexte(t);
    return etatexec == 0;
}

// Sub-folders counted by G, H and N: folders that are neither read-only nor hidden.
std::vector<std::string> sousdossiers(const std::string& dossier)
{
    std::vector<std::string> r;
    for (const std::string& n : fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers, false))
        if (dossiersimple(avecbarre(dossier) + n))
            r.push_back(n);
    return r;
}

void prochain()
{
    if (suivant < curseur.size()) {
        std::string n = curseur[suivant++];
        if (rendrecible(n))
            resultat(1);
        return;
    }
    curseur.clear();
    suivant = 0;
    dossierparcouru.clear();
    if (rendrecible(""))
        resultat(0);
}

void dateheure()
{
    int partie = static_cast<int>(lirenombre(0, 1, true));
    if (etatexec != 0)
        return;
    std::string chemin;
    if (!lirechemin(chemin))
        return;
    std::string dh, f[3];
    if (fichiertrouve(chemin)) {
        QDateTime t = QFileInfo(chemins::versLocal(chemin)).lastModified();
        std::string date = t.toString("dd/MM/yyyy").toStdString();
        std::string heure = t.toString("HH:mm:ss").toStdString();
        dh = date + " " + heure;
        std::string morceau = partie == 1 ? date : heure;
        char sep = partie == 1 ? '/' : ':';
        std::size_t debut = 0;
        for (int i = 0; i < 3; ++i) {
            std::size_t fin = morceau.find(sep, debut);
            f[i] = morceau.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
            if (fin == std::string::npos)
                break;
            debut = fin + 1;
        }
    }
    if (!rendrecible(dh))
        return;
    for (const std::string& x : f)
        if (!rendrecible(x))
            return;
}

long long tailledossier(const std::string& dossier)
{
    long long total = 0;
    QDirIterator it(chemins::versLocal(dossier), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

void partiechemin()
{
    std::string chemin;
    if (!lirechemin(chemin))
        return;
    int partie = static_cast<int>(lirenombre(0, 2, true));
    if (etatexec != 0)
        return;
    std::string t;
    std::size_t p = chemin.rfind(partie == 2 ? '.' : '\\');
    if (p != std::string::npos) {
        if (partie == 0)
            t = traduirechemin(1, cp1252::trim(chemin.substr(0, p)));
        else
            t = cp1252::trim(chemin.substr(p + 1));
    }
    rendrecible(t);
}

void espace()
{
    std::string chemin;
    if (!lirecourt(chemin))
        return;
    chemin = traduirechemin(0, chemin);
    double total = 0, libre = 0;
    if (!chemin.empty()) {
        std::string lecteur = std::string(1, cp1252::upper(chemin[0])) + ":\\";
        QStorageInfo s(chemins::versLocal(lecteur));
        if (s.isValid() && s.isReady()) {
            total = static_cast<double>(s.bytesTotal());
            libre = static_cast<double>(s.bytesFree());
        }
    }
    resultat(total);
    resultat(libre);
}

} // namespace

void razdirectorytools()
{
    Vexo2::nbsousdossiers = 0;
    Vexo2::listesousdossiers.assign(1, std::string());
    curseur.clear();
    suivant = 0;
    dossierparcouru.clear();
}

void execdirectorytools()
{
    uint8_t lettre = lirelettre();
    std::string a, b, c;
    switch (lettre) {
    case 'A':
        if (!lirecourt(a))
            return;
        resultat(fichiertrouve(a) ? static_cast<double>(std::max(0LL, fichiers::taille(a))) : 0);
        break;
    case 'B':
        dateheure();
        break;
    case 'C': {
        if (!lirechemin(a) || !lirecourt(b))
            return;
        confiner(a);
        std::string d;
        std::string m = motif(a, b, true, d);
        resultat(d.empty() || !fichiers::estDossier(d)
                     ? 0
                     : static_cast<double>(fichiers::lister(d, m, fichiers::Sorte::Fichiers, false).size()));
        break;
    }
    case 'D': {
        if (!lirechemin(a))
            return;
        int32_t v = attributs(a);
        resultat(v == attrlecture ? 0 : v == attrcache ? 1 : v == attrsysteme ? 2 : v == attrarchive ? 3 : 4);
        break;
    }
    case 'E': {
        if (!lirechemin(a))
            return;
        int n = static_cast<int>(lirenombre(0, 3, true));
        if (etatexec != 0)
            return;
        confiner(a);
        fixerattribut(a, n == 0 ? attrlecture : n == 1 ? attrcache : n == 2 ? attrsysteme : attrarchive);
        break;
    }
    case 'F': {
        if (!lirechemin(a) || !lirecourt(b))
            return;
        confiner(a);
        std::string d;
        std::string m = motif(a, b, false, d);
        dossierparcouru.clear();
        curseur =
            d.empty() ? std::vector<std::string>() : fichiers::lister(d, m, fichiers::Sorte::Fichiers, false);
        suivant = 0;
        prochain();
        break;
    }
    case 'G':
        if (!lirechemin(a))
            return;
        a = avecbarre(a);
        curseur = cheminpermis(a) ? sousdossiers(a) : std::vector<std::string>();
        suivant = 0;
        dossierparcouru = curseur.empty() ? std::string() : a;
        prochain();
        break;
    case 'H':
        prochain();
        break;
    case 'I': {
        int unite = static_cast<int>(lirenombre(0, 2, true));
        if (etatexec != 0)
            return;
        if (!lirechemin(a))
            return;
        confiner(a);
        if (!a.empty() && a.back() == '\\')
            a.pop_back();
        double t = a.empty() ? 0 : static_cast<double>(tailledossier(a));
        Module1::cederboucle();
        resultat(unite == 1 ? std::floor(t / 1024) : unite == 2 ? std::floor(t / 1048576) : t);
        break;
    }
    case 'J': {
        if (!lirechemin(a))
            return;
        if (lirecible())
            return;
        if (a.empty())
            break;
        std::size_t p = a.rfind('\\');
        std::string d = p == std::string::npos ? std::string() : a.substr(0, p + 1);
        if (!d.empty())
            QDir::setCurrent(chemins::versLocal(d));
        rendretexte(d.empty() ? std::string() : traduirechemin(1, d));
        break;
    }
    case 'K': {
        if (!lirechemin(a) || !lirecourt(b) || !lirecourt(c))
            return;
        confiner(a);
        if (a.empty())
            return resultat(0), passerenonce();
        std::string f = (b.empty() ? "*" : b) + "." + (c.empty() ? "*" : c);
        remplacertout(f, "..", ".");
        remplacertout(f, "**", "*");
        Vexo2::filtrefichiers = cp1252::trim(f);
        Vexo2::viderfichiers();
        Vexo2::nbdossiers = 0;
        Vexo2::collecterdossier(a, "", 0);
        if (Vexo2::nbfichiers == 0)
            Vexo2::viderfichiers();
        resultat(Vexo2::nbfichiers);
        break;
    }
    case 'L': {
        double n = lirenombre(-1e18, 1e18, true);
        if (etatexec != 0)
            return;
        std::string t;
        if (n >= 0 && n < Vexo2::nbfichiers)
            t = Vexo2::listefichiers[static_cast<std::size_t>(n)];
        rendrecible(t);
        break;
    }
    case 'M':
        if (Vexo2::nbfichiers >= 1)
            Vexo2::viderfichiers();
        break;
    case 'N':
        if (!lirechemin(a))
            return;
        confiner(a);
        resultat(a.empty() ? 0 : static_cast<double>(sousdossiers(a).size()));
        break;
    case 'O':
        if (!lirechemin(a))
            return;
        if (fichiertrouve(a))
            documents::montrerproprietes(a);
        break;
    case 'P':
        if (!lirechemin(a))
            return;
        confiner(a);
        razdirectorytools();
        if (!a.empty() && fichiers::estDossier(a))
            Vexo2::collectersousdossiers(a);
        resultat(Vexo2::nbsousdossiers);
        break;
    case 'Q': {
        double n = lirenombre(-1e18, 1e18, true);
        if (etatexec != 0)
            return;
        std::string t;
        if (Vexo2::nbsousdossiers > 0) {
            t = Vexo2::listesousdossiers[static_cast<std::size_t>(borner(n, 0, Vexo2::nbsousdossiers - 1))];
            if (!t.empty() && t.back() == '\\')
                t.pop_back();
        }
        rendrecible(t);
        break;
    }
    case 'R':
        Vexo2::nbsousdossiers = 0;
        Vexo2::listesousdossiers.assign(1, std::string());
        break;
    case 'S':
        resultat(Vexo2::nbsousdossiers);
        break;
    case 'T':
        if (!lirechemin(a))
            return;
        rendrecible(Module1::typelecteur(a));
        break;
    case 'U': {
        if (!lirechemin(a))
            return;
        int32_t v = attributs(a);
        resultat(v < 0 ? 0 : v);
        break;
    }
    case 'V':
        if (!lirechemin(a))
            return;
        rendrecible(a.empty() ? std::string() : QStorageInfo(chemins::versLocal(a)).name().toStdString());
        break;
    case 'W':
        espace();
        break;
    case 'X':
        partiechemin();
        break;
    case 'Y':
        if (!lirechemin(a) || !lirecourt(b))
            return;
        if (!a.empty() && a.back() == '\\')
            a.pop_back();
        rendrecible(documents::trouveexecutable(b, a));
        break;
    case 'Z':
        if (!lirechemin(a))
            return;
        resultat(Vexo2::testerlecteur(a));
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
