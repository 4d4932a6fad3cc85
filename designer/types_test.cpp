// Every element type from 5 on, on each of its containers: created through the
// panel, recorded, unloaded, recreated from its record and recorded again,
// and shown in the panel as before. The list of types is one table.
#include "designer/essaisconcepteur.h"
#include "platform/forms/combobox.h"
#include "platform/forms/textbox.h"

#include <vector>

using namespace essaisconcepteur;

namespace
{

// The types the round trip covers.
const std::vector<int> typesallerretour = {5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                           19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                           33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44};

struct Cas {
    int type, conteneur;
};

std::vector<Cas> cas()
{
    std::vector<Cas> c;
    for (int t : typesallerretour)
        for (int conteneur : {1, 0})
            if (designer::aconteneur(t, conteneur))
                c.push_back({t, conteneur});
    return c;
}

class AllerRetour : public Fixture, public ::testing::WithParamInterface<Cas>
{
protected:
    // What the panel shows: every visible row's text or list position, and the font list.
    std::vector<std::string> panneau()
    {
        std::vector<std::string> rangees;
        for (int r = 1; r < 16; ++r) {
            if (d->Text11(r).visible())
                rangees.push_back(std::to_string(r) + "=" + d->Text11(r).text());
            if (d->Combo22(r).visible())
                rangees.push_back(std::to_string(r) + ":" + std::to_string(d->Combo22(r).listIndex()) + "/" +
                                  d->Combo22(r).text());
        }
        rangees.push_back("police=" + d->Combo23().text());
        return rangees;
    }
};

} // namespace

TEST_P(AllerRetour, RecordUnloadRecreateGivesTheSameRecord)
{
    const auto [t, c] = GetParam();
    if (c == 0) {
        pages(9600);
        d->setpagevue(2);
    }
    const int i = creer(t, c);
    ASSERT_EQ(i, 1) << t;
    ASSERT_NE(membre(t, c, i), nullptr);
    Module2::gereelement(t, 0, c, i);
    const std::vector<std::string> montre = panneau();
    const std::string avant = fiche(t, c, i);
    EXPECT_EQ(avant.rfind(c == 0 ? "0|1|" : "1|1|", 0), 0u) << avant;
    EXPECT_NE(avant.find(c == 0 ? "|2|-|-|-|" : "|0|-|-|-|"), std::string::npos) << avant;
    Module2::supelement(t, c, 1);
    ASSERT_EQ(Module2::existeelement(t, c, 1), 0);
    recreer(t, c, avant);
    ASSERT_EQ(Module2::existeelement(t, c, 1), 1);
    EXPECT_TRUE(membre(t, c, i)->visible());
    EXPECT_EQ(fiche(t, c, i), avant) << t;
    Module2::gereelement(t, 0, c, i);
    EXPECT_EQ(panneau(), montre) << t;
    if (c == 0 && t != 44) { // it stands on page 2, where it was made (a line has no Left)
        EXPECT_GE(d->elements.gauche(*membre(t, c, i)), 9600) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, AllerRetour, ::testing::ValuesIn(cas()), [](const auto& info) {
    return "type" + std::to_string(info.param.type) + (info.param.conteneur == 0 ? "feuille" : "surface");
});
