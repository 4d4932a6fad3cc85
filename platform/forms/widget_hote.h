// The widget of a container (internal): paints the container's background
// and drawing, then its windowless children; hands mouse input to the
// windowless child under the pointer (which keeps it until the button is
// released) or to the container itself; shows the tool tip of the
// windowless child under the pointer.
#pragma once

#include <QWidget>
#include <functional>

namespace forms
{

class Conteneur;
class ControlSansFenetre;

class WidgetHote : public QWidget
{
public:
    struct Rappels {
        std::function<void(QPainter&)> peindreFond;   // background and persistent drawing
        std::function<void(QPainter&)> peindreDessus; // after the windowless children (frames' borders)
        std::function<bool(QEvent*)> evenement;       // the container's own input; true eats it
        std::function<void()> redimensionne;
    };

    WidgetHote(Conteneur* conteneur, QWidget* parent);
    Rappels rappels;
    void oublier(); // the container is going away
    // The background goes in bands of rows (see paintEvent): by default
    // only when the process has a single core to run on.
    bool fondEnBandes;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void souris(QMouseEvent* e);
    Conteneur* conteneur_;
    ControlSansFenetre* saisie_ = nullptr;
};

} // namespace forms
