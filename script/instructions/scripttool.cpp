// SCRIPTTOOL: tests, deletes, reads, writes and names the code files of
// SCRIPT, and sets the extension of kind-2 code files.
#include <QFile>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"

namespace Vexo
{

namespace
{

inline constexpr qint64 lecturemax = 65000;

// Kind and number of the code file; false on a status.
bool lirefichier(int& genre, int& n)
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return false;
    genre = static_cast<int>(borner(tabargs[0], 0, 2));
    n = static_cast<int>(borner(tabargs[1], 0, 255));
    return true;
}

bool existe(const std::string& chemin)
{
    return !chemin.empty() && fichiers::estFichier(chemin);
}

// C: the file less its line end; the destination keeps its text when the
// file does not exist.
void lirecode()
{
    int genre, n;
    if (!lirefichier(genre, n))
        return;
    if (!outils::destinationtexte())
        return;
    std::string chemin = fichiercode(genre, n, false);
    if (!existe(chemin))
        return;
    QFile f(chemins::versLocal(chemin));
    if (!f.open(QIODevice::ReadOnly))
        return;
    QByteArray octets = f.read(lecturemax);
    std::string texte;
    if (octets.size() >= 2)
        texte.assign(octets.constData(), static_cast<std::size_t>(octets.size() - 2));
    rendretexte(texte);
}

void ecrire()
{
    int genre, n;
    if (!lirefichier(genre, n))
        return;
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    std::string texte = cp1252::trim(valtexte);
    std::string chemin = fichiercode(genre, n, true);
    if (!chemin.empty())
        fichiers::ecrire(chemin, texte + "\r\n");
}

// E: the path in virtual form (the program's data folder is VEXO:\).
void cheminvirtuel()
{
    int genre, n;
    if (!lirefichier(genre, n))
        return;
    if (!outils::destinationtexte())
        return;
    std::string chemin = fichiercode(genre, n, false);
    if (!existe(chemin)) {
        rendretexte(std::string());
        return;
    }
    rendretexte(traduirechemin(1, chemin));
}

// An extension names no other folder: no separator, no "..", no drive or
// control character.
bool extensionsure(const std::string& e)
{
    if (e.find("..") != std::string::npos)
        return false;
    for (char c : e)
        if (c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) < 32)
            return false;
    return true;
}

void fixerextension()
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    std::string e = cp1252::trim(valtexte);
    if (e.empty() || e[0] != '.')
        e.insert(e.begin(), '.');
    e = cp1252::trim(e);
    if (!extensionsure(e)) {
        etatexec = etaterreur;
        return;
    }
    extensioncode = e;
}

} // namespace

void execscripttool()
{
    int genre, n;
    switch (lirelettre()) {
    case 'A':
        if (lirefichier(genre, n))
            rendrenombre(existe(fichiercode(genre, n, false)) ? 1 : 0);
        break;
    case 'B':
        if (lirefichier(genre, n)) {
            std::string chemin = fichiercode(genre, n, false);
            if (existe(chemin))
                fichiers::supprimerFichier(chemin);
        }
        break;
    case 'C':
        lirecode();
        break;
    case 'D':
        ecrire();
        break;
    case 'E':
        cheminvirtuel();
        break;
    case 'F':
        fixerextension();
        break;
    case 'G':
        outils::rendretexteverif(extensioncode);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
