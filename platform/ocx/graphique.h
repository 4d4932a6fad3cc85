// MSChart: a chart over a grid of data. Each column is a series (its label
// names it in the legend) and each row a data point of every series (its
// label names the category); a current row and column choose the point
// whose value `data` reads and writes, as text. A title above, a footnote
// below, a legend on the right, each with its own font.
//
// Chart types, by number: 0 and 1 bars, 2 and 3 lines, 4 and 5 stacked
// areas, 6 and 7 steps, 8 and 9 bars of the first series with lines for
// the others, 14 one pie per row, 16 XY (columns taken two by two as x and
// y). The three-dimensional types (even numbers below 10) are drawn as
// their flat forms; 10 to 13 and 15 draw bars.
//
// A fresh chart holds 5 rows and 4 columns of sample values, labelled R1..
// and C1.. . Growing the grid keeps the values there and gives new points
// no value; a setting outside its range is refused and changes nothing.
//
// Events: onPointSelected (series, data point, both from 1, then the mouse
// button and 0), raised when the user clicks a bar, a point or a slice.
//
// The drawing comes from the chart module (vuegraphe.h), loaded with the
// first chart shown; without the module the chart shows an empty frame.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/police.h"

#include <string>
#include <string_view>
#include <vector>

class QChart;
class QLabel;

namespace ocx
{

namespace graphe
{
class Vue;
}

class MSChart : public forms::Control
{
public:
    MSChart(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "MSChart"; }

    int chartType() const { return type_; }
    void setChartType(int t); // 0 .. 16
    int rowCount() const { return static_cast<int>(valeurs_.size()); }
    void setRowCount(int n); // 1 .. 32767
    int columnCount() const { return colonnes_; }
    void setColumnCount(int n); // 1 .. 32767
    int row() const { return ligne_; }
    void setRow(int r); // 1 .. rowCount
    int column() const { return colonne_; }
    void setColumn(int c); // 1 .. columnCount
    // The current point's value as text ("" when it has none).
    std::string data() const;
    void setData(std::string_view texte);
    std::string rowLabel() const;
    void setRowLabel(std::string_view t);
    std::string columnLabel() const;
    void setColumnLabel(std::string_view t);
    std::string titleText() const { return titre_; }
    void setTitleText(std::string_view t) { titre_ = std::string(t); }
    std::string footnoteText() const { return note_; }
    void setFootnoteText(std::string_view t) { note_ = std::string(t); }
    bool showLegend() const { return legende_; }
    void setShowLegend(bool v) { legende_ = v; }
    forms::Font& titleFont() { return policetitre_; }
    forms::Font& footnoteFont() { return policenote_; }
    forms::Font& legendFont() { return policelegende_; }

    // The chart's parts laid out anew (the control's layout method).
    void layout();
    // Draws the chart from its grid, texts and fonts.
    void Refresh();

    forms::Event<int16_t, int16_t, int, int> onPointSelected;

    void copierReglages(forms::Control& modele) override;

    // For tests: the chart as drawn, made first if the control has not been
    // shown yet (null while unloaded).
    QChart* chart();

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;

private:
    double valeur(int ligne, int colonne) const;
    void remplirexemple();
    // The chart and its view are made when the control is first shown (or
    // its chart asked for): a hidden member never makes them.
    void construireVue();
    void dessiner();
    void choisir(int serie, int point);

    int type_ = 1, colonnes_ = 4, ligne_ = 1, colonne_ = 1;
    std::vector<std::vector<std::string>> valeurs_; // [row][column]
    std::vector<std::string> etiquetteslignes_, etiquettescolonnes_;
    std::string titre_, note_;
    bool legende_ = false;
    forms::Font policetitre_, policenote_, policelegende_;
    graphe::Vue* vue_ = nullptr;
    QLabel* piednote_ = nullptr;
    QWidget* cadre_ = nullptr;
};

} // namespace ocx
