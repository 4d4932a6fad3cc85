// The desk lists: the folders of the current desk's project ("Root"
// first) and, over them once a folder is opened, its programs under the
// back entry; one page at a time, paged by two arrows.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "desk/bureau_aides.h"
#include "desk/fichiers/entreeicone.h"
#include "desk/fichiers/pagesliste.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QFileInfo>

namespace Module1
{

namespace
{

constexpr int maxliste = 50;
constexpr int iconeracine = 238, iconedossier = 349, iconeretour = 288, iconeprogramme = 357;

bool finit(std::string_view nom, std::string_view fin)
{
    return nom.size() >= fin.size() && nom.substr(nom.size() - fin.size()) == fin;
}

// A plain folder: neither hidden nor kept from writing (the folders a
// desk shows are the user's own).
bool dossierordinaire(const std::string& chemin)
{
    return QFileInfo(chemins::versLocal(chemin)).isWritable();
}

} // namespace

void FrmVexo::listerrepertoiresbureau()
{
    listeaffichee = 0;
    pagerepertoires = 0;
    tabrepertoires[0] = "Root";
    const std::string projet = dossierdonnees + "\\vexo\\" + projetbureau + "\\";
    int n = 0;
    for (const std::string& nom : fichiers::lister(projet, "*", fichiers::Sorte::Dossiers, false)) {
        const std::string minuscules = cp1252::lower(cp1252::trim(nom));
        if (finit(minuscules, "-ddn") || minuscules.rfind("bank-", 0) == 0 || !dossierordinaire(projet + nom))
            continue;
        tabrepertoires[std::size_t(++n)] = nompropre(minuscules);
        if (n == maxliste)
            break;
    }
    nbrepertoires = int16_t(n);
    afficherpagerepertoires();
}

void FrmVexo::listerprogsbureau()
{
    listeaffichee = 1;
    pageprogs = 0;
    tabprogs[0] = texte(9);
    const std::string dossier = cp1252::lower(cp1252::trim(bureau::selection(Bbureau(0))));
    const std::string chemin = dossierprogrammebureau(dossierdonnees, projetbureau, dossier);
    if (!fichiers::estDossier(chemin)) {
        Bbureau(1).setVisible(false);
        Bbureau(1).Clear();
        forms::doEvents();
        listerrepertoiresbureau();
        return;
    }
    int n = 0;
    for (const std::string& nom : fichiers::lister(chemin, "*.bin", fichiers::Sorte::Fichiers)) {
        const std::string propre = cp1252::trim(nom);
        if (finit(cp1252::lower(propre), "-ddn.bin"))
            continue;
        tabprogs[std::size_t(++n)] = nompropre(propre.substr(0, propre.size() - 4));
        if (n == maxliste)
            break;
    }
    nbprogs = int16_t(n);
    afficherpageprogs();
}

// Shows one page of a list and sets the two arrows.
static void afficherpage(FrmVexo& f, controls::CoolListBox& liste, const std::array<std::string, 52>& table,
                         int page, int dernier, int premiereicone, int icone)
{
    liste.Clear();
    const PageListe p = pageliste(page, taillepage(liste.height()), dernier);
    for (int i = p.premier; i <= p.dernier; ++i)
        liste.AddItem(cp1252::trim(table[std::size_t(i)]), i == 0 ? premiereicone : icone,
                      i == 0 ? premiereicone : icone);
    f.Image2(25).setVisible(p.precedente);
    f.Shape1(4).setVisible(p.precedente);
    f.Image2(26).setVisible(p.suivante);
    f.Shape1(5).setVisible(p.suivante);
}

void FrmVexo::afficherpagerepertoires()
{
    listeaffichee = 0;
    afficherpage(*this, Bbureau(0), tabrepertoires, pagerepertoires, nbrepertoires, iconeracine,
                 iconedossier);
}

void FrmVexo::afficherpageprogs()
{
    listeaffichee = 1;
    afficherpage(*this, Bbureau(1), tabprogs, pageprogs, nbprogs, iconeretour, iconeprogramme);
}

// The launcher's page arrows: icon 25 the previous page, 26 the next one,
// of the list shown last.
void FrmVexo::pagerlistesbureau(int icone)
{
    const bool dossiers = listeaffichee == 0;
    int16_t& page = dossiers ? pagerepertoires : pageprogs;
    auto afficher = [&] { dossiers ? afficherpagerepertoires() : afficherpageprogs(); };
    if (icone == 25) {
        if (page > 0) {
            --page;
            afficher();
        }
        return;
    }
    if (icone != 26)
        return;
    if (pagesuivante(page, taillepage(Bbureau(0).height()), dossiers ? nbrepertoires : nbprogs)) {
        ++page;
        afficher();
        return;
    }
    Image2(26).setVisible(false);
    Shape1(5).setVisible(false);
}

void FrmVexo::Bbureau_Click(int index)
{
    cacherpanneaux({45, 46, 55, 63, 50});
    if (etatclic == 2) {
        etatclic = 0;
        return;
    }
    if (InfoBulle1().visible())
        InfoBulle1().Arreter();
    if (tictac != 0)
        Form_Click();
    if (index == 1) {
        if (lancementencours == 1)
            return;
        const std::string nom = cp1252::lower(cp1252::trim(bureau::selection(Bbureau(1))));
        if (nom.empty())
            return;
        if (nom != cp1252::lower(texte(9))) {
            lancerprogliste();
            return;
        }
        Bbureau(1).Clear();
        Bbureau(1).setVisible(false);
        forms::doEvents();
        afficherpagerepertoires();
        return;
    }
    // "Root" opens the programs kept in the project folder itself.
    const std::string dossier = cp1252::lower(cp1252::trim(bureau::selection(Bbureau(0))));
    if (dossier.empty())
        return;
    Bbureau(1).setVisible(true);
    Bbureau(1).zorder(0);
    forms::doEvents();
    listerprogsbureau();
}

// A right press marks the click that follows it, which the list raises
// only when the press selected a row; a press on no row marks nothing and
// clears a mark left from before.
void FrmVexo::Bbureau_MouseDown(int index, int bouton)
{
    if (Bbureau(index).ListIndex() < 0) {
        if (etatclic == 2)
            etatclic = 0;
        return;
    }
    if (bouton == forms::vbRightButton && modeclient() == 0)
        etatclic = 2;
}

} // namespace Module1
