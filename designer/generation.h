// The pieces of the script generator: how numbers and texts become script
// text, and the rows that say, type by type, what the creation line(s) of
// an element hold. The generator walks the designed window once; every line
// it writes for an element comes from the element's row, read slot by slot.
//
// A row lists the lines of a type (most have one; a transparent label adds
// LABEL(W,...)). A line is its letter and its argument slots, written as
// CR LF TAB, keyword, "(", letter, then "," and each slot, then ")". The
// keyword is the type's own (`TypeElement::code` looked up in the keyword
// table), never written here.
#pragma once

#include "designer/menus.h"
#include "designer/proprietes.h"
#include "designer/typeselement.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace designer
{
struct ReglagesFenetre;
}

namespace designer::generation
{

// ---- Number text.

// How wide a floating value is: single values keep 7 significant digits,
// doubles 15.
enum class Largeur : uint8_t { Simple, Double };

// A number as script text: whole values plainly ("-12", "0"), others with
// at most 7 or 15 significant digits, no "0" before the point (".5",
// "-.25"), the exponent form past that precision ("1.5E+07").
std::string textenombre(double v, Largeur l = Largeur::Double);

// The whole number a text begins with, halves to even (0 when none).
int32_t nombretexte(std::string_view t);

// ---- Text arguments.

// The lines that build, in string locals, the texts that a literal operand
// cannot carry (a literal ends at "," or ")", becomes a variable when it
// holds "$", cannot hold a bracket or a line break, and holds at most 254
// characters). The first such text of a
// line goes into V9$, the next into V8$, and so on down to V5$.
struct Preparation {
    std::string lignes; // CR LF TAB lines, written before the line that uses them
    int prochain = 9;
    // Ready for the next line.
    void nouvelleligne()
    {
        lignes.clear();
        prochain = 9;
    }
};

// True when a literal operand carries the text unchanged.
bool litteralpossible(std::string_view t);

// The operand that passes the text: the text itself when a literal can
// carry it; otherwise the string local that the lines added to `p` build.
std::string argumenttexte(std::string_view t, Preparation& p);

// ---- The rows.

// The element whose line is being written.
struct Contexte {
    Element& element;
    int conteneur;   // 0 the sheet, 1 the surface
    bool pages;      // a sheet line of a paged window: x page-translated
    double decalage; // the page offset taken off x (0 when not `pages`)
    Preparation& preparation;
};

// Where a slot's value comes from.
enum class Source : uint8_t {
    Conteneur, // the container digit
    Index,     // the element's index in its array
    Vue,       // a picture scroll's view: its index on the sheet, 0 on the surface
    Propriete, // a property of the element, shaped by the slot's form
    Groupe,    // the first half of the event tag (split by Module2::coupetag)
    Bloc,      // its second half
    Litteral,  // a fixed text
    Fonction,  // a function of the context (the odd slots of a few types)
};

// How a property's value is written.
enum class Forme : uint8_t {
    Simple,     // a single value (positions)
    Abscisse,   // an x: a single value, page-translated (a double then) on a paged sheet
    Double,     // a double value
    Entier16,   // a 16-bit whole number (halves to even)
    Entier32,   // a 32-bit whole number; colours and list positions
    MoinsUn,    // a 32-bit whole number less 1 (a shape's drawing mode 1..16 as 0..15)
    Taille,     // a font size, its fraction dropped
    Booleen,    // "1" when the value is not 0, "0" otherwise
    Texte,      // the text as the element holds it
    TexteRogne, // the text without its outer spaces
};

struct Argument {
    Source source;
    Prop prop = Prop::Left;
    Forme forme = Forme::Simple;
    const char* litteral = nullptr;
    // Source::Fonction: the slot's text; nothing drops the whole line.
    std::optional<std::string> (*fonction)(Contexte&) = nullptr;
};

constexpr Argument conteneur{Source::Conteneur};
constexpr Argument index{Source::Index};
constexpr Argument vue{Source::Vue};
constexpr Argument groupe{Source::Groupe};
constexpr Argument bloc{Source::Bloc};
constexpr Argument arg(Prop p, Forme f)
{
    return {Source::Propriete, p, f};
}
constexpr Argument litteral(const char* t)
{
    return {Source::Litteral, Prop::Left, Forme::Texte, t};
}
constexpr Argument fonction(std::optional<std::string> (*f)(Contexte&))
{
    return {Source::Fonction, Prop::Left, Forme::Texte, nullptr, f};
}
// The four slots most lines begin their positions with.
constexpr Argument x = arg(Prop::Left, Forme::Abscisse);
constexpr Argument y = arg(Prop::Top, Forme::Simple);
constexpr Argument w = arg(Prop::Width, Forme::Simple);
constexpr Argument h = arg(Prop::Height, Forme::Simple);
// The font and colour slots both halves of the types use.
constexpr Argument police = arg(Prop::FontName, Forme::TexteRogne);
constexpr Argument taille = arg(Prop::FontSize, Forme::Taille);
constexpr Argument taille32 = arg(Prop::FontSize, Forme::Entier32);
constexpr Argument fond = arg(Prop::BackColor, Forme::Entier32);
constexpr Argument texte32 = arg(Prop::ForeColor, Forme::Entier32);

struct Ligne {
    char lettre;
    std::span<const Argument> arguments;
    // The line is written only when this holds (null: always).
    bool (*condition)(Contexte&) = nullptr;
};

// What the generator writes for one type.
struct Generation {
    int8_t type; // FormElementType
    std::span<const Ligne> lignes;
    // The snippet is appended with the container value 2 (types whose
    // lines carry no container).
    bool sansconteneur = false;
};

// The rows of the types 0..12, 28, 35 and 36 (border, frame, shape,
// buttons, labels, lists, text boxes, check lists, sliders, up-downs).
std::span<const Generation> generations1();
// The rows of the other types, in generation_types2.cpp.
std::span<const Generation> generations2();
// The row of a type, from either list; null when none.
const Generation* rangee(int type);

// The text of one line of an element ("" when the line is not written or
// one of its slots gives nothing), CR LF TAB included; the text lines it
// needs first are added to `c.preparation`.
std::string ecrireligne(const TypeElement& t, const Ligne& l, Contexte& c);

// ---- The window.

// The keyword of an instruction code.
std::string motcle(int code);

// The pages that the sheet elements are written on: 0 for none (a plain
// window without work area), the page-count cell of the kind otherwise,
// held to 0..32 (1..32 for the desk).
int nombrepages(ReglagesFenetre& r);

// Appends the header lines of the designed window, and the menu-bar lines
// of a plain window, to `sortie`; returns the page count. An empty bottom
// band of the themed window is set to "0" in its cell.
int ecrireentete(ReglagesFenetre& r, const BarreMenus& menus, std::string& sortie);

} // namespace designer::generation
