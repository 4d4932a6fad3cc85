#include "script/gadgets/document/lettresdocument.h"

#include <array>

#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"

namespace Vexo::document
{

namespace
{

constexpr long long taillemin = 2, taillemax = 65000;

} // namespace

bool placer(const gadgets::Element& e)
{
    const std::array<double, 4> place = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    gadgets::placer(e, place);
    return false;
}

bool lireplace(const gadgets::Element& e)
{
    gadgets::rendreplace(e);
    return false;
}

bool montrer(const gadgets::Element& e)
{
    if (forms::Control* c = e.controle())
        c->setVisible(tabargs[2] != 0);
    return false;
}

bool lirevisible(const gadgets::Element& e)
{
    forms::Control* c = e.controle();
    gadgets::rendre(gadgets::oui(c && c->visible()));
    return false;
}

bool activer(const gadgets::Element& e)
{
    if (forms::Control* c = e.controle())
        c->setEnabled(tabargs[2] != 0);
    return false;
}

bool liractif(const gadgets::Element& e)
{
    forms::Control* c = e.controle();
    gadgets::rendre(gadgets::oui(c && c->enabled()));
    return false;
}

bool ordre(const gadgets::Element& e)
{
    gadgets::ordre(e.controle(), tabargs[2]);
    return false;
}

bool destination()
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return false;
    if (typeoperande == 254 && indtexte == 0) {
        etatexec = 1;
        return false;
    }
    return true;
}

bool rendretexte(const std::string& texte, bool apres)
{
    if (!destination())
        return true;
    Vexo::rendretexte((apres ? liretextevar(indtexte, numnom) : std::string()) + texte);
    return etatexec != 0;
}

bool lirefichier(const std::string& chemin, std::string& contenu)
{
    if (chemin.empty())
        return false;
    const std::string reel = traduirechemin(0, chemin);
    if (!fichiers::estFichier(reel))
        return false;
    const long long taille = fichiers::taille(reel);
    if (taille < taillemin || taille > taillemax || !fichiers::lire(reel, contenu) || contenu.size() < 2)
        return false;
    contenu.resize(contenu.size() - 2);
    return true;
}

void ecrirefichier(const std::string& chemin, const std::string& texte)
{
    if (chemin.empty())
        return;
    const std::string reel = traduirechemin(0, chemin);
    if (cheminpermis(reel))
        fichiers::ecrire(reel, texte + "\r\n");
    forms::doEvents();
}

} // namespace Vexo::document
