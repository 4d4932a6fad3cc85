#include "platform/ocx/graphique.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

namespace ocx
{

namespace
{

// The series' colours, in order.
const QColor teintes[] = {QColor(0x2F, 0x6E, 0xB5), QColor(0xE0, 0x8A, 0x2E), QColor(0x4A, 0x9A, 0x58),
                          QColor(0xC8, 0x46, 0x3D), QColor(0x7D, 0x5B, 0xA6), QColor(0x2A, 0x9D, 0x9A),
                          QColor(0x9C, 0x7B, 0x3C), QColor(0x7A, 0x7F, 0x87)};

QColor teinte(int i)
{
    return teintes[static_cast<std::size_t>(i) % std::size(teintes)];
}

QString u(const std::string& t)
{
    return cp1252::toUnicode(t);
}

// The kind of drawing a type number gives.
enum class Dessin { Barres, Lignes, Aires, Marches, Combine, Camembert, XY };

Dessin dessin(int type)
{
    switch (type) {
    case 2:
    case 3:
        return Dessin::Lignes;
    case 4:
    case 5:
        return Dessin::Aires;
    case 6:
    case 7:
        return Dessin::Marches;
    case 8:
    case 9:
        return Dessin::Combine;
    case 14:
        return Dessin::Camembert;
    case 16:
        return Dessin::XY;
    default:
        return Dessin::Barres;
    }
}

} // namespace

MSChart::MSChart(forms::Conteneur& conteneur, std::string nom, int index)
    : Control(conteneur, std::move(nom), index)
{
    remplirexemple();
    for (forms::Font* p : {&policetitre_, &policenote_, &policelegende_}) {
        p->setName("Arial");
        p->surChangement([this] { dessiner(); });
    }
    policetitre_.setSize(12);
    policetitre_.setBold(true);
    policenote_.setSize(8);
    policelegende_.setSize(9);
}

void MSChart::remplirexemple()
{
    colonnes_ = 4;
    ligne_ = colonne_ = 1;
    valeurs_.assign(5, std::vector<std::string>(4));
    etiquetteslignes_.clear();
    etiquettescolonnes_.clear();
    for (int r = 0; r < 5; ++r) {
        etiquetteslignes_.push_back("R" + std::to_string(r + 1));
        for (int c = 0; c < 4; ++c)
            valeurs_[r][c] = std::to_string(4 + (r * 7 + c * 5) % 12);
    }
    for (int c = 0; c < 4; ++c)
        etiquettescolonnes_.push_back("C" + std::to_string(c + 1));
}

void MSChart::reinitialiser()
{
    chart_ = nullptr;
    vue_ = nullptr;
    piednote_ = nullptr;
    cadre_ = nullptr;
}

namespace
{

// The control's frame: tells the control before it is first shown.
class Cadre : public QWidget
{
public:
    Cadre(QWidget* parent, std::function<void()> avantMontre)
        : QWidget(parent), avantMontre_(std::move(avantMontre))
    {
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        if (avantMontre_)
            std::exchange(avantMontre_, nullptr)();
        QWidget::showEvent(e);
    }

private:
    std::function<void()> avantMontre_;
};

} // namespace

QWidget* MSChart::construireWidget(QWidget* parent)
{
    cadre_ = new Cadre(parent, [this] { construireVue(); });
    cadre_->setAutoFillBackground(true);
    auto* disposition = new QVBoxLayout(cadre_);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    return cadre_;
}

void MSChart::construireVue()
{
    if (chart_ || !cadre_)
        return;
    chart_ = new QChart();
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(6, 6, 6, 6));
    vue_ = new QChartView(chart_, cadre_);
    vue_->setRenderHint(QPainter::Antialiasing);
    vue_->setFrameShape(QFrame::NoFrame);
    piednote_ = new QLabel(cadre_);
    piednote_->setAlignment(Qt::AlignCenter);
    piednote_->setContentsMargins(4, 0, 4, 4);
    auto* disposition = static_cast<QVBoxLayout*>(cadre_->layout());
    disposition->addWidget(vue_, 1);
    disposition->addWidget(piednote_);
    vue_->show();
    disposition->activate(); // laid out before the first paint, as when made with the frame
    suivreNouveauxEnfants();
    dessiner();
}

QChart* MSChart::chart()
{
    construireVue();
    return chart_;
}

void MSChart::setChartType(int t)
{
    if (t >= 0 && t <= 16)
        type_ = t;
}

void MSChart::setRowCount(int n)
{
    if (n < 1 || n > 32767)
        return;
    valeurs_.resize(static_cast<std::size_t>(n),
                    std::vector<std::string>(static_cast<std::size_t>(colonnes_)));
    for (int r = static_cast<int>(etiquetteslignes_.size()); r < n; ++r)
        etiquetteslignes_.push_back("R" + std::to_string(r + 1));
    etiquetteslignes_.resize(static_cast<std::size_t>(n));
    ligne_ = std::min(ligne_, n);
}

void MSChart::setColumnCount(int n)
{
    if (n < 1 || n > 32767)
        return;
    colonnes_ = n;
    for (auto& l : valeurs_)
        l.resize(static_cast<std::size_t>(n));
    for (int c = static_cast<int>(etiquettescolonnes_.size()); c < n; ++c)
        etiquettescolonnes_.push_back("C" + std::to_string(c + 1));
    etiquettescolonnes_.resize(static_cast<std::size_t>(n));
    colonne_ = std::min(colonne_, n);
}

void MSChart::setRow(int r)
{
    if (r >= 1 && r <= rowCount())
        ligne_ = r;
}

void MSChart::setColumn(int c)
{
    if (c >= 1 && c <= colonnes_)
        colonne_ = c;
}

std::string MSChart::data() const
{
    return valeurs_[static_cast<std::size_t>(ligne_ - 1)][static_cast<std::size_t>(colonne_ - 1)];
}

void MSChart::setData(std::string_view texte)
{
    valeurs_[static_cast<std::size_t>(ligne_ - 1)][static_cast<std::size_t>(colonne_ - 1)] =
        std::string(texte);
}

std::string MSChart::rowLabel() const
{
    return etiquetteslignes_[static_cast<std::size_t>(ligne_ - 1)];
}

void MSChart::setRowLabel(std::string_view t)
{
    etiquetteslignes_[static_cast<std::size_t>(ligne_ - 1)] = std::string(t);
}

std::string MSChart::columnLabel() const
{
    return etiquettescolonnes_[static_cast<std::size_t>(colonne_ - 1)];
}

void MSChart::setColumnLabel(std::string_view t)
{
    etiquettescolonnes_[static_cast<std::size_t>(colonne_ - 1)] = std::string(t);
}

double MSChart::valeur(int ligne, int colonne) const
{
    if (ligne < 0 || ligne >= rowCount() || colonne < 0 || colonne >= colonnes_)
        return 0;
    return numtext::val(valeurs_[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)]);
}

void MSChart::layout()
{
    Refresh();
}

void MSChart::Refresh()
{
    dessiner();
}

void MSChart::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<MSChart*>(&modele)) {
        type_ = m->type_;
        colonnes_ = m->colonnes_;
        ligne_ = m->ligne_;
        colonne_ = m->colonne_;
        valeurs_ = m->valeurs_;
        etiquetteslignes_ = m->etiquetteslignes_;
        etiquettescolonnes_ = m->etiquettescolonnes_;
        titre_ = m->titre_;
        note_ = m->note_;
        legende_ = m->legende_;
        policetitre_ = m->policetitre_;
        policenote_ = m->policenote_;
        policelegende_ = m->policelegende_;
    }
    Control::copierReglages(modele);
    dessiner();
}

void MSChart::choisir(int serie, int point)
{
    onPointSelected.raise(static_cast<int16_t>(serie), static_cast<int16_t>(point), 1, 0);
}

// Bars, lines, areas, steps and their mix, over the rows as categories.
void MSChart::series()
{
    const Dessin d = dessin(type_);
    const int n = rowCount();
    auto* categories = new QBarCategoryAxis();
    for (const std::string& e : etiquetteslignes_)
        categories->append(u(e));
    auto* axe = new QValueAxis();
    axe->setLabelFormat("%g");
    chart_->addAxis(categories, Qt::AlignBottom);
    chart_->addAxis(axe, Qt::AlignLeft);
    double bas = 0, haut = 0;
    auto attacher = [&](QAbstractSeries* s) {
        chart_->addSeries(s);
        s->attachAxis(categories);
        s->attachAxis(axe);
    };
    QBarSeries* barres = nullptr;
    std::vector<double> cumul(static_cast<std::size_t>(n), 0.0);
    for (int c = 0; c < colonnes_; ++c) {
        const QString nom = u(etiquettescolonnes_[static_cast<std::size_t>(c)]);
        if (d == Dessin::Barres || (d == Dessin::Combine && c == 0)) {
            if (!barres) {
                barres = new QBarSeries();
                QObject::connect(barres, &QBarSeries::clicked, [this, barres](int index, QBarSet* ensemble) {
                    choisir(static_cast<int>(barres->barSets().indexOf(ensemble)) + 1, index + 1);
                });
            }
            auto* ensemble = new QBarSet(nom);
            ensemble->setColor(teinte(c));
            ensemble->setBorderColor(teinte(c).darker(115));
            for (int r = 0; r < n; ++r) {
                *ensemble << valeur(r, c);
                bas = std::min(bas, valeur(r, c));
                haut = std::max(haut, valeur(r, c));
            }
            barres->append(ensemble);
            continue;
        }
        auto* ligne = new QLineSeries();
        ligne->setName(nom);
        ligne->setPen(QPen(teinte(c), d == Dessin::Aires ? 1 : 2.5));
        for (int r = 0; r < n; ++r) {
            const double v = valeur(r, c) + (d == Dessin::Aires ? cumul[static_cast<std::size_t>(r)] : 0);
            if (d == Dessin::Marches) {
                ligne->append(r - 0.5, v);
                ligne->append(r + 0.5, v);
            } else {
                ligne->append(r, v);
            }
            bas = std::min(bas, v);
            haut = std::max(haut, v);
        }
        QObject::connect(ligne, &QLineSeries::clicked, [this, c](const QPointF& p) {
            choisir(c + 1, static_cast<int>(std::lround(p.x())) + 1);
        });
        if (d != Dessin::Aires) {
            ligne->setPointsVisible(d != Dessin::Marches);
            attacher(ligne);
            continue;
        }
        QLineSeries* dessous = nullptr;
        if (c > 0) {
            dessous = new QLineSeries();
            for (int r = 0; r < n; ++r)
                dessous->append(r, cumul[static_cast<std::size_t>(r)]);
        }
        for (int r = 0; r < n; ++r)
            cumul[static_cast<std::size_t>(r)] += valeur(r, c);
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
        const QList<QAbstractSeries*> lignes = chart_->series();
        for (QAbstractSeries* l : lignes)
            chart_->removeSeries(l);
        attacher(barres);
        for (QAbstractSeries* l : lignes)
            attacher(l);
    }
    axe->setRange(bas, haut > bas ? haut : bas + 1);
    axe->applyNiceNumbers();
}

// One pie per row, a slice per column, the pies in rows and columns.
void MSChart::camembert()
{
    const int montres = std::min(rowCount(), 9);
    const int colonnes = static_cast<int>(std::ceil(std::sqrt(montres)));
    const int rangs = (montres + colonnes - 1) / colonnes;
    for (int r = 0; r < montres; ++r) {
        auto* pie = new QPieSeries();
        pie->setName(u(etiquetteslignes_[static_cast<std::size_t>(r)]));
        for (int c = 0; c < colonnes_; ++c) {
            QPieSlice* part = pie->append(u(etiquettescolonnes_[static_cast<std::size_t>(c)]), valeur(r, c));
            part->setColor(teinte(c));
            part->setBorderColor(Qt::white);
            QObject::connect(part, &QPieSlice::clicked, [this, c, r] { choisir(c + 1, r + 1); });
        }
        pie->setHorizontalPosition((r % colonnes + 0.5) / colonnes);
        pie->setVerticalPosition((r / colonnes + 0.5) / rangs);
        pie->setPieSize(0.92 / std::max(colonnes, rangs));
        chart_->addSeries(pie);
        // One legend entry per column: the first pie's slices.
        if (r > 0)
            for (QLegendMarker* m : chart_->legend()->markers(pie))
                m->setVisible(false);
    }
}

// XY: columns two by two, x then y, one line with its points per pair.
void MSChart::xy()
{
    auto* axex = new QValueAxis();
    auto* axey = new QValueAxis();
    chart_->addAxis(axex, Qt::AlignBottom);
    chart_->addAxis(axey, Qt::AlignLeft);
    for (int c = 0, paire = 0; c + 1 < colonnes_ || (c == 0 && colonnes_ == 1); c += 2, ++paire) {
        auto* ligne = new QLineSeries();
        ligne->setName(u(etiquettescolonnes_[static_cast<std::size_t>(std::min(c + 1, colonnes_ - 1))]));
        ligne->setPen(QPen(teinte(paire), 2));
        ligne->setPointsVisible(true);
        for (int r = 0; r < rowCount(); ++r)
            ligne->append(colonnes_ == 1 ? r + 1 : valeur(r, c), valeur(r, colonnes_ == 1 ? 0 : c + 1));
        QObject::connect(ligne, &QLineSeries::clicked, [this, ligne, paire](const QPointF& p) {
            int proche = 0;
            double distance = -1;
            for (int i = 0; i < ligne->count(); ++i) {
                const QPointF q = ligne->at(i);
                const double e = std::hypot(q.x() - p.x(), q.y() - p.y());
                if (distance < 0 || e < distance)
                    distance = e, proche = i;
            }
            choisir(paire + 1, proche + 1);
        });
        chart_->addSeries(ligne);
        ligne->attachAxis(axex);
        ligne->attachAxis(axey);
    }
    // The ranges with a margin, so that no point stands on an edge.
    auto marge = [this](QValueAxis* axe, Qt::Orientation sens) {
        double bas = 0, haut = 0;
        bool premier = true;
        for (QAbstractSeries* s : chart_->series())
            for (const QPointF& p : static_cast<QLineSeries*>(s)->points()) {
                const double v = sens == Qt::Horizontal ? p.x() : p.y();
                bas = premier ? v : std::min(bas, v);
                haut = premier ? v : std::max(haut, v);
                premier = false;
            }
        const double e = haut > bas ? (haut - bas) * 0.08 : 1;
        axe->setRange(bas - e, haut + e);
        axe->applyNiceNumbers();
    };
    marge(axex, Qt::Horizontal);
    marge(axey, Qt::Vertical);
}

void MSChart::dessiner()
{
    if (!chart_)
        return;
    chart_->removeAllSeries();
    for (QAbstractAxis* a : chart_->axes())
        chart_->removeAxis(a);
    chart_->setTitle(u(titre_));
    chart_->setTitleFont(policetitre_.qfont());
    chart_->legend()->setVisible(legende_);
    chart_->legend()->setAlignment(Qt::AlignRight);
    chart_->legend()->setFont(policelegende_.qfont());
    switch (dessin(type_)) {
    case Dessin::Camembert:
        camembert();
        break;
    case Dessin::XY:
        xy();
        break;
    default:
        series();
        break;
    }
    if (piednote_) {
        piednote_->setText(u(note_));
        piednote_->setFont(policenote_.qfont());
        piednote_->setVisible(!note_.empty());
    }
}

} // namespace ocx
