// The mover: one move of a picture element, a drawing surface, an image
// object or a sprite by an offset, snapped to the drag grid, kept inside
// the drag limits and tested for collisions as the drag settings of
// `tabglisser` ask, with the hit recorded there. SPRITE X and Y,
// SPRITEMOUSE M and N and the animation timer call it; the mouse drags of
// the window take one drag step under the same settings.
//
// Both routines work on element rectangles through `ElementsMobiles`, so
// that they run (and are tested) without a window; the window gives them
// its controls and the sprite table (elementsfenetre()).
#pragma once

#include <cstdint>

namespace Vexo
{

// Kinds of movable elements: 0 picture element, 1 drawing surface, 2 image
// object, 3 sprite. The code written into `tabglisser` is the kind + 1.
namespace mobile
{
inline constexpr int vignette = 0, surface = 1, objet = 2, sprite = 3;
}

struct Boite {
    int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};

class ElementsMobiles
{
public:
    virtual ~ElementsMobiles() = default;
    // The highest number of a kind that takes part in tests (surfaces 24;
    // sprites the table's size).
    virtual int dernier(int genre) = 0;
    // Its place and size in whole pixels of its container (sprites: their
    // logical place and cell size); false when it does not exist.
    virtual bool boite(int genre, int n, Boite& b) = 0;
    // Whether it can be hit: a visible control; an active, loaded sprite.
    virtual bool present(int genre, int n) = 0;
    // A sprite the mover may move: active, loaded, on an existing stage.
    virtual bool spritemobile(int n) = 0;
    // Puts a control at a new place.
    virtual void placer(int genre, int n, int32_t x, int32_t y) = 0;
    // Redraws a sprite on the stage at a new place (background put back,
    // cell `cellule` unless it is -1, background saved, sprite drawn).
    virtual void redessinersprite(int n, int32_t x, int32_t y, int32_t cellule) = 0;
    // The number the image object's tag begins with (0 without one).
    virtual int32_t nombreetiquette(int n) = 0;
};

// One move; the result: 0 moved (or free), 1 it would overlap another
// element, 2 left, 3 right, 4 top, 5 bottom limit. With `appliquer` other
// than 1 it only tests: nothing moves and no record changes (but an
// unusable sprite clears the hit records). `force` 1 tests a sprite
// against the other sprites whatever the collision mode.
int32_t deplaceobjet(ElementsMobiles& e, int16_t force, int16_t genre, int16_t appliquer, int16_t index,
                     int32_t dx, int32_t dy);

// One drag step of a control by the pointer's offset from its grab point:
// the new place snapped to the grid, kept only on the axes the limits
// allow, tested for collisions in the drag order (own kind, then in mode 2
// the other two kinds). Records the element in slots 7..8 and the hit in
// 9..10. True when it moved.
bool pasglisser(ElementsMobiles& e, int genre, int n, double dx, double dy);

// The run-time window's elements and the sprites.
ElementsMobiles& elementsfenetre();
int32_t deplaceobjet(int16_t force, int16_t genre, int16_t appliquer, int16_t index, int32_t dx, int32_t dy);

} // namespace Vexo
