// Menus whose items wait for their actions until the menu shows: what is
// set on the items before, where they come when made, and the popup of a
// hidden menu asked for.
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <gtest/gtest.h>

using namespace forms;

namespace
{

class FormMenus : public Form
{
public:
    FormMenus() : Form("FormMenus") {}
    Menu fichier{*this, "mnuFichier"};
    ControlArray<Menu> recents{fichier, "mnuRecent", 3};
    Menu quitter{fichier, "mnuQuitter"};
    Menu edition{*this, "mnuEdition"};
    ControlArray<Menu> choix{edition, "mnuChoix", 2};
    Menu aide{*this, "mnuAide"};
    Menu apropos{aide, "mnuAPropos"};

protected:
    void concevoir() override
    {
        fichier.setCaption("&Fichier");
        quitter.setCaption("&Quitter");
        for (int i = 0; i < 3; ++i) {
            recents[i].setCaption("r" + std::to_string(i));
            recents[i].setVisible(false);
        }
        edition.setCaption("&Edition");
        edition.setVisible(false);
        choix[0].setCaption("c0");
        choix[1].setCaption("c1");
        aide.setCaption("&Aide");
        aide.setVisible(false);
        apropos.setCaption("A &propos");
    }
};

QStringList textes(const QList<QAction*>& actions)
{
    QStringList t;
    for (QAction* a : actions)
        t << a->text();
    return t;
}

// The popup of the bar's menu n, made or not.
QMenu* popupDe(FormMenus& f, int n)
{
    const QList<QAction*> barre = f.barreMenusNue()->actions();
    return n < barre.size() ? barre[n]->menu() : nullptr;
}

} // namespace

TEST(Menus, AHiddenMenuMakesItsItemsWhenItShows)
{
    FormMenus f;
    f.show();
    // Every menu is on the bar, the hidden ones hidden; only the menu left
    // visible by the design has its items.
    const QList<QAction*> barre = f.barreMenusNue()->actions();
    ASSERT_EQ(textes(barre), (QStringList{"&Fichier", "&Edition", "&Aide"}));
    EXPECT_TRUE(barre[0]->isVisible());
    EXPECT_FALSE(barre[1]->isVisible());
    EXPECT_FALSE(barre[2]->isVisible());
    ASSERT_NE(popupDe(f, 0), nullptr);
    EXPECT_EQ(textes(popupDe(f, 0)->actions()), (QStringList{"r0", "r1", "r2", "&Quitter"}));
    EXPECT_EQ(popupDe(f, 1), nullptr);
    EXPECT_EQ(popupDe(f, 2), nullptr);
    EXPECT_TRUE(f.barreMenusNue()->isVisibleTo(f.fenetreQt()));

    f.aide.setVisible(true);
    EXPECT_TRUE(barre[2]->isVisible());
    ASSERT_NE(popupDe(f, 2), nullptr);
    EXPECT_EQ(textes(popupDe(f, 2)->actions()), QStringList{"A &propos"});
    EXPECT_EQ(popupDe(f, 1), nullptr);
    f.edition.setVisible(true);
    ASSERT_NE(popupDe(f, 1), nullptr);
    EXPECT_EQ(textes(popupDe(f, 1)->actions()), (QStringList{"c0", "c1"}));
    EXPECT_EQ(textes(f.barreMenusNue()->actions()), (QStringList{"&Fichier", "&Edition", "&Aide"}));
}

TEST(Menus, WhatIsSetBeforeTheMenuShowsIsKept)
{
    struct Cas {
        const char* quoi;
        std::function<void(Menu&)> poser;
        std::function<bool(Menu&)> lu;
        std::function<bool(const QAction&)> vu;
    };
    const Cas cas[] = {
        {"caption", [](Menu& m) { m.setCaption("&Coller"); },
         [](Menu& m) { return m.caption() == "&Coller"; },
         [](const QAction& a) { return a.text() == "&Coller"; }},
        {"separator", [](Menu& m) { m.setCaption("-"); }, [](Menu& m) { return m.caption() == "-"; },
         [](const QAction& a) { return a.isSeparator(); }},
        {"checked", [](Menu& m) { m.setChecked(true); }, [](Menu& m) { return m.checked(); },
         [](const QAction& a) { return a.isCheckable() && a.isChecked(); }},
        {"disabled", [](Menu& m) { m.setEnabled(false); }, [](Menu& m) { return !m.enabled(); },
         [](const QAction& a) { return !a.isEnabled(); }},
        {"hidden", [](Menu& m) { m.setVisible(false); }, [](Menu& m) { return !m.visible(); },
         [](const QAction& a) { return !a.isVisible(); }},
    };
    for (const Cas& c : cas) {
        FormMenus f;
        f.show();
        c.poser(f.choix[1]);
        EXPECT_TRUE(c.lu(f.choix[1])) << c.quoi;
        EXPECT_FALSE(c.lu(f.choix[0])) << c.quoi;
        EXPECT_EQ(popupDe(f, 1), nullptr) << c.quoi;
        f.edition.setVisible(true);
        QMenu* popup = popupDe(f, 1);
        ASSERT_NE(popup, nullptr) << c.quoi;
        ASSERT_EQ(popup->actions().size(), 2) << c.quoi;
        EXPECT_TRUE(c.vu(*popup->actions()[1])) << c.quoi;
        EXPECT_FALSE(c.vu(*popup->actions()[0])) << c.quoi; // the other item is untouched
    }
}

TEST(Menus, AHiddenMenuAskedForItsPopupHasItsItemsAndStaysHidden)
{
    FormMenus f;
    f.show();
    int clics = 0;
    f.choix.on(&Menu::onClick, [&](int i) { clics += i + 1; });
    QMenu* popup = f.edition.sousMenu(); // a popup at the pointer
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popupDe(f, 1), popup);
    EXPECT_EQ(textes(popup->actions()), (QStringList{"c0", "c1"}));
    popup->actions()[1]->trigger();
    EXPECT_EQ(clics, 2);
    EXPECT_FALSE(f.barreMenusNue()->actions()[1]->isVisible());
}

TEST(Menus, TheWholeBarIsMadeForWhoWalksIt)
{
    FormMenus f;
    f.show();
    const QList<QAction*> barre = f.barreMenus()->actions();
    ASSERT_EQ(textes(barre), (QStringList{"&Fichier", "&Edition", "&Aide"}));
    for (QAction* a : barre)
        ASSERT_NE(a->menu(), nullptr) << a->text().toStdString();
    EXPECT_EQ(textes(barre[1]->menu()->actions()), (QStringList{"c0", "c1"}));
    EXPECT_EQ(textes(barre[2]->menu()->actions()), QStringList{"A &propos"});
    EXPECT_FALSE(barre[2]->isVisible());
}

TEST(Menus, AnItemLoadedUnderAWaitingMenuComesWithIt)
{
    FormMenus f;
    f.show();
    f.choix[0].setChecked(true);
    ASSERT_TRUE(f.choix.load(2));
    f.choix[2].setCaption("c2");
    f.choix[2].setVisible(true);
    // Neither on the bar nor anywhere else while its menu waits.
    EXPECT_EQ(textes(f.barreMenusNue()->actions()), (QStringList{"&Fichier", "&Edition", "&Aide"}));
    EXPECT_EQ(popupDe(f, 1), nullptr);
    f.edition.setVisible(true);
    QMenu* popup = popupDe(f, 1);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(textes(popup->actions()), (QStringList{"c0", "c1", "c2"}));
    EXPECT_TRUE(popup->actions()[2]->isVisible());
    EXPECT_TRUE(popup->actions()[0]->isChecked());
    // Loaded under a menu that is made: it goes at the end of its popup, hidden.
    ASSERT_TRUE(f.choix.load(3));
    ASSERT_EQ(popup->actions().size(), 4);
    EXPECT_FALSE(popup->actions()[3]->isVisible());
    EXPECT_EQ(textes(f.barreMenusNue()->actions()), (QStringList{"&Fichier", "&Edition", "&Aide"}));
}

TEST(Menus, AReloadedFormWaitsAgain)
{
    FormMenus f;
    f.show();
    f.edition.setVisible(true);
    ASSERT_NE(popupDe(f, 1), nullptr);
    f.unload();
    f.show();
    EXPECT_EQ(popupDe(f, 1), nullptr);
    EXPECT_NE(popupDe(f, 0), nullptr);
    f.aide.setVisible(true);
    ASSERT_NE(popupDe(f, 2), nullptr);
    EXPECT_EQ(textes(popupDe(f, 2)->actions()), QStringList{"A &propos"});
}

namespace
{

// Two top-level menus that the design leaves visible or hides.
class FormDeuxMenus : public Form
{
public:
    FormDeuxMenus(bool premier, bool second) : Form("FormDeuxMenus"), premier_(premier), second_(second) {}
    Menu un{*this, "mnuUn"};
    Menu deux{*this, "mnuDeux"};

protected:
    void concevoir() override
    {
        un.setCaption("&Un");
        un.setVisible(premier_);
        deux.setCaption("&Deux");
        deux.setVisible(second_);
    }

private:
    bool premier_, second_;
};

} // namespace

TEST(Menus, TheBarTakesTheDesignsLastWordOnlyAfterTheLoad)
{
    // A bar shown for a moment during the load is polished then and
    // measures its menus in its font, even when the design hides it at
    // once: the polishing of the bars during the load is counted.
    struct Polis : QObject {
        const Form* form = nullptr;
        int n = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Polish && qobject_cast<QMenuBar*>(o) && form && form->enChargement())
                ++n;
            return false;
        }
    } polis;
    qApp->installEventFilter(&polis);
    struct Cas {
        bool un, deux, barre;
    };
    for (const Cas c :
         {Cas{false, false, false}, Cas{true, false, true}, Cas{false, true, true}, Cas{true, true, true}}) {
        FormDeuxMenus f(c.un, c.deux);
        polis.form = &f;
        polis.n = 0;
        f.show();
        QMenuBar* barre = f.barreMenusNue();
        ASSERT_NE(barre, nullptr);
        EXPECT_EQ(polis.n, 0) << c.un << c.deux;
        EXPECT_EQ(barre->isVisibleTo(f.fenetreQt()), c.barre) << c.un << c.deux;
        // After the load, a menu made visible shows the bar at once.
        f.un.setVisible(true);
        EXPECT_TRUE(barre->isVisibleTo(f.fenetreQt())) << c.un << c.deux;
        f.un.setVisible(false);
        EXPECT_EQ(barre->isVisibleTo(f.fenetreQt()), c.deux) << c.un << c.deux;
        polis.form = nullptr;
    }
    qApp->removeEventFilter(&polis);
}
