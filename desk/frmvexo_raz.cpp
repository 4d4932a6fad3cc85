// The program panel put back into a known state: no program (razlpa0), a
// new one-script program from the skeleton (razlpa1) or from the text the
// editor holds (razlpa2).
#include "desk/frmvexo.h"

#include "controls/xp_progressbar.h"
#include "desk/fichiers/programme.h"
#include "platform/forms/application.h"
#include "script/compiler/memoire.h"
#include "script/instructions/fichiers_etat.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "start/motscles.h"

namespace Module1
{

namespace
{

std::string mot(Instr i)
{
    return std::string(motcle(i));
}

} // namespace

std::string FrmVexo::squelette()
{
    const std::string fenetre = "\t" + mot(Instr::WINDOW);
    const std::vector<std::string> lignes = {
        "!\t---",
        "!\tTARVO",
        "!\t---",
        "!",
        mot(Instr::SUBROUTINE) + "(1)",
        "\t" + mot(Instr::MENUBAR) + "(B,0,0,1)",
        fenetre + "(F,2,V1)",
        fenetre + "(A,1152,700)",
        fenetre + "(D,TARVO)",
        fenetre + "(K,1,V1,V2)",
        fenetre + "(G,0,0,0,0,V1,V2)",
        fenetre + "(H,0,0,V1,V2)",
        fenetre + "(L,1)",
        fenetre + "(V)",
        mot(Instr::ENDSUB) + "(A)",
    };
    std::string t;
    for (const std::string& l : lignes)
        t += (t.empty() ? "" : "\r\n") + l;
    return t;
}

void FrmVexo::vueunique()
{
    xcomm2(3).setCaption("1");
    Code15(4).setText("");
    Code15(4).setVisible(false);
    combo("Combo16").setVisible(false);
    combo("Combo17").setVisible(false);
    Text1().setHeight(Picture3(0).height() - Text1().top() - 60);
}

// The script controls and the side panels of the editor hidden.
void FrmVexo::masquerscripts()
{
    controle<controls::XP_ProgressBar>("Bar1").setVisible(false);
    combo("Combo15").setVisible(false);
    Combo3(0).setVisible(false);
    xcomm2(0).setVisible(false);
    xcomm2(4).setVisible(false);
    onglets("Groupes").setVisible(false);
    for (int n : {34, 35, 36, 38, 39, 40, 9, 16})
        Picture3(n).setVisible(false);
    xcomm2(5).setCaption("+");
}

void FrmVexo::razlpa0()
{
    reinitialisermoteur(0);
    if (garderediteur == 0) {
        Text1().setText("");
        masquerscripts();
    }
    Combo1(0).clear();
    Vexo::scriptedite = 0;
    nomprogcourant.clear();
    vueunique();
    repcourant.clear();
    progcourant.clear();
}

// The help pane of the program: empty, in its default characters.
static void viderpaneaide(FrmVexo& f)
{
    ocx::RichTextBox& aide = f.controle<ocx::RichTextBox>("Textdoc1");
    aide.setText("");
    aide.setSelFontName("Arial");
    aide.setSelFontSize(12);
    aide.setSelBold(false);
    aide.setSelItalic(false);
    aide.setSelUnderline(false);
    aide.setSelBullet(false);
    aide.refresh();
}

// The steps that end a new program and the script additions: the editor
// text compiled as a new script, its number listed.
void FrmVexo::nouveauscript()
{
    if (Vexo::scriptedite != 0)
        Combo1(0).setText(std::to_string(Vexo::scriptedite));
    Vexo::scriptedite = 0;
    compilerscript();
    Vexo::etatexec = 0;
    // A text that did not compile keeps the number it is to take: the next
    // compile of the editor installs it there.
    const int numero = Vexo::scriptedite != 0 ? Vexo::scriptedite : Combo1(0).listCount() * 10 + 10;
    Combo1(0).addItem(std::to_string(numero));
    Vexo::scriptedite = int16_t(Combo1(0).listCount() * 10);
    Combo1(0).setText(std::to_string(Vexo::scriptedite));
}

void FrmVexo::razlpa1()
{
    controle<ocx::RichTextBox>("Text14").setText("");
    reinitialisermoteur(0);
    Text1().setText("");
    viderpaneaide(*this);
    Combo1(0).clear();
    forms::cederSiSaisie();
    Text1().setText(squelette());
    nouveauscript();
    nomprogcourant.clear();
    viderpaneaide(*this);
    progcourant.clear();
}

void FrmVexo::razlpa2()
{
    reinitialisermoteur(0);
    viderpaneaide(*this);
    Combo1(0).clear();
    forms::cederSiSaisie();
    nouveauscript();
    nomprogcourant.clear();
    viderpaneaide(*this);
    progcourant.clear();
}

} // namespace Module1
