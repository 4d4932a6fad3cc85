// What the designer's element controls share: their stored values as a list
// of keys (each names its bag entry, where the value lives, a text or a
// number, and its bag default), which restore, save and the copy of a
// template go through; and the raising of their mouse events.
#pragma once

#include "controls/sacproprietes.h"

#include <QEvent>
#include <cstdint>
#include <string>
#include <vector>

class QMouseEvent;

namespace forms
{
class Control;
}

namespace designer
{

struct CleSac {
    const char* nom;
    std::string* texte = nullptr;
    int32_t* nombre = nullptr;
    controls::SacProprietes::Valeur defaut;
};

// Every key from the bag, its default when the bag lacks it.
void lirecles(const std::vector<CleSac>& cles, const controls::SacProprietes& sac);
// Every key into the bag, unless it holds its default.
void ecrirecles(const std::vector<CleSac>& cles, controls::SacProprietes& sac);
// Every value of `depuis` into the same place of `vers`, defaults included.
void copiercles(const std::vector<CleSac>& vers, const std::vector<CleSac>& depuis);

// A press or a release on the control or its inner control raises MouseDown
// or MouseUp (button and shift as given, x and y in twips from the
// surface's corner); true when raised.
bool leversouris(forms::Control& c, QEvent::Type type, QMouseEvent* me, int bouton, int maj);

} // namespace designer
