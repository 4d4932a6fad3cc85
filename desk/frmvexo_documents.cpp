// The three document panes: the program's help Textdoc1 (1), the
// documentation page Doc3 (2) and the keyword page RFText1 (3), each with
// its swatch, font combos and seven formatting buttons; the help
// document's store, reload and topic headings.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

#include <cmath>

namespace Module1
{

namespace
{

struct Volet {
    const char* texte;
    int nuancier, police, taille;
};

constexpr Volet volets[4] = {{"", 0, 0, 0}, {"Textdoc1", 0, 5, 6}, {"Doc3", 1, 3, 4}, {"RFText1", 2, 1, 2}};

} // namespace

ocx::RichTextBox& FrmVexo::voletdoc(int volet)
{
    return controle<ocx::RichTextBox>(volets[std::clamp(volet, 1, 3)].texte);
}

void FrmVexo::initpolicesdocs(int mode)
{
    if (mode < 1 || mode > 3) {
        forms::doEvents();
        return;
    }
    const Volet& v = volets[mode];
    ocx::RichTextBox& volet = voletdoc(mode);
    // The alignment is no part of the reset.
    const std::optional<int> alignement = volet.selAlignment();
    volet.setText("");
    if (alignement)
        volet.setSelAlignment(*alignement);
    volet.setFocus();
    forms::doEvents();
    volet.setSelItalic(false);
    volet.setSelBold(false);
    volet.setSelUnderline(false);
    volet.setSelBullet(false);
    volet.setSelFontName("Arial");
    Combo1(v.police).setText("Arial");
    volet.setSelFontSize(12);
    Combo1(v.taille).setText("12");
    boutonsdocs[std::size_t(mode)] = {};
    montrerboutonsdoc(mode);
    forms::doEvents();
    volet.refresh();
    forms::doEvents();
}

// The pane's selection shown in its swatch, combos and buttons.
void FrmVexo::refleterdoc(int mode)
{
    if (tictac != 0)
        Form_Click();
    const Volet& v = volets[std::clamp(mode, 1, 3)];
    ocx::RichTextBox& volet = voletdoc(mode);
    if (const auto c = volet.selColor())
        controle<forms::PictureBox>("Picture18", v.nuancier).setBackColor(*c);
    Combo1(v.police).setText(volet.selFontName().value_or(""));
    if (const auto t = volet.selFontSize()) {
        const long n = std::lrint(*t); // halves to the even number
        if (n != 0)
            Combo1(v.taille).setText(std::to_string(n));
    }
    forms::cederSiSaisie();
    volet.setFocus();
    std::array<bool, 8>& b = boutonsdocs[std::size_t(std::clamp(mode, 1, 3))];
    b[1] = volet.selBold().value_or(false);
    b[2] = volet.selItalic().value_or(false);
    b[3] = volet.selUnderline().value_or(false);
    b[4] = volet.selBullet().value_or(false);
    const std::optional<int> a = volet.selAlignment();
    b[5] = a == ocx::rtfLeft;
    b[6] = a == ocx::rtfCenter;
    b[7] = a == ocx::rtfRight;
    montrerboutonsdoc(mode);
    forms::cederSiSaisie();
    volet.setFocus();
}

// A pane's swatch: the colour chooser from the selection's colour; the
// colour adopted goes to the swatch and the selection.
void FrmVexo::nuancier_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    if (index < 0 || index > 2)
        return;
    const int mode = index + 1;
    ocx::RichTextBox& volet = voletdoc(mode);
    const auto choisie = dialogues.couleur(int32_t(volet.selColor().value_or(0)));
    if (!choisie)
        return;
    controle<forms::PictureBox>("Picture18", volets[mode].nuancier).setBackColor(gdi::Couleur(*choisie));
    volet.setSelColor(gdi::Couleur(*choisie));
    volet.setFocus();
}

// Buttons 1 to 7 of a pane's toolbar: an attribute goes on only where the
// whole selection lacks it, a mixed selection loses it.
void FrmVexo::formaterdoc(int mode, int bouton)
{
    ocx::RichTextBox& volet = voletdoc(mode);
    switch (bouton) {
    case 1:
        volet.setSelBold(volet.selBold() == false);
        break;
    case 2:
        volet.setSelItalic(volet.selItalic() == false);
        break;
    case 3:
        volet.setSelUnderline(volet.selUnderline() == false);
        break;
    case 4:
        volet.setSelBullet(volet.selBullet() == false);
        break;
    case 5:
        volet.setSelAlignment(ocx::rtfLeft);
        break;
    case 6:
        volet.setSelAlignment(ocx::rtfCenter);
        break;
    case 7:
        volet.setSelAlignment(ocx::rtfRight);
        break;
    default:
        return;
    }
    refleterdoc(mode);
    forms::doEvents();
}

// Toolbar1: the formatting buttons, then 9 store, 10 reload, 11 a topic
// heading of the program's help document.
void FrmVexo::Toolbar1_Bouton(int bouton)
{
    ocx::RichTextBox& aide = voletdoc(1);
    const std::string fichier = ddncourant + "\\Doc.rtf";
    if (bouton >= 1 && bouton <= 7) {
        formaterdoc(1, bouton);
        return;
    }
    switch (bouton) {
    case 9:
        if (ddncourant.empty())
            break;
        // Through a work file renamed over the old one.
        fichiers::ecrire(fichier, aide.textRTF());
        dialogues.texte(120);
        break;
    case 10:
        if (ddncourant.empty() || !fichiers::estFichier(fichier))
            break;
        initpolicesdocs(1);
        aide.loadFile(fichier);
        break;
    case 11: {
        if (!dialogues.demande(nompropre(texte(190)), ""))
            return;
        const std::string sujet = cp1252::trim(reponsedemande);
        if (sujet.empty())
            return;
        aide.setFocus();
        aide.setSelText("[DOC]" + sujet + " :");
        aide.refresh();
        break;
    }
    default:
        break;
    }
    refleterdoc(1);
    forms::doEvents();
}

} // namespace Module1
