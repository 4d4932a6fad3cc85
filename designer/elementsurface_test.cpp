// The designer's element controls of the types 24 to 44: what their faces
// show, what they keep and save, the shape's figure and mix mode, the
// disabled scroll bars and the image combo's icon lists.
#include "designer/elementsurface.h"

#include "designer/essaisconcepteur.h"
#include "designer/itimagecombo.h"
#include "designer/itscrollbars.h"
#include "designer/itshape.h"
#include "platform/forms/application.h"
#include "platform/ocx/graphique.h"
#include "platform/ocx/richtextbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

using namespace essaisconcepteur;

namespace
{

class Controles : public Fixture
{
protected:
    // An element of the surface (of the sheet for the types that live there alone).
    template <class T> T& placer(int type, int l, int h)
    {
        const int conteneur = designer::aconteneur(type, 1) ? 1 : 0;
        if (conteneur == 0)
            pages(9000);
        const int i = creer(type, conteneur);
        auto* c = dynamic_cast<T*>(membre(type, conteneur, i));
        EXPECT_NE(c, nullptr);
        d->elements.setLargeur(*c, float(l));
        d->elements.setHauteur(*c, float(h));
        return *c;
    }
    static QRgb pixel(const controls::ControleUtilisateur& c, int x, int y)
    {
        return c.imageSurface().pixel(x, y) & 0xFFFFFF;
    }
};

} // namespace

TEST_F(Controles, AShapeSpansItsControl)
{
    auto& s = placer<designer::ITShape>(35, 200, 100);
    s.setBorderstyle(1);
    s.setBorderColor(0x0000FF); // red
    s.setShape(0);
    EXPECT_EQ(s.imageSurface().width(), 200);
    EXPECT_EQ(s.imageSurface().height(), 100);
    EXPECT_EQ(pixel(s, 0, 0), 0xFF0000u);
    EXPECT_EQ(pixel(s, 199, 99), 0xFF0000u);
    EXPECT_EQ(pixel(s, 100, 50), 0xFFFFFFu); // the solid white fill
    // A circle stands in the middle, the corners keep the back colour.
    s.setShape(3);
    EXPECT_EQ(pixel(s, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(s, 100, 0), 0xFF0000u);
}

TEST_F(Controles, ATransparentShapeShowsItsBackColourBetweenThePatternsLines)
{
    auto& s = placer<designer::ITShape>(35, 120, 80);
    s.setBackStyle(0);
    s.setBackColor(0x00FF00); // green
    s.setFillColor(0xFF0000); // blue
    s.setFillStyle(2);        // horizontal lines
    std::set<QRgb> vus;
    for (int y = 10; y < 30; ++y)
        vus.insert(pixel(s, 60, y));
    EXPECT_TRUE(vus.count(0x00FF00u));
    EXPECT_TRUE(vus.count(0x0000FFu));
    // A mix mode out of range is kept and saved while the figure keeps its own.
    s.setDrawMode(17);
    EXPECT_EQ(s.DrawMode(), 17);
    EXPECT_EQ(s.figure().mode, 13);
    controls::SacProprietes sac;
    s.WriteProperties(sac);
    EXPECT_EQ(sac.lireEntier("DrawMode", 0), 17);
    EXPECT_FALSE(sac.contient("Tag"));
}

TEST_F(Controles, AShapeInXorModeInvertsWhatItCovers)
{
    auto& s = placer<designer::ITShape>(35, 60, 60);
    s.setBorderstyle(0);
    s.setBackColor(0x00FFFF); // yellow behind
    s.setFillColor(0xFFFFFF);
    s.setDrawMode(7); // Xor pen
    // White xor yellow is blue.
    EXPECT_EQ(pixel(s, 30, 30), 0x0000FFu);
}

TEST_F(Controles, PlaceholdersKeepWhatTheyAreGiven)
{
    auto& p = placer<designer::ITPictureScroll>(29, 100, 30);
    EXPECT_EQ(p.fond(), 0xEEEEEEu);
    p.setBackColor(0x0000FF);
    EXPECT_EQ(pixel(p, 50, 15), 0xFF0000u);
    p.setBorderstyle(0);
    EXPECT_EQ(p.bordure(), 0);
    controls::SacProprietes sac;
    p.WriteProperties(sac);
    EXPECT_FALSE(sac.contient("BackColor"));
    // A border the face cannot show is kept and saved.
    p.setBorderstyle(2);
    EXPECT_EQ(p.Borderstyle(), 2);
    EXPECT_EQ(p.bordure(), 0);

    auto& h = placer<designer::ITDhtmlEdit>(38, 60, 60);
    for (auto [a, bordure, relief] : {std::tuple{0, 1, 0}, {1, 1, 1}, {2, 0, 0}, {5, 0, 0}}) {
        h.setAppearence(a);
        EXPECT_EQ(h.bordure(), bordure) << a;
        EXPECT_EQ(h.relief(), relief) << a;
        EXPECT_EQ(h.fond(), 0xFFFFFFu); // the run-time editor's blank page
    }

    auto& r = placer<designer::ITTextBoxRTF>(37, 60, 40);
    r.setFontName("Courier New");
    r.setBackColor(0x0000FF);
    EXPECT_EQ(r.FontName(), "Courier New");
    EXPECT_EQ(pixel(r, 30, 20), 0xFF0000u);
    // The designer's event tag and metadata stay beside the control.
    EXPECT_EQ(r.Tag(), "0:0");
    EXPECT_TRUE(r.ToolTipText().empty());

    // A new ANIMATION element starts white, whatever its face shows.
    auto& a = placer<designer::ITAnimation>(24, 60, 40);
    EXPECT_EQ(a.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(a.fond(), 0xEEEEEEu);
}

// Each element shows the run-time control of its kind over its face, at
// its size, and a property set shows on it at once; the control takes no
// focus and lets the mouse through: a press anywhere on the element
// reaches the element (the designer's drag starts), never the control.
TEST_F(Controles, RunTimeControlsShowInertOverTheFace)
{
    d->curseur = [] { return QPoint(0, 0); };
    d->boutons = [] { return Qt::MouseButtons(Qt::LeftButton); };
    struct Cas {
        int type;
        const char* classe;
    };
    for (const Cas& c :
         {Cas{24, "AnimationAvi"}, Cas{25, "Gif89"}, Cas{29, "PictureBox"}, Cas{34, "Image"},
          Cas{37, "RichTextBox"}, Cas{38, "DHTMLEdit"}, Cas{39, "WebBrowser"}, Cas{40, "MSChart"}}) {
        SCOPED_TRACE(c.classe);
        auto& e = placer<designer::ElementSurface>(c.type, 120, 80);
        forms::Control* reel = e.controleReel();
        ASSERT_NE(reel, nullptr);
        EXPECT_STREQ(reel->typeName(), c.classe);
        EXPECT_TRUE(reel->exists());
        EXPECT_TRUE(reel->visible());
        EXPECT_EQ(reel->pixels().size(), QSize(120, 80));
        QWidget* w = e.widgetQt();
        ASSERT_NE(w, nullptr);
        for (QPoint p : {QPoint(60, 40), QPoint(2, 2), QPoint(117, 77)})
            EXPECT_EQ(w->childAt(p), nullptr) << p.x() << "," << p.y();
        if (QWidget* r = reel->widgetQt()) {
            EXPECT_EQ(r->focusPolicy(), Qt::NoFocus);
            for (QWidget* k : r->findChildren<QWidget*>())
                EXPECT_EQ(k->focusPolicy(), Qt::NoFocus);
        }
        QMouseEvent presse(QEvent::MouseButtonPress, QPointF(60, 40), w->mapToGlobal(QPointF(60, 40)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &presse);
        EXPECT_TRUE(d->Timer1.enabled());
        d->Timer1.setEnabled(false);
    }
    // Properties reach the control at once.
    auto& r = placer<designer::ITTextBoxRTF>(37, 60, 40);
    r.setBackColor(0x0000FF);
    r.setFontSize(14);
    auto* boite = dynamic_cast<ocx::RichTextBox*>(r.controleReel());
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(boite->backColor(), 0x0000FFu);
    EXPECT_EQ(boite->font().size(), 14);
    auto& g = placer<designer::ITMSChart>(40, 200, 150);
    auto* graphique = dynamic_cast<ocx::MSChart*>(g.controleReel());
    ASSERT_NE(graphique, nullptr);
    EXPECT_FALSE(graphique->showLegend());
    g.setLegende(1);
    EXPECT_TRUE(graphique->showLegend());
    EXPECT_GT(graphique->rowCount(), 0); // the sample data
    auto& p = placer<designer::ITPictureScroll>(29, 100, 30);
    p.setBackColor(0x00FF00);
    EXPECT_EQ(p.controleReel()->backColor(), 0x00FF00u);
}

TEST_F(Controles, APressOnADisabledScrollBarStartsADragAndTheThumbStays)
{
    d->curseur = [] { return QPoint(0, 0); };
    d->boutons = [] { return Qt::MouseButtons(Qt::LeftButton); };
    auto& b = placer<designer::ITHHscroll1>(41, 200, 20);
    QScrollBar* barre = b.barre();
    ASSERT_NE(barre, nullptr);
    EXPECT_FALSE(barre->isEnabled());
    EXPECT_EQ(barre->width(), 200);
    QMouseEvent presse(QEvent::MouseButtonPress, QPointF(195, 10), barre->mapToGlobal(QPointF(195, 10)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(barre, &presse);
    EXPECT_TRUE(d->Timer1.enabled());
    EXPECT_EQ(barre->value(), 0);
    d->Timer1.setEnabled(false);

    auto& v = placer<designer::ITVVscroll1>(42, 20, 200);
    EXPECT_EQ(v.barre()->maximum(), 32765);
}

TEST_F(Controles, AnImageComboHoldsItsListAtTwo)
{
    auto& k = placer<designer::ITImageCombo>(43, 160, 24);
    k.setImaglist(7);
    EXPECT_EQ(k.Imaglist(), 2);
    EXPECT_EQ(k.listemontree(), 2);
    k.setImaglist(-1);
    EXPECT_EQ(k.Imaglist(), -1);
    EXPECT_EQ(k.listemontree(), 2);
    controls::SacProprietes sac;
    sac.ecrire("Imaglist", 5LL);
    k.ReadProperties(sac);
    EXPECT_EQ(k.Imaglist(), 5);
}
