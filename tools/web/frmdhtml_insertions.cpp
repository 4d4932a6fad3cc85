// The insertions of the editor's menu: pictures, links, rollovers, tables,
// layers, inline frames, videos and book pages go into the page at the
// selection (a layer at the end of the body); the page properties and the
// body settings rewrite the page's head and BODY tag.
#include "tools/web/frmdhtml.h"

#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/web/dialogs/frmdim.h"
#include "tools/web/dialogs/frmecran.h"
#include "tools/web/dialogs/frmedi.h"
#include "tools/web/dialogs/frmlayer.h"
#include "tools/web/dialogs/frmliaison.h"
#include "tools/web/dialogs/frmpage.h"
#include "tools/web/dialogs/frmrol.h"
#include "tools/web/dialogs/frmrtfhtm.h"
#include "tools/web/dialogs/frmtexte3.h"
#include "tools/web/dialogs/frmvideo1.h"
#include "tools/web/page/insertion.h"
#include "tools/web/page/noms.h"
#include "tools/web/tables/frmtb1.h"

namespace Module1
{

// Runs one dialog to its end. The caller fills the form's fields before the call and reads the
// answers from the same fields after it, since the modal show returns only once the dialog is
// left.
void FrmDhtml::montrerdialogue(forms::Form& dialogue, int32_t& ancredroite, int32_t& ancrehaut,
                               std::function<void(QJsonObject&)> bloc)
{
    // A form still loaded from an earlier use is unloaded first, so that show() loads it again
    // with the fields the caller has just set.
    if (dialogue.isLoaded())
        dialogue.unload();
    // The anchors place the dialog over the editor's Shape4_0: a window at left 200 with the shape
    // at 30 gives 230. They are set before show() so the form can use them as it opens.
    ancredroite = int32_t(left() + Shape4_0.left());
    ancrehaut = int32_t(top() + Shape4_0.top());
    inscrireblocoutil(dialogue, std::move(bloc));
    dialogue.show(forms::Modal, this);
    // The state block is registered only while the dialog shows; its callback may hold a reference
    // to the form, so each registration is paired with this removal.
    retirerblocoutil(dialogue);
}

// Fills the table of callbacks through which insertion() asks for its data. Most hand back an
// empty optional when the dialog is cancelled; none of them touches the page. insertion() calls
// them without testing that they are set, so this must run before the first insertion, and they
// hold this form's pointer.
void FrmDhtml::installerinsertions()
{
    insertions.image = [this](const std::string& dossier) -> std::optional<pageweb::Image> {
        Frmedi& choix = forms::instance<Frmedi>();
        choix.jkk1 = 1000;
        // This field works both ways: it takes the folder in, and is read back below as the chosen
        // file's name.
        choix.ochemin = dossier;
        montrerdialogue(choix, choix.ancredroite, choix.ancrehaut, [&choix](QJsonObject& bloc) {
            completercontroles(bloc, [&choix](const QString& nom, QJsonObject& c) {
                if (nom == "Lesmaps")
                    c["lignes"] = barresetat(choix.Lesmaps);
            });
        });
        const std::string nom = cp1252::trim(choix.ochemin);
        if (choix.okk5 != 1 || nom.empty())
            return std::nullopt;
        FrmDim& attributs = forms::instance<FrmDim>();
        // The second dialog gets the full path of the picture, while the result keeps the bare
        // file name.
        attributs.diimag = chemins::joindre(dossier, nom);
        montrerdialogue(attributs, attributs.ancredroite, attributs.ancrehaut);
        if (attributs.okk1 == 0)
            return std::nullopt;
        pageweb::Image i;
        i.fichier = nom;
        i.largeur = attributs.dlarg;
        i.hauteur = attributs.dhaut;
        i.unitelargeur = attributs.mdcol;
        i.unitehauteur = attributs.mdcoh;
        i.bordure = attributs.dibord;
        i.espacev = attributs.divspace;
        i.espaceh = attributs.dihspace;
        i.legende = attributs.dalt;
        // The choice texte(611) means no alignment and becomes an empty string; the others are
        // passed on as they are.
        i.alignement = attributs.dsens == texte(611) ? std::string() : attributs.dsens;
        return i;
    };
    insertions.lien = [this](const std::string& site,
                             const std::string& entree) -> std::optional<pageweb::Lien> {
        FrmLiaison& d = forms::instance<FrmLiaison>();
        d.adresse = site;
        d.adresse1 = entree;
        montrerdialogue(d, d.ancredroite, d.ancrehaut);
        if (d.ok == 0)
            return std::nullopt;
        return pageweb::Lien{d.lbt, d.Lcomment, d.Lcible, d.Hgb, d.Lgb, d.Lad};
    };
    insertions.rollover = [this](const std::string& site, const std::string& entree,
                                 const std::string& dossier) -> std::optional<pageweb::Rollover> {
        Frmrol& d = forms::instance<Frmrol>();
        d.hhchem = site;
        d.hhchem1 = entree;
        d.hhchem2 = dossier;
        montrerdialogue(d, d.ancredroite, d.ancrehaut);
        if (d.ropt == 0)
            return std::nullopt;
        static const char* cibles[] = {"_self", "_parent", "_top"};
        // Choices 0 to 2 take a name from the table, 3 takes the text typed in the dialog, and
        // another value gives no target: 1 gives "_parent", -1 gives "".
        const std::string cible = d.hndest >= 0 && d.hndest < 3 ? cibles[d.hndest]
                                  : d.hndest == 3               ? d.hntext
                                                                : "";
        return pageweb::Rollover{d.uttp, d.hImage1, d.hImage2, d.hnalt, d.hhnom, cible, d.Lad, d.hndisp};
    };
    // Only a yes or no comes back: the table's HTML itself is left in a file of this folder, which
    // insertion() reads.
    insertions.tableau = [this](const std::string& dossier) {
        Frmtb1& d = forms::instance<Frmtb1>();
        // The head cells' picture stays from the designer's last use.
        for (std::size_t n = 0; n < 5; ++n)
            d.rimage[n].clear();
        d.arlin2 = dossier;
        montrerdialogue(d, d.ancredroite, d.ancrehaut);
        return d.okk4 == 1;
    };
    insertions.calque = [this](const std::string& dossier) -> std::optional<pageweb::Calque> {
        Frmlayer& d = forms::instance<Frmlayer>();
        d.arlin2 = dossier;
        montrerdialogue(d, d.ancredroite, d.ancrehaut);
        if (d.layer == 0)
            return std::nullopt;
        // The values are matched by position, not by the numbers in their names: layer10 comes
        // third and layer11 fifth.
        return pageweb::Calque{d.layer1, d.layer2, d.layer10, d.layer3, d.layer11, d.layer4,
                               d.layer5, d.layer6, d.layer7,  d.layer8, d.layer9};
    };
    insertions.cadre = [this](const std::string& site,
                              const std::string& entree) -> std::optional<pageweb::Cadre> {
        Frmtexte3& d = forms::instance<Frmtexte3>();
        d.chemin = site;
        d.chemin1 = entree;
        montrerdialogue(d, d.ancredroite, d.ancrehaut);
        if (d.ifr == 0)
            return std::nullopt;
        // Here too the position counts: ifram5 stands third and ifram6 fifth.
        return pageweb::Cadre{d.ifram, d.ifram1, d.ifram5, d.ifram2, d.ifram6, d.ifram3, d.ifram4};
    };
    // The page's present values are shown for editing, and a full new set comes back, or nothing
    // when the dialog is cancelled.
    insertions.proprietes = [this](const pageweb::Proprietes& p) -> std::optional<pageweb::Proprietes> {
        FrmPage& d = forms::instance<FrmPage>();
        d.Titre = p.titre;
        d.description = p.description;
        d.keywords = p.motscles;
        montrerdialogue(d, d.ancredroite, d.ancrehaut);
        if (d.ok == 0)
            return std::nullopt;
        return pageweb::Proprietes{d.Titre, d.description, d.keywords};
    };
    insertions.corps = [this](const pageweb::Corps& c,
                              const std::string& dossier) -> std::optional<pageweb::Corps> {
        Frmecran& d = forms::instance<Frmecran>();
        d.ecouleur1 = c.fond;
        d.ecouleur2 = c.lien;
        d.ecouleur3 = c.texte;
        d.ecouleur4 = c.visite;
        d.ecouleur5 = c.actif;
        d.ghimage = c.image;
        // The two flags travel as 0 or 1 and are turned back into booleans when the answer is
        // built.
        d.efixe = c.fixe ? 1 : 0;
        d.htdim = c.marges ? 1 : 0;
        d.lfmarge = c.gauche;
        d.htmarge = c.haut;
        d.lf1marge = c.droite;
        d.ht1marge = c.bas;
        d.ascroll = c.defilement;
        d.arlin3 = d.ghchem = dossier;
        montrerdialogue(d, d.ancredroite, d.ancrehaut);
        if (d.gogo == 0)
            return std::nullopt;
        // The values return in the order of Corps' members, so a member added there needs its
        // place both here and in the assignments above.
        return pageweb::Corps{d.ecouleur1, d.ecouleur2,  d.ecouleur3,  d.ecouleur4, d.ecouleur5,
                              d.ghimage,   d.efixe == 1, d.htdim == 1, d.lfmarge,   d.htmarge,
                              d.lf1marge,  d.ht1marge,   d.ascroll};
    };
    insertions.video = [this](const std::string& dossier) {
        FrmVideo1& d = forms::instance<FrmVideo1>();
        d.adresse = dossier;
        montrerdialogue(d, d.ancredroite, d.ancrehaut, [&d](QJsonObject& bloc) {
            completercontroles(bloc, [&d](const QString& nom, QJsonObject& c) {
                if (nom == "Listvid")
                    c["lignes"] = barresetat(d.Listvid);
            });
        });
        // There is no separate cancel flag: an empty text makes collerfragment() do nothing.
        return d.cdhtml;
    };
    insertions.livre = [this] {
        FrmRTFhtm& d = forms::instance<FrmRTFhtm>();
        montrerdialogue(d, d.ancredroite, d.ancrehaut, [&d](QJsonObject& bloc) {
            completercontroles(bloc, [&d](const QString& nom, QJsonObject& c) {
                if (nom == "Docfav" || nom == "Docmenu")
                    c["lignes"] = barresetat(nom == "Docfav" ? d.Docfav : d.Docmenu);
            });
        });
        return d.cdhtml;
    };
}

// The caret is marked in the page, the page read back, and the fragment put
// where it may go for that place (never inside a link, an object or a
// layer, a block never inside a paragraph): the page is then shown again.
void FrmDhtml::collerfragment(const std::string& html)
{
    // An empty fragment, as from a cancelled dialog, or a view that is not ready leaves the page
    // as it is.
    if (html.empty() || !vueprete())
        return;
    DHTMLEdit1.setFocus();
    if (DHTMLEdit1.pasteHtml(std::string(pageweb::marquecurseur))) {
        // The page must be read after the marker is pasted, as the marker is what tells
        // insererau() where the caret stood.
        const std::string page = lirehtml();
        if (const auto avec = pageweb::insererau(page, html)) {
            chargerhtml(*avec);
            etatachange();
            return;
        }
    }
    // Reached when the marker could not be pasted or insererau() gave no page: the view then puts
    // the fragment at the selection itself.
    DHTMLEdit1.pasteHtml(html);
    etatachange();
}

void FrmDhtml::ajouterlienlayerjs()
{
    // The page may have just been loaded again by collerfragment(), so the editor is waited for
    // before it is read. When no new page comes back, the view is not reloaded.
    attendreediteur();
    if (const auto page = pageweb::ajouterlienlayerjs(lirehtml()))
        chargerhtml(*page);
}

// Tells commande() whether the key belongs here: true even when the dialog was cancelled or
// nothing could be inserted, false only for a key it does not know, which commande() then tries
// elsewhere.
bool FrmDhtml::insertion(const std::string& cle)
{
    // The page's folder as the dialogs take it: "\" between its parts and
    // at its end.
    std::string dossier = cp1252::replaceAll(chemin1, "/", "\\");
    // "C:/web/page" becomes "C:\web\page\", and an empty folder becomes "\". Only the table branch
    // uses this form; the other dialogs get chemin1 as it is.
    if (dossier.empty() || dossier.back() != '\\')
        dossier += "\\";
    // Without both names, most branches end quietly before their dialog opens; pictures, page
    // properties and body settings do not need them.
    const bool site = !htxbur3.empty() && !htxbur6.empty();
    if (cle == "image") {
        const auto image = insertions.image(chemin1);
        if (image && !image->fichier.empty())
            collerfragment(pageweb::baliseimage(*image));
    } else if (cle == "liaison") {
        if (!site)
            return true;
        auto lien = insertions.lien(htxbur3, htxbur6);
        forms::doEvents();
        if (!lien)
            return true;
        // A layer is known by the id its name gave it.
        if (lien->genre == 2 || lien->genre == 4)
            lien->adresse = pageweb::idcalque(lien->adresse);
        collerfragment(pageweb::fragmentlien(*lien));
        // The script link is added after the fragment, because it loads the whole page again while
        // the fragment still needs the selection.
        if (lien->genre == 2 || lien->genre == 4)
            ajouterlienlayerjs();
    } else if (cle == "rollover") {
        if (!site)
            return true;
        auto r = insertions.rollover(htxbur3, htxbur6, chemin1);
        if (!r)
            return true;
        // A layer's name becomes its id; another address only has its spaces replaced, so "my
        // page.html" becomes "my_page.html".
        r->adresse = r->genre == 1 ? pageweb::idcalque(r->adresse) : cp1252::replaceAll(r->adresse, " ", "_");
        collerfragment(pageweb::fragmentrollover(*r));
        // Unlike a link, a rollover calls for layer.js whatever its kind.
        ajouterlienlayerjs();
    } else if (cle == "tableau") {
        if (!site || !insertions.tableau(dossier))
            return true;
        const std::string fichier = dossier + "tableau.tab";
        std::string html;
        // A file outside the web root, or one that cannot be read, ends the command with nothing
        // inserted.
        if (!pageweb::dansracine(fichier, chemin2) || !fichiers::lire(fichier, html))
            return true;
        // The file only carries the table over from the designer; once its text is held in html it
        // is deleted, so a later run cannot pick it up again.
        fichiers::supprimerFichier(fichier);
        collerfragment(cp1252::trim(html));
        listetableaux();
    } else if (cle == "calque") {
        if (!site)
            return true;
        const auto calque = insertions.calque(chemin1);
        if (!calque)
            return true;
        attendreediteur();
        // A layer does not go through collerfragment(): it is added to the page's text, whatever
        // the selection, and the result is loaded.
        if (const auto page =
                pageweb::ajoutercalque(cp1252::trim(lirehtml()), pageweb::fragmentcalque(*calque)))
            chargerhtml(*page);
    } else if (cle == "frame") {
        if (!site)
            return true;
        if (const auto cadre = insertions.cadre(htxbur3, htxbur6))
            collerfragment(pageweb::fragmentcadre(*cadre));
    } else if (cle == "page") {
        attendreediteur();
        const auto lu = pageweb::lireproprietes(lirehtml());
        // With no properties to read, the dialog is not opened; the body settings below start from
        // default values instead.
        if (!lu)
            return true;
        const auto p = insertions.proprietes(*lu);
        forms::doEvents();
        // The page is read again after the dialog, so the new properties are written into its
        // present text.
        if (p)
            chargerhtml(pageweb::ecrireproprietes(lirehtml(), *p));
    } else if (cle == "ecran") {
        attendreediteur();
        const auto lu = pageweb::lirecorps(lirehtml());
        const auto c = insertions.corps(lu.value_or(pageweb::Corps{}), chemin1);
        if (!c)
            return true;
        attendreediteur();
        chargerhtml(pageweb::ecrirecorps(lirehtml(), *c));
    } else if (cle == "video") {
        if (!site)
            return true;
        const std::string html = insertions.video(chemin1);
        forms::doEvents();
        collerfragment(html);
    } else if (cle == "importer") {
        if (!site)
            return true;
        const std::string html = insertions.livre();
        forms::doEvents();
        collerfragment(html);
    } else {
        return false;
    }
    // Layers, page properties and body settings bypass collerfragment(), so their change is
    // announced here; a cancelled picture, frame or properties dialog passes here too.
    etatachange();
    return true;
}

} // namespace Module1
