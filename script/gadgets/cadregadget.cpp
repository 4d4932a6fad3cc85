/*
 * Carries out the letters of gadget instructions on controls of the run-time window. A letter is
 * looked up in a table, its numbers are read into the shared `tabargs`, an element is named from
 * the first two, and then the row's own action or a standard one runs. Interpreter state is shared
 * throughout: a failed read or result shows in `etatexec`, and the routines stop on it. The
 * statement is stepped over exactly once, either by the table runner at the end or by the tag
 * call, which reports true so that the runner leaves it alone.
 */
#include "script/gadgets/cadregadget.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/controlarray.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/hote.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace Vexo::gadgets
{

std::vector<std::string> tabliste;

// The control is looked up at each call and not kept, except for a fixed one, which was resolved
// when the element was built.
forms::Control* Element::controle() const
{
    if (fixe)
        return fixe;
    if (!fenetre)
        return nullptr;
    forms::ControlArrayBase* t = fenetre->tableau(genre);
    return t ? t->membre(index) : nullptr;
}

// ---- The element.

bool surfacefeuille(double twin, bool arrondi)
{
    const double t = borner(twin, 0, 1);
    return arrondi ? numtext::roundHalfEven(t) == 0 : t < 1;
}

Element element(double twin, double numero, int genrefeuille, bool arrondi, bool tronquer)
{
    Element e;
    e.feuille = surfacefeuille(twin, arrondi);
    e.genre = e.feuille ? genrefeuille : genres::fenetre(genrefeuille);
    // The limit of a thousand million either way keeps the cast to 32 bits defined for huge
    // operands; the registry then applies its own limits, so `index` can differ from the number
    // asked for.
    const double n = borner(tronquer ? std::trunc(numero) : numtext::roundHalfEven(numero), -1e9, 1e9);
    e.index = assurerelement(e.genre, static_cast<int32_t>(n));
    e.fenetre = fenetrechargee();
    return e;
}

bool lireelement(Element& e, int genrefeuille, int autres)
{
    if (!nombres(2 + autres))
        return false;
    e = element(tabargs[0], tabargs[1], genrefeuille);
    return true;
}

bool lireelementfractions(Element& e, int genrefeuille, int autres, bool tronquer)
{
    if (!nombres(2 + autres, false))
        return false;
    e = element(tabargs[0], tabargs[1], genrefeuille, true, tronquer);
    return true;
}

// The genre stays -1 and the control is found by array name here, so `controle` answers it without
// going through the registry. The index is used as given: no member is created for it.
Element elementfixe(double twin, const char* nomfeuille, const char* nomfenetre, int index)
{
    Element e;
    e.feuille = surfacefeuille(twin);
    e.index = index;
    e.fenetre = fenetrechargee();
    forms::ControlArrayBase* t = e.fenetre ? e.fenetre->fixe(e.feuille ? nomfeuille : nomfenetre) : nullptr;
    e.fixe = t ? t->membre(index) : nullptr;
    return e;
}

// ---- Operands and results.

bool nombres(int n, bool tronquer)
{
    lirenombres(static_cast<int16_t>(n), tronquer ? 1 : 0);
    return etatexec == 0;
}

// A null answer has two causes; `etatexec` tells a failed operand from a window that is not
// loaded.
FrmVexo1* nombresfenetre(int n)
{
    return nombres(n) ? fenetrechargee() : nullptr;
}

bool texte(std::string& t)
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return false;
    // Copied out because `valtexte` is the interpreter's shared text buffer, which later text
    // reads reuse.
    t = valtexte;
    return true;
}

bool rendre(double valeur)
{
    rendrenombre(valeur);
    return etatexec == 0;
}

// Results given before a failure stay given.
bool rendre(std::initializer_list<double> valeurs)
{
    for (double v : valeurs)
        if (!rendre(v))
            return false;
    return true;
}

bool rendrechaine(const std::string& texte)
{
    // The destination is decoded before anything is stored, so a refused one leaves no partial
    // result.
    if (!outils::destinationtexte())
        return false;
    Vexo::rendretexte(texte);
    return etatexec == 0;
}

// After limiting, 5 counts as 1 and is true, while -3 and 0.5 are false.
bool drapeau(double v)
{
    return borner(v, 0, 1) == 1;
}

bool drapeaulu(int n)
{
    return drapeau(tabargs[static_cast<std::size_t>(n)]);
}

std::string ecrirenombre(double v)
{
    return nbdecimales < 1 ? numtext::text(std::trunc(v)) : outils::nombreentexte(v, nbdecimales);
}

// A comparison outside 0..5 is false, so the test does not pass.
bool comparer(int comparaison, double v, double valeur)
{
    switch (comparaison) {
    case 0:
        return v != valeur;
    case 1:
        return v == valeur;
    case 2:
        return v > valeur;
    case 3:
        return v < valeur;
    case 4:
        return v >= valeur;
    case 5:
        return v <= valeur;
    default:
        return false;
    }
}

int entier(double v)
{
    int32_t r = 0;
    numtext::toInt32(v, r);
    return r;
}

// ---- Place.

double decalage(const Element& e)
{
    return e.feuille ? decalagepage : 0;
}

// Only the left edge carries the page offset, and `place` takes it off again: with an offset of
// 800, x = 20 is set as 820 and read back as 20.
void placer(const Element& e, std::span<const double> xywh)
{
    forms::Control* c = e.controle();
    if (!c)
        return;
    const std::size_t n = xywh.size();
    if (n > 0)
        c->setLeft(static_cast<float>(xywh[0] + decalage(e)));
    if (n > 1)
        c->setTop(static_cast<float>(xywh[1]));
    if (n > 2 && xywh[2] >= 0)
        c->setWidth(static_cast<float>(xywh[2]));
    if (n > 3 && xywh[3] >= 0)
        c->setHeight(static_cast<float>(xywh[3]));
}

std::array<double, 4> place(const Element& e)
{
    forms::Control* c = e.controle();
    if (!c)
        return {0, 0, 0, 0};
    return {numtext::roundHalfEven(c->left() - decalage(e)), numtext::roundHalfEven(c->top()),
            numtext::roundHalfEven(c->width()), numtext::roundHalfEven(c->height())};
}

bool rendreplace(const Element& e, int n)
{
    const std::array<double, 4> p = place(e);
    // A count above 4 is cut to the four values there are.
    for (int i = 0; i < n && i < 4; ++i)
        if (!rendre(p[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

// ---- Event tags.

std::string etiquette(double script, double bloc)
{
    return numtext::text(std::trunc(script)) + ":" + numtext::text(std::trunc(bloc));
}

void lireetiquette(const std::string& tag, double& script, double& bloc)
{
    // Both are zeroed first, so the caller has defined numbers even if the reading below sets
    // neither.
    script = bloc = 0;
    lireetiquettearrondie(tag, script, bloc);
}

bool rendreetiquette(const std::string& tag)
{
    double script = 0, bloc = 0;
    lireetiquette(tag, script, bloc);
    return rendre({script, bloc});
}

namespace
{
// A number as the call takes it: 32-bit, then its low 16 bits.
int16_t court(double v)
{
    // Going through the unsigned type keeps the low 16 bits: 70000 becomes 4464.
    return static_cast<int16_t>(static_cast<uint16_t>(entier(v)));
}
} // namespace

void texteetiquette(forms::Control* c, bool ecrire)
{
    if (!ecrire) {
        rendrechaine(c ? c->tag() : std::string());
        return;
    }
    std::string t;
    // The operand is read even without a control, so that the statement's operands are still
    // consumed.
    if (texte(t) && c)
        c->setTag(t);
}

bool tirer(const std::string& tag)
{
    double script = 0, bloc = 0;
    lireetiquette(tag, script, bloc);
    if (script == 0)
        return false;
    // Stepping over comes before the call so that the run resumes at the next statement; callers
    // must not step again once this answers true.
    passerenonce();
    execcall(1, court(script), court(bloc));
    return true;
}

// ---- Recurring letters.

bool couleur(double v, gdi::Couleur& c)
{
    if (!std::isfinite(v) || v < -2147483648.0 || v > 4294967295.0)
        return false;
    const auto brut = static_cast<uint32_t>(static_cast<int64_t>(v));
    // The sign is tested on the number itself, since -0.5 truncates to 0 and would otherwise pass
    // as black. System colours come in both forms: -2147483643 and 2147483653 both give
    // 0x80000005.
    const bool rgb = v >= 0 && brut <= 0xFFFFFF;
    const bool systeme = brut >= 0x80000000u && brut <= 0x80000018u;
    if (!rgb && !systeme)
        return false;
    c = brut;
    return true;
}

// The signed cast gives 0x80000005 back as -2147483643, a value `couleur` accepts again.
double nombrecouleur(gdi::Couleur c)
{
    return static_cast<int32_t>(static_cast<uint32_t>(c));
}

void fixercouleurs(forms::Control* c, double fond, double texte)
{
    gdi::Couleur k = 0;
    if (c && couleur(fond, k))
        c->setBackColor(k);
    if (c && couleur(texte, k))
        c->setForeColor(k);
}

void ordre(forms::Control* c, double position)
{
    if (c)
        c->zorder(static_cast<int>(borner(position, 0, 1)));
}

void montrerdevant(forms::Control* c)
{
    if (!c)
        return;
    // Raised before it is shown, so it is already in front when it appears.
    c->zorder(0);
    c->setVisible(true);
}

void police(forms::Font& f, const std::string& nom, double taille, double style, double drapeau)
{
    f.setName(nom);
    f.setSize(taille);
    // The parameter hides the function of the same name, hence the qualified call.
    const bool etat = gadgets::drapeau(drapeau);
    switch (static_cast<int>(borner(style, 0, 4))) {
    case 1:
        f.setStrikethrough(etat);
        break;
    case 2:
        f.setBold(etat);
        break;
    case 3:
        f.setItalic(etat);
        break;
    case 4:
        f.setUnderline(etat);
        break;
    default:
        f.setStrikethrough(false);
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(false);
        break;
    }
}

// The name is applied before the size is read, so a failing size leaves the new name in place.
// Both operands are read even when the control is null.
bool policecreation(forms::Control* c, double bas, double haut)
{
    std::string nom;
    if (!texte(nom))
        return false;
    if (c)
        c->font().setName(cp1252::trim(nom));
    lireoperande(modenombre);
    if (etatexec != 0)
        return false;
    if (c)
        c->font().setSize(borner(std::trunc(valnum), bas, haut));
    return true;
}

bool lettrepolice(const Element& e)
{
    std::string nom;
    // These three numbers overwrite tabargs[0] to tabargs[2], including the twin and element
    // number; the element must therefore be named before this runs.
    if (!texte(nom) || !nombres(3))
        return false;
    if (forms::Control* c = e.controle()) {
        police(c->font(), cp1252::trim(nom), tabargs[0], tabargs[1], tabargs[2]);
        c->refresh();
    }
    return true;
}

int chercher(const Element& e, bool visible)
{
    const int dernier = dernierelementgenre(e.genre);
    forms::ControlArrayBase* t = e.fenetre ? e.fenetre->tableau(e.genre) : nullptr;
    for (int i = e.index; t && i <= dernier; ++i) {
        forms::Control* c = t->membre(i);
        // A member with no control also ends the search, and its index is the answer whatever
        // state was asked for.
        if (!c || c->visible() == visible)
            return i;
    }
    return -1;
}

// ---- Letter tables.

namespace
{

// The rules part on values such as -1: `NonNul` takes it as set, `Drapeau` as not set, and
// `DrapeauFeuille` as set only on the window.
bool bascule(const Lettre& l, const Element& e)
{
    const double v = tabargs[l.argument];
    switch (l.regle) {
    case Regle::NonNul:
        return v != 0;
    case Regle::DrapeauFeuille:
        return e.feuille ? drapeau(v) : v != 0;
    case Regle::Drapeau:
        break;
    }
    return drapeau(v);
}

} // namespace

bool executerstandard(const Lettre& l, const Element& e)
{
    forms::Control* c = e.controle();
    // For letters without a value of their own, such as `Visible`, this holds whatever an earlier
    // read left and is not used.
    const double v = tabargs[l.argument];
    switch (l.standard) {
    case Standard::Montrer:
        if (c)
            c->setVisible(bascule(l, e));
        break;
    case Standard::Activer:
        if (c)
            c->setEnabled(bascule(l, e));
        break;
    case Standard::Ordre:
        ordre(c, v);
        break;
    case Standard::Visible:
        rendre(oui(c ? c->visible() : l.absent));
        break;
    case Standard::Actif:
        rendre(oui(c ? c->enabled() : l.absent));
        break;
    case Standard::Etiquette:
        if (c)
            c->setTag(etiquette(v, tabargs[l.argument + 1]));
        break;
    case Standard::LireEtiquette:
        rendreetiquette(c ? c->tag() : std::string());
        break;
    case Standard::Placer:
        placer(e, std::span(tabargs).subspan(l.argument, l.compte));
        break;
    case Standard::LirePlace:
        rendreplace(e, l.compte);
        break;
    case Standard::Couleurs:
        fixercouleurs(c, v, tabargs[l.texte]);
        break;
    case Standard::Police:
        lettrepolice(e);
        break;
    case Standard::Bordure:
        if (c)
            c->setAppearance(static_cast<int>(borner(v, 0, 1)));
        break;
    case Standard::Tirer:
        // False here, for a missing control, an unset flag or an empty tag, lets the caller step
        // the statement over as usual.
        return c && bascule(l, e) && tirer(c->tag());
    case Standard::Chercher:
        rendre(chercher(e, bascule(l, e)));
        break;
    case Standard::Redessiner:
        if (c)
            c->refresh();
        break;
    case Standard::Aucune:
        break;
    }
    return false;
}

Element elementlettre(const Lettre& l, int genrefeuille)
{
    if (!l.fractions)
        return element(tabargs[0], tabargs[1], genrefeuille);
    // The surface must be known before the element is built, because it can decide the rounding:
    // with `TronqueFenetre`, number 2.6 gives 2 on the window and 3 on the sheet.
    const bool feuille = surfacefeuille(tabargs[0], true);
    const bool tronquer = l.numero == Numero::Tronque || (l.numero == Numero::TronqueFeuille && feuille) ||
                          (l.numero == Numero::TronqueFenetre && !feuille);
    return element(tabargs[0], tabargs[1], genrefeuille, true, tronquer);
}

namespace
{

bool contient(std::span<const Lettre> table, uint8_t lettre)
{
    return std::ranges::any_of(table, [lettre](const Lettre& l) { return l.lettre == lettre; });
}

// The first row with the letter wins and later duplicates are ignored. A letter with no row runs
// no action, but the statement is still stepped over when `etatexec` is 0.
template <class N> void executer(std::span<const Lettre> table, uint8_t lettre, N nommer)
{
    for (const Lettre& l : table) {
        if (l.lettre != lettre)
            continue;
        if (l.nombres > 0 && !nombres(l.nombres, !l.fractions))
            return;
        // Naming waits until the numbers are in `tabargs`, and may create controls. A row with 0
        // numbers gets a blank element without a window.
        const Element e = l.nombres > 0 ? nommer(l) : Element{};
        if (l.action ? l.action(e) : executerstandard(l, e))
            return;
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace

void executerlettre(std::span<const Lettre> table, uint8_t lettre, Nommer nommer)
{
    executer(table, lettre, nommer);
}

void executerlettre(std::span<const Lettre> table, uint8_t lettre, int genrefeuille)
{
    executer(table, lettre, [genrefeuille](const Lettre& l) { return elementlettre(l, genrefeuille); });
}

bool executersidans(std::span<const Lettre> table, uint8_t lettre, int genrefeuille)
{
    // Checked before any operand is read, so on false the handler can still read the statement
    // from the same point.
    if (!contient(table, lettre))
        return false;
    executerlettre(table, lettre, genrefeuille);
    return true;
}

void executerlettre(std::span<const Lettre> propres, std::span<const Lettre> communes, uint8_t lettre,
                    Nommer nommer)
{
    // A letter present in both tables runs from the instruction's own one.
    executerlettre(contient(propres, lettre) ? propres : communes, lettre, nommer);
}

// ---- Item lists.

int16_t decoupeliste()
{
    tabliste.clear();
    if (valtexte.empty())
        return 0;
    // The closing separator lets the loop below cut the last item like the others; it is added to
    // the shared `valtexte` itself.
    if (valtexte.back() != ':')
        valtexte += ':';
    std::size_t debut = 0;
    for (std::size_t p = valtexte.find(':'); p != std::string::npos; p = valtexte.find(':', debut)) {
        tabliste.emplace_back(valtexte, debut, p - debut);
        debut = p + 1;
    }
    // This extra empty piece makes the size one more than the item count, so the result is also a
    // valid index, capped to fit 16 bits.
    tabliste.emplace_back();
    return static_cast<int16_t>(std::min<std::size_t>(tabliste.size() - 1, 32767));
}

bool remplirliste(const std::function<void(const std::string&)>& ajouter)
{
    tabliste.clear();
    lireoperande(modetexte);
    if (etatexec != 0)
        return false;
    const int n = decoupeliste();
    // The test on n skips the empty text, where `tabliste` has no piece 0 to read.
    for (int i = 0; n > 0 && i <= n; ++i)
        ajouter(tabliste[static_cast<std::size_t>(i)]);
    tabliste.clear();
    return true;
}

} // namespace Vexo::gadgets
