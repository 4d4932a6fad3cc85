// I and J: picture fields and the run-time window. I stores a drawing
// surface as a JPEG file of quality 75, brought down to the field's largest
// size (a stretched copy that leaves out the key colour, on the work
// picture's background); J shows the file in a surface, an image object or
// a picture element.
#include <QBuffer>
#include <QColor>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

#include "common/preparerimage.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/gdi/couleurs.h"
#include "script/database/catalogue/nombres.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/objects/cadre.h"
#include "script/database/objects/champs.h"
#include "script/database/objects/objets.h"
#include "script/database/objects/window/elements.h"
#include "script/database/objects/window/objetsfenetre.h"
#include "script/gadgets/outilsimages.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/registre.h"

namespace Vexo2::objets
{

namespace op = operandes;

namespace
{

// Source pixels of this colour (red 254, green 255, blue 254) are not copied.
constexpr QRgb cle = 0xFEFFFE;

// The area (0, 0, largeur, hauteur) of the surface's picture stretched to
// the fitted size over the work picture's background, without the key colour.
QImage etirer(const QImage& image, int largeur, int hauteur, Taille t, QColor fond)
{
    QImage source = image.copy(0, 0, largeur, hauteur).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(source.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == cle)
                ligne[x] = 0;
    }
    QImage copie(t.largeur, t.hauteur, QImage::Format_RGB32);
    copie.fill(fond);
    QPainter p(&copie);
    p.drawImage(QRect(0, 0, t.largeur, t.hauteur), source);
    return copie;
}

bool ecrirejpeg(const std::string& chemin, const QImage& image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter w(&tampon, "jpeg");
    w.setQuality(75);
    return w.write(image) &&
           ecrireobjet(chemin, std::string(octets.constData(), static_cast<std::size_t>(octets.size())));
}

// The picture that I stores from a surface under the field's limits.
QImage aenregistrer(forms::PictureBox& s, const EntreeChamp& champ)
{
    const QImage image = s.image();
    const double w = s.width(), h = s.height();
    const bool dedans = (champ.param1 <= 0 || w <= champ.param1) && (champ.param2 <= 0 || h <= champ.param2);
    if (dedans)
        return image;
    const Taille t = taillecadree(w, h, champ.param1, champ.param2);
    forms::PictureBox* travail = imagetravail();
    // The drawing area: the surface less its border, when it has one.
    const int largeur = std::min(static_cast<int>(w), image.width());
    const int hauteur = std::min(static_cast<int>(h), image.height());
    const QImage copie = etirer(image, largeur, hauteur, t,
                                travail ? gdi::versQColor(travail->backColor()) : QColor(Qt::white));
    // The work picture keeps the copy, as the picture saver's source 27.
    if (travail) {
        travail->setAutoSize(false);
        travail->setBorderStyle(0);
        travail->setWidth(static_cast<float>(t.largeur));
        travail->setHeight(static_cast<float>(t.hauteur));
        travail->setPicture(copie);
    }
    return copie;
}

// Gives element `numero` of kind 0 (surface), 1 (image object) or 2 (picture
// element) its picture; false when there is no such element.
bool poserimage(int32_t genre, int32_t numero, const QImage& image)
{
    if (genre == 0) {
        forms::PictureBox* s = surface(numero);
        if (s)
            Vexo::images::fixerimage(*s, image);
        return s != nullptr;
    }
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    if (!f)
        return false;
    const int32_t n = bornerentier(numero, 0, Vexo::nbelements[static_cast<std::size_t>(genre)]);
    if (genre == 1) {
        forms::PictureBox* b = Vexo::images::boiteimage(n);
        if (b)
            Vexo::images::fixerimage(*b, image);
        return b != nullptr;
    }
    forms::Image* v = f->element<forms::Image>(genre, n);
    if (v)
        v->setPicture(image);
    return v != nullptr;
}

} // namespace

// I: surface 0..24 into the field.
void lettreI()
{
    Noms n;
    int32_t numero = 0;
    if (!lirenoms(n) || !op::entier(numero, 0, 24))
        return;
    forms::PictureBox* s = surface(numero);
    Cible c;
    if (!s || s->image().isNull() || !trouver(n, {genreimage, Groupe::sauver, false, "", jpg}, c))
        return statut(false);
    statut(c, ecrirejpeg(c.chemin(), aenregistrer(*s, c.entree())));
}

// J: kind 0..2 and element number; a field without value empties the
// element's picture, a file that cannot be read leaves it as it was.
void lettreJ()
{
    Noms n;
    if (!lirenoms(n) || !op::reels(2, true))
        return;
    const int32_t genre = op::argument(0, 0, 2);
    const int32_t numero = op::argument(1, -32768, 32767);
    Cible c;
    if (!trouver(n, {genreimage, Groupe::charger, false, "", jpg}, c))
        return statut(false);
    if (c.nom.empty()) {
        poserimage(genre, numero, QImage());
        return statut(false);
    }
    const QImage image = Vexo::images::charger(preparerimage(c.chemin()));
    statut(!image.isNull() && poserimage(genre, numero, image));
}

} // namespace Vexo2::objets
