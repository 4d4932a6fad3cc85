// SPRITE: a sprite stage (a memory picture as large as a drawing surface
// or the sheet) and sprites 1..255, each with its own sheet of cells drawn
// transparently on the stage, taken off again with the background it
// covered, and copied to the screen whole (B 1, the animation timer) or
// per sprite (J, K). The mover moves and tests them (X, Y, Z).
#include <cmath>

#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/gdi/blits.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsimages.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/deplacement.h"
#include "script/runwindow/jeux.h"

namespace Vexo
{

namespace
{

// A number outside the table is clamped, not refused: 0 addresses sprite 1 and 300 addresses
// sprite 255.
int numerosprite(double v)
{
    return static_cast<int>(borner(v, 1, 255));
}

// The stage's target.
forms::PictureBox* ciblescene()
{
    // The target is kept as its number plus one so that 0 can mean no stage: 1 is surface 0 and 26
    // is the sheet.
    return scenesprites.cible == 0 ? nullptr
                                   : images::boitesurface(std::min<int>(scenesprites.cible - 1, 25));
}

// Drops the stage picture and its target and clears the mover's slots 14 to 17, but leaves the
// sprite table alone; B 0 empties that itself before calling this.
void viderscene()
{
    scenesprites.image.reset();
    scenesprites.cible = 0;
    scenesprites.dccible = {};
    for (std::size_t s = 14; s <= 17; ++s)
        tabglisser[s] = 0;
}

// A: a new stage on surface 0..24 or the sheet (25); the sprites stay.
void creerscene()
{
    if (!gadgets::nombres(1))
        return;
    const int n = static_cast<int>(borner(tabargs[0], 0, 25));
    scenesprites.image = std::make_unique<cBitmap>();
    forms::PictureBox* cible = images::boitesurface(n);
    if (cible) {
        if (n < 25)
            cible->setAutoSize(false);
        // The size is read after the old picture is gone. The stage is made exactly as large as
        // the target, so both share coordinates and montrerscene can copy at 0, 0.
        cible->setPicture(QImage());
        scenesprites.largeur = gadgets::entier(cible->width());
        scenesprites.hauteur = gadgets::entier(cible->height());
        cible->setAutoRedraw(true);
        scenesprites.dccible = cible->hDC();
    }
    // The stage starts as the target shows itself, emptied: sprites move
    // over its colour, not over an undrawn picture.
    if (scenesprites.image->CreateAtSize(scenesprites.largeur, scenesprites.hauteur) && cible)
        gdi::BitBlt(scenesprites.image->hDC(), 0, 0, scenesprites.largeur, scenesprites.hauteur, cible->hDC(),
                    0, 0, gdi::SRCCOPY);
    scenesprites.cible = static_cast<int16_t>(n + 1);
    for (std::size_t s = 14; s <= 17; ++s)
        tabglisser[s] = 0;
}

// The whole stage to its target.
void montrerscene()
{
    forms::PictureBox* cible = ciblescene();
    if (!cible || !scenesprites.image)
        return;
    scenesprites.image->RenderBitmap(cible->hDC(), 0, 0, gdi::SRCCOPY);
    cible->refresh();
}

// C: loads a sheet (a bitmap, or a packed .cbm) and makes sprite s on it.
void charger()
{
    std::string nom;
    // The statement holds sprite, columns, rows and transparent colour first and the file name
    // after them, so the reads must keep this order.
    if (!gadgets::nombres(4) || !gadgets::texte(nom))
        return;
    const int s = numerosprite(tabargs[0]);
    const int colonnes = gadgets::entier(tabargs[1]), rangees = gadgets::entier(tabargs[2]);
    const auto couleur = static_cast<gdi::Couleur>(gadgets::entier(tabargs[3]));
    // The sprite is created below on the stage's device context, so without a stage the answer is
    // 0 and the table stays as it was.
    if (scenesprites.cible == 0) {
        gadgets::rendre(0);
        return;
    }
    // Entry 0 belongs to no sprite, so number s needs s + 1 entries: 256 for sprite 255. The
    // reference e is taken after this, because a resize can move the entries.
    if (s > nbsprites())
        tabsprites.resize(static_cast<std::size_t>(s) + 1);
    EntreeSprite& e = tabsprites[static_cast<std::size_t>(s)];
    // The old sprite goes before the new file is read, so a load that fails further down leaves
    // number s empty.
    e = {};
    nom = images::chemin(nom, true);
    auto planche = std::make_shared<cSpriteBitmaps>();
    if (images::extension(nom) == ".cbm") {
        std::string paquet, bmp;
        QImage image;
        // An unreadable file, a failed unpacking and data that is not a BMP all leave the image
        // null, which the single test below turns into the answer 0.
        if (fichiers::lire(nom, paquet) && packer::decompresserOctets(paquet, bmp))
            image.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), static_cast<int>(bmp.size()),
                               "BMP");
        ceder(0);
        if (image.isNull()) {
            gadgets::rendre(0);
            return;
        }
        planche->CreateFromPicture(image, colonnes, rangees, QImage(), couleur);
    } else {
        if (!images::estfichier(nom)) {
            gadgets::rendre(0);
            return;
        }
        planche->CreateFromFile(nom, colonnes, rangees, "", couleur);
    }
    e.planche = planche;
    e.sprite = std::make_unique<CSprite>();
    e.sprite->setSpriteData(planche);
    e.sprite->Create(dcscene());
    e.charge = 1;
    // A sheet of 4 columns by 2 rows gives 8, the highest cell E accepts and the number R answers.
    e.nbcellules = colonnes * rangees;
    gadgets::rendre(1);
}

// The letters that act on one sprite or read it, with `autres` numbers
// after the sprite number.
int operandes(uint8_t l)
{
    switch (l) {
    case 'D':
    case 'L':
    case 'T':
    case 'V':
        return 2;
    case 'E':
    case 'F':
    case 'U':
        return 1;
    case 'K':
        return 3;
    default:
        return 0;
    }
}

// The order matters: the old background must be back on the stage before the new one is stored.
// Otherwise, when the two places overlap, the sprite's own old pixels would be saved as background
// and leave a trail.
void dessiner(CSprite& s, int x, int y)
{
    const gdi::Dc scene = dcscene();
    s.RestoreBackground(scene);
    s.StoreBackground(scene, x, y);
    s.TransparentDraw(scene, x, y, s.Cell(), false);
}

// The pixels come from the stage, so the sprite must have been drawn there first.
void versecran(CSprite& s)
{
    forms::PictureBox* cible = ciblescene();
    if (!cible)
        return;
    s.StageToScreen(cible->hDC(), dcscene());
    cible->refresh();
}

// V and W: the first other active sprite that a sprite at (x, y) would overlap.
int chevauchement(int n, const CSprite& s, int x, int y)
{
    // The comparisons are strict, so touching edges do not overlap: with two sprites 16 wide and
    // the other at x 16, x 0 gives no hit and x 1 does. The lowest number wins, and 0 means none.
    for (int i = 1; i <= nbsprites(); ++i) {
        CSprite* o = i == n ? nullptr : spriteutilisable(i);
        if (!o || !o->Active())
            continue;
        if (o->x() < x + s.Width() && x < o->x() + o->Width() && o->y() < y + s.Height() &&
            y < o->y() + o->Height())
            return i;
    }
    return 0;
}

// Works in two passes. The letters that read come first and answer zeros when the sprite is
// missing, so their result variables are still set; the letters that change something follow and
// do nothing without a sprite.
void surprite(uint8_t l)
{
    if (!gadgets::nombres(1 + operandes(l)))
        return;
    const int n = numerosprite(tabargs[0]);
    CSprite* s = spriteutilisable(n);
    const EntreeSprite* e = s ? &tabsprites[static_cast<std::size_t>(n)] : nullptr;
    // Not every letter takes these numbers. A case may use a, b or tabargs[3] only if operandes
    // counts them for its letter.
    const double a = tabargs[1], b = tabargs[2];
    switch (l) {
    case 'N':
        gadgets::rendre(
            {s ? double(s->Width()) : 0.0, s ? double(s->Height()) : 0.0, s ? double(s->Cell()) : 0.0});
        return;
    case 'O':
        gadgets::rendre({s ? double(s->x()) : 0.0, s ? double(s->y()) : 0.0});
        return;
    case 'P':
        gadgets::rendre({s ? double(s->XDir()) : 0.0, s ? double(s->YDir()) : 0.0});
        return;
    case 'Q':
        gadgets::rendre(gadgets::oui(s && s->Active()));
        return;
    case 'R':
        gadgets::rendre(e ? e->nbcellules : 0);
        return;
    case 'S':
        gadgets::rendre({s ? double(s->PreviousX()) : 0.0, s ? double(s->PreviousY()) : 0.0});
        return;
    case 'U':
        gadgets::rendre(!s ? 0 : (gadgets::drapeau(a) ? s->Tag2() : s->Tag1()));
        return;
    case 'V':
        gadgets::rendre(s ? chevauchement(n, *s, gadgets::entier(a), gadgets::entier(b)) : 0);
        return;
    case 'W':
        // W tests the place the next step would reach, without moving: x 10 with a step of 5 is
        // tested at 15.
        gadgets::rendre(s ? chevauchement(n, *s, s->x() + s->XDir(), s->y() + s->YDir()) : 0);
        return;
    default:
        break;
    }
    if (!s)
        return;
    switch (l) {
    case 'D':
        // The sprite may go one full size past each edge: 32 wide, an x of -5000 becomes -32, just
        // out of sight. D does not redraw.
        s->setX(static_cast<int>(borner(a, -s->Width(), scenesprites.largeur + s->Width())));
        s->setY(static_cast<int>(borner(b, -s->Height(), scenesprites.hauteur + s->Height())));
        break;
    case 'E':
        if (e->nbcellules == 0)
            s->setCell(a < 1 ? 1 : 0);
        else
            s->setCell(static_cast<int>(borner(a, 1, e->nbcellules)));
        break;
    case 'F':
        s->setActive(gadgets::drapeau(a));
        break;
    case 'G':
        if (s->Active())
            s->RestoreBackground(dcscene());
        break;
    case 'H':
        if (s->Active())
            s->StoreBackground(dcscene(), s->x(), s->y());
        break;
    case 'I':
        if (s->Active())
            s->TransparentDraw(dcscene(), s->x(), s->y(), s->Cell(), false);
        break;
    case 'J':
        if (s->Active())
            versecran(*s);
        break;
    case 'K':
        // Here a is the copy flag, b is x and the fourth number is y. Unlike D, the place is not
        // clamped, and an inactive sprite is still drawn on the stage, though not copied to the
        // screen.
        s->setX(gadgets::entier(b));
        s->setY(gadgets::entier(tabargs[3]));
        dessiner(*s, s->x(), s->y());
        if (gadgets::drapeau(a) && s->Active())
            versecran(*s);
        break;
    case 'L':
        s->setXDir(static_cast<int>(borner(a, -100, 100)));
        s->setYDir(static_cast<int>(borner(b, -100, 100)));
        break;
    case 'M': {
        // The same order as in dessiner, with the step taken between restoring and storing. The
        // result stays on the stage until J or B copies it.
        const gdi::Dc scene = dcscene();
        s->RestoreBackground(scene);
        s->IncrementPosition();
        s->StoreBackground(scene, s->x(), s->y());
        s->TransparentDraw(scene, s->x(), s->y(), s->Cell(), false);
        break;
    }
    case 'T':
        if (gadgets::drapeau(a))
            s->setTag2(gadgets::entier(b));
        else
            s->setTag1(gadgets::entier(b));
        break;
    default:
        break;
    }
}

// X and Y: the mover's test or move of an active sprite.
void deplacer(bool pas)
{
    // Y takes only the apply flag and the sprite, and uses the sprite's own step; X also takes dx
    // and dy. With a flag of 0 the mover only tests.
    if (!gadgets::nombres(pas ? 2 : 4))
        return;
    const int16_t appliquer = static_cast<int16_t>(borner(tabargs[0], 0, 1));
    const int n = numerosprite(tabargs[1]);
    CSprite* s = spriteutilisable(n);
    int32_t code = 0;
    // A missing or inactive sprite answers 0, the same as a move that meets nothing.
    if (s && s->Active()) {
        const int32_t dx = pas ? s->XDir() : gadgets::entier(tabargs[2]);
        const int32_t dy = pas ? s->YDir() : gadgets::entier(tabargs[3]);
        code = deplaceobjet(1, mobile::sprite, appliquer, static_cast<int16_t>(n), dx, dy);
    }
    gadgets::rendre(code);
}

} // namespace

void execsprite()
{
    const uint8_t l = lirelettre();
    switch (l) {
    case 'A':
        creerscene();
        break;
    case 'B':
        if (!gadgets::nombres(1))
            break;
        if (gadgets::drapeau(tabargs[0])) {
            montrerscene();
        } else {
            // The sprites go first, while the stage they were created on still exists.
            tabsprites.clear();
            viderscene();
        }
        break;
    case 'C':
        charger();
        break;
    case 'X':
    case 'Y':
        deplacer(l == 'Y');
        break;
    case 'Z': {
        // The hit is reported only when both parties are marked as sprites, the mover first and
        // the one it met second; any other hit answers 0, 0.
        const bool sprites = tabglisser[11] == 4 && tabglisser[9] == 4;
        gadgets::rendre({sprites ? double(tabglisser[12]) : 0.0, sprites ? double(tabglisser[10]) : 0.0});
        break;
    }
    default:
        if (l >= 'D' && l <= 'W')
            surprite(l);
        break;
    }
    // Reached on every path, also when a handler gave up early.
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
