/*
 * Fills a disabled combo box with three sample items whose icons come from the active designer's
 * main window. The table of keys ties the saved names to the fields, and applying the properties
 * sets the font, the icons and the colours, then fits the control to the height that results.
 */
#include "designer/itimagecombo.h"

#include "designer/concepteur.h"
#include "desk/frmvexo.h"

#include <QComboBox>
#include <QPixmap>

namespace designer
{

namespace
{

// The main window's icon list of a number; null outside 0..2 or without a designer.
const controls::ListeImages* listeicones(int n)
{
    Concepteur* d = actif();
    if (!d)
        return nullptr;
    switch (n) {
    case 0:
        return &d->f.ImageList1;
    case 1:
        return &d->f.ImageList8;
    case 2:
        return &d->f.ImageList3;
    default:
        return nullptr;
    }
}

} // namespace

ITImageCombo::ITImageCombo(forms::Conteneur& conteneur, std::string nom, int index)
    : ElementTexte(conteneur, std::move(nom), index)
{
}

std::vector<ElementTexte::Cle> ITImageCombo::cles()
{
    using V = controls::SacProprietes::Valeur;
    // Each row points to a text field or to an integer field and leaves the other pointer null.
    return {
        {"ToolTipText", &ToolTipText_, nullptr, V(std::string())},
        {"Tag", &Tag_, nullptr, V(std::string("0:0"))},
        {"BackColor", nullptr, &BackColor_, V(0xEEEEEELL)},
        {"ForeColor", nullptr, &ForeColor_, V(0LL)},
        {"FontName", &FontName_, nullptr, V(std::string("Arial"))},
        {"FontSize", nullptr, &FontSize_, V(9LL)},
        {"Imaglist", nullptr, &Imaglist_, V(0LL)},
    };
}

void ITImageCombo::valeursinitiales()
{
    ElementTexte::valeursinitiales();
    ToolTipText_.clear();
    Tag_ = "0:0";
    Imaglist_ = 0;
}

QWidget* ITImageCombo::construireinterieur(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEnabled(false);
    return c;
}

void ITImageCombo::appliquerinterieur()
{
    // The cast relies on construireinterieur() having made the inner widget a QComboBox.
    auto* c = static_cast<QComboBox*>(interieur_);
    appliquerpolice(*c);
    // Without a list for the number, -1 for example, the items and montree_ stay as they were.
    if (const controls::ListeImages* l = listeicones(Imaglist_)) {
        montree_ = Imaglist_;
        // Emptied first, or each pass would add three more items.
        c->clear();
        const int taille = l->imageHeight();
        c->setIconSize(QSize(taille, taille));
        for (int i = 1; i <= 3; ++i) {
            // Images count from 1; a missing one still gives an item, without an icon.
            const std::optional<QImage> image = l->image(i);
            c->addItem(image ? QIcon(QPixmap::fromImage(*image)) : QIcon(), QString("ImageCombo %1").arg(i));
        }
        c->setCurrentIndex(0);
    }
    appliquercouleurs(*c, true);
    // Asked for only now, since the font and the icon size both change the hint.
    const int hauteur = c->sizeHint().height();
    if (hauteur > 0 && hauteur != hauteurPx()) {
        QRect r = pixels();
        r.setHeight(hauteur);
        setPixels(r);
        c->setGeometry(0, 0, largeurPx(), hauteur);
    }
}

} // namespace designer
