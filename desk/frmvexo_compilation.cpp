// The editor's compile cycle: the editor text compiled into its slot of the
// program store, errors shown on their line, the stored script listed back
// with its bookmarks, the store's fill and the script lists.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "controls/xp_progressbar.h"
#include "desk/fichiers/programme.h"
#include "desk/fichiers/textescript.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/listeur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/runwindow/etatfenetre.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The gauge's full scale, in the same units as the difference between finscripts and zonescripts.
constexpr int32_t taillezone = 327680;

} // namespace

// Shows how full the script store is. The bar's value is held between 0 and the full scale, while
// the percentage in the tooltip is worked out from the raw figure and can pass 100.
void FrmVexo::majjauge()
{
    auto& jauge = controle<controls::XP_ProgressBar>("Bar1");
    const int32_t utilise = Vexo::finscripts - Vexo::zonescripts;
    jauge.setMin(0);
    jauge.setMax(taillezone);
    jauge.setValue(float(std::clamp(utilise, 0, taillezone)));
    // The tooltip is also data: listerscripts reads the number back and shows the gauge from 80
    // up, so majjauge has to run before it. 262144 used gives 80 and shows the gauge; one less
    // truncates to 79 and hides it. The product is made in 64 bits so that it cannot overflow.
    jauge.setToolTipText(std::to_string(int64_t(utilise) * 100 / taillezone) + "%");
}

// Compiles the editor text into the store and, on success, lists it back through decoderbloc, so
// the editor ends up showing the stored form and not the text as typed. On failure the typed text
// stays in place.
void FrmVexo::compilerscript()
{
    ocx::EditeurCode& editeur = Text1();
    const std::string source = cp1252::trim(editeur.text());
    // Blanks, tabs and line ends alone hold no statement to compile.
    if (source.find_first_not_of(" \t\r\n") == std::string::npos) {
        dialogues.texte(124);
        return;
    }
    forms::Screen::setMousePointer(11);
    // Counted before the compile: a new script, whose scriptedite is 0, takes its number from it
    // once it compiles. With 3 scripts in the list it becomes 40.
    const int n = Combo1(0).listCount();
    Vexo::textesource = source;
    longueurerreur = 0;
    Vexo::etatexec = 0;
    editeur.marquerErreur(-1);
    forms::cederSiSaisie();
    // Cleared before each compile. If it is set when the compile ends with 2, text 167 is not
    // shown.
    blocplein = false;
    Vexo::compiler(Vexo::scriptedite, int16_t(n));
    if (Vexo::etatexec == 0 && Vexo::scriptedite == 0)
        Vexo::scriptedite = int16_t(n * 10 + 10);
    forms::cederSiSaisie();
    majjauge();
    forms::Screen::setMousePointer(0);
    if (Vexo::etatexec == 0) {
        longueurerreur = 0;
        programmemodifie = 1;
        // decoderbloc takes the script number from this box, so it must be written before that
        // call.
        Combo1(0).setText(std::to_string(Vexo::scriptedite));
        decoderbloc();
        listerscripts();
        return;
    }
    if (Vexo::etatexec == 2) {
        if (!blocplein)
            dialogues.texte(167);
        editeur.setFocus();
        longueurerreur = 0;
        return;
    }
    marquerligneerreur();
    editeur.marquerErreur(Vexo::lignecompil);
    dialogues.message(nompropre(texte(114) + " : " + numtext::str(Vexo::lignecompil)));
}

// Puts the caret at the start of the text that follows lignecompil line ends, and leaves the
// length of that line in longueurerreur. If the text has fewer line ends, the search stops at its
// last line.
void FrmVexo::marquerligneerreur()
{
    if (Vexo::etatexec == 0 || Vexo::lignecompil == 0)
        return;
    ocx::EditeurCode& editeur = Text1();
    const std::string t = editeur.text();
    std::size_t debut = 0;
    for (int k = 0; k < Vexo::lignecompil; ++k) {
        const std::size_t p = t.find("\r\n", debut);
        if (p == std::string::npos)
            break;
        debut = p + 2;
    }
    const std::size_t fin = t.find("\r\n", debut);
    editeur.setFocus();
    // An empty text has no last character, and the start would be -1.
    if (!t.empty()) {
        editeur.setSelStart(int(t.size()) - 1);
        editeur.setSelLength(1);
    }
    editeur.setSelStart(int(debut));
    // The last line has no line end after it: no length to select.
    longueurerreur = fin == std::string::npos ? -1 : int32_t(fin - debut);
}

// Lists the script whose number stands in Combo1(0) back into the editor and rebuilds the bookmark
// list. An empty number gives a message, while one that reads as 0 returns silently; in both cases
// the bookmarks are already cleared.
void FrmVexo::decoderbloc()
{
    Combo3(0).clear();
    Vexo::textesource.clear();
    const std::string numero = cp1252::trim(Combo1(0).text());
    if (numero.empty()) {
        dialogues.texte(125);
        return;
    }
    const auto n = int(numtext::val(numero));
    if (n == 0)
        return;
    forms::Screen::setMousePointer(11);
    // textesource serves both as the compiler's input and as the listing's output. On failure it
    // is emptied again, and the editor keeps the text it had.
    if (!Vexo::listerscript(n, Vexo::textesource)) {
        Vexo::etatexec = 0;
        Vexo::textesource.clear();
        forms::Screen::setMousePointer(0);
        dialogues.texte(110);
        return;
    }
    // One line end left after the trim is cut off as well, so the editor does not show an empty
    // last line for it.
    std::string listage = cp1252::trim(Vexo::textesource);
    if (listage.size() >= 2 && listage.compare(listage.size() - 2, 2, "\r\n") == 0)
        listage.resize(listage.size() - 2);
    if (!Vexo::textesource.empty())
        Text1().setText(listage);
    forms::cederSiSaisie();
    Combo3(0).clear();
    // The order of the titles matters: allersection selects a bookmark by its position in this
    // list.
    for (const std::string& titre : titressignets(listage))
        Combo3(0).addItem(titre);
    if (!combo("Combo15").visible()) {
        combo("Combo15").setVisible(true);
        Combo3(0).setVisible(true);
        xcomm2(5).setVisible(true);
        onglets("Groupes").setVisible(true);
        // The script menu and class buttons go with the script list.
        xcomm2(0).setVisible(true);
        xcomm2(4).setVisible(true);
    }
    Vexo::textesource.clear();
    forms::Screen::setMousePointer(0);
}

void FrmVexo::listerscripts()
{
    forms::ComboBox &scripts = combo("Combo15"), &dessous = combo("Combo16");
    scripts.clear();
    dessous.clear();
    // The count is capped because it indexes titresscripts. Titles start at 1 while rows start at
    // 0, so row 0 reads "10 - " followed by title 1.
    const int n = std::min(Combo1(0).listCount(), nbscriptsmax);
    for (int i = 1; i <= n; ++i) {
        const std::string entree = std::to_string(i * 10) + " - " + Vexo::titresscripts[std::size_t(i)];
        scripts.addItem(entree);
        dessous.addItem(entree);
    }
    controls::KLBTab& groupes = onglets("Groupes");
    if (scripts.listCount() == 0) {
        groupes.setTabs(1);
    } else {
        // A tab's caption is set through the current tab, so each tab is made current in turn and
        // the first is selected again at the end.
        groupes.setTabs(scripts.listCount());
        for (int i = 0; i < scripts.listCount(); ++i) {
            groupes.setCurrentTab(i);
            groupes.setCaption(std::to_string(10 * i + 10));
        }
    }
    groupes.setCurrentTab(0);
    auto& jauge = controle<controls::XP_ProgressBar>("Bar1");
    if (Combo1(0).listCount() > 0) {
        scripts.setVisible(true);
        Combo3(0).setVisible(true);
        groupes.setVisible(true);
        xcomm2(5).setVisible(true);
        xcomm2(0).setVisible(true);
        xcomm2(4).setVisible(true);
        jauge.setVisible(numtext::val(jauge.toolTipText()) >= 80);
        return;
    }
    // With no script left, the lists, their buttons, the gauge, the tree and the viewer are all
    // hidden.
    scripts.setVisible(false);
    Combo3(0).setVisible(false);
    xcomm2(0).setVisible(false);
    xcomm2(4).setVisible(false);
    jauge.setVisible(false);
    groupes.setVisible(false);
    Picture3(34).setVisible(false);
    Picture3(35).setVisible(false);
    xcomm2(5).setCaption("+");
}

std::string FrmVexo::convertirmotscles(int direction, std::string_view texte)
{
    // The Module1:: prefix is needed: without it the name would find this member first and the
    // call would recurse without end.
    return Module1::convertirmotscles(direction, texte);
}

} // namespace Module1
