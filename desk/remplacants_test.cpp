// Stand-ins off the screen: their picture waits until shown or read, and
// reads back the same as one drawn at once, with what they held then.
#include "desk/remplacants.h"

#include "platform/forms/application.h"
#include "platform/forms/form.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class Fiche : public forms::Form
{
public:
    Fiche() : Form("Fiche") {}
    BarreOutils barre{*this, "Toolbar1"};
    Remplacement arbre{*this, "TreeView1", -1, "TreeView"};

protected:
    void concevoir() override
    {
        setScaleMode(forms::ScaleMode::Pixels);
        move(0, 0, 4000, 3000);
        barre.move(0, 0, 200, 24);
        barre.setBackColor(0xEEEEEE);
        arbre.move(0, 30, 120, 80);
        arbre.setBackColor(0xFFFFFF);
    }
};

void remplir(BarreOutils& b, const char* legende)
{
    b.vider();
    b.bouton(1).legende = legende;
    b.bouton(2).icone = 3;
    b.entree(2, 1) = "Ouvrir";
    b.redessiner();
}

} // namespace

TEST(Remplacants, PictureOffTheScreenReadsBackAsDrawnOnIt)
{
    Fiche montree, cachee;
    montree.show();
    ASSERT_TRUE(cachee.load());
    ASSERT_EQ(forms::waitUntil([&] { return montree.barre.widgetQt()->isVisible(); }, 30000),
              forms::FinAttente::Condition);
    ASSERT_FALSE(cachee.barre.widgetQt()->isVisible());
    for (const char* legende : {"Fichier", "Edition"}) {
        remplir(montree.barre, legende);
        remplir(cachee.barre, legende);
        montree.arbre.redessiner();
        cachee.arbre.redessiner();
        // Changed after it was asked for: the picture shows what it was.
        montree.barre.entree(1, 1) = cachee.barre.entree(1, 1) = "Nouveau";
        ASSERT_FALSE(montree.barre.picture().isNull());
        EXPECT_EQ(cachee.barre.picture(), montree.barre.picture());
        EXPECT_EQ(cachee.barre.image(), montree.barre.image());
        EXPECT_EQ(cachee.arbre.point(0, 0), montree.arbre.point(0, 0));
    }
    // Shown later: painted with what it holds now.
    remplir(cachee.barre, "Affichage");
    cachee.show();
    ASSERT_EQ(forms::waitUntil([&] { return cachee.barre.widgetQt()->isVisible(); }, 30000),
              forms::FinAttente::Condition);
    QImage vue(cachee.barre.widgetHote()->size(), QImage::Format_RGB32);
    cachee.barre.widgetHote()->render(&vue);
    remplir(montree.barre, "Affichage");
    EXPECT_EQ(vue, montree.barre.image().convertToFormat(QImage::Format_RGB32));
}
