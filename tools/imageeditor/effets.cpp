/*
 * Turns a key of the effect menu into a change of the canvas. effetde gives the key's effect
 * number, filtrede turns that number into a filter number and parameter for the engine in
 * mFilterG, and appliquereffet runs it over a rectangle or the whole picture. Effect 8 has no
 * filter and goes to coloriser instead. effetponctuel24 is a second way in: it starts from the
 * same filtrede, but reads a 24-bit picture and returns a new one.
 */
#include "tools/imageeditor/effets.h"

#include "graphics/mfilterg.h"
#include "tools/imageeditor/tampondib.h"
#include "tools/imageeditor/trace.h"

#include <algorithm>

namespace Module1
{

// The 38 must match the number of rows: a spare element would have a null cle, which effetde would
// compare as a string.
const std::array<CleEffet, 38> effetsmenu = {{
    {"sharpen", 1},   {"sharpen1", 2},      {"smooth", 3},        {"kblur", 4},      {"diffuse", 5},
    {"coloriser", 8}, {"diffuse1", 10},     {"pixelize", 11},     {"emboss", 12},    {"engrave", 14},
    {"enrelief", 16}, {"enedge", 17},       {"contour", 18},      {"noirblanc", 20}, {"nearest", 21},
    {"ehanced", 22},  {"dither", 23},       {"floyds", 24},       {"burke", 25},     {"stucki", 26},
    {"negat1", 27},   {"rbgbrg", 28},       {"rgbgbr", 29},       {"rgbrbg", 30},    {"rgbbgr", 31},
    {"rgbgrb", 32},   {"aqua", 33},         {"addnoise", 34},     {"adgamma", 35},   {"adbright", 36},
    {"addarker", 37}, {"incontrast", 38},   {"decontrast", 39},   {"dilate", 40},    {"erode", 41},
    {"cstretch", 42}, {"insaturation", 43}, {"desaturation", 44},
}};

int effetde(std::string_view cle)
{
    for (const CleEffet& e : effetsmenu)
        if (cle == e.cle)
            return e.effet;
    return 0;
}

std::optional<Filtre> filtrede(int effet, gdi::Couleur fond, int32_t paseclaircir, int32_t pasassombrir)
{
    // Parameters below -1000 stand for the editor's values.
    constexpr int32_t lefond = -100000, eclaircir = -100001, assombrir = -100002;
    struct Ligne {
        int effet, numero;
        int32_t parametre;
    };
    // Several effects share a filter and differ only in the parameter: 28 to 32 are filter 16 with
    // 1 to 5, 38 and 39 are filter 17 with 10 and -10. Effect 8 has no row.
    static constexpr Ligne table[] = {
        {1, 1, 2},           {2, 1, 0},
        {3, 5, 0},           {4, 3, 0},
        {5, 4, 4},           {10, 4, 12},
        {11, 15, 4},         {12, 8, lefond},
        {14, 10, lefond},    {16, 13, 0},
        {17, 6, 1},          {18, 7, lefond},
        {20, 12, 0},         {21, 18, int32_t(gdi::RGB(180, 180, 180))},
        {22, 19, 0},         {23, 20, 0},
        {24, 21, 15},        {25, 22, 15},
        {26, 23, 15},        {27, 2, 0},
        {28, 16, 1},         {29, 16, 2},
        {30, 16, 3},         {31, 16, 4},
        {32, 16, 5},         {33, 24, 0},
        {34, 29, 25},        {35, 31, 110},
        {36, 14, eclaircir}, {37, 14, assombrir},
        {38, 17, 10},        {39, 17, -10},
        {40, 25, 0},         {41, 26, 0},
        {42, 31, 90},        {43, 30, 15},
        {44, 30, -20},
    };
    for (const Ligne& l : table)
        if (l.effet == effet) {
            // The markers are looked for in the table's value, not in the arguments, so a colour
            // or step from the caller goes through as it is: effect 12 with fond 0x123456 gives
            // filter 8 and 0x123456.
            const int32_t p = l.parametre == lefond      ? int32_t(fond)
                              : l.parametre == eclaircir ? paseclaircir
                              : l.parametre == assombrir ? pasassombrir
                                                         : l.parametre;
            return Filtre{l.numero, p};
        }
    return std::nullopt;
}

void coloriser(QImage& toile, int x0, int y0, int largeur, int hauteur, gdi::Couleur fond)
{
    if (toile.isNull())
        return;
    const int r2 = gdi::rouge(fond), g2 = gdi::vert(fond), b2 = gdi::bleu(fond);
    // Dividing by 2.0 keeps the half for arrondi: 1 and 0 give 0.5, so 0, and 3 and 0 give 1.5, so
    // 2.
    auto moitie = [](int a, int b) { return uint32_t(arrondi((a + b) / 2.0)); };
    // Both ends count, so a largeur of 0 is one column and -1 is none.
    const int xa = std::max(x0, 0), xb = std::min(x0 + largeur, toile.width() - 1);
    const int ya = std::max(y0, 0), yb = std::min(y0 + hauteur, toile.height() - 1);
    for (int y = ya; y <= yb; ++y) {
        auto* ligne = reinterpret_cast<uint32_t*>(toile.scanLine(y));
        for (int x = xa; x <= xb; ++x) {
            const uint32_t p = ligne[x];
            ligne[x] = 0xFF000000u | (moitie(int((p >> 16) & 255), r2) << 16) |
                       (moitie(int((p >> 8) & 255), g2) << 8) | moitie(int(p & 255), b2);
        }
    }
}

bool appliquereffet(gdi::Bitmap toile, int effet, int x0, int y0, float largeur, float hauteur, bool entier,
                    gdi::Couleur fond, int32_t paseclaircir, int32_t pasassombrir)
{
    if (!toile.valide())
        return false;
    // Taken before filtrede, which has nothing for effect 8 and would make this return false.
    if (effet == 8) {
        if (entier)
            coloriser(toile.image(), 0, 0, toile.largeur(), toile.hauteur(), fond);
        else
            coloriser(toile.image(), x0, y0, arrondi(largeur), arrondi(hauteur), fond);
        return true;
    }
    const std::optional<Filtre> f = filtrede(effet, fond, paseclaircir, pasassombrir);
    if (!f)
        return false;
    mFilterG::filtreoccupe = 0;
    // The engine counts columns and rows from 1, both ends included.
    if (entier)
        mFilterG::appliquefiltre(f->numero, toile, f->parametre, 0, 0, 0, 0);
    else if (largeur >= 0 && hauteur >= 0)
        mFilterG::appliquefiltre(f->numero, toile, f->parametre, x0 + 1, arrondi(largeur), y0 + 1,
                                 arrondi(hauteur));
    // True says that the number has an effect, not that a pixel changed: a largeur of -1, from a
    // click without a drag, skips the engine and still ends here.
    return true;
}

QImage effetponctuel24(const QImage& image, int effet, gdi::Couleur fond, int32_t paseclaircir,
                       int32_t pasassombrir)
{
    const std::optional<Filtre> f = filtrede(effet, fond, paseclaircir, pasassombrir);
    // A null picture has no valid format, so the format test turns it away too.
    if (!f || !mFilterG::filtreponctuel(f->numero) || image.format() != QImage::Format_BGR888)
        return {};
    QImage resultat = imagesemblable(image);
    if (resultat.isNull())
        return {};
    mFilterG::filtreoccupe = 0;
    if (!mFilterG::filtrerponctuel24(f->numero, f->parametre, image, resultat))
        return {};
    return resultat;
}

} // namespace Module1
