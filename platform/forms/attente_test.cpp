// Controls whose widget waits for its first need: what a program sets and
// reads before the widget exists, and where the widget comes when made.
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/textbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

using namespace forms;

namespace
{

class FormAttente : public Form
{
public:
    FormAttente() : Form("FormAttente")
    {
        cachee.onChange = [this] { ++changements; };
        boite.onResize = [this] { ++redimensionnements; };
    }
    TextBox avant{*this, "Text1"};
    TextBox cachee{*this, "Text2"};
    HScrollBar barre{*this, "HScroll1"};
    TextBox apres{*this, "Text3"};
    PictureBox boite{*this, "Picture1"};
    HScrollBar dansBoite{boite, "HScroll2"};
    Label etiquette{boite, "Label1"};
    int changements = 0, redimensionnements = 0;

protected:
    void concevoir() override
    {
        avant.move(0, 0, 1500, 300);
        cachee.move(0, 450, 1500, 300);
        cachee.setVisible(false);
        cachee.setMaxLength(5);
        cachee.setText("bonjour"); // cut to the maximum length
        barre.move(0, 900, 1500, 255);
        barre.setVisible(false);
        barre.setMax(20);
        barre.setValue(7);
        apres.move(0, 1350, 1500, 300);
        boite.setVisible(false);
        boite.setScaleMode(ScaleMode::Pixels);
        boite.move(1800, 0, 1500, 1500); // 100 x 100 pixels, 96 x 96 inside its border
        dansBoite.move(0, 0, 50, 13);
    }
};

// The index of a widget among its parent's children (its place in the
// stacking order, back to front).
int rang(QWidget* w)
{
    return int(w->parentWidget()->children().indexOf(w));
}

} // namespace

TEST(Attente, HiddenControlsKeepWhatTheyAreGivenAndShowIt)
{
    FormAttente f;
    f.load();
    // Visible at the end of the design: made then.
    EXPECT_FALSE(f.avant.widgetEnAttente());
    EXPECT_FALSE(f.apres.widgetEnAttente());
    ASSERT_TRUE(f.cachee.widgetEnAttente());
    ASSERT_TRUE(f.barre.widgetEnAttente());
    // Reads before the widget give what was set, and make nothing.
    EXPECT_EQ(f.cachee.text(), "bonjo");
    EXPECT_EQ(f.cachee.maxLength(), 5);
    EXPECT_EQ(f.changements, 1);
    EXPECT_EQ(f.barre.value(), 7);
    EXPECT_EQ(f.barre.max(), 20);
    EXPECT_EQ(f.cachee.pixels(), QRect(0, 30, 100, 20));
    f.cachee.setText("salut");
    EXPECT_EQ(f.changements, 2);
    f.barre.setValue(9);
    EXPECT_TRUE(f.cachee.widgetEnAttente());
    EXPECT_TRUE(f.barre.widgetEnAttente());
    // The caret of a box given a text stands after it, as in a made box.
    EXPECT_EQ(f.cachee.selStart(), 5);

    f.show();
    f.barre.setVisible(true);
    ASSERT_FALSE(f.barre.widgetEnAttente());
    auto* barre = qobject_cast<QScrollBar*>(f.barre.widgetQt());
    ASSERT_NE(barre, nullptr);
    EXPECT_EQ(barre->value(), 9);
    EXPECT_EQ(barre->maximum(), 20);
    EXPECT_EQ(barre->geometry(), QRect(0, 60, 100, 17));
    EXPECT_TRUE(barre->isVisible());
    auto* ligne = qobject_cast<QLineEdit*>(f.cachee.widgetQt());
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->text(), "salut");
    EXPECT_EQ(ligne->maxLength(), 5);
    EXPECT_FALSE(ligne->isVisible()); // made on demand, still hidden
    EXPECT_EQ(f.changements, 2);
}

TEST(Attente, MadeWidgetsTakeTheirPlaceInTheStackingAndTabOrders)
{
    FormAttente f;
    f.show();
    // Shown in the reverse order of their declaration.
    f.barre.setVisible(true);
    f.cachee.setVisible(true);
    QWidget* a = f.avant.widgetQt();
    QWidget* c = f.cachee.widgetQt();
    QWidget* b = f.barre.widgetQt();
    QWidget* p = f.apres.widgetQt();
    ASSERT_TRUE(a && b && c && p);
    EXPECT_LT(rang(a), rang(c));
    EXPECT_LT(rang(c), rang(b));
    EXPECT_LT(rang(b), rang(p));
    // Tab goes through the boxes in their order.
    std::vector<QWidget*> ordre;
    for (QWidget* w = a->nextInFocusChain(); w != a && ordre.size() < 50; w = w->nextInFocusChain())
        if (w == c || w == p)
            ordre.push_back(w);
    EXPECT_EQ(ordre, (std::vector<QWidget*>{c, p}));
    // ZOrder reaches a waiting control as a made one.
    FormAttente g;
    g.show();
    ASSERT_TRUE(g.cachee.widgetEnAttente());
    g.cachee.zorder(0);
    ASSERT_FALSE(g.cachee.widgetEnAttente());
    EXPECT_GT(rang(g.cachee.widgetQt()), rang(g.apres.widgetQt()));
}

TEST(Attente, APictureBoxWaitsUntilDrawnOnAndItsChildrenUntilItShows)
{
    FormAttente f;
    f.show();
    ASSERT_TRUE(f.boite.widgetEnAttente());
    EXPECT_TRUE(f.dansBoite.widgetEnAttente()); // no widget to live in yet
    // Its scale and Resize follow its size as with a widget.
    EXPECT_FLOAT_EQ(f.boite.scaleWidth(), 96);
    const int avant = f.redimensionnements;
    f.boite.move(1800, 0, 3000, 1500);
    EXPECT_EQ(f.redimensionnements, avant + 1);
    EXPECT_FLOAT_EQ(f.boite.scaleWidth(), 196);
    f.boite.move(0, 0);
    EXPECT_EQ(f.redimensionnements, avant + 1);
    // Drawing settings given before the pixels are kept.
    f.boite.setFillStyle(3);
    f.boite.setDrawWidth(4);
    f.etiquette.setCaption("x");
    EXPECT_TRUE(f.boite.widgetEnAttente());
    f.boite.pset(10, 10, 0x0000FFu);
    ASSERT_FALSE(f.boite.widgetEnAttente());
    EXPECT_EQ(f.boite.fillStyle(), 3);
    EXPECT_EQ(f.boite.drawWidth(), 4);
    EXPECT_EQ(f.boite.point(10, 10), 0x0000FF);
    EXPECT_EQ(f.boite.widgetHote()->size(), QSize(196, 96));
    EXPECT_EQ(f.redimensionnements, avant + 1);
    // Its child shows only with it: it waits for the box to be shown, and
    // then comes into the box's widget, in place.
    EXPECT_TRUE(f.dansBoite.widgetEnAttente());
    f.boite.setVisible(true);
    ASSERT_FALSE(f.dansBoite.widgetEnAttente());
    ASSERT_NE(f.dansBoite.widgetQt(), nullptr);
    EXPECT_EQ(f.dansBoite.widgetQt()->parentWidget(), f.boite.widgetHote());
    EXPECT_EQ(f.dansBoite.widgetQt()->geometry(), QRect(0, 0, 50, 13));
    EXPECT_TRUE(f.dansBoite.widgetQt()->isVisible());
}

TEST(Attente, EachLoadStartsTheWaitAfresh)
{
    FormAttente f;
    f.show();
    f.cachee.setVisible(true);
    ASSERT_FALSE(f.cachee.widgetEnAttente());
    f.unload();
    f.show();
    EXPECT_TRUE(f.cachee.widgetEnAttente());
    EXPECT_EQ(f.cachee.text(), "bonjo");
    EXPECT_EQ(f.changements, 2);
}

TEST(Attente, AHiddenBoxRemadeMultiLineWaitsAgainWithItsText)
{
    FormAttente f;
    f.show();
    f.cachee.setMaxLength(0);
    f.cachee.setText("un\r\ndeux");
    f.cachee.setMultiLine(true);
    EXPECT_TRUE(f.cachee.widgetEnAttente());
    EXPECT_EQ(f.cachee.text(), "un\r\ndeux");
    EXPECT_EQ(f.cachee.pixels(), QRect(0, 30, 100, 20));
    f.cachee.setVisible(true);
    auto* zone = qobject_cast<QPlainTextEdit*>(f.cachee.widgetQt());
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->toPlainText(), "un\ndeux");
    EXPECT_TRUE(zone->isVisible());
    // Remade, it stands above the boxes made before, as a remade box does.
    EXPECT_GT(rang(zone), rang(f.apres.widgetQt()));
}

namespace
{

// Three hidden boxes declared one after another between two shown ones.
class FormSuite : public Form
{
public:
    FormSuite() : Form("FormSuite") {}
    TextBox premiere{*this, "Text1"};
    TextBox deuxieme{*this, "Text2"};
    TextBox troisieme{*this, "Text3"};
    TextBox quatrieme{*this, "Text4"};
    TextBox derniere{*this, "Text5"};
    std::array<TextBox*, 3> cachees = {&deuxieme, &troisieme, &quatrieme};

protected:
    void concevoir() override
    {
        premiere.move(0, 0, 1500, 300);
        for (int i = 0; i < 3; ++i) {
            cachees[i]->move(0, 450 * (i + 1), 1500, 300);
            cachees[i]->setVisible(false);
        }
        derniere.move(0, 1800, 1500, 300);
    }
};

} // namespace

TEST(Attente, HiddenNeighboursShowInTheirPlaceWhateverTheOrderTheyShowIn)
{
    std::array<int, 3> ordre = {0, 1, 2};
    do {
        FormSuite f;
        f.show();
        QWidget* hote = f.widgetHote();
        const auto enfants = [hote] {
            return hote->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
        };
        const auto avant = enfants();
        for (int i : ordre) {
            f.cachees[i]->setVisible(true);
            ASSERT_FALSE(f.cachees[i]->widgetEnAttente());
        }
        std::vector<QWidget*> voulu = {f.premiere.widgetQt()};
        for (TextBox* c : f.cachees)
            voulu.push_back(c->widgetQt());
        voulu.push_back(f.derniere.widgetQt());
        const std::string cas =
            std::to_string(ordre[0]) + std::to_string(ordre[1]) + std::to_string(ordre[2]);
        for (std::size_t k = 1; k < voulu.size(); ++k)
            EXPECT_LT(rang(voulu[k - 1]), rang(voulu[k])) << cas << " " << k;
        std::vector<QWidget*> tab = {voulu[0]};
        for (QWidget* w = voulu[0]->nextInFocusChain(); w != voulu[0] && tab.size() < 50;
             w = w->nextInFocusChain())
            if (std::find(voulu.begin(), voulu.end(), w) != voulu.end())
                tab.push_back(w);
        EXPECT_EQ(tab, voulu) << cas;
        // One stand-in held the three places, and went with the last of them.
        EXPECT_EQ(enfants(), avant + 2) << cas;
    } while (std::next_permutation(ordre.begin(), ordre.end()));
}
