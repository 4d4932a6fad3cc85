// The mover on the run-time window: picture elements, drawing surfaces and
// image objects are its controls, sprites those of the sprite table drawn
// on the stage.
#include "platform/forms/controlarray.h"
#include "platform/text/numbers.h"
#include "script/runwindow/deplacement.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/jeux.h"
#include "script/runwindow/registre.h"

namespace Vexo
{

namespace
{

// Two kinds are looked up through the registry. Surfaces and sprites give -1, so callers branch on
// those kinds before using the result.
int genreregistre(int genre)
{
    switch (genre) {
    case mobile::vignette:
        return genres::vignette;
    case mobile::objet:
        return genres::obimage;
    default:
        return -1;
    }
}

int32_t entier(double v)
{
    int32_t r = 0;
    numtext::toInt32(numtext::roundHalfEven(v), r);
    return r;
}

class ElementsFenetre : public ElementsMobiles
{
public:
    int dernier(int genre) override
    {
        if (genre == mobile::sprite)
            return nbsprites();
        // A fixed last index, the same bound that controle checks for surfaces.
        if (genre == mobile::surface)
            return 24;
        return dernierelementgenre(genreregistre(genre));
    }

    bool boite(int genre, int n, Boite& b) override
    {
        // On false, b is left as the caller passed it. An inactive sprite still has a box; present
        // is what tells it apart.
        if (genre == mobile::sprite) {
            CSprite* s = spriteutilisable(n);
            if (!s)
                return false;
            b = {s->x(), s->y(), s->Width(), s->Height()};
            return true;
        }
        forms::Control* c = controle(genre, n);
        if (!c)
            return false;
        b = {entier(c->left()), entier(c->top()), entier(c->width()), entier(c->height())};
        return true;
    }

    bool present(int genre, int n) override
    {
        if (genre == mobile::sprite) {
            CSprite* s = spriteutilisable(n);
            return s && s->Active();
        }
        forms::Control* c = controle(genre, n);
        return c && c->visible();
    }

    bool spritemobile(int n) override { return present(mobile::sprite, n); }

    // A control that no longer exists is skipped silently. Sprites are moved through
    // redessinersprite.
    void placer(int genre, int n, int32_t x, int32_t y) override
    {
        if (forms::Control* c = controle(genre, n))
            c->move(static_cast<float>(x), static_cast<float>(y));
    }

    void redessinersprite(int n, int32_t x, int32_t y, int32_t cellule) override
    {
        CSprite* s = spriteutilisable(n);
        const gdi::Dc dc = dcscene();
        if (!s)
            return;
        // The order matters: the old background goes back while the sprite still has its old
        // position, and the new one is stored before drawing, or the sprite's own pixels would be
        // saved as background.
        s->RestoreBackground(dc);
        // A negative cell number keeps the current cell.
        if (cellule >= 0)
            s->setCell(cellule);
        s->setX(x);
        s->setY(y);
        s->StoreBackground(dc, x, y);
        s->TransparentDraw(dc, x, y, s->Cell(), false);
    }

    int32_t nombreetiquette(int n) override
    {
        forms::Control* c = controle(mobile::objet, n);
        return c ? entier(numtext::val(c->tag())) : 0;
    }

private:
    static forms::Control* controle(int genre, int n)
    {
        // The window is looked up on each call and no pointer is kept, so the shared instance
        // below can outlive a closed window.
        FrmVexo1* f = fenetrechargee();
        if (!f)
            return nullptr;
        if (genre == mobile::surface)
            return n >= 0 && n <= 24 ? f->OPicture.get(n) : nullptr;
        forms::ControlArrayBase* t = f->tableau(genreregistre(genre));
        return t ? t->membre(n) : nullptr;
    }
};

} // namespace

ElementsMobiles& elementsfenetre()
{
    static ElementsFenetre e;
    return e;
}

int32_t deplaceobjet(int16_t force, int16_t genre, int16_t appliquer, int16_t index, int32_t dx, int32_t dy)
{
    return deplaceobjet(elementsfenetre(), force, genre, appliquer, index, dx, dy);
}

} // namespace Vexo
