// The one handler of the eighteen lists Combo1(0..17): the script shown in
// the editor (0), the font of the three rich-text panes' selection (1 to
// 6), the icon set (7), the documentation folder (11) and the picture and
// object libraries (12 to 17).
#include "desk/frmvexo.h"

#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"

namespace Module1
{

namespace
{

// The pane whose tool bar holds lists 2k - 1 and 2k.
const char* volet(int index)
{
    switch ((index + 1) / 2) {
    case 1:
        return "RFText1";
    case 2:
        return "Doc3";
    default:
        return "Textdoc1";
    }
}

} // namespace

void FrmVexo::Combo1_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    if (unsigned(index) > 17)
        return;
    if (index == 0) {
        const std::string numero = cp1252::trim(Combo1(0).text());
        if (numero.empty())
            return;
        numtext::toInt16(numtext::val(numero), Vexo::scriptedite);
        decoderbloc();
        return;
    }
    if (index <= 6) {
        ocx::RichTextBox& pane = controle<ocx::RichTextBox>(volet(index));
        const std::string texte = Combo1(index).text();
        if (index % 2 == 1) {
            pane.setSelFontName(texte);
        } else {
            std::size_t lu = 0;
            const double taille = numtext::val(texte, &lu);
            if (lu > 0 && taille > 0)
                pane.setSelFontSize(taille);
        }
        pane.setFocus();
        return;
    }
    if (index == 7) {
        affichericones(Combo1(7).listIndex());
        forms::doEvents();
        return;
    }
    if (index == 11) {
        const std::string nom = cp1252::trim(Combo1(11).text());
        if (nom.empty())
            return;
        const std::string dossier = dossierdonnees + "\\documentation\\" + nom + "\\";
        if (dossier == dossierdoc)
            return;
        dossierdoc = dossier;
        viderbarredocs();
        return;
    }
    if (index == 10)
        return choixsite();
    if (index == 8 || index == 9)
        return index == 8 ? choixjeux() : choixarchives();
    if (index >= 12)
        choixbibliotheque(index);
}

} // namespace Module1
