// What MATTER and LIGHTSPOT share: reading a name and finding the first
// element of that name in a collection of the ray-traced scene, and adding
// one. Names are trimmed and lower case; positions count from 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/3d/modtraceur.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/famille3d.h"

namespace Vexo::nommes
{

template <class T> using Collection = std::vector<std::shared_ptr<T>> modTraceur::SceneTraceur::*;

// Reads the name: the element (null when none) and its position. False on
// an operand error.
template <class T>
bool lire(Collection<T> collection, int16_t (*indice)(const std::string&), T*& element, int16_t& position)
{
    std::string nom;
    if (!gadgets::texte(nom))
        return false;
    position = indice(nomtraceur(nom));
    element = position > 0 ? ((*modTraceur::scene).*collection)[std::size_t(position - 1)].get() : nullptr;
    return true;
}

// Reads the name and adds an element made by `creer` when the collection
// exists, the name is not empty and there is a maker: the new count, 0 when
// nothing was added.
template <class T> double ajouter(Collection<T> collection, void (*creer)(const std::string& nom))
{
    std::string nom;
    if (!gadgets::texte(nom))
        return 0;
    nom = nomtraceur(nom);
    if (!modTraceur::scene || nom.empty() || !creer)
        return 0;
    const std::size_t avant = ((*modTraceur::scene).*collection).size();
    creer(nom);
    const std::size_t apres = ((*modTraceur::scene).*collection).size();
    return apres > avant ? double(apres) : 0;
}

// Removes the element at that position (from 1).
template <class T> void retirer(Collection<T> collection, int16_t position)
{
    auto& c = (*modTraceur::scene).*collection;
    c.erase(c.begin() + position - 1);
}

} // namespace Vexo::nommes
