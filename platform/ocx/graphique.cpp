/*
 * Holds a chart's grid, labels, texts and fonts, and hands them to a view as one Donnees at each
 * drawing. construireWidget makes only a frame; construireVue adds the view and the footnote when
 * the frame calls back or chart() is asked for. Until then dessiner returns at once, so settings
 * can be made at any time and are drawn when the view appears. The setters only store: Refresh,
 * layout, a font change or copied settings redraw. Clicks travel the other way, from the view
 * through choisir to onPointSelected.
 */
#include "platform/ocx/graphique.h"

#include "platform/ocx/cadrediffere.h"
#include "platform/ocx/vuegraphe.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace ocx
{

namespace
{

// The control keeps its texts as CP1252 bytes, while Qt wants Unicode.
QString u(const std::string& t)
{
    return cp1252::toUnicode(t);
}

using graphe::Dessin;

// The kind of drawing a type number gives.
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
        // The sizes and weights set below draw nothing, as there is no view yet.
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
        // The values stay within 4 to 15: r = 2, c = 1 gives 4 + 19 % 12 = 11.
        for (int c = 0; c < 4; ++c)
            valeurs_[r][c] = std::to_string(4 + (r * 7 + c * 5) % 12);
    }
    for (int c = 0; c < 4; ++c)
        etiquettescolonnes_.push_back("C" + std::to_string(c + 1));
}

// Only the widget pointers are dropped; the grid, texts and fonts stay for the next
// construireWidget.
void MSChart::reinitialiser()
{
    vue_ = nullptr;
    piednote_ = nullptr;
    cadre_ = nullptr;
}

QWidget* MSChart::construireWidget(QWidget* parent)
{
    cadre_ = new CadreDiffere(parent, [this] { construireVue(); });
    cadre_->setAutoFillBackground(true);
    return cadre_;
}

void MSChart::construireVue()
{
    // Both the frame and chart() call this, so a second call must not add a second view. Without a
    // frame there is nothing to put one in.
    if (vue_ || !cadre_)
        return;
    graphe::Module* module = graphe::module();
    // vue_ stays null here, so drawing remains a no-op and a later call tries again.
    if (!module)
        return;
    vue_ = module->creerVue(cadre_);
    vue_->surChoix = [this](int serie, int point) { choisir(serie, point); };
    piednote_ = new QLabel(cadre_);
    piednote_->setAlignment(Qt::AlignCenter);
    piednote_->setContentsMargins(4, 0, 4, 4);
    // The cast relies on CadreDiffere having a QVBoxLayout.
    auto* disposition = static_cast<QVBoxLayout*>(cadre_->layout());
    disposition->addWidget(vue_->widget(), 1);
    disposition->addWidget(piednote_);
    vue_->widget()->show();
    disposition->activate(); // laid out before the first paint, as when made with the frame
    suivreNouveauxEnfants();
    // Brings in everything that was set while there was no view.
    dessiner();
}

QChart* MSChart::chart()
{
    construireVue();
    return vue_ ? vue_->chart() : nullptr;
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
    // New rows get colonnes_ empty cells, so that all rows keep the same width. Cells cut off by
    // shrinking are lost: going from 5 to 3 and back leaves rows 4 and 5 empty.
    valeurs_.resize(static_cast<std::size_t>(n),
                    std::vector<std::string>(static_cast<std::size_t>(colonnes_)));
    // Runs only when growing, from the first missing label; the resize below does the cutting when
    // shrinking.
    for (int r = static_cast<int>(etiquetteslignes_.size()); r < n; ++r)
        etiquetteslignes_.push_back("R" + std::to_string(r + 1));
    etiquetteslignes_.resize(static_cast<std::size_t>(n));
    // data() and the label methods index without a check, so the current row must always lie
    // inside the grid.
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

// The current row and column count from 1 and the vectors from 0. The setters keep both in range,
// so no test is needed here.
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

// Takes indexes from 0, unlike row() and column(); outside the grid the value is 0.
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
    // A model of another type passes on only what Control copies. The values come from another
    // MSChart that kept the same limits, so they are not checked again.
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
    // Rows and columns stop at 32767, the largest int16_t, so neither number is cut short.
    onPointSelected.raise(static_cast<int16_t>(serie), static_cast<int16_t>(point), 1, 0);
}

void MSChart::dessiner()
{
    if (!vue_)
        return;
    graphe::Donnees d;
    d.dessin = dessin(type_);
    d.lignes = rowCount();
    d.colonnes = colonnes_;
    // The view reads cells through this call instead of receiving a copy of the grid.
    d.valeur = [this](int ligne, int colonne) { return valeur(ligne, colonne); };
    for (const std::string& e : etiquetteslignes_)
        d.etiquettesLignes.append(u(e));
    for (const std::string& e : etiquettescolonnes_)
        d.etiquettesColonnes.append(u(e));
    d.titre = u(titre_);
    d.policeTitre = policetitre_.qfont();
    d.policeLegende = policelegende_.qfont();
    d.legende = legende_;
    vue_->dessiner(d);
    if (piednote_) {
        piednote_->setText(u(note_));
        piednote_->setFont(policenote_.qfont());
        // A hidden label takes no room in the layout, so the chart gets its height.
        piednote_->setVisible(!note_.empty());
    }
}

} // namespace ocx
