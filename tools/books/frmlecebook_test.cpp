/*
 * Drives the reader through its real window, on a small library written to disk before each test.
 * `ouvrir` shows the window modally and runs the test's steps from inside that call, so checks on
 * the open reader sit in the lambda and checks on the files it leaves come after it. The same
 * window object `f` serves successive openings within a test, which is how a mark made in one is
 * looked for in the next. The cases cover restoring a position, refusing a stale one, moving
 * between library and book, and the uniform page format.
 */
#include "tools/books/essaislivres.h"
#include "tools/books/frmlecebook.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/books/bibliotheque.h"
#include "tools/books/positionlecture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

using namespace Module1;

namespace
{

// A library of one theme, one author and one book of two categories:
// "histoire" (three pages, the first in bold red Times), "notes" (one).
class Lecteur : public livrestest::EssaiLivres<Frmlecebook>
{
protected:
    std::string livre;
    std::vector<int> textes;

    void SetUp() override
    {
        EssaiLivres::SetUp();
        livre = tools::livres::racinebibliotheque() + "\\romans\\hugo\\mon livre";
        // RTF sizes are in half-points, so `\fs40` is the 20 points expected while no size is
        // chosen. The font, colour and emphasis are there to be removed.
        page("histoire\\e-book 001.rtf",
             R"({\rtf1\ansi{\fonttbl{\f0 Times New Roman;}}{\colortbl;\red255\green0\blue0;})"
             R"(\f0\fs40\cf1\b\i Premier chapitre\b0\i0  en rouge\par La suite de la page.\par})");
        page("histoire\\e-book 002.rtf", R"({\rtf1\ansi Second chapitre\par})");
        page("histoire\\e-book 003.rtf", R"({\rtf1\ansi Troisi\'e8me chapitre\par})");
        page("notes\\remarque.rtf", R"({\rtf1\ansi Une note\par})");
        f.texte = [this](int n) { textes.push_back(n); };
        // No thumbnail is asked for by default; the library test sets this to 1 for itself.
        Vexo::faireminiature = 0;
    }
    void page(const std::string& relatif, const std::string& rtf)
    {
        // The part before the first backslash is the category: "histoire\e-book 001.rtf" creates
        // the folder "histoire".
        ASSERT_TRUE(fichiers::creerChemin(livre + "\\" + relatif.substr(0, relatif.find('\\'))));
        ASSERT_TRUE(fichiers::ecrire(livre + "\\" + relatif, rtf));
    }

    // Shows the reader modally on `chemi` and runs `pas` once it shows;
    // `pas` closes it.
    void ouvrir(const std::string& chemi, const std::function<void()>& pas)
    {
        f.chemi = chemi;
        outilstest::quandouverte(
            f,
            [&] {
                pas();
                // The modal `show` below returns only once the window has closed, so a reader that
                // the steps left open is closed here with "X". The test spares a second close when
                // the steps already did it.
                if (f.isLoaded())
                    f.FlatBtn5_Click(4);
            },
            "the reader");
        f.show(forms::Modal);
        EXPECT_FALSE(f.isLoaded());
    }
    // Calls the handler with the item found at these indices, both counted from 1. A failed
    // assertion leaves only this helper, not the test that called it.
    void cliquerpage(int categorie, int page)
    {
        auto barre = f.Docmenu.Bars().item(double(categorie)).valeur;
        ASSERT_TRUE(barre);
        auto item = barre->Items().valeur->item(double(page)).valeur;
        ASSERT_TRUE(item);
        f.Docmenu_ItemClick(*item);
    }
    // Whether the whole page is in Arial of that size (0: any), in that
    // colour, without bold or italic.
    bool uniforme(gdi::Couleur couleur, double taille)
    {
        const std::string rtf = f.Textdoc.textRTF();
        const bool arial = rtf.find("Arial") != std::string::npos && rtf.find("Times") == std::string::npos;
        // The space after the control word keeps `\b` from matching the `\blue` entries of the
        // colour table.
        const bool sansgras = rtf.find("\\b ") == std::string::npos && rtf.find("\\i ") == std::string::npos;
        // White is looked for in the colour table; for another colour the check is that the red of
        // the sample page has gone.
        const bool couleurok = couleur == 0xFFFFFF
                                   ? rtf.find("\\red255\\green255\\blue255") != std::string::npos
                                   : rtf.find("\\red255\\green0\\blue0") == std::string::npos;
        // The size is doubled into half-points: 18 is looked for as `\fs36`.
        const bool tailleok =
            taille == 0 || rtf.find("\\fs" + std::to_string(int(taille * 2))) != std::string::npos;
        return arial && sansgras && couleurok && tailleok;
    }
};

TEST_F(Lecteur, ABookFromTheEditorKeepsItsPositionSizeSchemeAndCaret)
{
    f.taillepolice = 0;
    ouvrir(livre, [&] {
        EXPECT_FALSE(f.Picture1.visible());
        EXPECT_EQ(f.Textdoc.backColor(), 0x000000u); // every opening starts dark
        EXPECT_TRUE(f.Shape2.visible());
        EXPECT_EQ(f.indexcategorie, 1);
        EXPECT_TRUE(f.clepage.empty());
        cliquerpage(1, 1);
        EXPECT_EQ(f.clepage, "HISTOIRE:E-BOOK 001");
        EXPECT_EQ(f.Textdoc.text().substr(0, 16), "Premier chapitre");
        EXPECT_TRUE(uniforme(0xFFFFFF, 20)) << f.Textdoc.textRTF(); // its own size while none is chosen
        f.FlatBtn2_Click(4);
        EXPECT_EQ(f.taillepolice, 18);
        EXPECT_TRUE(uniforme(0xFFFFFF, 18));
        f.FlatBtn5_Click(2); // "C": the white page
        EXPECT_EQ(f.Textdoc.backColor(), 0xFFFFFFu);
        EXPECT_TRUE(uniforme(0x000000, 18));
        // The caret stands after "Premier ", eight characters in, just before "chapitre".
        f.Textdoc.setSelStart(8);
        f.FlatBtn5_Click(0); // "M"
        EXPECT_EQ(textes, std::vector<int>{441});
    });
    const auto p = tools::livres::lireposition(livre);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->cle, "HISTOIRE:E-BOOK 001");
    EXPECT_EQ(p->taille, 18);
    EXPECT_EQ(p->caret, 8);
    EXPECT_EQ(p->fond, 0);

    // The object keeps its size between openings, so it is reset: the 18 expected below can then
    // come only from the position file.
    f.taillepolice = 0;
    ouvrir(livre, [&] {
        EXPECT_EQ(f.clepage, "HISTOIRE:E-BOOK 001");
        EXPECT_EQ(f.taillepolice, 18);
        EXPECT_EQ(f.Textdoc.backColor(), 0xFFFFFFu);
        EXPECT_EQ(f.Textdoc.selStart(), 8);
        EXPECT_FALSE(f.Shape2.visible()); // a restored position hides the contents
        EXPECT_TRUE(f.FlatBtn5[6]->visible());
        f.FlatBtn5_Click(6); // next page
        EXPECT_EQ(f.clepage, "HISTOIRE:E-BOOK 002");
        EXPECT_EQ(f.Textdoc.text(), "Second chapitre");
        f.FlatBtn5_Click(6);
        // The reader is already on page 3 of 3 here, so the index must not move.
        f.FlatBtn5_Click(6); // the last page of the category: nothing
        EXPECT_EQ(f.clepage, "HISTOIRE:E-BOOK 003");
        EXPECT_EQ(f.indexpage, 3);
        f.FlatBtn5_Click(3); // "F" on a book the editor opened closes the reader
        EXPECT_FALSE(f.isLoaded());
    });
}

TEST_F(Lecteur, PositionsThatNoLongerHoldAreDropped)
{
    struct Cas {
        const char* nom;
        std::function<void()> changer;
        bool garde;
        int caret;
    };
    // The three cases separate the checks: a key that has changed at the same index, a page that
    // still matches but is now too short for the caret, and a marked file that still exists but
    // has moved to another index.
    const std::vector<Cas> cas = {
        {"a page renamed after the mark",
         [&] {
             fichiers::renommer(livre + "\\histoire\\e-book 002.rtf", livre + "\\histoire\\e-book 002b.rtf");
         },
         false, 0},
        {"a caret beyond the shortened page",
         [&] { page("histoire\\e-book 002.rtf", R"({\rtf1\ansi Court\par})"); }, true, 5},
        {"a page added before it", [&] { page("histoire\\e-book 000.rtf", R"({\rtf1\ansi Avant\par})"); },
         false, 0},
    };
    for (const Cas& c : cas) {
        // Writes the sample pages again, since the first case renames the very page that the next
        // one marks.
        SetUp();
        ouvrir(livre, [&] {
            cliquerpage(1, 2);
            // "Second chapitre" has 15 characters, so 12 is valid when marked; the shortened
            // "Court" has 5, and the caret is expected at its end.
            f.Textdoc.setSelStart(12);
            f.FlatBtn5_Click(0);
        });
        // The change falls between two openings because the contents are listed when the book is
        // opened.
        c.changer();
        ouvrir(livre, [&] {
            EXPECT_EQ(!f.clepage.empty(), c.garde) << c.nom;
            EXPECT_EQ(f.Textdoc.selStart(), c.caret) << c.nom;
            if (!c.garde) {
                EXPECT_TRUE(f.Textdoc.text().empty()) << c.nom;
            }
        });
        EXPECT_EQ(fichiers::estFichier(tools::livres::fichierposition(livre)), c.garde) << c.nom;
    }
}

TEST_F(Lecteur, FromTheSideBarTheLibraryThenABookAndBack)
{
    // Asks for the thumbnail, whose file is checked after the reader has closed.
    Vexo::faireminiature = 1;
    ouvrir("", [&] {
        EXPECT_TRUE(f.Picture1.visible());
        ASSERT_EQ(f.Docfav.Bars().Count(), 1);
        EXPECT_EQ(f.List1.listCount(), 0);
        auto barre = f.Docfav.Bars().item(1.0).valeur;
        auto auteur = barre->Items().valeur->item(1.0).valeur;
        ASSERT_TRUE(auteur);
        f.Docfav_ItemClick(*auteur);
        ASSERT_EQ(f.List1.listCount(), 1);
        EXPECT_EQ(f.List1.list(0), "Mon livre");
        // Choosing the line is enough to open the book; the handler is not called by hand.
        f.List1.setListIndex(0);
        EXPECT_FALSE(f.Picture1.visible());
        EXPECT_EQ(f.Docmenu.Bars().Count(), 2);
        cliquerpage(2, 1);
        EXPECT_EQ(f.Textdoc.text(), "Une note");
        // Hidden on purpose, so that "F" has to bring the contents back.
        f.FlatBtn5_Click(5); // contents hidden
        EXPECT_FALSE(f.Shape2.visible());
        f.FlatBtn5_Click(3); // "F": back to the books, the contents shown
        EXPECT_TRUE(f.isLoaded());
        EXPECT_TRUE(f.Picture1.visible());
        EXPECT_TRUE(f.Shape2.visible());
    });
    EXPECT_TRUE(QFileInfo(chemins::versLocal(dossiertemporaire + "\\capture.bmp")).size() > 0);
    EXPECT_EQ(Vexo::faireminiature, 1);
}

// Every page shows alike, whatever it holds: lists, underlines, colours,
// fonts and emphasis all gone, in Arial of the size chosen and the colour of
// the scheme; an empty page leaves that format for its start.
TEST_F(Lecteur, EveryPageShowsInTheReadersOwnFormat)
{
    // `\fs30` is 15 points, different from the 16 chosen below, so a size left unchanged would be
    // noticed.
    page("notes\\liste.rtf", R"({\rtf1\ansi{\fonttbl{\f0 Courier New;}}{\colortbl;\red0\green128\blue0;})"
                             R"(\f0\fs30{\pntext\'b7\tab}{\*\pn\pnlvlblt{\pntxtb\'b7}}\cf1\ul Un\par)"
                             R"({\pntext\'b7\tab}\i\b Deux\ul0\par\pard Trois\par})");
    page("notes\\vide.rtf", R"({\rtf1\ansi{\fonttbl{\f0 Courier New;}}\f0\b\i\ul })");
    // In name order "liste", "remarque" and "vide" are pages 1, 2 and 3. The list page comes again
    // after the empty one, to show that the order of loading does not matter.
    const struct {
        int page;
        const char* texte;
    } cas[] = {{1, "Un\r\nDeux\r\nTrois"}, {3, ""}, {1, "Un\r\nDeux\r\nTrois"}};
    f.taillepolice = 16;
    ouvrir(livre, [&] {
        ASSERT_EQ(f.Docmenu.Bars().item(2.0).valeur->Items().valeur->Count().valeur, 3);
        for (const auto& c : cas) {
            SCOPED_TRACE(c.page);
            cliquerpage(2, c.page);
            EXPECT_EQ(f.Textdoc.text(), c.texte);
            f.Textdoc.setSelStart(0);
            // On the empty page this selects nothing, and the properties then tell the format at
            // the caret. An optional without a value would fail the comparisons too.
            f.Textdoc.setSelLength(int(f.Textdoc.text().size()));
            EXPECT_EQ(f.Textdoc.selBullet(), std::optional<bool>(false));
            EXPECT_EQ(f.Textdoc.selUnderline(), std::optional<bool>(false));
            EXPECT_EQ(f.Textdoc.selItalic(), std::optional<bool>(false));
            EXPECT_EQ(f.Textdoc.selBold(), std::optional<bool>(false));
            EXPECT_EQ(f.Textdoc.selFontName(), std::optional<std::string>("Arial"));
            EXPECT_EQ(f.Textdoc.selFontSize(), std::optional<double>(16));
            EXPECT_EQ(f.Textdoc.selColor(), std::optional<gdi::Couleur>(0xFFFFFF)); // the dark page
            EXPECT_EQ(f.Textdoc.selStart(), 0);
        }
    });
}

} // namespace
