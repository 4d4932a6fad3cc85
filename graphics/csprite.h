// A sprite: a cell of a shared sprite sheet drawn transparently, with the
// background under it kept in a store of one cell so that it can be put
// back. The drawing cycle: RestoreBackground, StoreBackground at the new
// place, TransparentDraw, StageToScreen.
#pragma once

#include <memory>

#include "graphics/cspritebitmaps.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"

class CSprite
{
public:
    // The sprite starts wholly off screen: drawn and previous positions at
    // minus the screen's width and height.
    CSprite();
    ~CSprite();
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;

    int Tag1() const { return tag1_; }
    void setTag1(int v) { tag1_ = v; }
    int Tag2() const { return tag2_; }
    void setTag2(int v) { tag2_ = v; }
    int XDir() const { return xdir_; }
    void setXDir(int v) { xdir_ = v; }
    int YDir() const { return ydir_; }
    void setYDir(int v) { ydir_ = v; }
    void IncrementPosition(); // x += XDir, y += YDir; the drawn place stays
    bool Active() const { return actif_; }
    void setActive(bool v) { actif_ = v; }
    int x() const { return x_; }
    void setX(int v) { x_ = v; }
    int y() const { return y_; }
    void setY(int v) { y_ = v; }
    // Copies from the stage to the screen what the last TransparentDraw changed.
    void StageToScreen(const gdi::Dc& ecran, const gdi::Dc& scene);
    int Cell() const { return cellule_; }
    void setCell(int v) { cellule_ = v; }
    int PreviousX() const { return precedentX_; }
    int PreviousY() const { return precedentY_; }
    // The last move was longer than 24 pixels (|dx| + |dy|): two copies.
    bool BltInTwo() const;
    int Width() const { return largeur_; }
    int Height() const { return hauteur_; }
    void StoreBackground(const gdi::Dc& source, int x, int y);
    void TransparentDraw(const gdi::Dc& destination, int x, int y, int cellule, bool travail);
    void Create(const gdi::Dc& dc);
    void RestoreBackground(const gdi::Dc& destination);
    void setSpriteData(std::shared_ptr<cSpriteBitmaps> feuille);

private:
    void ReleaseStore();

    gdi::Dc magasinDc_;
    gdi::Bitmap magasinBitmap_, magasinPrecedent_;
    std::shared_ptr<cSpriteBitmaps> feuille_;
    int cellule_ = 0;
    int x_ = 0, y_ = 0;
    int dessineX_ = 0, dessineY_ = 0;
    int precedentX_ = 0, precedentY_ = 0;
    int largeur_ = 0, hauteur_ = 0;
    bool stocke_ = false;
    bool actif_ = false;
    int xdir_ = 0, ydir_ = 0;
    int tag1_ = 0, tag2_ = 0;
    int deplacement_[2] = {0, 0};
};
