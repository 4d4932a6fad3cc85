/*
 * Small services for the desk: two modal boxes that return their answer as a plain value, readers
 * for lists and "|"-separated texts, and file operations on Windows-style paths. Each works on its
 * arguments alone, apart from the shared box instances, whose fields are set afresh before each
 * showing.
 */
#include "desk/bureau_aides.h"

#include "common/operationfichiers.h"
#include "controls/coollistbox.h"
#include "dialogs/frmopt1.h"
#include "dialogs/frmrequete.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QFileInfo>

namespace Module1::bureau
{

int16_t choix(forms::Form& proprietaire, std::string_view action, std::string_view annuler)
{
    Frmopt1& boite = forms::instance<Frmopt1>();
    boite.typ = 0;
    boite.Bouton2.setCaption(action);
    boite.bouton3.setCaption(annuler);
    // The modal call returns once the box is closed, so the answer is read after it and the
    // captions are set before it.
    boite.show(forms::Modal, &proprietaire);
    return boite.result9;
}

std::string requete(forms::Form& proprietaire, std::string_view legende, std::string_view depart,
                    std::string_view masque)
{
    Frmrequete& boite = forms::instance<Frmrequete>();
    boite.cod = 0;
    boite.pas = std::string(masque);
    boite.Legende1 = std::string(legende);
    boite.leno = std::string(depart);
    boite.show(forms::Modal, &proprietaire);
    return cp1252::trim(boite.Chaine);
}

std::string selection(controls::CoolListBox& liste)
{
    std::string texte;
    const int i = liste.ListIndex();
    // A failed read of the row's text counts as no selection.
    if (i < 0 || !liste.ItemText(i, texte).ok())
        return {};
    return texte;
}

// Skips n bars, then takes the text up to the next one. For "a|b|c" and n = 1 the start moves to 2
// and the result is "b". In the last field no bar is found and the oversized length is cut at the
// end of the text.
std::string champ(std::string_view texte, int n)
{
    std::size_t debut = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t barre = texte.find('|', debut);
        if (barre == std::string_view::npos)
            return {};
        debut = barre + 1;
    }
    return std::string(texte.substr(debut, texte.find('|', debut) - debut));
}

std::string nomreel(std::string_view chemin)
{
    const QFileInfo info(chemins::versLocal(chemin));
    if (info.exists())
        return cp1252::fromUnicode(info.fileName());
    return chemins::nomFichier(chemin);
}

// A missing target takes the whole source in one operation. An existing one is filled entry by
// entry, going down again only where both sides hold a folder of the same name.
void fusionnerdossier(const std::string& source, const std::string& cible, int operation)
{
    if (!fichiers::estDossier(cible)) {
        operationfichiers(source, cible, operation);
        return;
    }
    for (const std::string& nom : fichiers::lister(source, "*", fichiers::Sorte::Tout)) {
        const std::string de = source + "\\" + nom, vers = cible + "\\" + nom;
        if (fichiers::estDossier(de) && fichiers::estDossier(vers)) {
            fusionnerdossier(de, vers, operation);
            continue;
        }
        if (fichiers::estDossier(vers))
            continue; // a file does not replace a folder
        operationfichiers(de, vers, operation);
    }
    // Reached after the contents have been moved; entries passed over above are still in the
    // source then.
    if (operation == operationdeplacer)
        fichiers::supprimerDossierVide(source);
}

void supprimer(const std::string& chemin)
{
    if (fichiers::estFichier(chemin))
        fichiers::supprimerFichier(chemin);
}

} // namespace Module1::bureau
