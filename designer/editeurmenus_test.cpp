// The menu-bar editor: the tag split, the rows, the apply button, the bar
// on the preview and a click on one of its items.
#include "designer/apercu.h"
#include "designer/essaisconcepteur.h"
#include "designer/reglages.h"
#include "dialogs/fmsgbox.h"
#include "tests/support/quand_visible.h"

using namespace essaisconcepteur;

namespace
{

TEST(CoupeTagMenu, Halves)
{
    struct Cas {
        const char *tag, *groupe, *bloc;
    };
    for (const Cas& c :
         {Cas{"", "0", "0"}, Cas{"  ", "0", "0"}, Cas{"0:0", "0", "0"}, Cas{" 20 : 3 ", "20", "3"},
          Cas{"30:", "30", ""}, Cas{":4", "", "4"}, Cas{"abc", "0", "abc"}}) {
        EXPECT_EQ(designer::coupetagmenu(c.tag), (Module2::MoitiesTag{c.groupe, c.bloc})) << c.tag;
    }
}

class EditeurMenus : public Fixture
{
protected:
    Module1::FrmVexo& f = fenetre();
    forms::CheckBox& presence(int r) { return f.controle<forms::CheckBox>("Check10", r); }
    forms::TextBox& zone(const char* nom, int r) { return f.controle<forms::TextBox>(nom, r); }
    void entrer(const char* nom, int r, const std::string& texte)
    {
        zone(nom, r).setText(texte);
        int touche = 13;
        if (std::string_view(nom) == "Text8")
            d->Text8_KeyPress(r, touche);
        else if (std::string_view(nom) == "Text12")
            d->Text12_KeyPress(r, touche);
        else
            d->Text13_KeyPress(r, touche);
    }
};

TEST_F(EditeurMenus, RowsReachTheMenuOnEnterAndOnTheirBoxes)
{
    f.combo("Combo36").setListIndex(1);
    presence(20).setValue(1);
    EXPECT_TRUE(d->MMenub[1].visible);
    presence(2).setValue(1);
    EXPECT_TRUE(zone("Text8", 2).enabled());
    entrer("Text8", 2, " Ouvrir ");
    EXPECT_EQ(d->MMenub[1].items[2].texte, " Ouvrir ");
    // The program half is cut down to tens; the block half as typed.
    for (auto [saisi, garde] : {std::pair{"27", "20"}, {"35.5", "30"}, {"-14", "-10"}, {"abc", "0"}}) {
        entrer("Text12", 2, saisi);
        EXPECT_EQ(zone("Text12", 2).text(), garde) << saisi;
    }
    entrer("Text12", 2, "40");
    entrer("Text13", 2, " 7 ");
    EXPECT_EQ(d->MMenub[1].items[2].tag, "40:7");
    // Unticked: the item goes back to blank.
    presence(2).setValue(0);
    EXPECT_EQ(d->MMenub[1].items[2], designer::ItemMenu{});
    EXPECT_EQ(zone("Text8", 2).text(), "--");
    EXPECT_FALSE(zone("Text8", 2).enabled());
    // Another menu shown in the panel.
    f.combo("Combo36").setListIndex(0);
    EXPECT_EQ(presence(20).value(), 0);
    EXPECT_FALSE(presence(3).enabled());
}

TEST_F(EditeurMenus, ApplyWritesTheWholePanel)
{
    f.combo("Combo36").setListIndex(4);
    f.ggl = 1;
    presence(20).setValue(1);
    zone("Text8", 20).setText("Aide ");
    presence(0).setValue(1);
    zone("Text8", 0).setText("  A propos ");
    zone("Text12", 0).setText("59");
    zone("Text13", 0).setText(" 2 ");
    f.ggl = 0;
    Module1::fmsgbox& boite = forms::instance<Module1::fmsgbox>();
    testenv::quandVisible(boite, [&] { boite.Bouton1.onClick.raise(); });
    d->appliquermenu();
    const designer::MenuConcu& m = d->MMenub[4];
    EXPECT_TRUE(m.visible);
    EXPECT_EQ(m.legende, "Aide ");
    EXPECT_EQ(m.items[0], (designer::ItemMenu{"A propos", true, "50:2"}));
    EXPECT_EQ(zone("Text12", 0).text(), "50");
}

TEST_F(EditeurMenus, TheBarFollowsItsOptionAndOpensTheItemsBlock)
{
    designer::ReglagesFenetre r(f);
    f.onglets("Onglet3").setCurrentTab(0);
    r.genre().setListIndex(0);
    r.style().setListIndex(2);
    d->MMenub[0].visible = true;
    d->MMenub[0].items[2] = {"Quitter", true, "30:4"};
    r.option(2).setValue(1);
    EXPECT_TRUE(d->barremenus.visible());
    EXPECT_EQ(d->barremenus.left(), d->Picture2.left());
    EXPECT_EQ(d->barremenus.top(), d->Picture2.top() - 22);
    d->cliquermenu(0, 2);
    EXPECT_EQ(blocs, (std::vector<Bloc>{{0, 50, 0}}));
    EXPECT_EQ(f.tagmenu, "30:4");
    EXPECT_EQ(f.commentairemenu, "MENUBAR  0 - 2");
    r.option(2).setValue(0);
    EXPECT_FALSE(d->barremenus.visible());
    EXPECT_FALSE(f.btoolbar17(30).Enabled());
}

// "Reinitialiser" empties the menu bar only on the box's first button (7).
TEST_F(EditeurMenus, ResetGoesOnOnlyOnTheFirstButton)
{
    const auto garde = f.dialogues.choix;
    for (int16_t reponse : {6, 0, 7}) {
        d->MMenub[1].visible = true;
        d->MMenub[1].items[0] = {"Ouvrir", true, "20:1"};
        std::vector<std::string> vues;
        f.dialogues.choix = [&](int16_t, const std::vector<std::string>& legendes) {
            vues = legendes;
            return reponse;
        };
        f.btoolbar17(33).onClick.raise();
        EXPECT_EQ(vues, (std::vector<std::string>{Module1::texte(184), Module1::texte(18)}));
        EXPECT_EQ(d->MMenub[1].items[0].texte == "Ouvrir", reponse != 7) << reponse;
    }
    f.dialogues.choix = garde;
}

} // namespace
