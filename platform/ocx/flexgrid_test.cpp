#include "platform/ocx/flexgrid.h"

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/gdi/couleurs.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace
{

class FormGrille : public forms::Form
{
public:
    FormGrille() : Form("FormGrille") { setScaleMode(forms::ScaleMode::Pixels); }
    ocx::FlexGrid grille{*this, "Grid1"};
    ocx::FlexGrid autre{*this, "Grid2"};

protected:
    void concevoir() override
    {
        move(0, 0, 620, 260);
        grille.move(0, 0, 300, 200);
        autre.move(310, 0, 300, 200);
    }
};

QTableWidget* tableDe(ocx::FlexGrid& g)
{
    return qobject_cast<QTableWidget*>(g.widgetQt());
}

// What the table shows of a cell: its text, placing, colours and whether
// it has a picture.
std::string vu(const QTableWidgetItem* item)
{
    if (!item)
        return "(none)";
    return item->text().toStdString() + "|" + std::to_string(int(item->textAlignment())) + "|" +
           item->background().color().name().toStdString() + "|" +
           item->foreground().color().name().toStdString() + "|" + (item->icon().isNull() ? "-" : "image");
}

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

// A grid whose cells are written whole and then shown at once shows each
// cell, header and row height as one filled cell by cell does, and what is
// built on the table's model (here a filter) hears of the new cells; so
// does it once the grid is emptied.
TEST(FlexGrid, AGridShownAtOnceShowsWhatOneFilledCellByCellShows)
{
    FormGrille f;
    f.show();
    const std::string textes[4][3] = {{"Coin", "Titre", "Taille"},
                                      {"1", "Pluie d'ete", "12"},
                                      {"2",
                                       "Soleil \x80 c\x9C"
                                       "ur",
                                       " 3,5 "},
                                      {"3", "Pluie", ""}};
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (ocx::FlexGrid* g : {&f.grille, &f.autre}) {
        g->setBackColor(0x00FFEE);
        g->setRows(4);
        g->setCols(3);
        g->setColAlignment(2, 7);
        g->setRowHeight(2, 600);
        g->setRow(2);
        g->setCol(1);
        g->setCellPicture(image);
    }
    QSortFilterProxyModel filtre;
    filtre.setSourceModel(tableDe(f.grille)->model());
    filtre.setFilterKeyColumn(0);
    filtre.setFilterFixedString("Pluie");
    EXPECT_EQ(filtre.rowCount(), 0);

    ocx::Grille& cellules = f.grille.grille();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            cellules.setCellule(r, c, textes[r][c]);
    f.grille.montrerTout();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            f.autre.setRow(r);
            f.autre.setCol(c);
            f.autre.setText(textes[r][c]);
        }

    QTableWidget *a = tableDe(f.grille), *b = tableDe(f.autre);
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(vu(a->horizontalHeaderItem(c)), vu(b->horizontalHeaderItem(c))) << c;
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(vu(a->verticalHeaderItem(r)), vu(b->verticalHeaderItem(r))) << r;
        EXPECT_EQ(a->rowHeight(r), b->rowHeight(r)) << r;
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(vu(a->item(r, c)), vu(b->item(r, c))) << r << "," << c;
    }
    EXPECT_EQ(a->rowHeight(1), 40);
    EXPECT_EQ(a->rowHeight(0) * 15, f.grille.rowHeight(1));
    EXPECT_EQ(a->horizontalHeaderItem(0)->text(), "Titre");
    EXPECT_EQ(a->verticalHeaderItem(2)->text(), "3");
    EXPECT_FALSE(a->item(1, 0)->icon().isNull());
    EXPECT_EQ(filtre.rowCount(), 2);

    f.grille.clear();
    EXPECT_EQ(a->item(0, 0)->text(), "");
    EXPECT_EQ(vu(a->item(2, 1)), "|" + std::to_string(int(Qt::AlignRight | Qt::AlignVCenter)) + "|" +
                                     b->item(2, 1)->background().color().name().toStdString() + "|" +
                                     b->item(2, 1)->foreground().color().name().toStdString() + "|-");
    EXPECT_EQ(filtre.rowCount(), 0);
    f.unload();
}

// Cells made after the grid's colours change take the new colours, and a
// new cell holds the same parts, read through the table's model, as one
// whose text, picture, placing and colours are set one by one.
TEST(FlexGrid, NewCellsHoldWhatTheirPartsSetOneByOneGive)
{
    FormGrille f;
    f.show();
    ocx::FlexGrid& g = f.grille;
    QTableWidget* table = tableDe(g);
    const struct {
        gdi::Couleur fond, encre;
        const char* texte;
    } cas[] = {{0x00FFEE, 0x000080, "12"},
               {0x00FFEE, 0x000080, "Pluie"},
               {0xC0FFC0, 0x800000, ""},
               {0x102030, 0xFFFFFF, " 3,5 "}};
    int lignes = 1;
    for (const auto& c : cas) {
        g.setBackColor(c.fond);
        g.setForeColor(c.encre);
        g.setRows(++lignes);
        g.setCols(3);
        for (int col = 0; col < 3; ++col) {
            g.setRow(lignes - 1);
            g.setCol(col);
            g.setText(c.texte);
        }
        QTableWidgetItem seul;
        seul.setText(QString::fromLatin1(c.texte));
        seul.setIcon(QIcon());
        seul.setTextAlignment(Qt::Alignment(table->item(lignes - 2, 1)->textAlignment()));
        seul.setBackground(gdi::versQColor(c.fond));
        seul.setForeground(gdi::versQColor(c.encre));
        const QAbstractItemModel* m = table->model();
        for (int col = 0; col < 2; ++col) {
            const QMap<int, QVariant> parts = m->itemData(m->index(lignes - 2, col));
            EXPECT_EQ(parts.keys(), m->itemData(m->index(0, 0)).keys()) << c.texte;
            for (int role : {int(Qt::DisplayRole), int(Qt::TextAlignmentRole), int(Qt::BackgroundRole),
                             int(Qt::ForegroundRole)})
                EXPECT_EQ(parts.value(role), seul.data(role))
                    << c.texte << " role " << role << " column " << col;
            // No picture: an empty one, as setting none gives.
            const QVariant image = parts.value(Qt::DecorationRole);
            EXPECT_EQ(image.metaType(), seul.data(Qt::DecorationRole).metaType()) << c.texte;
            EXPECT_TRUE(qvariant_cast<QIcon>(image).isNull()) << c.texte;
        }
        EXPECT_EQ(table->item(lignes - 2, 0)->background().color(), gdi::versQColor(c.fond)) << c.texte;
        EXPECT_EQ(table->item(lignes - 2, 1)->foreground().color(), gdi::versQColor(c.encre)) << c.texte;
        // The fixed column's cell has no colours of its own.
        EXPECT_EQ(vu(table->verticalHeaderItem(lignes - 2)).substr(0, std::string(c.texte).size() + 1),
                  std::string(c.texte) + "|");
        EXPECT_FALSE(table->verticalHeaderItem(lignes - 2)->data(Qt::BackgroundRole).isValid()) << c.texte;
    }
    f.unload();
}

// The fixed column and row are as wide and as high as the grid sets them,
// whatever their texts would measure: the cells start right after them.
TEST(FlexGrid, TheFixedColumnAndRowKeepTheThicknessSet)
{
    const struct {
        int largeur, hauteur; // twips
        const char* texte;
    } cas[] = {{500, 300, "1"}, {300, 240, "Un texte bien plus long que la colonne"}, {1500, 600, ""}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        FormGrille f;
        f.show();
        ocx::FlexGrid& g = f.grille;
        g.setRows(301);
        g.setCols(3);
        g.setColWidth(0, c.largeur);
        g.setRowHeight(0, c.hauteur);
        ocx::Grille& cellules = g.grille();
        for (int r = 0; r <= 300; ++r)
            for (int col = 0; col < 3; ++col)
                cellules.setCellule(r, col, r == 0 || col == 0 ? c.texte : "x");
        g.montrerTout();
        forms::doEvents();
        QTableWidget* table = tableDe(g);
        EXPECT_EQ(table->verticalHeader()->width(), c.largeur / 15);
        EXPECT_EQ(table->horizontalHeader()->height(), c.hauteur / 15);
        EXPECT_EQ(table->viewport()->x(), table->frameWidth() + c.largeur / 15);
        EXPECT_EQ(table->viewport()->y(), table->frameWidth() + c.hauteur / 15);
        f.unload();
    }
}

// A grid filled while hidden is painted once when it shows, its rows at
// the height a row takes, whatever row count it had before: nothing it
// set while hidden is left to paint it again afterwards.
TEST(FlexGrid, AGridFilledHiddenIsPaintedOnceWhenShown)
{
    struct Peintures : QObject {
        int n = 0;
        QObject* cible = nullptr;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && o == cible)
                ++n;
            return false;
        }
    };
    FormGrille f;
    f.show();
    forms::doEvents();
    ocx::FlexGrid& g = f.grille;
    QTableWidget* table = tableDe(g);
    ASSERT_NE(table, nullptr);
    f.move(0, 0, 9300, 3900); // twips
    g.move(0, 0, 300, 200);
    forms::doEvents();
    const int hauteur = table->fontMetrics().height() + 6;
    // Its columns made first, as a grid that keeps them.
    g.setCols(4);
    forms::doEvents();
    for (const int lignes : {200, 3, 501, 1, 40}) {
        SCOPED_TRACE(lignes);
        g.setVisible(false);
        forms::doEvents();
        g.setRows(lignes);
        g.setCols(4);
        ocx::Grille& cellules = g.grille();
        for (int r = 0; r < lignes; ++r)
            for (int c = 0; c < 4; ++c)
                cellules.setCellule(r, c, std::to_string(r * 10 + c));
        g.montrerTout();
        Peintures p;
        p.cible = table->viewport();
        qApp->installEventFilter(&p);
        g.setVisible(true);
        for (int k = 0; k < 1000 && p.n == 0; ++k)
            forms::doEvents();
        ASSERT_GE(p.n, 1);
        for (int k = 0; k < 10; ++k)
            forms::doEvents();
        EXPECT_EQ(p.n, 1);
        qApp->removeEventFilter(&p);
        for (int r = 0; r < table->rowCount(); ++r)
            ASSERT_EQ(table->rowHeight(r), hauteur) << r;
    }
    f.unload();
}
