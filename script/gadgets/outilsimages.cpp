/*
 * Finds drawing targets and image boxes by number in the loaded window, and picture files by
 * script path. The lookups answer null instead of failing, so callers test the result before
 * drawing. A file goes through chemin to get its real path, then through charger, which reads only
 * what exists.
 */
#include "script/gadgets/outilsimages.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/images_fichiers.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"

namespace Vexo::images
{

forms::DrawSurface* surface(int cible)
{
    FrmVexo1* f = fenetrechargee();
    if (!f || cible < 0 || cible > 26)
        return nullptr;
    if (cible == 26)
        return f;
    // The window is no picture box, so only 0 to 25 are passed on.
    return boitesurface(cible);
}

forms::PictureBox* boitesurface(int cible)
{
    FrmVexo1* f = fenetrechargee();
    if (!f || cible < 0 || cible > 25)
        return nullptr;
    return cible == 25 ? &f->Feuille : f->OPicture.get(cible);
}

forms::PictureBox* boiteimage(int n)
{
    FrmVexo1* f = fenetrechargee();
    if (!f || n < 0 || n > dernierelementgenre(genres::imagebas))
        return nullptr;
    return f->element<forms::PictureBox>(genres::imagebas, n);
}

void fixerimage(forms::DrawSurface& s, const QImage& image)
{
    if (auto* p = dynamic_cast<forms::PictureBox*>(&s))
        p->setPicture(image);
    else
        s.setPicture(image);
}

void figer(forms::DrawSurface& s)
{
    fixerimage(s, s.image());
}

std::string chemin(const std::string& texte, bool minuscules)
{
    std::string t = cp1252::trim(texte);
    // Lower-cased before the translation, so the real folder put in by traduirechemin keeps its
    // case.
    if (minuscules)
        t = cp1252::lower(t);
    return traduirechemin(0, t);
}

std::string extension(const std::string& chemin)
{
    // Exactly four characters, dot or not: "a.jpeg" gives "jpeg".
    return chemin.size() < 4 ? std::string() : cp1252::lower(chemin.substr(chemin.size() - 4));
}

bool estfichier(const std::string& chemin)
{
    return !chemin.empty() && fichiers::estFichier(chemin);
}

QImage charger(const std::string& chemin)
{
    return estfichier(chemin) ? lireimage(chemin) : QImage();
}

bool appeler(int64_t script, int64_t bloc)
{
    // Tested before the statement is stepped over, so after false the handler still has that step
    // to do; the limits also make both 16-bit casts exact.
    if (script == 0 || script < 0 || script > 649 || bloc < -32768 || bloc > 32767)
        return false;
    passerenonce();
    execcall(1, static_cast<int16_t>(script), static_cast<int16_t>(bloc));
    return true;
}

} // namespace Vexo::images
