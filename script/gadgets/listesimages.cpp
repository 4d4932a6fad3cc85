#include "script/gadgets/listesimages.h"

#include "platform/forms/controlarray.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/registre.h"

namespace Vexo::gadgets
{

namespace
{
constexpr int genreimages = 75;

const controls::ListeImages& icones(int k)
{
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
    return f ? f->element<ElementImages>(genreimages, k) : nullptr;
}
} // namespace

QImage SourceListe::image(int numero) const
{
    return liste_ ? liste_->image(numero).value_or(QImage()) : QImage();
}

int ElementImages::imageWidth() const
{
    const std::optional<QImage> premiere = liste_.image(1);
    return premiere ? premiere->width() : 16;
}

int numeroliste(double k)
{
    return static_cast<int>(borner(k, 0, 3 + dernierelementgenre(genreimages)));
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
    installerfabrique(genreimages, std::move(f));
}

} // namespace Vexo::gadgets
