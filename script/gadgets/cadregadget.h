// The frame every gadget instruction shares, written once: how a statement
// names its element, places it on the sheet's pages, writes, reads and
// calls its event tag, hands texts back, and the letters that recur in
// every instruction (show, enable, z-order, colours, font).
//
// A handler, entered with `ptrinstr` on its letter (LABEL T, label.cpp):
//
//   void execlabel()
//   {
//       const uint8_t lettre = lirelettre();          // 'T'
//       gadgets::Element e;
//       if (!gadgets::lireelement(e, genres::label, 1)) // twin, number, flag
//           return;
//       forms::Label* l = e.comme<forms::Label>();
//       if (l && gadgets::drapeau(tabargs[2]) && gadgets::tirer(l->tag()))
//           return;                                     // a call was made
//       if (etatexec == 0)
//           passerenonce();                             // the next statement
//   }
//
// Every reader answers false when `etatexec` is not 0 after it: the handler
// then returns at once, keeping what it did before. Every routine that acts
// on a control takes a null one quietly (the element is then missing: no
// window loaded, or a failed creation), as a control call that fails is
// skipped without a report.
//
// A family gives its kinds their control class and events with
// installerfabrique(), designs member 0 with installerconception() and
// adds fixed controls outside the registry with installerfixe()
// (script/runwindow/fabriques.h), all from installertout().
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/gdi/couleurs.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo::gadgets
{

// ---- The element of a statement.

// One element of the run-time window: a member of a kind of the registry
// (`genre`, `index`), or one of the fixed controls outside it (`fixe`:
// LISTBOXLIST's lists, the calendars, the date pickers).
struct Element {
    FrmVexo1* fenetre = nullptr; // null without a loaded window
    int genre = -1;              // the registry kind; -1 for a fixed control
    int index = 0;               // the member index the registry answered
    bool feuille = true;         // inside the sheet: its left edge moves with the page
    forms::Control* fixe = nullptr;

    forms::Control* controle() const;
    template <class T> T* comme() const { return dynamic_cast<T*>(controle()); }
};

// The twin selector: 0 the sheet, 1 the window. With truncated numbers
// (most letters) anything below 1 is the sheet; `arrondi` for the letters
// that read their numbers with fractions (limited to 0..1, then rounded
// halves to even: 0.5 the sheet, 0.51 the window).
bool surfacefeuille(double twin, bool arrondi = false);

// The element named by a twin selector and an element number: the sheet
// kind `genrefeuille` or its window twin (`genrefeuille` + 1), member
// `numero` (rounded halves to even, or truncated when `tronquer`) made to
// exist by the registry, which limits it to 0..127 and creates every
// missing member below it, hidden.
Element element(double twin, double numero, int genrefeuille, bool arrondi = false, bool tronquer = false);

// Reads 2 + `autres` numbers into `tabargs` (truncated towards zero): the
// twin selector, the element number, then the letter's own numbers
// (tabargs[2] ...), and makes the element exist. False on an operand error.
bool lireelement(Element& e, int genrefeuille, int autres = 0);
// The same for letters that keep fractions: the twin limited then rounded;
// the number rounded halves to even, or truncated when `tronquer`.
bool lireelementfractions(Element& e, int genrefeuille, int autres, bool tronquer = false);

// Member `index` of a fixed array on the surface the twin names:
// `nomfeuille` on the sheet, `nomfenetre` on the window.
Element elementfixe(double twin, const char* nomfeuille, const char* nomfenetre, int index = 0);

// ---- Operands and results.

// Reads n numbers into `tabargs`, truncated unless told; false on an error.
bool nombres(int n, bool tronquer = true);
// Reads n numbers (truncated) for a letter that acts on the window
// itself: the loaded window, or null when an operand failed or no window
// is loaded (the letter then does nothing more).
FrmVexo1* nombresfenetre(int n);
// Reads one text operand (literal or string variable) as it is.
bool texte(std::string& t);
// A numeric result into the statement's next operand; false on an error.
bool rendre(double valeur);
// Several numeric results in order, stopping at the first error.
bool rendre(std::initializer_list<double> valeurs);
// A text result: decodes the destination, stores the text there; a text
// literal in its place sets status 1 and stores nothing. False on an error.
bool rendrechaine(const std::string& texte);
// A yes-or-no answer as scripts receive it: 1 or 0.
inline double oui(bool v)
{
    return v ? 1 : 0;
}
// A flag as the letters that limit it take it: 1 (after limiting to 0..1) is true.
bool drapeau(double v);
// The flag in tabargs[n], so taken.
bool drapeaulu(int n);
// A number written as a text element shows it: with `nbdecimales` places
// (halves to even, "0." before a leading point), truncated and whole when
// `nbdecimales` is below 1.
std::string ecrirenombre(double v);
// The numeric tests of the firing letters, by the comparison 0..5: v
// different from the value, equal, greater, less, greater or equal, less
// or equal.
bool comparer(int comparaison, double v, double valeur);
// A number rounded halves to even (the values of whole settings); 0 when
// it does not fit in 32 bits.
int entier(double v);

// ---- Place on the sheet's pages.

// The left offset of the page shown (`decalagepage`) for a sheet element, 0 on the window.
double decalage(const Element& e);
// Places the control: left = x plus the offset, then top, width and height,
// as many of them as given (2 to 4), in that order. Sizes the control
// refuses (negative ones) are skipped.
void placer(const Element& e, std::span<const double> xywh);
// Its left (less the offset), top, width and height, rounded halves to even.
std::array<double, 4> place(const Element& e);
// The first n of them as numeric results (0 for a missing control).
bool rendreplace(const Element& e, int n = 4);

// ---- Event tags: "script:block".

// The tag a letter writes: both numbers truncated, in decimal, no blanks.
std::string etiquette(double script, double bloc);
// The tag's script and block: trimmed, split at the first ":", each half
// read by its leading number and rounded (halves to even); a tag without
// ":" gives script 0 and its leading number as block; an empty tag 0 and 0.
void lireetiquette(const std::string& tag, double& script, double& bloc);
// The two numbers as results, script first.
bool rendreetiquette(const std::string& tag);
// A tag kept as free text (the picture boxes and sprite objects): written
// as it is from a text operand (`ecrire`), or read as a text result; a
// missing control reads as the empty text.
void texteetiquette(forms::Control* c, bool ecrire);
// Calls the tagged block from the statement, as its last step: nothing for
// an empty tag or script 0. Otherwise the statement is stepped over and the
// script of the tag (in tens) is called with V0 = block, as a nested call
// of the run (a script outside 10..649 or not loaded ends the run with
// status 5). True when the call was made: the handler returns at once.
bool tirer(const std::string& tag);

// ---- The letters that recur in every instruction.

// A colour as a control takes it: a 24-bit colour or a system colour (top
// bit set); false for any other value (the setting then stays as it was).
bool couleur(double v, gdi::Couleur& c);
// A colour as scripts read it (system colours negative, as 32-bit values).
double nombrecouleur(gdi::Couleur c);
// Back and fore colours, each only when it is a colour.
void fixercouleurs(forms::Control* c, double fond, double texte);
// Z-order: the value limited to 0..1, 0 to the front, 1 to the back.
void ordre(forms::Control* c, double position);
// Brings the control to the front and shows it (the end of a create letter).
void montrerdevant(forms::Control* c);
// The style-and-flag font: the name and size, then by style limited to
// 0..4 (5..9 act as 4): 0 switches strikethrough, bold, italic and
// underline off whatever the flag; 1 strikethrough, 2 bold, 3 italic,
// 4 underline take the flag (limited to 0..1; 1 on). The other three keep
// their state.
void police(forms::Font& f, const std::string& nom, double taille, double style, double drapeau);
// The font of a create letter (A): the name (a text, trimmed), then the
// size in points (a number, truncated, limited to bas..haut), each set as
// soon as it is read. False on an operand error.
bool policecreation(forms::Control* c, double bas = -1e9, double haut = 1e9);
// The font letter as most instructions read it after the twin and the
// element: the name (a text, trimmed), then size, style and flag; the
// control repainted last.
bool lettrepolice(const Element& e);
// From the element named up to the highest one the registry recorded for
// its kind, the first whose shown state is `visible`; -1 when none.
int chercher(const Element& e, bool visible);

// ---- Letter tables.

// How a number read with its fractions becomes the element number: rounded
// halves to even, or truncated (on both surfaces, or on one of them).
enum class Numero : uint8_t { Arrondi, Tronque, TronqueFeuille, TronqueFenetre };
// What a letter does once its numbers are read (tabargs[2] on are its own)
// and its element named; true when it called a tag from the statement (the
// handler then returns at once).
using Action = bool (*)(const Element& e);
// The letters that recur in every instruction, each written once (run by
// executerlettre when a table names one instead of an action; build the
// entry with the routines of `standard` below).
enum class Standard : uint8_t {
    Aucune,
    Montrer,       // shown by the flag
    Activer,       // enabled by the flag
    Ordre,         // 0 to the front, 1 to the back
    Visible,       // 1 shown, 0 hidden
    Actif,         // 1 enabled, 0 disabled
    Etiquette,     // the tag "script:block" from two numbers
    LireEtiquette, // the tag's script and block
    Placer,        // x, y, width and height, the first `compte` of them
    LirePlace,     // x, y, width and height, the first `compte` of them
    Couleurs,      // the back colour and the text colour, each only when it is a colour
    Police,        // the name, then size, style and flag
    Bordure,       // 0 flat, 1 three-dimensional
    Tirer,         // by the flag: calls the tag
    Chercher,      // by the flag: the next shown (1) or hidden (0) element, or -1
    Redessiner,    // repaints
};
// How a standard letter reads its flag: any value but 0 sets it; or limited
// to 0..1, 1 setting it; or limited so on the sheet, any value but 0 on the
// window.
enum class Regle : uint8_t { NonNul, Drapeau, DrapeauFeuille };
struct Lettre {
    uint8_t lettre;
    int nombres;            // numbers read at once, the twin and the element number included
    Action action;          // 0 numbers: no element is named (the action reads its own operands)
    bool fractions = false; // numbers read with their fractions: the twin limited then rounded
    Numero numero = Numero::Arrondi;
    // A standard letter (no action): what it does, the number of tabargs
    // that holds its value (the twin and the element number stand before
    // it), how its flag reads, the place values it takes or gives, the
    // number that holds the text colour, and what a reading answers
    // without a control.
    Standard standard = Standard::Aucune;
    uint8_t argument = 0;
    Regle regle = Regle::Drapeau;
    uint8_t compte = 4;
    uint8_t texte = 0;
    bool absent = false;
};

// Table entries of the standard letters: the letter, then where its value
// stands (2 after the twin and the element number, 1 after the number of a
// single control) and how it differs where instructions differ.
namespace standard
{
constexpr Lettre lettre(uint8_t l, Standard s, int argument, int valeurs)
{
    Lettre r{l, argument + valeurs, nullptr};
    r.standard = s;
    r.argument = static_cast<uint8_t>(argument);
    return r;
}
constexpr Lettre bascule(uint8_t l, Standard s, Regle regle, int argument)
{
    Lettre r = lettre(l, s, argument, 1);
    r.regle = regle;
    return r;
}
constexpr Lettre montrer(uint8_t l, Regle regle = Regle::Drapeau, int argument = 2)
{
    return bascule(l, Standard::Montrer, regle, argument);
}
constexpr Lettre activer(uint8_t l, Regle regle = Regle::Drapeau, int argument = 2)
{
    return bascule(l, Standard::Activer, regle, argument);
}
constexpr Lettre tirer(uint8_t l, int argument = 2)
{
    return bascule(l, Standard::Tirer, Regle::Drapeau, argument);
}
constexpr Lettre chercher(uint8_t l, int argument = 2)
{
    return bascule(l, Standard::Chercher, Regle::Drapeau, argument);
}
constexpr Lettre ordre(uint8_t l, int argument = 2)
{
    return lettre(l, Standard::Ordre, argument, 1);
}
constexpr Lettre bordure(uint8_t l, int argument = 2)
{
    return lettre(l, Standard::Bordure, argument, 1);
}
// `absent`: the answer when the element has no control.
constexpr Lettre visible(uint8_t l, int argument = 2, bool absent = false)
{
    Lettre r = lettre(l, Standard::Visible, argument, 0);
    r.absent = absent;
    return r;
}
constexpr Lettre actif(uint8_t l, int argument = 2, bool absent = false)
{
    Lettre r = lettre(l, Standard::Actif, argument, 0);
    r.absent = absent;
    return r;
}
constexpr Lettre etiquette(uint8_t l, int argument = 2)
{
    return lettre(l, Standard::Etiquette, argument, 2);
}
constexpr Lettre lireetiquette(uint8_t l, int argument = 2)
{
    return lettre(l, Standard::LireEtiquette, argument, 0);
}
constexpr Lettre placer(uint8_t l, int compte = 4, int argument = 2)
{
    Lettre r = lettre(l, Standard::Placer, argument, compte);
    r.compte = static_cast<uint8_t>(compte);
    return r;
}
constexpr Lettre lireplace(uint8_t l, int compte = 4, int argument = 2)
{
    Lettre r = lettre(l, Standard::LirePlace, argument, 0);
    r.compte = static_cast<uint8_t>(compte);
    return r;
}
// The back colour in number `fond`, the text colour in number `texte`.
constexpr Lettre couleurs(uint8_t l, int fond = 2, int texte = 3)
{
    Lettre r = lettre(l, Standard::Couleurs, fond, 0);
    r.nombres = std::max(fond, texte) + 1;
    r.texte = static_cast<uint8_t>(texte);
    return r;
}
constexpr Lettre police(uint8_t l, int argument = 2)
{
    return lettre(l, Standard::Police, argument, 0);
}
constexpr Lettre redessiner(uint8_t l, int argument = 2)
{
    return lettre(l, Standard::Redessiner, argument, 0);
}

// The letters most elements have, standing together in this order from
// `premiere` on: place and read place with `compte` values (neither when
// `compte` is 0), show, shown, enable, enabled (any value but 0 setting
// them), z-order, then with `etiquettes` the tag and its reading.
template <int compte = 4, bool etiquettes = false>
constexpr std::array<Lettre, (compte > 0 ? 2 : 0) + 5 + (etiquettes ? 2 : 0)> bloc(uint8_t premiere)
{
    std::array<Lettre, (compte > 0 ? 2 : 0) + 5 + (etiquettes ? 2 : 0)> r{};
    std::size_t i = 0;
    const auto suivante = [&] { return static_cast<uint8_t>(premiere + i); };
    if constexpr (compte > 0) {
        r[i] = placer(suivante(), compte), ++i;
        r[i] = lireplace(suivante(), compte), ++i;
    }
    r[i] = montrer(suivante(), Regle::NonNul), ++i;
    r[i] = visible(suivante()), ++i;
    r[i] = activer(suivante(), Regle::NonNul), ++i;
    r[i] = actif(suivante()), ++i;
    r[i] = ordre(suivante()), ++i;
    if constexpr (etiquettes) {
        r[i] = etiquette(suivante()), ++i;
        r[i] = lireetiquette(suivante()), ++i;
    }
    return r;
}

// An instruction's table: its own letters, then a block of standard ones.
template <std::size_t N, std::size_t B>
constexpr std::array<Lettre, N + B> avec(const std::array<Lettre, B>& bloc, const Lettre (&propres)[N])
{
    std::array<Lettre, N + B> r{};
    std::copy(std::begin(propres), std::end(propres), r.begin());
    std::copy(bloc.begin(), bloc.end(), r.begin() + N);
    return r;
}
} // namespace standard

// The enable letter of the controls that keep their own enabled state
// beside the element's (a drawn look): enabled by the flag in tabargs[2],
// through the class's own setEnabled.
template <class T> bool activerpropre(const Element& e)
{
    if (T* c = e.comme<T>())
        c->setEnabled(drapeaulu(2));
    return false;
}

// Runs a standard letter on its element, its numbers read; true when it
// called a tag.
bool executerstandard(const Lettre& l, const Element& e);
// How a handler names its element from tabargs[0] and tabargs[1].
using Nommer = Element (*)(const Lettre& l);
// The element of a registry kind as the letter reads it.
Element elementlettre(const Lettre& l, int genrefeuille);
// Reads the letter's numbers, names the element, runs the action and steps
// the statement over (unless the action called a tag or an operand
// failed). A letter outside the table does nothing.
void executerlettre(std::span<const Lettre> table, uint8_t lettre, Nommer nommer);
// The same, the element named as elementlettre names it in the registry
// kind `genrefeuille` (or its window twin).
void executerlettre(std::span<const Lettre> table, uint8_t lettre, int genrefeuille);
// For handlers that take some letters from a table and read the others
// themselves: runs the letter as above when the table has it and answers
// true; false, nothing read, when it does not.
bool executersidans(std::span<const Lettre> table, uint8_t lettre, int genrefeuille);
// The same with an instruction's own letters first, then those it shares
// with its family.
void executerlettre(std::span<const Lettre> propres, std::span<const Lettre> communes, uint8_t lettre,
                    Nommer nommer);

// ---- Item lists "a:b:c".

// The pieces of the last split list (shared by the instructions that fill
// lists from text; emptied again by each fill).
extern std::vector<std::string> tabliste;
// Splits `valtexte` into `tabliste`: an empty text gives no piece and 0;
// otherwise the text gets a final ":" when it lacks one and is cut at every
// ":"; the result is the upper bound n, the number of items, and piece n
// is always the empty text ("a:b" and "a:b:" both give a, b, "" and 2).
int16_t decoupeliste();
// Reads the list text and appends its pieces 0..n, the final empty one
// included, each untrimmed, through `ajouter`; nothing for an empty text.
// `tabliste` is empty before the read and after the fill. False on an
// operand error.
bool remplirliste(const std::function<void(const std::string&)>& ajouter);

} // namespace Vexo::gadgets
