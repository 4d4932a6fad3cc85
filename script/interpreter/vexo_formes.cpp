// The decoded forms of the store: one per directory entry, built on a
// script's first run and dropped when a byte they were built from changes.
#include <algorithm>
#include <array>
#include <memory>

#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_interne.h"

namespace Vexo
{

uint32_t generationformes = 0;
Forme* formesvivantes[nbentreesscripts] = {};

namespace
{

bool actif = true;
std::array<std::unique_ptr<Forme>, nbentreesscripts> formes;
std::vector<uint8_t> vivantes; // entries that hold a form
// Dropped forms wait here until no run loop can still be reading them.
std::vector<std::unique_ptr<Forme>> abandonnees;
// A script rewritten again and again runs from its bytes: decoding it after
// every change would cost more than it saves. Counts reset with the store.
constexpr uint8_t abandonsmax = 8;
std::array<uint8_t, nbentreesscripts> abandons{};
Forme* derniere = nullptr;

// The script that the last look-up by position went through, with its form
// (none when it could not be built), while no form has changed since.
struct Plage {
    int32_t debut = 0, fin = 0;
    uint32_t generation = 0;
    Forme* forme = nullptr;
} plage;

void abandonner(int i)
{
    auto& f = formes[static_cast<std::size_t>(i)];
    if (!f)
        return;
    f->vivante = false;
    if (derniere == f.get())
        derniere = nullptr;
    formesvivantes[i] = nullptr;
    abandonnees.push_back(std::move(f));
    vivantes.erase(std::find(vivantes.begin(), vivantes.end(), static_cast<uint8_t>(i)));
    ++generationformes;
}

void abandonnertout()
{
    while (!vivantes.empty())
        abandonner(vivantes.back());
}

bool chevauche(int64_t a, int64_t b, int64_t debut, int64_t fin)
{
    return a < fin && b > debut;
}

// A write into the code area or the directory: the forms built from the
// written bytes go. The locals of a head (+6 .. +85) are data, not code.
void ecriture(int32_t pos, int32_t nombre)
{
    const int64_t a = pos, b = static_cast<int64_t>(pos) + nombre;
    if (chevauche(a, b, repscripts, repscripts + taillerepertoire)) {
        abandonnertout();
        abandons.fill(0);
        ++generationformes; // what could not be decoded may be now
        return;
    }
    if (vivantes.empty())
        return;
    for (std::size_t k = vivantes.size(); k-- > 0;) {
        const int i = vivantes[k];
        const Forme& f = *formes[static_cast<std::size_t>(i)];
        if (chevauche(a, b, f.tete, f.tete + EnteteScript::locales) ||
            chevauche(a, b, f.tete + EnteteScript::locales + 80, static_cast<int64_t>(f.tete) + f.taille)) {
            abandonner(i);
            if (abandons[static_cast<std::size_t>(i)] < abandonsmax)
                ++abandons[static_cast<std::size_t>(i)];
        }
    }
}

// The directory describes scripts that lie one after the other inside the
// code area, as the install step leaves them. Forms are built only then, so
// that the locals of a script never lie over another script's statements.
bool repertoiresain()
{
    int32_t finprecedent = zonescripts;
    for (int i = 0; i < nbscripts && i < nbentreesscripts; ++i) {
        const int32_t entree = repscripts + EntreeScript::taille * i;
        if (mot16(entree + EntreeScript::numero) == 0)
            continue;
        const int32_t t = mot32(entree + EntreeScript::position);
        const int32_t l = lirelongueur(t + EnteteScript::longueur);
        if (t < finprecedent || l < tailleentete || static_cast<int64_t>(t) + l > zonescripts + taillecode)
            return false;
        finprecedent = t + l;
    }
    return true;
}

Forme* formedeentree(int i)
{
    if (!actif || i < 0 || i >= nbscripts || i >= nbentreesscripts)
        return nullptr;
    const int32_t entree = repscripts + EntreeScript::taille * i;
    if (mot16(entree + EntreeScript::numero) == 0)
        return nullptr;
    const int32_t tete = mot32(entree + EntreeScript::position);
    auto& f = formes[static_cast<std::size_t>(i)];
    if (f && f->tete == tete)
        return f.get();
    abandonnees.clear(); // no run loop holds a dropped form when it looks a form up
    if (f)
        abandonner(i);
    if (abandons[static_cast<std::size_t>(i)] >= abandonsmax || !repertoiresain())
        return nullptr;
    ecriturecode = ecriture;
    f = std::make_unique<Forme>();
    decoderforme(*f, tete);
    vivantes.push_back(static_cast<uint8_t>(i));
    formesvivantes[i] = f.get();
    return f.get();
}

} // namespace

void activerdecodage(bool oui)
{
    actif = oui;
    if (!oui)
        abandonnertout();
}

bool decodageactif()
{
    return actif;
}

Forme* construireforme(int i, int32_t tete)
{
    Forme* f = formedeentree(i);
    return f && f->tete == tete ? f : nullptr;
}

Forme* formeen(int32_t pos)
{
    if (derniere && derniere->indice(pos) != aucunenonce)
        return derniere;
    if (!actif)
        return nullptr;
    ecriturecode = ecriture;
    if (pos >= plage.debut && pos < plage.fin && plage.generation == generationformes)
        return plage.forme && plage.forme->indice(pos) != aucunenonce ? plage.forme : nullptr;
    for (int i = 0; i < nbscripts && i < nbentreesscripts; ++i) {
        const int32_t entree = repscripts + EntreeScript::taille * i;
        const int32_t t = mot32(entree + EntreeScript::position);
        const int32_t fin = t + lirelongueur(t + EnteteScript::longueur) + 1;
        if (mot16(entree + EntreeScript::numero) == 0 || pos < t || pos >= fin)
            continue;
        Forme* f = formedeentree(i);
        plage = Plage{t, fin, generationformes, f};
        if (f && f->indice(pos) != aucunenonce) {
            derniere = f;
            return f;
        }
    }
    return nullptr;
}

std::size_t tailleformes()
{
    std::size_t t = 0;
    for (uint8_t i : vivantes)
        t += formes[i]->octetsutilises();
    return t;
}

bool localessures()
{
    const int32_t tete = baselocales - EnteteScript::locales;
    return tete > 0 && entetescript(mot16(tete + EnteteScript::numero)) == tete;
}

} // namespace Vexo
