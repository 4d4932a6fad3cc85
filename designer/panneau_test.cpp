// The panel built from the templates, the tag split and the index list.
#include "designer/elementtexte.h"
#include "designer/essaisconcepteur.h"
#include "dialogs/frmcoul.h"
#include "platform/forms/line.h"
#include "platform/forms/unites.h"
#include "tests/support/quand_visible.h"

using namespace essaisconcepteur;

namespace
{

// A place in twips as the panel holds it: whole pixels.
float twips(int v)
{
    // 2420 twips are 161.33 pixels, held as 161, which reads back as 2415. A multiple of 15 such
    // as 1680 comes back unchanged.
    return float(forms::arrondiPixels(v / 15.0) * 15);
}

class Panneau : public Fixture
{
protected:
    // Copies the items in order, so that one comparison checks content, order and count together.
    std::vector<std::string> elements(forms::ComboBox& c)
    {
        std::vector<std::string> v;
        for (int i = 0; i < c.listCount(); ++i)
            v.push_back(c.list(i));
        return v;
    }
    // A row is recognised by its caption, the one control that inipanneau shows for every row
    // whatever its editor code.
    std::vector<int> rangeesvisibles()
    {
        std::vector<int> v;
        for (int i = 0; i < 16; ++i)
            if (d->Label4(i).visible())
                v.push_back(i);
        return v;
    }
};

} // namespace

// Type 2 fills all sixteen rows and uses several editor kinds at once: lists, text boxes, two
// swatches, the shared Combo23 and the font sizes.
TEST_F(Panneau, LabelGivesItsSixteenRows)
{
    Module2::inipanneau(2);
    EXPECT_EQ(rangeesvisibles().size(), 16u);
    EXPECT_EQ(d->Label4(9).caption(), "Alignement");
    EXPECT_EQ(d->Label4(14).caption(), "Groupe");
    EXPECT_EQ(elements(d->Combo22(0)), (std::vector<std::string>{"Feuille", "Fixe"}));
    // Position 0 of the alignment is the left one, as the label draws it.
    EXPECT_EQ(elements(d->Combo22(9)), (std::vector<std::string>{"Gauche", "Droite", "Centre"}));
    EXPECT_EQ(elements(d->Combo22(11)), (std::vector<std::string>{"Oui", "Non"}));
    EXPECT_TRUE(d->Combo23().visible());
    EXPECT_EQ(d->Combo23().top(), twips(3000));
    EXPECT_EQ(d->Combo22(7).listCount(), 16);
    EXPECT_EQ(d->Combo22(7).list(15), "72");
    EXPECT_TRUE(d->Label5(0).visible());
    EXPECT_TRUE(d->Label5(1).visible());
    EXPECT_FALSE(d->Label5(2).visible());
    // The two colour rows are 12 and 13, so the first two swatches carry these numbers and the
    // other two stay hidden.
    EXPECT_EQ(d->Label5(0).tag(), "12");
    EXPECT_EQ(d->Label5(1).tag(), "13");
    EXPECT_EQ(d->Label5(0).left(), twips(4500));
    EXPECT_EQ(d->Label5(0).top(), twips(5160));
    EXPECT_EQ(d->Label5(1).top(), twips(5520));
    EXPECT_EQ(d->Text11(12).width(), twips(2070));
    EXPECT_EQ(d->Text11(13).width(), twips(2070));
    // The last row stands at 6240, and the separator goes 480 below it.
    EXPECT_EQ(d->separateur.y1(), twips(6720));
    EXPECT_TRUE(Module2::champsitf.empty());
}

// The label panel comes first on purpose: it leaves sixteen rows, two tagged swatches and two
// narrowed text boxes, all of which the six-row panel has to undo.
TEST_F(Panneau, SliderAfterLabelForgetsWhatLabelShowed)
{
    Module2::inipanneau(2);
    Module2::inipanneau(10);
    EXPECT_EQ(rangeesvisibles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(d->Label5(k).visible()) << k;
        EXPECT_EQ(d->Label5(k).tag(), "") << k;
        EXPECT_EQ(d->Label5(k).backColor(), 0xFFFFFFu) << k;
    }
    EXPECT_FALSE(d->Combo23().visible());
    // Rows 12 and 13 were narrowed to 2070 by the label and must be back at 2420; row 1 alone has
    // its own width.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(d->Text11(i).width(), twips(i == 1 ? 1680 : 2420)) << i;
    EXPECT_EQ(d->separateur.y1(), twips(3100));
}

TEST_F(Panneau, TemplatesOfOtherShapes)
{
    // COMMANDBUTTON: four swatches on rows 8 to 11, a theme list of 0..10.
    Module2::inipanneau(0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(d->Label5(k).tag(), std::to_string(8 + k));
    // The list is given by its maximum, 10, and starts at 0, hence eleven items.
    EXPECT_EQ(d->Combo22(2).listCount(), 11);
    EXPECT_EQ(d->Combo22(2).list(10), "10");
    // TOOLBARICON: 256 icon counts, the separator under row 10.
    Module2::inipanneau(26);
    EXPECT_EQ(d->Combo22(10).listCount(), 256);
    EXPECT_EQ(d->Combo22(10).list(255), "255");
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(d->Text11(i).visible()) << i;
    EXPECT_EQ(d->separateur.y1(), twips(4920));
    // CODEMAX: a list whose first item is a number is still a list of items.
    Module2::inipanneau(22);
    // Only a "?" in first place announces a counted list; here the items are taken one by one,
    // gaps included.
    EXPECT_EQ(elements(d->Combo22(6)), (std::vector<std::string>{"0", "1", "2", "4", "8", "10"}));
}

// Tries a type on either side of the valid range, each time after a filled panel, so that the
// emptiness comes from the call itself.
TEST_F(Panneau, NoTypeEmptiesThePanel)
{
    for (int t : {-1, 45}) {
        Module2::inipanneau(2);
        // A height no template gives here, and a whole number of pixels (82 times 15), so it reads
        // back exactly if the call leaves the separator alone.
        d->separateur.setY1(1230);
        Module2::inipanneau(t);
        EXPECT_TRUE(rangeesvisibles().empty()) << t;
        EXPECT_FALSE(d->Combo25.visible());
        EXPECT_FALSE(d->Label5(0).visible());
        EXPECT_EQ(d->separateur.y1(), 1230);
    }
}

// Covers blanks around the tag and around each half, a missing half, a second colon, which stays
// in the block, and a tag without a colon, which is a block of group 0.
TEST_F(Panneau, TagSplit)
{
    struct Cas {
        const char *tag, *groupe, *bloc;
    };
    const Cas cas[] = {
        {"", "0", "0"},        {"   ", "0", "0"},       {"0:0", "0", "0"}, {"  0:0 ", "0", "0"},
        {"30:2", "30", "2"},   {" 30 : 2 ", "30", "2"}, {"30:", "30", ""}, {":2", "", "2"},
        {"1:2:3", "1", "2:3"}, {"12", "0", "12"},       {":", "", ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Module2::coupetag(c.tag), (Module2::MoitiesTag{c.groupe, c.bloc})) << c.tag;
    }
}

TEST_F(Panneau, IndexListHoldsTheLoadedIndexes)
{
    for (int i = 0; i < 5; ++i)
        creer(2, 1);
    // Removing 3 and 4 leaves a gap below the upper bound: the list must skip the empty slots and
    // still reach 5.
    Module2::supelement(2, 1, 3);
    Module2::supelement(2, 1, 4);
    d->Text11(1).setText("2");
    // The second pass would show every index twice if the list were not cleared first.
    for (int fois = 0; fois < 2; ++fois) {
        Module2::remplitindex(2, 1);
        EXPECT_EQ(elements(d->Combo25), (std::vector<std::string>{"1", "2", "5"}));
        EXPECT_EQ(d->Combo25.text(), "2");
    }
    // No element, no array, no type: an empty list that shows nothing.
    for (auto [t, c] : {std::pair{3, 1}, {32, 1}, {33, 0}, {45, 1}}) {
        Module2::remplitindex(t, c);
        EXPECT_EQ(d->Combo25.listCount(), 0) << t;
        EXPECT_EQ(d->Combo25.text(), "") << t;
    }
}

// Setting the list index of Combo21 is enough to run the choice. In Combo22(0) position 0 is the
// sheet and position 1 the surface.
TEST_F(Panneau, TypeChoiceSettlesTheContainer)
{
    // Without a sheet: the surface, and the choice disabled.
    d->Combo21().setListIndex(2);
    EXPECT_EQ(d->Combo22(0).listIndex(), 1);
    EXPECT_FALSE(d->Combo22(0).enabled());
    EXPECT_EQ(d->Text11(1).text(), "0"); // the template, no element chosen yet
    EXPECT_TRUE(d->Combo25.visible());
    // With pages: every type starts on the sheet, IMAGEBOX on the surface.
    pages(400);
    d->Combo21().setListIndex(3);
    EXPECT_EQ(d->Combo22(0).listIndex(), 0);
    EXPECT_TRUE(d->Combo22(0).enabled());
    // Types 33 and 32 each allow a single container, so the choice is settled and disabled even
    // though the sheet has pages.
    d->Combo21().setListIndex(33);
    EXPECT_EQ(d->Combo22(0).listIndex(), 1);
    EXPECT_FALSE(d->Combo22(0).enabled());
    d->Combo21().setListIndex(32);
    EXPECT_EQ(d->Combo22(0).listIndex(), 0);
    EXPECT_FALSE(d->Combo22(0).enabled());
    EXPECT_EQ(fenetre().ggl, 0);
}

// Keys count from 1 and types from 0: "A45" selects list index 44. Choosing a tool also closes the
// box that "listcom" opened.
TEST_F(Panneau, ToolboxChoosesTheType)
{
    d->Toolbar8_ButtonClick("listcom");
    EXPECT_TRUE(d->boiteoutils.visible());
    d->Toolbar7_ButtonClick("A45");
    EXPECT_EQ(d->Combo21().listIndex(), 44);
    EXPECT_FALSE(d->boiteoutils.visible());
    // The button with the tool tip LINE is key A45.
    for (const designer::BarreBoutons::Bouton& b : d->Toolbar7.liste())
        if (b.infobulle == "LINE") {
            EXPECT_EQ(b.cle, "A45");
        }
    EXPECT_EQ(d->Toolbar7.liste().size(), 45u);
}

TEST_F(Panneau, IndexChoiceFallsBackOnTheCurrentElement)
{
    for (int i = 0; i < 3; ++i)
        creer(2, 1);
    Module1::indexcourant[2][1] = 2;
    // Only indexes 1 to 3 exist, so 7 is refused and both the list text and the index row return
    // to 2, the current element.
    d->Combo25.setText("7");
    d->Combo25_Click();
    EXPECT_EQ(d->Combo25.text(), "2");
    EXPECT_EQ(d->Text11(1).text(), "2");
    d->Combo25.setText("3");
    d->Combo25_Click();
    // An accepted index becomes the current one of its type and container, and glisse follows it.
    EXPECT_EQ(Module1::indexcourant[2][1], 3);
    EXPECT_EQ(d->glisse.indexelement, 3);
    EXPECT_EQ(d->glisse.typeelement, 2);
    // An empty text does nothing.
    d->Combo25.setText(" ");
    d->Combo25_Click();
    EXPECT_EQ(Module1::indexcourant[2][1], 3);
}

// The stacking order is read from the parent's child list: Qt draws later siblings on top, so a
// greater position means nearer the front.
TEST_F(Panneau, FrontAndBackMoveTheCurrentElement)
{
    const int a = creer(2, 1), b = creer(2, 1);
    d->glisse = {};
    d->glisse.typeelement = 2;
    d->glisse.conteneur = 1;
    d->glisse.indexelement = a;
    d->Toolbar8_ButtonClick("avplan");
    auto ordre = [this](int i) {
        QWidget* w = membre(2, 1, i)->widgetQt();
        return w->parentWidget()->children().indexOf(w);
    };
    EXPECT_GT(ordre(a), ordre(b));
    d->Toolbar8_ButtonClick("arplan");
    EXPECT_LT(ordre(a), ordre(b));
    // No current element: nothing moves.
    d->glisse.indexelement = 0;
    // The element a is still behind b from the step before; a move to the front would turn the
    // comparison round.
    d->Toolbar8_ButtonClick("avplan");
    EXPECT_LT(ordre(a), ordre(b));
}

TEST_F(Panneau, ASwatchAppliesTheColourChosen)
{
    const int i = creer(2, 1);
    Module1::Frmcoul& choix = forms::instance<Module1::Frmcoul>();
    // The reaction is set up before the click, because the checks right after the click already
    // expect the dialog's answer.
    testenv::quandVisible(choix, [&] {
        // Blue is the high byte of the colour: 255 times 65536 is 16711680.
        choix.Colr = 16711680; // pure blue
        choix.label5.onClick.raise();
    });
    d->Label5_Click(0);
    // Swatch 0 belongs to row 12; the colour must reach the row, the swatch and the element
    // itself.
    EXPECT_EQ(d->Text11(12).text(), "16711680");
    EXPECT_EQ(d->Label5(0).backColor(), 16711680u);
    EXPECT_EQ(dynamic_cast<designer::ITLabel*>(membre(2, 1, i))->BackColor(), 16711680u);
    // Left without adopting: nothing changes.
    testenv::quandVisible(choix, [&] { choix.unload(); });
    d->Label5_Click(1);
    // Swatch 1 belongs to row 13, which keeps its 0 when the dialog is closed without a choice.
    EXPECT_EQ(d->Text11(13).text(), "0");
    EXPECT_EQ(fenetre().ggl, 0);
}
