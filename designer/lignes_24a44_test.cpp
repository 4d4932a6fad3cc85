// The element types 24 to 44 through the property engine: the worked cases
// of their procedures (toolbars' icon settings, frame kinds, a shape's mix
// mode and centring, a FRAME's template title, a line's end points and page
// offset, progress bars, single-container types and creation limits).
#include "controls/cadres.h"
#include "controls/xp_progressbar.h"
#include "designer/essaisconcepteur.h"
#include "designer/itimagecombo.h"
#include "designer/itshape.h"
#include "designer/proprietes.h"
#include "designer/proprietes_24a44.h"
#include "dialogs/fmsgbox.h"
#include "platform/forms/frame.h"
#include "platform/forms/line.h"
#include "platform/forms/progressbar.h"
#include "tests/support/quand_visible.h"

using namespace essaisconcepteur;

namespace
{

class Types24a44 : public Fixture
{
protected:
    designer::Element element(int t, int c, int i)
    {
        return {*designer::typeelement(t), t, c, i, membre(t, c, i), d->elements};
    }
    std::string champ(const std::string& fiche, int n)
    {
        return designer::decouper(fiche).at(std::size_t(n));
    }
    forms::Line& ligne(int c, int i) { return *dynamic_cast<forms::Line*>(membre(44, c, i)); }
    float bout(int c, int i, int n) { return designer::boutligne(d->elements, ligne(c, i), n); }
};

} // namespace

TEST_F(Types24a44, ToolbarIconSettingsLiveInTheTag)
{
    const std::string record = "1|2|120|480|3000|1|1|0|0|1:12|0|-|-|-|";
    recreer(26, 1, record);
    EXPECT_EQ(fiche(26, 1, 2), record);

    // A new toolbar shows 16x16 and 0 icons; 32x32 and 12 give the tag 1:12.
    const int i = creer(26, 1);
    d->Combo22(8).setListIndex(1);
    d->Combo22(10).setListIndex(12);
    Module2::gereelement(26, 1, 1, i);
    EXPECT_EQ(d->elements.hote(*membre(26, 1, i)).tag, "1:12");
    EXPECT_EQ(champ(fiche(26, 1, i), 9), "1:12");
    // Show: blanks around the halves do not matter, a count beyond the list
    // leaves its row, a tag without ":" is a count alone.
    struct Cas {
        const char* tag;
        int taille, nombre;
    };
    const Cas cas[] = {{" 1 : 7 ", 1, 7}, {"1:300", 1, 7}, {"0:0", 0, 0}, {"9", 0, 9}};
    for (const Cas& c : cas) {
        d->elements.hote(*membre(26, 1, i)).tag = c.tag;
        Module2::gereelement(26, 0, 1, i);
        EXPECT_EQ(d->Combo22(8).listIndex(), c.taille) << c.tag;
        EXPECT_EQ(d->Combo22(10).listIndex(), c.nombre) << c.tag;
    }

    // TOOLBARLIST: 1:12 shows 32x32 and is written back as 1.
    const int l = creer(27, 1);
    d->elements.hote(*membre(27, 1, l)).tag = "1:12";
    Module2::gereelement(27, 0, 1, l);
    EXPECT_EQ(d->Combo22(8).listIndex(), 1);
    Module2::gereelement(27, 1, 1, l);
    EXPECT_EQ(d->elements.hote(*membre(27, 1, l)).tag, "1");

    // A button look that is no whole number keeps the member's; an
    // appearance that is none gives 0.
    recreer(26, 1, "1|2|120|480|3000|x|1|x|0|1:12|0|-|-|-|");
    EXPECT_EQ(champ(fiche(26, 1, 2), 5), "0");
    EXPECT_EQ(champ(fiche(26, 1, 2), 7), "0");
    recreer(26, 1, "1|2|120|480|3000|1|1|1|1|1:12|0|-|-|-|");
    recreer(26, 1, "1|2|120|480|3000|1|1| x |1|1:12|0|-|-|-|");
    EXPECT_EQ(champ(fiche(26, 1, 2), 7), "1");

    // Centring: the width alone, the top stays on the point.
    choisir(26, 1);
    d->Text11(4).setText("3001");
    const int k = Module2::creeelement(26, 5000, 2000);
    EXPECT_EQ(d->Text11(2).text(), "3500");
    EXPECT_EQ(d->Text11(3).text(), "2000");
    EXPECT_EQ(d->elements.gauche(*membre(26, 1, k)), 3500);
    EXPECT_EQ(d->elements.largeur(*membre(26, 1, k)), 3001);
}

TEST_F(Types24a44, BorderKindsThemesAndTransparency)
{
    struct Cas {
        const char *kind, *theme, *transparence;
        int k, m, t;
    };
    const Cas cas[] = {{"45", "7", "5", 39, 2, 1},
                       {"-3", "0", "-1", 0, 0, -1},
                       {"abc", "1", "0", 0, 1, 0},
                       {"2.5", "2", "1", 2, 2, 1},
                       {"3.5", "1", "0", 4, 1, 0}};
    for (const Cas& c : cas) {
        recreer(28, 1,
                std::string("1|2|480|360|4200|2400|") + c.kind + "|" + c.theme + "|" + c.transparence +
                    "|0|-|-|-|");
        auto* k = dynamic_cast<controls::Cadres*>(membre(28, 1, 2));
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->TypeCadre(), c.k) << c.kind;
        EXPECT_EQ(k->MDCad(), c.m) << c.theme;
        EXPECT_EQ(k->Transparence(), c.t) << c.transparence;
    }
    // "Oui" stores 1; the title is never touched.
    auto* k = dynamic_cast<controls::Cadres*>(membre(28, 1, 2));
    const std::string titre = k->Caption();
    choisir(28, 1);
    Module1::indexcourant[28][1] = 2;
    Module2::gereelement(28, 0, 1, 2);
    d->Combo22(8).setListIndex(1);
    Module2::gereelement(28, 1, 1, 2);
    EXPECT_EQ(k->Transparence(), 1);
    EXPECT_EQ(champ(fiche(28, 1, 2), 8), "1");
    EXPECT_EQ(k->Caption(), titre);
    EXPECT_EQ(titre, "Cadre");
    // A record of no index in 1..32767 reaches no member, the template included.
    for (const char* f : {"1|0|1|1|1|1|5|1|1|0|-|-|-|", "1|40000|1|1|1|1|5|1|1|0|-|-|-|"})
        recreer(28, 1, f);
    EXPECT_FALSE(membre(28, 1, 0)->visible());
    EXPECT_EQ(dynamic_cast<controls::Cadres*>(membre(28, 1, 0))->TypeCadre(), 0);
}

TEST_F(Types24a44, ShapeMixModeCentringAndPage)
{
    const int i = creer(35, 1);
    auto* s = dynamic_cast<designer::ITShape*>(membre(35, 1, i));
    ASSERT_NE(s, nullptr);
    s->setDrawMode(13);
    Module2::gereelement(35, 0, 1, i);
    EXPECT_EQ(d->Combo22(9).listIndex(), 12);
    EXPECT_EQ(d->Combo22(9).text(), "Copy pen");
    EXPECT_EQ(d->Combo22(9).listCount(), 16);
    d->Combo22(9).setListIndex(0);
    Module2::gereelement(35, 1, 1, i);
    EXPECT_EQ(s->DrawMode(), 1);
    EXPECT_EQ(champ(fiche(35, 1, i), 9), "1");

    // Centring on 600, 400 with 145 x 97, then 145.5 wide.
    choisir(35, 1);
    for (auto [largeur, x] : {std::pair{"145", "528"}, {"145.5", "527"}}) {
        d->Text11(4).setText(largeur);
        d->Text11(5).setText("97");
        const int k = Module2::creeelement(35, 600, 400);
        EXPECT_EQ(d->Text11(2).text(), x) << largeur;
        EXPECT_EQ(d->Text11(3).text(), "352");
        EXPECT_EQ(d->elements.haut(*membre(35, 1, k)), 352);
    }

    // Sheet page 3 of width 900.
    pages(900);
    recreer(35, 0, "0|4|150|60|145|97|1|3|1|13|0|2|16777215|0|16777215|3|-|-|-|");
    auto* f = dynamic_cast<designer::ITShape*>(membre(35, 0, 4));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(d->elements.gauche(*f), 1950);
    EXPECT_EQ(f->DrawMode(), 13);
    EXPECT_EQ(f->Shape(), 2);
    EXPECT_EQ(f->BorderColor(), 0u);
    Module2::gereelement(35, 0, 0, 4);
    EXPECT_EQ(d->Text11(2).text(), "150");
    EXPECT_EQ(fiche(35, 0, 4), "0|4|150|60|145|97|1|3|1|13|0|2|16777215|0|16777215|3|-|-|-|");
}

TEST_F(Types24a44, FrameTakesItsTemplateTitleAndRefusesAPipe)
{
    pages(9000);
    const std::string record = "0|3|1200|840|735|615|1|0|15658734|0|Arial|9|Frame|2|-|-|-|";
    recreer(36, 0, record);
    auto* f = dynamic_cast<forms::Frame*>(membre(36, 0, 3));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(d->elements.gauche(*f), 10200);
    EXPECT_EQ(fiche(36, 0, 3), record);

    // Mode 3 replaces a typed title with the template's.
    choisir(36, 1);
    d->Text11(12).setText("Autre");
    const int i = Module2::creeelement(36, 2000, 1000);
    EXPECT_EQ(d->Text11(12).text(), "Frame");
    EXPECT_EQ(membre(36, 1, i)->captionIfAny().value_or(""), "Frame");
    EXPECT_EQ(d->Text11(2).text(), "1976"); // the template is 49 pixels wide
    // A title with "|" is refused on Enter: the record keeps its fields.
    const std::string avant = fiche(36, 1, i);
    Module1::fmsgbox& boite = forms::instance<Module1::fmsgbox>();
    testenv::quandVisible(boite, [&] { boite.Bouton1.onClick.raise(); });
    entrer(12, "a|b");
    EXPECT_EQ(fiche(36, 1, i), avant);
}

TEST_F(Types24a44, LineEndPointsAndPageOffset)
{
    const std::string record = "0|2|300|600|1500|600|255|2|1|2|-|-|-|";
    for (auto [largeur, x1, x2] : {std::tuple{9000, 9300.f, 10500.f}, {8000, 8300.f, 9500.f}}) {
        pages(largeur);
        recreer(44, 0, record);
        EXPECT_EQ(bout(0, 2, 0), x1) << largeur;
        EXPECT_EQ(bout(0, 2, 2), x2) << largeur;
        EXPECT_EQ(d->elements.hote(ligne(0, 2)).tag, "2|-|-|-|");
        EXPECT_EQ(fiche(44, 0, 2), record);
    }
    pages(9000);
    recreer(44, 0, record);
    choisir(44, 0);
    Module1::indexcourant[44][0] = 2;
    Module2::gereelement(44, 0, 0, 2);
    EXPECT_EQ(d->Text11(2).text(), "300");
    EXPECT_EQ(d->Text11(6).text(), "255");
    EXPECT_EQ(d->Combo22(8).text(), "Solid");
    EXPECT_EQ(d->Label5(0).backColor(), 255u);

    // 300.3 on page 2 is the single nearest 9300.3.
    entrer(2, "300.3");
    EXPECT_EQ(bout(0, 2, 0), 9300.2998046875f);
    Module2::gereelement(44, 0, 0, 2);
    EXPECT_EQ(d->Text11(2).text(), "300.2998046875");
    // Thickness: 2.5 gives 2, 3.5 gives 4, 0 keeps it.
    for (auto [texte, epaisseur] : {std::pair{"2.5", 2}, {"3.5", 4}, {"0", 4}}) {
        entrer(7, texte);
        EXPECT_EQ(ligne(0, 2).borderWidth(), epaisseur) << texte;
    }

    // Mode 3 at 13500, 3000 on page 2: a 100 long horizontal line.
    d->setpagevue(2);
    choisir(44, 0);
    const int i = Module2::creeelement(44, 13500, 3000);
    EXPECT_EQ(d->Text11(2).text(), "4450");
    EXPECT_EQ(d->Text11(3).text(), "3000");
    EXPECT_EQ(d->Text11(4).text(), "4550");
    EXPECT_EQ(d->Text11(5).text(), "3000");
    EXPECT_EQ(bout(0, i, 0), 13450);
    EXPECT_EQ(bout(0, i, 2), 13550);
    // The metadata lives in the Tag: no event tag anywhere.
    EXPECT_EQ(d->elements.hote(ligne(0, i)).tag, "2|-|-|-|");
    // On the surface the same text shows back as typed.
    choisir(44, 1);
    const int s = Module2::creeelement(44, 2000, 1500);
    EXPECT_EQ(bout(1, s, 0), 1950);
    Module1::indexcourant[44][1] = int16_t(s);
    entrer(2, "300.3");
    Module2::gereelement(44, 0, 1, s);
    EXPECT_EQ(d->Text11(2).text(), "300.3");
}

TEST_F(Types24a44, NewProgressBarsShowHalfFullAndReloadedOnesEmpty)
{
    const int x = creer(30, 1), p = creer(31, 1);
    EXPECT_EQ(dynamic_cast<controls::XP_ProgressBar*>(membre(30, 1, x))->Value(), 50);
    EXPECT_EQ(dynamic_cast<forms::ProgressBar*>(membre(31, 1, p))->value(), 50);
    recreer(31, 1, "1|5|480|360|2400|240|1|1|1|0|-|-|-|");
    auto* b = dynamic_cast<forms::ProgressBar*>(membre(31, 1, 5));
    EXPECT_EQ(b->value(), 0);
    EXPECT_EQ(b->orientation(), 1);
    EXPECT_EQ(fiche(31, 1, 5), "1|5|480|360|2400|240|1|1|1|0|-|-|-|");
}

TEST_F(Types24a44, SingleContainerTypesAndCreationLimits)
{
    pages(9000);
    // PICTUREBOX of the sheet, IMAGEBOX of the surface: the other container is nobody's.
    Module2::tamponitf = "1|1|480|360|1935|1215|0|0|1|0|0:0|0|-|-|-|";
    Module2::gereelement(33, 0, 2, 0);
    EXPECT_EQ(Module2::existeelement(33, 1, 1), 0);
    Module2::gereelement(33, 1, 2, 0);
    EXPECT_EQ(Module2::existeelement(33, 1, 1), 1);
    EXPECT_EQ(fiche(33, 1, 1), "1|1|480|360|1935|1215|0|0|1|0|0:0|0|-|-|-|");

    // One PICTURESCROLL on the surface, nineteen PICTUREBOX on the sheet.
    EXPECT_EQ(creer(29, 1), 1);
    choisir(29, 1);
    d->creer();
    EXPECT_EQ(d->elements.bornesup(29, 1), 1);
    for (int n = 0; n < 19; ++n)
        creer(32, 0);
    EXPECT_EQ(d->elements.bornesup(32, 0), 19);
    choisir(32, 0);
    d->creer();
    EXPECT_EQ(d->elements.bornesup(32, 0), 19);
}

TEST_F(Types24a44, ImageComboIconListsAndHeight)
{
    const int i = creer(43, 1);
    auto* k = dynamic_cast<designer::ITImageCombo*>(membre(43, 1, i));
    ASSERT_NE(k, nullptr);
    const float haut = d->elements.hauteur(*k);
    d->Combo22(9).setListIndex(1);
    Module2::gereelement(43, 1, 1, i);
    EXPECT_EQ(k->Imaglist(), 1);
    EXPECT_EQ(k->listemontree(), 1);
    d->elements.setHauteur(*k, 300);
    EXPECT_LT(k->height(), 300); // the height follows the list
    recreer(43, 1, "1|3|1200|600|2415|Arial|9|16777215|0|7|0:0|0|-|-|-|");
    auto* r = dynamic_cast<designer::ITImageCombo*>(membre(43, 1, 3));
    EXPECT_EQ(r->Imaglist(), 2);
    EXPECT_EQ(fiche(43, 1, 3), "1|3|1200|600|2415|Arial|9|16777215|0|2|0:0|0|-|-|-|");
    (void)haut;
}
