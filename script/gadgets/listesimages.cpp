/*
 * Turns an image-list number into pictures: 0 to 2 reach icon lists built once on first use, and
 * from 3 up the number less 3 picks an element of the loaded run-time window. Such an element
 * holds pictures, their tags and one common size, so adding, removing and emptying must keep the
 * tags in step with the pictures. A number is meant to pass through numeroliste first; the lookups
 * still answer null when the element is not there.
 */
#include "script/gadgets/listesimages.h"

#include "platform/forms/controlarray.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace Vexo::gadgets
{

namespace
{

const controls::ListeImages& icones(int k)
{
    // Static, so the addresses handed out stay good between calls; k is not checked here and must
    // be 0 to 2.
    static const controls::ListeImages listes[3] = {controls::ListeImages(controls::ListeIcones::Petites),
                                                    controls::ListeImages(controls::ListeIcones::Moyennes),
                                                    controls::ListeImages(controls::ListeIcones::Grandes)};
    return listes[k];
}

const SourceListe& sourceicones(int k)
{
    static const SourceListe sources[3] = {SourceListe(&icones(0)), SourceListe(&icones(1)),
                                           SourceListe(&icones(2))};
    return sources[k];
}

ElementImages* element(int k)
{
    FrmVexo1* f = fenetrechargee();
    return f ? f->element<ElementImages>(genres::imagel, k) : nullptr;
}
} // namespace

QImage SourceListe::image(int numero) const
{
    return liste_ ? liste_->image(numero).value_or(QImage()) : QImage();
}

int ElementImages::imageWidth() const
{
    if (largeur_ > 0)
        return largeur_;
    const std::optional<QImage> premiere = liste_.image(1);
    return premiere ? premiere->width() : 16;
}

void ElementImages::vider()
{
    // Assigned into the same member, so the pointer held by source_ stays valid. The fresh list
    // knows nothing of hauteur_, so the height is given to it again.
    liste_ = controls::ListeImages();
    liste_.setImageHeight(hauteur_ > 0 ? hauteur_ : 16);
    etiquettes_.clear();
}

void ElementImages::fixertaille(int hauteur, int largeur)
{
    if (liste_.nombre() > 0)
        return;
    hauteur_ = hauteur;
    largeur_ = largeur;
    liste_.setImageHeight(hauteur);
}

bool ElementImages::ajouterimage(const QImage& image)
{
    if (image.isNull())
        return false;
    if (hauteur_ <= 0 || largeur_ <= 0)
        fixertaille(image.height(), image.width());
    // Proportions are not kept: in a list of 32 by 32, a picture of 64 by 48 becomes 32 by 32.
    const QImage i = image.size() == QSize(largeur_, hauteur_)
                         ? image
                         : image.scaled(largeur_, hauteur_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (i.isNull())
        return false;
    liste_.ajouter(i);
    etiquettes_.emplace_back();
    return true;
}

bool ElementImages::retirer(int p)
{
    if (!valide(p))
        return false;
    std::vector<QImage> images;
    for (int i = 1; i <= nombre(); ++i)
        if (i != p)
            images.push_back(image(i));
    // Moved out before vider, which clears etiquettes_, and put back after the rebuild. With three
    // pictures and p = 2, pictures 1 and 3 become 1 and 2 and keep their own tags.
    std::vector<std::string> etiquettes = std::move(etiquettes_);
    etiquettes.erase(etiquettes.begin() + (p - 1));
    vider();
    for (const QImage& i : images)
        liste_.ajouter(i);
    etiquettes_ = std::move(etiquettes);
    return true;
}

std::string ElementImages::etiquette(int p) const
{
    return valide(p) && static_cast<std::size_t>(p) <= etiquettes_.size()
               ? etiquettes_[static_cast<std::size_t>(p - 1)]
               : std::string();
}

void ElementImages::fixeretiquette(int p, const std::string& t)
{
    if (!valide(p))
        return;
    // Pictures added directly through liste() bring no tag, so the vector first grows to the
    // picture count.
    if (etiquettes_.size() < static_cast<std::size_t>(nombre()))
        etiquettes_.resize(static_cast<std::size_t>(nombre()));
    etiquettes_[static_cast<std::size_t>(p - 1)] = t;
}

int numeroliste(double k)
{
    // With 2 as the highest element recorded the limit is 5, so 9 gives 5; the cast drops a
    // fraction.
    return static_cast<int>(borner(k, 0, 3 + dernierelementgenre(genres::imagel)));
}

const controls::ListeImages* listeimages(int k)
{
    if (k >= 0 && k <= 2)
        return &icones(k);
    ElementImages* e = element(k - 3);
    return e ? &e->liste() : nullptr;
}

const ocx::SourceImages* sourceimages(int k)
{
    if (k >= 0 && k <= 2)
        return &sourceicones(k);
    // The source is a member of the element, so this pointer lasts no longer than the element.
    ElementImages* e = element(k - 3);
    return e ? e->source() : nullptr;
}

int largeurimages(int k)
{
    if (k >= 0 && k <= 2)
        return controls::tailleIcones(k == 0   ? controls::ListeIcones::Petites
                                      : k == 1 ? controls::ListeIcones::Moyennes
                                               : controls::ListeIcones::Grandes);
    ElementImages* e = element(k - 3);
    return e ? e->imageWidth() : 16;
}

void installerlistesimages()
{
    Fabrique f;
    f.creer = [](forms::Conteneur& c, const std::string& nom) {
        return std::unique_ptr<forms::ControlArrayBase>(
            std::make_unique<forms::ControlArray<ElementImages>>(c, nom));
    };
    installerfabrique(genres::imagel, std::move(f));
}

} // namespace Vexo::gadgets
