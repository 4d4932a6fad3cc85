// giflib, loaded when the first GIF file is written: a program that never
// writes one never maps it. These calls stand for giflib's own functions of
// the same name. When giflib cannot be loaded, EGifOpen gives no file with
// the error E_GIF_ERR_OPEN_FAILED and GifMakeMapObject no colour map; the
// other calls are only made with the file or the map they gave.
#pragma once

#include <gif_lib.h>

namespace libgif
{

// Whether giflib is loaded or could be (loads it on the first call).
bool disponible();

GifFileType* EGifOpen(void* donnees, OutputFunc ecrire, int* erreur);
int EGifCloseFile(GifFileType* gif, int* erreur);
int EGifPutScreenDesc(GifFileType* gif, int largeur, int hauteur, int resolution, int fond,
                      const ColorMapObject* carte);
int EGifPutImageDesc(GifFileType* gif, int gauche, int haut, int largeur, int hauteur, bool entrelace,
                     const ColorMapObject* carte);
int EGifPutLine(GifFileType* gif, GifPixelType* ligne, int longueur);

ColorMapObject* GifMakeMapObject(int couleurs, const GifColorType* palette);
void GifFreeMapObject(ColorMapObject* carte);

} // namespace libgif
