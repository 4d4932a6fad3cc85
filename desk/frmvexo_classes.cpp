// The classes panel's commands (btoolbar17 23 to 29): the class library's
// themes made and deleted, classes stored from the edited script, taken
// into the program, deleted, and their descriptions stored.
#include "desk/fichiers/classe.h"
#include "desk/fichiers/suppression.h"
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/compiler/memoire.h"
#include "start/globales.h"
#include "start/textes.h"

#include <algorithm>

namespace Module1
{

// Runs one command of the classes panel. The theme and class come from the selection in the sixth
// bar, and a branch that lacks what it needs returns before touching any file. Most branches that
// change the library end through `refaire`, so the bar shows what is now on disk.
void FrmVexo::commandeclasses(int index)
{
    const SelectionBarre& s = selbarres[6];
    const std::string racine = dossierdonnees + "\\class\\";
    // The bar's key is recased before it serves as a folder name: "OUTILS TEXTE" gives "Outils
    // Texte" even where the folder was made as "outils Texte", so the paths below count on file
    // lookups that ignore case.
    const std::string theme = nompropre(cp1252::trim(cp1252::lower(s.clebarre)));
    const std::string classe = cp1252::trim(s.titrefichier);
    // Only answer 7 goes ahead; a closed dialog (0) or any other answer leaves everything as it
    // was.
    const auto confirmer = [this](const std::string& legende) {
        return dialogues.choix(0, {legende, texte(18)}) == 7;
    };
    const auto refaire = [this] {
        forms::doEvents();
        viderbarreclasses();
        Text15(6).setText("");
    };
    forms::ComboBox& scripts = combo("Combo15");
    switch (index) {
    case 25:
        tictac = 15;
        verrououtil = 1;
        // `tictac` and `verrououtil` are set before the tool opens, and taken back when no opener
        // is registered; a `tictac` left at 15 would make the panel's other handlers call
        // `Form_Click` first.
        if (outils_[15].ouvrir)
            outils_[15].ouvrir();
        else {
            tictac = 0;
            verrououtil = 0;
            dialogues.message(std::string(messageindisponible));
        }
        forms::doEvents();
        viderbarreclasses();
        return;
    case 26: {
        if (theme.empty())
            return;
        const std::string relatif = enchemin(cp1252::lower(s.clefichier));
        if (relatif.empty())
            return;
        const std::string base = racine + relatif;
        // The question belongs to the .dat file, and refusing it returns before the .txt
        // description is reached, so the pair stays together.
        if (fichiers::estFichier(base + ".dat")) {
            if (!confirmer(texte(25) + " : " + s.titrefichier + mentiondefinitive(base + ".dat")))
                return;
            supprimersur(base + ".dat", racine);
            forms::doEvents();
        }
        if (fichiers::estFichier(base + ".txt"))
            supprimersur(base + ".txt", racine);
        refaire();
        return;
    }
    case 27: {
        if (!confirmer(texte(19)))
            return;
        const std::string nom = demander(texte(19), "");
        if (nom.empty() || !nomaccepte(nom))
            return;
        if (fichiers::existe(racine + nom)) {
            dialogues.texte(115);
            return;
        }
        fichiers::creerChemin(racine + nom);
        refaire();
        return;
    }
    case 28: {
        const std::string dossier = racine + theme;
        // An empty theme must stop here: the path would then be the library's root, an existing
        // folder, and the whole library would go.
        if (theme.empty() || !fichiers::estDossier(dossier))
            return;
        if (!confirmer(texte(25) + " : " + theme + mentiondefinitive(dossier)))
            return;
        supprimersur(dossier, racine);
        refaire();
        return;
    }
    case 29: {
        if (theme.empty() || classe.empty()) {
            Text15(6).setText("");
            return;
        }
        const std::string chemin = racine + theme + "\\" + classe + ".txt";
        if (fichiers::estDossier(racine + theme))
            fichiers::ecrire(chemin, ecriredescriptionclasse(cp1252::trim(Text15(6).text())));
        forms::doEvents();
        dialogues.texte(120);
        return;
    }
    case 23: {
        // Scripts count from 1 and the list from 0: entry 1 gives script 2, column 2 of
        // `tabcmdutil`. No selection gives 0 and the first script 1, both refused.
        const int source = scripts.listIndex() + 1;
        if (theme.empty() || source < 2 || !confirmer(texte(139)))
            return;
        const std::string nom = demander(texte(139), "");
        if (nom.empty() || !nomaccepte(nom))
            return;
        const std::string chemin = racine + theme + "\\" + nom + ".dat";
        if (fichiers::existe(chemin) && !confirmer(texte(33)))
            return;
        Classe c;
        for (int r = 0; r < nblignescmdutil; ++r)
            c.declarations[std::size_t(r)] = tabcmdutil[std::size_t(r)][std::size_t(source)];
        c.texte = cp1252::trim(Text1().text());
        if (fichiers::estDossier(racine + theme))
            fichiers::ecrire(chemin, ecrireclasse(c));
        refaire();
        return;
    }
    case 24: {
        if (theme.empty() || classe.empty() || !confirmer(texte(3) + " : " + classe))
            return;
        std::string octets;
        if (!fichiers::lire(racine + theme + "\\" + classe + ".dat", octets))
            return;
        const std::optional<Classe> lue = lireclasse(octets);
        if (!lue)
            return;
        // Reads the selection and script count afresh at each call, so the second attempt sees the
        // script just added. Without a selection it falls back to script 1.
        const auto essayer = [&](bool premier) {
            const int c = std::max(1, scripts.listIndex() + 1);
            return chargerclasse(*lue, tabcmdutil, c, Combo1(0).listCount(), premier);
        };
        ChargementClasse r = essayer(true);
        // Column 0 here means that no script declares the class, so a new one takes it, up to 64
        // scripts.
        if (r.issue == IssueClasse::Ailleurs && r.colonne == 0) {
            if (Combo1(0).listCount() >= 64) {
                dialogues.texte(428);
                return;
            }
            ajouterscript(0);
            r = essayer(false);
        }
        if (r.issue != IssueClasse::Stockee) {
            // Another script already declares this class: it is selected and nothing is written.
            // Column 2 selects entry 1.
            if (r.colonne > 0)
                scripts.setListIndex(r.colonne - 1);
            return;
        }
        Text1().setText(lue->texte);
        listermotscles();
        replierfichemot();
        // The selection is put back after compiling, so the list stays on the script that received
        // the class.
        const int garde = scripts.listIndex();
        compilerscript();
        Vexo::etatexec = 0;
        scripts.setListIndex(garde);
        forms::doEvents();
        return;
    }
    default:
        return;
    }
}

} // namespace Module1
