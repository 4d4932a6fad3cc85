// The side bar (its entries open the tools, the desk's site, the program
// editor, the start chooser and the desks' and managers' sub-menus), the
// system-bar icons' clicks, the desk-name label, the title strip's place,
// and the system bar's own click that toggles the desk's memo notes.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "desk/bureau_aides.h"
#include "desk/fichiers/motdepasse.h"
#include "desk/fichiers/optionsbureau.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/documents.h"
#include "start/globales.h"
#include "start/options.h"
#include "start/textes.h"

#include <cmath>

namespace Module1
{

namespace
{

constexpr gdi::Couleur notesbureau = 0xAEF0F4, survolnotes = 0xCEF0F4, notesprogramme = 0xEEEEEE;

} // namespace

void FrmVexo::Image1_MouseDown(int, int bouton)
{
    if (bouton == forms::vbRightButton && modeclient() == 0)
        etatclic = 2;
}

void FrmVexo::Image1_Click(int index)
{
    if (managerdepuisbureau == 2) {
        Image2_Click(9);
        return;
    }
    if (etatclic == 2) {
        etatclic = 0;
        return;
    }
    if (InfoBulle1().visible())
        InfoBulle1().Arreter();
    if (tictac != 0)
        Form_Click();
    cacherpanneaux({42, 55, 46, 48, 63, -1, 50});
    finirexecutionbureau(false);
    switch (index) {
    case 0:
        Picture3(44).zorder(0);
        Picture3(44).setVisible(true);
        Picture3(57).setHeight(Picture3(44).height());
        break;
    case 2:
        if (!Label2(30).visible())
            break;
        Picture3(49).zorder(0);
        Picture3(49).setVisible(true);
        Picture3(57).setHeight(Picture3(49).height());
        Barsys1().zorder(0);
        break;
    case 3: {
        // The desk's site in the site browser (tool window 20).
        const std::string page = dossierdonnees + "\\vexo\\vexo3\\projet" + std::to_string(bpgbur) +
                                 "\\common-ddn\\wwwroot\\htdocs\\index.html";
        if (!fichiers::estFichier(page))
            break;
        Picture3(57).setVisible(false);
        forms::doEvents();
        if (!sitebureau) {
            documents::ouvrir(page);
            break;
        }
        if (tictac != 0)
            break;
        gti = 0;
        garderediteur = 1;
        progsauve = nomprogcourant;
        repsauve = repcourant;
        projetsauve = projetcourant;
        tictac = 20;
        verrououtil = 1;
        sitebureau(page);
        break;
    }
    case 4:
        Picture3(57).setVisible(false);
        forms::doEvents();
        if (!motdepasseclient())
            break;
        projetchoisi.clear();
        repertoirechoisi.clear();
        progchoisi.clear();
        cacherpanneaux({41, 42, 45});
        stylebureau = 1;
        forms::doEvents();
        Image2_Click(9);
        break;
    case 5:
        Picture3(57).setVisible(false);
        cacherpanneaux({-2});
        if (modeaffichage == 0) {
            placerbandeau();
            Picture3(47).zorder(0);
            Picture3(47).setVisible(true);
            forms::doEvents();
        }
        razlpa0();
        combolpa();
        onglets("Onglet").setCurrentTab(0);
        Onglet_Click();
        forms::doEvents();
        listesarefaire = 0;
        forms::doEvents();
        Toolbar1().setBackColor(0xEEEEEE);
        Picture3(41).setVisible(false);
        stylebureau = 0;
        bureauvisible = 0;
        forms::doEvents();
        reprendresecourssansnom();
        break;
    case 26:
        cacherpanneaux({57, -2});
        motdepasseclient();
        break;
    case 8:
        Picture3(57).setVisible(false);
        ouvrirdocumentation();
        break;
    case 27:
    case 28: {
        // The players over the whole screen, modal, when installed.
        Picture3(57).setVisible(false);
        const Outil& lecteur = outils_[index == 27 ? 2 : 21];
        if (!lecteur.pleinecran) {
            outilabsent();
            break;
        }
        animer("Animat1");
        lecteur.pleinecran();
        break;
    }
    case 6:
        // The book reader, over the whole screen, when the book tool is installed.
        Picture3(57).setVisible(false);
        if (!outils_[3].pleinecran) {
            outilabsent();
            break;
        }
        outils_[3].pleinecran();
        break;
    default:
        lancerprogbarre(index);
        break;
    }
}

// The desk password, when the client mode locks the desk and one is set:
// true when the desk may go on (nothing asked, or the right answer, which
// opens the lock).
bool FrmVexo::motdepasseclient()
{
    const std::string motdepasse = optionsdemarrage.motdepasse;
    if (modeclient() != -1 || motdepasse.empty())
        return true;
    const std::string reponse = bureau::requete(*this, nompropre(texte(394)), "", "*");
    if (reponse.empty() || !motdepassecorrect(motdepasse, reponse))
        return false;
    if (formeclaire(motdepasse)) {
        // A password kept in clear by an older file: from now on its hash.
        optionsdemarrage.motdepasse = hachermotdepasse(reponse);
        if (!fichieroptions.empty() && fichiers::estFichier(fichieroptions))
            remplacermotdepasse(fichieroptions, optionsdemarrage.motdepasse);
        Text9(16).setText(optionsdemarrage.motdepasse);
        Text9(17).setText(optionsdemarrage.motdepasse);
    }
    modeclient() = 0;
    Confprotb();
    return true;
}

// The memo notes closed, the side-bar menu shown or hidden in turn.
void FrmVexo::basculermenulateral()
{
    if (Picture3(67).visible()) {
        Picture3(67).setVisible(false);
        if (Picture3(67).backColor() != notesprogramme)
            RoundPict(1).setVisible(false);
        Picture3(67).setTop(1880);
    }
    if (Picture3(57).visible()) {
        Picture3(57).setVisible(false);
        return;
    }
    Picture3(44).setVisible(false);
    Picture3(49).setVisible(false);
    Picture3(57).setHeight(hauteurmenulateral);
    Picture3(57).zorder(0);
    Barsys1().zorder(0);
    Picture3(57).setVisible(true);
}

void FrmVexo::Label7_Click(int index)
{
    if (index != 0 || modeclient() == -1)
        return;
    basculermenulateral();
    Image1_Click(0);
}

void FrmVexo::placerbandeau()
{
    Picture3(47).setTop(scaleHeight() - 480);
    Image4(31).setVisible(false);
    Label2(42).setVisible(false);
    Image2(24).setVisible(true);
    Image2(20).setVisible(true);
    Image4(4).setVisible(true);
}

void FrmVexo::Barsys1_Click()
{
    forms::PictureBox& notes = Picture3(67);
    if (notes.visible()) {
        notes.setVisible(false);
        RoundPict(1).setVisible(false);
    } else {
        Picture3(57).setVisible(false);
        if (!Image1(26).visible()) {
            // Centred in the window's height below a band as high as the bar.
            const long b = std::lround(Barsys1().height()) * forms::TWIPS_PAR_PIXEL;
            notes.setTop(float(std::lround(scaleHeight() - float(b) - notes.height()) / 2 + b));
            auto pixels = [](float twips) { return float(std::lround(twips) / forms::TWIPS_PAR_PIXEL); };
            RoundPict(1).move(pixels(notes.left()) - 8, pixels(notes.top()) - 8, pixels(notes.width()) + 16,
                              pixels(notes.height()) + 16);
            RoundPict(1).zorder(0);
            RoundPict(1).setVisible(true);
            notes.setVisible(true);
        }
    }
    if (notes.backColor() != notesbureau) {
        dossiermemo = dossierracine + "\\COMMON\\data\\Memo\\Tarvo\\";
        listerdossiersnotes();
        Text15(12).setText("");
        notes.setBackColor(notesbureau);
        Text15(12).setBackColor(notesbureau);
        List1(8).setBackColor(notesbureau);
        for (int i = 1; i <= 7; ++i) {
            controls::FlatBtn& bouton = controle<controls::FlatBtn>("Bnote", i);
            bouton.setColor(notesbureau);
            bouton.setMouseOnColor(survolnotes);
            bouton.setBackColor(notesbureau);
        }
    }
    notes.zorder(0);
}

} // namespace Module1
