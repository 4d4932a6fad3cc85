// The chart view over Qt Charts, and the module's entry point.
#include "platform/ocx/vuegraphe.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include <cmath>
#include <vector>

namespace ocx::graphe
{

namespace
{

// The series' colours, in order.
const QColor teintes[] = {QColor(0x2F, 0x6E, 0xB5), QColor(0xE0, 0x8A, 0x2E), QColor(0x4A, 0x9A, 0x58),
                          QColor(0xC8, 0x46, 0x3D), QColor(0x7D, 0x5B, 0xA6), QColor(0x2A, 0x9D, 0x9A),
                          QColor(0x9C, 0x7B, 0x3C), QColor(0x7A, 0x7F, 0x87)};

// The colours repeat past the end of the table: index 8 gives the first one again.
QColor teinte(int i)
{
    return teintes[static_cast<std::size_t>(i) % std::size(teintes)];
}

// One object is both the Qt widget and the Vue the control talks to, so its parent widget owns it.
// Each dessiner call rebuilds the series from the data it is given, and every click comes back
// through choisir with numbers counted from 1.
class VueCharts : public QChartView, public Vue
{
public:
    // nouveauChart is static because it runs before the base is constructed; QChartView then owns
    // the chart.
    explicit VueCharts(QWidget* parent) : QChartView(nouveauChart(), parent)
    {
        setRenderHint(QPainter::Antialiasing);
        setFrameShape(QFrame::NoFrame);
    }

    QWidget* widget() override { return this; }
    QChart* chart() override { return QChartView::chart(); }

    // The click handlers capture indexes and series, not d, so d need only live for the length of
    // this call.
    void dessiner(const Donnees& d) override
    {
        QChart* c = chart();
        // This deletes the old series along with their click connections.
        c->removeAllSeries();
        for (QAbstractAxis* a : c->axes())
            c->removeAxis(a);
        c->setTitle(d.titre);
        c->setTitleFont(d.policeTitre);
        c->legend()->setVisible(d.legende);
        c->legend()->setAlignment(Qt::AlignRight);
        c->legend()->setFont(d.policeLegende);
        switch (d.dessin) {
        case Dessin::Camembert:
            camembert(d);
            break;
        case Dessin::XY:
            xy(d);
            break;
        default:
            series(d);
            break;
        }
    }

private:
    static QChart* nouveauChart()
    {
        auto* c = new QChart();
        c->setAnimationOptions(QChart::NoAnimation);
        c->setBackgroundRoundness(0);
        c->setMargins(QMargins(6, 6, 6, 6));
        return c;
    }

    // The owner may not have set a handler yet, hence the test.
    void choisir(int serie, int point)
    {
        if (surChoix)
            surChoix(serie, point);
    }

    void series(const Donnees& d);
    void camembert(const Donnees& d);
    void xy(const Donnees& d);
};

// Bars, lines, areas, steps and their mix, over the rows as categories.
void VueCharts::series(const Donnees& d)
{
    QChart* g = chart();
    const int n = d.lignes;
    auto* categories = new QBarCategoryAxis();
    for (const QString& e : d.etiquettesLignes)
        categories->append(e);
    auto* axe = new QValueAxis();
    axe->setLabelFormat("%g");
    g->addAxis(categories, Qt::AlignBottom);
    g->addAxis(axe, Qt::AlignLeft);
    // Both ends start at 0, so the value axis takes in zero: values from 5 to 9 give 0 to 9.
    double bas = 0, haut = 0;
    // A series has to be in the chart before an axis can be attached to it, so the order of these
    // calls matters.
    auto attacher = [&](QAbstractSeries* s) {
        g->addSeries(s);
        s->attachAxis(categories);
        s->attachAxis(axe);
    };
    QBarSeries* barres = nullptr;
    // For stacked areas, the sum in each row of the columns already drawn; the other kinds leave
    // it at zero.
    std::vector<double> cumul(static_cast<std::size_t>(n), 0.0);
    for (int c = 0; c < d.colonnes; ++c) {
        const QString nom = d.etiquettesColonnes[c];
        if (d.dessin == Dessin::Barres || (d.dessin == Dessin::Combine && c == 0)) {
            // All bar columns share one series, so that their bars stand side by side within a
            // category. It joins the chart after the loop.
            if (!barres) {
                barres = new QBarSeries();
                // Columns enter the bar series in order from column 0, so a set's place in the
                // list is its column. The third bar of the second set gives series 2, point 3.
                QObject::connect(barres, &QBarSeries::clicked, [this, barres](int index, QBarSet* ensemble) {
                    choisir(static_cast<int>(barres->barSets().indexOf(ensemble)) + 1, index + 1);
                });
            }
            auto* ensemble = new QBarSet(nom);
            ensemble->setColor(teinte(c));
            ensemble->setBorderColor(teinte(c).darker(115));
            for (int r = 0; r < n; ++r) {
                *ensemble << d.valeur(r, c);
                bas = std::min(bas, d.valeur(r, c));
                haut = std::max(haut, d.valeur(r, c));
            }
            barres->append(ensemble);
            continue;
        }
        auto* ligne = new QLineSeries();
        ligne->setName(nom);
        ligne->setPen(QPen(teinte(c), d.dessin == Dessin::Aires ? 1 : 2.5));
        for (int r = 0; r < n; ++r) {
            const double v =
                d.valeur(r, c) + (d.dessin == Dessin::Aires ? cumul[static_cast<std::size_t>(r)] : 0);
            // A step is a flat stretch centred on its category. Values 3 then 7 give (-0.5, 3),
            // (0.5, 3), (0.5, 7), (1.5, 7), and the equal x in the middle makes the upright.
            if (d.dessin == Dessin::Marches) {
                ligne->append(r - 0.5, v);
                ligne->append(r + 0.5, v);
            } else {
                ligne->append(r, v);
            }
            bas = std::min(bas, v);
            haut = std::max(haut, v);
        }
        // A click between two points goes to the nearer row: x = 1.2 rounds to 1, which is point
        // 2.
        QObject::connect(ligne, &QLineSeries::clicked, [this, c](const QPointF& p) {
            choisir(c + 1, static_cast<int>(std::lround(p.x())) + 1);
        });
        if (d.dessin != Dessin::Aires) {
            ligne->setPointsVisible(d.dessin != Dessin::Marches);
            attacher(ligne);
            continue;
        }
        // The first area has no lower line; each later one rests on the sums reached so far.
        QLineSeries* dessous = nullptr;
        if (c > 0) {
            dessous = new QLineSeries();
            for (int r = 0; r < n; ++r)
                dessous->append(r, cumul[static_cast<std::size_t>(r)]);
        }
        // Added only once both edges have been read. With 4 then 3 in a row, the second area runs
        // from 4 to 7, and the sum becomes 7 for the third.
        for (int r = 0; r < n; ++r)
            cumul[static_cast<std::size_t>(r)] += d.valeur(r, c);
        auto* aire = new QAreaSeries(ligne, dessous);
        aire->setName(nom);
        QColor fond = teinte(c);
        fond.setAlpha(200);
        aire->setBrush(fond);
        aire->setPen(QPen(teinte(c).darker(120), 1));
        QObject::connect(aire, &QAreaSeries::clicked, [this, c](const QPointF& p) {
            choisir(c + 1, static_cast<int>(std::lround(p.x())) + 1);
        });
        attacher(aire);
    }
    if (barres) {
        // The bars behind the lines of a combination.
        const QList<QAbstractSeries*> lignes = g->series();
        // removeSeries hands a line back undeleted and detached from its axes, so attacher has to
        // add and attach it again. Series added later are painted on top. With bars alone the list
        // is empty.
        for (QAbstractSeries* l : lignes)
            g->removeSeries(l);
        attacher(barres);
        for (QAbstractSeries* l : lignes)
            attacher(l);
    }
    // The ends are equal only when both are 0, as with a grid of zeros; the axis then runs from 0
    // to 1 instead of having no extent.
    axe->setRange(bas, haut > bas ? haut : bas + 1);
    axe->applyNiceNumbers();
}

// One pie per row, a slice per column, the pies in rows and columns.
void VueCharts::camembert(const Donnees& d)
{
    QChart* g = chart();
    // Rows past the ninth get no pie. At least one row is needed, since colonnes is a divisor
    // below; MSChart refuses a smaller count.
    const int montres = std::min(d.lignes, 9);
    // The grid is as near square as it can be: 5 pies give 3 columns, then (5 + 2) / 3 = 2 rows.
    const int colonnes = static_cast<int>(std::ceil(std::sqrt(montres)));
    const int rangs = (montres + colonnes - 1) / colonnes;
    for (int r = 0; r < montres; ++r) {
        auto* pie = new QPieSeries();
        pie->setName(d.etiquettesLignes[r]);
        for (int c = 0; c < d.colonnes; ++c) {
            QPieSlice* part = pie->append(d.etiquettesColonnes[c], d.valeur(r, c));
            part->setColor(teinte(c));
            part->setBorderColor(Qt::white);
            // The numbering is that of the bars: the column is the series and the row is the
            // point.
            QObject::connect(part, &QPieSlice::clicked, [this, c, r] { choisir(c + 1, r + 1); });
        }
        // Positions are fractions of the plot area, at the middle of a cell. Of 5 pies, the one
        // with r = 4 is at 1.5 / 3 = 0.5 across and 1.5 / 2 = 0.75 down.
        pie->setHorizontalPosition((r % colonnes + 0.5) / colonnes);
        pie->setVerticalPosition((r / colonnes + 0.5) / rangs);
        // The larger of the two counts sets the size, and 0.92 leaves a gap between neighbours.
        pie->setPieSize(0.92 / std::max(colonnes, rangs));
        // The legend has markers for a pie only once it is in the chart, so it is added before
        // they are hidden.
        g->addSeries(pie);
        // One legend entry per column: the first pie's slices.
        if (r > 0)
            for (QLegendMarker* m : g->legend()->markers(pie))
                m->setVisible(false);
    }
}

// XY: columns two by two, x then y, one line with its points per pair.
void VueCharts::xy(const Donnees& d)
{
    QChart* g = chart();
    const int colonnes = d.colonnes;
    auto* axex = new QValueAxis();
    auto* axey = new QValueAxis();
    g->addAxis(axex, Qt::AlignBottom);
    g->addAxis(axey, Qt::AlignLeft);
    // An odd last column is left out: 5 columns give the pairs (0, 1) and (2, 3). A single column
    // still runs once, with the row numbers from 1 as x.
    for (int c = 0, paire = 0; c + 1 < colonnes || (c == 0 && colonnes == 1); c += 2, ++paire) {
        auto* ligne = new QLineSeries();
        // The line is named after its y column; min keeps the index valid when there is only one
        // column.
        ligne->setName(d.etiquettesColonnes[std::min(c + 1, colonnes - 1)]);
        ligne->setPen(QPen(teinte(paire), 2));
        ligne->setPointsVisible(true);
        for (int r = 0; r < d.lignes; ++r)
            ligne->append(colonnes == 1 ? r + 1 : d.valeur(r, c), d.valeur(r, colonnes == 1 ? 0 : c + 1));
        // Here x holds data and not a row number, so rounding would not find the point. The
        // nearest one is searched for instead, with distances in axis values and not in pixels.
        QObject::connect(ligne, &QLineSeries::clicked, [this, ligne, paire](const QPointF& p) {
            int proche = 0;
            double distance = -1;
            for (int i = 0; i < ligne->count(); ++i) {
                const QPointF q = ligne->at(i);
                const double e = std::hypot(q.x() - p.x(), q.y() - p.y());
                if (distance < 0 || e < distance)
                    distance = e, proche = i;
            }
            // The series number counts pairs, so columns 3 and 4 report series 2.
            choisir(paire + 1, proche + 1);
        });
        g->addSeries(ligne);
        ligne->attachAxis(axex);
        ligne->attachAxis(axey);
    }
    // The ranges with a margin, so that no point stands on an edge.
    auto marge = [g](QValueAxis* axe, Qt::Orientation sens) {
        // The first point sets both ends, so unlike in series() the range need not reach zero.
        double bas = 0, haut = 0;
        bool premier = true;
        // The chart holds only the line series added above, which the cast relies on.
        for (QAbstractSeries* s : g->series())
            for (const QPointF& p : static_cast<QLineSeries*>(s)->points()) {
                const double v = sens == Qt::Horizontal ? p.x() : p.y();
                bas = premier ? v : std::min(bas, v);
                haut = premier ? v : std::max(haut, v);
                premier = false;
            }
        // Values from 10 to 60 get a margin of 4 on each side; a single value gets 1, so the range
        // is never empty.
        const double e = haut > bas ? (haut - bas) * 0.08 : 1;
        axe->setRange(bas - e, haut + e);
        axe->applyNiceNumbers();
    };
    marge(axex, Qt::Horizontal);
    marge(axey, Qt::Vertical);
}

class ModuleCharts : public Module
{
public:
    Vue* creerVue(QWidget* parent) override { return new VueCharts(parent); }
};

} // namespace

} // namespace ocx::graphe

// C linkage keeps the name unmangled, so that it can be looked up in the loaded library.
extern "C" Q_DECL_EXPORT void* tarvo_module_graphe()
{
    // One instance serves every caller and belongs to the library; callers must not delete it.
    static ocx::graphe::ModuleCharts module;
    // A void pointer forgets its type, so the conversion to the base comes first and the caller
    // has to cast back to exactly Module*.
    return static_cast<ocx::graphe::Module*>(&module);
}
