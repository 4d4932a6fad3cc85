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

// Kinds of the registry and their entries in nbelements.
constexpr int16_t slottext = 35, slottextbox = 45;

template <class T> T* membre(int genre, int16_t slot, double conteneur, double numero)
{
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    if (!f)
        return nullptr;
    const int32_t c = entierborne(conteneur, 0, 1);
    const int32_t n = entierborne(numero, 0, Vexo::nbelements[static_cast<std::size_t>(slot + c)]);
    return f->element<T>(genre + c, n);
}

} // namespace

forms::TextBox* boitetexte(double conteneur, double numero)
{
    return membre<forms::TextBox>(Vexo::genres::text, slottext, conteneur, numero);
}

ocx::RichTextBox* boiteriche(double conteneur, double numero)
{
    return membre<ocx::RichTextBox>(genres::textbox, slottextbox, conteneur, numero);
}

forms::PictureBox* surface(int32_t numero)
{
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    return f ? f->OPicture.get(bornerentier(numero, 0, 24)) : nullptr;
}

forms::PictureBox* imagetravail()
{
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    return f ? &f->Picture2 : nullptr;
}

media::LecteurMedia* lecteur()
{
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    return f ? &f->medias.Video1 : nullptr;
}

} // namespace Vexo2::objets
