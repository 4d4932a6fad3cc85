// The properties of designed elements as the row maps name them, read and
// set on any member whatever its class: numbers as doubles (exact for the
// singles, 16- and 32-bit values they hold), texts as Windows-1252 strings.
// A property that the member's class lacks reads as nothing and refuses a
// value; so does a missing member. The metadata and the event tag are
// reached the same way, from where the type table says they live.
#pragma once

#include "designer/typeselement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace forms
{
class Control;
}

namespace designer
{

class Elements;

using Valeur = std::variant<double, std::string>;

// A value as a number (a text read as its leading number) or as a text.
double nombre(const Valeur& v);
std::string texte(const Valeur& v);
// The value taken to the nearest whole number (halves to even); nothing
// when it does not fit.
std::optional<int32_t> entier32(const Valeur& v);
std::optional<int16_t> entier16(const Valeur& v);

// The fields of a record, split at every "|".
std::vector<std::string> decouper(const std::string& record);

// One member of an element array, as the property procedures see it.
struct Element {
    const TypeElement& type;
    int numero;    // the type number
    int conteneur; // 0 the sheet, 1 the surface
    int index;
    forms::Control* controle; // null for a free slot
    Elements& elements;
};

std::optional<Valeur> lirepropriete(Element& e, Prop p);
bool ecrirepropriete(Element& e, Prop p, const Valeur& v);

// The element's metadata and event tag; nothing for a type without one.
std::optional<std::string> liremeta(Element& e);
bool ecriremeta(Element& e, const std::string& v);
std::optional<std::string> liretag(Element& e);
bool ecriretag(Element& e, const std::string& v);

// The type's steps beyond the frame (Particularite): after an apply and
// after a recreate.
void particularites(Element& e);

// The caption of a member (the template's, for mode 3).
std::optional<std::string> legende(forms::Control& c);

} // namespace designer
