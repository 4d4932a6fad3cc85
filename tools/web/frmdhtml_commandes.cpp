// The menu bar's commands: make, rename, duplicate and delete themes,
// sites and pages, and the entries that open other tools. Every path they
// write, rename or delete lies inside the web root; deletions go to the
// trash where there is one.
#include "tools/web/frmdhtml.h"

#include "common/nomvalide.h"
#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/web/page/arbre.h"
#include "tools/web/page/fragments.h"
#include "tools/web/page/noms.h"
#include "tools/web/page/pagevierge.h"

#include <QDir>

namespace Module1
{

namespace
{

const std::string indisponible = "Cet outil n'est pas encore disponible.";

// The keys that do not edit the open page.
bool commandelibre(const std::string& cle)
{
    static const char* libres[] = {"crtheme", "suptheme",  "renthm",  "crsite",  "supsite",
                                   "rensite", "crpage",    "renpage", "suppage", "dupliquer",
                                   "archive", "graphique", "texteed", "doc",     "vexo"};
    for (const char* l : libres)
        if (cle == l)
            return true;
    return !cle.empty() && cle[0] == 'n';
}

} // namespace

void FrmDhtml::MMenub_ButtonMenuClick(int bouton, int entree)
{
    masquerpanneaux();
    const ocx::Toolbar::Bouton* b = MMenub.button(bouton);
    if (!b || entree < 1 || entree > int(b->menu.size()))
        return;
    if (bouton == 5) {
        if (entree == 1)
            listebanque();
        else
            execbanque(1, b->menu[std::size_t(entree - 1)].texte + ".bin");
        return;
    }
    const std::string& cle = b->menu[std::size_t(entree - 1)].cle;
    if (bouton == 1 && cle.size() > 1 && cle[0] == 'n') {
        choisirprogmenu(entree);
        return;
    }
    commande(cle);
}

bool FrmDhtml::pageenedition()
{
    if (vuecourante != 1) {
        changervue(0);
        donnerfocus();
        return false;
    }
    if (fichierpage.empty()) {
        dialogues.texte(597);
        donnerfocus();
        return false;
    }
    return true;
}

void FrmDhtml::commande(const std::string& cle)
{
    if (!commandelibre(cle)) {
        if (!pageenedition())
            return;
        memoriserhtml();
        DHTMLEdit1.setFocus();
    }
    static const std::pair<const char*, void (FrmDhtml::*)()> commandes[] = {
        {"crtheme", &FrmDhtml::crtheme}, {"suptheme", &FrmDhtml::suptheme},
        {"renthm", &FrmDhtml::renthm},   {"crsite", &FrmDhtml::crsite},
        {"supsite", &FrmDhtml::supsite}, {"rensite", &FrmDhtml::rensite},
        {"crpage", &FrmDhtml::crpage},   {"renpage", &FrmDhtml::renpage},
        {"suppage", &FrmDhtml::suppage}, {"dupliquer", &FrmDhtml::dupliquer},
    };
    for (const auto& [nom, action] : commandes)
        if (cle == nom) {
            (this->*action)();
            etatachange();
            return;
        }
    if (insertion(cle))
        return;
    if (cle == "scrvexo") {
        ouvrirbiblio();
        return;
    }
    if (cle == "vexo") {
        ouvrirprogrammes();
        return;
    }
    const std::pair<const char*, const std::function<void(forms::Form&)>*> voisin[] = {
        {"graphique", &voisins.editeurimage},
        {"texteed", &voisins.editeurlivres},
        {"archive", &voisins.pageweb},
        {"doc", &voisins.documentation},
    };
    for (const auto& [nom, ouvrir] : voisin) {
        if (cle != nom)
            continue;
        if (!*ouvrir) {
            dialogues.message(indisponible);
            return;
        }
        forms::doEvents();
        (*ouvrir)(*this);
        forms::doEvents();
        // The backup page may have installed or renamed sites and pages.
        if (cle == "archive") {
            changervue(0);
            fermerpage();
            listethemes();
        }
        return;
    }
}

bool FrmDhtml::confirmer(const std::string& legende)
{
    return dialogues.choix(legende, texte(18)) == 7;
}

// A typed name as a file or folder name; a name that cannot be one is
// refused with its message (nothing when the prompt was left).
std::optional<std::string> FrmDhtml::nomsaisi(int legende, const std::string& depart)
{
    const auto saisi = dialogues.demande(texte(legende), depart);
    if (!saisi || cp1252::trim(*saisi).empty())
        return std::nullopt;
    std::string nom = pageweb::nomdisque(*saisi);
    if (nom.empty()) {
        dialogues.message(std::string(messagenominvalide));
        return std::nullopt;
    }
    return nom;
}

void FrmDhtml::ecrirelayerjs(const std::string& chemin)
{
    if (pageweb::dansracine(chemin, chemin2))
        fichiers::ecrire(chemin, pageweb::textelayerjs());
}

// A new theme or site: its index.html and layer.js.
bool FrmDhtml::ecrirefichiersite(const std::string& dossier)
{
    const bool index = fichiers::ecrire(dossier + "\\index.html", pageweb::pagevierge() + "\r\n");
    if (!fichiers::existe(dossier + "\\layer.js"))
        ecrirelayerjs(dossier + "\\layer.js");
    return index;
}

// To the trash, or deleted where the trash cannot take it (the
// confirmation said so).
bool FrmDhtml::supprimer(const std::string& chemin)
{
    if (!pageweb::dansracine(chemin, chemin2))
        return false;
    if (corbeille::peutRecevoir(chemin))
        return corbeille::deplacer(chemin);
    if (fichiers::estDossier(chemin))
        return QDir(chemins::versLocal(chemin)).removeRecursively();
    return fichiers::supprimerFichier(chemin);
}

std::string FrmDhtml::suffixecorbeille(const std::string& chemin)
{
    return corbeille::peutRecevoir(chemin) ? std::string()
                                           : " (d\xE9"
                                             "finitif)";
}

bool FrmDhtml::nouveaudossier(int legende, const std::string& parent)
{
    const auto nom = nomsaisi(legende, "");
    if (!nom)
        return false;
    const std::string dossier = parent + "\\" + *nom;
    if (fichiers::existe(dossier)) {
        dialogues.texte(115);
        return false;
    }
    if (!pageweb::dansracine(dossier, chemin2) || !fichiers::creerDossier(dossier))
        return false;
    ecrirefichiersite(dossier);
    return true;
}

void FrmDhtml::crtheme()
{
    if (!confirmer(texte(23)) || !nouveaudossier(23, chemin2))
        return;
    if (!fichiers::existe(chemin2 + "\\index.html"))
        fichiers::ecrire(chemin2 + "\\index.html", pageweb::pagevierge() + "\r\n");
    if (!fichiers::existe(chemin2 + "\\layer.js"))
        ecrirelayerjs(chemin2 + "\\layer.js");
    listethemes();
}

// The main site's theme is the web root itself: never renamed or deleted.
void FrmDhtml::suptheme()
{
    if (htxbur3.empty() || htxbur4.empty() || !pageweb::dansracine(htxbur3, chemin2))
        return;
    if (!confirmer(texte(25) + " : " + htxbur4 + suffixecorbeille(htxbur3)))
        return;
    supprimer(htxbur3);
    forms::cederSiSaisie();
    listethemes();
}

void FrmDhtml::renommerdans(const std::string& chemin, const std::string& nomaffiche,
                            const std::string& parent)
{
    const std::string ancien = cp1252::replaceAll(nomaffiche, " ", "_");
    const auto nom = nomsaisi(37, ancien);
    if (!nom || *nom == cp1252::lower(ancien))
        return;
    const std::string cible = parent + "\\" + *nom;
    if (fichiers::existe(cible)) {
        dialogues.texte(115);
        return;
    }
    if (pageweb::dansracine(cible, chemin2))
        fichiers::renommer(chemin, cible);
    forms::cederSiSaisie();
    listethemes();
}

void FrmDhtml::renthm()
{
    if (htxbur3.empty() || htxbur4.empty() || !pageweb::dansracine(htxbur3, chemin2))
        return;
    renommerdans(htxbur3, htxbur4, chemin2);
}

void FrmDhtml::crsite()
{
    if (htxbur3.empty() || htxbur4.empty())
        return;
    const int reponse = dialogues.choix3(texte(568), texte(583), texte(584), texte(18));
    if (reponse == 0 || reponse == 8)
        return;
    if (reponse == 7) {
        ouvrirarchives();
        return;
    }
    if (nouveaudossier(568, htxbur3))
        listethemes();
}

static bool sitefixe(const std::string& htxbur6)
{
    return htxbur6 == texte(696) || htxbur6 == texte(697);
}

void FrmDhtml::supsite()
{
    if (htxbur5.empty() || htxbur6.empty() || sitefixe(htxbur6) || !pageweb::dansracine(htxbur5, chemin2))
        return;
    if (!confirmer(texte(25) + " : " + htxbur6 + suffixecorbeille(htxbur5)))
        return;
    supprimer(htxbur5);
    forms::cederSiSaisie();
    listethemes();
}

void FrmDhtml::rensite()
{
    if (htxbur5.empty() || htxbur6.empty() || sitefixe(htxbur6) || !pageweb::dansracine(htxbur5, chemin2))
        return;
    renommerdans(htxbur5, htxbur6, htxbur3);
}

std::optional<std::string> FrmDhtml::pagelibre(const std::string& dossier, const std::string& nom)
{
    const std::string cible = dossier + "\\" + nom + ".html";
    if (fichiers::existe(cible)) {
        dialogues.texte(183);
        return std::nullopt;
    }
    if (!pageweb::dansracine(cible, chemin2) || !abandonnerpage())
        return std::nullopt;
    return cible;
}

void FrmDhtml::crpage()
{
    if (htxbur5.empty() || htxbur6.empty())
        return;
    if (!confirmer(texte(570)) || !fichiers::estDossier(htxbur5))
        return;
    const auto nom = nomsaisi(570, "");
    if (!nom)
        return;
    const std::optional<std::string> cible = pagelibre(htxbur5, *nom);
    if (!cible)
        return;
    chemin1 = chemin2 + "\\";
    fichierpage.clear();
    reference_.clear();
    Text1.setText("");
    const std::string modele = pageweb::fichiernom(htxbur5, Combo3.text(), ".mdl");
    if (!modele.empty())
        fichiers::copier(modele, *cible);
    else
        fichiers::ecrire(*cible, pageweb::pagecreee() + "\r\n");
    listepages();
}

// The open page's name without ".html", and its shown name.
static std::string basepage(const std::string& fichierpage)
{
    return cp1252::trim(cp1252::replaceAll(cp1252::lower(fichierpage), ".html", ""));
}

// The open page copied (texte 690) or renamed (texte 37) under a name the
// user types, in its site's folder: a name taken is refused (183), and the
// unsaved page is asked about first.
void FrmDhtml::pagesousnom(int titre, bool copie)
{
    if (fichierpage.empty())
        return;
    const std::string base = basepage(fichierpage);
    if (!confirmer(texte(titre) + " : " + pageweb::nompage(fichierpage)) ||
        !fichiers::estFichier(chemincourant()))
        return;
    const auto nom = nomsaisi(titre, base);
    if (!nom || *nom == base)
        return;
    const std::optional<std::string> cible = pagelibre(chemin1, *nom);
    if (!cible)
        return;
    if (copie)
        fichiers::copier(chemincourant(), *cible);
    else
        fichiers::renommer(chemincourant(), *cible);
    forms::cederSiSaisie();
    fermerpage();
    listepages();
}

void FrmDhtml::dupliquer()
{
    pagesousnom(690, true);
}

void FrmDhtml::renpage()
{
    pagesousnom(37, false);
}

void FrmDhtml::suppage()
{
    if (fichierpage.empty())
        return;
    const std::string chemin = chemincourant();
    if (!confirmer(texte(25) + " : " + pageweb::nompage(fichierpage) + suffixecorbeille(chemin)) ||
        !fichiers::estFichier(chemin))
        return;
    supprimer(chemin);
    forms::cederSiSaisie();
    reference_.clear();
    fermerpage();
    listepages();
}

} // namespace Module1
