// The look that forms and controls keep alike: back and fore colours, the
// font and the mouse pointer, with the accessors both answer through.
//
// Reaching one of them loads the owner first (a form its window, a control
// its form); a setter on an owner that cannot load does nothing. The owner
// shows each change (its window's palette, font or cursor, its drawing
// context) in `montrerApparence`, which the font's own changes reach too.
#pragma once

#include "platform/forms/police.h"
#include "platform/gdi/couleurs.h"

namespace forms
{

class Apparence
{
public:
    gdi::Couleur backColor();
    void setBackColor(gdi::Couleur c);
    gdi::Couleur foreColor();
    void setForeColor(gdi::Couleur c);
    Font& font();
    void setMousePointer(int v);

protected:
    enum class Changement { Fond, Encre, Police, Pointeur };

    Apparence(gdi::Couleur fond, gdi::Couleur encre) : fond_(fond), encre_(encre) {}
    ~Apparence() = default;
    Apparence(const Apparence&) = delete;
    Apparence& operator=(const Apparence&) = delete;

    // Loads the owner; false when it cannot load.
    virtual bool assurerApparence() = 0;
    virtual void montrerApparence(Changement quoi) = 0;

    // From now on the font's changes are shown.
    void suivrePolice();
    // The look of a new object: these colours, the default font (its
    // changes shown) and the default pointer.
    void reinitialiserApparence(gdi::Couleur fond, gdi::Couleur encre);
    // The look of another object of the same kind; the copied font shows itself.
    void copierApparence(const Apparence& modele);

    gdi::Couleur fond_, encre_;
    Font police_;
    int pointeur_ = 0;
};

} // namespace forms
