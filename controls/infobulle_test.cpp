// The balloon: its layout per kind, its limits, the list choice, the text
// file, the display timer and the close box, and its shape.
#include "controls/infobulle.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/fs/chemins.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace controls;

namespace
{

// Drives a real InfoBulle, hosted on a small form, through its public calls and child controls,
// then reads back sizes, texts, timer state and window mask. The fixture loads the form before a
// test and unloads it afterwards. The closing and list-choice callbacks append text to a shared
// journal, so a test can check how often an event came and in what order. Lengths are compared in
// twips with a tolerance because the layout lands on whole pixels.
struct FenetreInfobulle : forms::Form {
    FenetreInfobulle() : Form("Fenetre") {}
    InfoBulle bulle{*this, "InfoBulle1"};
    void concevoir() override { bulle.move(0, 0, 100, 84); }
};

class InfoBulleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f.load();
        b.onfermeture = [this] { journal += "fermeture,"; };
        b.onchoixliste = [this] {
            journal += "choixliste " + std::to_string(b.ListSelect) + " " + b.ListText + ",";
        };
    }
    void TearDown() override { f.unload(); }
    int haut() { return InfoBulle::twips(b).height(); }
    int large() { return InfoBulle::twips(b).width(); }
    FenetreInfobulle f;
    // A shorthand for the form's own balloon. It stays declared after f, since members are
    // initialised in declaration order and the reference binds into f.
    InfoBulle& b = f.bulle;
    std::string journal;
};

} // namespace

TEST_F(InfoBulleTest, LayoutPerKind)
{
    // A tiny size grows to at least 900 x 900, then to the content.
    EXPECT_GE(large(), 900);
    struct Cas {
        int type;
        const char* texte;
        int hauteur; // twips, to the nearest pixel
    } cas[] = {{0, "", 920}, {0, "Un texte", 1240}};
    // The cases run in turn on the same balloon, so the second one starts from the layout the
    // first one left.
    for (const Cas& c : cas) {
        b.setTypeBullet(c.type);
        b.setText(c.texte);
        EXPECT_NEAR(haut(), c.hauteur, 8) << c.type << c.texte;
    }
    // Kind 1 with the main window's list of 2500 x 1710 and a text.
    b.setListeLarg(2500);
    b.setListeHaut(1710);
    b.setTypeBullet(1);
    // The list's real height is read back and not assumed to be 1710; the expected balloon height
    // is built on it, with 920 twips above the list and 560 below, hence 1480.
    const int P = int(b.Picture3.height());
    EXPECT_NEAR(b.Picture3.width(), 2470, 15);
    EXPECT_NEAR(haut(), P + 1480, 8);
    EXPECT_GE(large(), 2470 + 880 - 15);
    EXPECT_NEAR(b.Picture3.top(), 920, 8);
    EXPECT_TRUE(b.Picture3.visible());
    EXPECT_TRUE(b.Line1.visible());
    // A missing picture makes kind 3 look like kind 1.
    b.CheminImage = "C:\\nulle\\part.png";
    b.setTypeBullet(3);
    EXPECT_NEAR(haut(), P + 1480, 8);
    EXPECT_FALSE(b.Image1.visible());
    // Kind 0 again: no list, the text at 480; the width never shrinks.
    const int avant = large();
    // The width is read before the kind changes, because the list made the balloon wide and that
    // width must survive the list's removal.
    b.setTypeBullet(0);
    EXPECT_FALSE(b.Picture3.visible());
    EXPECT_EQ(large(), avant);
    EXPECT_NEAR(b.Texte.top(), 480, 8);
}

TEST_F(InfoBulleTest, Limits)
{
    // Pairs a write with the value to be read back: 100 and 479 both come back as 480, kind 9 as 5
    // and position 7 as 4, while kind -1 is kept as it is.
    struct Cas {
        std::function<void()> ecrire;
        std::function<int()> lire;
        int attendu;
    } cas[] = {
        {[&] { b.setTextHT(100); }, [&] { return b.TextHT(); }, 480},
        {[&] { b.setTextLG(479); }, [&] { return b.TextLG(); }, 480},
        {[&] { b.setTypeBullet(9); }, [&] { return b.TypeBullet(); }, 5},
        {[&] { b.setTypeBullet(-1); }, [&] { return b.TypeBullet(); }, -1},
        {[&] { b.setPosBulle(7); }, [&] { return b.PosBulle(); }, 4},
    };
    for (const Cas& c : cas) {
        c.ecrire();
        EXPECT_EQ(c.lire(), c.attendu);
    }
}

TEST_F(InfoBulleTest, ListAddAndChoice)
{
    b.setTypeBullet(1);
    // A blank entry adds no row, and the next one loses its outer spaces, so "Ouvrir" has index 0
    // and "Fermer" index 1.
    b.ListAdd("   ");
    EXPECT_EQ(b.List1.listCount(), 0);
    b.ListAdd("  Ouvrir  ");
    b.ListAdd("Fermer");
    EXPECT_EQ(b.List1.list(0), "Ouvrir");
    b.List1.setListIndex(1);
    // The event is raised directly, without a mouse. The search for a substring lets the journal
    // hold other entries as well.
    b.List1.onClick.raise();
    EXPECT_NE(journal.find("choixliste 1 Fermer,"), std::string::npos) << journal;
    b.Listclear();
    journal.clear();
    // With the list emptied there is no row to choose, so a click must not reach onchoixliste.
    b.List1.onClick.raise();
    EXPECT_EQ(journal, "");
}

TEST_F(InfoBulleTest, TimerAndCloseBox)
{
    b.Demarrer(90);
    EXPECT_EQ(b.Timer1.interval(), 60000);
    EXPECT_TRUE(b.Timer1.enabled());
    // Zero stops the timer without closing: the journal stays empty until Arreter, which both
    // stops the timer and reports the closing.
    b.Demarrer(0);
    EXPECT_FALSE(b.Timer1.enabled());
    EXPECT_EQ(journal, "");
    b.Demarrer(-5);
    EXPECT_EQ(b.Timer1.interval(), 0);
    b.Arreter();
    EXPECT_EQ(journal, "fermeture,");
    EXPECT_FALSE(b.Timer1.enabled());

    // A one-shot display time: the balloon closes by itself.
    journal.clear();
    b.Demarrer(1);
    // The wait ends as soon as the journal has an entry; 10000 is only the upper limit, so a
    // balloon that stays open fails the next check.
    forms::waitUntil([this] { return !journal.empty(); }, 10000);
    EXPECT_EQ(journal, "fermeture,");
    EXPECT_FALSE(b.Timer1.enabled());

    // The close box: the left button only.
    journal.clear();
    QWidget* w = b.Picture1.widgetQt();
    // sendEvent delivers to exactly the widget it is given, with no search by position, so the
    // innermost child under the point is looked up first. Without a child the picture's own widget
    // is used.
    if (QWidget* interieur = w->childAt(QPoint(5, 5)))
        w = interieur;
    for (auto bouton : {Qt::RightButton, Qt::LeftButton}) {
        QMouseEvent appui(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))),
                          bouton, bouton, Qt::NoModifier);
        QApplication::sendEvent(w, &appui);
        // Qt's release event names the released button but no longer counts it among the held
        // ones, hence NoButton.
        QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))),
                            bouton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &relache);
    }
    // Both clicks write to the same journal, so a single entry means that one of the two closed
    // the balloon and the other did nothing.
    EXPECT_EQ(journal, "fermeture,");
}

TEST_F(InfoBulleTest, TextFileShowsItsRichText)
{
    const std::string chemin = chemins::versWindows(QString(TARVO_TESTDATA "/bulle.rtf"));
    b.ChargeTexte(chemin);
    EXPECT_EQ(b.TextCH, chemin);
    EXPECT_EQ(b.Textbox.text(), "Bonjour le monde\r\nLigne deux");
    // Characters 8 and 9 of "Bonjour le monde" are the word "le", which the file sets in bold.
    b.Textbox.setSelStart(8);
    b.Textbox.setSelLength(2);
    EXPECT_EQ(b.Textbox.selBold(), std::optional<bool>(true));
    // A file that can't be found must clear both the remembered path and the text of the previous
    // file.
    b.ChargeTexte("C:\\nulle\\part.rtf");
    EXPECT_EQ(b.TextCH, "");
    EXPECT_EQ(b.Textbox.text(), "");
}

TEST_F(InfoBulleTest, ShapeFollowsThePointer)
{
    b.setTypeBullet(0);
    b.setText("Un texte");
    b.setPosBulle(1);
    // The pointer takes 12 pixels of the height, so Hpx is the first row under the body when the
    // pointer is below.
    const int Hpx = b.pixels().height() - 12;
    QRegion forme = b.widgetQt()->mask();
    EXPECT_TRUE(forme.contains(QPoint(41, Hpx + 5))); // inside the tail
    EXPECT_FALSE(forme.contains(QPoint(0, b.pixels().height() - 1)));
    EXPECT_FALSE(forme.contains(QPoint(0, 0))); // outside the rounded corner
    b.setPosBulle(4);
    // mask() returns a copy of the region, so it has to be fetched again after each change of
    // position.
    forme = b.widgetQt()->mask();
    EXPECT_FALSE(forme.contains(QPoint(41, Hpx + 5)));
    b.setPosBulle(3); // the body moves down, the pointer above
    forme = b.widgetQt()->mask();
    EXPECT_TRUE(forme.contains(QPoint(27 + 2, 6)));
    EXPECT_FALSE(forme.contains(QPoint(100, 2)));
}
