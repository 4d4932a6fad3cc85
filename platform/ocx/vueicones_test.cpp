/*
 * Drives the icon view inside a real form and checks it through its public calls and events. Each
 * test builds its own form and shows it before adding items, so no state passes between tests.
 * Clicks are sent synchronously to the view's widget, so the handlers have run and their log is
 * complete when the helper returns.
 */
#include "platform/ocx/vueicones.h"

#include "platform/forms/form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

class FormVue : public forms::Form
{
public:
    FormVue() : Form("FormVue") { setScaleMode(forms::ScaleMode::Pixels); }
    ocx::VueIcones vue{*this, "ListView1"};

protected:
    // The sizes count 15 units to a pixel: 9000 / 15 = 600 and 6000 / 15 = 400.
    void concevoir() override { vue.move(0, 0, 9000, 6000); } // 600 x 400 pixels
};

// A press and a release of a button at a point of the view, as the window system sends them.
void cliquer(ocx::VueIcones& v, QPoint p, Qt::MouseButton bouton = Qt::LeftButton)
{
    QWidget* w = v.widgetQt();
    QMouseEvent appui(QEvent::MouseButtonPress, p, w->mapToGlobal(p), bouton, bouton, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    // The held buttons of a release leave out the one just let go, hence NoButton here where the
    // press names it.
    QMouseEvent relache(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), bouton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &relache);
}

} // namespace

TEST(VueIcones, ItemsAtTheirPlacesAndStrictHitTest)
{
    FormVue f;
    f.show();
    EXPECT_EQ(f.vue.add("ico0", "Poubelle", 12), 1);
    EXPECT_EQ(f.vue.add("C:\\p\\jeu", "Jeu", 3), 2);
    f.vue.setPosition(1, 510, 300);
    f.vue.setPosition(2, 60, 50);
    EXPECT_EQ(f.vue.itemRect(2),
              QRect(60, 50, ocx::VueIcones::largeurArticle, ocx::VueIcones::hauteurArticle));
    EXPECT_EQ(f.vue.find("C:\\p\\jeu"), 2);
    EXPECT_EQ(f.vue.find("ailleurs"), 0);
    // Strictly inside only: the border counts as outside.
    EXPECT_EQ(f.vue.hitTest({61, 51}), 2);
    // Item 2 starts at x = 60, so 60 is its border and 61 the first column that hits.
    EXPECT_EQ(f.vue.hitTest({60, 51}), 0);
    EXPECT_EQ(f.vue.hitTest({61, 50 + ocx::VueIcones::hauteurArticle}), 0);
    EXPECT_EQ(f.vue.hitTest({520, 310}), 1);
    EXPECT_EQ(f.vue.hitTest({300, 200}), 0);
    EXPECT_EQ(f.vue.item(3), nullptr);
    f.vue.clear();
    EXPECT_EQ(f.vue.count(), 0);
}

TEST(VueIcones, ItemsWithoutPlaceFlowInRows)
{
    FormVue f;
    f.show();
    for (int i = 1; i <= 20; ++i)
        f.vue.add("ico" + std::to_string(i), std::to_string(i), i);
    // 600 pixels hold seven columns of 76 after the margins.
    EXPECT_EQ(f.vue.itemRect(1).topLeft(), QPoint(8, 8));
    EXPECT_EQ(f.vue.itemRect(2).topLeft(), QPoint(8 + 76, 8));
    // Seven columns end at 8 + 7 * 76 = 540; an eighth would end at 616, past the 600 pixels, so
    // item 8 opens the second row at y = 76.
    EXPECT_EQ(f.vue.itemRect(8).topLeft(), QPoint(8, 8 + 68));
}

TEST(VueIcones, APressSelectsAndTheReleaseOnTheSameItemClicksIt)
{
    FormVue f;
    f.show();
    f.vue.add("a", "A", 1);
    f.vue.add("b", "B", 2);
    f.vue.setPosition(1, 10, 10);
    f.vue.setPosition(2, 200, 10);
    std::vector<std::string> suite;
    // Logging the selection from inside the handler proves that the press selects before MouseDown
    // is raised.
    f.vue.onMouseDown = [&](int b, int, float x, float y) {
        suite.push_back("down " + std::to_string(b) + " " + std::to_string(f.vue.selectedItem()) + " " +
                        std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    f.vue.onMouseUp = [&](int b, int, float, float) { suite.push_back("up " + std::to_string(b)); };
    f.vue.onItemClick = [&](int i) { suite.push_back("item " + std::to_string(i)); };
    cliquer(f.vue, {230, 40});
    cliquer(f.vue, {40, 40}, Qt::RightButton);
    cliquer(f.vue, {400, 300}); // off every item: no item, none selected
    EXPECT_EQ(suite, (std::vector<std::string>{"down 1 2 230,40", "up 1", "item 2", "down 2 1 40,40", "up 2",
                                               "item 1", "down 1 0 400,300", "up 1"}));
    // The right press had selected item 1; the press off every item cleared it.
    EXPECT_FALSE(f.vue.item(1)->Selected);
    // A handler that empties the view: no click on a gone item.
    suite.clear();
    // Only MouseUp is replaced: the other two handlers still log, so a stray click would show up
    // as "item 1".
    f.vue.onMouseUp = [&](int, int, float, float) { f.vue.clear(); };
    f.vue.clear();
    f.vue.add("c", "C", 1);
    f.vue.setPosition(1, 10, 10);
    cliquer(f.vue, {40, 40});
    EXPECT_EQ(suite, (std::vector<std::string>{"down 1 1 40,40"}));
}
