/*
 * Runs the video window against a small tree of fake video files and a bookmark file, both made
 * anew for each test. The dialogs are replaced by functions that answer from the fixture's fields
 * and record the messages, so a test sets the answers, calls a handler and reads back the combo
 * box, the list and the file. The bookmark tests follow an entry from the dialogs to the disk and
 * back. The last test replaces the desktop session's transport, so that a power-off request is
 * recorded and not sent.
 */
#include "tools/video/frmvideo.h"

#include "common/nomvalide.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/session_bureau.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/outils_test.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

// The window is already shown with its one bookmark loaded when a test body starts; a test that
// needs other bookmarks writes the file and calls lireadresses itself.
class FenetreVideo : public outilstest::EssaiFenetre<FrmVideo>
{
protected:
    std::string films;
    std::vector<std::string> messages;
    int16_t choix = 0;
    std::string dossierchoisi, nomtape;

    std::string signets() const { return dossierdonnees + "\\conf\\adrvideo.dat"; }
    void SetUp() override
    {
        EssaiFenetre::SetUp();
        fichiers::creerChemin(dossiertemporaire);
        films = chemins::versWindows(base + "/films");
        // Each file covers a case of the listing: seul.avi lies directly in the folder and gets no
        // bar, while sable.mp4, two levels down, goes to the bar of its first folder, voyages.
        for (const char* nom :
             {"seul.avi", "voyages/plage.avi", "voyages/ete/sable.mp4", "concerts/live.mkv"})
            ASSERT_TRUE(testenv::writeFile(base + "/films/" + nom, nom));
        ASSERT_TRUE(fichiers::creerChemin(dossierdonnees + "\\conf"));
        // A bookmark takes two lines, the path and then the label. The label is in lower case here
        // so that the tests see it capitalised on loading.
        ASSERT_TRUE(fichiers::ecrire(signets(), films + "\r\nmes films\r\n"));
        // The functions read the fields when called, not now, so a test can change its answers
        // between two clicks.
        f.dialogues.choixsignet = [this] { return choix; };
        f.dialogues.dossier = [this] { return dossierchoisi; };
        f.dialogues.demande = [this](const std::string&) { return nomtape; };
        f.dialogues.texte = [this](int n) { messages.push_back("texte " + std::to_string(n)); };
        f.dialogues.message = [this](const std::string& m) { messages.push_back(m); };
        f.osas1 = 0;
        f.show();
    }
    void TearDown() override
    {
        // The transport set by a test may hold a reference to a local of that test, gone by now;
        // it is dropped before the window is torn down.
        sessionbureau::definirTransport({});
        EssaiFenetre::TearDown();
    }
    // One string per bar, its caption and then its videos' captions, as in "Voyages: Plage Sable".
    std::vector<std::string> barres()
    {
        std::vector<std::string> b;
        for (const controls::tToolBoxBar& barre : f.Listvid.BarList()) {
            std::string l = barre.Caption + ":";
            for (const controls::tToolItem& a : barre.Items)
                l += " " + a.Caption;
            b.push_back(l);
        }
        return b;
    }
    std::string fichier()
    {
        std::string c;
        fichiers::lire(signets(), c);
        return c;
    }
};

} // namespace

// The load reads the bookmarks, makes the first folder current and lists
// its sub-folders' videos.
TEST_F(FenetreVideo, ChargementEtListe)
{
    EXPECT_EQ(f.Combo22.listCount(), 1);
    EXPECT_EQ(f.Combo22.list(0), "Mes films");
    EXPECT_EQ(dossiervideo, films);
    EXPECT_EQ(barres(), (std::vector<std::string>{"Concerts: Live", "Voyages: Plage Sable"}));
    EXPECT_EQ(f.Text8.text(), "1");
    EXPECT_EQ(f.Check1.value(), 0);
}

// A folder chosen again lists its videos anew, and the list shows them as
// a fresh drawing of it does.
TEST_F(FenetreVideo, ListeRedessineeUneFoisRemplie)
{
    // Written after the load, so "Mer" can only appear if the folder is read again.
    ASSERT_TRUE(testenv::writeFile(base + "/films/voyages/mer.avi", "x"));
    // Gives the picture of an empty list, to tell apart from the filled one.
    f.viderlistvid();
    const QImage vide = f.Listvid.imageSurface();
    f.Combo22.setListIndex(0);
    f.Combo22_Click();
    EXPECT_EQ(barres(), (std::vector<std::string>{"Concerts: Live", "Voyages: Mer Plage Sable"}));
    const QImage montree = f.Listvid.imageSurface();
    EXPECT_NE(montree, vide);
    // A forced redraw must change nothing: a difference would mean that the list was left with an
    // outdated painting when its filling ended.
    f.Listvid.Refresh();
    EXPECT_EQ(montree, f.Listvid.imageSurface());
}

// Adding: a drive root and a label already used are refused with their
// texts; a new one is written, not selected. Deleting rewrites the file.
TEST_F(FenetreVideo, Signets)
{
    const std::string clips = chemins::versWindows(base + "/films/concerts");
    // The rows run in order on the same window, and entrees is the count expected after each. The
    // first four must leave the single bookmark alone. The cancelled row has no folder, so it ends
    // before the name is asked and gives no message.
    const struct {
        const char* nom;
        std::string dossier, tape;
        std::string message;
        int entrees;
    } cas[] = {
        {"root", "C:\\", "x", "texte 304", 1},
        {"same label", clips, "MES FILMS", "texte 115", 1},
        {"comma", clips, "a,b", std::string(messagenominvalide), 1},
        {"cancelled", "", "x", "", 1},
        {"added", clips, "concerts", "", 2},
    };
    choix = 6;
    for (const auto& c : cas) {
        messages.clear();
        dossierchoisi = c.dossier;
        nomtape = c.tape;
        f.Scom_Click(3);
        EXPECT_EQ(messages.empty() ? std::string() : messages.back(), c.message) << c.nom;
        EXPECT_EQ(f.Combo22.listCount(), c.entrees) << c.nom;
    }
    // Adding writes the whole list again with the labels as displayed, so the first one, "mes
    // films" in the file until now, becomes "Mes films".
    EXPECT_EQ(fichier(), films + "\r\nMes films\r\n" + clips + "\r\nConcerts\r\n");
    EXPECT_EQ(f.Combo22.listIndex(), 0);

    choix = 7;
    f.Combo22.setListIndex(1);
    f.Scom_Click(3);
    EXPECT_EQ(fichier(), films + "\r\nMes films\r\n");
    // No selection is needed here: the reread after the first deletion chose entry 0.
    f.Scom_Click(3);
    // Removing the last bookmark leaves no file at all, and lireadresses then clears the combo box
    // and the current folder.
    EXPECT_FALSE(fichiers::existe(signets()));
    EXPECT_EQ(f.Combo22.listCount(), 0);
    EXPECT_TRUE(dossiervideo.empty());
    EXPECT_TRUE(barres().empty());
}

// The 65 entries share one path and differ by label, f0 to f64. The folder and name offered next
// would be accepted, so only the limit can refuse them.
TEST_F(FenetreVideo, SoixanteCinqSignets)
{
    std::string contenu;
    for (int i = 0; i < 65; ++i)
        contenu += films + "\r\nf" + std::to_string(i) + "\r\n";
    ASSERT_TRUE(fichiers::ecrire(signets(), contenu));
    f.lireadresses();
    ASSERT_EQ(f.Combo22.listCount(), 65);
    choix = 6;
    dossierchoisi = films;
    nomtape = "encore";
    f.Scom_Click(3);
    EXPECT_EQ(f.Combo22.listCount(), 65);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("65"), std::string::npos);
}

// The power-off is only asked once the notice has counted down; a
// cancelled notice asks nothing.
TEST_F(FenetreVideo, ExtinctionAnnoncee)
{
    std::vector<QString> appels;
    // Answers each request with success and notes its method, with " force" added when the first
    // argument is true. The "PowerOff" expected below is thus an unforced one.
    sessionbureau::definirTransport([&appels](const sessionbureau::Appel& a) {
        appels.push_back(a.methode + (a.arguments.value(0).toBool() ? " force" : ""));
        sessionbureau::Reponse r;
        r.reussi = true;
        return r;
    });
    f.delaiextinction = 1;
    f.annoncerextinction();
    EXPECT_TRUE(f.Picture2.visible());
    EXPECT_GT(f.extinction(), 0);
    f.annulerextinction();
    EXPECT_FALSE(f.Picture2.visible());
    EXPECT_FALSE(f.Timer2.enabled());
    EXPECT_TRUE(appels.empty());

    // Announced again after a cancellation, the countdown must start afresh and run to its end.
    f.annoncerextinction();
    ASSERT_EQ(forms::waitUntil([&] { return !appels.empty(); }, 30000), forms::FinAttente::Condition);
    EXPECT_EQ(appels, std::vector<QString>{"PowerOff"});
    EXPECT_EQ(f.extinction(), 0);
}
