/*
 * Loads a sheet picture and its mask into memory contexts and draws single cells from them with
 * raster operations. Each load releases the old sheet, fills the sheet and mask contexts, then
 * lets terminer set the cell size and make the work context. Masked drawing ORs the mask onto the
 * target and ANDs the sheet over it, which relies on transparent sheet pixels being white. Drawing
 * needs a successful load first.
 */
#include "graphics/cspritebitmaps.h"

#include "graphics/memoiredc.h"
#include "platform/gdi/blits.h"

cSpriteBitmaps::~cSpriteBitmaps()
{
    ReleaseSheet();
}

void cSpriteBitmaps::ReleaseSheet()
{
    // Only contexts and bitmaps are released: the cell size and column count keep their last
    // values. The first load also runs this, on contexts not yet filled.
    mGDI::liberedc(feuilleDc_, feuilleBitmap_, feuillePrecedent_);
    mGDI::liberedc(masqueDc_, masqueBitmap_, masquePrecedent_);
    mGDI::liberedc(travailDc_, travailBitmap_, travailPrecedent_);
}

// With the mask made: the cell size and the work context of one cell.
bool cSpriteBitmaps::terminer(int colonnes, int rangees)
{
    // The loaders do not test the mask step themselves; a mask bitmap that is not valid makes the
    // load fail here.
    if (!masqueBitmap_.valide())
        return false;
    // Integer division drops a remainder: a sheet 100 pixels wide in 3 columns has cells of 33,
    // and its last pixel column belongs to no cell.
    colonnes_ = colonnes;
    rangees_ = rangees;
    // A count of 0 leaves the cell size as it was.
    if (colonnes != 0)
        largeurCellule_ = feuilleBitmap_.largeur() / colonnes;
    if (rangees != 0)
        hauteurCellule_ = feuilleBitmap_.hauteur() / rangees;
    // Holds exactly one cell, so the cell size must be settled before this call.
    return ModImage::creedcmemoire(false, travailDc_, travailBitmap_, travailPrecedent_, largeurCellule_,
                                   hauteurCellule_);
}

bool cSpriteBitmaps::CreateFromFile(std::string_view fichier, int colonnes, int rangees,
                                    std::string_view fichierMasque, gdi::Couleur transparente)
{
    ReleaseSheet();
    if (!mGDI::chargebitmapdc(false, fichier, feuilleDc_, feuilleBitmap_, feuillePrecedent_))
        return false;
    // Only BuildMask whitens the transparent pixels of the sheet. A sheet that comes with its own
    // mask must already be white there.
    if (fichierMasque.empty())
        BuildMask(feuilleBitmap_.largeur(), feuilleBitmap_.hauteur(), transparente);
    else
        mGDI::chargebitmapdc(true, fichierMasque, masqueDc_, masqueBitmap_, masquePrecedent_);
    return terminer(colonnes, rangees);
}

bool cSpriteBitmaps::CreateFromPicture(const gdi::Bitmap& feuille, int colonnes, int rangees,
                                       const gdi::Bitmap& masque, gdi::Couleur transparente)
{
    ReleaseSheet();
    if (!mGDI::copieimagedc(false, feuille, feuilleDc_, feuilleBitmap_, feuillePrecedent_))
        return false;
    if (masque.valide())
        mGDI::copieimagedc(true, masque, masqueDc_, masqueBitmap_, masquePrecedent_);
    else
        BuildMask(feuilleBitmap_.largeur(), feuilleBitmap_.hauteur(), transparente);
    return terminer(colonnes, rangees);
}

bool cSpriteBitmaps::CreateFromPicture(const QImage& feuille, int colonnes, int rangees, const QImage& masque,
                                       gdi::Couleur transparente)
{
    // The temporary bitmaps live until the inner call returns. A null mask image is passed on as
    // an empty bitmap.
    return CreateFromPicture(gdi::Bitmap::depuisImage(feuille), colonnes, rangees,
                             masque.isNull() ? gdi::Bitmap() : gdi::Bitmap::depuisImage(masque),
                             transparente);
}

bool cSpriteBitmaps::BuildMask(int largeur, int hauteur, gdi::Couleur transparente)
{
    if (!ModImage::creedcmemoire(true, masqueDc_, masqueBitmap_, masquePrecedent_, largeur, hauteur))
        return false;
    // The top byte of the colour is ignored. A sheet whose transparent colour is white needs no
    // whitening, so one inverted copy is enough.
    if ((transparente & 0xFFFFFFu) == 0xFFFFFFu) {
        // A copy from colour to monochrome gives white where the sheet shows
        // its context's background colour (white): inverted onto a white
        // mask, the white sheet pixels end black.
        gdi::PatBlt(masqueDc_, 0, 0, largeur, hauteur, gdi::WHITENESS);
        gdi::BitBlt(masqueDc_, 0, 0, largeur, hauteur, feuilleDc_, 0, 0, gdi::SRCINVERT);
        return true;
    }
    gdi::Dc second;
    gdi::Bitmap secondBitmap, secondPrecedent;
    if (!ModImage::creedcmemoire(true, second, secondBitmap, secondPrecedent, largeur, hauteur)) {
        mGDI::liberedc(second, secondBitmap, secondPrecedent);
        return false;
    }
    // White where the sheet has the transparent colour, black elsewhere.
    const gdi::Couleur ancien = gdi::SetBkColor(feuilleDc_, transparente);
    gdi::BitBlt(second, 0, 0, largeur, hauteur, feuilleDc_, 0, 0, gdi::SRCCOPY);
    // Restored before the sheet becomes a destination: GDI paints the white of a monochrome source
    // in the destination's background colour, so the OR below needs white there again.
    gdi::SetBkColor(feuilleDc_, ancien);
    // The transparent pixels of the sheet turn white, the others stay.
    gdi::BitBlt(feuilleDc_, 0, 0, largeur, hauteur, second, 0, 0, gdi::SRCPAINT);
    // The mask is the inverse of the second picture.
    gdi::PatBlt(masqueDc_, 0, 0, largeur, hauteur, gdi::WHITENESS);
    gdi::BitBlt(masqueDc_, 0, 0, largeur, hauteur, second, 0, 0, gdi::SRCINVERT);
    mGDI::liberedc(second, secondBitmap, secondPrecedent);
    return true;
}

void cSpriteBitmaps::CellOrigin(int cellule, int& sx, int& sy) const
{
    // Without columns every cell number gives the top left corner, and the divisions below never
    // see a zero.
    if (colonnes_ == 0) {
        sx = 0;
        sy = 0;
        return;
    }
    // Cell 7 of a sheet with 5 columns of 32 x 32 cells: 6 % 5 = 1 and 6 / 5 = 1, so its corner is
    // (32, 32). The number is not checked against the sheet.
    sx = ((cellule - 1) % colonnes_) * largeurCellule_;
    sy = ((cellule - 1) / colonnes_) * hauteurCellule_;
}

void cSpriteBitmaps::TransparentDraw(const gdi::Dc& destination, int x, int y, int cellule, bool travail)
{
    int sx = 0, sy = 0;
    CellOrigin(cellule, sx, sy);
    const gdi::Dc& cible = travail ? travailDc_ : destination;
    const int cx = travail ? 0 : x, cy = travail ? 0 : y;
    // The background must be in the work context first, because transparent pixels keep whatever
    // the target already holds.
    if (travail)
        gdi::BitBlt(travailDc_, 0, 0, largeurCellule_, hauteurCellule_, destination, x, y, gdi::SRCCOPY);
    // White mask pixels turn the target white and black ones leave it alone. The AND that follows
    // then gives the sheet's pixel on white, and keeps the target where the sheet is white.
    gdi::BitBlt(cible, cx, cy, largeurCellule_, hauteurCellule_, masqueDc_, sx, sy, gdi::SRCPAINT);
    gdi::BitBlt(cible, cx, cy, largeurCellule_, hauteurCellule_, feuilleDc_, sx, sy, gdi::SRCAND);
    if (travail)
        gdi::BitBlt(destination, x, y, largeurCellule_, hauteurCellule_, travailDc_, 0, 0, gdi::SRCCOPY);
}

void cSpriteBitmaps::DirectBltSprite(const gdi::Dc& destination, int x, int y, int cellule)
{
    int sx = 0, sy = 0;
    CellOrigin(cellule, sx, sy);
    gdi::BitBlt(destination, x, y, largeurCellule_, hauteurCellule_, feuilleDc_, sx, sy, gdi::SRCCOPY);
}
