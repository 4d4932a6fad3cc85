// The chart's drawing (Qt Charts) behind a small interface. Its libraries
// (Qt Charts and the OpenGL ones it brings) are heavy and most programs
// show no chart: they stay out of the executables and load with the first
// chart shown, from the module built in graphe/ (lib/tarvo/libtarvo_graphe.so).
#pragma once

#include "platform/shell/modules.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

class QChart;
class QWidget;

namespace ocx::graphe
{

// The kinds of drawing.
enum class Dessin { Barres, Lignes, Aires, Marches, Combine, Camembert, XY };

// What a chart draws: a grid of values whose columns are the series and
// whose rows are the data points (the categories).
struct Donnees {
    Dessin dessin = Dessin::Barres;
    int lignes = 0, colonnes = 0;
    // The value of a point (row and column from 0).
    std::function<double(int ligne, int colonne)> valeur;
    QStringList etiquettesLignes, etiquettesColonnes;
    QString titre;
    QFont policeTitre, policeLegende;
    bool legende = false;
};

// A chart and its view. The view belongs to the parent it was made in and
// takes the chart with it.
class Vue
{
public:
    virtual QWidget* widget() = 0;
    // The chart drawn (for tests).
    virtual QChart* chart() = 0;
    // Draws these data in place of what was drawn.
    virtual void dessiner(const Donnees& d) = 0;

    // A bar, a point or a slice clicked: its series and data point, from 1.
    std::function<void(int serie, int point)> surChoix;

protected:
    ~Vue() = default;
};

class Module
{
public:
    // A chart view inside `parent`, which owns it.
    virtual Vue* creerVue(QWidget* parent) = 0;

protected:
    ~Module() = default;
};

// The name of the function, exported by the module, that answers its Module.
inline constexpr const char* fabriquegraphe = "tarvo_module_graphe";

// The module, loaded at the first call; null (and a message on the
// standard error, once) when it cannot be loaded.
inline Module* module()
{
    return modules::charge<Module>("libtarvo_graphe.so", fabriquegraphe, "Graphique");
}

} // namespace ocx::graphe
