// The drag tracker driven with a fake cursor and fake buttons.
#include "designer/essaisconcepteur.h"
#include "platform/forms/application.h"

#include <QTimer>

using namespace essaisconcepteur;

namespace
{

class Glisser : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        d->curseur = [this] { return curseur; };
        d->boutons = [this] { return boutons; };
    }
    // An element placed and sized exactly.
    int element(int type, int conteneur, float x, float y, float l, float h)
    {
        const int i = creer(type, conteneur);
        forms::Control& m = *membre(type, conteneur, i);
        d->elements.setGauche(m, x);
        d->elements.setHaut(m, y);
        d->elements.setLargeur(m, l);
        d->elements.setHauteur(m, h);
        return i;
    }
    void presser(int type, int conteneur, int index, int bouton)
    {
        boutons = bouton == 1 ? Qt::LeftButton : bouton == 2 ? Qt::RightButton : Qt::MiddleButton;
        d->presse(type, conteneur, index, bouton);
    }
    void tic(int x, int y)
    {
        curseur = QPoint(x, y);
        d->Timer1_Timer();
    }
    forms::Control& m(int type, int conteneur, int index) { return *membre(type, conteneur, index); }
    float gauche(forms::Control& c) { return d->elements.gauche(c); }
    float haut(forms::Control& c) { return d->elements.haut(c); }
    float largeur(forms::Control& c) { return d->elements.largeur(c); }
    float hauteur(forms::Control& c) { return d->elements.hauteur(c); }

    QPoint curseur{0, 0};
    Qt::MouseButtons boutons = Qt::NoButton;
};

} // namespace

TEST_F(Glisser, AMoveKeepsTheGrabOffsetOfTheFirstTick)
{
    const int i = element(2, 1, 40, 16, 120, 30);
    choisir(0, 1); // another type in the panel
    presser(2, 1, i, 1);
    EXPECT_TRUE(d->Timer1.enabled());
    // Motion before the first tick does not move the element: the grab is
    // taken where the first tick finds the cursor.
    tic(500, 300);
    EXPECT_EQ(gauche(m(2, 1, i)), 40);
    EXPECT_EQ(d->Combo21().listIndex(), 2);
    EXPECT_EQ(Module1::indexcourant[2][1], i);
    EXPECT_TRUE(d->Shape1(1).visible());
    EXPECT_EQ(d->Shape1(1).left(), 39);
    EXPECT_EQ(d->Shape1(1).width(), 122);
    EXPECT_EQ(d->Shape1(1).height(), 32);
    EXPECT_EQ(d->glisse.prisex, 460);
    tic(500, 300); // no motion: nothing
    tic(600, 310);
    EXPECT_EQ(gauche(m(2, 1, i)), 140);
    EXPECT_EQ(haut(m(2, 1, i)), 26);
    EXPECT_EQ(d->Text11(2).text(), " 140");
    EXPECT_EQ(d->Text11(3).text(), " 26");
    EXPECT_EQ(d->Shape1(1).left(), 139);
    EXPECT_EQ(d->Combo25.text(), std::to_string(i));
    // A second press during the drag changes nothing.
    d->presse(2, 1, i, 2);
    EXPECT_EQ(d->glisse.bouton, 1);
    d->relache(2, 1, i);
    EXPECT_FALSE(d->Timer1.enabled());
    EXPECT_FALSE(d->Shape1(1).visible());
    EXPECT_EQ(d->Text11(2).text(), " 140");
    EXPECT_TRUE(blocs.empty());
    // A release with no drag running changes nothing.
    d->Text11(2).setText("x");
    d->relache(2, 1, i);
    EXPECT_EQ(d->Text11(2).text(), "x");
}

TEST_F(Glisser, EchoOnASheetPageIsRelativeToThePageInView)
{
    pages(400);
    d->setpagevue(3);
    const int i = element(2, 0, 800, 10, 60, 20);
    presser(2, 0, i, 1);
    tic(100, 100);
    tic(150, 100);
    EXPECT_EQ(gauche(m(2, 0, i)), 850);
    EXPECT_EQ(d->Text11(2).text(), " 50");
    d->relache(2, 0, i);
    EXPECT_EQ(d->Text11(2).text(), " 50");
    EXPECT_FALSE(d->Shape1(0).visible());
    // A left edge past the page's left is written with its minus sign.
    presser(2, 0, i, 1);
    tic(100, 100);
    tic(40, 100);
    d->relache(2, 0, i);
    EXPECT_EQ(d->Text11(2).text(), "-10");
}

TEST_F(Glisser, ResizeAndTheRightClickThatOpensTheBlock)
{
    const int i = element(2, 1, 40, 16, 120, 30);
    presser(2, 1, i, 2);
    tic(300, 300);
    tic(310, 320);
    EXPECT_EQ(largeur(m(2, 1, i)), 130);
    EXPECT_EQ(hauteur(m(2, 1, i)), 50);
    EXPECT_EQ(d->Text11(4).text(), " 130");
    EXPECT_EQ(d->Text11(5).text(), " 50");
    d->relache(2, 1, i);
    EXPECT_TRUE(blocs.empty());
    // Released without a resize: the element's block opens.
    presser(2, 1, i, 2);
    tic(300, 300);
    d->relache(2, 1, i);
    EXPECT_EQ(blocs, (std::vector<Bloc>{{1, 2, i}}));
    // The middle button resizes too, but never opens a block.
    presser(2, 1, i, 4);
    tic(300, 300);
    d->relache(2, 1, i);
    presser(2, 1, i, 4);
    tic(300, 300);
    tic(305, 300);
    d->relache(2, 1, i);
    EXPECT_EQ(largeur(m(2, 1, i)), 135);
    EXPECT_EQ(blocs.size(), 1u);
}

TEST_F(Glisser, AComboBoxFollowsOnlyTheWidth)
{
    const int i = element(3, 1, 40, 16, 120, 30);
    const float h = hauteur(m(3, 1, i));
    d->Text11(5).setText("inchange");
    presser(3, 1, i, 2);
    tic(300, 300);
    tic(300, 340); // vertical only: nothing, and no resize recorded
    EXPECT_EQ(hauteur(m(3, 1, i)), h);
    EXPECT_EQ(d->glisse.modifie, 0);
    tic(330, 340);
    EXPECT_EQ(largeur(m(3, 1, i)), 150);
    EXPECT_EQ(d->Text11(4).text(), " 150");
    EXPECT_EQ(d->Text11(5).text(), "inchange");
    d->relache(3, 1, i);
    EXPECT_TRUE(blocs.empty());
    // Vertical motion only, then released: a click, the block opens.
    presser(3, 1, i, 2);
    tic(300, 300);
    tic(300, 360);
    d->relache(3, 1, i);
    EXPECT_EQ(blocs.size(), 1u);
}

// A list box's height step is re-based only once the list box took a new
// height; a label's follows the cursor whatever the label accepted.
TEST_F(Glisser, ReBasedHeightAccumulatesTheMotion)
{
    for (int type : {4, 2}) {
        const int i = element(type, 1, 40, 16, 60, 5);
        presser(type, 1, i, 2);
        tic(300, 300);
        tic(300, 290); // 5 - 10: refused
        EXPECT_EQ(hauteur(m(type, 1, i)), 5) << type;
        tic(300, 298); // the list box counts from 300: 5 - 2; the label from 290: 5 + 8
        EXPECT_EQ(hauteur(m(type, 1, i)), type == 4 ? 3 : 13) << type;
        tic(300, 303);
        EXPECT_EQ(hauteur(m(type, 1, i)), type == 4 ? 8 : 18) << type;
        d->relache(type, 1, i);
    }
}

// On a busy machine the button can come up before a tick has seen where
// the pointer went: the release takes the pointer's last position first.
TEST_F(Glisser, TheReleaseTakesThePointersLastPosition)
{
    struct Cas {
        int bouton;
        QRectF attendu;
        int rangee; // the first of the two rows the release writes
        const char *premier, *second;
    };
    const Cas cas[] = {
        {1, QRectF(90, 36, 120, 30), 2, " 90", " 36"},  // moved by (50, 20)
        {2, QRectF(40, 16, 170, 50), 4, " 170", " 50"}, // grown by (50, 20)
    };
    for (const Cas& c : cas) {
        const int i = element(2, 1, 40, 16, 120, 30);
        presser(2, 1, i, c.bouton);
        tic(300, 300); // the grab
        tic(320, 310); // halfway
        curseur = QPoint(350, 320);
        d->relache(2, 1, i);
        forms::Control& e = m(2, 1, i);
        EXPECT_EQ(QRectF(gauche(e), haut(e), largeur(e), hauteur(e)), c.attendu) << c.bouton;
        EXPECT_EQ(d->Text11(c.rangee).text(), c.premier) << c.bouton;
        EXPECT_EQ(d->Text11(c.rangee + 1).text(), c.second) << c.bouton;
    }
    EXPECT_TRUE(blocs.empty()); // the right-button drag resized: no block
    // Released before a tick took the grab: the element stays where it was.
    const int i = element(2, 1, 40, 16, 120, 30);
    presser(2, 1, i, 1);
    curseur = QPoint(350, 320);
    d->relache(2, 1, i);
    EXPECT_EQ(gauche(m(2, 1, i)), 40);
    EXPECT_EQ(haut(m(2, 1, i)), 16);
}

TEST_F(Glisser, ATickWithoutAButtonEndsTheDrag)
{
    const int i = element(2, 1, 40, 16, 120, 30);
    presser(2, 1, i, 2);
    tic(300, 300);
    boutons = Qt::NoButton;
    tic(300, 300);
    EXPECT_FALSE(d->Timer1.enabled());
    EXPECT_FALSE(d->Shape1(1).visible());
    EXPECT_EQ(blocs.size(), 1u); // ended as the right release without a resize
}

TEST_F(Glisser, AReleaseDuringTheFirstTickLeavesNoFrame)
{
    const int i = element(2, 1, 40, 16, 120, 30);
    fenetre().Picture3(1).setVisible(true);
    presser(2, 1, i, 1);
    // The release comes while the tick lets pending events run.
    QTimer::singleShot(0, [this, i] { d->relache(2, 1, i); });
    tic(300, 300);
    EXPECT_FALSE(d->Timer1.enabled());
    EXPECT_FALSE(d->Shape1(1).visible());
    EXPECT_EQ(d->glisse.entraitement, 0);
}

TEST_F(Glisser, FocusShowsTheElement)
{
    const int a = element(2, 1, 10, 10, 50, 20);
    const int b = element(2, 1, 10, 50, 50, 20);
    choisir(0, 1);
    d->focus(2, 1, a);
    EXPECT_EQ(d->Combo21().listIndex(), 2);
    EXPECT_EQ(d->Text11(1).text(), std::to_string(a));
    d->focus(2, 1, b);
    EXPECT_EQ(d->Text11(1).text(), std::to_string(b));
    EXPECT_EQ(d->Text11(3).text(), "50");
    EXPECT_EQ(Module1::indexcourant[2][1], b);
    EXPECT_EQ(fenetre().ggl, 0);
}
