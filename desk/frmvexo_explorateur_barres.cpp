// The nine explorer bars docmodele(0..8): each control shows one level of
// its root folder, a bar per accepted sub-folder and an item per matching
// file in it, all filled by one routine from the bar's root, pattern and
// key rules. Each control keeps its selection record in `selbarres`.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "controls/toolboxbar.h"
#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_elements.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"

#include <QFileInfo>

namespace Module1
{

namespace
{

// Bars 5 and 8 hold programs and take the second icon; the items of the other bars take the first.
constexpr int iconefichier = 47, iconeprogramme = 143;

// The case is ignored, so "Pong-DDN" counts, and so does a name that is just "-ddn".
bool finitparddn(const std::string& nom)
{
    const std::string n = cp1252::lower(nom);
    return n.size() >= 4 && n.compare(n.size() - 4, 4, "-ddn") == 0;
}

// Cuts the last four characters whatever they are: "Trier.dat" gives "Trier". A name of four
// characters or fewer gives an empty string.
std::string sansquatre(const std::string& nom)
{
    return nom.size() > 4 ? nom.substr(0, nom.size() - 4) : std::string();
}

// The folder of a bar: its root and its key in lower case. A video bar's
// key is the whole path of its folder; its root is kept as spelled, so
// that only the last name is looked up without regard to case.
std::string dossierbarre(int k, const std::string& racine, const std::string& cle)
{
    if (k != 4)
        return racine + cp1252::lower(cle) + "\\";
    // With the root "D:\video\", the key "D:\video\Films" gives "D:\video\films\". The key must be
    // longer than the root, so that a name is left after the cut.
    if (cle.size() > racine.size() && cle.compare(0, racine.size(), racine) == 0)
        return racine + cp1252::lower(cle.substr(racine.size())) + "\\";
    return cp1252::lower(cle) + "\\";
}

} // namespace

// The root must end with a backslash, as each name is put straight after it. Names come back
// untrimmed, in the order of the listing.
std::vector<std::string> FrmVexo::sousdossiers(const std::string& racine)
{
    std::vector<std::string> r;
    for (const std::string& nom : fichiers::lister(racine, "*", fichiers::Sorte::Dossiers, false)) {
        // A folder the user may not write to is a read-only folder.
        const QFileInfo info(chemins::versLocal(racine + nom));
        if (info.permissions() & QFileDevice::WriteOwner)
            r.push_back(nom);
    }
    return r;
}

// Gives the root with its closing backslash, or an empty string for an unknown bar. The argument n
// counts for bar 0, where it is the mode, and for bar 1, where it names the folder; the other bars
// ignore it.
std::string FrmVexo::racinebarre(int k, int n)
{
    switch (k) {
    case 0:
        if (n == 1)
            return dossierscript();
        return dossierdonnees + (n == 2 ? "\\vexo\\vexo4\\" : "\\vexo\\vexo5\\");
    case 1:
        return dossierdonnees + "\\interface\\script\\" + std::to_string(n) + "\\";
    case 2:
        return dossierdoc;
    case 3:
        return dossierressources + "\\";
    case 4:
        return dossiervideo + "\\";
    case 5: {
        // List positions start at 0 and project folders at 1, so position 0 gives projet1. With
        // nothing selected the number comes from bpgbur.
        const int p = Combo3(7).listIndex() >= 0 ? Combo3(7).listIndex() + 1 : bpgbur + 1;
        return dossierdonnees + "\\vexo\\vexo3\\projet" + std::to_string(p) + "\\";
    }
    case 6:
        return dossierdonnees + "\\Class\\";
    case 7:
        return dossierdonnees + "\\vexo\\vexo5\\";
    case 8:
        return dossierdonnees + "\\vexo\\vexo2\\Bank-H\\";
    default:
        return {};
    }
}

// Works in two passes: first a bar per folder, then the files of each bar, found again from the
// bar's key. It adds to what the control holds and empties nothing, so a caller that wants a fresh
// list runs viderbarre first.
void FrmVexo::remplirbarre(int k, int n)
{
    if (k < 0 || k > 8)
        return;
    const std::string racine = racinebarre(k, n);
    const char* motif = k == 2               ? "*.rtf"
                        : k == 3             ? "*.*"
                        : k == 4             ? "*.avi"
                        : (k == 5 || k == 8) ? "*.bin"
                                             : "*.dat";
    const bool programmes = k == 5 || k == 8;
    // The bar paints once, when filled, not once per bar and item added.
    controls::ControleUtilisateur::PeintureDifferee attente;
    controls::ToolBoxBarCtl& controle = docmodele(k);
    controls::cToolBoxBarCollection barres = controle.Bars();
    for (const std::string& entree : sousdossiers(racine)) {
        const std::string nom = cp1252::trim(entree);
        if (nom.empty() || (programmes && finitparddn(nom)))
            continue;
        // The folder "Outils" gets the key "OUTILS". A video bar keeps its path as spelled, since
        // dossierbarre compares it with the root letter by letter.
        const std::string cle = k == 4 ? dossiervideo + "\\" + nom : cp1252::upper(nom);
        std::string legende = nompropre(k == 3 ? cp1252::lower(nom) : nom);
        if (k == 6 || k == 7)
            legende += " ";
        barres.Add(cle, {}, legende, -1);
    }
    // With no bar the selection record is left as it was.
    if (barres.Count() == 0) {
        controle.Refresh();
        return;
    }
    SelectionBarre& s = selbarres[size_t(k)];
    // The fill selects the first bar. For videos the key and title are recorded but not the
    // number, which effacerbarre goes by; bar 7 records nothing.
    if (auto premiere = barres.item(1.0).valeur) {
        if (k == 4) {
            s.clebarre = premiere->Key().valeur;
            s.titrebarre = premiere->Caption().valeur;
        } else if (k != 7) {
            s.clebarre = premiere->Key().valeur;
            s.numbarre = 1;
        }
    }
    for (int b = 1; b <= barres.Count(); ++b) {
        auto barre = barres.item(double(b)).valeur;
        if (!barre)
            continue;
        const std::string cle = cp1252::trim(barre->Key().valeur);
        auto articles = barre->Items().valeur;
        if (cle.empty() || !articles)
            continue;
        const std::string dossier = dossierbarre(k, racine, cle);
        for (const std::string& fichier :
             fichiers::lister(dossier, motif, fichiers::Sorte::Fichiers, false)) {
            const std::string f = cp1252::trim(fichier);
            if (f.empty())
                continue;
            // Bar 3 mixes file types and so keeps the extension: "Ciel.BMP" stays whole where
            // "Trier.dat" becomes "Trier".
            const std::string court = k == 3 ? f : cp1252::trim(sansquatre(f));
            if (programmes && finitparddn(court))
                continue;
            std::string cleitem;
            // For n = 5 the script ok.dat of BOUTONS gets "5:BOUTONS:OK". A video's key is instead
            // a path that opens the file; other bars give "OUTILS:TRIER".
            if (k == 1)
                cleitem = std::to_string(n) + ":" + cle + ":" + cp1252::upper(court);
            else if (k == 4)
                cleitem = cp1252::lower(cle) + "\\" + f;
            else
                cleitem = cle + ":" + cp1252::upper(court);
            articles->Add(cleitem, {}, nompropre(court), programmes ? iconeprogramme : iconefichier);
        }
    }
    controle.Refresh();
}

// Forgets the selection along with the bars, since its number and keys would point at items that
// are gone. Bars 5, 7 and 8 share one title, so emptying any of them clears it.
void FrmVexo::viderbarre(int k)
{
    if (k < 0 || k > 8)
        return;
    controls::viderbarres(docmodele(k).Bars());
    selbarres[size_t(k)] = {};
    if (k == 5 || k == 7 || k == 8)
        titrebarremodules.clear();
}

// Removes the bar whose number is recorded, 0 meaning none. There is no range check here, so k
// must be 0 to 8. The record itself is not changed.
void FrmVexo::effacerbarre(int k)
{
    const SelectionBarre& s = selbarres[size_t(k)];
    if (s.numbarre == 0)
        return;
    controls::cToolBoxBarCollection barres = docmodele(k).Bars();
    if (auto barre = barres.item(double(s.numbarre)).valeur) {
        // From the last item down to the first, because a removal shifts the positions of those
        // after it.
        if (auto articles = barre->Items().valeur)
            for (int i = articles->Count().valeur; i >= 1; --i)
                articles->Remove(double(i));
        barres.Remove(double(s.numbarre));
    }
    docmodele(k).Refresh();
}

// Adds the folders of the mode to the bars already there; viderbarreinterfaces is the one that
// starts afresh.
void FrmVexo::remplirbarreinterfaces(int mode)
{
    remplirbarre(0, mode);
}

void FrmVexo::viderbarreinterfaces(int mode)
{
    viderbarre(0);
    remplirbarre(0, mode);
}

void FrmVexo::remplirbarredocs()
{
    remplirbarre(2);
}

void FrmVexo::viderbarredocs()
{
    viderbarre(2);
    remplirbarre(2);
}

void FrmVexo::viderbarremodeles()
{
    viderbarre(3);
    remplirbarre(3);
}

void FrmVexo::remplirbarremodeles()
{
    remplirbarre(3);
}

// Unlike its neighbours it does not refill. It repaints and lets pending events through, so the
// bar is seen empty before a fill begins.
void FrmVexo::viderbarrevideos()
{
    viderbarre(4);
    docmodele(4).Refresh();
    forms::doEvents();
}

void FrmVexo::remplirbarrevideos()
{
    selbarres[4] = {};
    // Set before the fill, which takes from it the root, the bar keys and hence the item keys.
    dossiervideo = dossierracine + "\\COMMON\\data\\video";
    viderbarrevideos();
    remplirbarre(4);
}

void FrmVexo::remplirbarreprojets()
{
    remplirbarre(5);
}

void FrmVexo::viderbarreprojets()
{
    viderbarre(5);
    remplirbarre(5);
}

void FrmVexo::remplirbarreclasses()
{
    remplirbarre(6);
}

void FrmVexo::viderbarreclasses()
{
    viderbarre(6);
    remplirbarre(6);
}

void FrmVexo::remplirbarremodules()
{
    remplirbarre(7);
}

void FrmVexo::viderbarremodules()
{
    viderbarre(7);
    remplirbarre(7);
}

void FrmVexo::remplirbarrebanque()
{
    remplirbarre(8);
}

void FrmVexo::viderbarrebanque()
{
    viderbarre(8);
    remplirbarre(8);
}

void FrmVexo::effacerbarremodeles()
{
    effacerbarre(3);
}

void FrmVexo::effacerbarreinterfaces()
{
    effacerbarre(0);
}

} // namespace Module1
