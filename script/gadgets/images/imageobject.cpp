// IMAGEOBJECT: the image lists of the run-time window (kind 75, 0..127,
// made on first use): sized, filled from picture files or from every
// picture of one type in a folder, emptied, read, tagged, and copied onto
// a drawing surface, a picture element or an image object; and the folder
// of the system's default icons of a size.
#include <array>
#include <cmath>

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listesimages.h"
#include "script/gadgets/outilsimages.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/fichiers_etat.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

// List n (made to exist).
gadgets::ElementImages* liste(double n)
{
    // The number is clamped to within 1e9 either way before the cast, because converting a larger
    // double to int32_t is undefined. The lookup uses the index assurerelement returns, not n
    // itself, so the two calls must stay in this order.
    const int i = assurerelement(genres::imagel, static_cast<int32_t>(borner(n, -1e9, 1e9)));
    FrmVexo1* f = fenetrechargee();
    return f ? f->element<gadgets::ElementImages>(genres::imagel, i) : nullptr;
}

// Turns a script number into a list position without looking at the list. Anything below -1
// becomes -1, so a negative number stays negative instead of landing on entry 0; callers that read
// an entry still have to ask valide(p).
int position(double p)
{
    return static_cast<int>(borner(p, -1, 1e9));
}

// C: a picture file added at the end; its position, 0 when it was not.
void ajouter()
{
    std::string chemin;
    if (!gadgets::nombres(1) || !gadgets::texte(chemin))
        return;
    gadgets::ElementImages* l = liste(tabargs[0]);
    // The path is resolved first, so the extension and the file test below both apply to the
    // resolved form.
    chemin = images::chemin(chemin);
    static const std::array<const char*, 8> acceptees = {"jpg", "gif", "png", "bmp",
                                                         "cbm", "ico", "wmf", "dib"};
    // The last three characters are compared without the dot: "photo.JPG" gives "jpg" and passes,
    // "photo.jpeg" gives "peg" and is refused. The length test keeps size() - 3 from wrapping
    // round on a very short path.
    const std::string fin =
        chemin.size() < 3 ? std::string() : cp1252::lower(chemin.substr(chemin.size() - 3));
    const bool acceptee = std::find_if(acceptees.begin(), acceptees.end(),
                                       [&](const char* e) { return fin == e; }) != acceptees.end();
    // Success is judged by the count growing. A list of 4 that takes the picture answers 5, the
    // new one's position counted from 1; a refused extension, an absent file or a count that did
    // not move answers 0.
    const int avant = l ? l->nombre() : 0;
    if (l && acceptee && images::estfichier(chemin))
        l->ajouterimage(images::charger(chemin));
    const int apres = l ? l->nombre() : 0;
    gadgets::rendre(apres > avant ? apres : 0);
}

// E, F, G: the picture at a position given to a surface, a picture
// element (made to exist) or an image object (up to the highest loaded).
void donner(uint8_t lettre)
{
    if (!gadgets::nombres(3))
        return;
    gadgets::ElementImages* l = liste(tabargs[0]);
    const int p = position(tabargs[1]);
    FrmVexo1* f = fenetrechargee();
    // This test comes before the F branch creates its element, so a wrong position neither makes a
    // picture element nor changes a target.
    if (!l || !l->valide(p) || !f)
        return;
    const QImage image = l->image(p);
    if (lettre == 'E') {
        if (forms::PictureBox* s = images::boitesurface(static_cast<int>(borner(tabargs[2], 0, 24))))
            s->setPicture(image);
    } else if (lettre == 'F') {
        const int e = assurerelement(genres::vignette, static_cast<int32_t>(borner(tabargs[2], -1e9, 1e9)));
        if (auto* v = f->element<forms::Image>(genres::vignette, e))
            v->setPicture(image);
    } else {
        // Unlike F, nothing is created here: a number above the highest loaded image object falls
        // back to that one, so 10 with 3 as the highest writes to 3.
        const int o = static_cast<int>(borner(tabargs[2], 0, dernierelementgenre(genres::obimage)));
        if (auto* b = f->element<forms::PictureBox>(genres::obimage, o))
            b->setPicture(image);
    }
}

// K: every picture of one type in a folder, at one square size.
void chargerdossier()
{
    std::string dossier;
    if (!gadgets::nombres(3) || !gadgets::texte(dossier))
        return;
    gadgets::ElementImages* l = liste(tabargs[0]);
    const int taille = static_cast<int>(borner(tabargs[1], 16, 1024));
    static const std::array<const char*, 5> motifs = {"*.jpg", "*.bmp", "*.gif", "*.png", "*.cbm"};
    // The type is an index clamped to 0..4 and cut to a whole number: 2.7 picks "*.gif" and 9
    // picks "*.cbm".
    const char* motif = motifs[static_cast<std::size_t>(borner(tabargs[2], 0, 4))];
    dossier = images::chemin(dossier);
    // One trailing backslash is taken off for the folder test and put back further down, so a
    // folder written with or without it gives the same prefix for the file names.
    if (!dossier.empty() && dossier.back() == '\\')
        dossier.pop_back();
    // A bad folder is answered with 0 before the list is emptied, so its pictures and size
    // survive.
    if (dossier.empty() || !fichiers::estDossier(dossier) || !l) {
        gadgets::rendre(0);
        return;
    }
    dossier += '\\';
    l->vider();
    l->fixertaille(taille, taille);
    ceder(0);
    // The names pass through the shared Vexo2 list and counter. Both are cleared before use, since
    // the loading loop indexes from 0 up to nbfichiers, and again at the end so that no names are
    // left behind.
    Vexo2::viderfichiers();
    for (const std::string& nom : fichiers::lister(dossier, motif, fichiers::Sorte::Fichiers, false)) {
        Vexo2::listefichiers.push_back(cp1252::trim(nom));
        ++Vexo2::nbfichiers;
    }
    // The answer is the number of names found, whatever each load gave.
    const int nombre = Vexo2::nbfichiers;
    for (int i = 0; i < nombre; ++i) {
        l->ajouterimage(images::charger(dossier + Vexo2::listefichiers[static_cast<std::size_t>(i)]));
        ceder(0);
    }
    Vexo2::viderfichiers();
    gadgets::rendre(nombre);
}

// M: the folder of the default icons of a size, in its virtual form.
void dossiericones()
{
    static const std::array<const char*, 7> tailles = {"16", "22", "32", "48", "64", "96", "128"};
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    // The operand is an index, not a size in pixels: 2 gives "32", 2.9 also gives "32", and
    // anything above 6 gives "128".
    const char* nom = tailles[static_cast<std::size_t>(borner(std::trunc(valnum), 0, 6))];
    const std::string dossier = traduirechemin(1, Module1::dossierprogramme + "\\data\\icon\\" + nom);
    // The folder counts as present if either the virtual path or its translation back exists. The
    // text handed back is the virtual form in both cases, and empty when neither exists.
    gadgets::rendrechaine(fichiers::existe(dossier) || fichiers::existe(traduirechemin(0, dossier)) ? dossier
                                                                                                    : "");
}

// Handles the letters that need only a few lines. Operands are read before the list is touched, so
// a failed read leaves the list unchanged.
void lettre(uint8_t l)
{
    switch (l) {
    case 'A':
    case 'H':
        if (!gadgets::nombres(1))
            return;
        if (l == 'A') {
            if (gadgets::ElementImages* x = liste(tabargs[0]))
                x->vider();
        } else {
            gadgets::ElementImages* x = liste(tabargs[0]);
            gadgets::rendre(x ? x->nombre() : 0);
        }
        return;
    case 'B':
        if (!gadgets::nombres(3))
            return;
        if (gadgets::ElementImages* x = liste(tabargs[0])) {
            x->vider();
            x->fixertaille(static_cast<int>(borner(tabargs[1], 8, 2048)),
                           static_cast<int>(borner(tabargs[2], 8, 2048)));
        }
        return;
    case 'D': {
        if (!gadgets::nombres(2))
            return;
        gadgets::ElementImages* x = liste(tabargs[0]);
        gadgets::rendre(gadgets::oui(x && x->retirer(position(tabargs[1]))));
        return;
    }
    case 'I': {
        std::string t;
        if (!gadgets::nombres(2) || !gadgets::texte(t))
            return;
        if (gadgets::ElementImages* x = liste(tabargs[0]))
            x->fixeretiquette(position(tabargs[1]), cp1252::trim(t));
        return;
    }
    case 'J': {
        if (!gadgets::nombres(2))
            return;
        gadgets::ElementImages* x = liste(tabargs[0]);
        const int p = position(tabargs[1]);
        // With a position outside the list rendrechaine is not called at all, so J hands back
        // nothing rather than an empty text.
        if (x && x->valide(p))
            gadgets::rendrechaine(x->etiquette(p));
        return;
    }
    case 'L': {
        if (!gadgets::nombres(1))
            return;
        gadgets::ElementImages* x = liste(tabargs[0]);
        // Height comes first, then width; the order of the script's receiving variables depends on
        // it.
        gadgets::rendre({x ? double(x->hauteurimages()) : 0.0, x ? double(x->largeurimages()) : 0.0});
        return;
    }
    default:
        return;
    }
}

} // namespace

// Reads the letter and hands over to the matching routine. The routines return early on bad
// operands without reporting it themselves, so etatexec decides here whether passerenonce runs.
void execimageobject()
{
    const uint8_t l = lirelettre();
    switch (l) {
    case 'C':
        ajouter();
        break;
    case 'E':
    case 'F':
    case 'G':
        donner(l);
        break;
    case 'K':
        chargerdossier();
        break;
    case 'M':
        dossiericones();
        break;
    default:
        lettre(l);
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
