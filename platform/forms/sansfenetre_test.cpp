// Windowless controls shown, hidden, moved, restyled and reordered:
// their container repaints only where they were and where they are, and
// what the window shows after is what a whole repaint of it gives.
#include "platform/forms/commandbutton.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace forms;

namespace
{

class Superposes : public Form
{
public:
    Superposes() : Form("Superposes") {}
    Label titre{*this, "Label1"};
    Shape rond{*this, "Shape1"};
    Shape cadre{*this, "Shape2"};
    Line trait{*this, "Line1"};
    Image vignette{*this, "Image1"};
    CommandButton bouton{*this, "Command1"};
    PictureBox boite{*this, "Picture1"};
    Label dansBoite{boite, "Label2"};
    ControlArray<Label> marques{*this, "Label3"};

protected:
    void concevoir() override
    {
        setScaleMode(ScaleMode::Pixels);
        move(0, 0, 4800, 3600);
        titre.move(20, 20, 120, 24);
        titre.setCaption("Titre & sous-titre");
        titre.setBackColor(0x00C0FFFFu);
        rond.move(60, 30, 90, 70);
        rond.setShape(3);
        rond.setFillStyle(0);
        rond.setFillColor(0x000000FFu);
        rond.setBorderWidth(3);
        cadre.move(100, 60, 80, 50);
        cadre.setBorderColor(0x0000FF00u);
        cadre.setFillStyle(5);
        trait.setX1(10);
        trait.setY1(120);
        trait.setX2(200);
        trait.setY2(15);
        trait.setBorderWidth(2);
        trait.setDrawMode(7); // xor: it shows what lies under it
        vignette.move(150, 100, 30, 30);
        bouton.move(170, 20, 60, 30);
        boite.move(20, 140, 120, 60);
        boite.setScaleMode(ScaleMode::Pixels);
        boite.setBorderStyle(0);
        boite.setBackColor(0x00FFE0E0u);
        dansBoite.move(10, 10, 60, 20);
        dansBoite.setCaption("dedans");
        marques[0].move(200, 140, 40, 16);
        marques[0].setCaption("m0");
    }
};

// The regions the paint events of a widget asked for, joined.
class Peintures : public QObject
{
public:
    explicit Peintures(QWidget* w) : widget_(w) { w->installEventFilter(this); }
    QRegion region;
    int nombre = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == widget_ && e->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent*>(e)->region();
            ++nombre;
        }
        return false;
    }

private:
    QWidget* widget_;
};

// Runs the event loop until `fait` holds or two seconds have passed.
bool attendre(const std::function<bool()>& fait)
{
    QElapsedTimer t;
    t.start();
    while (!fait() && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return fait();
}

QImage ecran(QWidget* fenetre)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(fenetre->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage rendu(QWidget* fenetre)
{
    return fenetre->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Waits until the widget has no repaint pending: one pixel asked to be
// repainted is then painted alone.
bool calme(QWidget* w)
{
    for (int essai = 0; essai < 20; ++essai) {
        Peintures p(w);
        w->update(QRect(0, 0, 1, 1));
        if (!attendre([&] { return p.nombre > 0; }))
            return false;
        if (p.region == QRegion(0, 0, 1, 1))
            return true;
    }
    return false;
}

// Shows the form and waits for it and its picture box to be painted.
bool montrer(Form& f, PictureBox& boite)
{
    f.show();
    return calme(f.widgetHote()) && calme(boite.widgetHote());
}

} // namespace

TEST(SansFenetre, ChangesRepaintTheirOldAndNewPlacesAndShowAsAWholeRepaint)
{
    Superposes f;
    QImage photo(12, 9, QImage::Format_RGB32);
    photo.fill(0x336699);
    f.vignette.setPicture(photo);
    ASSERT_TRUE(montrer(f, f.boite));
    QWidget* fenetre = f.fenetreQt();
    QWidget* hote = f.widgetHote();
    QWidget* hoteBoite = f.boite.widgetHote();
    ASSERT_TRUE(fenetre && hote && hoteBoite);
    ASSERT_TRUE(attendre([&] { return !ecran(fenetre).isNull() && ecran(fenetre) == rendu(fenetre); }));

    struct Cas {
        const char* nom;
        std::function<void()> faire;
        std::vector<ControlSansFenetre*> touches; // the controls changed
        QRegion enPlus;                           // places besides theirs
    };
    Superposes& s = f;
    // Where member 1 goes: made at 0, 0 (100 x 30 pixels), it takes its
    // model's place, hidden, then its own.
    const QRegion membre = QRegion(213, 148, 44, 20) + QRect(-1, -1, 102, 32) + s.marques[0].etendue();
    const std::vector<Cas> cas = {
        {"shape hidden", [&] { s.rond.setVisible(false); }, {&s.rond}, {}},
        {"shape shown", [&] { s.rond.setVisible(true); }, {&s.rond}, {}},
        {"label moved over the shapes", [&] { s.titre.move(80, 50); }, {&s.titre}, {}},
        {"label moved under the button", [&] { s.titre.move(150, 25); }, {&s.titre}, {}},
        {"caption changed", [&] { s.titre.setCaption("Un autre titre, plus long"); }, {&s.titre}, {}},
        {"label made transparent", [&] { s.titre.setBackStyle(0); }, {&s.titre}, {}},
        {"line end moved", [&] { s.trait.setX2(120); }, {&s.trait}, {}},
        {"line widened", [&] { s.trait.setBorderWidth(7); }, {&s.trait}, {}},
        {"line hidden", [&] { s.trait.setVisible(false); }, {&s.trait}, {}},
        {"border wider than the shape", [&] { s.cadre.setBorderWidth(60); }, {&s.cadre}, {}},
        {"shape sent to the back", [&] { s.cadre.zorder(1); }, {&s.cadre}, {}},
        {"shape brought to the front", [&] { s.rond.zorder(0); }, {&s.rond}, {}},
        {"shape moved and resized", [&] { s.rond.move(5, 60, 40, 100); }, {&s.rond}, {}},
        {"image hidden", [&] { s.vignette.setVisible(false); }, {&s.vignette}, {}},
        {"member loaded and shown",
         [&] {
             s.marques.load(1);
             s.marques[1].move(215, 150);
             s.marques[1].setVisible(true);
         },
         {},
         membre},
        {"member unloaded", [&] { s.marques.unload(1); }, {}, membre},
        {"shape refreshed", [&] { s.cadre.refresh(); }, {&s.cadre}, {}},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(attendre([&] { return ecran(fenetre) == rendu(fenetre); })) << c.nom;
        ASSERT_TRUE(calme(hote)) << c.nom;
        QRegion permis = c.enPlus;
        for (ControlSansFenetre* x : c.touches)
            permis += x->etendue();
        Peintures peint(hote);
        c.faire();
        EXPECT_TRUE(attendre([&] { return peint.nombre > 0; })) << c.nom;
        // (A grab of the window paints it whole: the repaint is read first.)
        const QRegion repeint = peint.region;
        EXPECT_TRUE(attendre([&] { return ecran(fenetre) == rendu(fenetre); })) << c.nom;
        // Repainted: within the changed controls' old and new places.
        for (ControlSansFenetre* x : c.touches)
            permis += x->etendue();
        EXPECT_TRUE((repeint - permis).isEmpty()) << c.nom;
    }
}

// A windowless control inside a picture box repaints its part of the box,
// nothing of the form around.
TEST(SansFenetre, ControlsInAPictureBoxRepaintTheBoxOnly)
{
    Superposes f;
    ASSERT_TRUE(montrer(f, f.boite));
    QWidget* fenetre = f.fenetreQt();
    QWidget* hote = f.widgetHote();
    QWidget* hoteBoite = f.boite.widgetHote();
    ASSERT_TRUE(attendre([&] { return !ecran(fenetre).isNull() && ecran(fenetre) == rendu(fenetre); }));
    ASSERT_TRUE(calme(hote) && calme(hoteBoite));
    Peintures formePeinte(hote);
    Peintures boitePeinte(hoteBoite);
    const QRect avant = f.dansBoite.etendue();
    f.dansBoite.move(50, 30);
    f.dansBoite.setCaption("ailleurs");
    ASSERT_TRUE(attendre([&] { return boitePeinte.nombre > 0; }));
    const QRegion boite = boitePeinte.region, forme = formePeinte.region;
    ASSERT_TRUE(attendre([&] { return ecran(fenetre) == rendu(fenetre); }));
    EXPECT_TRUE((boite - (QRegion(avant) + f.dansBoite.etendue())).isEmpty());
    EXPECT_TRUE(boite.intersects(avant));
    EXPECT_TRUE(boite.intersects(f.dansBoite.etendue()));
    // The form itself paints only where the box lies, if at all.
    EXPECT_TRUE((forme - f.boite.pixels()).isEmpty());
}
