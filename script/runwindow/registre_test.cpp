// The element registry on the real window: limits, counter slots, design
// members, the per-element tables.
#include "platform/forms/label.h"
#include "script/runwindow/essaisfenetre.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace
{

class Registre : public essaisfenetre::FixtureSimple
{
protected:
    void SetUp() override
    {
        FixtureSimple::SetUp();
        ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\n"}));
    }
    int membres(int genre) { return f.tableau(genre)->ubound(); }
    int16_t slot(int s) { return Vexo::nbelements[static_cast<std::size_t>(s)]; }
};

struct CasRegistre {
    int genre;
    int numero;
    int resultat;
    int slot;
    int valeurslot;
    int dernier; // the array's highest member afterwards
};

TEST_F(Registre, NumbersKindsAndSlots)
{
    const CasRegistre cas[] = {
        {31, -5, 0, 25, 0, 0},        // treated as 0: the design member, nothing recorded
        {31, 0, 0, 25, 0, 0},         //
        {31, 5, 5, 25, 5, 5},         // members 1..5 made
        {31, 3, 3, 25, 5, 5},         // already there: nothing changes
        {31, 300, 127, 25, 127, 127}, //
        {25, 3, 3, 19, 3, 3},         // combo boxes count in slot 19
        {75, 2, 2, 78, 2, 2},         // image lists in slot 78
        {76, 1, 1, 75, 1, 1},         // sheet browsers in slot 75
        {43, 16, 16, 53, 0, 16},      // file lists: members 0..16 are the design's
        {43, 17, 17, 53, 17, 17},     //
    };
    for (const CasRegistre& c : cas) {
        EXPECT_EQ(Vexo::assurerelement(c.genre, c.numero), c.resultat) << c.genre << " " << c.numero;
        EXPECT_EQ(slot(c.slot), c.valeurslot) << c.genre << " " << c.numero;
        EXPECT_EQ(membres(c.genre), c.dernier) << c.genre;
    }
    const auto avant = Vexo::nbelements;
    EXPECT_EQ(Vexo::assurerelement(82, 5), 0);
    EXPECT_EQ(Vexo::assurerelement(-1, 5), 0);
    EXPECT_EQ(Vexo::nbelements, avant);
    // Other kinds were left alone.
    EXPECT_EQ(membres(Vexo::genres::check1), 0);
    EXPECT_EQ(slot(26), 0);
}

// A new member copies member 0 as it stands, hidden.
TEST_F(Registre, NewMembersCopyMemberZeroHidden)
{
    auto* zero = f.element<forms::Label>(Vexo::genres::label, 0);
    ASSERT_NE(zero, nullptr);
    zero->setCaption("Total");
    zero->setTag("30:2");
    zero->setVisible(true);
    ASSERT_EQ(Vexo::assurerelement(Vexo::genres::label, 5), 5);
    for (int i = 1; i <= 5; ++i) {
        auto* l = f.element<forms::Label>(Vexo::genres::label, i);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->caption(), "Total");
        EXPECT_EQ(l->tag(), "30:2");
        EXPECT_FALSE(l->visible());
    }
}

TEST_F(Registre, PerElementTablesGrowWithTheirKind)
{
    Vexo::evtonglets[0][1] = {20, 3};
    EXPECT_EQ(Vexo::assurerelement(21, 2), 2);
    ASSERT_EQ(Vexo::evtonglets.size(), 3u);
    EXPECT_EQ(Vexo::evtonglets[0][1][0], 20);
    EXPECT_EQ(Vexo::evtonglets[2][32][1], 0);
    EXPECT_EQ(Vexo::evtongletsf.size(), 1u);
    EXPECT_EQ(Vexo::assurerelement(63, 4), 4);
    EXPECT_EQ(Vexo::selgraphes.size(), 5u);
    EXPECT_EQ(Vexo::assurerelement(37, 1), 1);
    EXPECT_EQ(Vexo::choixboite.titreitem.size(), 2u);
    EXPECT_EQ(Vexo::choixboitef.titreitem.size(), 1u);
    // The end of the run brings every table back to element 0 alone.
    f.term_Click();
    EXPECT_EQ(Vexo::evtonglets.size(), 1u);
    EXPECT_EQ(Vexo::evtonglets[0][1][0], 0);
    EXPECT_EQ(Vexo::selgraphes.size(), 1u);
    EXPECT_EQ(Vexo::nbelements[63], 0);
}

} // namespace
