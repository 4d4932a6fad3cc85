// What the instructions reach through the window's host: confirmations in
// the choice box, bound element texts, elements, surfaces.
#include "dialogs/frmopt1.h"
#include "platform/forms/label.h"
#include "platform/shell/session_bureau.h"
#include "script/instructions/instructionssysteme.h"
#include "script/runwindow/essaisfenetre.h"
#include "script/runwindow/registre.h"
#include "tests/support/quand_visible.h"

#include <QColor>

namespace
{

class Hote : public essaisfenetre::FixtureSimple
{
protected:
    void SetUp() override
    {
        FixtureSimple::SetUp();
        Vexo::installerinstructionssysteme();
        ASSERT_TRUE(ouvrir({"WINDOW(A, 400, 300)\n", "SYSTEM(I, 0)\n"}));
    }
};

// SYSTEM's shutdown asks the user first; a refusal does nothing.
TEST_F(Hote, ShutdownAsksTheUser)
{
    std::vector<QString> appels;
    sessionbureau::definirTransport([&](const sessionbureau::Appel& a) {
        appels.push_back(a.methode);
        return sessionbureau::Reponse{true, {}, {}};
    });
    auto& choix = forms::instance<Module1::Frmopt1>();
    std::string question;
    testenv::quandVisible(choix, [&] {
        question = choix.Bouton2.Caption();
        choix.bouton3.onClick.raise();
    });
    f.lancerevenement(20, 1);
    EXPECT_EQ(question, "\xC9teindre l'ordinateur");
    EXPECT_TRUE(appels.empty());
    testenv::quandVisible(choix, [&] { choix.Bouton2.onClick.raise(); });
    f.lancerevenement(20, 1);
    EXPECT_FALSE(appels.empty());
    sessionbureau::definirTransport({});
}

// The texts of bound elements: the registry's kind behind each binding
// kind; an element not loaded reads as nothing.
TEST_F(Hote, BoundElementsReadAndWrite)
{
    Vexo::assurerelement(Vexo::genres::sklabel, 3);
    Vexo::Hote& h = Vexo::hote();
    h.ecrireelement(12, 3, "fen\xEAtre");
    EXPECT_EQ(f.element<forms::Label>(Vexo::genres::sklabel, 3)->caption(), "fen\xEAtre");
    std::string t;
    EXPECT_TRUE(h.lireelement(12, 3, t));
    EXPECT_EQ(t, "fen\xEAtre");
    EXPECT_FALSE(h.lireelement(12, 9, t));
    // Multi-column lists are not in the registry: their own array answers
    // (an element not loaded, whichever program ran before in this window).
    EXPECT_FALSE(h.lireelement(6, 120, t));
    EXPECT_EQ(h.dernierelement(Vexo::genres::sklabel), 3);
    EXPECT_EQ(Vexo::genreregistrelie(2), Vexo::genres::label);
    EXPECT_EQ(Vexo::genreregistrelie(20), Vexo::genres::comm + 1);
}

TEST_F(Hote, SurfacesTakeAndGiveTheirPictures)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    Vexo::Hote& h = Vexo::hote();
    f.OPicture[3].move(0, 0, 40, 30);
    h.fixerimagesurface(3, image);
    EXPECT_EQ(h.dessinsurface(3).pixelColor(5, 5), QColor(10, 200, 30));
    h.tracerligne(25, 0, 0, 10, 0, 0x0000FF);
    EXPECT_EQ(h.dessinsurface(25).pixelColor(5, 0), QColor(255, 0, 0));
}

} // namespace
