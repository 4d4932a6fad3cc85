// The play lists: groups (bars of Listlec) and their lists (items), the
// open list in the grid with its total time, and its editing. Every change
// is written to the list's file at once.
#include "tools/audio/frmaudio.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/media/infomp3.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/audio/suppression.h"
#include "tools/video/lecteurcommun.h"

#include <cmath>

namespace Module1
{

namespace
{

// Ends with a backslash, so callers append a group's name directly. It does not check
// `dossiermp3`: creergroupe and listergroupes test that it is set before they build a path here.
std::string dossiermedia()
{
    return dossiermp3 + "\\media\\";
}

} // namespace

void FrmAudio::preparerlistes()
{
    razlecture();
}

// Empties the grid and the total but leaves `nomliste`, `cleliste` and `nomgroupe` alone.
// chargerliste relies on this: it calls here first and then finds the file from those names.
void FrmAudio::razlecture()
{
    total_ = 0;
    capmp3.setValue(0);
    capmp3.setToolTipText("");
    // Columns 0 and 3 get no width; column 3 still holds the path that playback and saving read.
    // The title takes what the name leaves: a grid 5000 wide gives it 3400, and one narrower than
    // 1600 gives it 0 rather than a negative width.
    viderenteteliste(lstlecture, {0, 1600, std::max(0, int(lstlecture.width()) - 1600), 0}, texte(440));
    lstlecture.setRow(0);
    lstlecture.setCol(0);
}

void FrmAudio::viderenteteliste(ocx::FlexGrid& grille, const std::array<int, 4>& largeurs,
                                const std::string& titre)
{
    // Down to its header row first: what is emptied then is that row alone.
    grille.setRows(1);
    grille.clear();
    grille.setCols(4);
    for (int c = 0; c < 4; ++c)
        grille.setColWidth(c, largeurs[std::size_t(c)]);
    grille.setColAlignment(1, 1);
    grille.setColAlignment(2, 1);
    // setText writes into the current cell, so row and column are set before it. The current cell
    // is left at column 2 of the header; razlecture then moves it to the corner.
    grille.setRow(0);
    grille.setCol(1);
    grille.setText(titre);
    grille.setCol(2);
    grille.setText("  " + texte(190));
}

// Rebuilds the open list's path from its item key and its caption. Key "rock\soiree" with caption
// "Soiree" loses "\soiree", leaving the group "rock", and gives "rock\Soiree.dat" under the media
// folder. The name keeps the caption's capitals, so opening the file depends on a lookup that
// ignores case. Empty when no list is open.
std::string FrmAudio::fichierliste() const
{
    if (nomliste.empty())
        return {};
    std::string groupe = cp1252::lower(cleliste);
    const std::string fin = "\\" + cp1252::lower(nomliste);
    // Each pass removes at least the backslash, so the loop ends.
    for (std::size_t p = groupe.find(fin); p != std::string::npos; p = groupe.find(fin))
        groupe.erase(p, fin.size());
    return dossiermedia() + groupe + "\\" + nomliste + ".dat";
}

// Replaces the grid's content with that of the list's file, then recomputes the total from the
// entries read. It needs `nomliste` and `cleliste` set beforehand.
void FrmAudio::chargerliste()
{
    if (nomliste.empty())
        return;
    lstlecture.setVisible(false);
    razlecture();
    const std::vector<EntreeLecture> entrees = lireliste(fichierliste());
    // One row more than the entries, for the header: entry k goes to row k + 1, and its three
    // fields to columns 1 to 3.
    lstlecture.setRows(int(entrees.size()) + 1);
    for (std::size_t k = 0; k < entrees.size(); ++k) {
        const std::string* cellules[] = {&entrees[k].nom, &entrees[k].titre, &entrees[k].chemin};
        for (int c = 0; c < 3; ++c) {
            lstlecture.setRow(int(k) + 1);
            lstlecture.setCol(c + 1);
            lstlecture.setText(*cellules[c]);
        }
    }
    total_ = totalliste(entrees);
    capmp3.setValue(float(total_));
    capmp3.setToolTipText(minutessecondes(total_));
    // Back on the header, so no entry is selected after a load, and removing or moving does
    // nothing until a row is chosen.
    lstlecture.setRow(0);
    lstlecture.setCol(0);
    lstlecture.setVisible(true);
    etatachange();
}

std::vector<EntreeLecture> FrmAudio::entreesgrille()
{
    std::vector<EntreeLecture> e;
    for (int r = 1; r < lstlecture.rows(); ++r)
        e.push_back({lstlecture.textMatrix(r, 1), lstlecture.textMatrix(r, 2), lstlecture.textMatrix(r, 3)});
    return e;
}

// Writes the grid's rows to the open list's file. Mode 0 then reloads the file, which refreshes
// the total and clears the selection; another mode keeps the grid and total as they are, which
// suits a mere change of order.
void FrmAudio::enregistrerliste(int16_t mode)
{
    if (nomliste.empty())
        return;
    lstlecture.setVisible(false);
    if (!ecrireliste(fichierliste(), entreesgrille()))
        dialogues.message("La liste n'a pas pu \xEAtre enregistr\xE9"
                          "e.");
    if (mode == 0) {
        // The grid hidden above is shown again by chargerliste, which cannot return early here
        // since `nomliste` was checked.
        chargerliste();
        return;
    }
    lstlecture.setVisible(true);
}

void FrmAudio::videgroupes()
{
    controls::viderbarres(Listlec.Bars());
    cleliste.clear();
    nomliste.clear();
    nomgroupe.clear();
    razlecture();
}

void FrmAudio::listergroupes()
{
    // Done before the folder is tested, so without a library folder the panel ends up empty. It
    // also closes the open list and forgets the chosen group, whoever calls.
    videgroupes();
    if (dossiermp3.empty())
        return;
    controls::cToolBoxBarCollection barres = Listlec.Bars();
    for (const std::string& nom : fichiers::lister(dossiermedia(), "*", fichiers::Sorte::Dossiers, false))
        barres.Add(cp1252::lower(nom), {}, nompropre(nom), -1);
    // Bars are numbered from 1. One that cannot be fetched, or has no items, is passed over.
    for (int b = barres.Count(); b >= 1; --b) {
        std::optional<controls::cToolBoxBar> barre = barres.item(double(b)).valeur;
        std::optional<controls::cToolItemCollection> articles = barre ? barre->Items().valeur : std::nullopt;
        if (!articles)
            continue;
        const std::string cle = barre->Key().valeur;
        for (const std::string& f :
             fichiers::lister(dossiermedia() + cle + "\\", "*.dat", fichiers::Sorte::Fichiers, false)) {
            const std::string sans = f.size() > 4 ? f.substr(0, f.size() - 4) : f;
            // The key joins group and list, as in "rock\soiree", the form that fichierliste takes
            // apart; the caption is the name shown.
            articles->Add(cp1252::lower(cle + "\\" + sans), {}, nompropre(sans), -1);
        }
    }
    Listlec.Refresh();
    etatachange();
}

// Choosing a group closes the open list: the names are cleared along with the grid, so a later
// edit cannot write to the former list's file.
void FrmAudio::Listlec_BarSelected(controls::cToolBoxBar& barre)
{
    arreterlecture();
    nomgroupe = barre.Caption().valeur;
    cleliste.clear();
    nomliste.clear();
    razlecture();
    etatachange();
}

void FrmAudio::Listlec_ItemClick(const controls::cToolItem& article)
{
    arreterlecture();
    cleliste = article.Key().valeur;
    nomliste = article.Caption().valeur;
    // The group follows the list clicked, so that creating a list or deleting a group then acts on
    // the group that holds it.
    if (auto barre = article.OwnerBar().valeur)
        nomgroupe = barre->Caption().valeur;
    chargerliste();
}

// Once the playing stopped, when a creation is `possible` and the user
// confirmed it: the name of the new group or list; "" otherwise, when
// cancelled, or when the name is not valid (the user is told).
std::string FrmAudio::demandernouveau(bool possible)
{
    arreterlecture();
    if (!possible || !dialogues.confirmer(nompropre(texte(192))))
        return {};
    return lecteurs::nomaccepte(cp1252::trim(dialogues.demande(texte(192))), dialogues.message);
}

void FrmAudio::creergroupe()
{
    const std::string nom = demandernouveau(!dossiermp3.empty());
    if (nom.empty())
        return;
    const std::string p = dossiermedia() + nom;
    if (fichiers::existe(p))
        return;
    if (!fichiers::creerDossier(p))
        dialogues.message("Le groupe n'a pas pu \xEAtre cr\xE9\xE9.");
    forms::doEvents();
    // Relisting clears `nomgroupe`, so a bar must be selected before a list can be created in the
    // new group.
    listergroupes();
}

// Returns true once the user has confirmed, even if the deletion failed or the item was already
// gone, so that the caller relists from the disk. False means that there was no name or that the
// user declined.
bool FrmAudio::supprimerelement(const std::string& nom, const std::function<std::string()>& chemin,
                                bool dossier, const std::string& echec)
{
    arreterlecture();
    // Tested before `chemin` is called: with an empty group name the path would be the media
    // folder itself, with all its groups.
    if (nom.empty())
        return false;
    const std::string p = chemin();
    if (!dialogues.confirmer(texte(25) + " : " + nompropre(nom) + audio::sanscorbeille(p)))
        return false;
    if ((dossier ? fichiers::existe(p) : fichiers::estFichier(p)) && !audio::supprimer(p, dossier))
        dialogues.message(echec);
    return true;
}

void FrmAudio::supprimergroupe()
{
    if (!supprimerelement(
            nomgroupe, [this] { return dossiermedia() + nomgroupe; }, true,
            "Le groupe n'a pas pu \xEAtre supprim\xE9."))
        return;
    forms::cederSiSaisie();
    listergroupes();
}

void FrmAudio::creerliste()
{
    const std::string nom = demandernouveau(!nomgroupe.empty());
    if (nom.empty())
        return;
    const std::string p = dossiermedia() + nomgroupe + "\\" + nom + ".dat";
    if (fichiers::estFichier(p))
        return;
    // An empty list is still a file, holding a count of zero, so listergroupes finds it.
    if (!ecrireliste(p, {}))
        dialogues.message("La liste n'a pas pu \xEAtre cr\xE9\xE9"
                          "e.");
    forms::doEvents();
    listergroupes();
}

void FrmAudio::supprimerliste()
{
    if (!supprimerelement(
            nomliste, [this] { return fichierliste(); }, false,
            "La liste n'a pas pu \xEAtre supprim\xE9"
            "e."))
        return;
    listergroupes();
}

void FrmAudio::ajouterentree()
{
    arreterlecture();
    if (nomliste.empty() || Listemp3.row() < 1)
        return;
    const int r = Listemp3.row();
    const std::string nom = Listemp3.textMatrix(r, 1), titre = Listemp3.textMatrix(r, 2);
    // Trimmed and in lower case, both for the duplicate test below and as the path stored in the
    // list.
    const std::string chemin = cp1252::lower(cp1252::trim(Listemp3.textMatrix(r, 3)));
    // The file's length is weighed against the current total before the grid is touched, so a
    // refusal leaves nothing to undo.
    if (!ajoutpermis(total_, modMP3Info::lireinfomp3(chemin).duree))
        return;
    for (const EntreeLecture& e : entreesgrille())
        if (cp1252::lower(cp1252::trim(e.chemin)) == chemin)
            return;
    // The old row count is the new row's index: a header and two entries make 3 rows, and the new
    // entry goes to row 3.
    const int n = lstlecture.rows();
    lstlecture.setRows(n + 1);
    const std::string* cellules[] = {&nom, &titre, &chemin};
    for (int c = 0; c < 3; ++c) {
        lstlecture.setRow(n);
        lstlecture.setCol(c + 1);
        lstlecture.setText(*cellules[c]);
    }
    // The reload brings `total_` up to date for the next addition's check.
    enregistrerliste(0);
}

void FrmAudio::retirerentree()
{
    arreterlecture();
    const int r = lstlecture.row();
    if (nomliste.empty() || r < 1)
        return;
    if (!dialogues.confirmer(texte(25) + " : " + nompropre(lstlecture.textMatrix(r, 2))))
        return;
    // The row is blanked, not taken out; saving and reloading then leave the grid without it.
    for (int c = 1; c <= 3; ++c) {
        lstlecture.setRow(r);
        lstlecture.setCol(c);
        lstlecture.setText("");
    }
    enregistrerliste(0);
}

// One place up (-1) or down (1); the selection follows the entry.
void FrmAudio::deplacerentree(int sens)
{
    arreterlecture();
    const int r = lstlecture.row(), n = lstlecture.rows();
    if (nomliste.empty() || n < 3 || r < 1)
        return;
    const int autre = r + sens;
    // Row 0 is the header and n - 1 the last entry. With n = 4, moving row 3 down would give 4 and
    // moving row 1 up would give 0; both are refused.
    if (autre < 1 || autre > n - 1)
        return;
    for (int c = 1; c <= 3; ++c) {
        // Both cells are read before either is written, or one text would overwrite the other.
        const std::string a = lstlecture.textMatrix(r, c), b = lstlecture.textMatrix(autre, c);
        lstlecture.setRow(r);
        lstlecture.setCol(c);
        lstlecture.setText(b);
        lstlecture.setRow(autre);
        lstlecture.setCol(c);
        lstlecture.setText(a);
    }
    // Mode 1, since a reload would put the current cell back on the header.
    enregistrerliste(1);
    lstlecture.setRow(autre);
    lstlecture.setCol(1);
    etatachange();
}

} // namespace Module1
