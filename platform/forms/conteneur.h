// What holds controls: a form, a picture box, a frame.
#pragma once

#include "platform/forms/unites.h"

#include <QPoint>
#include <QRect>
#include <vector>

class QWidget;
class QPainter;
class QMouseEvent;

namespace forms
{

class Control;
class ControlSansFenetre;
class Form;

class Conteneur
{
public:
    virtual ~Conteneur() = default;

    // The form the container belongs to (itself for a form).
    virtual Form* formeParente() = 0;
    // The widget that the children's widgets live in; null while unloaded.
    virtual QWidget* widgetHote() const = 0;
    // True while the container is a control whose widget waits (then so
    // do its children's).
    virtual bool hoteEnAttente() const { return false; }
    // The scale of the children's Left, Top, Width and Height.
    virtual const Echelle& echelleEnfants() const = 0;

    // Children in the order they were placed (the "control order").
    const std::vector<Control*>& enfants() const { return enfants_; }
    // Windowless children from back to front.
    const std::vector<ControlSansFenetre*>& ordreSansFenetre() const { return ordreZ_; }

    // Internal: children register here; the z-order of windowless ones.
    void inscrire(Control* c);
    void desinscrire(Control* c);
    void inscrireSansFenetre(ControlSansFenetre* c); // once fully made, in front
    void placerDevant(ControlSansFenetre* c, bool devant);
    // Paints the windowless children (the container's widget calls this
    // after its own background and drawing).
    void peindreSansFenetre(QPainter& p);
    // The topmost visible windowless child that takes the mouse at a pixel.
    ControlSansFenetre* sansFenetreSous(QPoint px) const;
    // Repaints the container's own widget.
    void repeindre();
    // Repaints two rectangles of it (a windowless child's old and new
    // places); empty ones are left out.
    void repeindre(const QRect& ancien, const QRect& nouveau);

private:
    std::vector<Control*> enfants_;
    std::vector<ControlSansFenetre*> ordreZ_;
};

} // namespace forms
