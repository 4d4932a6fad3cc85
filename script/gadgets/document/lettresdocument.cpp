/*
 * Gives text results back to string variables, and reads and writes the small text files of the
 * document instructions. rendretexte has destination decode the target operand before it stores
 * the text, and etatexec tells the handler whether to stop. lirefichier drops the two bytes that
 * ecrirefichier adds, so the two must change together.
 */
#include "script/gadgets/document/lettresdocument.h"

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
    // The size is tested again after reading, because the resize below would wrap round on fewer
    // than two bytes.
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
