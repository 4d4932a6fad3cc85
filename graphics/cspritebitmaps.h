// A sprite sheet: a picture divided into equal cells, with a mask that makes
// one colour transparent (white in the mask where a pixel is drawn, black
// where it is transparent; the sheet itself is white where transparent).
// Cells are numbered from 1, left to right, then row after row.
#pragma once

#include <QImage>
#include <string_view>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/couleurs.h"
#include "platform/gdi/dc.h"

class cSpriteBitmaps
{
public:
    cSpriteBitmaps() = default;
    ~cSpriteBitmaps();
    cSpriteBitmaps(const cSpriteBitmaps&) = delete;
    cSpriteBitmaps& operator=(const cSpriteBitmaps&) = delete;

    // Draws cell `cellule` at (x, y) through its mask. With `travail` the
    // cell is composed in the work context first, so the destination never
    // shows the intermediate white shape.
    void TransparentDraw(const gdi::Dc& destination, int x, int y, int cellule, bool travail);
    // The sheet from a picture (and a mask picture, or none to build it from
    // the transparent colour); false when the sheet, mask or work context
    // cannot be made.
    bool CreateFromPicture(const gdi::Bitmap& feuille, int colonnes, int rangees, const gdi::Bitmap& masque,
                           gdi::Couleur transparente);
    bool CreateFromPicture(const QImage& feuille, int colonnes, int rangees, const QImage& masque,
                           gdi::Couleur transparente);
    // The same from files (an empty mask file name builds the mask).
    bool CreateFromFile(std::string_view fichier, int colonnes, int rangees, std::string_view fichierMasque,
                        gdi::Couleur transparente);
    int CellWidth() const { return largeurCellule_; }
    int CellHeight() const { return hauteurCellule_; }
    // Copies the cell opaquely (its transparent part shows white).
    void DirectBltSprite(const gdi::Dc& destination, int x, int y, int cellule);

private:
    bool BuildMask(int largeur, int hauteur, gdi::Couleur transparente);
    void CellOrigin(int cellule, int& sx, int& sy) const;
    void ReleaseSheet();
    bool terminer(int colonnes, int rangees);

    gdi::Dc feuilleDc_, masqueDc_, travailDc_;
    gdi::Bitmap feuilleBitmap_, masqueBitmap_, travailBitmap_;
    gdi::Bitmap feuillePrecedent_, masquePrecedent_, travailPrecedent_;
    int largeurCellule_ = 0;
    int hauteurCellule_ = 0;
    int colonnes_ = 0;
    int rangees_ = 0;
};
