// PICTUREBOX: the drawing surfaces of the run-time window (`OPicture`
// 0..24: 0..19 on the sheet, 20..24 in the picture-scroll panes) and, for
// some letters, the sheet itself (25). A statement places, shows, stacks
// and styles a surface, sets, reads and fires its event tag, loads a
// picture file into it, saves what it shows (BMP, JPEG, PNG, GIF, .cbm),
// draws a picture file into it and prints a picture file.
#include <cmath>

#include "graphics/modimage.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/images/imprimeimage.h"
#include "script/gadgets/images/sauveurimages.h"
#include "script/gadgets/outilsimages.h"
#include "script/gadgets/outilsmedias.h"
#include "script/instructions/images_fichiers.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/registre.h"
#include "script/runwindow/volets.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

// Surface 0..24, or the sheet (25); null without a loaded window.
forms::PictureBox* surface(int n)
{
    return images::boitesurface(n);
}

// Turns a script number into a surface index: limited to 0..haut, its fraction dropped. With haut
// 19, 22 gives 19 and -3 gives 0, so an out-of-range number acts on the nearest surface instead of
// failing.
int cible(double v, int haut)
{
    return static_cast<int>(borner(v, 0, haut));
}

// The page offset of the sheet's surfaces (0..19); 0 for the others.
double decalage(int n)
{
    // Scripts count x without this offset: A and B add it when placing a surface, C takes it off
    // when answering.
    return n < 20 ? decalagepage : 0;
}

// Answers left, top, width and height in whole numbers. x0 is the offset to take off, so a surface
// placed at x = 10 reads back as 10.
void arrondis(forms::Control& c, double x0)
{
    gadgets::rendre({numtext::roundHalfEven(c.left() - x0), numtext::roundHalfEven(c.top()),
                     numtext::roundHalfEven(c.width()), numtext::roundHalfEven(c.height())});
}

// A: defines surface 0..19 and shows it in front, its selection frame
// hidden and transparent and its frame event cleared.
void definir()
{
    if (!gadgets::nombres(9))
        return;
    // n is kept apart because the second read below overwrites tabargs[0] and tabargs[1] with the
    // tag's two numbers.
    const int n = cible(tabargs[0], 19);
    forms::PictureBox* s = surface(n);
    if (s) {
        s->setAppearance(static_cast<int>(borner(tabargs[5], 0, 1)));
        s->setBorderStyle(static_cast<int>(borner(tabargs[6], 0, 1)));
        // Exactly 1 is needed here: 2 leaves the automatic size off, while W accepts any value
        // from 1 up.
        s->setAutoSize(tabargs[7] == 1);
        // A number that couleur32 refuses leaves the back colour as it was.
        if (gdi::Couleur c = 0; medias::couleur32(tabargs[8], c))
            s->setBackColor(c);
        s->setLeft(static_cast<float>(tabargs[1] + decalagepage));
        s->setTop(static_cast<float>(tabargs[2]));
        // A negative width or height keeps the current one.
        if (tabargs[3] >= 0)
            s->setWidth(static_cast<float>(tabargs[3]));
        if (tabargs[4] >= 0)
            s->setHeight(static_cast<float>(tabargs[4]));
    }
    // The read comes before the test of s, so the last two operands are consumed even when there
    // is no surface.
    if (!gadgets::nombres(2) || !s)
        return;
    s->setTag(gadgets::etiquette(tabargs[0], tabargs[1]));
    gadgets::montrerdevant(s);
    // A non-null surface means a window is loaded, so its media can be reached without another
    // test. The index n stays within 0..19, as limited above.
    MediasVexo& m = fenetrechargee()->medias;
    m.OShape[n].setVisible(false);
    m.OShape[n].setFillStyle(1);
    evtcadres[static_cast<std::size_t>(n)] = {0, 0};
}

// B: a new size drops the picture (and what was drawn).
void deplacer()
{
    if (!gadgets::nombres(5))
        return;
    const int n = cible(tabargs[0], 24);
    forms::PictureBox* s = surface(n);
    if (!s)
        return;
    // Compared before the new size is set, since afterwards the two would agree. A 40 x 30 surface
    // moved with 40 x 30 keeps its picture; with 41 x 30 it loses it.
    if (numtext::roundHalfEven(s->width()) != tabargs[3] || numtext::roundHalfEven(s->height()) != tabargs[4])
        s->setPicture(QImage());
    s->setLeft(static_cast<float>(tabargs[1] + decalage(n)));
    s->setTop(static_cast<float>(tabargs[2]));
    if (tabargs[3] >= 0)
        s->setWidth(static_cast<float>(tabargs[3]));
    if (tabargs[4] >= 0)
        s->setHeight(static_cast<float>(tabargs[4]));
    // Surfaces 20..24 belong to scroll panes 0..4, whose scrolling must follow the new size.
    if (n >= 20)
        ajustedefilimage(n - 20);
}

// L: what the target shows, saved; a format it cannot name writes nothing
// and leaves an existing file alone. A .cbm is a BMP packed whole.
void sauver()
{
    if (!gadgets::nombres(2))
        return;
    const int n = cible(tabargs[0], 25);
    // 0 BMP, 1 JPEG, 2 PNG, 3 GIF, 4 nothing, 5 chosen by the file name's ending. Larger numbers
    // count as 5.
    int format = static_cast<int>(borner(tabargs[1], 0, 5));
    std::string t;
    if (!gadgets::texte(t))
        return;
    const std::string chemin = images::chemin(t);
    forms::PictureBox* s = surface(n);
    if (chemin.empty() || !s)
        return;
    bool compresse = false;
    if (format == 5) {
        // Only the last four characters are compared, in lower case: "e.JPG" is a JPEG, but
        // "h.jpeg" ends in "jpeg", matches nothing and becomes 4. A shorter path is taken whole,
        // as substr would otherwise start out of range.
        const std::string fin = cp1252::lower(chemin.size() >= 4 ? chemin.substr(chemin.size() - 4) : chemin);
        compresse = fin == ".cbm";
        format = compresse || fin == ".bmp" ? 0
                 : fin == ".jpg"            ? 1
                 : fin == ".png"            ? 2
                 : fin == ".gif"            ? 3
                                            : 4;
    }
    if (format == 4)
        return;
    // The saver's sources: 1..25 the surfaces 0..24, 26 the sheet.
    const auto source = static_cast<int16_t>(n + 1);
    if (!compresse) {
        // The saver numbers its formats from 1, so 0..3 here become 1..4.
        sauveimagegdip(source, "", chemin, static_cast<int16_t>(format + 1), 75);
        return;
    }
    const std::string travail = Vexo2::fichierbmptravail();
    // An older work file must go first: its presence after the save is the only sign that the save
    // worked, and a leftover would be packed in place of the new picture.
    if (fichiers::estFichier(travail))
        fichiers::supprimerFichier(travail);
    sauveimagegdip(source, "", travail, 1, 75);
    if (fichiers::estFichier(travail))
        packer::compresser(travail, chemin);
}

// M: a picture file into the target; panes' surfaces show and refit.
void charger()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    // The target is fixed before the path is read.
    const int n = cible(std::trunc(valnum), 25);
    std::string t;
    if (!gadgets::texte(t))
        return;
    forms::PictureBox* s = surface(n);
    if (!s)
        return;
    const std::string chemin = images::chemin(t);
    // The automatic size is turned on before the picture is set, so that a pane's surface takes
    // the picture's size and the pane is then refitted to it.
    if (n >= 20 && n <= 24) {
        s->setAutoSize(true);
        s->setBorderStyle(0);
        s->setVisible(true);
    }
    const QImage image = chemin.empty() ? QImage() : medias::chargerimage(chemin);
    // An empty path clears the picture; a path whose file gives no image leaves the earlier
    // picture in place.
    if (chemin.empty() || !image.isNull())
        s->setPicture(image);
    if (n >= 20 && n <= 24) {
        s->setVisible(true);
        ajustedefilimage(n - 20);
    }
}

// Drops the target's picture. A pane's surface is hidden as well and its pane refitted; surfaces
// 0..19 and the sheet keep their visibility.
void effacer(int n)
{
    forms::PictureBox* s = surface(n);
    if (!s)
        return;
    s->setPicture(QImage());
    if (n >= 20 && n <= 24) {
        s->setVisible(false);
        ajustedefilimage(n - 20);
    }
}

// P: a picture file drawn centred on (x, y), scaled, turned and faded.
void dessiner()
{
    if (!gadgets::nombres(7))
        return;
    const int n = cible(tabargs[0], 25);
    const auto x = gadgets::entier(tabargs[1]), y = gadgets::entier(tabargs[2]);
    const auto w = gadgets::entier(tabargs[3]), h = gadgets::entier(tabargs[4]);
    const auto opacite = static_cast<float>(borner(tabargs[5], 0, 100));
    const auto angle = static_cast<float>(borner(tabargs[6], 0, 360));
    std::string t;
    // A blank path draws nothing here, whereas M may use an empty one to clear its target.
    if (!gadgets::texte(t) || cp1252::trim(t).empty())
        return;
    const std::string chemin = images::chemin(t);
    forms::PictureBox* s = surface(n);
    if (!s || !medias::fichierordinaire(chemin))
        return;
    // Opacity goes from 0..100 to 0..1, so 25 becomes 0.25. The drawing goes straight to the
    // surface's device context, and the refresh then brings it to the window.
    ModImage::dessineimagerot(chemin, s->hDC(), x, y, w, h, opacite / 100.0f, angle);
    s->refresh();
}

// Q: the source keeps what was drawn on it as its picture, which the
// destination takes.
void copier()
{
    if (!gadgets::nombres(2))
        return;
    const int de = cible(tabargs[0], 24), vers = cible(tabargs[1], 24);
    forms::PictureBox* s = surface(de);
    forms::PictureBox* d = surface(vers);
    // Both surfaces are checked before either is touched, so a missing destination leaves the
    // source's picture unchanged.
    if (de == vers || !s || !d)
        return;
    const QImage image = s->image();
    s->setPicture(image);
    d->setPicture(image);
}

// Reads the orientation, 0 portrait or 1 landscape, then the path. imprimeimage counts from 1,
// hence the + 1 below: a script's 5 is limited to 1 and passed on as 2, landscape.
void imprimer()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    const int orientation = static_cast<int>(borner(std::trunc(valnum), 0, 1));
    std::string t;
    if (!gadgets::texte(t) || cp1252::trim(t).empty())
        return;
    const std::string chemin = images::chemin(t);
    if (medias::fichierordinaire(chemin))
        imprimeimage(static_cast<int16_t>(orientation + 1), chemin);
}

// The letters of one number (and a second, limited as each says).
void simple(uint8_t lettre)
{
    // These letters take one number; the others reaching this function take two.
    const bool deux = lettre != 'C' && lettre != 'E' && lettre != 'H' && lettre != 'N' && lettre != 'S' &&
                      lettre != 'V' && lettre != 'X' && lettre != 'Z';
    if (!gadgets::nombres(deux ? 2 : 1))
        return;
    // These letters also accept the sheet; for the others 25 is brought down to surface 24.
    const bool avecfeuille =
        lettre == 'C' || lettre == 'G' || lettre == 'H' || lettre == 'I' || lettre == 'J' || lettre == 'N';
    const int n = cible(tabargs[0], avecfeuille ? 25 : 24);
    forms::PictureBox* s = surface(n);
    // For a one-number letter this is whatever an earlier read left in tabargs[1]; none of their
    // cases may use it.
    const double v = tabargs[1];
    // The letters that answer a value come first and run even without a surface, so that the
    // script's variables still receive something: zeros, no, or the answer for an empty tag.
    switch (lettre) {
    case 'C':
        if (s)
            arrondis(*s, n == 25 ? 0 : decalage(n));
        else
            gadgets::rendre({0, 0, 0, 0});
        return;
    case 'E':
        gadgets::rendre(gadgets::oui(s && s->visible()));
        return;
    case 'H':
        gadgets::rendre(s ? gadgets::nombrecouleur(s->backColor()) : 0);
        return;
    case 'S':
        gadgets::rendreetiquette(s ? s->tag() : std::string());
        return;
    case 'X':
        gadgets::rendre(gadgets::oui(s && s->autoSize()));
        return;
    case 'Z':
        gadgets::rendre(gadgets::oui(s && s->autoRedraw()));
        return;
    default:
        break;
    }
    // From here on the letters change the surface, and without one there is nothing to do.
    if (!s)
        return;
    switch (lettre) {
    case 'D':
        s->setVisible(v != 0);
        break;
    case 'F':
        gadgets::ordre(s, v);
        break;
    case 'G':
        if (gdi::Couleur c = 0; medias::couleur32(v, c))
            s->setBackColor(c);
        break;
    case 'I':
        s->setAppearance(static_cast<int>(borner(v, 0, 1)));
        break;
    case 'J':
        s->setBorderStyle(static_cast<int>(borner(v, 0, 1)));
        break;
    // Takes the picture of thumbnail k, limited to the last one that exists. Without a window or
    // that element the surface keeps its own.
    case 'K': {
        FrmVexo1* f = fenetrechargee();
        const int k = static_cast<int>(borner(v, 0, dernierelementgenre(genres::vignette)));
        if (auto* i = f ? f->element<forms::Image>(genres::vignette, k) : nullptr)
            s->setPicture(i->picture());
        break;
    }
    case 'N':
        effacer(n);
        break;
    case 'V':
        // What was drawn becomes the surface's picture, which a later B of the same size then
        // keeps.
        s->setPicture(s->image());
        s->refresh();
        break;
    case 'W':
        s->setAutoSize(borner(v, 0, 1) == 1);
        break;
    case 'Y':
        s->setAutoRedraw(borner(v, 0, 1) == 1);
        break;
    default:
        break;
    }
}

} // namespace

// Reads the letter and runs its statement. Each branch reads its own operands; while etatexec is
// still 0 at the end, passerenonce moves past the statement. T is the exception, leaving early
// once its event has fired.
void execpicturebox()
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        definir();
        break;
    case 'B':
        deplacer();
        break;
    case 'L':
        sauver();
        break;
    case 'M':
        charger();
        break;
    case 'O': {
        if (!gadgets::nombres(2))
            break;
        const bool visible = borner(tabargs[1], 0, 1) == 1;
        // Searches upwards from the given surface to 19 for the first one in the wanted state. -1
        // is answered when none matches; missing surfaces are passed over.
        int trouve = -1;
        for (int i = cible(tabargs[0], 19); i <= 19 && trouve < 0; ++i)
            if (forms::PictureBox* s = surface(i); s && s->visible() == visible)
                trouve = i;
        gadgets::rendre(trouve);
        break;
    }
    case 'P':
        dessiner();
        break;
    case 'Q':
        copier();
        break;
    case 'R':
        if (!gadgets::nombres(3))
            break;
        if (forms::PictureBox* s = surface(cible(tabargs[0], 24)))
            s->setTag(gadgets::etiquette(tabargs[1], tabargs[2]));
        break;
    case 'T': {
        if (!gadgets::nombres(2))
            return;
        forms::PictureBox* s = surface(cible(tabargs[0], 24));
        // When tirer reports that the tag started its call, passerenonce must not run here. A
        // second number below 1 fires nothing, and the script simply goes on.
        if (s && borner(tabargs[1], 0, 1) == 1 && gadgets::tirer(s->tag()))
            return;
        break;
    }
    case 'U':
        imprimer();
        break;
    default:
        // A character outside A..Z does nothing, but its statement is still passed over.
        if (lettre >= 'A' && lettre <= 'Z')
            simple(lettre);
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
