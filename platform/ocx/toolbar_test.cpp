/*
 * Checks that a drop-down's menu stays empty until it opens, and that a chosen entry reports its
 * button and its place. A small form hosts the toolbar, and two helpers build a drop-down record
 * and turn a menu into comparable strings. The test emits aboutToShow itself, which runs the
 * filling code without putting a menu on the screen.
 */
#include "platform/ocx/toolbar.h"

#include "platform/forms/form.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

class FormBarre : public forms::Form
{
public:
    FormBarre() : Form("FormBarre") { setScaleMode(forms::ScaleMode::Pixels); }
    ocx::Toolbar barre{*this, "Toolbar1"};

protected:
    void concevoir() override { barre.move(0, 0, 400, 30); }
};

ocx::Toolbar::Bouton deroulant(const char* legende, std::vector<ocx::Toolbar::Entree> menu)
{
    ocx::Toolbar::Bouton b;
    b.legende = legende;
    b.style = 5;
    b.menu = std::move(menu);
    return b;
}

QStringList textes(QMenu& menu)
{
    QStringList t;
    for (QAction* a : menu.actions())
        t << (a->isSeparator() ? QStringLiteral("-") : a->text()) +
                 (a->isVisible() ? "" : " (cach\303\251)") + (a->isEnabled() ? "" : " (gris\303\251)");
    return t;
}

} // namespace

// A drop-down's entries are made when its menu opens, as they stand then,
// and each still answers with its button and place.
TEST(Toolbar, DropDownEntriesAreMadeWhenTheMenuOpens)
{
    FormBarre f;
    f.show();
    ocx::Toolbar::Entree cachee{"Deux", "", "", false, true};
    ocx::Toolbar::Entree grisee{"Quatre", "", "", true, false};
    f.barre.setButtons({deroulant("Fichier", {{"Un"}, cachee, {"-"}, grisee}), deroulant("Vue", {{"Zoom"}})});
    std::vector<std::pair<int, int>> choix;
    f.barre.onButtonMenuClick = [&](int n, int m) { choix.emplace_back(n, m); };

    QMenu* menu = f.barre.outil(1)->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().isEmpty()); // nothing made before it opens
    EXPECT_TRUE(f.barre.outil(2)->menu()->actions().isEmpty());

    emit menu->aboutToShow();
    // "Deux" is enabled in its record yet reads as greyed as well, because a hidden QAction counts
    // as disabled.
    EXPECT_EQ(textes(*menu),
              QStringList({"Un", "Deux (cach\303\251) (gris\303\251)", "-", "Quatre (gris\303\251)"}));
    menu->actions()[0]->trigger();
    EXPECT_EQ(choix, (std::vector<std::pair<int, int>>{{1, 1}}));

    // A change made while it is closed shows at the next opening.
    f.barre.changeButton(1, [](ocx::Toolbar::Bouton& b) { b.menu[0].texte = "Ouvrir"; });
    // The pointer is still good, as changeButton empties the menu but keeps it; this signal fills
    // it again.
    emit menu->aboutToShow();
    EXPECT_EQ(textes(*menu).first(), QStringLiteral("Ouvrir"));
    // Separators and hidden entries hold their places in actions(), so index 3 is entry 4,
    // "Quatre".
    menu->actions()[3]->trigger(); // greyed: nothing
    menu->actions()[0]->trigger();
    QMenu* autre = f.barre.outil(2)->menu();
    emit autre->aboutToShow();
    autre->actions()[0]->trigger();
    EXPECT_EQ(choix, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {2, 1}}));
}
