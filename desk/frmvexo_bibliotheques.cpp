// The picture and object libraries of the utilities and image pages: for
// each, a theme list, a sub-folder list and a file list under
// <root>\COMMON\data\pictures\ (or objets\), the viewer that shows the file
// chosen and the box that shows its virtual path; the page's buttons step
// through the file list and copy the file on show into the program's data
// folder.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/outilsfichiers.h"
#include "start/globales.h"
#include "start/textes.h"

#include <algorithm>

namespace Module1
{

namespace
{

// One library's folder under the root and its controls' numbers.
struct Bibliotheque {
    const char* dossier;
    int theme, sousdossier, fichier; // Combo1 indices
    int chemin;                      // Text9 index
    int visionneuse;
    const char* cible; // the sub-folder of the program's data folder a copy goes to
};

constexpr Bibliotheque images{"\\COMMON\\data\\pictures\\", 12, 13, 16, 18, 1, "Pictures"};
constexpr Bibliotheque objets{"\\COMMON\\data\\objets\\", 14, 15, 17, 19, 2, "Objets"};

bool imagelistee(const std::string& nom)
{
    if (nom.size() < 4)
        return false;
    const std::string fin = cp1252::lower(nom.substr(nom.size() - 4));
    for (const char* e : {".cbm", ".jpg", ".bmp", ".gif", ".png"})
        if (fin == e)
            return true;
    return false;
}

// Folders as the lists take them: plain folders only (a read-only, hidden
// or system folder is left out).
std::vector<std::string> sousdossiers(const std::string& dossier)
{
    std::vector<std::string> noms = fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers, false);
    std::erase_if(noms, [&](const std::string& n) { return !Vexo::outils::dossiersimple(dossier + n); });
    return noms;
}

void remplir(forms::ComboBox& liste, const std::vector<std::string>& noms)
{
    for (const std::string& nom : noms)
        if (const std::string n = cp1252::trim(nom); !n.empty())
            liste.addItem(nompropre(n));
}

} // namespace

// ---- Listers.

static void listerthemes(FrmVexo& f, const Bibliotheque& b)
{
    for (int n : {b.theme, b.sousdossier, b.fichier})
        f.Combo1(n).clear();
    remplir(f.Combo1(b.theme), sousdossiers(dossierracine + b.dossier));
    f.Text9(b.chemin).setText("");
}

static void listersousdossiers(FrmVexo& f, const Bibliotheque& b)
{
    f.Combo1(b.sousdossier).clear();
    f.Combo1(b.fichier).clear();
    const std::string theme = cp1252::trim(f.Combo1(b.theme).text());
    if (theme.empty())
        return;
    remplir(f.Combo1(b.sousdossier), sousdossiers(dossierracine + b.dossier + theme + "\\"));
    f.Text9(b.chemin).setText("");
}

// The library folder of the theme and sub-folder shown, ending "\"; "" when
// either list shows nothing.
static std::string dossierchoisi(FrmVexo& f, const Bibliotheque& b)
{
    const std::string theme = cp1252::trim(f.Combo1(b.theme).text());
    const std::string sous = cp1252::trim(f.Combo1(b.sousdossier).text());
    if (theme.empty() || sous.empty())
        return {};
    return dossierracine + b.dossier + theme + "\\" + sous + "\\";
}

static void listerfichiers(FrmVexo& f, const Bibliotheque& b)
{
    f.Combo1(b.fichier).clear();
    const std::string dossier = dossierchoisi(f, b);
    if (dossier.empty())
        return;
    std::vector<std::string> noms = fichiers::lister(dossier, "*.*", fichiers::Sorte::Fichiers, false);
    noms.erase(std::remove_if(noms.begin(), noms.end(),
                              [](const std::string& n) { return !imagelistee(cp1252::trim(n)); }),
               noms.end());
    remplir(f.Combo1(b.fichier), noms);
    f.Text9(b.chemin).setText("");
}

void FrmVexo::listerimages()
{
    listerthemes(*this, images);
}

void FrmVexo::listerobjets()
{
    listerthemes(*this, objets);
}

void FrmVexo::listerimagesdossier()
{
    listersousdossiers(*this, images);
}

void FrmVexo::listerobjetsdossier()
{
    listersousdossiers(*this, objets);
}

void FrmVexo::listerimagesfichiers()
{
    listerfichiers(*this, images);
}

void FrmVexo::listerobjetsfichiers()
{
    listerfichiers(*this, objets);
}

// The path as a script reaches it: in small letters, the root of the
// virtual drives and "\common\" written "COMMON:\".
std::string cheminvirtuel(const std::string& chemin)
{
    const std::string bas = cp1252::lower(chemin);
    return cp1252::replaceAll(bas, cp1252::lower(dossierracine) + "\\common\\", "COMMON:\\");
}

// ---- Choices 12 to 17.

static void montrerfichier(FrmVexo& f, const Bibliotheque& b)
{
    f.cachervisionneuse(b.visionneuse);
    const std::string nom = cp1252::trim(f.Combo1(b.fichier).text());
    const std::string dossier = dossierchoisi(f, b);
    if (nom.empty() || dossier.empty())
        return;
    f.Combo1(b.fichier).setTag(dossier);
    const std::string chemin = dossier + nom;
    f.Text9(b.chemin).setText(cheminvirtuel(chemin));
    f.afficherimage(std::to_string(b.visionneuse), chemin);
}

void FrmVexo::choixbibliotheque(int index)
{
    const Bibliotheque& b = index == 12 || index == 13 || index == 16 ? images : objets;
    if (index == b.theme) {
        listersousdossiers(*this, b);
    } else if (index == b.sousdossier) {
        listerfichiers(*this, b);
    } else {
        montrerfichier(*this, b);
        return;
    }
    cachervisionneuse(b.visionneuse);
    Text9(b.chemin).setText("");
}

// ---- The image page's buttons.

// The previous (pas -1) or next (pas 1) entry of a file list, shown through
// its choice.
static void pasfichier(forms::ComboBox& liste, int pas)
{
    if (liste.listCount() == 0)
        return;
    const int i = liste.listIndex();
    if (pas < 0 ? i < 1 : i + 1 >= liste.listCount())
        return;
    liste.setListIndex(i + pas);
}

// The file on show copied into the program's data folder, under
// Pictures or Objets, once the user agrees.
static void copierdansprogramme(FrmVexo& f, const Bibliotheque& b)
{
    forms::ComboBox& liste = f.Combo1(b.fichier);
    const std::string nom = liste.text();
    if (cp1252::trim(nom).empty() || cp1252::trim(f.dossierressources).empty())
        return;
    if (!fichiers::existe(f.dossierressources))
        fichiers::creerChemin(f.dossierressources);
    const std::string source = liste.tag();
    if (source.empty())
        return;
    const std::string cible = f.dossierressources + "\\" + b.cible;
    if (!fichiers::existe(cible))
        fichiers::creerDossier(cible);
    if (f.dialogues.choix(0, {texte(509) + " VEXO:\\", texte(18)}) != 7)
        return;
    fichiers::copier(source + nom, cible + "\\" + nom);
    f.dialogues.texte(510);
}

void FrmVexo::brancherbibliotheques()
{
    for (int n = 1; n <= 17; ++n)
        Combo1(n).onClick = [this, n] { Combo1_Click(n); };
    for (auto [bouton, b, pas] :
         {std::tuple{19, &images, -1}, {49, &images, 1}, {50, &objets, -1}, {51, &objets, 1}})
        btoolbar17(bouton).onClick = [this, b = b, pas = pas] {
            entreebouton17();
            pasfichier(Combo1(b->fichier), pas);
        };
    for (auto [bouton, b] : {std::pair{52, &images}, {53, &objets}})
        btoolbar17(bouton).onClick = [this, b = b] {
            entreebouton17();
            copierdansprogramme(*this, *b);
        };
    branchervisionneuses();
    brancherboutons7();
}

} // namespace Module1
