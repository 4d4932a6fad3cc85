/*
 * Lists the object library's folders and files and does the whole-number geometry of the preview
 * and of placing an object; nothing is kept between calls.
 */
#include "tools/imageeditor/objets.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "tools/imageeditor/trace.h"

#include <algorithm>

namespace Module1
{

std::vector<std::string> dossiersobjets(const std::string& dossier)
{
    return fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers, false);
}

bool estobjet(const std::string& nom)
{
    const std::string n = cp1252::trim(nom);
    // A shorter name would make `size() - 4` wrap round in the next step.
    if (n.size() < 4)
        return false;
    const std::string fin = cp1252::lower(n.substr(n.size() - 4));
    return fin == ".cbm" || fin == ".jpg" || fin == ".bmp" || fin == ".gif" || fin == ".png";
}

std::vector<std::string> fichiersobjets(const std::string& dossier)
{
    std::vector<std::string> objets;
    for (const std::string& nom : fichiers::lister(dossier, "*", fichiers::Sorte::Fichiers))
        if (objets.size() < std::size_t(objetsmaximum) && estobjet(nom))
            objets.push_back(nom);
    return objets;
}

QRect apercuobjet(int w, int h)
{
    int l = w, t = h;
    if (w > 375 || h > 239) {
        double W = 375, H = 239;
        if (w > 375)
            H = double(int(h / (w / 375.0)));
        // Very flat pictures must not divide by 0: 1000 x 2 gives H = 0, so W stays 375 and the
        // preview has no height. For 300 x 478, H is 239 and W = 300 / 2 = 150.
        if (h > H && H > 0)
            W = double(int(w / (h / H)));
        l = int(W);
        t = int(H);
    }
    if (t <= 0 || l <= 0)
        return QRect((377 - l) / 2, (241 - 0) / 2, l, 0);
    return QRect((377 - l) / 2, (241 - t) / 2, l, t);
}

int32_t placerobjet(float v, int32_t taille, int32_t cote)
{
    // On a side of 100, 30 pixels placed at 80 move back to 70; an object of 120 placed at 0 gets
    // -20.
    if (float(taille) + v > float(cote))
        return cote - taille;
    return arrondi(v);
}

} // namespace Module1
