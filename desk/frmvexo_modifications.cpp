// Unsaved work in the program editor: a script compiled since the program
// was stored, or an editor text that differs from the script it lists.
// Before something replaces the editor's program, the user is asked
// whether to store the changes first.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "platform/text/cp1252.h"
#include "script/compiler/listeur.h"
#include "script/compiler/memoire.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The text without its carriage returns and outer blanks and line ends.
std::string sansfinsdeligne(std::string_view texte)
{
    std::string r;
    for (char c : texte)
        if (c != '\r')
            r += c;
    const std::size_t debut = r.find_first_not_of(" \t\n");
    if (debut == std::string::npos)
        return {};
    return r.substr(debut, r.find_last_not_of(" \t\n") - debut + 1);
}

} // namespace

// True when the editor text is not what the program store holds for the
// script it shows (a script never compiled counts as changed).
static bool textemodifie(FrmVexo& f)
{
    const std::string texte = sansfinsdeligne(f.Text1().text());
    if (texte.empty())
        return false;
    std::string listage;
    if (Vexo::scriptedite == 0 || !Vexo::listerscript(Vexo::scriptedite, listage))
        return true;
    return sansfinsdeligne(listage) != texte;
}

bool FrmVexo::modificationsnonenregistrees()
{
    return programmemodifie != 0 || textemodifie(*this);
}

bool FrmVexo::gardermodifications()
{
    if (!modificationsnonenregistrees())
        return true;
    auto t = [](int n) { return nompropre(texte(n)); };
    questionchoix = t(138) + " ?";
    // Layout 2: Bouton2 answers 6, bouton5 7, bouton3 (full width) 8.
    const int16_t reponse = dialogues.choix(2, {t(337), t(18), t(336)});
    if (reponse == 7) {
        programmemodifie = 0;
        return true;
    }
    if (reponse != 6)
        return false;
    if (textemodifie(*this)) {
        compilerscript();
        if (Vexo::etatexec != 0) {
            // The message said where; the text stays for the user to mend.
            Vexo::etatexec = 0;
            return false;
        }
    }
    if (cp1252::trim(nomprogcourant).empty())
        enregistrersous(0);
    else
        sstocker2(0);
    return programmemodifie == 0;
}

} // namespace Module1
