// TRANSMIT: exchanges with the tool window a script runs beside. The
// program editor's exchanges (B, C, mode 0 of I to M) act through the
// editor's text box once the editor installs it; the file finder's (R to
// X) through its trees and result list while it is open; the image
// editor's (N to Q) through its exchange files, frame and chooser names.
// The web editor's (D, E, F, mode 1 of I to M) through its page, its
// places and its source view while it is open. A tool that is not open
// answers as with no tool window: zeros and empty texts.
#include "script/instructions/transmit.h"

#include <cmath>

#include "common/ceder.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/hote.h"
#include "script/instructions/images_fichiers.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/outils.h"
#include "start/globales.h"

namespace Module1
{
int16_t outilactif = 0, origineexec = 0, retourmode = 0;
std::string retourtexte, memotexte;
} // namespace Module1

namespace Vexo
{

namespace
{

EditeurTexte* editeur = nullptr;
EditeurHtml* editeurhtml = nullptr;
EditeurLivre* editeurlivre = nullptr;
ListeRecherche* listerecherche = nullptr;
EditeurImage* editeurimage = nullptr;

// The image editor when the script addresses it.
EditeurImage* imagepret()
{
    return Module1::outilactif == 4 ? editeurimage : nullptr;
}

BibliothequeMp3* bibliothequemp3 = nullptr;

// The finder when the script addresses it.
ListeRecherche* recherchepret()
{
    return Module1::outilactif == 2 ? listerecherche : nullptr;
}

// The book editor's page while it shows and the script addresses it.
EditeurLivre* livrepret()
{
    return Module1::outilactif == 5 && editeurlivre && editeurlivre->visible() ? editeurlivre : nullptr;
}

// The web editor when the script addresses it.
EditeurHtml* htmlpret()
{
    return Module1::outilactif == 1 ? editeurhtml : nullptr;
}

// The text of mode's tool: 0 the program editor, 1 the web editor's source
// view, 2 the book editor's page.
EditeurTexte* editeurpret(double mode)
{
    if (mode == 2)
        return livrepret();
    if (mode == 1) {
        EditeurHtml* h = htmlpret();
        return h && h->vuesource() ? h : nullptr;
    }
    return mode == 0 && Module1::outilactif == 0 ? editeur : nullptr;
}

bool lirenombres1(int n)
{
    lirenombres(static_cast<int16_t>(n), 1);
    return etatexec == 0;
}
bool lireentexte()
{
    lireoperande(modetexte);
    return etatexec == 0;
}

void origine()
{
    static const int16_t origines[8] = {0, 1, 6, 2, 4, 9, 10, 12};
    double n = outils::nombre(0, 7);
    if (etatexec != 0)
        return;
    int r = 0;
    if (n >= 1)
        r = Module1::origineexec == origines[static_cast<int>(n)] ? 1 : 0;
    else
        for (int i = 1; i <= 7; ++i)
            if (Module1::origineexec == origines[i])
                r = i;
    rendrenombre(r);
}

void texteprogramme()
{
    int mode = static_cast<int>(outils::nombre(0, 9));
    if (etatexec != 0)
        return;
    bool resultat = mode == 1 || mode == 3;
    if (resultat ? !outils::destinationtexte() : !lireentexte())
        return;
    std::string t = cp1252::trim(valtexte);
    if (Module1::outilactif != 0)
        return;
    EditeurTexte* e = editeur;
    switch (mode) {
    case 0:
        if (e)
            e->fixertexte(t);
        Module1::retourtexte = t;
        break;
    case 1:
        if (e)
            Module1::retourtexte = cp1252::trim(e->texte());
        rendretexte(e ? Module1::retourtexte : std::string());
        break;
    case 2:
        Module1::retourtexte = t;
        break;
    case 3:
        rendretexte(Module1::retourtexte);
        break;
    case 4:
        if (e)
            Module1::retourtexte = e->texte();
        break;
    case 5:
        if (e)
            e->fixertexte(Module1::retourtexte);
        break;
    case 6:
        if (!e)
            break;
        if (e->longueurselection() > 0)
            e->remplacerselection(t);
        Module1::retourtexte = e->texte();
        break;
    case 7: {
        if (!e)
            break;
        std::string tout = e->texte();
        std::size_t p =
            std::min<std::size_t>(static_cast<std::size_t>(std::max(0, e->debutselection())), tout.size());
        e->fixertexte(tout.substr(0, p) + t + tout.substr(p));
        Module1::retourtexte = e->texte();
        break;
    }
    case 8:
        if (e)
            Module1::memotexte = e->texte();
        break;
    default:
        if (e && !Module1::memotexte.empty())
            e->fixertexte(Module1::memotexte);
        break;
    }
}

void selection()
{
    double mode = outils::nombre(0, 2);
    if (etatexec != 0)
        return;
    EditeurTexte* e = editeurpret(mode);
    rendrenombre(e ? e->debutselection() : 0);
    if (etatexec == 0)
        rendrenombre(e ? e->longueurselection() : 0);
}

void selectionner()
{
    if (!lirenombres1(3))
        return;
    EditeurTexte* e = editeurpret(borner(tabargs[0], 0, 2));
    if (!e)
        return;
    double l = static_cast<double>(e->texte().size());
    double debut = borner(tabargs[1], 0, l);
    e->selectionner(static_cast<int>(debut),
                    static_cast<int>(borner(tabargs[2], 0, std::max(0.0, l - tabargs[1]))));
    e->rafraichir();
}

void chercher()
{
    if (!lirenombres1(2) || !lireentexte())
        return;
    std::string cherche = cp1252::lower(valtexte);
    EditeurTexte* e = editeurpret(borner(tabargs[0], 0, 2));
    double r = 0;
    if (e) {
        std::string t = cp1252::lower(e->texte());
        double debut = borner(tabargs[1], 0, static_cast<double>(t.size()));
        if (debut == 0)
            debut = 1;
        std::size_t p = t.find(cherche, static_cast<std::size_t>(debut) - 1);
        r = p == std::string::npos ? 0 : static_cast<double>(p + 1);
    }
    rendrenombre(r);
}

void textes()
{
    if (!lirenombres1(3))
        return;
    EditeurTexte* e = editeurpret(borner(tabargs[0], 0, 2));
    double partie = borner(tabargs[2], 0, 1);
    if (borner(tabargs[1], 0, 1) == 1) {
        if (!lireentexte() || !e)
            return;
        if (partie == 1)
            e->remplacerselection(valtexte);
        else
            e->fixertexte(valtexte);
        return;
    }
    if (!outils::destinationtexte())
        return;
    std::string r;
    if (e) {
        std::string t = e->texte();
        std::size_t d =
            std::min<std::size_t>(static_cast<std::size_t>(std::max(0, e->debutselection())), t.size());
        r = partie == 1 ? t.substr(d, static_cast<std::size_t>(std::max(0, e->longueurselection()))) : t;
    }
    rendretexte(r);
}

// G: the element is made to exist whatever the tool, then the exchange.
void echangelivre()
{
    if (!lirenombres1(3))
        return;
    const int sens = static_cast<int>(borner(tabargs[0], 0, 2));
    const int genre = borner(tabargs[1], 0, 1) == 1 ? 52 : 51;
    const int n = hote().assurerelement(genre, static_cast<int>(std::trunc(tabargs[2])));
    if (EditeurLivre* l = livrepret())
        l->echangerrtf(sens, genre, n);
}

// H: the open folder in virtual form, the category in lower case and the
// page's file name.
void documentlivre()
{
    std::string dossier, categorie, page;
    if (EditeurLivre* l = livrepret())
        l->document(dossier, categorie, page);
    const std::string resultats[3] = {dossier.empty() ? dossier : traduirechemin(1, dossier),
                                      cp1252::lower(categorie), page.empty() ? page : page + ".rtf"};
    for (int i = 0; i < 3 && etatexec == 0; ++i)
        outils::rendretexteverif(resultats[i]);
}

// D: mode 0 the page's HTML into the result, 1 the page replaced by the
// text, 2 the text pasted at the selection; only while the edit view shows.
void pagehtml()
{
    const double mode = outils::nombre(0, 2);
    if (etatexec != 0)
        return;
    EditeurHtml* h = htmlpret();
    if (h && !h->vueedition())
        h = nullptr;
    if (mode == 0) {
        if (outils::destinationtexte())
            rendretexte(h ? h->extraire() : std::string());
        return;
    }
    if (!lireentexte())
        return;
    const std::string t = cp1252::trim(valtexte);
    if (!h || t.empty())
        return;
    if (mode == 1)
        h->importer(t);
    else
        h->coller(t);
}

// E: mode 0 the theme's folder (virtual) and name, 1 the site's folder
// (virtual) and file name, 2 the web root (virtual); blanks become "_".
void lieuxhtml()
{
    const double mode = outils::nombre(0, 2);
    if (etatexec != 0)
        return;
    std::string dossier, nom;
    if (EditeurHtml* h = htmlpret()) {
        const EditeurHtml::Lieux l = h->lieux();
        if (mode == 0) {
            dossier = l.dossiertheme;
            nom = cp1252::replaceAll(l.theme, " ", "_");
        } else if (mode == 1) {
            dossier = l.dossiersite;
            if (!l.site.empty())
                nom = cp1252::replaceAll(l.site, " ", "_") + ".html";
        } else {
            dossier = l.racine;
        }
        if (!dossier.empty())
            dossier = traduirechemin(1, dossier);
    }
    outils::rendretexteverif(dossier);
    if (etatexec == 0)
        outils::rendretexteverif(nom);
}

} // namespace

void fixerediteurprogramme(EditeurTexte* e)
{
    editeur = e;
}

void fixerediteurhtml(EditeurHtml* e)
{
    editeurhtml = e;
}

void fixerediteurlivre(EditeurLivre* e)
{
    editeurlivre = e;
}

void fixerlisterecherche(ListeRecherche* l)
{
    listerecherche = l;
}

void fixerediteurimage(EditeurImage* e)
{
    editeurimage = e;
}

void fixerbibliothequemp3(BibliothequeMp3* b)
{
    bibliothequemp3 = b;
}

namespace
{

// N: a drawing surface's picture to the image editor (direction 1) or the
// editor's picture to the surface (0), through "\transmit.bmp"; 1 when it
// went across.
void echangesurface()
{
    if (!lirenombres1(2))
        return;
    const int direction = int(borner(tabargs[0], 0, 1));
    const int surface = int(borner(tabargs[1], 0, 24));
    EditeurImage* e = imagepret();
    if (!e) {
        rendrenombre(0);
        return;
    }
    const std::string echange = Module1::dossiertemporaire + "\\transmit.bmp";
    if (fichiers::existe(echange))
        fichiers::supprimerFichier(echange);
    if (direction == 1) {
        const QImage image = hote().dessinsurface(surface);
        if (image.isNull() || !sauveimage(image, echange, 1, 75)) {
            rendrenombre(0);
            return;
        }
        e->opimage5(0);
    } else {
        e->opimage3(0);
        Module1::cederboucle();
        const QImage image = fichiers::existe(echange) ? lireimage(Vexo2::preparerimage(echange)) : QImage();
        if (image.isNull()) {
            rendrenombre(0);
            return;
        }
        hote().fixerimagesurface(surface, image);
    }
    Module1::cederboucle();
    fichiers::supprimerFichier(echange);
    rendrenombre(1);
}

// P: 1 and the editor's selection frame while it shows; zeros otherwise.
void cadreimage()
{
    double valeurs[5] = {0, 0, 0, 0, 0};
    double g = 0, h = 0, l = 0, ht = 0;
    if (EditeurImage* e = imagepret(); e && e->cadre(g, h, l, ht)) {
        valeurs[0] = 1;
        valeurs[1] = std::nearbyint(g);
        valeurs[2] = std::nearbyint(h);
        valeurs[3] = std::nearbyint(l);
        valeurs[4] = std::nearbyint(ht);
    }
    for (int i = 0; i < 5 && etatexec == 0; ++i)
        rendrenombre(valeurs[i]);
}

// Q: the folder (as a virtual path) and the file name of the editor's
// picture, 1 when both are known.
void fichierimage()
{
    std::string dossier, nom;
    if (EditeurImage* e = imagepret()) {
        dossier = e->vimage1();
        nom = e->vimage2();
        if (!dossier.empty())
            dossier = traduirechemin(1, dossier);
    }
    rendrenombre(!dossier.empty() && !nom.empty() ? 1 : 0);
    if (etatexec == 0)
        outils::rendretexteverif(dossier);
    if (etatexec == 0)
        outils::rendretexteverif(nom);
}

// R: the chosen node of a finder tree, kind, folder and name; "0" texts
// without the finder.
void arbrerecherche()
{
    if (!lirenombres1(1))
        return;
    ListeRecherche* l = recherchepret();
    int genre = 0;
    std::string dossier = "0", nom = "0";
    if (l) {
        dossier.clear();
        nom.clear();
        l->arbre(int(borner(tabargs[0], 0, 1)), genre, dossier, nom);
    }
    rendrenombre(genre);
    if (etatexec == 0)
        outils::rendretexteverif(dossier);
    if (etatexec == 0)
        outils::rendretexteverif(nom);
}

bool dansliste(ListeRecherche* l, double index)
{
    return l && index >= 0 && index < l->nombre();
}

// T: mode 1 sets entry i's text, mode 0 reads it.
void entreerecherche()
{
    if (!lirenombres1(2))
        return;
    const int mode = int(borner(tabargs[0], 0, 1));
    const double index = std::trunc(tabargs[1]);
    ListeRecherche* l = recherchepret();
    if (!dansliste(l, index)) {
        lireoperande(modetexte);
        return;
    }
    if (mode == 0) {
        outils::rendretexteverif(l->entree(int(index)));
        return;
    }
    if (lireentexte())
        l->fixerentree(int(index), valtexte);
}

} // namespace

void exectransmit()
{
    switch (lirelettre()) {
    case 'A':
        origine();
        break;
    case 'B':
        texteprogramme();
        break;
    case 'C': {
        double n = outils::nombre(0, 2);
        if (etatexec == 0 && Module1::outilactif == 0)
            Module1::retourmode = static_cast<int16_t>(n);
        break;
    }
    case 'D':
        pagehtml();
        break;
    case 'E':
        lieuxhtml();
        break;
    case 'F': {
        double n = outils::nombre(0, 3);
        if (etatexec == 0)
            if (EditeurHtml* h = htmlpret())
                h->fonction(static_cast<int>(n));
        break;
    }
    case 'Z':
        lirenombres1(1);
        break;
    case 'G':
        echangelivre();
        break;
    case 'J':
        selectionner();
        break;
    case 'W': {
        if (!lirenombres1(2))
            return;
        ListeRecherche* l = recherchepret();
        const double index = std::trunc(tabargs[0]);
        if (dansliste(l, index))
            l->cocher(int(index), borner(tabargs[1], 0, 1) == 1);
        break;
    }
    case 'H':
        documentlivre();
        break;
    case 'I':
        selection();
        break;
    case 'K':
        chercher();
        break;
    case 'L': {
        double mode = outils::nombre(0, 2);
        if (etatexec != 0)
            return;
        EditeurTexte* e = editeurpret(mode);
        rendrenombre(e ? static_cast<double>(e->texte().size()) : 0);
        break;
    }
    case 'M':
        textes();
        break;
    case 'N':
        echangesurface();
        break;
    case 'O': {
        if (!lirenombres1(1))
            return;
        if (EditeurImage* e = imagepret()) {
            if (borner(tabargs[0], 0, 1) == 1)
                e->opimage5(1);
            else
                e->opimage3(1);
        }
        Module1::cederboucle();
        break;
    }
    case 'P':
        cadreimage();
        break;
    case 'Q':
        fichierimage();
        break;
    case 'R':
        arbrerecherche();
        break;
    case 'S': {
        ListeRecherche* l = recherchepret();
        rendrenombre(l ? l->nombre() : 0);
        break;
    }
    case 'T':
        entreerecherche();
        break;
    case 'U':
        if (ListeRecherche* l = recherchepret())
            l->vider();
        break;
    case 'V':
        if (lireentexte())
            if (ListeRecherche* l = recherchepret())
                l->ajouter(valtexte);
        break;
    case 'X': {
        if (!lirenombres1(1))
            return;
        ListeRecherche* l = recherchepret();
        const double index = std::trunc(tabargs[0]);
        rendrenombre(dansliste(l, index) && l->cochee(int(index)) ? 1 : 0);
        break;
    }
    case 'Y': {
        if (!lirenombres1(1))
            return;
        BibliothequeMp3* b = Module1::outilactif == 6 ? bibliothequemp3 : nullptr;
        outils::rendretexteverif(!b ? std::string() : tabargs[0] == 0 ? b->dossier() : b->cheminchoisi());
        if (etatexec == 0)
            lireentexte();
        break;
    }
    default:
        break;
    }
}

} // namespace Vexo
