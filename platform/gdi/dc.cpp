/*
 * Creates contexts and reads or changes the drawing state that copies of a handle share. What
 * touches the bitmap goes through `etat()`, which first draws the lines put off; pens, colours and
 * modes go through `etatSeul()` and leave them waiting. That is sound because each waiting line
 * carries its own pixel value and raster operation. Without a state, getters answer fixed
 * defaults.
 */
#include "platform/gdi/dc.h"

#include "platform/gdi/dc_etat.h"
#include "platform/gdi/formes.h"

namespace gdi
{

Dc Dc::CreateCompatibleDC()
{
    Dc dc;
    dc.e_ = std::make_shared<Etat>();
    dc.e_->bitmap = Bitmap::creer(1, 1, true);
    return dc;
}

Dc Dc::surBitmap(const Bitmap& bitmap)
{
    Dc dc;
    dc.e_ = std::make_shared<Etat>();
    dc.e_->bitmap = bitmap;
    return dc;
}

Dc Dc::pourSurface(const Bitmap& bitmap)
{
    // `surBitmap` leaves `attente_` null, which means drawing at once; the list created here is
    // what allows lines to wait. Copies of the handle share it, so a line put off through one is
    // drawn through another.
    Dc dc = surBitmap(bitmap);
    dc.attente_ = std::make_shared<std::vector<LigneEnAttente>>();
    return dc;
}

void Dc::terminer() const
{
    // Uses `e_` directly: `etat()` calls this method while the list is not empty, so going through
    // it here would recurse without end.
    if (e_ && attente_ && !attente_->empty())
        tracerLignesEnAttente(*e_, *attente_);
}

Bitmap Dc::bitmap() const
{
    // The caller may read the pixels, so the waiting lines are drawn first; the size getters below
    // need no such step.
    return e_ ? etat()->bitmap : Bitmap();
}
int Dc::largeur() const
{
    return e_ ? e_->bitmap.largeur() : 0;
}
int Dc::hauteur() const
{
    return e_ ? e_->bitmap.hauteur() : 0;
}
Pen Dc::pen() const
{
    return e_ ? e_->pen : Pen();
}
Brush Dc::brush() const
{
    return e_ ? e_->brush : Brush();
}
Police Dc::police() const
{
    return e_ ? e_->police : policeSysteme();
}
Couleur Dc::couleurTexte() const
{
    return e_ ? e_->texte : 0;
}
Couleur Dc::couleurFond() const
{
    return e_ ? e_->fond : 0xFFFFFF;
}
int Dc::modeFond() const
{
    return e_ ? e_->modeFond : OPAQUE;
}
int Dc::rop2() const
{
    return e_ ? e_->rop2 : R2_COPYPEN;
}
int Dc::modeRemplissage() const
{
    return e_ ? e_->remplissage : ALTERNATE;
}
int Dc::modeEtirement() const
{
    return e_ ? e_->etirement : BLACKONWHITE;
}
QPoint Dc::position() const
{
    return e_ ? e_->position : QPoint();
}

Bitmap SelectObject(const Dc& dc, const Bitmap& bitmap)
{
    // `etat()` draws the waiting lines while the old bitmap is still selected; after the exchange
    // they would land on the new one. An invalid bitmap changes nothing.
    auto* e = dc.etat();
    if (!e || !bitmap.valide())
        return Bitmap();
    Bitmap ancien = e->bitmap;
    e->bitmap = bitmap;
    return ancien;
}

Pen SelectObject(const Dc& dc, const Pen& pen)
{
    auto* e = dc.etatSeul();
    if (!e)
        return Pen();
    return std::exchange(e->pen, pen);
}

Brush SelectObject(const Dc& dc, const Brush& brush)
{
    auto* e = dc.etatSeul();
    if (!e)
        return Brush();
    return std::exchange(e->brush, brush);
}

Police SelectObject(const Dc& dc, const Police& police)
{
    auto* e = dc.etatSeul();
    if (!e)
        return policeSysteme();
    return std::exchange(e->police, police);
}

Couleur SetTextColor(const Dc& dc, Couleur couleur)
{
    auto* e = dc.etatSeul();
    // 0 is also black, so this result alone does not tell a missing context from a previous black.
    return e ? std::exchange(e->texte, couleur) : 0;
}

Couleur SetBkColor(const Dc& dc, Couleur couleur)
{
    auto* e = dc.etatSeul();
    return e ? std::exchange(e->fond, couleur) : 0;
}

int SetBkMode(const Dc& dc, int mode)
{
    auto* e = dc.etatSeul();
    // A refused mode leaves the state as it was, and 0 is no valid mode, so it marks failure
    // clearly.
    if (!e || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(e->modeFond, mode);
}

int SetROP2(const Dc& dc, int rop)
{
    auto* e = dc.etatSeul();
    if (!e || rop < R2_BLACK || rop > R2_WHITE)
        return 0;
    return std::exchange(e->rop2, rop);
}

int SetPolyFillMode(const Dc& dc, int mode)
{
    auto* e = dc.etatSeul();
    if (!e || (mode != ALTERNATE && mode != WINDING))
        return 0;
    return std::exchange(e->remplissage, mode);
}

int SetStretchBltMode(const Dc& dc, int mode)
{
    auto* e = dc.etatSeul();
    if (!e || mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    return std::exchange(e->etirement, mode);
}

bool MoveToEx(const Dc& dc, int x, int y, QPoint* ancienne)
{
    auto* e = dc.etatSeul();
    if (!e)
        return false;
    if (ancienne)
        *ancienne = e->position;
    e->position = QPoint(x, y);
    return true;
}

} // namespace gdi
