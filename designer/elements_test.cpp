// Element slots: creation takes the lowest free slot, deletion leaves holes,
// the single-container types refuse the other container.
#include "controls/themebutton.h"
#include "designer/elementtexte.h"
#include "designer/essaisconcepteur.h"
#include "designer/proprietes.h"

using namespace essaisconcepteur;
using Module2::existeelement;
using Module2::placelibre;
using Module2::supelement;

namespace
{

class Emplacements : public Fixture
{
protected:
    // Labels on the surface, made through the panel's command.
    std::vector<int> creerlabels(int n)
    {
        std::vector<int> index;
        for (int i = 0; i < n; ++i)
            index.push_back(creer(2, 1));
        return index;
    }
};

} // namespace

TEST_F(Emplacements, SlotSequences)
{
    struct Cas {
        int crees;
        std::vector<int> supprimes;
        std::vector<int> suivants; // the indexes the next creations take
    };
    const Cas cas[] = {
        {0, {}, {1, 2}},
        {3, {2}, {2, 4}},
        {3, {3}, {3}},
        {5, {4, 2}, {2, 4, 6}},
    };
    for (const Cas& c : cas) {
        designer::installer(fenetre());
        d = designer::actif();
        EXPECT_EQ(creerlabels(c.crees), [&] {
            std::vector<int> v;
            for (int i = 1; i <= c.crees; ++i)
                v.push_back(i);
            return v;
        }());
        for (int i : c.supprimes)
            EXPECT_EQ(supelement(2, 1, int16_t(i)), 1);
        for (int attendu : c.suivants) {
            EXPECT_EQ(placelibre(2, 1), attendu > d->elements.bornesup(2, 1) ? 0 : attendu) << c.crees;
            EXPECT_EQ(creer(2, 1), attendu) << c.crees;
        }
    }
}

TEST_F(Emplacements, ExistenceAndBounds)
{
    creerlabels(3);
    for (int i : {0, -1, 4, 40})
        EXPECT_EQ(existeelement(2, 1, i), 0) << i;
    EXPECT_EQ(existeelement(2, 1, 2), 1);
    EXPECT_EQ(existeelement(2, 0, 2), 0); // the sheet's array is another one
    // A hidden member is in use.
    membre(2, 1, 2)->setVisible(false);
    EXPECT_EQ(existeelement(2, 1, 2), 1);
    // Only the template: nothing is free, the first element takes 1.
    EXPECT_EQ(placelibre(3, 1), 0);
    for (int t : {-1, 45})
        EXPECT_EQ(placelibre(t, 1), 0) << t;
    for (auto [t, c] : {std::pair{32, 1}, {34, 1}, {38, 1}, {40, 1}, {33, 0}})
        EXPECT_EQ(placelibre(t, c), 0) << t;
}

TEST_F(Emplacements, SingleContainerTypesAreRefusedOnTheOtherContainer)
{
    // PICTUREBOX asked for on the surface, IMAGEBOX on the sheet: nothing,
    // and the index list stays empty.
    d->Combo22(0).clear();
    d->Combo22(0).addItem("Feuille");
    d->Combo22(0).addItem("Fixe");
    for (auto [t, c] : {std::pair{32, 1}, {33, 0}, {45, 1}, {-1, 1}}) {
        d->Combo22(0).setListIndex(c);
        EXPECT_EQ(Module2::creeelement(t, 100, 100), 0) << t;
        EXPECT_EQ(d->Combo25.listCount(), 0) << t;
    }
}

TEST_F(Emplacements, Deletion)
{
    creerlabels(3);
    // Index 0, an unknown type, a container the type lacks: nothing.
    EXPECT_EQ(supelement(2, 1, 0), 0);
    EXPECT_EQ(supelement(45, 1, 1), 0);
    EXPECT_EQ(supelement(32, 1, 1), 0);
    EXPECT_EQ(d->elements.bornesup(2, 1), 3);
    // Above the bound: nothing unloaded, but the list is refilled.
    d->Text11(1).setText("3");
    EXPECT_EQ(supelement(2, 1, 5), 0);
    EXPECT_EQ(d->Combo25.listCount(), 3);
    EXPECT_EQ(supelement(2, 1, 2), 1);
    EXPECT_EQ(d->Combo25.list(0), "1");
    EXPECT_EQ(d->Combo25.list(1), "3");
    // A hole: unloading it fails and still answers 1.
    EXPECT_EQ(supelement(2, 1, 2), 1);
    // The highest one: the bound falls to the next element.
    EXPECT_EQ(supelement(2, 1, 3), 1);
    EXPECT_EQ(d->elements.bornesup(2, 1), 1);
    EXPECT_EQ(supelement(2, 1, 1), 1);
    EXPECT_EQ(d->elements.bornesup(2, 1), 0);
    EXPECT_EQ(d->Combo25.listCount(), 0);
}

TEST_F(Emplacements, DeleteCommandResetsTheCurrentElementAndTheType)
{
    const int i = creer(2, 1);
    EXPECT_EQ(i, 1);
    d->supprimer();
    EXPECT_EQ(existeelement(2, 1, 1), 0);
    EXPECT_EQ(Module1::indexcourant[2][1], 0);
    EXPECT_EQ(d->Combo21().listIndex(), 0);
    // With no current element nothing is deleted, and the type goes back to COMMANDBUTTON.
    creer(2, 1);
    Module1::indexcourant[2][1] = 0;
    choisir(2, 1);
    d->supprimer();
    EXPECT_EQ(existeelement(2, 1, 1), 1);
    EXPECT_EQ(d->Combo21().listIndex(), 0);
}

TEST_F(Emplacements, CreationLimits)
{
    // PICTURESCROLL: one on the surface. PICTUREBOX: nineteen on the sheet.
    EXPECT_EQ(creer(29, 1), 1);
    EXPECT_EQ(creer(29, 1), 1); // refused: the current one stays
    EXPECT_EQ(d->elements.bornesup(29, 1), 1);
    pages(400);
    for (int i = 1; i <= 19; ++i)
        EXPECT_EQ(creer(32, 0), i);
    creer(32, 0);
    EXPECT_EQ(d->elements.bornesup(32, 0), 19);
    EXPECT_EQ(supelement(32, 0, 19), 1);
    EXPECT_EQ(creer(32, 0), 19);
}

TEST_F(Emplacements, NewElementsCarryTheirFirstMetadataWhereTheirTypeKeepsIt)
{
    pages(400);
    d->setpagevue(3);
    creer(0, 0);
    creer(3, 0);
    creer(2, 1);
    auto meta = [this](int t, int c) {
        designer::Element e{*designer::typeelement(t), t, c, 1, membre(t, c, 1), d->elements};
        return designer::liremeta(e).value_or("?");
    };
    EXPECT_EQ(meta(0, 0), "3|-|-|-|");
    EXPECT_EQ(meta(3, 0), "3|-|-|-|");
    EXPECT_EQ(meta(2, 1), "0|-|-|-|");
    EXPECT_EQ(dynamic_cast<controls::ThemeButton*>(membre(0, 0, 1))->ToolTipTitle(), "3|-|-|-|");
    EXPECT_EQ(dynamic_cast<designer::ITcombo*>(membre(3, 0, 1))->ToolTipText1(), "3|-|-|-|");
    EXPECT_TRUE(membre(2, 1, 1)->visible());
}
