/*
 * Builds a menu button whose program entries exist from the start, hidden and already keyed.
 */
#include "tools/barreoutil.h"

namespace Module1
{

ocx::Toolbar::Bouton boutonprogrammes(const std::string& cle, const std::string& legende,
                                      const std::string& infobulle, ocx::Toolbar::Entree premiere,
                                      const std::string& trait, std::size_t places,
                                      const std::function<std::string(std::size_t)>& cleprogramme,
                                      const std::string& texte)
{
    ocx::Toolbar::Bouton b;
    b.cle = cle;
    b.legende = legende;
    b.infobulle = infobulle;
    b.style = 5;
    b.menu.push_back(std::move(premiere));
    b.menu.push_back({.texte = "-", .cle = trait, .visible = false});
    // Keys come from the index alone: with `places` = 3, entries 0 to 2 sit at menu positions 2 to
    // 4, after `premiere` and the rule.
    for (std::size_t i = 0; i < places; ++i)
        b.menu.push_back({.texte = texte, .cle = cleprogramme(i), .visible = false});
    return b;
}

} // namespace Module1
