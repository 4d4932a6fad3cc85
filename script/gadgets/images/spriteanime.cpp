// SPRITEANIME: up to 32 animations that the run-time window plays by
// itself on its animation timer: each moves a picture element, a drawing
// surface, an image object or a sprite by a fixed step through the mover
// and reacts when it meets a limit or another element (stops, turns round
// or runs a program). A sprite animation can also cycle the cells of its
// sheet. The handler writes and reads the table and drives the timer; the
// window's tick does the stepping.
#include <cmath>

#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/images/glisser.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/jeux.h"
#include "script/runwindow/registre.h"

namespace Vexo
{

namespace
{

using Ligne = std::array<int32_t, 16>;

Ligne& ligne(double anim)
{
    return tabanimations[static_cast<std::size_t>(borner(anim, 0, 31))];
}

void effacer(Ligne& l)
{
    for (std::size_t c = 0; c <= 14; ++c)
        l[c] = 0;
}

int32_t entier(double v)
{
    return gadgets::entier(v);
}

forms::Timer* minuterie()
{
    FrmVexo1* f = fenetrechargee();
    return f ? &f->Jeux2 : nullptr;
}

// The animation's sprite, when it is a sprite animation whose sheet is
// loaded on an existing stage.
CSprite* spriteanimation(const Ligne& l)
{
    return l[1] == 3 ? spriteutilisable(l[2]) : nullptr;
}

// G: a stopped animation; its pause and cell cycle stay as they are.
void definir()
{
    if (!gadgets::nombres(8))
        return;
    Ligne& l = ligne(tabargs[0]);
    l[0] = 0;
    l[8] = 0;
    const int genre = static_cast<int>(borner(tabargs[1], 0, 3));
    l[1] = genre;
    double haut = 24, bas = 0;
    if (genre == 0)
        haut = dernierelementgenre(genres::vignette);
    else if (genre == 2)
        haut = dernierelementgenre(genres::obimage);
    else if (genre == 3)
        bas = 1, haut = 255;
    const int numero = static_cast<int>(borner(tabargs[2], bas, haut));
    l[2] = numero;
    if (genre == 3 && numero > nbsprites())
        return;
    l[3] = entier(tabargs[3]);
    l[4] = entier(tabargs[4]);
    l[5] = static_cast<int32_t>(borner(tabargs[5], 0, 6));
    l[6] = entier(tabargs[6]);
    l[7] = entier(tabargs[7]);
}

// T: the cell cycle of a sprite animation; equal first and last cells
// clear it. The sprite shows the first cell.
void cycle()
{
    if (!gadgets::nombres(4))
        return;
    Ligne& l = ligne(tabargs[0]);
    CSprite* s = spriteanimation(l);
    if (!s)
        return;
    const int32_t cellules = tabsprites[static_cast<std::size_t>(l[2])].nbcellules;
    const auto premiere = static_cast<int32_t>(borner(tabargs[1], 0, cellules));
    const auto derniere = static_cast<int32_t>(borner(tabargs[2], premiere, cellules));
    if (premiere == derniere) {
        for (std::size_t c = 11; c <= 14; ++c)
            l[c] = 0;
    } else {
        l[11] = premiere + 1;
        l[12] = derniere + 1;
        l[13] = premiere + 1;
        l[14] = static_cast<int32_t>(borner(tabargs[3], 0, 1));
    }
    s->setCell(premiere);
}

// V resumes a cycle, W halts it on its first cell.
void etatcycle(bool reprendre)
{
    if (!gadgets::nombres(1))
        return;
    Ligne& l = ligne(tabargs[0]);
    CSprite* s = spriteanimation(l);
    if (!s)
        return;
    int32_t& etat = l[14];
    if (reprendre) {
        if (etat == 2)
            etat = 1;
        else if (etat == 3)
            etat = 0;
        return;
    }
    if (etat != 0 && etat != 1)
        return;
    etat = etat == 0 ? 3 : 2;
    s->setCell(l[11] - 1);
}

// The letters that read the animation's columns.
void lire(uint8_t lettre)
{
    if (!gadgets::nombres(1))
        return;
    const Ligne& l = ligne(tabargs[0]);
    const bool sprite = spriteanimation(l) != nullptr;
    switch (lettre) {
    case 'J':
        gadgets::rendre({double(l[3]), double(l[4])});
        break;
    case 'L':
        gadgets::rendre({double(l[6]), double(l[7])});
        break;
    case 'N':
        gadgets::rendre(l[5]);
        break;
    case 'P':
        gadgets::rendre(l[9]);
        break;
    case 'S':
        gadgets::rendre({double(l[1]), double(l[2])});
        break;
    case 'U':
        gadgets::rendre({sprite ? l[11] - 1.0 : 0.0, sprite ? l[12] - 1.0 : 0.0, sprite ? l[13] - 1.0 : 0.0});
        break;
    case 'X':
        gadgets::rendre(sprite ? l[14] : 0);
        break;
    default:
        break;
    }
}

// The letters that set columns of the animation.
void ecrire(uint8_t lettre)
{
    const int n = lettre == 'F' ? 1 : (lettre == 'I' || lettre == 'K' ? 3 : 2);
    if (!gadgets::nombres(n))
        return;
    Ligne& l = ligne(tabargs[0]);
    switch (lettre) {
    case 'F':
        effacer(l);
        break;
    case 'H':
        l[0] = static_cast<int32_t>(borner(tabargs[1], 0, 1));
        break;
    case 'I':
        l[3] = entier(tabargs[1]);
        l[4] = entier(tabargs[2]);
        break;
    case 'K':
        l[6] = entier(tabargs[1]);
        l[7] = entier(tabargs[2]);
        break;
    case 'M':
        l[5] = static_cast<int32_t>(borner(tabargs[1], 0, 6));
        break;
    case 'O':
        l[9] = static_cast<int32_t>(borner(tabargs[1], 0, 1000));
        break;
    default:
        break;
    }
}

void minuterie(uint8_t lettre)
{
    forms::Timer* t = minuterie();
    switch (lettre) {
    case 'A':
        if (gadgets::nombres(1) && t)
            t->setEnabled(gadgets::drapeau(tabargs[0]));
        break;
    case 'B':
        gadgets::rendre(gadgets::oui(t && t->enabled()));
        break;
    case 'C':
        if (gadgets::nombres(1) && t)
            t->setInterval(static_cast<int>(borner(tabargs[0], 1, 1000)));
        break;
    case 'D':
        gadgets::rendre(t ? t->interval() : 200);
        break;
    case 'E':
        if (t)
            t->setEnabled(false);
        for (std::size_t i = 0; i < 32; ++i)
            effacer(tabanimations[i]);
        break;
    default:
        break;
    }
}

} // namespace

void execspriteanime()
{
    const uint8_t l = lirelettre();
    switch (l) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
        minuterie(l);
        break;
    case 'F':
    case 'H':
    case 'I':
    case 'K':
    case 'M':
    case 'O':
        ecrire(l);
        break;
    case 'G':
        definir();
        break;
    case 'J':
    case 'L':
    case 'N':
    case 'P':
    case 'S':
    case 'U':
    case 'X':
        lire(l);
        break;
    case 'Q':
        rendredernierchoc();
        break;
    case 'R':
        gadgets::rendre(animationcourante);
        break;
    case 'T':
        cycle();
        break;
    case 'V':
    case 'W':
        etatcycle(l == 'V');
        break;
    case 'Y':
        limitesglisser();
        break;
    case 'Z':
        if (gadgets::nombres(1))
            tabglisser[6] = static_cast<int32_t>(borner(tabargs[0], 0, 2));
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
