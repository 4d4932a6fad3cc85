// The titled frame: property limits, the layout of its pieces per kind,
// title and colour set, its mouse events and its property bag.
#include "controls/cadres.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace controls;

namespace
{

// A form holding one frame of 3000 by 1500 twips, which is 200 by 100 pixels; the expected
// positions below follow from this size.
struct Fenetre : forms::Form {
    Fenetre() : Form("Fenetre") {}
    Cadres cadre{*this, "Cadres1"};
    void concevoir() override { cadre.move(0, 0, 3000, 1500); }
};

class CadresTest : public ::testing::Test
{
protected:
    void SetUp() override { f.load(); }
    void TearDown() override { f.unload(); }
    // False for an unknown piece as well as for a hidden one, so a misspelt name would pass a
    // check that expects a hidden piece.
    bool visible(const char* nom, int index = -1)
    {
        const Cadres::Enfant* x = c.enfant(nom, index);
        return x && x->visible;
    }
    Fenetre f;
    // Refers into f and must stay declared after it, since members are initialised in declaration
    // order.
    Cadres& c = f.cadre;
};

void presser(QWidget* w, QEvent::Type type, QPoint p)
{
    // On a release the set of buttons still held is empty, as Qt reports it. Shift is held
    // throughout, which gives the 1 in the second number of the journal.
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::ShiftModifier);
    // Delivered synchronously, so the handlers have run when this returns.
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(CadresTest, PropertyLimits)
{
    // Each row sets a width, writes one property and reads it back. The rows share one control, so
    // values from earlier rows remain set.
    struct Cas {
        float largeur;
        std::function<void()> ecrire;
        std::function<int()> lire;
        int attendu;
    } cas[] = {
        {3000, [&] { c.setTitre(300); }, [&] { return c.Titre(); }, 720},
        {495, [&] { c.setTitre(300); }, [&] { return c.Titre(); }, 720},
        {3000, [&] { c.setTitre(-5); }, [&] { return c.Titre(); }, 0},
        {3000, [&] { c.setTitre(5000); }, [&] { return c.Titre(); }, 3000},
        {3000, [&] { c.setTypeCadre(45); }, [&] { return c.TypeCadre(); }, 39},
        {3000, [&] { c.setTypeCadre(-1); }, [&] { return c.TypeCadre(); }, 0},
        {3000, [&] { c.setMDCad(7); }, [&] { return c.MDCad(); }, 2},
        {3000, [&] { c.setMDCad(-3); }, [&] { return c.MDCad(); }, 0},
        {3000, [&] { c.setALCap(7); }, [&] { return c.ALCap(); }, 2},
        {3000, [&] { c.setTransparence(5); }, [&] { return c.Transparence(); }, 1},
        {3000, [&] { c.setTransparence(-1); }, [&] { return c.Transparence(); }, -1},
    };
    for (const Cas& k : cas) {
        // The width comes first because setTitre limits the value by the width at the time of the
        // call.
        c.setWidth(k.largeur);
        k.ecrire();
        EXPECT_EQ(k.lire(), k.attendu);
    }
    // 5000 cut to the width 3000: then too wide for a title.
    c.setWidth(3000);
    c.setTitre(5000);
    // The tab would need 3000 + 270 twips, more than the control has, although Titre() still
    // returns 3000.
    EXPECT_EQ(c.titreUtilise(), 0);
}

TEST_F(CadresTest, TitleNeedsItsWidthPlus270)
{
    // 990 is exactly 720 + 270, the narrowest width with a tab, and 975 is one pixel less. The
    // last row shows that an empty caption hides the text but not the tab.
    struct Cas {
        float largeur;
        const char* texte;
        int titreUtilise;
        bool texteVisible;
    } cas[] = {
        {990, "Titre", 720, true},
        {975, "Titre", 0, false},
        {3000, "", 720, false},
    };
    for (const Cas& k : cas) {
        c.setWidth(k.largeur);
        c.setCaption(k.texte);
        c.setTitre(720);
        EXPECT_EQ(c.titreUtilise(), k.titreUtilise) << k.largeur;
        const bool onglet = k.titreUtilise != 0;
        EXPECT_EQ(visible("Label1"), onglet) << k.largeur;
        EXPECT_EQ(visible("Line3"), onglet);
        EXPECT_EQ(visible("Line4"), onglet);
        EXPECT_EQ(visible("Image17", 0), onglet);
        EXPECT_EQ(visible("Label2"), k.texteVisible);
    }
    // With the tab, the body's top edge is lowered by 420 and starts after it.
    const Cadres::Enfant* haut = c.enfant("Image2", 0);
    // These values depend on the last row of the table, which leaves a width of 3000 and a title
    // of 720.
    EXPECT_EQ(haut->haut, 420);
    EXPECT_EQ(haut->gauche, 720 + 270);
    EXPECT_EQ(haut->largeur, 3000 - 270 - 720);
    EXPECT_EQ(c.enfant("Image8", 0)->hauteur, 1500 - 420);
    EXPECT_EQ(c.enfant("Image4", 0)->hauteur, 1500);
}

TEST_F(CadresTest, KindsHideCornersAndPlaceJointLines)
{
    // Rows run in order on one control. Kind 0 directly after 16 checks that hidden corners return
    // and joint lines go away; kind 32 runs without and with a title because the tab keeps its top
    // pieces; kind 39 with a title checks that the thin rim shows no tab.
    struct Cas {
        int type, titre;
        std::vector<const char*> visibles, caches;
    } cas[] = {
        {0,
         0,
         {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8"},
         {"Line1", "Line2"}},
        {16, 0, {"Line1", "Line2", "Image1", "Image5"}, {"Image3", "Image7"}},
        {0, 0, {"Image3", "Image7"}, {"Line1", "Line2"}},
        {32, 0, {"Image4", "Image5"}, {"Image1", "Image2", "Image3"}},
        {32, 1500, {"Image1", "Image2", "Image3", "Image17"}, {}},
        {33, 0, {"Image2", "Image6"}, {"Image1", "Image3", "Image4", "Image5", "Image7", "Image8"}},
        {39, 1500, {"Image9", "Image12", "Image16"}, {"Image1", "Image2", "Image17", "Label1", "Line1"}},
    };
    for (const Cas& k : cas) {
        c.setTitre(k.titre);
        c.setTypeCadre(k.type);
        for (const char* n : k.visibles) {
            // Lines and labels exist once, under index -1, while images are looked up in set 0.
            // Calling rfind from position 0 and comparing with 0 tests for a prefix.
            const bool ligne = std::string(n).rfind("Line", 0) == 0 || std::string(n).rfind("Label", 0) == 0;
            EXPECT_TRUE(visible(n, ligne ? -1 : 0)) << k.type << " " << n;
        }
        for (const char* n : k.caches) {
            const bool ligne = std::string(n).rfind("Line", 0) == 0 || std::string(n).rfind("Label", 0) == 0;
            EXPECT_FALSE(visible(n, ligne ? -1 : 0)) << k.type << " " << n;
        }
    }
    // Kind 16: the right edge lies under the bottom edge, which lies under the top edge.
    c.setTypeCadre(16);
    // Kind 16 sends edge 8 and then edge 6 to the back, so 6 ends lowest; edge 2 is not moved and
    // stays above both.
    EXPECT_LT(c.rangPile("Image6", 0), c.rangPile("Image8", 0));
    EXPECT_LT(c.rangPile("Image8", 0), c.rangPile("Image2", 0));
    const Cadres::Enfant* l1 = c.enfant("Line1");
    EXPECT_EQ(l1->gauche, 3000 - 110); // top-right joint, rightward
    EXPECT_EQ(l1->haut, 270);
    const Cadres::Enfant* l2 = c.enfant("Line2");
    EXPECT_EQ(l2->gauche, 3000 - 270); // bottom-right joint, downward
    // For a line this field holds y2, so the value is the bottom of the control and not a length.
    EXPECT_EQ(l2->hauteur, 1500);
}

TEST_F(CadresTest, ColourSetsAndThinFrame)
{
    c.setTitre(1500);
    c.setCaption("Titre");
    c.setMDCad(2);
    // Going to the black set and back checks that the colours are written anew on each change and
    // do not keep the values of the set before.
    EXPECT_EQ(c.enfant("Line4")->encre, 0x707070u);
    EXPECT_EQ(c.enfant("Label2")->encre, 0xFFFFFFu);
    EXPECT_EQ(c.couleurFond(), 0u);
    c.setMDCad(0);
    for (const char* l : {"Line1", "Line2", "Line3", "Line4"})
        EXPECT_EQ(c.enfant(l)->encre, 0x8E8E8Eu);
    EXPECT_EQ(c.enfant("Label2")->encre, 0u);
    // The black set's pieces must disappear on return to the grey one, or both sets would be
    // painted.
    EXPECT_FALSE(visible("Image1", 2));

    c.setTypeCadre(39);
    c.setMDCad(2);
    // The thin rim has two drawings only: MDCad 2 selects index 1, and 0 goes back to index 0.
    EXPECT_TRUE(visible("Image9", 1));
    EXPECT_EQ(c.couleurFond(), 0x111111u);
    c.setMDCad(0);
    EXPECT_TRUE(visible("Image9", 0));
    EXPECT_FALSE(visible("Image9", 1));
    EXPECT_EQ(c.couleurFond(), 0xEEEEEEu);
    // The frame's line: the sixth pixel from the left in the closed frame.
    c.setTypeCadre(0);
    EXPECT_EQ(c.enfant("Image7", 0)->gauche, 3000 - 270);
}

TEST_F(CadresTest, PressesOnTheInteriorOnlyAndTheBag)
{
    // Collects the events as text, so that a missing, extra or misplaced one shows up in a single
    // comparison.
    std::string journal;
    c.onMouseDown = [&](int b, int m, float x, float y) {
        journal += "Down " + std::to_string(b) + " " + std::to_string(m) + " " + std::to_string(int(x)) +
                   " " + std::to_string(int(y)) + ";";
    };
    c.onMouseUp = [&](int, int, float, float) { journal += "Up;"; };
    presser(c.widgetQt(), QEvent::MouseButtonPress, {100, 50});
    presser(c.widgetQt(), QEvent::MouseButtonRelease, {100, 50});
    // Pixel (2, 2) is (30, 30) in twips, within the 270-twip corner, and adds nothing to the
    // journal. The press at (100, 50) lies between the edges and arrives as 1500 and 750.
    presser(c.widgetQt(), QEvent::MouseButtonPress, {2, 2}); // a corner picture
    EXPECT_EQ(journal, "Down 1 1 1500 750;Up;");

    SacProprietes sac;
    // Lower-case keys are found under the names that ReadProperties uses, so lookup in the bag
    // ignores case.
    sac.ecrire("typecadre", 50LL);
    sac.ecrire("transparence", -1LL);
    c.ReadProperties(sac);
    // The setter would have cut this to 39; the bag's value is kept as it is.
    EXPECT_EQ(c.TypeCadre(), 50);
    EXPECT_TRUE(visible("Image3", 0)); // drawn as the closed frame
    SacProprietes ecrit;
    c.WriteProperties(ecrit);
    // The negative value survives reading and writing unchanged.
    EXPECT_EQ(ecrit.lireEntier("Transparence", 0), -1);
    EXPECT_FALSE(ecrit.contient("Caption"));
    // Only the two properties that differ from their defaults are written, in the order of the
    // calls and with keys in lower case.
    EXPECT_EQ(ecrit.cles(), (std::vector<std::string>{"typecadre", "transparence"}));
}
