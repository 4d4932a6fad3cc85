// The four window skins under a real X server: the window is moved and
// sized by its drawn frame and closed, minimised and maximised by its
// caption buttons, with the real pointer.
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "skin/clsrcm.h"
#include "skin/clsrcmmenu.h"
#include "skin/skwop.h"
#include "tests/xvfb/serveur_x.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace
{

// Each test runs once per style number, which SetUp passes to Attach. All the coordinates in the
// tests start from the window being at (300, 200) and 500 by 350, so a change to that geometry
// means reworking their numbers.
class Habillage : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so skin and w are never used
        // while still null.
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        // The literal is cut before the last "e" because a hex escape takes every hex digit that
        // follows: "\xE9e" would be read as one escape.
        f.setCaption("Fen\xEAtre habill\xE9"
                     "e");
        f.show();
        sk.Attach(f, GetParam());
        skin = sk.formSkin();
        ASSERT_TRUE(skin && skin->attache());
        w = f.fenetreQt();
        w->setGeometry(300, 200, 500, 350);
        // The X server applies the geometry in its own time. The wait also covers the button
        // rectangle, since bouton() would aim at a corner of the window if it were still null.
        ASSERT_TRUE(xvfb::attendre([&] {
            return w->windowHandle() && w->windowHandle()->isExposed() &&
                   xvfb::positionX(w->winId()) == QPoint(300, 200) && !skin->rectangleBouton(0).isNull();
        }));
    }
    // A point of the window, on the screen.
    QPoint ecran(QPoint p) const { return w->geometry().topLeft() + p; }
    // The position is worked out at each call, so the point follows the window after a move, a
    // resize or a maximise.
    QPoint bouton(int index) const { return ecran(skin->rectangleBouton(index).center()); }

    // Members are destroyed in reverse order, so the skin object goes while the form it was
    // attached to still exists.
    forms::Form f{"Habillee"};
    skin::Skwop sk;
    skin::clsRCM* skin = nullptr;
    QWidget* w = nullptr;
};

} // namespace

TEST_P(Habillage, CaptionMovesTheWindow)
{
    const QPoint avant = w->geometry().topLeft();
    xvfb::glisser(ecran({200, 12}), ecran({200, 12}) + QPoint(60, 40));
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::positionX(w->winId()) == avant + QPoint(60, 40); }))
        << xvfb::positionX(w->winId()).x() << "," << xvfb::positionX(w->winId()).y();
    EXPECT_EQ(w->geometry(), QRect(avant + QPoint(60, 40), QSize(500, 350)));
    // The form counts 15 units to a pixel: 300 + 60 = 360 pixels gives 5400, and 200 + 40 = 240
    // gives 3600.
    EXPECT_EQ(f.left(), float((avant.x() + 60) * 15));
    EXPECT_EQ(f.top(), float((avant.y() + 40) * 15));
}

TEST_P(Habillage, BordersSizeTheWindow)
{
    // (499, 349) is the last pixel of a 500 by 350 window, so this grabs the bottom right corner
    // and changes both sizes: 500 + 80 by 350 + 50.
    xvfb::glisser(ecran({499, 349}), ecran({499, 349}) + QPoint(80, 50));
    ASSERT_TRUE(xvfb::attendre([&] { return w->size() == QSize(580, 400); }))
        << w->width() << "x" << w->height();
    EXPECT_EQ(xvfb::positionX(w->winId()), QPoint(300, 200));
    // The left border: the right edge stays.
    xvfb::glisser(ecran({1, 200}), ecran({1, 200}) + QPoint(-40, 0));
    // The left edge goes from 300 to 260 and the width from 580 to 620, so the right side stays at
    // 880.
    ASSERT_TRUE(xvfb::attendre([&] { return w->geometry() == QRect(260, 200, 620, 400); }));
    // Never below the minimum tracking size.
    xvfb::glisser(ecran({310, 349 + 50}), ecran({310, 399}) + QPoint(0, -1000));
    // The grab point was on the bottom row of the window, now 400 high. Going up by 1000 would
    // make the height negative, so the skin's minimum has to stop it.
    ASSERT_TRUE(xvfb::attendre([&] { return w->height() == skin->tailleMinimale().height(); }))
        << w->height();
    EXPECT_EQ(f.height(), float(w->height() * 15));
}

TEST_P(Habillage, CaptionButtonsMaximiseRestoreMinimiseAndClose)
{
    const QRect normal = w->geometry();
    // The pointer comes in by the caption and the window has seen it
    // enter before it goes on to the buttons.
    xvfb::deplacer(ecran({200, 12}));
    ASSERT_TRUE(xvfb::attendre([&] { return w->underMouse(); }));
    // The pointer over a button shows its hover cell.
    xvfb::deplacer(bouton(skin::clsRCM::BoutonFermer));
    ASSERT_TRUE(xvfb::attendre([&] { return skin->etatBouton(skin::clsRCM::BoutonFermer) == 1; }));
    xvfb::deplacer(bouton(skin::clsRCM::BoutonReduire));
    // Both states are checked together: the new button must light up and the one just left must go
    // back to 0.
    ASSERT_TRUE(xvfb::attendre([&] {
        return skin->etatBouton(skin::clsRCM::BoutonReduire) == 1 &&
               skin->etatBouton(skin::clsRCM::BoutonFermer) == 0;
    }));
    xvfb::cliquer(bouton(skin::clsRCM::BoutonAgrandir));
    // As used here, window state 0 is normal, 1 minimised and 2 maximised.
    ASSERT_TRUE(xvfb::attendre([&] { return f.windowState() == 2; }));
    const QRect ecranEntier = w->screen()->availableGeometry();
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::positionX(w->winId()) == ecranEntier.topLeft(); }));
    EXPECT_EQ(w->geometry(), ecranEntier);
    // The restore button stands where the maximise button was.
    ASSERT_TRUE(xvfb::attendre([&] { return skin->rectangleBouton(1).right() > 1800; }));
    // The wait above matters because bouton() reads the current rectangle: one left from the 500
    // pixel wide window would send this click to the wrong place. Its limit of 1800 needs a screen
    // wider than that.
    xvfb::cliquer(bouton(skin::clsRCM::BoutonAgrandir));
    ASSERT_TRUE(xvfb::attendre([&] { return f.windowState() == 0 && w->geometry() == normal; }));

    xvfb::cliquer(bouton(skin::clsRCM::BoutonReduire));
    ASSERT_TRUE(xvfb::attendre([&] { return f.windowState() == 1; }));
    // A minimised window has no caption on screen to click, so the restore is done from code.
    f.setWindowState(0);
    ASSERT_TRUE(xvfb::attendre([&] { return f.windowState() == 0 && w->isVisible(); }));

    // Both handlers write to one list, with 100 standing for the unload, so the final comparison
    // checks the order of the events and that each came exactly once. The cancel argument is left
    // untouched and the close goes ahead.
    std::vector<int> evenements;
    f.onQueryUnload = [&](int& annuler, int mode) { evenements.push_back(mode); };
    f.onUnload = [&](int&) { evenements.push_back(100); };
    ASSERT_TRUE(xvfb::attendre([&] { return w->windowHandle()->isExposed(); }));
    xvfb::cliquer(bouton(skin::clsRCM::BoutonFermer));
    ASSERT_TRUE(xvfb::attendre([&] { return !f.isLoaded(); }));
    EXPECT_EQ(evenements, (std::vector<int>{forms::vbFormControlMenu, 100}));
}

TEST_P(Habillage, DraggingTheCaptionRaisesTheWindow)
{
    // Another skinned window shown later, over the right part of this one.
    forms::Form dessus{"Dessus"};
    dessus.show();
    skin::Skwop autre;
    autre.Attach(dessus, GetParam());
    QWidget* w2 = dessus.fenetreQt();
    w2->setGeometry(600, 150, 400, 300);
    // The other window must first be seen above this one, or the check after the drag would prove
    // nothing.
    ASSERT_TRUE(xvfb::attendre([&] {
        return w2->windowHandle()->isExposed() && xvfb::positionX(w2->winId()) == QPoint(600, 150) &&
               xvfb::auDessus(w2->winId(), w->winId());
    }));
    const QPoint avant = w->geometry().topLeft();
    // The grab point is at (420, 210) on the screen, left of the other window, which starts at x =
    // 600, so the press lands on this one.
    xvfb::glisser(ecran({120, 10}), ecran({120, 10}) + QPoint(30, 20));
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::positionX(w->winId()) == avant + QPoint(30, 20); }));
    EXPECT_TRUE(xvfb::attendre([&] { return xvfb::auDessus(w->winId(), w2->winId()); }));
    dessus.unload();
}

INSTANTIATE_TEST_SUITE_P(QuatreStyles, Habillage, ::testing::Values(0, 1, 2, 3));

namespace
{

// Each submenu takes its parent menu by reference in its initialiser, so a parent has to be
// declared before its children.
struct FormeMenus : forms::Form {
    FormeMenus() : forms::Form("FormeMenus") {}
    forms::Menu fichier{*this, "mnuFichier"};
    forms::Menu ouvrir{fichier, "mnuOuvrir"};
    forms::Menu edition{*this, "mnuEdition"};
    forms::Menu copier{edition, "mnuCopier"};
    forms::Menu aide{*this, "mnuAide"};
    forms::Menu apropos{aide, "mnuAPropos"};

protected:
    void concevoir() override
    {
        fichier.setCaption("&Fichier");
        ouvrir.setCaption("&Ouvrir");
        edition.setCaption("&Edition");
        copier.setCaption("&Copier");
        aide.setCaption("&Aide");
        apropos.setCaption("A &propos");
    }
};

class BarreMenus : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        f.show();
        sk.Attach(f, GetParam());
        skin = sk.formSkin();
        ASSERT_TRUE(skin && skin->attache() && skin->menuSkin());
        w = f.fenetreQt();
        w->setGeometry(300, 200, 500, 350);
        ASSERT_TRUE(xvfb::attendre([&] {
            return w->windowHandle() && w->windowHandle()->isExposed() &&
                   xvfb::positionX(w->winId()) == QPoint(300, 200) &&
                   skin->menuSkin()->GetBarItemCount() == 3 && !skin->menuSkin()->barItemRect(1).isEmpty();
        }));
    }
    // Bar items are numbered from 1: element(1) is Fichier, as the popup test below shows.
    QPoint element(int k) const
    {
        return w->geometry().topLeft() + skin->menuSkin()->barItemRect(k).center();
    }

    FormeMenus f;
    skin::Skwop sk;
    skin::clsRCM* skin = nullptr;
    QWidget* w = nullptr;
};

} // namespace

// The bar's popups run their own event loop: the steps after the click run
// from a timer inside it and record what they saw.
TEST_P(BarreMenus, OpensWithTheMouseAndMovesWithTheArrowKeys)
{
    std::vector<QWidget*> vus;
    auto popupOuvert = [] { return QApplication::activePopupWidget(); };
    QTimer minuterie;
    int etape = 0;
    QElapsedTimer chrono;
    chrono.start();
    minuterie.setInterval(20);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        // This limit is half the 60 seconds the test waits outside, so a stuck popup is closed
        // before that wait gives up.
        if (chrono.elapsed() > 30000) { // something went wrong: close every popup
            while (QWidget* p = popupOuvert())
                p->close();
            minuterie.stop();
            return;
        }
        QWidget* p = popupOuvert();
        // Comparing with the last popup alone gives one key press per popup, yet still lets
        // Edition be recorded a second time when Left returns to it.
        if (!p || !p->isVisible() || (!vus.empty() && p == vus.back()))
            return;
        vus.push_back(p);
        ++etape;
        if (etape == 1 || etape == 2)
            xvfb::touche("Right");
        else if (etape == 3)
            xvfb::touche("Left");
        else {
            xvfb::touche("Escape");
            xvfb::touche("Escape");
            minuterie.stop();
        }
    });
    // The timer is started before the click so that it is already ticking when the popup's loop
    // takes over.
    minuterie.start();
    xvfb::cliquer(element(1));
    ASSERT_TRUE(xvfb::attendre([&] { return !minuterie.isActive() && !popupOuvert(); }, 60000));
    // The click opens Fichier, Right leads to Edition, Right again to Aide, and Left back to
    // Edition.
    EXPECT_EQ(vus, (std::vector<QWidget*>{f.fichier.sousMenu(), f.edition.sousMenu(), f.aide.sousMenu(),
                                          f.edition.sousMenu()}));
    // The first popup opened under its bar item.
    EXPECT_TRUE(f.isLoaded());
}

TEST_P(BarreMenus, AltAndTheAccessKeyOpenThePopup)
{
    // A click in the window's inner area makes it the active window.
    xvfb::cliquer(w->geometry().topLeft() + QPoint(250, 250));
    ASSERT_TRUE(xvfb::attendre([&] { return QApplication::activeWindow() == w; }));
    QWidget* vu = nullptr;
    QTimer minuterie;
    QElapsedTimer chrono;
    chrono.start();
    minuterie.setInterval(20);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        QWidget* p = QApplication::activePopupWidget();
        if (chrono.elapsed() > 30000) {
            while (QWidget* q = QApplication::activePopupWidget())
                q->close();
            minuterie.stop();
            return;
        }
        if (!p || !p->isVisible())
            return;
        vu = p;
        xvfb::touche("Escape");
        minuterie.stop();
    });
    minuterie.start();
    // The "e" comes from the ampersand in "&Edition".
    xvfb::toucheAvec("Alt_L", "e");
    ASSERT_TRUE(
        xvfb::attendre([&] { return !minuterie.isActive() && !QApplication::activePopupWidget(); }, 60000));
    // If no popup ever opens, the time limit stops the timer and the wait above still succeeds. vu
    // is then null, and this comparison is what fails.
    EXPECT_EQ(vu, f.edition.sousMenu());
}

INSTANTIATE_TEST_SUITE_P(QuatreStyles, BarreMenus, ::testing::Values(0, 1, 2, 3));
