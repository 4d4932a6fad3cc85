// The recovery copy of the editor's program: written when the session ends
// the program while work is unsaved, before anyone is asked; offered by the
// next open of that program (or, for work that had no name yet, the next
// time the editor opens empty).
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "desk/fichiers/programme.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

constexpr std::string_view questionreprise =
    "Une copie de secours a \xE9t\xE9 gard\xE9"
    "e quand Tarvo a \xE9t\xE9 ferm\xE9 sans r\xE9ponse. La reprendre ?";

} // namespace

std::string FrmVexo::fichiersecourscourant()
{
    const std::string nom = cp1252::trim(nomprogcourant);
    if (nom.empty() || chemincourant.empty())
        return dossierdonnees + "\\vexo\\sans nom.secours";
    return fichiersecours(chemincourant + nomfichierprogramme(nom));
}

bool FrmVexo::ecriresecours()
{
    CopieSecours copie;
    copie.script = Vexo::scriptedite >= 10 ? Vexo::scriptedite : int16_t(10);
    copie.texte = Text1().text();
    copie.travail = textetravail(0, Combo1(0).listCount(), sectiondesign());
    return ecrirecopiesecours(fichiersecourscourant(), copie);
}

void FrmVexo::effacersecours()
{
    fichiers::supprimerFichier(fichiersecourscourant());
}

std::optional<CopieSecours> FrmVexo::reprendresecours(const std::string& fichier)
{
    CopieSecours copie;
    if (!lirecopiesecours(fichier, copie))
        return std::nullopt;
    auto t = [](int n) { return nompropre(texte(n)); };
    questionchoix = std::string(questionreprise);
    // Layout 2: Oui 6, Non 7 (the copy goes), Annuler: kept for later.
    const int16_t reponse = dialogues.choix(2, {t(337), t(18), t(336)});
    if (reponse == 7)
        fichiers::supprimerFichier(fichier);
    if (reponse != 6)
        return std::nullopt;
    // Taken up: from now on the editor holds the work, unsaved.
    fichiers::supprimerFichier(fichier);
    return copie;
}

void FrmVexo::reprendresecourssansnom()
{
    if (!cp1252::trim(nomprogcourant).empty() || !cp1252::trim(Text1().text()).empty())
        return;
    if (const std::optional<CopieSecours> copie = reprendresecours(fichiersecourscourant()))
        Text1().setText(copie->texte);
}

} // namespace Module1
