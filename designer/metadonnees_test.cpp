#include "designer/metadonnees.h"

#include "controls/toolboxbar.h"
#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
#include "designer/essaisconcepteur.h"
#include "designer/metadonnees_texte.h"
#include "designer/proprietes.h"
#include "designer/section.h"
#include "platform/forms/combobox.h"

#include <QDir>

namespace
{

using essaisconcepteur::fenetre;

const std::string vides = std::string(32, '\xB2');

// One row of a parameter table: kind, caption, name, shown flag.
struct Ligne {
    std::string sorte, libelle, nom, montre = "1";
};

// An element script file: the template, "####", 65 cells each ended by "|".
std::string script(const std::string& modele, const std::vector<Ligne>& lignes, const std::string& aide)
{
    std::string s = modele + "\r\n####";
    for (std::size_t r = 0; r < 16; ++r) {
        const Ligne l = r < lignes.size() ? lignes[r] : Ligne{"N", "", "", "0"};
        s += l.sorte + "|" + l.libelle + "|" + l.nom + "|" + l.montre + "|";
    }
    return s + aide + "|\r\n";
}

class Meta : public essaisconcepteur::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        QDir(chemins::versLocal(racine())).removeRecursively();
        Module1::FrmVexo& f = fenetre();
        sauves = f.dialogues;
        f.dialogues.texte = [this](int n) { textes.push_back(n); };
        f.dialogues.message = [this](const std::string& m) { messages.push_back(m); };
        f.dialogues.choix = [this](int16_t, const std::vector<std::string>&) { return reponse; };
        f.Picture3(1).setVisible(false);
        p = d->meta.get();
    }
    void TearDown() override
    {
        fenetre().dialogues = sauves;
        Fixture::TearDown();
    }

    static std::string racine() { return Module1::dossierdonnees + "\\interface\\script"; }

    static void fichier(const std::string& relatif, const std::string& contenu)
    {
        const std::string chemin = racine() + "\\" + relatif;
        fichiers::creerChemin(chemin.substr(0, chemin.rfind('\\')));
        ASSERT_TRUE(fichiers::ecrire(chemin, contenu));
    }

    // An element of a type on the surface, current in the designer and in the type list.
    int courant(int type)
    {
        const int i = creer(type, 1);
        d->glisse.typeelement = type;
        d->glisse.conteneur = 1;
        d->glisse.indexelement = i;
        return i;
    }

    std::string meta(int type, int index)
    {
        designer::Element e{*designer::typeelement(type), type,       1, index,
                            membre(type, 1, index),       d->elements};
        return designer::liremeta(e).value_or("?");
    }

    void ecrire(int type, int index, const std::string& m)
    {
        designer::Element e{*designer::typeelement(type), type,       1, index,
                            membre(type, 1, index),       d->elements};
        designer::ecriremeta(e, m);
    }

    // The pane opened on the current element with the script "2\Textes\Salut" picked.
    int choisi(const std::vector<Ligne>& lignes, const std::string& aide = "Aide")
    {
        fichier("2\\Textes\\Salut.dat", script("#44#(A,!A1!,!A2!,!texte!)", lignes, aide));
        const int i = courant(2);
        d->Toolbar8_ButtonClick("code");
        p->choisirscript("2:TEXTES:SALUT");
        return i;
    }

    Module1::FrmVexo::Dialogues sauves;
    std::vector<int> textes;
    std::vector<std::string> messages;
    int16_t reponse = 7;
    designer::PanneauMeta* p = nullptr;
};

TEST_F(Meta, CodeShowsTheScriptListOfANewElement)
{
    fichier("2\\Textes\\Salut.dat", script("X", {}, ""));
    fichier("2\\Textes\\Adieu.dat", script("Y", {}, ""));
    fichier("2\\Textes\\notes.txt", "");
    const int i = courant(2);
    EXPECT_EQ(meta(2, i), "0|-|-|-|");
    d->Toolbar8_ButtonClick("code");
    EXPECT_TRUE(fenetre().Picture3(1).visible());
    controls::ToolBoxBarCtl& liste = fenetre().docmodele(1);
    EXPECT_TRUE(liste.visible());
    controls::cToolBoxBarCollection barres = liste.Bars();
    ASSERT_EQ(barres.Count(), 1);
    auto barre = barres.item(1.0).valeur;
    ASSERT_TRUE(barre);
    EXPECT_EQ(barre->Key().valeur, "TEXTES");
    EXPECT_EQ(barre->Caption().valeur, "Textes");
    auto articles = barre->Items().valeur;
    ASSERT_TRUE(articles);
    ASSERT_EQ(articles->Count().valeur, 2);
    EXPECT_EQ(articles->item(1.0).valeur->Key().valeur, "2:TEXTES:ADIEU");
    EXPECT_EQ(articles->item(2.0).valeur->Caption().valeur, "Salut");
}

TEST_F(Meta, CodeDoesNothingWithoutAnElementOrForALine)
{
    fichier("2\\Textes\\Salut.dat", script("X", {}, ""));
    fichier("44\\Traits\\Trait.dat", script("X", {}, ""));
    const int label = courant(2);
    const struct {
        const char* nom;
        int liste, type, index;
    } cas[] = {
        {"aucun type choisi", -1, 2, label},
        {"LINE dans la liste", 44, 2, label},
        {"pas d'element courant", 2, 2, 0},
    };
    for (const auto& c : cas) {
        fenetre().Picture3(1).setVisible(false);
        fenetre().ggl = 1; // the list set as it stands, without its click
        d->Combo21().setListIndex(c.liste);
        fenetre().ggl = 0;
        d->glisse.typeelement = c.type;
        d->glisse.indexelement = c.index;
        d->Toolbar8_ButtonClick("code");
        EXPECT_FALSE(fenetre().Picture3(1).visible()) << c.nom;
    }
    // The list may show another type than the current element's.
    d->Combo21().setListIndex(0);
    d->glisse.indexelement = label;
    d->Toolbar8_ButtonClick("code");
    EXPECT_TRUE(fenetre().Picture3(1).visible());
}

TEST_F(Meta, ATypeWithoutCategoryHidesThePane)
{
    const struct {
        const char* nom;
        const char* fichier; // "" no folder at all
    } cas[] = {
        {"pas de dossier", ""},
        {"des fichiers seulement", "2\\Salut.dat"},
        {"un dossier cache seulement", "2\\.cache\\Salut.dat"},
    };
    for (const auto& c : cas) {
        QDir(chemins::versLocal(racine())).removeRecursively();
        if (*c.fichier)
            fichier(c.fichier, script("X", {}, ""));
        courant(2);
        fenetre().Picture3(1).setVisible(true);
        d->Toolbar8_ButtonClick("code");
        EXPECT_FALSE(fenetre().Picture3(1).visible()) << c.nom;
    }
}

TEST_F(Meta, ThePickBuildsTheShownRowsAndStoresTheScript)
{
    // Row 1 is not shown; the description also stands inside row 2's caption.
    const int i =
        choisi({{"T", "Texte", "texte"}, {"N", "Cache", "cache", "0"}, {"C", "Couleur Aide", "fond"}});
    EXPECT_TRUE(textes.empty());
    EXPECT_FALSE(fenetre().docmodele(1).visible());
    EXPECT_TRUE(fenetre().Picture3(1).visible());
    EXPECT_EQ(p->Label4(16).caption(), "T     Texte");
    EXPECT_EQ(p->Label4(16).tag(), "texte");
    EXPECT_EQ(p->Label4(17).caption(), "N     Couleur Aide");
    EXPECT_FALSE(p->Label4(18).visible());
    EXPECT_NEAR(p->Text11(16).width(), 2420, 15);
    EXPECT_EQ(p->Text11(16).tag(), "T");
    EXPECT_NEAR(p->Text11(17).width(), 2020, 15);
    EXPECT_TRUE(p->Label5(4).visible());
    EXPECT_EQ(p->Label5(4).tag(), "17");
    EXPECT_NEAR(p->Label5(4).left(), fenetre().Picture3(1).width() - 360, 15);
    EXPECT_EQ(p->Label5(4).top(), p->Text11(17).top());
    EXPECT_EQ(p->DDoc2.text(), "Aide");
    EXPECT_EQ(p->modelecourant, "#44#(A,!A1!,!A2!,!texte!)");

    const std::vector<std::string> champs = designer::couper(meta(2, i), '|');
    ASSERT_EQ(champs.size(), 5u);
    EXPECT_EQ(champs[0], "0");
    EXPECT_EQ(champs[2], "#44#(A,!A1!,!A2!,!texte!)");
    EXPECT_EQ(champs[3], vides);
    const std::vector<std::string> cellules = designer::couper(champs[1], '\xB2');
    ASSERT_EQ(cellules.size(), 66u);
    EXPECT_EQ(cellules[9], "Couleur Aide");
    EXPECT_EQ(cellules[64], "");

    // Shown again: the same rows, the description gone with the pick.
    fenetre().Picture3(1).setVisible(false);
    d->Toolbar8_ButtonClick("code");
    EXPECT_TRUE(p->Text11(17).visible());
    EXPECT_FALSE(fenetre().docmodele(1).visible());
    EXPECT_EQ(p->DDoc2.text(), "");
}

TEST_F(Meta, EnterStoresTheRowsByPosition)
{
    const int i = choisi({{"T", "Texte", "texte"}, {"F", "Police", "police"}, {"C", "Fond", "fond"}});
    EXPECT_TRUE(fenetre().combo("Combo20").visible());
    EXPECT_EQ(fenetre().combo("Combo20").tag(), "17");
    p->Text11(16).setText(" Bonjour ");
    p->Text11(18).setText("255");
    fenetre().combo("Combo20").setText("");
    int entree = 13;
    d->Text11(18).onKeyPress.raise(entree);
    const std::string attendu = std::string(" Bonjour \xB2texte\xB2") + "\xB2police\xB2" +
                                "255\xB2"
                                "fond\xB2" +
                                std::string(26, '\xB2');
    EXPECT_EQ(designer::couper(meta(2, i), '|')[3], attendu);
    EXPECT_EQ(p->Label5(4).backColor(), 0x0000FFu);
    EXPECT_EQ(fenetre().ggl, 0);

    // A key other than Enter stores nothing.
    p->Text11(16).setText("Autre");
    p->Text11_KeyPress(16, 'a');
    EXPECT_EQ(designer::couper(meta(2, i), '|')[3], attendu);

    // Shown again with pairs whose names differ: the values go to the rows in order.
    ecrire(2, i,
           "0|" + p->metaparametres + "|" + p->metamodele +
               "|a\xB2x\xB2"
               "Arial\xB2y\xB2\xB2z\xB2|");
    d->Toolbar8_ButtonClick("code");
    EXPECT_EQ(p->Text11(16).text(), "a");
    EXPECT_EQ(fenetre().combo("Combo20").text(), "Arial");
    EXPECT_EQ(p->Text11(18).text(), "");
    EXPECT_EQ(p->Label5(4).backColor(), 0u);
}

TEST_F(Meta, ASwatchWritesTheChosenColourIntoItsRowOnly)
{
    const int i = choisi({{"C", "Fond", "fond"}, {"C", "Trait", "trait"}});
    const std::string avant = meta(2, i);
    p->Text11(17).setText("65280");
    int32_t depart = -1;
    fenetre().dialogues.couleur = [&depart](int32_t d) -> std::optional<int32_t> {
        depart = d;
        return 255;
    };
    p->Label5(5).onClick.raise();
    EXPECT_EQ(depart, 65280);
    EXPECT_EQ(p->Text11(17).text(), "255");
    EXPECT_EQ(p->Label5(5).backColor(), 0x0000FFu);
    EXPECT_EQ(p->Text11(16).text(), "");
    EXPECT_EQ(meta(2, i), avant);
    EXPECT_EQ(fenetre().ggl, 0);
}

TEST_F(Meta, EnterRefusesValuesThatWouldBreakTheRecord)
{
    const int i = choisi({{"T", "Texte", "texte"}, {"F", "Police", "police"}});
    const std::string avant = meta(2, i);
    for (const char* valeur : {"a|b", "a\xB2"
                                      "b"}) {
        messages.clear();
        p->Text11(16).setText(valeur);
        p->Text11_KeyPress(16, 13);
        EXPECT_EQ(messages.size(), 1u) << valeur;
        EXPECT_EQ(meta(2, i), avant) << valeur;
    }
    p->Text11(16).setText("ok");
    fenetre().combo("Combo20").setText("Ar|al");
    p->Text11_KeyPress(16, 13);
    EXPECT_EQ(meta(2, i), avant);
    fenetre().combo("Combo20").setText("  Arial ");
    p->Text11_KeyPress(16, 13);
    EXPECT_EQ(designer::couper(meta(2, i), '|')[3], "ok\xB2texte\xB2"
                                                    "Arial\xB2police\xB2" +
                                                        std::string(28, '\xB2'));
}

TEST_F(Meta, ThePickRefusesScriptsThatWouldBreakTheRecord)
{
    fichier("2\\Textes\\Barre.dat", script("A|B", {{"T", "Texte", "texte"}}, ""));
    fichier("2\\Textes\\Exposant.dat", script("AB", {{"T", "Texte\xB2", "texte"}}, ""));
    const int i = courant(2);
    d->Toolbar8_ButtonClick("code");
    for (const char* cle : {"2:TEXTES:BARRE", "2:TEXTES:EXPOSANT"}) {
        messages.clear();
        p->choisirscript(cle);
        EXPECT_EQ(messages.size(), 1u) << cle;
        EXPECT_EQ(meta(2, i), "0|-|-|-|") << cle;
        EXPECT_TRUE(fenetre().docmodele(1).visible()) << cle;
    }
    p->choisirscript("2:TEXTES:ABSENT");
    EXPECT_EQ(textes, std::vector<int>{130});
    EXPECT_EQ(meta(2, i), "0|-|-|-|");
}

TEST_F(Meta, TheButtonsEndTheEditing)
{
    const std::string sansscript = "0|-|-|" + vides + "|";
    struct Cas {
        const char* nom;
        std::string texte; // typed in row 16
        int bouton;
        int16_t reponse;
        bool ouvert;              // the pane after the button
        int message;              // the text shown, 0 none
        std::string pairesoumeta; // the pairs stored, or the whole record when it starts with "0|"
    };
    const std::string neuf = vides;
    const std::vector<Cas> cas = {
        {"enregistrer complet", " x ", 18, 7, false, 0, " x \xB2texte\xB2" + std::string(30, '\xB2')},
        {"enregistrer refuse", " x ", 18, 8, true, 0, neuf},
        {"enregistrer incomplet", "   ", 18, 7, true, 488, neuf},
        {"annuler complet", "x", 16, 7, false, 0, neuf},
        {"annuler incomplet", "  ", 16, 7, false, 0, sansscript},
        {"effacer", "x", 17, 7, false, 0, sansscript},
    };
    for (const Cas& c : cas) {
        textes.clear();
        const int i = choisi({{"T", "Texte", "texte"}});
        p->Text11(16).setText(c.texte);
        reponse = c.reponse;
        fenetre().btoolbar17(c.bouton).onClick.raise();
        EXPECT_EQ(fenetre().Picture3(1).visible(), c.ouvert) << c.nom;
        EXPECT_EQ(textes, c.message ? std::vector<int>{c.message} : std::vector<int>{}) << c.nom;
        if (c.pairesoumeta.rfind("0|", 0) == 0)
            EXPECT_EQ(meta(2, i), c.pairesoumeta) << c.nom;
        else
            EXPECT_EQ(designer::couper(meta(2, i), '|')[3], c.pairesoumeta) << c.nom;
    }
}

TEST_F(Meta, AStoredSnippetIsWhatTheGeneratorAppends)
{
    const int i = choisi({{"T", "Texte", "texte"}});
    p->Text11(16).setText("Oui");
    p->enregistrer();
    Module2::tamponitf = "LABEL(A,1,1)";
    Module2::metaelement = meta(2, i);
    Module2::ajoutemodele(1, i);
    EXPECT_EQ(Module2::tamponitf, "LABEL(A,1,1)\r\nLABEL(A,1," + std::to_string(i) + ",Oui)");
    p->effacer();
    Module2::tamponitf = "LABEL(A,1,1)";
    Module2::metaelement = meta(2, i);
    Module2::ajoutemodele(1, i);
    EXPECT_EQ(Module2::tamponitf, "LABEL(A,1,1)");
}

TEST_F(Meta, ASnippetOfSeveralLinesOutlivesTheDesignFile)
{
    fichier("2\\Textes\\Lignes.dat",
            script("#44#(A,!A1!,!A2!)\r\n#33#(A,!prog!)", {{"N", "Programme", "prog"}}, ""));
    const int i = courant(2);
    d->Toolbar8_ButtonClick("code");
    p->choisirscript("2:TEXTES:LIGNES");
    p->Text11(16).setText("20");
    p->Text11_KeyPress(16, 13);
    const std::string avant = meta(2, i);
    ASSERT_NE(avant.find("\r\n"), std::string::npos);
    ASSERT_TRUE(designer::chargerlignes(*d, designer::lignesitf(*d)));
    EXPECT_EQ(meta(2, i), avant);
    Module2::tamponitf = "LABEL";
    Module2::metaelement = meta(2, i);
    Module2::ajoutemodele(1, i);
    EXPECT_EQ(Module2::tamponitf, "LABEL\r\nLABEL(A,1," + std::to_string(i) + ")\r\nCALL(A,20)");
}

TEST_F(Meta, ThePaneHidesWhenAnotherElementBecomesCurrent)
{
    const int a = choisi({{"T", "Texte", "texte"}});
    const int b = creer(2, 1);
    p->elementcourant(2, 1, a);
    EXPECT_TRUE(fenetre().Picture3(1).visible());
    d->presse(2, 1, b, 1);
    d->relache(2, 1, b);
    EXPECT_FALSE(fenetre().Picture3(1).visible());

    d->glisse.indexelement = a;
    d->Toolbar8_ButtonClick("code");
    ASSERT_TRUE(fenetre().Picture3(1).visible());
    d->Combo25.setText(std::to_string(b));
    d->Combo25_Click();
    EXPECT_FALSE(fenetre().Picture3(1).visible());
}

TEST_F(Meta, TheDescriptionStandsBelowTheLastRow)
{
    const struct {
        int lignes;
        float trait, haut;
    } cas[] = {{0, 100, 260}, {16, 5860, 6020}};
    for (const auto& c : cas) {
        std::vector<Ligne> lignes(std::size_t(c.lignes), Ligne{"N", "Nombre", "n"});
        choisi(lignes);
        // Twips land on whole pixels of 15 twips.
        EXPECT_NEAR(p->Line3_6.y1(), c.trait, 15) << c.lignes;
        EXPECT_NEAR(p->DDoc2.top(), c.haut, 15) << c.lignes;
        EXPECT_NEAR(p->DDoc2.height(), fenetre().btoolbar17(16).top() - c.haut - 100, 30) << c.lignes;
    }
}

TEST_F(Meta, RecordsOutsideTheTypesAreNeitherReadNorStored)
{
    p->metatexte = "avant";
    p->ecritmeta(0, 45, 1, 1);
    EXPECT_EQ(p->metatexte, "");
    p->metapage = "0";
    p->metaparametres = p->metamodele = "-";
    const int i = courant(2);
    for (int mode : {1, 2})
        p->ecritmeta(mode, 45, 1, i);
    EXPECT_EQ(meta(2, i), "0|-|-|-|");
    // A line keeps its record in its tag.
    const int l = creer(44, 1);
    p->ecritmeta(1, 44, 1, l);
    EXPECT_EQ(d->elements.hote(*membre(44, 1, l)).tag, "0|-|-|" + vides + "|");
}

} // namespace
