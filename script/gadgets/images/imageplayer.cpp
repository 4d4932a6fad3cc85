// IMAGEPLAYER: the two picture viewers of the run-time window (0 the
// sheet's `Picture27`, 1 the window's `fPicture27`): a frame with a page of
// up to 36 thumbnails, a zoom picture and a text box. A statement sets a
// viewer up, lists a folder into albums (J), shows a page of an album (P)
// or one of its files (R), switches the view (S) and reads what is listed
// and shown. A double click on a thumbnail runs the frame's tag (the
// window's handlers).
#include <cmath>

#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/images/visionneuse.h"
#include "script/gadgets/outilsimages.h"
#include "script/gadgets/outilsmedias.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"

namespace Vexo
{

namespace
{

// What lire fills in for one statement. The pointers own nothing: e points into the global
// visionneuses and p into the window's panels. After a successful lire e is set, but p may still
// be null and has to be tested before use.
struct Viewer {
    int n = 0;                       // 0 the sheet's, 1 the window's
    PanneauVisionneuse* p = nullptr; // null without a loaded window
    EtatVisionneuse* e = nullptr;
    // Only the sheet's viewer is shifted. placer adds this to the left and letter B takes it off
    // again, so a script reads back the left it wrote.
    double decalage() const { return n == 0 ? decalagepage : 0; }
};

// Reads `nombres` numbers (truncated); tabargs[0] names the viewer.
bool lire(int nombres, Viewer& v)
{
    if (!gadgets::nombres(nombres))
        return false;
    // Clamping precedes the cast, so 5 selects viewer 1 and -3 selects viewer 0; the index can't
    // leave the two entries.
    v.n = static_cast<int>(borner(tabargs[0], 0, 1));
    v.e = &visionneuses[static_cast<std::size_t>(v.n)];
    FrmVexo1* f = fenetrechargee();
    v.p = f ? &f->medias.visionneuse(v.n) : nullptr;
    return true;
}

// The album and the file of tabargs[1] and [2], or null when beyond the lists.
const AlbumVisu* album(const Viewer& v, double n)
{
    // Albums are numbered from 1. 0 and negative numbers mean the first album, while a number past
    // the end, or any number with no albums, gives null. The pointer is into the vector, so it
    // must not be kept across a new listing.
    const double a = borner(n, 1, 65535);
    return a <= v.e->albums.size() ? &v.e->albums[static_cast<std::size_t>(a) - 1] : nullptr;
}

// Takes left, top, width and height from tabargs[1] to [4], so it may follow only a lire of five
// numbers or more, with v.p not null. A negative width or height keeps the present one; the text
// box gets the same size as the frame.
void placer(const Viewer& v)
{
    forms::PictureBox& c = v.p->cadre;
    c.setLeft(static_cast<float>(tabargs[1] + v.decalage()));
    c.setTop(static_cast<float>(tabargs[2]));
    if (tabargs[3] >= 0)
        c.setWidth(static_cast<float>(tabargs[3]));
    if (tabargs[4] >= 0)
        c.setHeight(static_cast<float>(tabargs[4]));
    if (tabargs[3] >= 0)
        v.p->texte.setWidth(static_cast<float>(tabargs[3]));
    if (tabargs[4] >= 0)
        v.p->texte.setHeight(static_cast<float>(tabargs[4]));
}

// Run whenever the albums or the view are replaced, since the remembered file and position would
// refer to the earlier listing. Letter O then answers an empty text and 0.
void oublier(const Viewer& v)
{
    v.e->fichiercourant.clear();
    v.e->positioncourante = 0;
}

// Without a window nothing changes, not even the albums or the grid. Otherwise the viewer starts
// afresh: albums emptied, view cleared, current file forgotten.
void preparer(const Viewer& v)
{
    if (!v.p)
        return;
    placer(v);
    // The background is left as it was when couleur32 does not accept the number.
    if (gdi::Couleur c = 0; medias::couleur32(tabargs[5], c))
        v.p->cadre.setBackColor(c);
    v.p->cadre.setTag(gadgets::etiquette(tabargs[6], tabargs[7]));
    v.p->cadre.zorder(0);
    v.e->albums.clear();
    visionneuse::vider(v.n, false, true);
    v.p->cadre.setVisible(true);
    oublier(v);
    // The grid goes back to 5 by 5, so a script must choose its own grid with Z after A, not
    // before.
    v.e->colonnes = v.e->lignes = 5;
}

// The folder and the extension are read one after the other, and both must succeed before the
// mouse pointer or the albums are touched.
void lister(const Viewer& v)
{
    const auto mode = static_cast<int16_t>(borner(tabargs[1], 0, 2));
    std::string dossier, extension;
    if (!gadgets::texte(dossier))
        return;
    dossier = images::chemin(dossier);
    if (!gadgets::texte(extension))
        return;
    forms::Screen::setMousePointer(13);
    forms::doEvents();
    const int16_t r =
        Vexo1::listerfichiersvisu(static_cast<int16_t>(v.n), mode, cp1252::trim(extension), dossier);
    forms::Screen::setMousePointer(0);
    gadgets::rendre(r);
    oublier(v);
}

// R: a picture in the zoom picture, a text page in the text box.
void montrer(const Viewer& v, const AlbumVisu& a, int k)
{
    const std::string& chemin = a.chemins[static_cast<std::size_t>(k) - 1];
    // Recorded before anything is displayed, so letter O reports this file even when no window is
    // loaded or its kind can't be shown.
    v.e->fichiercourant = chemin;
    for (int i = 0; i < 36 && v.p; ++i)
        v.p->vignettes[i].setVisible(false);
    forms::doEvents();
    // The position within a page of 25, counted from 0: file 1 gives 0, file 25 gives 24 and file
    // 26 gives 0 again.
    v.e->positioncourante = static_cast<int16_t>((k - 1) % 25);
    if (!v.p)
        return;
    const int sorte = visionneuse::sorte(chemin);
    if (sorte == 1) {
        visionneuse::afficherzoom(v.n, chemin);
        return;
    }
    if (sorte != 2)
        return;
    if (cp1252::lower(chemin.substr(chemin.size() - 4)) == ".rtf") {
        v.p->texte.loadFile(chemin, ocx::rtfRTF);
    } else if (std::string contenu; fichiers::lire(chemin, contenu) && contenu.size() >= 2) {
        // The last two bytes are dropped, so "0123456789" shows as "01234567". With fewer than two
        // bytes, or a failed read, the box keeps its former text although its tag below still
        // changes to the new path.
        v.p->texte.setText(contenu.substr(0, contenu.size() - 2));
    }
    // The zoom picture loses its tag as well as its image, because V and X take a non-empty tag to
    // mean that a file is shown.
    v.p->zoom.setVisible(false);
    v.p->zoom.setTag("");
    v.p->zoom.setPicture(QImage());
    v.p->texte.setTag(chemin);
    v.p->texte.setVisible(true);
}

// Needs v.p not null. Modes 1 and 2 hide the thumbnails and show one box; mode 0 hides both boxes
// and brings the thumbnails back.
void vue(const Viewer& v, int mode)
{
    PanneauVisionneuse& p = *v.p;
    if (mode != 0)
        for (int i = 0; i < 36; ++i)
            p.vignettes[i].setVisible(false);
    if (mode == 1) {
        p.zoom.setVisible(true);
    } else if (mode == 2) {
        p.texte.setVisible(true);
    } else {
        p.texte.setVisible(false);
        p.zoom.setVisible(false);
        // Only thumbnails whose tag holds a path return, so unused cells and those whose file
        // could not be shown stay hidden.
        for (int i = 0; i < 36; ++i)
            if (!p.vignettes[i].tag().empty())
                p.vignettes[i].setVisible(true);
    }
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double arrondi(float v)
{
    return numtext::roundHalfEven(v);
}

// The size of a control when its tag holds a file, else 0 and 0.
void taille(forms::Control* c)
{
    if (c && !c->tag().empty())
        gadgets::rendre({arrondi(c->width()), arrondi(c->height())});
    else
        gadgets::rendre({0, 0});
}

// An empty path is passed through untranslated, so "no file" reaches the script as an empty text.
std::string virtuel(const std::string& chemin)
{
    return chemin.empty() ? std::string() : traduirechemin(1, chemin);
}

// Each known letter begins with lire, which checks the operands and fills v. Reading letters still
// answer without a window, with 0, no or an empty text, so the script's variables are set either
// way.
void lettre(uint8_t l)
{
    Viewer v;
    switch (l) {
    case 'A':
        if (lire(8, v))
            preparer(v);
        return;
    case 'B':
        if (lire(1, v)) {
            forms::PictureBox* c = v.p ? &v.p->cadre : nullptr;
            gadgets::rendre({c ? arrondi(static_cast<float>(c->left() - v.decalage())) : 0,
                             c ? arrondi(c->top()) : 0, c ? arrondi(c->width()) : 0,
                             c ? arrondi(c->height()) : 0});
        }
        return;
    case 'C':
        if (lire(5, v) && v.p)
            placer(v);
        return;
    case 'D':
        if (lire(1, v))
            gadgets::rendre(gadgets::oui(v.p && v.p->cadre.visible()));
        return;
    case 'E':
        if (lire(2, v) && v.p)
            v.p->cadre.setVisible(gadgets::drapeau(tabargs[1]));
        return;
    case 'F':
        if (lire(2, v) && v.p)
            gadgets::ordre(&v.p->cadre, tabargs[1]);
        return;
    case 'G':
        if (lire(1, v))
            gadgets::rendreetiquette(v.p ? v.p->cadre.tag() : std::string());
        return;
    case 'H':
        if (lire(3, v) && v.p)
            v.p->cadre.setTag(gadgets::etiquette(tabargs[1], tabargs[2]));
        return;
    case 'I':
        if (!lire(2, v))
            return;
        // A true flag keeps the albums and empties only the view; a false one drops the albums
        // too. The current file is forgotten in both cases.
        if (!gadgets::drapeau(tabargs[1]))
            v.e->albums.clear();
        visionneuse::vider(v.n, true, true);
        oublier(v);
        return;
    case 'J':
        if (lire(2, v))
            lister(v);
        return;
    case 'K':
        if (lire(1, v))
            gadgets::rendre(static_cast<double>(v.e->albums.size()));
        return;
    case 'L':
        if (lire(2, v)) {
            const AlbumVisu* a = album(v, tabargs[1]);
            gadgets::rendre(a ? static_cast<double>(a->chemins.size()) : 0);
        }
        return;
    case 'M':
        if (lire(2, v)) {
            const AlbumVisu* a = album(v, tabargs[1]);
            gadgets::rendrechaine(a ? a->nom : std::string());
        }
        return;
    case 'N': {
        if (!lire(3, v))
            return;
        const AlbumVisu* a = album(v, tabargs[1]);
        const double k = borner(tabargs[2], 1, 65535);
        const bool dedans = a && k <= a->chemins.size();
        // Valid as an index only when dedans is true, which is why both uses below test it first.
        // The path is handed back only if handing back the name succeeded.
        const auto i = static_cast<std::size_t>(k) - 1;
        if (gadgets::rendrechaine(dedans ? a->nomsfichiers[i] : std::string()))
            gadgets::rendrechaine(dedans ? virtuel(a->chemins[i]) : std::string());
        return;
    }
    case 'O':
        if (lire(1, v) && gadgets::rendrechaine(virtuel(v.e->fichiercourant)))
            gadgets::rendre(v.e->positioncourante);
        return;
    case 'P': {
        if (!lire(3, v))
            return;
        const AlbumVisu* a = album(v, tabargs[1]);
        // The lower bound is 0 here, not 1 as in N and R, so a page can be asked for with 0 and
        // even an empty album passes the test below.
        const double k = borner(tabargs[2], 0, 65535);
        if (a && k <= a->chemins.size())
            Vexo1::afficherpagevignettes(v.n, static_cast<int>(borner(tabargs[1], 1, 65535)),
                                         static_cast<int>(k));
        return;
    }
    case 'Q': {
        std::string t;
        if (!lire(1, v) || !gadgets::texte(t))
            return;
        const std::string chemin = cp1252::trim(images::chemin(t));
        // A path that is not an ordinary file clears the setting, so Q with a wrong path undoes an
        // earlier choice.
        v.e->imagetexte = medias::fichierordinaire(chemin) ? chemin : std::string();
        return;
    }
    case 'R': {
        if (!lire(3, v))
            return;
        const AlbumVisu* a = album(v, tabargs[1]);
        const double k = borner(tabargs[2], 1, 65535);
        if (a && k <= a->chemins.size())
            montrer(v, *a, static_cast<int>(k));
        return;
    }
    case 'S':
        if (lire(2, v) && v.p)
            vue(v, static_cast<int>(borner(tabargs[1], 0, 2)));
        return;
    case 'T': {
        if (!lire(1, v))
            return;
        int n = 0;
        for (int i = 0; i < 36 && v.p; ++i)
            n += v.p->vignettes[i].visible() ? 1 : 0;
        gadgets::rendre(n);
        return;
    }
    case 'U':
        if (lire(2, v)) {
            // Kept within the 36 thumbnails: 99 reads the last one.
            const int i = static_cast<int>(borner(tabargs[1], 0, 35));
            gadgets::rendrechaine(v.p ? virtuel(v.p->vignettes[i].tag()) : std::string());
        }
        return;
    case 'V':
        if (lire(2, v)) {
            const bool texte = gadgets::drapeau(tabargs[1]);
            gadgets::rendrechaine(v.p ? virtuel(texte ? v.p->texte.tag() : v.p->zoom.tag()) : std::string());
        }
        return;
    case 'W':
        if (lire(2, v))
            taille(v.p ? &v.p->vignettes[static_cast<int>(borner(tabargs[1], 0, 35))] : nullptr);
        return;
    case 'X':
        // The cast gives the branches a common type, as the text box and the zoom picture are
        // different control classes.
        if (lire(2, v))
            taille(!v.p                           ? nullptr
                   : gadgets::drapeau(tabargs[1]) ? static_cast<forms::Control*>(&v.p->texte)
                                                  : &v.p->zoom);
        return;
    case 'Y': {
        if (!lire(2, v))
            return;
        const int quoi = static_cast<int>(borner(tabargs[1], 0, 2));
        bool r = false;
        for (int i = 0; quoi == 0 && v.p && i < 36; ++i)
            r = r || v.p->vignettes[i].visible();
        if (quoi == 1 && v.p)
            r = v.p->zoom.visible();
        if (quoi == 2 && v.p)
            r = v.p->texte.visible();
        gadgets::rendre(gadgets::oui(r));
        return;
    }
    case 'Z': {
        if (!lire(3, v))
            return;
        int c = static_cast<int>(borner(tabargs[1], 1, 36)), r = static_cast<int>(borner(tabargs[2], 1, 36));
        // There are only 36 thumbnails, so a larger grid is replaced whole: 6 by 7 makes 42 and
        // becomes 5 by 5, answering 25, while 6 by 6 is kept. A 0 has already been raised to 1, so
        // 5 by 0 answers 5.
        if (c * r > 36)
            c = r = 5;
        v.e->colonnes = static_cast<int16_t>(c);
        v.e->lignes = static_cast<int16_t>(r);
        gadgets::rendre(c * r);
        return;
    }
    default:
        return;
    }
}

} // namespace

// The statement's entry point. passerenonce runs after an unknown letter too, provided etatexec is
// still 0.
void execimageplayer()
{
    lettre(lirelettre());
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
