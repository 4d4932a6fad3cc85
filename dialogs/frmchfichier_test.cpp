/*
 * Checks the file chooser from the caller's side: fill its fields, show it modally, act on its
 * controls from inside the loop, then read the fields back. The fixture builds a small tree of
 * files on disk, and montrer pairs the modal show with the action that must close it. Values that
 * depend on a loaded form are copied to locals inside the action and compared after the close. The
 * bookmark tests also go through the choice box and the label box, which open on top of the
 * chooser.
 */
#include "dialogs/frmchfichier.h"
#include "dialogs/frmopt1.h"
#include "dialogs/frmrequete.h"
#include "dialogs/signets.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/echap.h"
#include "tests/support/testenv.h"

#include "tests/support/quand_visible.h"
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Module1;

namespace
{

// Each test gets its own data folder and document tree, so bookmarks written by one are not seen
// by the next.
class Chfichier : public ::testing::Test
{
protected:
    std::string arbre; // a fixture tree: docs with texts and pictures, and docs\sous
    void SetUp() override
    {
        tabtextes = textesfrancais();
        const QString base = testenv::freshDir();
        // The data folder is where the bookmark file goes; keeping it apart from `arbre` leaves
        // the listed folders with the fixture's files only.
        dossierdonnees = chemins::versWindows(base + "/data");
        dossierracine = chemins::versWindows(base + "/Root");
        arbre = chemins::versWindows(base + "/docs");
        ASSERT_TRUE(fichiers::creerChemin(arbre + "\\sous"));
        // Zeta.TXT, in capitals, shows that "*.txt" matches without regard to case.
        for (const char* f : {"lettre.rtf", "notes.txt", "photo.jpg", "Zeta.TXT"})
            ASSERT_TRUE(fichiers::ecrire(arbre + "\\" + f, "x"));
        ASSERT_TRUE(fichiers::ecrire(arbre + "\\sous\\livre.rtf", "x"));
    }
    static std::vector<std::string> fichiersListes(Frmchfichier& f)
    {
        std::vector<std::string> v;
        for (int i = 0; i < f.File1.listCount(); ++i)
            v.push_back(f.File1.list(i));
        return v;
    }
    static std::vector<std::string> entrees(forms::ComboBox& c)
    {
        std::vector<std::string> v;
        for (int i = 0; i < c.listCount(); ++i)
            v.push_back(c.list(i));
        return v;
    }
    // Position of a name in the file list, -1 when it is absent; the lists are compared elsewhere,
    // so callers pass names the fixture created.
    static int indexDe(Frmchfichier& f, const std::string& nom)
    {
        for (int i = 0; i < f.File1.listCount(); ++i)
            if (f.File1.list(i) == nom)
                return i;
        return -1;
    }
    // Shows the chooser; `pendant` runs inside its modal loop.
    void montrer(Frmchfichier& f, std::function<void()> pendant)
    {
        // Armed before show, which blocks. `pendant` has to close the form, by a choice or by
        // unload, or show does not return.
        testenv::quandVisible(f, std::move(pendant));
        f.show(forms::Modal);
        EXPECT_FALSE(f.isLoaded());
    }
};

using Liste = std::vector<std::string>;

TEST_F(Chfichier, DoubleClickOnAFileChoosesIt)
{
    Frmchfichier f;
    f.fchemin = arbre;
    f.ffichier = "tape";
    f.ffiltre = f.ffiltre1 = "*.*";
    f.fopt = 0;
    // Start at the opposite of the expected values, so the checks fail if the action never ran.
    bool combo = true, confirmeVisible = true, boiteVisible = true;
    std::string boite;
    Liste liste;
    montrer(f, [&] {
        combo = f.Combo2.visible();
        confirmeVisible = f.FlatBtn1.visible();
        boiteVisible = f.Text1.visible();
        boite = f.Text1.text();
        liste = fichiersListes(f);
        // The double click handler takes its name from the list's selection, so the row is
        // selected first, as a real click would do.
        f.File1.setListIndex(indexDe(f, "notes.txt"));
        f.File1.onDblClick.raise();
    });
    EXPECT_FALSE(combo); // "*.*" alone: no filter combo
    EXPECT_FALSE(confirmeVisible);
    EXPECT_FALSE(boiteVisible);
    EXPECT_EQ(boite, "tape");
    EXPECT_EQ(liste, (Liste{"lettre.rtf", "notes.txt", "photo.jpg", "Zeta.TXT"}));
    EXPECT_EQ(f.fopt, 2);
    EXPECT_EQ(f.ffichier, "notes.txt");
    // Compared without regard to case, as Windows paths are.
    EXPECT_TRUE(cp1252::equalsNoCase(f.fchemin, arbre)) << f.fchemin;
}

TEST_F(Chfichier, ClosingThroughTheCornerAnswersZero)
{
    // Both pictures of the corner have to close the form, so each gets a fresh chooser.
    for (int image : {0, 1}) {
        Frmchfichier f;
        f.fchemin = arbre;
        f.ffichier = "garde";
        f.fopt = 5; // whatever the caller put in
        montrer(f, [&] {
            // A file is selected but not confirmed: its name must not reach ffichier.
            f.File1.setListIndex(0);
            f.Image2[image].onClick.raise();
        });
        EXPECT_EQ(f.fopt, 0);
        EXPECT_EQ(f.fchemin, arbre);
        EXPECT_EQ(f.ffichier, "garde");
    }
    // Escape closes as the corner does.
    Frmchfichier f;
    f.fchemin = arbre;
    f.ffichier = "garde";
    f.fopt = 5;
    montrer(f, [&] {
        f.File1.setListIndex(0);
        testenv::echap(f.fenetreQt());
    });
    EXPECT_EQ(f.fopt, 0);
    EXPECT_EQ(f.ffichier, "garde");
}

TEST_F(Chfichier, FilterListAndPattern)
{
    // One row a case: the filter list and starting pattern given by the caller, then the combo's
    // entries, whether it shows, the pattern in use and the files listed. The second row repeats
    // "*.*", which must appear once only and in front.
    struct Cas {
        const char* filtre;
        const char* depart;
        Liste combo;
        bool visible;
        const char* motif;
        Liste fichiers;
    } cas[] = {
        {"", "", {"*.*"}, false, "*.*", {"lettre.rtf", "notes.txt", "photo.jpg", "Zeta.TXT"}},
        {"*.*;*.rtf;*.*", "*.rtf", {"*.*", "*.rtf"}, true, "*.rtf", {"lettre.rtf"}},
        {"*.rtf;*.txt", "*.txt", {"*.*", "*.rtf", "*.txt"}, true, "*.txt", {"notes.txt", "Zeta.TXT"}},
        {" *.rtf ; *.jpg ",
         "",
         {"*.*", "*.rtf", "*.jpg"},
         true,
         "*.*",
         {"lettre.rtf", "notes.txt", "photo.jpg", "Zeta.TXT"}},
    };
    for (const Cas& c : cas) {
        // A new form for each row, since loading overwrites ffiltre and may hide the combo.
        Frmchfichier f;
        f.fchemin = arbre;
        f.ffiltre = c.filtre;
        f.ffiltre1 = c.depart;
        Liste combo, liste;
        bool visible = false;
        std::string motif;
        montrer(f, [&] {
            combo = entrees(f.Combo2);
            visible = f.Combo2.visible();
            // Read inside the loop, after loading has reduced the caller's list to one pattern.
            motif = f.ffiltre;
            liste = fichiersListes(f);
            f.unload();
        });
        EXPECT_EQ(combo, c.combo) << c.filtre;
        EXPECT_EQ(visible, c.visible) << c.filtre;
        EXPECT_EQ(motif, c.motif) << c.filtre;
        EXPECT_EQ(liste, c.fichiers) << c.filtre;
    }

    // Picking a pattern in the combo lists its files.
    Frmchfichier f;
    f.fchemin = arbre;
    f.ffiltre = "*.rtf;*.txt";
    Liste liste;
    montrer(f, [&] {
        // Selecting by index raises the combo's click, which applies the pattern. "*.*" is entry 0
        // and "*.rtf" entry 1.
        f.Combo2.setListIndex(2); // "*.txt"
        liste = fichiersListes(f);
        f.unload();
    });
    EXPECT_EQ(f.ffiltre, "*.txt");
    EXPECT_EQ(liste, (Liste{"notes.txt", "Zeta.TXT"}));
}

TEST_F(Chfichier, TitledChooserConfirmsTheSelectionOrTheFolder)
{
    // No file selected: fopt 2, no name, the folder: how a folder is chosen.
    Frmchfichier f;
    f.fchemin = arbre;
    // Also checks the tidying of the caption: the leading blanks go and the first letter becomes a
    // capital.
    f.titfc = "  importer";
    std::string legende;
    bool boite = false;
    float gaucheSignets = 0;
    montrer(f, [&] {
        legende = f.FlatBtn1.Caption();
        boite = f.Text1.visible() && f.FlatBtn1.visible();
        gaucheSignets = f.Combo1.left();
        // Moves the file list too, through Dir1's change event; the folder returned is the file
        // list's, not the starting one.
        f.Dir1.setPath(arbre + "\\sous");
        f.FlatBtn1.onClick.raise();
    });
    EXPECT_EQ(legende, "Importer");
    EXPECT_TRUE(boite);
    // 6880 is the bookmark combo's place beside the confirm button; the tolerance allows for
    // rounding to pixels.
    EXPECT_NEAR(gaucheSignets, 6880, 15);
    EXPECT_EQ(f.fopt, 2);
    EXPECT_EQ(f.ffichier, "");
    EXPECT_TRUE(cp1252::equalsNoCase(f.fchemin, arbre + "\\sous")) << f.fchemin;

    // A typed name gives way to the selected file's name.
    Frmchfichier g;
    g.fchemin = arbre;
    g.titfc = "Importer";
    montrer(g, [&] {
        g.File1.setListIndex(indexDe(g, "photo.jpg"));
        // Typed after the selection, and still replaced: confirming copies the selected name into
        // the box again.
        g.Text1.setText("autre.txt");
        g.FlatBtn1.onClick.raise();
    });
    EXPECT_EQ(g.fopt, 2);
    EXPECT_EQ(g.ffichier, "photo.jpg");
}

TEST_F(Chfichier, TreeAndFolderChangesFollowFopt)
{
    Frmchfichier f;
    f.fchemin = arbre;
    f.ffichier = "nom";
    // With 1 the name box is emptied at each folder change, so the text typed below has to vanish.
    f.fopt = 1;
    f.titfc = "Importer";
    std::string boiteAuDepart, boiteApres;
    Liste liste;
    montrer(f, [&] {
        boiteAuDepart = f.Text1.text();
        f.Text1.setText("tape");
        // A folder chosen in the tree goes to the folder list and the file list.
        const int n = f.Dirbox1.racines().front();
        f.Dirbox1.cliquer(n);
        // Comes after the click in the tree and decides the folder checked: docs\sous, which holds
        // livre.rtf alone.
        f.Dir1.setPath(arbre + "\\sous");
        boiteApres = f.Text1.text();
        liste = fichiersListes(f);
        f.unload();
    });
    EXPECT_EQ(boiteAuDepart, ""); // fopt 1 does not fill the name box
    EXPECT_EQ(boiteApres, "");
    EXPECT_EQ(liste, (Liste{"livre.rtf"}));
    // Closed without confirming, so the 1 given at the start becomes 0.
    EXPECT_EQ(f.fopt, 0);
}

// Takes one bookmark through its whole life: added under a label, used to come back to its folder,
// then removed, which must leave the bookmark file empty.
TEST_F(Chfichier, BookmarksAreAddedLookedUpAndRemoved)
{
    Frmchfichier f;
    f.fchemin = arbre + "\\sous";
    Frmopt1& choix = forms::instance<Frmopt1>();
    Frmrequete& requete = forms::instance<Frmrequete>();
    std::string question;
    Liste apresAjout, apresRetrait;
    Liste liste;
    montrer(f, [&] {
        // Add: first button of the choice box, then the label.
        testenv::quandVisible(choix, [&] {
            question = choix.Bouton2.Caption() + "/" + choix.bouton3.Caption();
            choix.Bouton2.onClick.raise();
        });
        // Both waits are armed before the click on Command4, because that click returns only after
        // the choice box and the label box have been answered.
        testenv::quandVisible(requete, [&] {
            // The blanks around the label are trimmed: "  Livres " is stored and listed as
            // "Livres".
            requete.Text1.setText("  Livres ");
            requete.valider();
        });
        f.Command4.onClick.raise();
        apresAjout = entrees(f.Combo1);
        // Look-up: another folder, then the bookmark brings the lists back.
        f.Dir1.setPath(arbre);
        // Raises the combo's click, which moves Dir1 and File1 from docs back to docs\sous.
        f.Combo1.setListIndex(0);
        liste = fichiersListes(f);
        // Remove: second button, the label shown in the combo.
        testenv::quandVisible(choix, [&] { choix.bouton3.onClick.raise(); });
        // The bookmark to remove is the one the combo shows, selected by the look-up just above.
        f.Command4.onClick.raise();
        apresRetrait = entrees(f.Combo1);
        f.unload();
    });
    // The captions are in code page 1252, where \xE9 is the e with an acute accent.
    EXPECT_EQ(question, "M\xE9moriser/Effacer cette m\xE9morisation");
    EXPECT_EQ(apresAjout, (Liste{"Livres"}));
    EXPECT_EQ(liste, (Liste{"livre.rtf"}));
    EXPECT_TRUE(apresRetrait.empty());
    EXPECT_TRUE(liresignets(fichiersignetsfichiers()).empty());
    EXPECT_FALSE(fichiers::existe(fichiersignetsimages())); // the file chooser has its own file
}

TEST_F(Chfichier, BookmarksComboIsSortedAndTheCloseOfTheQuestionChangesNothing)
{
    // Zoo is stored before Arbre, so finding Arbre first in the combo proves that it sorts.
    ASSERT_EQ(ajoutersignet(fichiersignetsfichiers(), "Zoo", arbre), ResultatSignet::fait);
    ASSERT_EQ(ajoutersignet(fichiersignetsfichiers(), "Arbre", arbre + "\\sous"), ResultatSignet::fait);
    Frmchfichier f;
    f.fchemin = arbre;
    Frmopt1& choix = forms::instance<Frmopt1>();
    Liste combo;
    montrer(f, [&] {
        // Closes the choice box without pressing either button, which must neither add nor remove
        // a bookmark.
        testenv::quandVisible(choix, [&] { choix.unload(); });
        f.Command4.onClick.raise();
        combo = entrees(f.Combo1);
        f.unload();
    });
    EXPECT_EQ(combo, (Liste{"Arbre", "Zoo"}));
    // Read back from the file, since the combo alone would not show a change made on disk.
    EXPECT_EQ(liresignets(fichiersignetsfichiers()).size(), 2u);
}

} // namespace
