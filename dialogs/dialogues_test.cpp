/*
 * Drives the real dialogs through their modal loops without a user. A modal show blocks the test,
 * so each test first queues an action with ensuite, then opens the box; the action runs inside the
 * box's loop, notes what is visible and closes it. Checks on the noted values follow once the show
 * has returned. The prompt and message tests reach the boxes through forms::instance, the same
 * objects the functions under test use.
 */
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "dialogs/fmsgbox.h"
#include "dialogs/frmopt1.h"
#include "dialogs/frmrequete.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace Module1;

namespace
{

// Loads the French text table before each test, since messages and captions are looked up in it by
// number.
class Dialogues : public ::testing::Test
{
protected:
    void SetUp() override { tabtextes = textesfrancais(); }
};

// Runs `action` once the next modal loop is running.
void ensuite(std::function<void()> action)
{
    // A zero delay queues the action until events are next processed, so it has to be called
    // before the modal show, not after it.
    QTimer::singleShot(0, std::move(action));
}

// Sends Enter straight to the box's Qt widget, press then release, so the test doesn't depend on
// which window has the focus. Both events are handled before the function returns, including any
// modal box the key opens.
void entree(forms::TextBox& boite)
{
    QWidget* w = boite.widgetQt();
    ASSERT_NE(w, nullptr);
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(w, &appui);
    QCoreApplication::sendEvent(w, &relache);
}

} // namespace

// The same button answers differently by layout: Bouton2 gives 7 in layout 0 but 6 in layouts 1
// and 2. Each case opens a new box, counts its visible buttons, clicks one and checks the answer
// and the caption handed back.
TEST_F(Dialogues, ChoiceBoxAnswersByLayoutAndButton)
{
    struct Cas {
        int16_t typ;
        controls::FlatBtn Frmopt1::*bouton;
        int16_t reponse;
    };
    const Cas cas[] = {
        {0, &Frmopt1::Bouton2, 7},  {0, &Frmopt1::bouton3, 6},  {1, &Frmopt1::Bouton2, 6},
        {1, &Frmopt1::bouton3, 7},  {1, &Frmopt1::bouton5, 8},  {1, &Frmopt1::bouton6, 9},
        {2, &Frmopt1::Bouton2, 6},  {2, &Frmopt1::bouton5, 7},  {2, &Frmopt1::bouton3, 8},
        {3, &Frmopt1::bouton6, 9},  {3, &Frmopt1::bouton7, 10}, {4, &Frmopt1::bouton7, 10},
        {4, &Frmopt1::bouton8, 11},
    };
    // Both tables are indexed by typ: layout 3 shows 5 buttons and is 1845 twips high.
    const int visibles[] = {2, 4, 3, 5, 6};
    const float hauteurs[] = {1360, 1360, 1360, 1845, 1845};
    for (const Cas& c : cas) {
        Frmopt1 choix;
        choix.typ = c.typ;
        (choix.*c.bouton).setCaption("Choix");
        // Stays -1 if the action never runs, which no expected count can match.
        int montres = -1;
        float hauteur = 0;
        ensuite([&] {
            montres = 0;
            for (auto* b : {&choix.Bouton2, &choix.bouton3, &choix.bouton5, &choix.bouton6, &choix.bouton7,
                            &choix.bouton8})
                montres += b->visible() ? 1 : 0;
            // Read while the box is open, before the click below unloads it.
            hauteur = choix.height();
            (choix.*c.bouton).onClick.raise();
        });
        choix.show(forms::Modal);
        EXPECT_FALSE(choix.isLoaded());
        EXPECT_EQ(choix.result9, c.reponse) << "layout " << c.typ;
        EXPECT_EQ(choix.hchaine, "Choix");
        EXPECT_EQ(montres, visibles[c.typ]) << "layout " << c.typ;
        // 8 twips is just over half a pixel of 15, enough for rounding to whole pixels.
        EXPECT_NEAR(hauteur, hauteurs[c.typ], 8) << "layout " << c.typ; // whole pixels
        EXPECT_EQ(choix.typ, c.typ);
    }
}

// A question and a confirmation naming a long path: the question, and a
// button across the box, show the whole path over more lines, the box
// growing to hold them; half a box shows the path's start and end. The
// caller reads back the caption it set.
TEST_F(Dialogues, ChoiceBoxShowsLongPathsWholeOrTheirEnds)
{
    const std::string chemin = "C:\\Users\\ana\\.local\\share\\Tarvo\\Download\\sites\\exemple\\programmes\\"
                               "jeux de soci\xE9t\xE9\\Voyage_en_for\xEAt.bin";
    // The literal is split after \xE9 because the c that follows is a hex digit and would be taken
    // into the escape.
    const std::string demande = "Ex\xE9"
                                "cuter le programme venu de " +
                                chemin + " ?";
    // Wrapping may add line breaks or swallow blanks, so texts are compared without either.
    const auto sansblancs = [](std::string t) {
        std::erase(t, '\n');
        std::erase(t, ' ');
        return t;
    };
    for (const int16_t typ : {0, 1}) {
        Frmopt1 choix;
        choix.typ = typ;
        choix.question = demande;
        choix.Bouton2.setCaption("Supprimer : " + chemin);
        choix.bouton3.setCaption(texte(18));
        std::string question, legende, bouton;
        float hauteur = 0;
        ensuite([&] {
            question = choix.Question.caption();
            // Caption is the text the caller set, legendeAffichee the one drawn, wrapped or
            // shortened.
            legende = choix.Bouton2.Caption();
            bouton = choix.Bouton2.legendeAffichee();
            hauteur = choix.height();
            // With TARVO_CAPTURES set to a folder, a picture of each layout is saved there;
            // otherwise nothing is written.
            if (const char* dossier = std::getenv("TARVO_CAPTURES"))
                choix.widgetHote()->grab().save(QString::fromLocal8Bit(dossier) +
                                                QString("/choix-chemin-long-%1.png").arg(typ));
            choix.Bouton2.onClick.raise();
        });
        choix.show(forms::Modal);
        EXPECT_EQ(choix.hchaine, "Supprimer : " + chemin) << typ;
        EXPECT_EQ(legende, "Supprimer : " + chemin) << typ; // what the caller set, for whoever reads it back
        EXPECT_EQ(sansblancs(question), sansblancs(demande)) << question;
        EXPECT_TRUE(bouton.starts_with("Supprimer")) << bouton;
        EXPECT_TRUE(bouton.ends_with("Voyage_en_for\xEAt.bin")) << bouton;
        if (typ == 0) {
            EXPECT_EQ(sansblancs(bouton), sansblancs(legende)) << bouton;
            // More than 2080 twips, against 1360 for the same layout with short texts.
            EXPECT_GT(hauteur, 1360 + 420 + 300);
        } else {
            // \x85 is the ellipsis of Windows-1252: in layout 1 the path is shortened in its
            // middle.
            EXPECT_NE(bouton.find('\x85'), std::string::npos) << bouton;
        }
    }
}

// An answer left from an earlier showing must not pass for a new one: result9 starts at 9 and has
// to read 0 after a plain close.
TEST_F(Dialogues, ChoiceBoxClosedWithoutAButtonAnswersZero)
{
    Frmopt1 choix;
    choix.typ = 1;
    choix.result9 = 9; // an answer of an earlier showing
    ensuite([&] { choix.unload(); });
    choix.show(forms::Modal);
    EXPECT_EQ(choix.result9, 0);
    // A button of a closed box does nothing.
    choix.Bouton2.onClick.raise();
    EXPECT_EQ(choix.result9, 0);
}

// Two actions are nested here. The outer one runs in the prompt's loop and enters two different
// texts; the inner one runs in the loop of the error message this opens, and closes it.
TEST_F(Dialogues, PromptAskedTwiceKeepsOpenUntilBothEntriesAgree)
{
    Frmrequete& requete = forms::instance<Frmrequete>();
    fmsgbox& boite = forms::instance<fmsgbox>();
    std::string message;
    bool ouverteApresErreur = false;
    bool deuxBoites = false;
    ensuite([&] {
        deuxBoites = requete.Text2.visible();
        requete.Text1.setText("secret");
        requete.Text2.setText("autre");
        // Queued before Enter is sent, because entree doesn't return until the message box is
        // closed.
        ensuite([&] {
            message = boite.isLoaded() ? boite.Bouton1.Caption() : "";
            boite.Bouton1.onClick.raise();
        });
        entree(requete.Text2);
        ouverteApresErreur = requete.isLoaded();
        // The blanks are trimmed before the comparison, so this agrees with the first box.
        requete.Text2.setText("  secret ");
        // Enter in the first box validates as well as in the second.
        entree(requete.Text1);
    });
    EXPECT_EQ(demandetexte("Mot de passe", "", "*", 1), 1);
    EXPECT_TRUE(deuxBoites);
    EXPECT_EQ(message, "Vous devez entrer deux fois le m\xEAme mot de passe");
    EXPECT_TRUE(ouverteApresErreur);
    EXPECT_FALSE(boite.isLoaded());
    EXPECT_EQ(reponsedemande, "secret");
}

TEST_F(Dialogues, PromptAnswersAndClosing)
{
    Frmrequete& requete = forms::instance<Frmrequete>();

    // The start text stands in the box; Enter validates it, trimmed.
    std::string depart;
    // Starts as true so that the check for false proves the action ran.
    bool masque = true;
    ensuite([&] {
        depart = requete.Text1.text();
        masque = !requete.Text1.passwordChar().empty();
        requete.Text1.setText(" Nouveau nom  ");
        entree(requete.Text1);
    });
    EXPECT_EQ(demandetexte("Nom", "Ancien", "", 0), 1);
    EXPECT_EQ(depart, "Ancien");
    EXPECT_FALSE(masque);
    EXPECT_EQ(reponsedemande, "Nouveau nom");

    // An empty text is an answer too.
    ensuite([&] {
        requete.Text1.setText("");
        entree(requete.Text1);
    });
    // 1 with an empty answer is how a validated empty text differs from a closed prompt, which
    // gives 0.
    EXPECT_EQ(demandetexte("Nom", "", "", 0), 1);
    EXPECT_EQ(reponsedemande, "");

    // Closed without Enter: 0 and no answer, whatever was typed.
    ensuite([&] {
        requete.Text1.setText("abandon");
        requete.unload();
    });
    EXPECT_EQ(demandetexte("Nom", "x", "", 0), 0);
    EXPECT_EQ(reponsedemande, "");
    EXPECT_EQ(requete.Chaine, "");
}

TEST_F(Dialogues, MessageShowsTheNumberedTextProperCased)
{
    fmsgbox& boite = forms::instance<fmsgbox>();
    std::string vu;
    ensuite([&] {
        vu = boite.Bouton1.Caption();
        boite.Bouton1.onClick.raise();
    });
    affichetexte(157);
    EXPECT_EQ(vu, "Vous devez entrer deux fois le m\xEAme mot de passe");
    EXPECT_FALSE(boite.isLoaded());

    ensuite([&] {
        vu = boite.Bouton1.Caption();
        boite.unload();
    });
    // The caller's text goes through the same treatment: outer blanks go and the first letter
    // becomes a capital.
    affichemessage("  bonjour ");
    EXPECT_EQ(vu, "Bonjour");

    // Out of the table: nothing shows and nothing waits.
    vu = "rien";
    // No action is queued for these two calls, so a box opened by mistake would block the test
    // here.
    affichetexte(768);
    affichetexte(-1);
    EXPECT_FALSE(boite.isLoaded());
}

// Uses a window of 3000 x 1500 twips, which is 200 x 100 pixels, and looks at single pixels of its
// image and at its mask.
TEST_F(Dialogues, RoundedWindowTakesItsShapeAndBorder)
{
    fmsgbox f;
    f.lemes = "x";
    f.load();
    f.setBackColor(0xFFFFFF);
    f.setWidth(3000);
    f.setHeight(1500);
    arrondifenetre(f, 20, 2, 0x0000FF);
    const QImage image = f.image();
    // The border is drawn inside the edge, the middle keeps the background.
    EXPECT_EQ(image.pixel(100, 2) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(100, 50) & 0xFFFFFF, 0xFFFFFFu);
    ASSERT_NE(f.fenetreQt(), nullptr);
    const QRegion forme = f.fenetreQt()->mask();
    EXPECT_FALSE(forme.contains(QPoint(1, 1))); // the corner is cut
    EXPECT_TRUE(forme.contains(QPoint(100, 50)));
    f.unload();
    EXPECT_EQ(hauteurtaches(1), 0); // no panel on the test screen
    EXPECT_EQ(hauteurtaches(0), 0);
}
