// The notes pane Picture3(19): the program's nine note pages by tab of
// Onglet4, written back by its button "Mémoriser".
#include "desk/frmvexo.h"

#include "desk/fichiers/pagesinfo.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"

namespace Module1
{

void FrmVexo::chargerpageinfo(bool vider)
{
    ocx::RichTextBox& notes = controle<ocx::RichTextBox>("Text14");
    if (vider)
        notes.setText("");
    const std::string dossier = dossierpagesinfo(chemincourant, nomprogcourant);
    if (dossier.empty())
        return;
    if (!fichiers::estDossier(dossier))
        fichiers::creerDossier(dossier);
    const std::string page = fichierpageinfo(dossier, onglets("Onglet4").CurrentTab());
    if (fichiers::estFichier(page) && notes.setFileName(page))
        return;
    notes.setText("");
    notes.refresh();
}

void FrmVexo::Onglet4_Click()
{
    if (tictac != 0)
        Form_Click();
    chargerpageinfo(true);
}

void FrmVexo::memoriserpageinfo()
{
    if (tictac != 0)
        Form_Click();
    const std::string dossier = dossierpagesinfo(chemincourant, nomprogcourant);
    if (dossier.empty())
        return;
    if (!fichiers::estDossier(dossier))
        fichiers::creerDossier(dossier);
    ecrirepageinfo(fichierpageinfo(dossier, onglets("Onglet4").CurrentTab()),
                   controle<ocx::RichTextBox>("Text14").text());
}

// The popup entry "Commentaires": the pane in front, the page of the
// current tab loaded only while the pane is empty.
void FrmVexo::ouvrircommentaires()
{
    Picture3(19).zorder(0);
    Picture3(19).setVisible(true);
    btoolbar17(34).zorder(0);
    for (int n : {35, 36, 38, 39, 40, 9, 16})
        Picture3(n).setVisible(false);
    forms::doEvents();
    ocx::RichTextBox& notes = controle<ocx::RichTextBox>("Text14");
    if (!notes.text().empty())
        return;
    forms::Font police = notes.font();
    police.setName("Arial");
    police.setSize(10);
    notes.setFont(police);
    chargerpageinfo(false);
}

} // namespace Module1
