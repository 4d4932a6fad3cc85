/*
 * Holds the tabs, with captions in Windows-1252, and shows them on a QTabBar. A new tab list,
 * direction or fixed size goes through montrer, which empties the bar and fills it again; a single
 * caption or the selection is changed in place. Tabs count from 1 for callers and from 0 in the
 * bar, so choisi_ is the bar's index plus one, and 0 means none.
 */
#include "platform/ocx/tabstrip.h"

#include "platform/text/cp1252.h"

#include <QTabBar>

namespace ocx
{

namespace
{
// The tab bar whose tabs all take one fixed size along the strip.
class Barre : public QTabBar
{
public:
    using QTabBar::QTabBar;
    int taille = 0;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize s = QTabBar::tabSizeHint(index);
        if (taille <= 0)
            return s;
        // The fixed size runs along the strip: with taille at 80, a tab is 80 wide with its
        // natural height in a horizontal strip, and 80 high with its natural width in a vertical
        // one.
        const bool debout = shape() == QTabBar::RoundedWest || shape() == QTabBar::RoundedEast;
        return debout ? QSize(s.width(), taille) : QSize(taille, s.height());
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};
} // namespace

void TabStrip::reinitialiser()
{
    barre_ = nullptr;
    silence_ = 0;
}

QWidget* TabStrip::construireWidget(QWidget* parent)
{
    auto* b = new Barre(parent);
    barre_ = b;
    barre_->setUsesScrollButtons(true);
    barre_->setExpanding(false);
    barre_->setDrawBase(true);
    barre_->setElideMode(Qt::ElideRight);
    QObject::connect(barre_, &QTabBar::tabBarClicked, [this](int i) {
        // The index is -1 for a click beside the tabs.
        if (silence_ != 0 || i < 0)
            return;
        // The tab is selected before Click is raised, so a handler that reads SelectedItem gets
        // the new one. Clicking the tab already selected raises Click too.
        ++silence_;
        barre_->setCurrentIndex(i);
        --silence_;
        choisi_ = i + 1;
        onClick.raise();
    });
    // Also follows changes made without a click; when the bar empties, i is -1 and choisi_ becomes
    // 0.
    QObject::connect(barre_, &QTabBar::currentChanged, [this](int i) { choisi_ = i + 1; });
    montrer();
    return barre_;
}

void TabStrip::montrer()
{
    if (!barre_)
        return;
    ++silence_;
    // The cast holds because construireWidget makes barre_ a Barre. The size is set before the
    // tabs are added, so they are measured with it.
    static_cast<Barre*>(barre_)->taille = taille_;
    barre_->setShape(vertical_ ? QTabBar::RoundedWest : QTabBar::RoundedNorth);
    while (barre_->count() > 0)
        barre_->removeTab(0);
    for (const Onglet& o : onglets_)
        barre_->addTab(cp1252::toUnicode(o.legende));
    if (choisi_ >= 1 && choisi_ <= barre_->count())
        barre_->setCurrentIndex(choisi_ - 1);
    choisi_ = barre_->currentIndex() + 1;
    --silence_;
}

void TabStrip::setTabs(const std::vector<Onglet>& onglets)
{
    if (!assurer())
        return;
    onglets_ = onglets;
    choisi_ = onglets_.empty() ? 0 : 1;
    montrer();
}

int TabStrip::count()
{
    assurer();
    return int(onglets_.size());
}

std::string TabStrip::caption(int t)
{
    return assurer() && t >= 1 && t <= int(onglets_.size()) ? onglets_[std::size_t(t - 1)].legende
                                                            : std::string();
}

void TabStrip::setCaption(int t, std::string_view c)
{
    if (!assurer() || t < 1 || t > int(onglets_.size()))
        return;
    // Stored even when there is no bar yet; montrer puts it on the tab once construireWidget has
    // made one.
    onglets_[std::size_t(t - 1)].legende = std::string(c);
    if (barre_)
        barre_->setTabText(t - 1, cp1252::toUnicode(c));
}

std::string TabStrip::key(int t)
{
    return assurer() && t >= 1 && t <= int(onglets_.size()) ? onglets_[std::size_t(t - 1)].cle
                                                            : std::string();
}

std::string TabStrip::tabTag(int t)
{
    return assurer() && t >= 1 && t <= int(onglets_.size()) ? onglets_[std::size_t(t - 1)].tag
                                                            : std::string();
}

void TabStrip::setTabTag(int t, std::string_view tag)
{
    if (assurer() && t >= 1 && t <= int(onglets_.size()))
        onglets_[std::size_t(t - 1)].tag = std::string(tag);
}

int TabStrip::selectedItem()
{
    assurer();
    return choisi_;
}

void TabStrip::setSelectedItem(int t)
{
    if (!assurer() || t < 1 || t > int(onglets_.size()))
        return;
    choisi_ = t;
    if (barre_) {
        ++silence_;
        barre_->setCurrentIndex(t - 1);
        --silence_;
    }
}

void TabStrip::setVertical(bool v)
{
    if (!assurer())
        return;
    vertical_ = v;
    montrer();
}

void TabStrip::setTabFixedHeight(int pixels)
{
    if (!assurer())
        return;
    // A negative size becomes 0, which leaves tabs their natural size.
    taille_ = std::max(0, pixels);
    montrer();
}

void TabStrip::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<TabStrip*>(&modele); m && assurer() && m->assurer()) {
        onglets_ = m->onglets_;
        vertical_ = m->vertical_;
        taille_ = m->taille_;
        montrer();
    }
    Control::copierReglages(modele);
}

} // namespace ocx
