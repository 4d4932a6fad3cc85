// The jump from the designer to an element's event block: the editor
// shows the script that the element's tag names, with the block's heading
// appended as a commented skeleton when the script lacks it, compiled, and
// the caret on the heading.
#include "desk/frmvexo.h"

#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"
#include "script/runwindow/etatfenetre.h"
#include "start/motscles.h"

#include <algorithm>

namespace Module1
{

namespace
{

constexpr int typemenu = 50;

// A whole number at the head of a tag's half; 0 when there is none (held
// within the 32-bit range).
int nombre(const std::string& texte)
{
    const std::string t = cp1252::trim(texte);
    if (t.empty())
        return 0;
    return int(std::clamp(numtext::val(t), -2147483648.0, 2147483647.0));
}

// Only blanks are trimmed: the line ends stay.
std::string sansblancs(const std::string& texte)
{
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

} // namespace

void FrmVexo::ouvrebloc(int conteneur, int type, int index)
{
    std::optional<std::string> tag;
    if (type == typemenu)
        tag = tagmenu;
    else if (tagelement)
        tag = tagelement(conteneur, type, index);
    if (!tag || tag->empty() || *tag == "0:0")
        return;
    // Without a colon there is neither a script nor a block.
    const std::size_t deuxpoints = tag->find(':');
    if (deuxpoints == std::string::npos)
        return;
    const int a = nombre(tag->substr(0, deuxpoints));
    const int b = nombre(tag->substr(deuxpoints + 1));
    const int s = a / 10;
    if (s < 1 || s > Combo1(0).listCount() || b < 1)
        return;

    // The editor's script page in front, the designer and the side panels away.
    controls::KLBTab& onglet = onglets("Onglet");
    if (onglet.CurrentTab() != 0) {
        onglet.setCurrentTab(0);
        Onglet_Click();
    } else if (TabStrip2().courant() != 1) {
        TabStrip2().setCourant(1);
    }
    for (int n : {9, 16})
        if (Picture3(n).visible())
            Picture3(n).setVisible(false);
    replierfichemot();
    for (int n : {24, 6, 10, 20})
        Picture3(n).setVisible(false);
    if (onglets("Onglet3").visible()) {
        onglets("Onglet3").setVisible(false);
        onglets("Onglet1").setVisible(true);
    }

    // The script shown until now stored, then script s in the editor.
    ocx::EditeurCode& editeur = Text1();
    forms::ComboBox& scripts = combo("Combo15");
    editeur.setFocus();
    compilerscript();
    Vexo::etatexec = 0;
    scripts.setListIndex(s - 1);
    scripts.refresh();
    editeur.setFocus();

    const std::string entete = std::string(motcle(Instr::SUBROUTINE)) + "(" + std::to_string(b) + ")";
    const std::string texte = sansblancs(editeur.text());
    if (texte.find(entete) == std::string::npos) {
        const std::string commentaire =
            type == typemenu ? commentairemenu
                             : combo("Combo21").text() + "  " + controle<forms::TextBox>("Text11", 1).text() +
                                   "  " + controle<forms::ComboBox>("Combo22", 0).text();
        editeur.setText(texte + "\r\n!\r\n!\t" + commentaire + "\r\n!\r\n" + entete + "\r\n" +
                        std::string(motcle(Instr::ENDSUB)) + "(A)");
    }
    editeur.setFocus();
    compilerscript();
    Vexo::etatexec = 0;
    scripts.setListIndex(s - 1);
    scripts.refresh();

    const std::size_t place = editeur.text().find(entete);
    editeur.setSelStart(place == std::string::npos ? 0 : int(place));
    editeur.setFocus();
    forms::doEvents();
}

} // namespace Module1
