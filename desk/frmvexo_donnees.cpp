// The program panels' commands of btoolbar17 wired after their common
// entry, and the data declaration panel's replace command (8): the edited
// DATA line put in place of the old one in the chosen script, which is
// compiled again into the program store.
#include "desk/frmvexo.h"

#include "desk/largeurassistant.h"

#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"

namespace Module1
{

// Each handler runs entreebouton17 before its own action, so a command added through brancher gets
// the common entry without calling it.
void FrmVexo::brancherpanneaux()
{
    const auto brancher = [this](int i, std::function<void()> action) {
        btoolbar17(i).onClick = [this, action = std::move(action)] {
            entreebouton17();
            action();
        };
    };
    // The number is captured by value: each button keeps its own after the loop has ended.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 15})
        brancher(i, [this, i] { commanderessources(i); });
    for (int i = 23; i <= 29; ++i)
        brancher(i, [this, i] { commandeclasses(i); });
    for (int i : {12, 35, 36, 37, 38, 39, 42, 43, 44})
        brancher(i, [this, i] { commandevideos(i); });
    brancher(40, [this] { enregistrer(); });
    brancher(41, [this] { arreterenregistrement(); });
    brancherenregistreur();
    brancher(8, [this] { remplacerdonnees(); });
    brancher(21, [this] {
        // Any width other than 9960 goes to 9960 first. From 4700, with an editor 12000 wide, the
        // clicks give 9960, 11800, 9960. The exact comparison holds because 9960 is 664 whole
        // pixels of 15 twips.
        const float large = 9960;
        largeurassistant(*this, Picture3(40).width() == large ? float(Text1().width() - 200) : large);
        forms::doEvents();
    });
    brancher(47, [this] { revenirbureau(); });
    brancher(48, [this] {
        Image2_Click(9);
        forms::doEvents();
    });
}

// Relies on Vexo::textesource and donneesvues already holding the chosen script and its old line;
// neither is loaded here.
void FrmVexo::remplacerdonnees()
{
    forms::ComboBox& scripts = controle<forms::ComboBox>("Combo13", 0);
    forms::ComboBox& donnees = controle<forms::ComboBox>("Combo13", 1);
    const std::string saisie = Text15(7).text();
    if (scripts.listIndex() < 0 || donnees.listIndex() < 0 || saisie.empty())
        return;
    const std::string ligne = cp1252::trim(saisie);
    // An empty search text would match at every position, so it must not reach the loop.
    if (ligne == donneesvues || donneesvues.empty())
        return;
    std::string& source = Vexo::textesource;
    // The search resumes after the inserted line. Otherwise a new line containing the old one
    // would be found again without end.
    for (std::size_t p = source.find(donneesvues); p != std::string::npos;
         p = source.find(donneesvues, p + ligne.size())) {
        source.replace(p, donneesvues.size(), ligne);
    }
    // Rows count from 0 and scripts go in tens: row 1 is script 20.
    const int16_t numero = int16_t((scripts.listIndex() + 1) * 10);
    const bool affiche = numero == int16_t(numtext::val(Combo1(0).text()));
    if (affiche)
        Text1().setText(source);
    // Cleared so that a nonzero state after compiling comes from this compilation.
    Vexo::etatexec = 0;
    forms::cederSiSaisie();
    Vexo::compiler(numero, 0);
    forms::cederSiSaisie();
    majjauge();
    Picture3(38).setVisible(false);
    forms::doEvents();
    if (Vexo::etatexec != 0) {
        // After a failure the editor still shows the rejected text; picking the script again
        // brings back the stored one.
        if (affiche)
            Combo1_Click(0);
        dialogues.texte(167);
        return;
    }
    dialogues.texte(510);
}

} // namespace Module1
