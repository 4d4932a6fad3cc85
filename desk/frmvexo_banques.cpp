// The program manager panel's lists: the folders of the current bank and
// the programs of the current folder; a double click opens a program in the
// editor, and the program last run from the desk is opened again.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"

#include <QFileInfo>

namespace Module1
{

namespace
{

// Fills the bank's two lists from disk and opens programs from them. The state is shared through
// projetcourant (the bank), repcourant (the folder) and nomprogcourant (the program): listing
// folders keeps repcourant, while listing programs reads repcourant and empties nomprogcourant.
// Callers therefore set the bank, list the folders, set the folder, list the programs, and name
// the program last, just before chargerprog.
bool finit(std::string_view nom, std::string_view fin)
{
    return nom.size() >= fin.size() && cp1252::equalsNoCase(nom.substr(nom.size() - fin.size()), fin);
}

// Built from projetcourant at each call, so the bank must be set first. The path ends in a
// backslash and names are appended directly.
std::string dossierbanque()
{
    return dossierdonnees + "\\vexo\\" + projetcourant + "\\";
}

// The folders a bank lists: plain folders, not hidden, not read-only, not
// a program's data folder.
std::vector<std::string> dossierslistes(const std::string& banque)
{
    std::vector<std::string> r;
    for (const std::string& nom : fichiers::lister(banque, "*", fichiers::Sorte::Dossiers, false)) {
        const std::string n = cp1252::lower(cp1252::trim(nom));
        if (n.empty() || finit(n, "-ddn"))
            continue;
        // The path takes the name as listed on disk; the trimmed, lower-case copy serves for the
        // test above and for the result.
        const QFileInfo info(chemins::versLocal(banque + nom));
        if (info.isSymLink() || !(info.permissions() & QFileDevice::WriteOwner))
            continue;
        r.push_back(n);
    }
    return r;
}

} // namespace

void FrmVexo::listerrepertoires()
{
    forms::ListBox& liste = this->liste("Combo4");
    // repcourant is empty while the list is rebuilt and events may run, then gets its value back.
    // A caller wanting another folder must set it after this call.
    const std::string garde = repcourant;
    liste.clear();
    repcourant.clear();
    forms::cederSiSaisie();
    // Stands for the bank folder itself, so even a bank without folders has an entry to choose.
    liste.addItem("Root");
    for (const std::string& nom : dossierslistes(dossierbanque()))
        liste.addItem(nompropre(nom));
    repcourant = garde;
}

void FrmVexo::listerprogs()
{
    forms::ListBox& liste = this->liste("Combo2");
    liste.clear();
    nomprogcourant.clear();
    forms::cederSiSaisie();
    std::string dossier = dossierbanque();
    const std::string rep = cp1252::lower(cp1252::trim(repcourant));
    // An empty folder name counts as Root: both list the programs lying directly in the bank
    // folder.
    if (!rep.empty() && rep != "root")
        dossier += rep + "\\";
    for (const std::string& nom : fichiers::lister(dossier, "*.bin", fichiers::Sorte::Fichiers)) {
        const std::string n = cp1252::trim(nom);
        // Files ending in "-ddn.bin" are left out, as folders ending in "-ddn" are. From the
        // others the four characters of ".bin" are cut: "jeu.bin" is listed from "jeu".
        if (finit(n, "-ddn.bin"))
            continue;
        liste.addItem(nompropre(cp1252::trim(n.substr(0, n.size() - 4))));
    }
}

void FrmVexo::combolpa()
{
    Vexo::scriptedite = 0;
    chemincourant = dossierbanque();
    listerrepertoires();
    // Set after the folders are listed, which would have put the old folder back, and before the
    // programs, which are read from it.
    repcourant = "Root";
    forms::doEvents();
    listerprogs();
}

void FrmVexo::combolpa1()
{
    for (int n : {21, 9, 16, 66})
        Picture3(n).setVisible(false);
    replierfichemot();
    Vexo::scriptedite = 0;
    // Reopening needs the request and all three remembered names; if one is missing the lists are
    // left alone.
    if (listesarefaire == 1 && !banquememo.empty() && !repertoirememo.empty() && !progmemo.empty()) {
        // Must come before dossierbanque(), which reads it.
        projetcourant = banquememo;
        chemincourant = dossierbanque();
        listerrepertoires();
        repcourant = repertoirememo;
        forms::doEvents();
        listerprogs();
        // Has to follow listerprogs(), which empties this name.
        nomprogcourant = progmemo;
        scriptarouvrir = 0;
        chargerprog(0);
        forms::doEvents();
        if (combo("Combo15").listCount() > 0)
            combo("Combo15").setListIndex(0);
    }
    // Cleared whether or not a program was opened, so one request is served at most once.
    listesarefaire = 0;
    banquememo.clear();
    repertoirememo.clear();
    progmemo.clear();
}

void FrmVexo::Combo4_Click()
{
    if (tictac != 0)
        Form_Click();
    controle<ocx::RichTextBox>("Text14").setText("");
    // Lower case makes the comparison with "root" below work on the displayed "Root".
    repcourant = cp1252::lower(cp1252::trim(liste("Combo4").text()));
    chemincourant = dossierbanque();
    if (repcourant != "root")
        chemincourant += repcourant + "\\";
    listerprogs();
}

void FrmVexo::Combo2_DblClick()
{
    if (tictac != 0)
        Form_Click();
    controle<ocx::RichTextBox>("Text14").setText("");
    nomprogcourant = cp1252::trim(liste("Combo2").text());
    scriptarouvrir = 0;
    // A double click with no program chosen hides the panels and loads nothing.
    if (nomprogcourant.empty()) {
        for (int n : {21, 9, 16})
            Picture3(n).setVisible(false);
        forms::doEvents();
        return;
    }
    forms::doEvents();
    chargerprog(1);
    listermotscles();
    replierfichemot();
    // Panel 21 still showing after the load means the program can be edited; its script view is
    // refreshed when the first tab is in front.
    if (Picture3(21).visible()) {
        if (onglets("Onglet").CurrentTab() == 0)
            vuescript();
        return;
    }
    // The load closed the panel: the file was run-only.
    forms::Screen::setMousePointer(0);
    liste("Combo4").clear();
    liste("Combo2").clear();
    forms::doEvents();
}

} // namespace Module1
