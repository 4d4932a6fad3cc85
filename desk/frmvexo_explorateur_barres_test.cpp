// The nine explorer bars filled from their folders: which sub-folders get a
// bar, which files an item, with what keys and captions, and the record a
// fill leaves.
#include "desk/essaisediteur.h"

#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
#include "platform/text/cp1252.h"

#include <QFile>

using namespace Module1;

namespace
{

// Adds nothing to the base fixture but a name for the tests. They read a control through
// contenu(), which gives one string per bar: key=caption, a stroke, then key=caption/icon for each
// item.
class Barres : public essai::Editeur
{
};

// One fill: k and n go to racinebarre and to remplirbarre, and `attendu` is written in the form
// that contenu() returns. The last two fields tell what viderbarre followed by the fill must leave
// in the selection record.
struct Cas {
    const char* nom;
    int k, n;
    std::vector<std::string> fichiers; // below the bar's root
    std::vector<std::string> dossiers; // empty folders below the root
    std::vector<std::string> attendu;
    const char* clebarre; // the record after the fill
    int numbarre;
};

} // namespace

TEST_F(Barres, EachBarListsOneLevelWithItsKeysAndCaptions)
{
    // The cases run in order in the same data folder, so files stay from one to the next. Bar 7
    // has the same root as bar 0 in mode 0, which is why "VIDE" turns up again in the module bar
    // case without being listed among its folders.
    const std::vector<Cas> cas = {
        {"empty root", 2, 0, {}, {}, {}, "", 0},
        {"missing root", 6, 0, {}, {}, {}, "", 0},
        {"modules: numeric, dot and root files left out",
         0,
         0,
         {"Outils\\Trier.dat", "Outils\\lisez.txt", "2024\\an.dat", ".cache\\c.dat", "racine.dat"},
         {"Vide"},
         {"OUTILS=Outils| OUTILS:TRIER=Trier/47", "VIDE=Vide|"},
         "OUTILS",
         1},
        {"module bar: trailing blank, no record",
         7,
         0,
         {"outils\\trier.dat"},
         {},
         {"OUTILS=Outils | OUTILS:TRIER=Trier/47", "VIDE=Vide |"},
         "",
         0},
        {"classes: trailing blank",
         6,
         0,
         {"Formes\\cercle.dat"},
         {},
         {"FORMES=Formes | FORMES:CERCLE=Cercle/47"},
         "FORMES",
         1},
        {"bank H: -ddn in any case",
         8,
         0,
         {"Jeux\\Pong.bin", "Jeux\\Pong-DDN.bin", "Jeux\\pong-ddn\\x.txt", "Pong-Ddn\\y.bin"},
         {},
         {"JEUX=Jeux| JEUX:PONG=Pong/143"},
         "JEUX",
         1},
        {"program data: whole names, lower-case bar captions",
         3,
         0,
         {"IMAGES\\Ciel.BMP", "IMAGES\\a.b", "2024\\x.txt"},
         {},
         {"IMAGES=Images| IMAGES:A.B=A.b/47 IMAGES:CIEL.BMP=Ciel.BMP/47"},
         "IMAGES",
         1},
        {"interface scripts: three-part keys",
         1,
         5,
         {"Boutons\\ok.dat"},
         {},
         {"BOUTONS=Boutons| 5:BOUTONS:OK=Ok/47"},
         "BOUTONS",
         1},
        {"pages: four characters cut",
         2,
         0,
         {"Aide\\Intro.rtf", "Aide\\x.rtfx"},
         {},
         {"AIDE=Aide| AIDE:INTRO=Intro/47"},
         "AIDE",
         1},
    };
    // Both folders must be set before the loop, as racinebarre builds the roots of bars 3 and 2
    // from them.
    f->dossierressources = dossierdonnees + "\\ddn";
    f->dossierdoc = dossierdonnees + "\\documentation\\Tarvo\\";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string racine = f->racinebarre(c.k, c.n);
        // A case without files or folders does not create its root, so the fill must cope with a
        // folder that is not there.
        if (!c.fichiers.empty() || !c.dossiers.empty())
            fichiers::creerChemin(racine);
        for (const std::string& p : c.fichiers)
            fichier(racine + p);
        for (const std::string& d : c.dossiers)
            fichiers::creerChemin(racine + d);
        // The fill only adds, and some fills record nothing, so both the bars and the record of an
        // earlier case must go first.
        f->viderbarre(c.k);
        f->remplirbarre(c.k, c.n);
        EXPECT_EQ(contenu(c.k), c.attendu);
        EXPECT_EQ(f->selbarres[size_t(c.k)].clebarre, c.clebarre);
        EXPECT_EQ(f->selbarres[size_t(c.k)].numbarre, c.numbarre);
    }
}

TEST_F(Barres, AReadOnlyFolderGetsNoBar)
{
    const std::string racine = f->racinebarre(6);
    fichier(racine + "Fige\\a.dat");
    // The writable neighbour shows that the fill did run and left out just the one folder.
    fichier(racine + "Libre\\b.dat");
    const QString fige = chemins::versLocal(racine + "Fige");
    // Without the owner's write permission, which is the one sousdossiers looks at.
    QFile::setPermissions(fige, QFile::ReadOwner | QFile::ExeOwner);
    f->viderbarreclasses();
    // Given back before the check, so the folder does not stay read-only whatever the outcome.
    QFile::setPermissions(fige, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(contenu(6), std::vector<std::string>{"LIBRE=Libre | LIBRE:B=B/47"});
}

TEST_F(Barres, VideoKeysAreThePathsOfTheFiles)
{
    fichier(dossierracine + "\\COMMON\\data\\video\\Films\\Clip.avi");
    fichier(dossierracine + "\\COMMON\\data\\video\\2024\\An.avi");
    // This call sets the video folder itself, so the test only has to place the files.
    f->remplirbarrevideos();
    const std::string dossier = dossierracine + "\\COMMON\\data\\video\\";
    // The bar's key keeps the spelling of the path, while an item's key has the folder part in
    // lower case and the file name as it is on the disk.
    EXPECT_EQ(contenu(4),
              (std::vector<std::string>{
                  dossier + "2024=2024| " + cp1252::lower(dossier + "2024") + "\\An.avi=An/47",
                  dossier + "Films=Films| " + cp1252::lower(dossier + "Films") + "\\Clip.avi=Clip/47"}));
    // Of the nine bars, the video one is the one whose fill records a title as well.
    EXPECT_EQ(f->selbarres[4].clebarre, dossier + "2024");
    EXPECT_EQ(f->selbarres[4].titrebarre, "2024");
    // The path in the key opens the file as it is.
    EXPECT_TRUE(fichiers::estFichier(cp1252::lower(dossier + "Films") + "\\Clip.avi"));
}

TEST_F(Barres, ARefillResetsOnlyItsOwnRecord)
{
    fichier(f->racinebarre(6) + "Formes\\cercle.dat");
    fichier(f->dossierdoc + "Aide\\intro.rtf");
    f->viderbarreclasses();
    // Set by hand to what a click would leave, for a bar that is refilled and for one that is not.
    f->selbarres[6].clefichier = "FORMES:CERCLE";
    f->selbarres[2].clefichier = "AIDE:INTRO";
    f->viderbarredocs();
    EXPECT_EQ(f->selbarres[2].clefichier, "");
    // The record is emptied and then filled again: the file's key is gone, but the first bar is
    // selected anew.
    EXPECT_EQ(f->selbarres[2].clebarre, "AIDE");
    EXPECT_EQ(f->selbarres[6].clefichier, "FORMES:CERCLE");
}

TEST_F(Barres, TheSelectedBarIsRemovedWithItsItems)
{
    fichier(f->racinebarre(0, 0) + "A\\x.dat");
    fichier(f->racinebarre(0, 0) + "B\\y.dat");
    f->viderbarreinterfaces(0);
    // Number 2 is the bar B, as bars are counted from 1 in the order of the folders.
    f->selbarres[0].numbarre = 2;
    f->effacerbarreinterfaces();
    EXPECT_EQ(contenu(0), std::vector<std::string>{"A=A| A:X=X/47"});
    // Zero stands for no selection, so the second call must leave the bar A alone.
    f->selbarres[0].numbarre = 0;
    f->effacerbarreinterfaces();
    EXPECT_EQ(contenu(0).size(), 1u);
}

// A fill and an emptying each leave the control showing what it holds: the
// picture a repaint of its contents gives.
TEST_F(Barres, TheControlShowsItsBarsOnceFilledAndOnceEmptied)
{
    fichier(f->racinebarre(6) + "Formes\\cercle.dat");
    fichier(f->racinebarre(6) + "Traits\\ligne.dat");
    controls::ToolBoxBarCtl& c = f->docmodele(6);
    f->viderbarre(6);
    // Taken after an emptying, this picture is the reference for the last check as well.
    const QImage vide = c.imageSurface();
    f->remplirbarre(6);
    const QImage rempli = c.imageSurface();
    EXPECT_NE(rempli, vide);
    // If the fill had left a stale picture, this repaint would change it and the comparison would
    // fail.
    c.Refresh();
    EXPECT_EQ(c.imageSurface(), rempli);
    f->viderbarre(6);
    EXPECT_EQ(c.imageSurface(), vide);
}
