// The property engine: the one procedure of every element type. It shows
// an element in the panel, applies the panel to it (centred on its
// creation point in mode 3), writes its design record into `fichesortie`
// and recreates an element from the record in `tamponitf`, all through the
// row map of the type's table row. Every step stands alone: a property
// the control refuses, a missing member or a missing field is passed over
// and the next step runs.
//
// Sheet elements: the page is the number heading the metadata; the page
// offset (page - 1) x the page width is taken off `Left` in the panel's X
// row and in the record, and added back when applying and recreating
// (the template, index 0, is shown and applied without it).
#include "designer/concepteur.h"
#include "designer/metadonnees_texte.h"
#include "designer/module2.h"
#include "designer/proprietes.h"
#include "desk/frmvexo.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace Module2
{

std::string tamponitf, fichesortie;
std::vector<std::string> champsitf;

} // namespace Module2

namespace designer
{

std::vector<std::string> decouper(const std::string& s)
{
    return couper(s, '|');
}

namespace
{

using numtext::text;

// The page offset of a page number given as text (its leading number);
// 0 when it would not fit in 32 bits.
int32_t decalagepage(const std::string& page, double largeur)
{
    int32_t p = 0, d = 0;
    if (!numtext::toInt32(numtext::val(page), p))
        p = 0;
    if (!numtext::toInt32((double(p) - 1) * largeur, d))
        return 0;
    return d;
}

// A number read from a text, halved as a whole number (towards zero);
// nothing when it does not fit in 32 bits.
std::optional<int32_t> moitie(const std::string& t)
{
    int32_t n = 0;
    if (!numtext::toInt32(numtext::val(t), n))
        return std::nullopt;
    return n / 2;
}

// The properties that stand on the whole strip of pages: shown and
// recorded relative to their page (a line's two X values as `Left`).
bool decalee(Prop p)
{
    return p == Prop::Left || p == Prop::X1 || p == Prop::X2;
}

// A number text read as a 16-bit whole number; -2 (no list position) when it does not fit.
int position16(const std::string& t)
{
    int16_t n = 0;
    return numtext::toInt16(numtext::val(t), n) ? n : -2;
}

// A text that is a number as a whole (blanks around it aside).
std::optional<double> nombreentier(const std::string& t)
{
    const std::string s = cp1252::trim(t);
    std::size_t lu = 0;
    const double n = numtext::val(s, &lu);
    if (s.empty() || lu != s.size())
        return std::nullopt;
    return n;
}

// The first row map line of a property, if the type has it.
const LigneProprietes* ligne(const TypeElement& t, Prop p)
{
    for (const LigneProprietes& l : t.lignes)
        if (l.prop == p)
            return &l;
    return nullptr;
}

// The first metadata field of the record: after the last property field.
int premierchampmeta(const TypeElement& t)
{
    int dernier = 1;
    for (const LigneProprietes& l : t.lignes)
        dernier = std::max<int>(dernier, l.champ);
    return dernier + 1;
}

class Procedure
{
public:
    Procedure(Concepteur& d, Element& e) : d_(d), e_(e) {}

    void montrer();
    void appliquer(bool creation);
    void enregistrer();

private:
    std::string valeurrangee(const LigneProprietes& l);
    void centrer();
    void centrerligne();
    bool surlafeuille() const { return e_.conteneur == 0 && e_.index != 0; }

    Concepteur& d_;
    Element& e_;
    int32_t decalage_ = 0;

public:
    void prendredecalage()
    {
        if (e_.conteneur != 0)
            return;
        const std::string meta = liremeta(e_).value_or("");
        decalage_ = decalagepage(decouper(meta).front(), d_.largeurpage());
    }
};

void Procedure::montrer()
{
    d_.Text11(1).setText(text(e_.index));
    for (const LigneProprietes& l : e_.type.lignes) {
        if (l.conv == Conv::Evenement) {
            // A tag that cannot be read leaves the two boxes as they are.
            if (auto tag = liretag(e_)) {
                const Module2::MoitiesTag m = Module2::coupetag(*tag);
                d_.Text11(l.rangee).setText(m.groupe);
                d_.Text11(l.rangee + 1).setText(m.bloc);
            }
            continue;
        }
        const std::optional<Valeur> v = lirepropriete(e_, l.prop);
        if (l.conv == Conv::Etat) {
            // A state that cannot be read shows as "Faux".
            const bool vrai = v && std::holds_alternative<double>(*v) && std::get<double>(*v) != 0;
            d_.Combo22(l.rangee).setListIndex(vrai ? 1 : 0);
            continue;
        }
        if (!v)
            continue;
        const double n = std::holds_alternative<double>(*v) ? std::get<double>(*v) : 0;
        switch (l.conv) {
        case Conv::Position:
            if (decalee(l.prop) && surlafeuille())
                d_.Text11(l.rangee).setText(text(n - decalage_));
            else
                d_.Text11(l.rangee).setText(numtext::textSingle(float(n)));
            break;
        case Conv::Couleur:
        case Conv::Entier16:
            d_.Text11(l.rangee).setText(text(n));
            break;
        case Conv::Liste:
        case Conv::ListeStricte:
            d_.Combo22(l.rangee).setListIndex(int(n));
            break;
        case Conv::ListePlusUn:
            d_.Combo22(l.rangee).setListIndex(int(n) - 1);
            break;
        case Conv::TailleIcones: {
            const Module2::MoitiesTag tag = Module2::coupetag(std::get<std::string>(*v));
            d_.Combo22(l.rangee).setListIndex(position16(tag.groupe));
            d_.Combo22(l.rangee + 2).setListIndex(position16(tag.bloc));
            break;
        }
        case Conv::TailleIcone:
            d_.Combo22(l.rangee).setListIndex(position16(std::get<std::string>(*v)));
            break;
        case Conv::Libelle:
            d_.Text11(l.rangee).setText(std::get<std::string>(*v));
            break;
        case Conv::Police:
            d_.Combo23().setText(std::get<std::string>(*v));
            break;
        case Conv::TailleEntiere:
            d_.Combo22(l.rangee).setText(text(n));
            break;
        case Conv::TailleFixe:
            d_.Combo22(l.rangee).setText(text(std::trunc(n)));
            break;
        case Conv::Evenement:
        case Conv::Etat:
            break;
        }
    }
    // The swatches in use take the colours of their rows.
    for (int k = 0; k < 4; ++k) {
        forms::Label& s = d_.Label5(k);
        if (!s.visible())
            continue;
        const int rangee = int(numtext::val(s.tag()));
        int32_t c = 0;
        if (rangee >= 0 && rangee < 16 && numtext::toInt32(numtext::val(d_.Text11(rangee).text()), c))
            s.setBackColor(gdi::Couleur(c));
    }
}

// Mode 3: the position rows put the element's centre on its creation point,
// at the width and height the panel shows (no width row: Left stays; no
// height row: Top stays).
void Procedure::centrer()
{
    if (!e_.controle)
        return;
    if (e_.type.particularites & CentrerLigne) {
        centrerligne();
        return;
    }
    const LigneProprietes *x = ligne(e_.type, Prop::Left), *y = ligne(e_.type, Prop::Top);
    const LigneProprietes *l = ligne(e_.type, Prop::Width), *h = ligne(e_.type, Prop::Height);
    const double gauche = double(e_.elements.gauche(*e_.controle)) - (e_.conteneur == 0 ? decalage_ : 0);
    if (x && l) {
        if (auto m = moitie(d_.Text11(l->rangee).text()))
            d_.Text11(x->rangee).setText(text(gauche - *m));
    } else if (x) {
        // No width row: the left edge stays on the point.
        d_.Text11(x->rangee).setText(e_.conteneur == 0 ? text(gauche) : numtext::textSingle(float(gauche)));
    }
    if (!y)
        return;
    const double haut = e_.elements.haut(*e_.controle);
    if (!h) {
        d_.Text11(y->rangee).setText(numtext::textSingle(float(haut)));
        return;
    }
    if (auto m = moitie(d_.Text11(h->rangee).text()))
        d_.Text11(y->rangee).setText(text(haut - *m));
}

// Mode 3 of a line: a horizontal segment of 100 around its first end point,
// whatever the second held (on the sheet in double precision, relative to
// the page; on the surface in single precision).
void Procedure::centrerligne()
{
    const std::optional<Valeur> x = lirepropriete(e_, Prop::X1), y = lirepropriete(e_, Prop::Y1);
    if (!x || !y)
        return;
    const double x1 = std::get<double>(*x), y1 = std::get<double>(*y);
    std::string gauche, droite;
    if (e_.conteneur == 0) {
        gauche = text(x1 - decalage_ - 50);
        droite = text(x1 - decalage_ + 50);
    } else {
        gauche = numtext::textSingle(float(x1) - 50.f);
        droite = numtext::textSingle(float(x1) + 50.f);
    }
    d_.Text11(2).setText(gauche);
    d_.Text11(3).setText(numtext::textSingle(float(y1)));
    d_.Text11(4).setText(droite);
    d_.Text11(5).setText(numtext::textSingle(float(y1)));
}

void Procedure::appliquer(bool creation)
{
    d_.Text11(1).setText(text(e_.index));
    if (creation) {
        centrer();
        // A new element starts with its template's caption.
        if (e_.type.rangeelegende >= 0) {
            forms::ControlArrayBase* a = e_.elements.tableau(e_.numero, e_.conteneur);
            if (forms::Control* modele = a ? a->membre(0) : nullptr)
                if (auto t = legende(*modele))
                    d_.Text11(e_.type.rangeelegende).setText(*t);
        }
    }
    if (!e_.controle)
        return;
    for (const LigneProprietes& l : e_.type.lignes) {
        Valeur v = 0.0;
        switch (l.conv) {
        case Conv::Position: {
            double n = numtext::val(d_.Text11(l.rangee).text());
            if (decalee(l.prop) && surlafeuille())
                n += decalage_;
            v = double(float(n));
            break;
        }
        case Conv::Couleur:
        case Conv::Entier16:
        case Conv::Libelle:
            v = d_.Text11(l.rangee).text();
            break;
        case Conv::Liste:
        case Conv::ListeStricte:
            v = double(d_.Combo22(l.rangee).listIndex());
            break;
        case Conv::Etat:
            v = d_.Combo22(l.rangee).listIndex() == 0 ? 0.0 : 1.0;
            break;
        case Conv::ListePlusUn:
            v = double(d_.Combo22(l.rangee).listIndex()) + 1;
            break;
        case Conv::TailleIcones:
            v = text(d_.Combo22(l.rangee).listIndex()) + ":" + text(d_.Combo22(l.rangee + 2).listIndex());
            break;
        case Conv::TailleIcone:
            v = text(d_.Combo22(l.rangee).listIndex());
            break;
        case Conv::Police:
            v = d_.Combo23().text();
            break;
        case Conv::TailleEntiere:
        case Conv::TailleFixe:
            v = numtext::val(d_.Combo22(l.rangee).text());
            break;
        case Conv::Evenement:
            v = cp1252::trim(d_.Text11(l.rangee).text()) + ":" + cp1252::trim(d_.Text11(l.rangee + 1).text());
            break;
        }
        // A colour or a count typed as text reads as its leading number.
        if (l.conv == Conv::Couleur || l.conv == Conv::Entier16)
            v = numtext::val(std::get<std::string>(v));
        ecrirepropriete(e_, l.prop, v);
    }
    particularites(e_);
}

// One field of the record. A property that cannot be read gives an empty
// field, so that the fields after it keep their places.
std::string Procedure::valeurrangee(const LigneProprietes& l)
{
    const std::optional<Valeur> v = lirepropriete(e_, l.prop);
    // The state is always written: "0" when it cannot be read.
    if (l.conv == Conv::Etat)
        return v && std::holds_alternative<double>(*v) && std::get<double>(*v) != 0 ? "1" : "0";
    if (!v)
        return "";
    if (const std::string* s = std::get_if<std::string>(&*v))
        return l.rogner || l.conv == Conv::Evenement ? cp1252::trim(*s) : *s;
    const double n = std::get<double>(*v);
    switch (l.conv) {
    case Conv::Position:
        if (decalee(l.prop) && e_.conteneur == 0)
            return text(n - decalage_);
        return numtext::textSingle(float(n));
    case Conv::TailleFixe:
        return text(std::trunc(n));
    default:
        return text(n);
    }
}

void Procedure::enregistrer()
{
    std::vector<const LigneProprietes*> ordre;
    for (const LigneProprietes& l : e_.type.lignes)
        ordre.push_back(&l);
    std::sort(ordre.begin(), ordre.end(), [](auto* a, auto* b) { return a->champ < b->champ; });
    std::string fiche = (e_.conteneur == 1 ? "1|" : "0|") + text(e_.index);
    for (const LigneProprietes* l : ordre)
        fiche += "|" + valeurrangee(*l);
    fiche += "|" + cp1252::trim(liremeta(e_).value_or(""));
    Module2::fichesortie = std::move(fiche);
}

// Recreates an element from the record in `tamponitf`: into the sheet with
// mode 0, into the surface otherwise. A record whose index is not a whole
// number from 1 to 32767 is passed over (the template is never reached).
void recreer(Concepteur& d, const TypeElement& t, int type, int mode)
{
    Module2::champsitf = decouper(Module2::tamponitf);
    const std::vector<std::string>& champs = Module2::champsitf;
    const int conteneur = mode == 0 ? 0 : 1;
    if (champs.size() < 2 || !aconteneur(type, conteneur))
        return;
    // A type of the surface alone takes only records handed to mode 1.
    if (conteneurs(t) == Conteneurs::SurfaceSeule && mode != 1)
        return;
    const double n = numtext::val(champs[1]);
    if (n != std::floor(n) || n < 1 || n > 32767)
        return;
    const int index = int(n);
    if (Module2::existeelement(type, conteneur, index) == 0) {
        if (d.elements.charger(type, conteneur, index))
            if (forms::Control* m = d.elements.membre(type, conteneur, index))
                m->setVisible(true);
    }
    Element e{t, type, conteneur, index, d.elements.membre(type, conteneur, index), d.elements};
    if (!e.controle)
        return;
    const std::size_t meta = std::size_t(premierchampmeta(t));
    const int32_t decalage =
        conteneur == 0 ? decalagepage(meta < champs.size() ? champs[meta] : "", d.largeurpage()) : 0;
    for (const LigneProprietes& l : t.lignes) {
        if (std::size_t(l.champ) >= champs.size()) {
            // A record that ends before the state clears it.
            if (l.conv == Conv::Etat)
                ecrirepropriete(e, l.prop, 0.0);
            continue;
        }
        const std::string& champ = champs[std::size_t(l.champ)];
        Valeur v = champ;
        switch (l.conv) {
        case Conv::Position: {
            double x = numtext::val(champ);
            if (decalee(l.prop) && conteneur == 0)
                x += decalage;
            v = double(float(x));
            break;
        }
        case Conv::Police:
        case Conv::Evenement:
        case Conv::TailleIcones:
        case Conv::TailleIcone:
            v = cp1252::trim(champ);
            break;
        case Conv::Libelle:
            break;
        case Conv::Etat:
            v = numtext::val(champ) == 0 ? 0.0 : 1.0;
            break;
        case Conv::ListeStricte: {
            // Only a field that is a number as a whole sets the property.
            const std::optional<double> n = nombreentier(champ);
            if (!n)
                continue;
            v = *n;
            break;
        }
        default:
            v = numtext::val(champ);
            break;
        }
        ecrirepropriete(e, l.prop, v);
    }
    // The metadata only when its four fields are all there.
    if (meta + 3 < champs.size()) {
        std::string m;
        for (std::size_t i = meta; i < meta + 4; ++i)
            m += cp1252::trim(champs[i]) + "|";
        ecriremeta(e, m);
    }
    particularites(e);
}

} // namespace

} // namespace designer

namespace Module2
{

void gereelement(int type, int mode, int conteneur, int index)
{
    using namespace designer;
    Concepteur* d = actif();
    const TypeElement* t = typeelement(type);
    if (!d || !t)
        return;
    d->f.ggl = 1;
    if (conteneur != 0 && conteneur != 1) {
        recreer(*d, *t, type, mode);
        d->f.ggl = 0;
        return;
    }
    if (!aconteneur(type, conteneur) || index > d->elements.bornesup(type, conteneur)) {
        d->f.ggl = 0;
        return;
    }
    Element e{*t, type, conteneur, index, d->elements.membre(type, conteneur, index), d->elements};
    Procedure p(*d, e);
    p.prendredecalage();
    if (mode == 1 || mode == 3)
        p.appliquer(mode == 3);
    else if (mode == 0)
        p.montrer();
    else
        p.enregistrer();
    d->f.ggl = 0;
}

} // namespace Module2
