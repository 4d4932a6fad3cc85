/*
 * Collects the settings of an inline frame and works out the relative path from the edited page to
 * the file it shows. The opener sets chemin and chemin1 before concevoir runs, which resets the
 * results and fills the folder list. Choosing a folder makes listerfichiers fill the file list,
 * and exporter then turns the controls into the ifram strings. ifr becomes 1 only when a complete
 * result is ready, so it must be tested before the strings are read.
 */
#include "tools/web/dialogs/frmtexte3.h"

#include "common/nompropre.h"
#include "dialogs/apparence.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/web/dialogs/presentation.h"
#include "tools/web/page/tableau.h"

namespace Module1
{

Frmtexte3::Frmtexte3() : DialogueWeb("Frmtexte3")
{
    FlatBtn1.onClick = [this] { quitter(); };
    Label6.onClick = [this] { exporter(); };
    brancherunites(Check1, Text2, Check2, Text3);
    Combo3.onClick = [this] {
        forms::cederSiSaisie();
        listerfichiers();
    };
}

Frmtexte3::~Frmtexte3() = default;

void Frmtexte3::concevoir()
{
    presenterdialogue(*this, 6510, 2970, ancredroite, ancrehaut);
    boutonplat(FlatBtn1);
    boutonplat(Label6);
    boutonsreponse(FlatBtn1, Label6, 2880, 4530, 360, 1590);
    legendeslignes(Picture1, Label1, {624, 680, 681, 682, 683}, 360, 885, 2295, 1815);
    Text1.move(2880, 840, 3255, 330);
    Check1.move(2880, 1240, 495, 255);
    Text2.move(3480, 1200, 2655, 330);
    Check2.move(2880, 1590, 495, 255);
    Text3.move(3480, 1560, 2655, 330);
    Combo3.move(2880, 1920, 1600, 330);
    Combo2.move(4530, 1920, 1600, 330);
    Combo1.move(2880, 2280, 3255, 330);
    Check1.setCaption("%");
    Check2.setCaption("%");
    for (forms::TextBox* t : {&Text1, &Text2, &Text3})
        t->setAlignment(2);
    tabulationsoff(*this);
    habiller();
    forms::cederSiSaisie();
    ifram.clear();
    ifram1.clear();
    ifram2.clear();
    ifram3.clear();
    ifram4.clear();
    // Stays 0 if the dialog is closed without an export, which tells the opener to ignore the
    // strings.
    ifr = 0;
    Text1.setText("");
    Text2.setText("100");
    Text3.setText("100");
    Combo1.clear();
    Combo1.addItem(texte(655));
    Combo1.addItem(texte(656));
    Combo1.setText(texte(656));
    // The folders that show (neither hidden nor read-only), none chosen.
    Combo3.clear();
    Combo2.clear();
    for (const std::string& d : dossierssite(chemin))
        Combo3.addItem(d);
    forms::cederSiSaisie();
}

void Frmtexte3::listerfichiers()
{
    Combo2.clear();
    const std::string choisi = cp1252::trim(Combo3.text());
    if (choisi.empty())
        return;
    // The entry texte(164) stands for the site's folder itself; any other entry is a folder
    // directly under it.
    const std::string dossier = choisi == texte(164) ? chemin : chemins::joindre(chemin, choisi);
    for (const char* motif : {"*.html", "*.rtf"})
        for (const std::string& f : fichiers::lister(dossier, motif, fichiers::Sorte::Fichiers))
            Combo2.addItem(f);
}

void Frmtexte3::exporter()
{
    // An empty name, width or height makes the command do nothing, and the dialog stays open.
    if (Text1.text().empty() || Text2.text().empty() || Text3.text().empty())
        return;
    ifram = cp1252::trim(Text1.text());
    ifram1 = cp1252::trim(Text2.text());
    ifram2 = cp1252::trim(Text3.text());
    ifram5 = Check1.value() == 1 ? "%" : "px";
    ifram6 = Check2.value() == 1 ? "%" : "px";
    // The border is "0" for texte(656), the entry preselected by concevoir, and "1" for anything
    // else.
    ifram3 = Combo1.text() == texte(656) ? "0" : "1";
    const std::string fichier = cp1252::trim(Combo2.text());
    // The strings above are already filled at this point, but ifr is still 0 and the dialog stays
    // open.
    if (fichier.empty())
        return;
    const std::string dossier = Combo3.text();
    // The bar shows a theme's folder with blanks for its "_": both name the
    // page's own folder.
    const auto lisible = [](const std::string& s) { return cp1252::replaceAll(cp1252::trim(s), "_", " "); };
    // The page's own folder needs the bare file name. "Cours_de_maths" and "cours de maths" count
    // as the same folder here.
    if (dossier == chemin1 || dossier == texte(164) ||
        cp1252::equalsNoCase(lisible(dossier), lisible(chemin1)))
        ifram4 = fichier;
    else if (chemin1 != texte(696) && chemin1 != texte(697))
        ifram4 = "../" + cp1252::trim(dossier) + "/" + fichier;
    else
        ifram4 = cp1252::trim(dossier) + "/" + fichier;
    // Applied to the whole path, so blanks in the folder and in the file name both become
    // underscores.
    ifram4 = cp1252::replaceAll(ifram4, " ", "_");
    ifr = 1;
    quitter();
}

} // namespace Module1
