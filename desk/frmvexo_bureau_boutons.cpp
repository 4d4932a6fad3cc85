// The desk's bar buttons (start buttons, side-bar menu button, show-the-
// desk and back-to-the-desk buttons, the desks' rename icons) and the one
// click handler of the Label2 labels (side-bar entries, desk names,
// managers, the title strip, the designer's colour swatches).
#include "desk/frmvexo.h"

#include "dialogs/dialogues.h"
#include "dialogs/frmcoul.h"
#include "dialogs/frmgadget.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"
#include "start/options.h"

namespace Module1
{

// The panel command that brings the desk back.
void FrmVexo::revenirbureau()
{
    if (tictac != 0)
        Form_Click();
    finirexecutionbureau(false);
    Picture3(45).setVisible(false);
    Picture3(41).zorder(0);
    Picture3(41).setVisible(true);
    stylebureau = 1;
    bureauvisible = 1;
    banquememo = projetcourant;
    repertoirememo = repcourant;
    progmemo = nomprogcourant;
    listesarefaire = !banquememo.empty() && !repertoirememo.empty() && !progmemo.empty() ? 1 : 0;
}

void FrmVexo::Image4_Click(int index)
{
    if (index == 3 && managerdepuisbureau == 2) {
        Image2_Click(9);
        return;
    }
    if (index >= 17 && index <= 28) {
        renommerbureau(index - 16);
        return;
    }
    if (index >= 5 && index <= 16)
        return;
    if (InfoBulle1().visible())
        InfoBulle1().Arreter();
    if (tictac != 0)
        Form_Click();
    cacherpanneaux({42, 48, 55, 46, 63, -1, 50});
    if ((index == 4 || index == 31) && controle<forms::PictureBox>("Picture33").visible() &&
        barre("Toolbar5").visible())
        Image2_Click(9);
    else
        finirexecutionbureau(index != 4 && index != 31);
    switch (index) {
    case 3:
    case 29:
        cacherpanneaux({57, 45});
        if (modeclient() == -1 && optionsdemarrage.menudemarrer == 0)
            return;
        Picture3(42).setVisible(true);
        Picture3(42).zorder(0);
        Barsys1().zorder(0);
        break;
    case 4:
    case 31:
        Picture3(45).setVisible(false);
        Picture3(41).zorder(0);
        Picture3(41).setVisible(true);
        stylebureau = 1;
        bureauvisible = 1;
        forms::doEvents();
        if (!Picture3(42).visible()) {
            Picture3(42).setVisible(true);
            Picture3(42).zorder(0);
            Barsys1().zorder(0);
        }
        break;
    case 30:
        basculermenulateral();
        break;
    case 32:
        cacherpanneaux({-2});
        if (modeaffichage != 0) {
            revenirbureau();
        } else if (tictac == 1 || tictac == 2 || tictac == 3 || tictac == 18) {
            // A tool still loading when the protocol ran: closed by its own unload.
            if (const Outil& outil = outils_[std::size_t(tictac)]; outil.decharger)
                outil.decharger();
        } else if (!Picture3(41).visible()) {
            revenirbureau();
        }
        forms::doEvents();
        break;
    default:
        break;
    }
}

void FrmVexo::Label2_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    if (index == 42) {
        Picture3(42).setVisible(false);
        cacherpanneaux({55, 45, 50, 46, 63, -1});
        return;
    }
    finirexecutionbureau(false);
    cacherpanneaux({48, -1});
    switch (index) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
        couleurnuance(index);
        return;
    case 7:
        Image1_Click(4);
        return;
    case 8:
        Image1_Click(0);
        return;
    case 9:
        Image1_Click(2);
        return;
    case 10:
        Image1_Click(3);
        return;
    case 12:
        Image1_Click(5);
        return;
    case 13:
        Image1_Click(6);
        return;
    case 14:
        Image1_Click(8);
        return;
    case 56:
        Image1_Click(27);
        return;
    case 57:
        Image1_Click(28);
        return;
    default:
        break;
    }
    if (index >= 15 && index <= 26) {
        changerbureau(index - 14);
        return;
    }
    if (index >= 30 && index <= 41) {
        Picture3(57).setVisible(false);
        managerdepuisbureau = 2;
        ccontexte_Click(index - 18);
    }
}

// A colour swatch of the designer's window page: the colour chooser starts
// from the swatch's colour; an adopted colour goes to the swatch and to the
// box its tag names.
void FrmVexo::couleurnuance(int index)
{
    forms::Label& nuance = Label2(index);
    Frmcoul& choix = forms::instance<Frmcoul>();
    choix.aflour.clear();
    choix.aflour1.clear();
    choix.aflou1 = 0;
    choix.colr1 = 1;
    choix.Colr = int32_t(nuance.backColor());
    choix.show(forms::Modal, this);
    if (choix.flour == 0)
        return;
    nuance.setBackColor(gdi::Couleur(choix.Colr));
    const int boite = int(numtext::val(nuance.tag()));
    Text4(boite).setText(cp1252::trim(numtext::text(choix.Colr)));
    if (index == 0 && combo("Combo14").listIndex() == 4 && Check1(3).value() == 0) {
        Label2(1).setBackColor(nuance.backColor());
        Text4(9).setText(Text4(2).text());
    }
    afficheth();
}

} // namespace Module1
