// The keyword page panel's buttons (xLabel3 6 to 8): a picture pasted into
// the page, the page stored as the keyword's page or one letter's page, the
// keyword backup page opened; and the program manager panel's menu
// (Toolbar6), which opens the archive manager and the text-table editor.
#include "desk/frmvexo.h"

#include "common/preparerimage.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace Module1
{

// A picture chosen from the drive of the data folder goes on the clipboard
// and into the page at its caret.
void FrmVexo::imagepagemot()
{
    ocx::RichTextBox& page = controle<ocx::RichTextBox>("RFText1");
    const std::string racine = cp1252::upper(dossierdonnees.substr(0, 3));
    const std::string choisi = dialogues.image(racine, "*.cbm;*.jpg;*.bmp;*.gif;*.wmf");
    page.setFocus();
    if (choisi.empty() || !fichiers::estFichier(choisi))
        return;
    const QImage image(chemins::versLocal(Vexo2::preparerimage(cp1252::lower(choisi))));
    if (image.isNull())
        return;
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setImage(image);
    page.insererImage(image);
    forms::doEvents();
}

// Stores the page as the chosen letter's page, or, with no letter chosen,
// as the keyword's reference page and its general page.
void FrmVexo::stockerpagemot()
{
    const std::string dossier = cp1252::trim(List1(0).text()), mot = cp1252::trim(List1(1).text());
    if (dossier.empty() || mot.empty())
        return;
    const std::string general = dossierdonnees + "\\keywords\\" + dossier + "\\" + mot;
    if (!fichiers::estFichier(general + ".rtf"))
        return;
    if (!fichiers::estDossier(general))
        fichiers::creerDossier(general);
    forms::ComboBox& lettres = combo("Combo9");
    const bool sanslettre = lettres.listIndex() < 0;
    const std::string cible = general + "\\" + (sanslettre ? "0" : cp1252::trim(lettres.text())) + ".rtf";
    if (fichiers::existe(cible))
        fichiers::supprimerFichier(cible);
    bool reussi = controle<ocx::RichTextBox>("RFText1").saveFile(cible);
    if (sanslettre && reussi) {
        fichiers::supprimerFichier(general + ".rtf");
        reussi = fichiers::copier(cible, general + ".rtf");
        Combo7_Click();
    }
    if (!reussi) {
        dialogues.message("La page n'a pas pu \xEAtre enregistr\xE9"
                          "e.");
        return;
    }
    dialogues.texte(120);
}

// Entry 1 "gestionarch", entry 2 "langage".
void FrmVexo::Toolbar6_Click(int entree)
{
    forms::doEvents();
    for (int n : {21, 9})
        Picture3(n).setVisible(false);
    forms::doEvents();
    if (entree == 1)
        ouvrirpage(17);
    else if (entree == 2)
        ouvrirpage(7);
}

} // namespace Module1
