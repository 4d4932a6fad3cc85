/*
 * Keeps the state of drive, folder and file lists in each control's tag and lets the three list
 * instructions share one table of letter handlers. A handler gets its element already resolved and
 * finds its own numbers from tabargs[2] on, after the twin and the element number. Each further
 * read of numbers refills tabargs from index 0, so values needed later must be copied first. The
 * link helpers edit only the part of the tag before its first colon or the part after it, which
 * lets a link and an event tag change independently.
 */
#include "script/gadgets/listes/fichiers_listes.h"

#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/listbox.h"
#include "platform/forms/listes_fichiers.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/listes.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/evenements.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace Vexo::fichierslistes
{

using namespace gadgets;

namespace
{
// Drive lists and folder lists carry a link before their event tag.
bool lie(const Element& e)
{
    // A range test, so it holds only while the four drive and folder kinds stay consecutive (39 to
    // 42); file lists, 43 and 44, fall outside.
    return e.genre >= genres::drive && e.genre <= genres::dirff;
}

// The event tag proper of an element.
std::string evenement(const Element& e)
{
    forms::Control* c = e.controle();
    if (!c)
        return {};
    return lie(e) ? evenements::evenementlien(c->tag()) : c->tag();
}
} // namespace

std::string etiquettelien(double script, double bloc)
{
    return "0:" + gadgets::etiquette(script, bloc);
}

// With script 30 and block 4, "2:20:1" becomes "2:30:4". A tag without a colon, such as an empty
// one, counts as link 0.
std::string garderlien(const std::string& tag, double script, double bloc)
{
    const std::size_t p = tag.find(':');
    const std::string lien = p == std::string::npos ? "0" : tag.substr(0, p);
    return lien + ":" + gadgets::etiquette(script, bloc);
}

std::string changerlien(const std::string& tag, int lien)
{
    // The tail is taken from the colon on, so "0:20:1" with link 12 gives "12:20:1". A tag without
    // a colon is kept whole behind the new link.
    const std::size_t p = tag.find(':');
    return std::to_string(lien) + (p == std::string::npos ? ":" + tag : tag.substr(p));
}

int dernierexistant(int genre)
{
    FrmVexo1* f = fenetrechargee();
    forms::ControlArrayBase* t = f ? f->tableau(genre) : nullptr;
    // Takes the larger of two bounds, since either may miss lists the other knows; without a
    // loaded window only the recorded bound counts.
    return std::max(t ? t->ubound() : 0, dernierelementgenre(genre));
}

void lier(forms::Control* c, const Element& e, int suivant)
{
    const int dernier = dernierexistant(e.feuille ? suivant : genres::fenetre(suivant));
    // Link k means list k - 1, hence the plus one: with file lists 0 to 16, link 17 is the highest
    // accepted and 18 is held to 17.
    if (c)
        c->setTag(changerlien(c->tag(), static_cast<int>(borner(tabargs[2], 0, dernier + 1))));
}

void chercherliste(int genrefeuille)
{
    if (!gadgets::nombres(3))
        return;
    Element e;
    e.feuille = gadgets::surfacefeuille(tabargs[0]);
    e.genre = e.feuille ? genrefeuille : genres::fenetre(genrefeuille);
    e.fenetre = fenetrechargee();
    gadgets::rendre(chercher(e, static_cast<int>(borner(tabargs[1], 0, 1)), gadgets::drapeau(tabargs[2])));
}

std::string cheminreel(const std::string& chemin)
{
    return traduirechemin(0, cp1252::trim(chemin));
}

std::string cheminvirtuel(const std::string& chemin)
{
    return traduirechemin(1, chemin);
}

namespace
{

bool etiquette(const Element& e)
{
    forms::Control* c = e.controle();
    if (!c)
        return false;
    c->setTag(lie(e) ? garderlien(c->tag(), tabargs[2], tabargs[3])
                     : gadgets::etiquette(tabargs[2], tabargs[3]));
    return false;
}

bool lireetiquette(const Element& e)
{
    rendreetiquette(evenement(e));
    return false;
}

bool tirer(const Element& e)
{
    // A zero flag stops here without calling the tag; otherwise the result of the call is passed
    // on, where the neighbouring handlers return false.
    return drapeau(tabargs[2]) && gadgets::tirer(evenement(e));
}

bool chemin(const Element& e)
{
    std::string t;
    // The text is read before the list is looked up, so the argument is consumed even when no list
    // exists.
    if (!texte(t))
        return false;
    if (auto* l = e.comme<forms::ListeDossier>())
        l->setPath(cheminreel(t));
    return false;
}

bool lirechemin(const Element& e)
{
    auto* l = e.comme<forms::ListeDossier>();
    rendrechaine(l ? cheminvirtuel(l->path()) : std::string());
    return false;
}

} // namespace

std::span<const Lettre> lettrescommunes()
{
    // Static storage keeps the returned span valid after the call.
    static constexpr auto communes = standard::avec(standard::bloc('B'), {
                                                                             {'I', 4, etiquette},
                                                                             {'J', 2, lireetiquette},
                                                                             standard::couleurs('K'),
                                                                             standard::police('L'),
                                                                             standard::bordure('M'),
                                                                             {'N', 3, tirer},
                                                                             {'O', 2, chemin},
                                                                             {'P', 2, lirechemin},
                                                                         });
    return communes;
}

bool creer(const Element& e, std::string (*tag)(double script, double bloc))
{
    // Copied now because nombres(6) below overwrites these slots with size, style, colours, script
    // and block.
    const double place[] = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    forms::Control* c = e.controle();
    std::string nom;
    if (!texte(nom))
        return false;
    if (c)
        c->font().setName(nom);
    // The missing control is tested only after the read, so all arguments are consumed either way.
    if (!nombres(6) || !c)
        return false;
    c->font().setSize(tabargs[0]);
    const double style = borner(tabargs[1], 0, 2);
    // Style 2 or above gives appearance 0 and loses its border below; 1 stays 1, and negative
    // values become 0.
    c->setAppearance(style == 2 ? 0 : static_cast<int>(std::max(0.0, tabargs[1])));
    fixercouleurs(c, tabargs[2], tabargs[3]);
    gadgets::placer(e, place);
    // The border goes once the list has its final size.
    if (style == 2)
        listes::decoupefenetre(*c, 3);
    c->setTag(tag(tabargs[4], tabargs[5]));
    montrerdevant(c);
    return false;
}

int chercher(const Element& e, int debut, bool visible)
{
    const int dernier = dernierexistant(e.genre);
    forms::ControlArrayBase* t = e.fenetre ? e.fenetre->tableau(e.genre) : nullptr;
    for (int i = debut; t && i <= dernier; ++i) {
        forms::Control* c = t->membre(i);
        // Numbers may have gaps, so an absent member is skipped. With only list 12 shown, a search
        // from 3 gives 12 and one from 13 gives -1.
        if (c && c->visible() == visible)
            return i;
    }
    return -1;
}

void remplircible(bool feuille, bool combo, double numero, const std::vector<std::string>& noms)
{
    const int genre =
        combo ? (feuille ? genres::combo : genres::fcomb) : (feuille ? genres::list : genres::flist1);
    // An excessive number lands on the last recorded target: 7 fills combo 1 when that is the
    // highest.
    const int n = static_cast<int>(borner(numero, 0, dernierelementgenre(genre)));
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    if (combo) {
        // Clearing comes before filling, so an empty set of names still empties the target.
        if (auto* b = f->element<forms::ComboBox>(genre, n)) {
            b->clear();
            for (const std::string& nom : noms)
                b->addItem(nom);
        }
        return;
    }
    if (auto* b = f->element<forms::ListBox>(genre, n)) {
        b->clear();
        for (const std::string& nom : noms)
            b->addItem(nom);
    }
}

} // namespace Vexo::fichierslistes
