/*
 * Tests, measures and loads picture files, and fits sizes into a box. Measuring and reduced
 * loading try a Qt reader first and fall back on the full loader when it gives nothing usable.
 * Files ending in .cbm are unpacked before the reader sees them.
 */
#include "script/gadgets/outilsmedias.h"

#include <QImageReader>
#include <QPainter>

#include "common/preparerimage.h"
#include "platform/forms/images.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

namespace Vexo::medias
{

bool fichierordinaire(const std::string& chemin)
{
    if (chemin.empty() || !fichiers::estFichier(chemin))
        return false;
    const std::size_t barre = chemin.find_last_of("\\/");
    const std::size_t debut = barre == std::string::npos ? 0 : barre + 1;
    // Looks at the name alone: "C:\a\.b.png" is refused, while a dot at the start of a folder name
    // does not matter.
    return debut >= chemin.size() || chemin[debut] != '.';
}

QImage chargerimage(const std::string& chemin)
{
    return forms::LoadPicture(Vexo2::preparerimage(chemin));
}

namespace
{
// A .cbm file is read through its unpacked work file; the others directly.
QString lisible(const std::string& chemin)
{
    const bool cbm = cp1252::lower(chemin.size() >= 4 ? chemin.substr(chemin.size() - 4) : chemin) == ".cbm";
    return chemins::versLocal(cbm ? Vexo2::preparerimage(chemin) : chemin);
}
} // namespace

QSize tailleimage(const std::string& chemin)
{
    QImageReader lecteur(lisible(chemin));
    // The content decides the format, so a picture with the wrong extension is still read.
    lecteur.setDecideFormatFromContent(true);
    const QSize taille = lecteur.size();
    if (taille.isValid() && !taille.isEmpty())
        return taille;
    return chargerimage(chemin).size();
}

QImage chargerimagereduite(const std::string& chemin, QSize taille)
{
    QImageReader lecteur(lisible(chemin));
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(false);
    if (taille.isValid() && lecteur.size().isValid() && taille != lecteur.size())
        lecteur.setScaledSize(taille);
    QImage image = lecteur.read();
    // The fallback ignores `taille`, so the result can be larger than asked.
    if (image.isNull())
        return chargerimage(chemin);
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    // Transparency laid on white, as the picture loader of elements shows it.
    QImage blanc(image.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the white must be laid before the picture is drawn.
    blanc.fill(Qt::white);
    QPainter p(&blanc);
    p.drawImage(0, 0, image);
    return blanc;
}

bool couleur32(double v, gdi::Couleur& c)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(v >= -2147483648.0 && v <= 2147483647.0))
        return false;
    c = static_cast<gdi::Couleur>(static_cast<int32_t>(v));
    return true;
}

QSize ajuster(double w, double h, double largeur, double hauteur)
{
    if (w > largeur || h > hauteur) {
        // One pass may leave the width too large: 400 by 100 into 100 by 50 gives 200 by 50, then
        // the second pass gives 100 by 25.
        for (int passe = 0; passe < 2; ++passe) {
            if (w > largeur && h > hauteur) {
                w = w * hauteur / h;
                h = hauteur;
            } else if (w > largeur) {
                h = h * largeur / w;
                w = largeur;
            } else if (h > hauteur) {
                w = w * hauteur / h;
                h = hauteur;
            }
        }
    }
    return {static_cast<int>(numtext::roundHalfEven(w)), static_cast<int>(numtext::roundHalfEven(h))};
}

} // namespace Vexo::medias
