// The chart control: its grid and current point, its limits, and what it
// draws for each type.
#include "platform/forms/form.h"
#include "platform/ocx/graphique.h"

#include <QAbstractSeries>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPieSeries>
#include <gtest/gtest.h>

namespace
{

// The chart is a member of the form and so exists before the form is loaded.
class Fenetre : public forms::Form
{
public:
    Fenetre() : Form("FenetreGraphique") {}
    ocx::MSChart graphique{*this, "graphique"};
};

// The form is loaded but never shown, so in these tests the view is made by the first call to
// chart().
class Graphique : public ::testing::Test
{
protected:
    Fenetre f;
    // Refers into f, so it has to be declared after it.
    ocx::MSChart& g = f.graphique;
    void SetUp() override { ASSERT_TRUE(f.load()); }
    void TearDown() override { f.unload(); }
};

TEST_F(Graphique, AFreshChartHoldsSampleData)
{
    EXPECT_EQ(g.rowCount(), 5);
    EXPECT_EQ(g.columnCount(), 4);
    EXPECT_EQ(g.row(), 1);
    EXPECT_FALSE(g.data().empty());
    EXPECT_EQ(g.rowLabel(), "R1");
    EXPECT_EQ(g.columnLabel(), "C1");
}

TEST_F(Graphique, GrowingKeepsValuesAndSettingsOutOfRangeAreRefused)
{
    g.setRow(2);
    g.setColumn(3);
    g.setData("2.5");
    g.setRowCount(8);
    g.setColumnCount(6);
    // The current point is still row 2, column 3, so this reads the cell written before the
    // growth.
    EXPECT_EQ(g.data(), "2.5");
    g.setRow(8);
    g.setColumn(6);
    // Row 8 and column 6 are both new, and a new cell is empty text, not "0".
    EXPECT_EQ(g.data(), "");
    EXPECT_EQ(g.rowLabel(), "R8");
    // Each of these four is just or far outside its range, and none may change anything.
    g.setRow(9);
    g.setRowCount(0);
    g.setRowCount(40000);
    g.setChartType(17);
    EXPECT_EQ(g.row(), 8);
    EXPECT_EQ(g.rowCount(), 8);
    EXPECT_EQ(g.chartType(), 1);
    // Shrinking brings the current point inside.
    g.setRowCount(3);
    // The current row was 8 and has to follow the last row down to 3.
    EXPECT_EQ(g.row(), 3);
}

TEST_F(Graphique, EachTypeDrawsItsSeries)
{
    // With 3 rows and 2 columns the counts differ, so a pie per row (3) cannot be mistaken for a
    // line per column (2).
    g.setRowCount(3);
    g.setColumnCount(2);
    struct Cas {
        int type;
        int series;
        QAbstractSeries::SeriesType premier;
    };
    // Bars count as one series whatever the columns. Type 9 gives the bars and one line, with the
    // bars in front of the list; type 12 falls back to bars; type 16 makes one line from the two
    // columns.
    const Cas cas[] = {{0, 1, QAbstractSeries::SeriesTypeBar},  {1, 1, QAbstractSeries::SeriesTypeBar},
                       {3, 2, QAbstractSeries::SeriesTypeLine}, {5, 2, QAbstractSeries::SeriesTypeArea},
                       {7, 2, QAbstractSeries::SeriesTypeLine}, {9, 2, QAbstractSeries::SeriesTypeBar},
                       {12, 1, QAbstractSeries::SeriesTypeBar}, {14, 3, QAbstractSeries::SeriesTypePie},
                       {16, 1, QAbstractSeries::SeriesTypeLine}};
    for (const Cas& c : cas) {
        g.setChartType(c.type);
        // Draws nothing on the first pass, as there is no view yet; chart() below then makes it
        // and draws.
        g.Refresh();
        ASSERT_NE(g.chart(), nullptr);
        const QList<QAbstractSeries*> s = g.chart()->series();
        ASSERT_EQ(s.size(), c.series) << c.type;
        EXPECT_EQ(s.front()->type(), c.premier) << c.type;
    }
}

TEST_F(Graphique, AClickOnABarGivesItsSeriesAndPoint)
{
    int16_t serie = 0, point = 0;
    g.onPointSelected = [&](int16_t s, int16_t p, int, int) {
        serie = s;
        point = p;
    };
    g.setChartType(1);
    g.Refresh();
    auto* barres = static_cast<QBarSeries*>(g.chart()->series().front());
    // The signal is emitted by hand, so no mouse position is needed. Index 2 in the second set
    // must come back as series 2, point 3.
    emit barres->clicked(2, barres->barSets().at(1));
    EXPECT_EQ(serie, 2);
    EXPECT_EQ(point, 3);
    g.setChartType(3);
    g.Refresh();
    // The series are fetched again because Refresh deleted the earlier ones. The fourth line is
    // column 4, and x = 1.2 rounds to row index 1, hence point 2.
    auto* ligne = static_cast<QLineSeries*>(g.chart()->series().at(3));
    emit ligne->clicked(QPointF(1.2, 0));
    EXPECT_EQ(serie, 4);
    EXPECT_EQ(point, 2);
}

TEST_F(Graphique, TextsAndFonts)
{
    g.setTitleText("Ventes");
    g.setShowLegend(true);
    g.titleFont().setSize(16);
    g.Refresh();
    EXPECT_EQ(g.chart()->title(), "Ventes");
    EXPECT_TRUE(g.chart()->legend()->isVisible());
    EXPECT_EQ(g.chart()->titleFont(), g.titleFont().qfont());
}

// A chart not shown yet makes no chart view; what was set before it is
// shown draws as if it had been set on a chart drawn at once: the same
// series, texts, fonts, colours and pixels, and its input relayed.
TEST(GraphiqueCache, ShownLaterDrawsWhatWasSetBefore)
{
    // Both forms get the same settings in the same order, so a difference in the pictures can come
    // only from when the view was made.
    const auto regler = [](ocx::MSChart& c) {
        c.setChartType(14);
        c.setRowCount(3);
        c.setTitleText("Ventes");
        c.setFootnoteText("Source : essai");
        c.setShowLegend(true);
        c.titleFont().setSize(16);
        c.setBackColor(0x00FFEEDDu);
        c.move(0, 0, 4800, 3600);
        c.Refresh();
    };
    Fenetre tot, tard;
    ASSERT_TRUE(tot.load());
    ASSERT_TRUE(tard.load());
    // chart() builds the view of this form before any setting is made; the other form has only its
    // frame.
    ASSERT_NE(tot.graphique.chart(), nullptr); // drawn at once, then set
    regler(tot.graphique);
    regler(tard.graphique);
    // Even the Refresh at the end of the settings must not make the view.
    EXPECT_TRUE(tard.graphique.widgetQt()->findChildren<QChartView*>().isEmpty());

    tot.show();
    tard.show();
    // Whether or not showing has built the view already, this returns the one chart of the
    // control.
    QChart* c = tard.graphique.chart();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->series().size(), 3); // a pie per row
    EXPECT_EQ(c->series().front()->type(), QAbstractSeries::SeriesTypePie);
    EXPECT_EQ(c->title(), "Ventes");
    EXPECT_EQ(c->titleFont(), tard.graphique.titleFont().qfont());
    EXPECT_TRUE(c->legend()->isVisible());
    // The title is drawn by the chart itself, so the footnote is the only label. A second one
    // would mean the view was built twice.
    const QList<QLabel*> notes = tard.graphique.widgetQt()->findChildren<QLabel*>();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.front()->text(), "Source : essai");
    QCoreApplication::sendPostedEvents(); // the layouts asked for, as before a paint
    // Compares every pixel, so layout, colours and fonts must all agree.
    EXPECT_EQ(tard.graphique.widgetQt()->grab().toImage(), tot.graphique.widgetQt()->grab().toImage());

    // A press on a slice, which the view takes for itself, still reaches
    // the control once, as the widgets made with it do.
    int appuis = 0;
    tard.graphique.onMouseDown = [&](int, int, float, float) { ++appuis; };
    auto* vue = tard.graphique.widgetQt()->findChild<QChartView*>();
    auto* camembert = static_cast<QPieSeries*>(c->series().front());
    // A pie's position is a fraction of the plot area, here turned back into chart coordinates.
    const QRectF zone = c->plotArea();
    const QPointF centre(zone.left() + camembert->horizontalPosition() * zone.width(),
                         zone.top() + camembert->verticalPosition() * zone.height());
    // The point lies 3 units off the centre, where all the slices meet, so that it falls on a
    // slice.
    const QPoint ici = vue->mapFromScene(c->mapToScene(centre + QPointF(3, 3)));
    QMouseEvent appui(QEvent::MouseButtonPress, ici, vue->viewport()->mapToGlobal(ici), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // A graphics view receives its mouse events on the viewport, so the press is sent there and
    // not to the view.
    QApplication::sendEvent(vue->viewport(), &appui);
    // Exactly one: 0 would mean the press was lost in the view, 2 that it was relayed twice.
    EXPECT_EQ(appuis, 1);
    tot.unload();
    tard.unload();
}

} // namespace
