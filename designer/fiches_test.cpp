// The records of the types 5 to 23 as the designer writes them, the state
// fields of check boxes and option buttons, the choice rows whose positions
// stand for other values, and the tracker's variants of these types.
#include "controls/toolboxbar.h"
#include "designer/elementsliste.h"
#include "designer/essaisconcepteur.h"
#include "designer/proprietes.h"
#include "designer/section.h"
#include "platform/forms/listbox.h"
#include "platform/forms/optionbutton.h"
#include "platform/ocx/codemax.h"

#include <QFrame>
#include <QTimer>
#include <memory>

using namespace essaisconcepteur;

namespace
{

class Fiches : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        d->curseur = [this] { return curseur; };
        d->boutons = [this] { return boutons; };
    }
    float gauche(int t, int c, int i) { return d->elements.gauche(*membre(t, c, i)); }
    std::string champ(const std::string& fiche, int n) { return designer::decouper(fiche)[std::size_t(n)]; }
    void presser(int type, int conteneur, int index, int bouton)
    {
        boutons = bouton == 1 ? Qt::LeftButton : Qt::RightButton;
        d->presse(type, conteneur, index, bouton);
    }
    void tic(int x, int y)
    {
        curseur = QPoint(x, y);
        d->Timer1_Timer();
    }
    QPoint curseur{0, 0};
    Qt::MouseButtons boutons = Qt::NoButton;
};

} // namespace

// Each record, recreated into an empty slot, is written back the same; the
// sheet's records stand on their page.
TEST_F(Fiches, WorkedRecordsComeBackExactly)
{
    struct Cas {
        int type, conteneur, largeurpage;
        const char* fiche;
        float gauche; // Left on the sheet after recreating
    };
    const Cas cas[] = {
        {5, 1, 0, "1|3|720|480|2415|975|Arial|9|Bonjour|2|1|1|65535|0|20:3|0|-|-|-|", 720},
        {5, 0, 9600, "0|2|720|1200|3000|1500|Times New Roman|12|Adresse|0|0|0|12632256|255|0:0|3|-|-|-|",
         19920},
        {6, 1, 0, "1|3|1200|840|2415|315|Arial|9|Nom|0|1|1|16777215|0|20:3|0|-|-|-|", 1200},
        {6, 0, 9600, "0|1|1500|600|2415|315|Tahoma|10|Ville|2|0|1|65535|255|30:2|2|-|-|-|", 11100},
        {7, 1, 0, "1|2|480|1320|2415|315|Arial|9|Se souvenir de moi|1|16777215|0|10:4|0|-|-|-|", 480},
        {7, 0, 9600, "0|5|360|600|1935|255|Tahoma|8|Oui|0|65535|255|30:2|3|-|-|-|", 19560},
        {7, 1, 0, "1|3|10|10|100|20|Arial|9|Grise|2|16777215|0|0:0|0|-|-|-|", 10},
        {8, 1, 0, "1|1|600|2400|1575|255|Arial|9|Par courrier|1|16777215|0|0:0|0|-|-|-|", 600},
        {8, 0, 9600, "0|2|480|960|1815|255|Tahoma|8|Option B|0|12632256|8388608|20:1|2|-|-|-|", 10080},
        {9, 1, 0, "1|3|1200|600|2400|1455|Arial|9|1|16777215|0|0|-|-|-|", 1200},
        {9, 0, 9000, "0|2|450|300|1800|975|Times New Roman|12|0|-2147483643|255|3|-|-|-|", 18450},
        {9, 1, 0, "1|4|10|10|100|100|Arial|9|2|16777215|0|0|-|-|-|", 10},
        {10, 1, 0, "1|3|600|480|900|300|0|-|-|-|", 600},
        {11, 0, 9000, "0|4|600|120|855|0:0|2|-|-|-|", 9600},
        {12, 0, 9000, "0|1|1200|30|33|17|4:1|3|-|-|-|", 19200},
        {13, 1, 0, "1|2|2033|1200|1935|Arial|9|0|16777215|0|20:1|0|-|-|-|", 2033},
        {14, 0, 9000, "0|1|1200|30|200|150|Arial|9|1|16777215|0|0:0|3|-|-|-|", 19200},
        {15, 1, 0, "1|1|30|40|200|150|Arial|10|0|255|0|5:5|0|-|-|-|", 30},
        {16, 0, 9000, "0|1|900|30|400|200|Arial|9|0|1|0:0|2|-|-|-|", 9900},
        {17, 1, 0, "1|3|1200|600|2400|1800|1|0|Arial|9|10:2|0|-|-|-|", 1200},
        {17, 0, 9000, "0|3|1200|600|2400|1800|1|0|Arial|9|10:2|2|-|-|-|", 10200},
        {18, 1, 0, "1|2|600|480|2400|1800|1|1|Arial|9|20:1|0|-|-|-|", 600},
        {18, 0, 9600, "0|2|600|480|2400|1800|1|1|Arial|9|20:1|2|-|-|-|", 10200},
        {19, 1, 0, "1|2|600|480|1815|480|Arial|9|0|16777215|0|0:0|1|0|-|-|-|", 600},
        {19, 0, 9600, "0|2|600|480|1815|480|Arial|9|0|16777215|0|0:0|1|2|-|-|-|", 10200},
        {19, 1, 0, "1|3|600|480|1815|480|Arial|9|2|255|0|20:1|4|0|-|-|-|", 600},
        {20, 1, 0, "1|2|600|480|2400|1800|1|0|1|Arial|8|7:7|0|-|-|-|", 600},
        {21, 1, 0, "1|3|600|480|2400|1800|1|1|Arial|9|1|65535|20:1|0|-|-|-|", 600},
        {22, 1, 0, "1|2|600|480|2400|1800|3|0|-|-|-|", 600},
        {22, 0, 9600, "0|2|600|480|2400|1800|3|2|-|-|-|", 10200},
        {23, 1, 0, "1|3|1200|600|2400|3000|255|0|1|1|0|-|-|-|", 1200},
    };
    for (const Cas& c : cas) {
        if (c.largeurpage)
            pages(c.largeurpage);
        const int index = std::stoi(champ(c.fiche, 1));
        recreer(c.type, c.conteneur, c.fiche);
        ASSERT_NE(membre(c.type, c.conteneur, index), nullptr) << c.fiche;
        EXPECT_EQ(fiche(c.type, c.conteneur, index), c.fiche) << c.type;
        EXPECT_EQ(gauche(c.type, c.conteneur, index), c.gauche) << c.fiche;
    }
    // "Pas de bordure" of the check list and the column list: no border drawn.
    for (auto [t, i] : {std::pair{9, 4}, {19, 3}}) {
        auto* cadre = qobject_cast<QFrame*>(membre(t, 1, i)->widgetQt());
        ASSERT_NE(cadre, nullptr);
        EXPECT_EQ(cadre->frameShape(), QFrame::NoFrame) << t;
    }
    // The column list took its column count, the grid its border.
    EXPECT_EQ(dynamic_cast<forms::ListBox*>(membre(19, 1, 3))->columns(), 4);
    EXPECT_EQ(dynamic_cast<forms::ListBox*>(membre(9, 1, 4))->style(), 1);
}

TEST_F(Fiches, SingleLeftAndPagesBeyondRange)
{
    // A single kept whole on the surface, its double digits on the sheet.
    const int i = creer(6, 1);
    d->elements.setGauche(*membre(6, 1, i), 100.1f);
    EXPECT_EQ(champ(fiche(6, 1, i), 2), "100.1");
    pages(400);
    const int k = creer(6, 0);
    d->elements.setGauche(*membre(6, 0, k), 100.1f);
    EXPECT_EQ(champ(fiche(6, 0, k), 2), "100.099998474121");
    // An empty metadata on the sheet: page 0, one page to the right; the
    // record ends behind the tag and comes back to the same Left.
    designer::Element e{*designer::typeelement(6), 6, 0, k, membre(6, 0, k), d->elements};
    designer::ecriremeta(e, "");
    d->elements.setGauche(*membre(6, 0, k), 50);
    const std::string vide = fiche(6, 0, k);
    EXPECT_EQ(champ(vide, 2), "450");
    EXPECT_EQ(vide.back(), '|');
    EXPECT_EQ(designer::decouper(vide).size(), 16u);
    recreer(6, 0, vide);
    EXPECT_EQ(gauche(6, 0, k), 50);
    // A page whose offset leaves the 32-bit range gives offset 0.
    designer::ecriremeta(e, "9000000|-|-|-|");
    EXPECT_EQ(champ(fiche(6, 0, k), 2), "50");
}

TEST_F(Fiches, CheckBoxAndOptionButtonStates)
{
    // A check box record that stops after Top: the rest stays as created.
    recreer(7, 1, "1|4|600|900");
    auto* k = membre(7, 1, 4);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(gauche(7, 1, 4), 600);
    EXPECT_EQ(k->captionIfAny(), "Case a cocher");
    EXPECT_EQ(d->elements.hote(*k).toolTipText, "");
    // A state the check box refuses leaves it as it was.
    recreer(7, 1, "1|4|600|900|100|20|Arial|9|X|1");
    recreer(7, 1, "1|4|600|900|100|20|Arial|9|X|7");
    EXPECT_EQ(champ(fiche(7, 1, 4), 9), "1");
    // A greyed check box has no place in the "Etat" list: the list stays.
    choisir(7, 1);
    Module2::gereelement(7, 0, 1, 4);
    EXPECT_EQ(d->Combo22(9).listIndex(), 1);
    recreer(7, 1, "1|4|600|900|100|20|Arial|9|X|2");
    Module2::gereelement(7, 0, 1, 4);
    EXPECT_EQ(d->Combo22(9).listIndex(), 1);
    EXPECT_EQ(champ(fiche(7, 1, 4), 9), "2");

    // Option buttons: any number but 0 selects; only the last selected of a
    // container stays so; a record that ends before the state clears it.
    for (auto [etat, choisi] : {std::pair{"-1", true},
                                {"2", true},
                                {"1.5", true},
                                {"0", false},
                                {"", false},
                                {"x", false},
                                {"0.0", false}}) {
        recreer(8, 1, std::string("1|1|0|0|100|20|Arial|9|A|") + etat + "|0|0|0:0|0|-|-|-|");
        EXPECT_EQ(dynamic_cast<forms::OptionButton*>(membre(8, 1, 1))->value(), choisi) << etat;
    }
    recreer(8, 1, "1|1|0|0|100|20|Arial|9|A|1|0|0|0:0|0|-|-|-|");
    recreer(8, 1, "1|2|0|30|100|20|Arial|9|B|1|0|0|0:0|0|-|-|-|");
    recreer(8, 0, "0|1|0|30|100|20|Arial|9|C|1|0|0|0:0|1|-|-|-|");
    EXPECT_EQ(champ(fiche(8, 1, 1), 9), "0");
    EXPECT_EQ(champ(fiche(8, 1, 2), 9), "1");
    EXPECT_EQ(champ(fiche(8, 0, 1), 9), "1"); // the sheet is another group
    recreer(8, 1, "1|2|600|900");
    EXPECT_FALSE(dynamic_cast<forms::OptionButton*>(membre(8, 1, 2))->value());
    EXPECT_EQ(gauche(8, 1, 2), 600);

    // The panel: "Vrais" selects, "Faux" clears, nothing chosen selects.
    choisir(8, 1);
    Module1::indexcourant[8][1] = 2;
    Module2::gereelement(8, 0, 1, 2);
    EXPECT_EQ(d->Combo22(9).listIndex(), 0);
    for (auto [position, choisi] : {std::pair{1, true}, {0, false}, {-1, true}}) {
        d->Combo22(9).setListIndex(position);
        Module2::gereelement(8, 1, 1, 2);
        EXPECT_EQ(dynamic_cast<forms::OptionButton*>(membre(8, 1, 2))->value(), choisi) << position;
    }
    // A vertical up-down has no width row: its left edge stays on the point.
    choisir(11, 1);
    d->Text11(4).setText("33");
    const int u = Module2::creeelement(11, 400, 300);
    EXPECT_EQ(gauche(11, 1, u), 400);
    EXPECT_EQ(d->elements.haut(*membre(11, 1, u)), 300 - 16);
    // A new check box or option button takes its template's caption.
    choisir(7, 1);
    d->Text11(8).setText("autre");
    const int n = Module2::creeelement(7, 3000, 2000);
    EXPECT_EQ(d->Text11(8).text(), "Case a cocher");
    EXPECT_EQ(membre(7, 1, n)->captionIfAny(), "Case a cocher");
}

TEST_F(Fiches, ChoiceRowsThatStandForOtherValues)
{
    // The code editor keeps the position of its border item ("4" is 3) and
    // shows the border of the item.
    const int c = creer(22, 1);
    d->Combo22(6).setListIndex(3);
    Module2::gereelement(22, 1, 1, c);
    EXPECT_EQ(champ(fiche(22, 1, c), 6), "3");
    EXPECT_EQ(dynamic_cast<ocx::CodeMax*>(membre(22, 1, c))->borderStyle(), 4);
    Module2::gereelement(22, 0, 1, 0);
    Module2::gereelement(22, 0, 1, c);
    EXPECT_EQ(d->Combo22(6).text(), "4");
    // Icon sizes of the icon list, the cool list and the tool-box bar are
    // kept per element; the views keep theirs in the control.
    for (auto [t, rangee] : {std::pair{20, 8}, {21, 10}, {23, 9}, {17, 7}, {18, 7}}) {
        const int i = creer(t, 1);
        d->Combo22(rangee).setListIndex(1);
        Module2::gereelement(t, 1, 1, i);
        const std::string f = fiche(t, 1, i);
        const auto& l = *designer::typeelement(t);
        int champicones = -1;
        for (const auto& ligne : l.lignes)
            if (ligne.prop == designer::Prop::Icones)
                champicones = ligne.champ;
        EXPECT_EQ(champ(f, champicones), "1") << t;
        // A new element copies the template, not the last element.
        EXPECT_EQ(champ(fiche(t, 1, 0), champicones), "0") << t;
    }
    EXPECT_EQ(dynamic_cast<designer::ITTreeView*>(membre(18, 1, 1))->Icones(), 1);
}

TEST_F(Fiches, TrackerVariants)
{
    auto element = [this](int t, float x, float y, float l, float h) {
        const int i = creer(t, 1);
        forms::Control& m = *membre(t, 1, i);
        d->elements.setGauche(m, x);
        d->elements.setHaut(m, y);
        d->elements.setLargeur(m, l);
        d->elements.setHauteur(m, h);
        return i;
    };
    // The drive list follows the width only: its height is its font's.
    const int dr = element(13, 40, 16, 120, 30);
    const float h = d->elements.hauteur(*membre(13, 1, dr));
    d->Text11(5).setText("inchange");
    presser(13, 1, dr, 2);
    tic(300, 300);
    tic(330, 340);
    EXPECT_EQ(d->elements.largeur(*membre(13, 1, dr)), 150);
    EXPECT_EQ(d->elements.hauteur(*membre(13, 1, dr)), h);
    d->relache(13, 1, dr);
    EXPECT_EQ(d->Text11(4).text(), " 150");
    EXPECT_EQ(d->Text11(5).text(), "inchange");
    // The vertical up-down follows the height only; its release writes the
    // height into row 4 and leaves row 5, its Groupe row, alone.
    const int v = element(11, 40, 16, 17, 33);
    presser(11, 1, v, 2);
    tic(300, 300);
    tic(330, 310);
    EXPECT_EQ(d->elements.largeur(*membre(11, 1, v)), 17);
    EXPECT_EQ(d->elements.hauteur(*membre(11, 1, v)), 43);
    d->relache(11, 1, v);
    EXPECT_EQ(d->Text11(4).text(), " 43");
    EXPECT_EQ(d->Text11(5).text(), "0");
    EXPECT_TRUE(blocs.empty());
    // The slider, the horizontal up-down, the folder list and the check
    // list: both axes; a move writes the position rows.
    for (int t : {10, 12, 14, 9}) {
        const int i = element(t, 40, 16, 60, 40);
        presser(t, 1, i, 2);
        tic(300, 300);
        tic(310, 320);
        EXPECT_EQ(d->elements.largeur(*membre(t, 1, i)), 70) << t;
        d->relache(t, 1, i);
        EXPECT_EQ(d->Text11(4).text(), " 70") << t;
        presser(t, 1, i, 1);
        tic(100, 100);
        tic(110, 105);
        d->relache(t, 1, i);
        EXPECT_EQ(d->Text11(2).text(), " 50") << t;
        EXPECT_EQ(d->Text11(3).text(), " 21") << t;
    }
}

// A check list and a column list without border keep it through the
// design section, as the program file holds it.
TEST_F(Fiches, NoBorderKeptThroughTheSection)
{
    for (int t : {9, 19}) {
        const int i = creer(t, 1);
        d->Combo22(8).setListIndex(2);
        Module2::gereelement(t, 1, 1, i);
        EXPECT_EQ(champ(fiche(t, 1, i), 8), "2") << t;
    }
    const std::vector<std::string> lignes = designer::lignesitf(*d);
    designer::razfenetre(*d, 0);
    ASSERT_EQ(Module2::existeelement(9, 1, 1), 0);
    ASSERT_TRUE(designer::chargerlignes(*d, lignes));
    for (int t : {9, 19}) {
        ASSERT_NE(membre(t, 1, 1), nullptr) << t;
        EXPECT_EQ(champ(fiche(t, 1, 1), 8), "2") << t;
        auto* cadre = qobject_cast<QFrame*>(membre(t, 1, 1)->widgetQt());
        EXPECT_EQ(cadre->frameShape(), QFrame::NoFrame) << t;
        choisir(t, 1);
        Module2::gereelement(t, 0, 1, 1);
        EXPECT_EQ(d->Combo22(8).listIndex(), 2) << t;
    }
}

// No window event runs while a drive list element takes its record.
TEST_F(Fiches, ADriveListTakesItsRecordWithoutYielding)
{
    auto tour = std::make_shared<bool>(false);
    QTimer::singleShot(0, [tour] { *tour = true; });
    recreer(13, 1, "1|2|2033|1200|1935|Arial|12|1|255|0|20:1|0|-|-|-|");
    EXPECT_FALSE(*tour);
    ASSERT_NE(membre(13, 1, 2), nullptr);
    // Its height follows its font.
    const float h12 = d->elements.hauteur(*membre(13, 1, 2));
    recreer(13, 1, "1|2|2033|1200|1935|Arial|24|1|255|0|20:1|0|-|-|-|");
    EXPECT_GT(d->elements.hauteur(*membre(13, 1, 2)), h12);
    EXPECT_EQ(dynamic_cast<designer::ITDriveListbox*>(membre(13, 1, 2))->ToolTipText1(), "0|-|-|-|");
}
