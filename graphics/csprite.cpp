/*
 * Moves a sprite cell over a stage and keeps the pixels it covers. TransparentDraw shifts the
 * drawn place into the previous one, and the other steps depend on that pair: RestoreBackground
 * uses the drawn place, so it must run before the next draw, and StageToScreen uses both, so it
 * runs after. The position changed by IncrementPosition is separate and reaches the drawing only
 * through the caller's arguments.
 */
#include "graphics/csprite.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

#include "graphics/memoiredc.h"
#include "platform/gdi/blits.h"

namespace
{

// The screen's size in pixels; the desk's 1920 x 1080 without a screen.
QSize tailleEcran()
{
    // Screens exist only with a GUI application; a console one, or none, takes the fixed size.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* ecran = QGuiApplication::primaryScreen())
            return ecran->geometry().size();
    return QSize(1920, 1080);
}

} // namespace

CSprite::CSprite()
{
    const QSize ecran = tailleEcran();
    dessineX_ = precedentX_ = -ecran.width();
    dessineY_ = precedentY_ = -ecran.height();
}

CSprite::~CSprite()
{
    ReleaseStore();
    feuille_.reset();
}

void CSprite::ReleaseStore()
{
    mGDI::liberedc(magasinDc_, magasinBitmap_, magasinPrecedent_);
    stocke_ = false;
}

// Changes the cell size but not the store, so Create must follow when the new sheet's cells differ
// in size.
void CSprite::setSpriteData(std::shared_ptr<cSpriteBitmaps> feuille)
{
    feuille_ = std::move(feuille);
    largeur_ = feuille_ ? feuille_->CellWidth() : 0;
    hauteur_ = feuille_ ? feuille_->CellHeight() : 0;
}

void CSprite::Create(const gdi::Dc&)
{
    ReleaseStore();
    largeur_ = feuille_ ? feuille_->CellWidth() : 0;
    hauteur_ = feuille_ ? feuille_->CellHeight() : 0;
    ModImage::creedcmemoire(false, magasinDc_, magasinBitmap_, magasinPrecedent_, largeur_, hauteur_);
}

void CSprite::IncrementPosition()
{
    x_ += xdir_;
    y_ += ydir_;
}

void CSprite::TransparentDraw(const gdi::Dc& destination, int x, int y, int cellule, bool travail)
{
    // Saved before being overwritten; StageToScreen needs the old place to erase the sprite there.
    precedentX_ = dessineX_;
    precedentY_ = dessineY_;
    cellule_ = cellule;
    dessineX_ = x;
    dessineY_ = y;
    if (feuille_)
        feuille_->TransparentDraw(destination, x, y, cellule, travail);
}

void CSprite::StoreBackground(const gdi::Dc& source, int x, int y)
{
    // The place must be the one given to the next TransparentDraw, because RestoreBackground puts
    // the pixels back there.
    gdi::BitBlt(magasinDc_, 0, 0, largeur_, hauteur_, source, x, y, gdi::SRCCOPY);
    stocke_ = true;
}

void CSprite::RestoreBackground(const gdi::Dc& destination)
{
    if (stocke_)
        gdi::BitBlt(destination, dessineX_, dessineY_, largeur_, hauteur_, magasinDc_, 0, 0, gdi::SRCCOPY);
}

bool CSprite::BltInTwo() const
{
    // Widened to 64 bits so that the subtraction cannot overflow. A move of (10, -14) sums to 24
    // and still takes one copy.
    return std::abs(int64_t(precedentY_) - dessineY_) + std::abs(int64_t(precedentX_) - dessineX_) > 24;
}

void CSprite::StageToScreen(const gdi::Dc& ecran, const gdi::Dc& scene)
{
    if (BltInTwo()) {
        gdi::BitBlt(ecran, precedentX_, precedentY_, largeur_, hauteur_, scene, precedentX_, precedentY_,
                    gdi::SRCCOPY);
        gdi::BitBlt(ecran, dessineX_, dessineY_, largeur_, hauteur_, scene, dessineX_, dessineY_,
                    gdi::SRCCOPY);
        return;
    }
    deplacement_[0] = dessineX_ - precedentX_;
    deplacement_[1] = dessineY_ - precedentY_;
    // One rectangle covers both places: a 32 x 32 cell going from (100, 50) to (108, 44) copies 40
    // x 38 pixels from (100, 44).
    const int gauche = std::min(dessineX_, precedentX_);
    const int haut = std::min(dessineY_, precedentY_);
    gdi::BitBlt(ecran, gauche, haut, largeur_ + std::abs(deplacement_[0]),
                hauteur_ + std::abs(deplacement_[1]), scene, gauche, haut, gdi::SRCCOPY);
}
