// TEXTURE: the ray tracer's texture pictures, in numbered slots 0..texmax
// (slot 0 from the start; H adds slots up to 32), each named by a text (an
// empty name marks a free slot). Slots and pictures stay from one run to
// the next; objects made with a texture keep its slot's picture, so later
// changes show in later renders.
#include <QBuffer>
#include <QImage>

#include "common/preparerimage.h"
#include "platform/forms/picturebox.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

EmplacementTexture* emplacement(int16_t position)
{
    return position > 0 && std::size_t(position) <= texture3r.size() ? &texture3r[std::size_t(position - 1)]
                                                                     : nullptr;
}

void vider(EmplacementTexture& e)
{
    e.image->image = QImage();
    e.tag.clear();
}

// The first free slot of 0..texmax; null when none.
EmplacementTexture* libre()
{
    for (int t = 0; t <= texmax && std::size_t(t) < texture3r.size(); ++t)
        if (texture3r[std::size_t(t)].tag.empty())
            return &texture3r[std::size_t(t)];
    return nullptr;
}

std::string dossier(const std::string& texte)
{
    std::string d = traduirechemin(0, cp1252::trim(texte));
    if (d.empty() || d.back() != '\\')
        d += '\\';
    return d;
}

bool lirenom(std::string& nom)
{
    if (!gadgets::texte(nom))
        return false;
    nom = nomtraceur(nom);
    return true;
}

// D: the picture file folder\file into the first free slot, named after
// the file without its last four characters.
void charger()
{
    std::string d, f;
    if (!gadgets::texte(d))
        return;
    d = dossier(cp1252::lower(d));
    EmplacementTexture* e = libre();
    if (!lirenom(f))
        return;
    const std::string chemin = d + f;
    bool fait = false;
    if (e && fichiers::estFichier(chemin)) {
        QImage image(chemins::versLocal(Vexo2::preparerimage(chemin)));
        e->image->image = image.convertToFormat(QImage::Format_RGB32);
        e->tag = cp1252::trim(f.size() >= 4 ? f.substr(0, f.size() - 4) : f);
        fait = true;
    }
    gadgets::rendre(gadgets::oui(fait));
}

// F: direction 1 copies the texture onto the surface, 0 the surface into
// the texture.
void copier()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    const double sens = borner(tabargs[0], 0, 1);
    forms::PictureBox* p = surface3d(static_cast<int>(borner(tabargs[1], 0, 24)));
    std::string nom;
    if (!lirenom(nom))
        return;
    EmplacementTexture* e = emplacement(cherchetexture(nom));
    if (e && p) {
        if (sens == 1)
            p->setPicture(e->image->image);
        else
            e->image->image = p->image().convertToFormat(QImage::Format_RGB32);
    }
    gadgets::rendre(gadgets::oui(e));
}

// G: saved as folder\name.bmp, replacing an older file safely; 1 when
// written (an older file left in place by a failed save does not count).
void enregistrer()
{
    std::string nom, d;
    if (!lirenom(nom) || !gadgets::texte(d))
        return;
    EmplacementTexture* e = emplacement(cherchetexture(nom));
    const std::string chemin = dossier(d) + nom + ".bmp";
    bool fait = false;
    if (e) {
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        fait = e->image->image.save(&tampon, "BMP") &&
               fichiers::ecrire(chemin, std::string_view(octets.constData(), std::size_t(octets.size())));
    }
    gadgets::rendre(gadgets::oui(fait));
}

void ajouterplaces()
{
    const double n = lirenombre(0, 32, true);
    if (etatexec != 0)
        return;
    while (double(texture3r.size()) - 1 < n) {
        texture3r.emplace_back();
        ceder(0);
    }
    texmax = static_cast<int16_t>(texture3r.size() - 1);
    gadgets::rendre(texmax);
}

} // namespace

void exectexture()
{
    switch (lirelettre()) {
    case 'A':
        for (int t = 0; t <= texmax && std::size_t(t) < texture3r.size(); ++t)
            vider(texture3r[std::size_t(t)]);
        break;
    case 'B': {
        std::string nom;
        if (lirenom(nom))
            gadgets::rendre(gadgets::oui(cherchetexture(nom) > 0));
        break;
    }
    case 'C': {
        std::string nom;
        if (!lirenom(nom))
            break;
        EmplacementTexture* e = emplacement(cherchetexture(nom));
        if (e)
            vider(*e);
        gadgets::rendre(gadgets::oui(e));
        break;
    }
    case 'D':
        charger();
        break;
    case 'E': {
        std::string nom;
        if (!lirenom(nom))
            break;
        EmplacementTexture* e = libre();
        if (e) {
            e->image->image = QImage();
            e->tag = nom;
        }
        gadgets::rendre(gadgets::oui(e));
        break;
    }
    case 'F':
        copier();
        break;
    case 'G':
        enregistrer();
        break;
    case 'H':
        ajouterplaces();
        break;
    case 'I':
        gadgets::rendre(texmax);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
