// Choosing scripts: the script list and its tabs, the bookmark lists of the
// editor and of the lower pane, the data-declaration panel and the block
// number of the new-block panel.
#include "desk/frmvexo.h"

#include "desk/fichiers/textescript.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/listeur.h"
#include "script/compiler/memoire.h"
#include "script/runwindow/etatfenetre.h"
#include "start/motscles.h"

namespace Module1
{

namespace
{

// Cuts one closing CR LF and no more: "A\r\n\r\n" comes back as "A\r\n", and a text under two
// characters is returned as it came.
std::string sansfinligne(std::string t)
{
    if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0)
        t.resize(t.size() - 2);
    return t;
}

// Moves a code box to the bookmark of that title (without regard to case):
// the box scrolled to its end first, then the "!?" and title selected.
void sauter(ocx::EditeurCode& boite, const std::string& titre)
{
    const std::string t = boite.text();
    for (const Signet& s : signets(t)) {
        // The title passed in must already be trimmed and in lower case, as both callers make it;
        // only the bookmark's own title is brought to that form here. With two bookmarks of the
        // same title the first one wins.
        if (cp1252::lower(cp1252::trim(s.titre)) != titre)
            continue;
        boite.setFocus();
        // On an empty text the size less one would give a start of -1.
        if (!t.empty()) {
            boite.setSelStart(int(t.size()) - 1);
            boite.setSelLength(1);
        }
        boite.setSelStart(int(s.position));
        boite.setSelLength(int(t.find('\r', s.position) - s.position));
        return;
    }
}

} // namespace

void FrmVexo::Combo15_Click()
{
    if (tictac != 0)
        Form_Click();
    forms::ComboBox& scripts = combo("Combo15");
    const int index = scripts.listIndex();
    if (index >= 0)
        onglets("Groupes").setCurrentTab(index);
    // At 1 the tab above has followed the list, but the editor keeps its text and the panels stay
    // as they are.
    if (garderediteur == 1)
        return;
    Picture3(9).setVisible(false);
    Picture3(16).setVisible(false);
    if (index < 0 || cp1252::trim(scripts.text()).empty())
        return;
    replierfichemot();
    // Scripts are numbered in tens from the list position: entry 0 is script 10, entry 3 is script
    // 40. The explicit click then lists that number.
    Combo1(0).setText(std::to_string(10 * index + 10));
    Combo1_Click(0);
    Text1().setFocus();
}

void FrmVexo::Groupes_Click()
{
    if (tictac != 0)
        Form_Click();
    for (int n : {35, 36, 38, 39, 40, 9, 16})
        Picture3(n).setVisible(false);
    const int16_t garde = garderediteur;
    // Combo15_Click stops early while this is 1, so it is lowered for the length of the call and
    // put back at the end. A click on a tab therefore lists its script even when the list alone
    // would not.
    garderediteur = 0;
    forms::ComboBox& scripts = combo("Combo15");
    const int onglet = onglets("Groupes").CurrentTab();
    if (onglet >= 0 && onglet < scripts.listCount()) {
        // When the list already stands on this entry the handler is called directly, so a click on
        // the current tab lists the script again.
        if (scripts.listIndex() != onglet)
            scripts.setListIndex(onglet); // its Click lists the script
        else
            Combo15_Click();
    }
    garderediteur = garde;
}

// Lists the chosen script into the lower pane and its bookmarks into Combo17. Vexo::textesource is
// the working buffer: once past the first checks it is emptied before the listing and again on
// both ways out.
void FrmVexo::Combo16_Click()
{
    if (tictac != 0)
        Form_Click();
    forms::ComboBox& dessous = combo("Combo16");
    const int index = dessous.listIndex();
    if (index < 0 || cp1252::trim(dessous.text()).empty())
        return;
    forms::ComboBox& signetsdessous = combo("Combo17");
    signetsdessous.clear();
    Vexo::textesource.clear();
    forms::Screen::setMousePointer(11);
    ocx::EditeurCode& boite = Code15(4);
    // On failure the pane keeps its former text, but its bookmark list has already been emptied.
    if (!Vexo::listerscript(10 * index + 10, Vexo::textesource)) {
        Vexo::etatexec = 0;
        forms::Screen::setMousePointer(0);
        dialogues.texte(110);
        Vexo::textesource.clear();
        boite.setFocus();
        return;
    }
    const std::string listage = sansfinligne(Vexo::textesource);
    if (!Vexo::textesource.empty())
        boite.setText(listage);
    forms::cederSiSaisie();
    // The titles are read from the same string that the pane was given, so a title picked later in
    // Combo17_Click can be found there.
    for (const std::string& titre : titressignets(listage))
        signetsdessous.addItem(titre);
    signetsdessous.setVisible(signetsdessous.listCount() > 0);
    Vexo::textesource.clear();
    forms::Screen::setMousePointer(0);
    boite.setFocus();
}

void FrmVexo::Combo17_Click()
{
    if (tictac != 0)
        Form_Click();
    const std::string titre = cp1252::lower(cp1252::trim(combo("Combo17").text()));
    if (!titre.empty())
        sauter(Code15(4), titre);
    // sauter sets the focus only when it finds the title; this gives it to the pane in the other
    // cases too.
    Code15(4).setFocus();
}

void FrmVexo::Combo3_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    switch (index) {
    case 0: {
        Picture3(9).setVisible(false);
        Picture3(16).setVisible(false);
        const std::string titre = cp1252::lower(cp1252::trim(Combo3(0).text()));
        if (!titre.empty()) {
            replierfichemot();
            sauter(Text1(), titre);
        }
        Text1().setFocus();
        return;
    }
    case 8:
        affichernote();
        return;
    case 9:
        listermemos();
        return;
    default:
        if (index >= 2 && index <= 6)
            forms::doEvents();
        return;
    }
}

// The first two lists work as a pair through Vexo::textesource: list 0 stores the trimmed listing
// there, and list 1 cuts the chosen DATA line out of it, so it has to survive between the two
// clicks. List 2 is separate and checks a block number against the editor.
void FrmVexo::Combo13_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    forms::ComboBox& scripts = controle<forms::ComboBox>("Combo13", 0);
    forms::ComboBox& donnees = controle<forms::ComboBox>("Combo13", 1);
    const std::string data = std::string(motcle(Instr::DATA));
    switch (index) {
    case 0: {
        donnees.clear();
        Text15(7).setText("");
        Vexo::textesource.clear();
        if (cp1252::trim(scripts.text()).empty() || scripts.listIndex() < 0)
            return;
        std::string listage;
        Vexo::listerscript(10 * scripts.listIndex() + 10, listage);
        Vexo::textesource = cp1252::trim(listage);
        if (Vexo::textesource.empty())
            return;
        const std::size_t n = occurrences(Vexo::textesource, data).size();
        // Entries count from 0, which makes the number shown the index into the positions searched
        // again by list 1.
        for (std::size_t i = 0; i < n; ++i)
            donnees.addItem(" " + std::to_string(i));
        return;
    }
    case 1: {
        const std::string choix = cp1252::trim(donnees.text());
        if (choix.empty() || Vexo::textesource.empty()) {
            Text15(7).setText("");
            return;
        }
        // The floor at zero keeps a negative number from turning into a huge unsigned one.
        const auto n = std::size_t(std::max(0.0, numtext::val(choix)));
        const std::vector<std::size_t> positions = occurrences(Vexo::textesource, data);
        // With three occurrences the choices 0 to 2 are accepted, and 3 empties the box.
        if (n >= positions.size()) {
            donnees.setText("");
            return;
        }
        const std::size_t debut = positions[n];
        // The listing was trimmed, so its last line has no CR and the search finds nothing there;
        // the minimum then ends the cut at the end of the text.
        const std::size_t fin = std::min(Vexo::textesource.find('\r', debut), Vexo::textesource.size());
        donneesvues = Vexo::textesource.substr(debut, fin - debut);
        Text15(7).setText(donneesvues);
        return;
    }
    case 2: {
        forms::ComboBox& bloc = controle<forms::ComboBox>("Combo13", 2);
        // The closing parenthesis is part of the search, so block 1 is not taken for block 10. A
        // number already present in the editor is cleared from the box.
        const std::string cherche =
            cp1252::lower(std::string(motcle(Instr::SUBROUTINE)) + "(" + cp1252::trim(bloc.text()) + ")");
        if (cp1252::lower(Text1().text()).find(cherche) != std::string::npos)
            bloc.setText("");
        return;
    }
    default:
        return;
    }
}

} // namespace Module1
