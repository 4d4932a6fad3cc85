/*
 * Keeps the items in articles_ and shows them in a Qt combo box, item n in row n - 1. Both change
 * together, so that one number finds the same item in either. Methods that change the items call
 * assurer first and give up without a widget. silence_ is raised while code changes the rows,
 * which keeps onClick for the user's picks.
 */
#include "platform/ocx/imagecombo.h"

#include "platform/text/cp1252.h"

#include <QComboBox>
#include <QPixmap>

namespace ocx
{

void ImageCombo::reinitialiser()
{
    boite_ = nullptr;
    articles_.clear();
    silence_ = 0;
}

QWidget* ImageCombo::construireWidget(QWidget* parent)
{
    boite_ = new QComboBox(parent);
    boite_->setEditable(false);
    boite_->setMaxVisibleItems(10);
    // Qt sends activated for a pick by the user, not for setCurrentIndex.
    QObject::connect(boite_, &QComboBox::activated, [this](int) {
        if (silence_ == 0)
            onClick.raise();
    });
    return boite_;
}

namespace
{
QIcon icone(const SourceImages* source, int numero)
{
    if (!source)
        return {};
    const QImage image = source->image(numero);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
} // namespace

void ImageCombo::montrerimages()
{
    if (!boite_)
        return;
    int hauteur = 0;
    for (int i = 0; i < boite_->count(); ++i) {
        const QIcon ic = icone(source_, articles_[static_cast<std::size_t>(i)].image);
        boite_->setItemIcon(i, ic);
        if (!ic.isNull())
            hauteur = std::max(hauteur, ic.availableSizes().value(0).height());
    }
    // The list's first picture counts too, so the icon size does not rest on the items' own
    // pictures alone.
    if (source_ && source_->nombre() > 0)
        hauteur = std::max(hauteur, source_->image(1).height());
    if (hauteur > 0)
        boite_->setIconSize(QSize(hauteur, hauteur));
}

void ImageCombo::setImageList(const SourceImages* source)
{
    if (!assurer())
        return;
    // The pointer is kept, not owned, and later calls use it again: the source must outlive its
    // use here.
    source_ = source;
    montrerimages();
}

bool ImageCombo::add(std::string_view cle, std::string_view texte, int image)
{
    if (!assurer() || !boite_)
        return false;
    // Items without a key may repeat.
    for (const Article& a : articles_)
        if (!cle.empty() && a.cle == cle)
            return false;
    articles_.push_back({std::string(texte), std::string(cle), image});
    ++silence_;
    // Qt selects the first row added to an empty box; putting the index back keeps "none" (-1), so
    // selectedItem still gives 0.
    const int courant = boite_->currentIndex();
    boite_->addItem(icone(source_, image), cp1252::toUnicode(texte));
    boite_->setCurrentIndex(courant);
    --silence_;
    if (boite_->iconSize().height() < 16 && source_ && source_->nombre() > 0)
        montrerimages();
    return true;
}

void ImageCombo::remove(int numero)
{
    if (!assurer() || !boite_ || numero < 1 || numero > int(articles_.size()))
        return;
    ++silence_;
    articles_.erase(articles_.begin() + (numero - 1));
    boite_->removeItem(numero - 1);
    --silence_;
}

void ImageCombo::clear()
{
    if (!assurer() || !boite_)
        return;
    ++silence_;
    articles_.clear();
    boite_->clear();
    --silence_;
}

int ImageCombo::count()
{
    assurer();
    return int(articles_.size());
}

bool ImageCombo::item(int numero, Article& a)
{
    if (!assurer() || numero < 1 || numero > int(articles_.size()))
        return false;
    a = articles_[static_cast<std::size_t>(numero - 1)];
    return true;
}

int ImageCombo::selectedItem()
{
    assurer();
    return boite_ ? boite_->currentIndex() + 1 : 0;
}

std::string ImageCombo::text()
{
    assurer();
    return boite_ ? cp1252::fromUnicode(boite_->currentText()) : std::string();
}

void ImageCombo::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<ImageCombo*>(&modele); m && assurer() && m->assurer())
        setImageList(m->source_);
    Control::copierReglages(modele);
}

} // namespace ocx
