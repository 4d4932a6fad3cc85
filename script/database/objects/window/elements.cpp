/*
 * Turns the numbers a letter has read into pointers to elements of the run-time window. Each
 * lookup asks fenetrechargee first and gives null when it returns no window, so a caller has to
 * test the pointer before using it.
 */
#include "script/database/objects/window/elements.h"

#include "platform/forms/textbox.h"
#include "platform/ocx/richtextbox.h"
#include "script/database/catalogue/nombres.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace Vexo2::objets
{

namespace
{

// Member `numero` of the sheet kind `genre` or its window twin, limited to
// the highest the registry recorded.
template <class T> T* membre(int genre, double conteneur, double numero)
{
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    if (!f)
        return nullptr;
    const int32_t c = entierborne(conteneur, 0, 1);
    // The container is added to the kind, so the limit comes from the same array as the element:
    // container 1, number 9 and a recorded highest of 4 give member 4 of kind genre + 1.
    const int32_t n = entierborne(numero, 0, Vexo::dernierelementgenre(genre + c));
    return f->element<T>(genre + c, n);
}

} // namespace

forms::TextBox* boitetexte(double conteneur, double numero)
{
    return membre<forms::TextBox>(Vexo::genres::text, conteneur, numero);
}

ocx::RichTextBox* boiteriche(double conteneur, double numero)
{
    return membre<ocx::RichTextBox>(Vexo::genres::textbox, conteneur, numero);
}

forms::PictureBox* surface(int32_t numero)
{
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    return f ? f->OPicture.get(bornerentier(numero, 0, 24)) : nullptr;
}

forms::PictureBox* imagetravail()
{
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    // This points into the window object itself, so it must not be deleted or kept beyond the
    // window's life.
    return f ? &f->Picture2 : nullptr;
}

media::LecteurMedia* lecteur()
{
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    return f ? &f->medias.Video1 : nullptr;
}

} // namespace Vexo2::objets
