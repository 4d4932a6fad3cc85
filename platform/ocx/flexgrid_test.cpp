#include "platform/ocx/flexgrid.h"

#include "platform/forms/application.h"
#include "platform/forms/form.h"

#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace
{

class FormGrille : public forms::Form
{
public:
    FormGrille() : Form("FormGrille") { setScaleMode(forms::ScaleMode::Pixels); }
    ocx::FlexGrid grille{*this, "Grid1"};

protected:
    void concevoir() override
    {
        move(0, 0, 420, 260);
        grille.move(0, 0, 300, 200);
    }
};

// A grid filled cell by cell by code, hidden or shown, and set back to row
// 0, column 0, shows its first rows and columns: setting the current cell
// does not scroll the view.
TEST(FlexGrid, CellsFilledByCodeLeaveTheViewAtItsTopLeft)
{
    for (const bool cachee : {true, false}) {
        SCOPED_TRACE(cachee ? "filled hidden" : "filled shown");
        FormGrille f;
        f.show();
        ocx::FlexGrid& g = f.grille;
        auto* table = qobject_cast<QTableWidget*>(g.widgetQt());
        ASSERT_NE(table, nullptr);
        g.setVisible(!cachee);
        g.setRows(101);
        g.setCols(6);
        for (int r = 1; r <= 100; ++r)
            for (int c = 1; c <= 5; ++c) {
                g.setRow(r);
                g.setCol(c);
                g.setText("Artiste " + std::to_string(r));
            }
        g.setRow(0);
        g.setCol(0);
        g.setVisible(true);
        forms::doEvents();
        EXPECT_EQ(table->verticalScrollBar()->value(), 0);
        EXPECT_EQ(table->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(g.textMatrix(100, 5), "Artiste 100");
        EXPECT_EQ(g.row(), 0);
        f.unload();
    }
}

} // namespace
