/*
 * Edits copies of a page's title, description and keywords, and writes them back to the same
 * public fields on acceptance. concevoir splits the keyword string into the list, ajouter and
 * supprimer work on that list alone, and exporter joins it again. Until exporter runs, the public
 * values stay as the opener set them.
 */
#include "tools/web/dialogs/frmpage.h"

#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/questions.h"
#include "tools/web/dialogs/presentation.h"

namespace Module1
{

FrmPage::FrmPage() : Form("FrmPage")
{
    boutonannuler(*this, Label8, ok);
    FlatBtn1.onClick = [this] { exporter(); };
    FlatBtn2.onClick = [this] { ajouter(); };
    FlatBtn3.onClick = [this] { supprimer(); };
    FlatBtn4.onClick = [this] { List1.clear(); };
    demande = [this] { return reponse(texte(703), "", this); };
}

void FrmPage::concevoir()
{
    presenterdialogue(*this, 9075, 3810, ancredroite, ancrehaut);
    for (controls::FlatBtn* b : {&Label8, &FlatBtn1, &FlatBtn2, &FlatBtn3, &FlatBtn4})
        boutonplat(*b);
    Label8.move(2520, 360, 3030, 330);
    FlatBtn1.move(5610, 360, 3030, 330);
    Check1.move(360, 880, 1935, 255);
    Check2.move(360, 1240, 1935, 255);
    Check3.move(360, 2380, 1935, 255);
    Text1.move(2520, 840, 6120, 315);
    Text1.setAlignment(2);
    Text2.setMultiLine(true);
    Text2.setScrollBars(2);
    Text2.move(2520, 1200, 6120, 1080);
    List1.move(2520, 2320, 4455, 1080);
    FlatBtn2.move(7050, 2325, 1590, 330);
    FlatBtn3.move(7050, 2700, 1590, 330);
    FlatBtn4.move(7050, 3075, 1590, 330);
    Label8.setCaption(texte(2));
    FlatBtn1.setCaption(texte(3));
    Check1.setCaption(texte(190));
    Check2.setCaption(texte(701));
    Check3.setCaption(texte(702));
    FlatBtn2.setCaption(texte(703));
    FlatBtn3.setCaption(texte(25));
    FlatBtn4.setCaption(texte(151));
    tabulationsoff(*this);
    // Each box starts ticked when its value isn't empty, so accepting without a change hands the
    // existing values back.
    Check1.setValue(Titre.empty() ? 0 : 1);
    Text1.setText(Titre);
    Check2.setValue(description.empty() ? 0 : 1);
    Text2.setText(description);
    Check3.setValue(keywords.empty() ? 0 : 1);
    List1.clear();
    std::size_t debut = 0;
    // Splits at the commas and drops blank pieces. For "a, b" (size 4) the pieces are 0 to 1 and 2
    // to 4, giving "a" and "b"; debut then becomes 5 and the loop ends. An empty string makes one
    // pass and adds nothing.
    while (debut <= keywords.size()) {
        std::size_t fin = keywords.find(',', debut);
        if (fin == std::string::npos)
            fin = keywords.size();
        if (const std::string mot = cp1252::trim(keywords.substr(debut, fin - debut)); !mot.empty())
            List1.addItem(mot);
        debut = fin + 1;
    }
}

void FrmPage::exporter()
{
    Titre = Check1.value() == 1 ? Text1.text() : std::string();
    description = Check2.value() == 1 ? Text2.text() : std::string();
    keywords.clear();
    // The separator goes before each word but the first, so three words give "a, b, c", which
    // concevoir can split again.
    if (Check3.value() == 1)
        for (int i = 0; i < List1.listCount(); ++i)
            keywords += (i ? ", " : "") + List1.list(i);
    ok = 1;
    unload();
}

void FrmPage::ajouter()
{
    const auto saisi = demande();
    if (!saisi)
        return;
    // Trimming and lower-casing come before the duplicate test, so " Jardin " is refused when
    // "jardin" is already listed.
    const std::string mot = cp1252::lower(cp1252::trim(*saisi));
    if (mot.empty())
        return;
    for (int i = 0; i < List1.listCount(); ++i)
        if (List1.list(i) == mot)
            return;
    List1.addItem(mot);
}

void FrmPage::supprimer()
{
    // The index is negative when no word is selected, and nothing is removed then.
    if (const int i = List1.listIndex(); i >= 0)
        List1.removeItem(i);
}

} // namespace Module1
