// FILELISTBOX: file lists inside the sheet (`File`, kind 43) and on the
// window (`FileF`, kind 44), seventeen of each from the start: the files of
// a folder that match a pattern, several chosen at once with Shift and
// Ctrl. A double click on a file runs the event tag (the window's element
// events); N calls it from the statement. T and U copy a folder's file
// names into a combo box or a list box.
#include "common/nompropre.h"
#include "platform/forms/filelistbox.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes/fichiers_listes.h"
#include "script/gadgets/listes/vues.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace fichierslistes
{

std::string motifliste(const std::string& motif)
{
    const std::string t = cp1252::trim(motif);
    if (t.empty() || t.rfind("*.", 0) == 0)
        return t;
    return (t[0] == '.' ? "*" : "*.") + t;
}

MotifScan motifscan(const std::string& motif)
{
    std::string m = cp1252::trim(motif);
    if (m.empty())
        return {"*.*", 0};
    if (m.rfind("*.", 0) != 0)
        m = "*." + m;
    auto remplacer = [&m](const char* de, const char* vers) {
        for (std::size_t p = m.find(de); p != std::string::npos; p = m.find(de, p + 1))
            m.replace(p, 2, vers);
    };
    remplacer("..", ".");
    remplacer("**", "*");
    // Only a plain extension comes off the names: "*.txt" shows notes.txt
    // as Notes, "*.*" or "*.t?t" show whole names.
    const bool joker = m.find_first_of("*?", 1) != std::string::npos;
    return {m, joker ? 0 : static_cast<int>(m.size()) - 1};
}

std::vector<std::string> nomsfichiers(const std::string& dossier, const std::string& motif)
{
    const MotifScan s = motifscan(motif);
    std::vector<std::string> noms;
    for (const std::string& f : fichiers::lister(dossier, s.motif, fichiers::Sorte::Fichiers, false)) {
        std::string nom = cp1252::trim(f);
        if (s.coupe > 0 && static_cast<int>(nom.size()) >= s.coupe)
            nom.resize(nom.size() - static_cast<std::size_t>(s.coupe));
        noms.push_back(Module1::nompropre(nom));
    }
    return noms;
}

} // namespace fichierslistes

namespace
{

using namespace gadgets;
using namespace fichierslistes;
using forms::FileListBox;

FileListBox* fichiers(const Element& e)
{
    return e.comme<FileListBox>();
}

bool creer(const Element& e)
{
    return fichierslistes::creer(e, gadgets::etiquette);
}

bool lirefichier(const Element& e)
{
    FileListBox* l = fichiers(e);
    rendrechaine(l ? l->fileName() : std::string());
    return false;
}

// R: from the element named, the first list shown (mode 1) or hidden (0), or -1.
bool chercherliste(const Element& e)
{
    rendre(fichierslistes::chercher(e, e.index, drapeau(tabargs[2])));
    return false;
}

bool relire(const Element& e)
{
    if (FileListBox* l = fichiers(e))
        l->refresh();
    return false;
}

// T and U: twin; folder; target; pattern.
bool scanner(bool combo)
{
    if (!nombres(1))
        return false;
    const bool feuille = surfacefeuille(tabargs[0]);
    std::string dossier, motif;
    if (!texte(dossier) || !nombres(1) || !texte(motif))
        return false;
    dossier = cheminreel(dossier);
    if (dossier.empty() || dossier.back() != '\\')
        dossier += '\\';
    remplircible(feuille, combo, tabargs[0], nomsfichiers(dossier, motif));
    return false;
}

bool scannercombo(const Element&)
{
    return scanner(true);
}

bool scannerliste(const Element&)
{
    return scanner(false);
}

// V: "txt" and ".txt" become "*.txt"; a blank text keeps the pattern.
bool motif(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    const std::string m = motifliste(t);
    if (FileListBox* l = fichiers(e); l && !m.empty())
        l->setPattern(m);
    return false;
}

bool compter(const Element& e)
{
    FileListBox* l = fichiers(e);
    rendre(l ? l->listCount() : 0);
    return false;
}

// X: file i (limited to the files): its name, then 1 when it is chosen.
bool lireentree(const Element& e)
{
    FileListBox* l = fichiers(e);
    const int n = l ? l->listCount() : 0;
    const int i = static_cast<int>(borner(tabargs[2], 0, std::max(0, n - 1)));
    if (rendrechaine(n > 0 ? l->list(i) : std::string()))
        rendre(oui(n > 0 && l->selected(i)));
    return false;
}

bool choixfait(const Element& e)
{
    FileListBox* l = fichiers(e);
    bool choix = false;
    for (int i = 0; l && i < l->listCount() && !choix; ++i)
        choix = l->selected(i);
    rendre(oui(choix));
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 6, creer},        {'Q', 2, lirefichier},  {'R', 3, chercherliste}, {'S', 2, relire},
    {'T', 0, scannercombo}, {'U', 0, scannerliste}, {'V', 2, motif},         {'W', 2, compter},
    {'X', 3, lireentree},   {'Y', 2, choixfait},
};

} // namespace

void execfilelistbox()
{
    executerlettre(lettres, lettrescommunes(), lirelettre(),
                   [](const Lettre& l) { return elementlettre(l, genres::file); });
}

} // namespace Vexo
