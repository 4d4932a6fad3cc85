// The property engine: show, apply, centring, records and recreation, the
// page offset of sheet elements, and the Part's worked records of the first
// five types.
#include "controls/klbtab.h"
#include "controls/themebutton.h"
#include "designer/elementtexte.h"
#include "designer/essaisconcepteur.h"
#include "designer/proprietes.h"
#include "dialogs/fmsgbox.h"
#include "platform/forms/listbox.h"
#include "platform/text/numbers.h"
#include "tests/support/quand_visible.h"

#include <QFrame>

using namespace essaisconcepteur;

namespace
{

class Moteur : public Fixture
{
protected:
    // A label of the sheet on a page, at a Left, the pages `largeur` wide.
    int labelfeuille(int largeur, const std::string& meta, float gauche)
    {
        pages(largeur);
        const int i = creer(2, 0);
        designer::Element e{*designer::typeelement(2), 2, 0, i, membre(2, 0, i), d->elements};
        designer::ecriremeta(e, meta);
        d->elements.setGauche(*membre(2, 0, i), gauche);
        return i;
    }
    float gauche(int t, int c, int i) { return d->elements.gauche(*membre(t, c, i)); }
    std::string champ(const std::string& fiche, int n)
    {
        std::size_t debut = 0;
        for (int k = 0; k < n; ++k)
            debut = fiche.find('|', debut) + 1;
        return fiche.substr(debut, fiche.find('|', debut) - debut);
    }
};

} // namespace

TEST_F(Moteur, PageOffsetOfSheetElements)
{
    const int i = labelfeuille(9000, "3|-|-|-|", 18450);
    Module2::gereelement(2, 0, 0, i);
    EXPECT_EQ(d->Text11(2).text(), "450");
    const std::string f = fiche(2, 0, i);
    EXPECT_EQ(champ(f, 2), "450");
    EXPECT_EQ(champ(f, 15), "3");
    Module2::supelement(2, 0, int16_t(i));
    recreer(2, 0, f);
    EXPECT_EQ(gauche(2, 0, i), 18450);
    Module2::gereelement(2, 0, 0, i);
    d->Text11(2).setText("500");
    Module2::gereelement(2, 1, 0, i);
    EXPECT_EQ(gauche(2, 0, i), 18500);

    // A metadata without a page counts as page 0: one page to the left.
    designer::Element e{*designer::typeelement(2), 2, 0, i, membre(2, 0, i), d->elements};
    designer::ecriremeta(e, "-|-|-|-|");
    d->elements.setGauche(*membre(2, 0, i), 100);
    Module2::gereelement(2, 0, 0, i);
    EXPECT_EQ(d->Text11(2).text(), "9100");
    const std::string g = fiche(2, 0, i);
    EXPECT_EQ(champ(g, 2), "9100");
    recreer(2, 0, g);
    EXPECT_EQ(gauche(2, 0, i), 100);
}

TEST_F(Moteur, TheTemplateTakesNoOffsetInThePanel)
{
    labelfeuille(9000, "3|-|-|-|", 50);
    forms::Control& modele = *membre(2, 0, 0);
    designer::Element e{*designer::typeelement(2), 2, 0, 0, &modele, d->elements};
    designer::ecriremeta(e, "3|-|-|-|");
    d->elements.setGauche(modele, 18450);
    Module2::gereelement(2, 0, 0, 0);
    EXPECT_EQ(d->Text11(2).text(), "18450");
    EXPECT_EQ(champ(fiche(2, 0, 0), 2), "450"); // the record still takes it off
    d->Text11(2).setText("500");
    Module2::gereelement(2, 1, 0, 0);
    EXPECT_EQ(d->elements.gauche(modele), 500);
}

TEST_F(Moteur, CentringOnTheCreationPoint)
{
    struct Cas {
        const char *largeur, *hauteur;
        const char *x, *y;
    };
    const Cas cas[] = {
        {"1201", "301", "3400", "1850"},
        {"1200.5", "301", "3400", "1850"},
        {"1201.5", "300", "3399", "1850"},
    };
    for (const Cas& c : cas) {
        choisir(2, 1);
        d->Text11(4).setText(c.largeur);
        d->Text11(5).setText(c.hauteur);
        const int i = Module2::creeelement(2, 4000, 2000);
        EXPECT_EQ(d->Text11(2).text(), c.x) << c.largeur;
        EXPECT_EQ(d->Text11(3).text(), c.y) << c.largeur;
        EXPECT_EQ(gauche(2, 1, i), numtext::val(c.x));
        EXPECT_EQ(d->elements.haut(*membre(2, 1, i)), numtext::val(c.y));
        EXPECT_EQ(d->Text11(8).text(), "Label"); // the template's caption
    }
    // On the sheet, page 2 of 9000: the X row is relative to the page.
    pages(9000);
    d->setpagevue(2);
    choisir(2, 0);
    d->Text11(4).setText("1000");
    const int i = Module2::creeelement(2, 10000, 100);
    EXPECT_EQ(d->Text11(2).text(), "500");
    EXPECT_EQ(gauche(2, 0, i), 9500);
    // A combo box has no height row: its top stays on the point.
    choisir(3, 1);
    d->Text11(4).setText("2415");
    const int k = Module2::creeelement(3, 5000, 800);
    EXPECT_EQ(d->Text11(2).text(), "3793");
    EXPECT_EQ(d->Text11(3).text(), "800");
    EXPECT_EQ(gauche(3, 1, k), 3793);
}

TEST_F(Moteur, ModesContainersAndTheFlag)
{
    creer(2, 1);
    fenetre().ggl = 1;
    d->Text11(2).setText("inchange");
    Module2::gereelement(2, 0, 1, 7); // above the bound: nothing
    EXPECT_EQ(d->Text11(2).text(), "inchange");
    EXPECT_EQ(fenetre().ggl, 0);
    for (int mode : {2, 4, -1}) {
        Module2::fichesortie.clear();
        Module2::gereelement(2, mode, 1, 1);
        EXPECT_EQ(Module2::fichesortie.rfind("1|1|", 0), 0u) << mode;
    }
    // Any container beyond 0 and 1 recreates: the sheet with mode 0, the surface otherwise.
    const std::string f = fiche(2, 1, 1);
    for (auto [conteneur, mode, tableau] : {std::tuple{2, 0, 0}, {5, 1, 1}, {2, 7, 1}}) {
        designer::installer(fenetre());
        d = designer::actif();
        Module2::tamponitf = "1|4" + f.substr(3);
        Module2::gereelement(2, mode, conteneur, 0);
        EXPECT_EQ(Module2::existeelement(2, tableau, 4), 1) << conteneur << " " << mode;
        EXPECT_EQ(Module2::existeelement(2, 1 - tableau, 4), 0) << conteneur << " " << mode;
    }
}

TEST_F(Moteur, EventTags)
{
    const int i = creer(2, 1);
    for (auto [tag, groupe, bloc] : {std::tuple{"", "0", "0"}, {"0:0", "0", "0"}, {" 7:2 ", "7", "2"}}) {
        d->elements.hote(*membre(2, 1, i)).tag = tag;
        Module2::gereelement(2, 0, 1, i);
        EXPECT_EQ(d->Text11(14).text(), groupe) << tag;
        EXPECT_EQ(d->Text11(15).text(), bloc) << tag;
    }
    d->Text11(14).setText(" 12 ");
    d->Text11(15).setText("3 ");
    Module2::gereelement(2, 1, 1, i);
    EXPECT_EQ(d->elements.hote(*membre(2, 1, i)).tag, "12:3");
    d->Text11(14).setText("");
    d->Text11(15).setText("");
    Module2::gereelement(2, 1, 1, i);
    EXPECT_EQ(d->elements.hote(*membre(2, 1, i)).tag, ":");
    Module2::gereelement(2, 0, 1, i);
    EXPECT_EQ(d->Text11(14).text(), "");
}

TEST_F(Moteur, ShortRecordsAndRecordsOfNoSlot)
{
    // Fields 2 to 5 only: the rest keeps the template's values.
    recreer(2, 1, "1|2|30|40|50|60");
    forms::Control* m = membre(2, 1, 2);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->visible());
    EXPECT_EQ(d->elements.largeur(*m), 50);
    auto* l = dynamic_cast<designer::ITLabel*>(m);
    EXPECT_EQ(l->Caption(), "Label");
    EXPECT_EQ(d->elements.hote(*m).toolTipText, "");
    // An index that is not a whole number from 1 to 32767: passed over.
    for (const char* f : {"1|0|1|1|1|1", "1|abc|1|1", "1|2.5|1|1", "1|40000|1|1", "1|-3|1|1", "1"}) {
        recreer(2, 1, f);
        EXPECT_EQ(d->elements.bornesup(2, 1), 2) << f;
    }
    // A loaded, hidden member takes the record and stays hidden.
    m->setVisible(false);
    recreer(2, 1, "1|2|70|40|50|60|Arial|9|Autre|0|0|1|255|0|0:0|0|-|-|-|");
    EXPECT_FALSE(m->visible());
    EXPECT_EQ(l->Caption(), "Autre");
    EXPECT_EQ(d->elements.hote(*m).toolTipText, "0|-|-|-|");
    // A metadata of five fields keeps four.
    recreer(2, 1, "1|2|70|40|50|60|Arial|9|Autre|0|0|1|255|0|0:0|1|a|b|c|d|");
    EXPECT_EQ(d->elements.hote(*m).toolTipText, "1|a|b|c|");
}

TEST_F(Moteur, WorkedRecordsReadBackAsTheyAreWritten)
{
    const char* fiches[][2] = {
        {"0", "1|3|1|2400|1200|1575|375|Commande|15790320|15790320|0|0|Arial|9|0:0|0|-|-|-|"},
        {"1", "1|3|1200|600|3255|390|15658734|3|0|0|0|-|-|-|"},
        {"2", "1|4|720|480|2415|975| Arial|9| Bonjour |2|1|0|65535|255|20:3|0|-|-|-|"},
        {"3", "1|3|120|240|2415|Arial|9|16777215|0|20:1|0|-|-|-|"},
        {"4", "1|3|1200|600|1815|480|Arial|9|0|65535|0|10:2|0|-|-|-|"},
        {"4", "1|5|10|20|100|200|Arial|9|2|16777215|0|0:0|0|-|-|-|"},
    };
    for (auto [type, f] : fiches) {
        const int t = std::atoi(type), index = f[2] - '0';
        recreer(t, 1, f);
        std::string attendu = f;
        if (t == 2) // the font name is read back trimmed, the caption as it is
            attendu = "1|4|720|480|2415|975|Arial|9| Bonjour |2|1|0|65535|255|20:3|0|-|-|-|";
        EXPECT_EQ(fiche(t, 1, index), attendu) << t;
    }
    // "Pas de bordure": the list box draws no border and keeps 2.
    auto* cadre = qobject_cast<QFrame*>(membre(4, 1, 5)->widgetQt());
    EXPECT_EQ(cadre->frameShape(), QFrame::NoFrame);
    // The tab strip numbers its tabs from 1 and selects the first.
    auto* onglets = dynamic_cast<controls::KLBTab*>(membre(1, 1, 3));
    EXPECT_EQ(onglets->CurrentTab(), 0);
    EXPECT_EQ(onglets->onglet(2)->legende, "3");
    EXPECT_EQ(onglets->TabColor(), 15658734u);
}

TEST_F(Moteur, FirstFiveTypesGoThroughRecordAndRecreateOnASheetPage)
{
    pages(9600);
    d->setpagevue(2);
    for (int t = 0; t <= 4; ++t) {
        const int i = creer(t, 0);
        ASSERT_EQ(i, 1) << t;
        const std::string avant = fiche(t, 0, i);
        EXPECT_EQ(avant.rfind("0|1|", 0), 0u) << avant;
        EXPECT_NE(avant.find("|2|-|-|-|"), std::string::npos) << avant;
        Module2::supelement(t, 0, 1);
        ASSERT_EQ(Module2::existeelement(t, 0, 1), 0);
        recreer(t, 0, avant);
        EXPECT_EQ(fiche(t, 0, i), avant) << t;
        // The element stands on page 2 where it was made.
        EXPECT_GE(gauche(t, 0, i), 9600) << t;
    }
}

TEST_F(Moteur, TypeDetails)
{
    // COMMANDBUTTON: a 9.75-point caption shows and records 9.
    const int b = creer(0, 1);
    auto* bouton = dynamic_cast<controls::ThemeButton*>(membre(0, 1, b));
    bouton->font().setSize(9.75);
    Module2::gereelement(0, 0, 1, b);
    EXPECT_EQ(d->Combo22(13).text(), "9");
    EXPECT_EQ(champ(fiche(0, 1, b), 13), "9");
    // A style beyond the list is kept.
    recreer(0, 1, "1|1|12|0|0|105|25|X|0|0|0|0|Arial|9|0:0|0|-|-|-|");
    EXPECT_EQ(bouton->style(), 12);

    // TABSTRIP: 5 tabs, then 2, then a count beyond 16 bits ends at once.
    const int o = creer(1, 1);
    auto* onglets = dynamic_cast<controls::KLBTab*>(membre(1, 1, o));
    for (auto [nombre, tabs] : {std::pair{"5", 5}, {"2", 2}, {"2000000000", 2}}) {
        d->Text11(7).setText(nombre);
        Module2::gereelement(1, 1, 1, o);
        EXPECT_EQ(onglets->Tabs(), tabs) << nombre;
        EXPECT_EQ(onglets->onglet(tabs - 1)->legende, std::to_string(tabs));
    }
    // No style chosen: -1, kept in the record.
    d->Combo22(8).setListIndex(-1);
    Module2::gereelement(1, 1, 1, o);
    EXPECT_EQ(champ(fiche(1, 1, o), 8), "-1");

    // COMBOBOX: font sizes taken to the nearest point, halves to even.
    const int k = creer(3, 1);
    auto* combo = dynamic_cast<designer::ITcombo*>(membre(3, 1, k));
    for (auto [taille, points] : {std::pair{"10.5", 10}, {"11.5", 12}, {"14", 14}}) {
        d->Combo22(6).setText(taille);
        Module2::gereelement(3, 1, 1, k);
        EXPECT_EQ(combo->FontSize(), points) << taille;
    }

    // LABEL: the swatches take their rows' colours.
    const int l = creer(2, 1);
    dynamic_cast<designer::ITLabel*>(membre(2, 1, l))->setBackColor(255);
    Module2::gereelement(2, 0, 1, l);
    EXPECT_EQ(d->Label5(0).backColor(), 255u);
    // Locale-free numbers, and a single kept whole: 100.1 on the surface.
    d->elements.setGauche(*membre(2, 1, l), 100.1f);
    EXPECT_EQ(champ(fiche(2, 1, l), 2), "100.1");
}

TEST_F(Moteur, TheSingleLeftOnTheSheetKeepsItsDoubleDigits)
{
    const int i = labelfeuille(400, "1|-|-|-|", 100.1f);
    EXPECT_EQ(champ(fiche(2, 0, i), 2), "100.099998474121");
}

TEST_F(Moteur, APipeInATextRowIsRefused)
{
    const int i = creer(2, 1);
    const std::string avant = fiche(2, 1, i);
    Module1::fmsgbox& boite = forms::instance<Module1::fmsgbox>();
    std::string vu;
    testenv::quandVisible(boite, [&] {
        vu = boite.lemes;
        boite.Bouton1.onClick.raise();
    });
    entrer(8, "a|b");
    EXPECT_NE(vu.find('|'), std::string::npos);
    EXPECT_EQ(fiche(2, 1, i), avant);
    EXPECT_EQ(fenetre().ggl, 0);
    // Another row confirmed: nothing is applied while the caption holds "|".
    testenv::quandVisible(boite, [&] { boite.Bouton1.onClick.raise(); });
    entrer(2, "77");
    EXPECT_EQ(fiche(2, 1, i), avant);
}

TEST_F(Moteur, EnterInTheIndexRow)
{
    for (int n = 0; n < 4; ++n)
        creer(2, 1);
    Module1::indexcourant[2][1] = 3;
    struct Cas {
        const char* tape;
        int montre;
    };
    const Cas cas[] = {{"abc", 3}, {"0", 3},   {"-3", 3},  {"40000", 3},
                       {"9", 3},   {"2.5", 2}, {"3.5", 4}, {"1", 1}};
    for (const Cas& c : cas) {
        entrer(1, c.tape);
        EXPECT_EQ(d->Text11(1).text(), std::to_string(c.montre)) << c.tape;
        EXPECT_EQ(Module1::indexcourant[2][1], c.montre) << c.tape;
    }
}
