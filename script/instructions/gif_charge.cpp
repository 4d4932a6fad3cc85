#include "script/instructions/gif_charge.h"

#include "platform/shell/bibliotheque.h"

namespace libgif
{

namespace
{

// giflib's functions, found in the library once it is loaded.
struct Fonctions {
    decltype(&::EGifOpen) EGifOpen = nullptr;
    decltype(&::EGifCloseFile) EGifCloseFile = nullptr;
    decltype(&::EGifPutScreenDesc) EGifPutScreenDesc = nullptr;
    decltype(&::EGifPutImageDesc) EGifPutImageDesc = nullptr;
    decltype(&::EGifPutLine) EGifPutLine = nullptr;
    decltype(&::GifMakeMapObject) GifMakeMapObject = nullptr;
    decltype(&::GifFreeMapObject) GifFreeMapObject = nullptr;
};

// Loads giflib (ABI 7 since its 5.1) on the first call; null when it or one
// of its functions is missing. The library stays loaded.
const Fonctions* fonctions()
{
    static const Fonctions* const chargees =
        bibliotheque::charger<Fonctions>("libgif.so.7", [](void* b, Fonctions& f) {
            using bibliotheque::trouver;
            return trouver(b, "EGifOpen", f.EGifOpen) && trouver(b, "EGifCloseFile", f.EGifCloseFile) &&
                   trouver(b, "EGifPutScreenDesc", f.EGifPutScreenDesc) &&
                   trouver(b, "EGifPutImageDesc", f.EGifPutImageDesc) &&
                   trouver(b, "EGifPutLine", f.EGifPutLine) &&
                   trouver(b, "GifMakeMapObject", f.GifMakeMapObject) &&
                   trouver(b, "GifFreeMapObject", f.GifFreeMapObject);
        });
    return chargees;
}

} // namespace

bool disponible()
{
    return fonctions() != nullptr;
}

GifFileType* EGifOpen(void* donnees, OutputFunc ecrire, int* erreur)
{
    if (const Fonctions* f = fonctions())
        return f->EGifOpen(donnees, ecrire, erreur);
    if (erreur)
        *erreur = E_GIF_ERR_OPEN_FAILED;
    return nullptr;
}

ColorMapObject* GifMakeMapObject(int couleurs, const GifColorType* palette)
{
    const Fonctions* f = fonctions();
    return f ? f->GifMakeMapObject(couleurs, palette) : nullptr;
}

// The calls below get a file or a colour map only a loaded giflib could
// have given.

int EGifCloseFile(GifFileType* gif, int* erreur)
{
    return fonctions()->EGifCloseFile(gif, erreur);
}

int EGifPutScreenDesc(GifFileType* gif, int largeur, int hauteur, int resolution, int fond,
                      const ColorMapObject* carte)
{
    return fonctions()->EGifPutScreenDesc(gif, largeur, hauteur, resolution, fond, carte);
}

int EGifPutImageDesc(GifFileType* gif, int gauche, int haut, int largeur, int hauteur, bool entrelace,
                     const ColorMapObject* carte)
{
    return fonctions()->EGifPutImageDesc(gif, gauche, haut, largeur, hauteur, entrelace, carte);
}

int EGifPutLine(GifFileType* gif, GifPixelType* ligne, int longueur)
{
    return fonctions()->EGifPutLine(gif, ligne, longueur);
}

void GifFreeMapObject(ColorMapObject* carte)
{
    if (carte)
        fonctions()->GifFreeMapObject(carte);
}

} // namespace libgif
