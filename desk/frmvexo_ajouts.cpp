// Adding, inserting and removing scripts. Scripts are numbered by their
// place, so an insertion or a removal lists the whole program back from the
// store, moves the declarations with their scripts, resets the engine and
// compiles the scripts again in their new order.
#include "desk/frmvexo.h"

#include "common/liredeclarations.h"
#include "common/nompropre.h"
#include "desk/fichiers/programme.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/listeur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/runwindow/etatfenetre.h"
#include "start/motscles.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

const std::string tirets = "!\t" + std::string(21, '-');

// The text a new script starts with: a numbered one (mode 0) or one put
// in at a place, titled `titre`.
std::string nouveautexte(const std::string& titre)
{
    // For the title "VEXO 30" this gives a comment header of three lines, a lone "!", then an
    // empty subroutine numbered 1 and its end. Both keywords come from the keyword table, so the
    // text follows the spelling in use.
    return "!\t---\r\n!\t" + titre + "\r\n" + tirets + "\r\n!\r\n" + std::string(motcle(Instr::SUBROUTINE)) +
           "(1)\r\n" + std::string(motcle(Instr::ENDSUB)) + "(A)";
}

// A column holds everything declared for one script, one row per item, so clearing or copying a
// column must go through all the rows.
void vidercolonne(int c)
{
    for (auto& ligne : tabcmdutil)
        ligne[std::size_t(c)].clear();
}

void copiercolonne(int de, int vers)
{
    for (auto& ligne : tabcmdutil)
        ligne[std::size_t(vers)] = ligne[std::size_t(de)];
}

} // namespace

// Mode 0 appends a numbered script, 1 appends a named instruction, 2 removes the edited script and
// 3 inserts one before it. Any other value returns without moving the focus.
void FrmVexo::ajouterscript(int mode)
{
    const int n = Combo1(0).listCount();
    switch (mode) {
    case 0:
        if (n >= nbscriptsmax) {
            dialogues.texte(428);
            return;
        }
        // Numbers go up in tens by place: with four scripts listed, the new one is titled "VEXO
        // 50".
        Text1().setText(nouveautexte("VEXO " + numtext::str((n + 1) * 10)));
        nouveauscript();
        vidercolonne(Combo1(0).listCount());
        break;
    case 1: {
        if (n >= nbscriptsmax) {
            dialogues.texte(428);
            return;
        }
        if (!dialogues.demande(nompropre(texte(427)), ""))
            return;
        // The name is brought to its stored form before it is checked for duplicates: " my tool "
        // becomes "MY-TOOL". A name of blanks only gives up quietly.
        std::string nom = cp1252::upper(cp1252::trim(reponsedemande));
        if (nom.empty())
            return;
        std::replace(nom.begin(), nom.end(), ' ', '-');
        if (nominstructionpris(nom, n + 1)) {
            dialogues.texte(425);
            return;
        }
        tabcmdutil[0][std::size_t(n + 1)] = nom;
        Text1().setText("!\t---\r\n!\t" + nom + "\r\n" + tirets + "\r\n");
        nouveauscript();
        listermotscles();
        break;
    }
    case 2:
        // Script 10 can be neither removed nor pushed down by an insertion; decalerscripts refuses
        // it as well through p < 2.
        if (Vexo::scriptedite <= 10)
            break;
        if (dialogues.choix(0, {nompropre(texte(421)) + " : " + std::to_string(Vexo::scriptedite),
                                nompropre(texte(18))}) != 7)
            break;
        decalerscripts(0);
        listermotscles();
        replierfichemot();
        break;
    case 3:
        if (n >= nbscriptsmax) {
            dialogues.texte(428);
            return;
        }
        if (Vexo::scriptedite > 10)
            decalerscripts(1);
        break;
    default:
        return;
    }
    // Modes 0 and 1 add at the end, so the last entry is the new script. Modes 2 and 3 need none
    // of this, as decalerscripts lists the scripts again itself.
    if (mode == 0 || mode == 1) {
        replierfichemot();
        listerscripts();
        forms::ComboBox& scripts = combo("Combo15");
        if (scripts.listCount() > 0)
            scripts.setListIndex(scripts.listCount() - 1);
    }
    Text1().setFocus();
}

void FrmVexo::decalerscripts(int inserer)
{
    const int n = Combo1(0).listCount();
    const int p = Vexo::scriptedite / 10;
    if (n < 2 || p < 2)
        return;
    forms::doEvents();
    forms::Screen::setMousePointer(11);
    forms::doEvents();
    // The name must be read now, because the columns are shifted further down. It stays empty for
    // an insertion or an unnamed script, and then no call is rewritten.
    const std::string retire =
        inserer ? std::string() : cp1252::upper(cp1252::trim(tabcmdutil[0][std::size_t(p)]));
    // The program in its new order, keywords spelled out.
    std::vector<std::string> textes;
    // With three scripts and p = 2, an insertion yields old 10, new, old 20, old 30, which become
    // 10 to 40. A removal yields old 10 and old 30, which become 10 and 20.
    for (int k = 1; k <= n; ++k) {
        if (inserer && k == p)
            textes.push_back(nouveautexte("VEXO " + std::to_string(p * 10)));
        if (!inserer && k == p)
            continue;
        std::string t;
        Vexo::listerscript(k * 10, t);
        if (!retire.empty()) {
            // The calls of the removed instruction after a TAB become comments.
            const std::string appel = "\t" + retire + "(", commentaire = "! " + retire + "(";
            // "\tFOO(1)" becomes "! FOO(1)". The search resumes after the replacement, and matches
            // only the upper-case name directly between a TAB and a parenthesis.
            for (std::size_t q = t.find(appel); q != std::string::npos;
                 q = t.find(appel, q + commentaire.size()))
                t.replace(q, appel.size(), commentaire);
        }
        textes.push_back(std::move(t));
    }
    if (inserer) {
        // Copying runs from the last column down so that none is overwritten before it is read:
        // for n = 3 and p = 2, 3 goes to 4, 2 goes to 3, then 2 is cleared.
        for (int k = n; k >= p; --k)
            copiercolonne(k, k + 1);
        vidercolonne(p);
    } else {
        // A removal copies upwards from p for the same reason: for n = 3 and p = 2, 3 goes to 2, 4
        // goes to 3, then 4 is cleared.
        for (int k = p; k <= n; ++k)
            copiercolonne(k + 1, k);
        vidercolonne(n + 1);
    }
    forms::doEvents();
    combo("Combo16").clear();
    combo("Combo15").clear();
    onglets("Groupes").setTabs(1);
    forms::doEvents();
    // All the texts must have been gathered before this reset, since from here on the program
    // exists only in `textes` until it is compiled again.
    reinitialisermoteur(1);
    Combo1(0).clear();
    forms::doEvents();
    Vexo::nbscripts = 0;
    if (!compilerprogramme(textes))
        return;
    const int m = int(textes.size());
    if (m >= 1 && m <= nbscriptsmax) {
        // The numbers have changed meaning, so editing resumes at script 10 whatever script was
        // open before.
        Combo1(0).setText("10");
        Vexo::scriptedite = 10;
        decoderbloc();
    }
    forms::Screen::setMousePointer(0);
    majjauge();
    listerscripts();
}

} // namespace Module1
