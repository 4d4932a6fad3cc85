// Form skin: properties, set-up (Attach) and clean-up.
#include "skin/clsrcm.h"

#include "controls/toolboxbar.h"
#include "platform/forms/form.h"
#include "platform/gdi/objets.h"
#include "platform/text/cp1252.h"
#include "skin/clsmetrics.h"
#include "skin/clsrcmmenu.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace skin
{

clsRCM::clsRCM() = default;

clsRCM::~clsRCM()
{
    Clean_Up();
}

void clsRCM::p_IMenuBg(const QImage& i)
{
    if (i.isNull()) {
        menuBgDonne_ = false;
        return;
    }
    iMenuBg_ = i;
    menuBgDonne_ = true;
}

void clsRCM::p_IMenuRollover(const QImage& i)
{
    if (i.isNull()) {
        menuRolloverDonne_ = false;
        return;
    }
    iMenuRollover_ = i;
    menuRolloverDonne_ = true;
}

void clsRCM::p_MenuImageList(const controls::ListeImages* liste)
{
    if (liste)
        listeImages_ = liste;
}

void clsRCM::p_MenuIconIndex(const std::string& cle, std::int32_t index)
{
    // Keys are compared in upper case, so "File" and "FILE" share one entry; a replaced index
    // keeps the entry's place and its first spelling.
    auto memeCle = [&cle](const auto& e) { return cp1252::upper(e.first) == cp1252::upper(cle); };
    auto it = std::find_if(indexIcones_.begin(), indexIcones_.end(), memeCle);
    if (index == -1) {
        if (it != indexIcones_.end())
            indexIcones_.erase(it);
        return;
    }
    if (it != indexIcones_.end())
        it->second = index;
    else
        indexIcones_.emplace_back(cle, index);
}

std::int32_t clsRCM::traduire(std::int32_t c)
{
    std::int32_t palette = 0;
    return controls::ToolBoxBarCtl::traduitcouleur(std::uint32_t(c), palette);
}

// Halves to the even neighbour, as every measure of the skins.
static int arrondi(double v)
{
    return int(std::lrint(v));
}

// The caption font: the form's font, bold, at its size in pixels.
QFont clsRCM::policeTitre() const
{
    // The preview's font wins over the form's, so a frame can be composed with no form at all.
    if (policeApercu_)
        return *policeApercu_;
    forms::Form* f = p_OParentObj();
    return f ? policeTitre(f->font()) : QFont();
}

QFont clsRCM::policeTitre(const forms::Font& police)
{
    QFont q(gdi::familleLocale(police.name()));
    // Points times 20 are twips, then divided into pixels; the floor of 1 is there because Qt
    // refuses a pixel size of 0.
    q.setPixelSize(std::max(1, arrondi(police.size() * 20.0 / forms::TWIPS_PAR_PIXEL)));
    q.setWeight(QFont::Bold);
    q.setItalic(police.italic());
    q.setUnderline(police.underline());
    q.setStrikeOut(police.strikethrough());
    return q;
}

// The caption text, the minimum tracking size and the maximised place.
void clsRCM::MeasureCaption()
{
    // Runs after prendreMesures, whose button width, caption offset and default minimum height it
    // uses.
    forms::Form* f = p_OParentObj();
    titre_ = f ? f->caption() : std::string();
    if (titre_.empty())
        titre_ = "TARVO";
    int largeurTexte = 0;
    if (f)
        largeurTexte = QFontMetrics(f->font().qfont()).horizontalAdvance(QString::fromLatin1(titre_.c_str()));
    // Room for three buttons with 9 pixels more each, the caption offset and the text: buttons of
    // 21, no button offset, an offset of 24 and a text of 100 give 90 + 24 + 100 = 214.
    int minL = 3 * (largeurBouton_ + 9) - buttonOffsetX_ + captionOffsetX_ + largeurTexte;
    if (minL < minFormWidth_)
        minL = minFormWidth_;
    tailleMin_ = QSize(minL, minFormHeight_);
    const QScreen* ecran = QGuiApplication::primaryScreen();
    tailleMax_ = ecran ? ecran->geometry().size() : QSize(1920, 1080);
}

void clsRCM::prendreMesures()
{
    // Starts again from the picture's height, so the menu bar height that Attach adds does not
    // pile up when it runs twice.
    hauteurTitre_ = iCaption_.height();
    largeurBouton_ = arrondi(iBoxMin_.width() / 3.0);
    hauteurBouton_ = iBoxMin_.height();
    largeurGauche_ = iLeft_.width();
    largeurDroite_ = iRight_.width();
    hauteurBas_ = iBottom_.height();
    hauteurMenus_ = 0;
    if (iCapFrame_.isNull())
        captionFrame_ = false;
    if (!customCaption_) {
        customStart_ = 0;
        customEnd_ = 0;
    }
    // An offset of 0 counts as unset. The defaults here and below are written into the options
    // themselves, so the getters return them afterwards.
    if (captionOffsetY_ == 0)
        captionOffsetY_ = 4;
    if (captionOffsetX_ == 0)
        captionOffsetX_ = 24;
    if (minFormHeight_ == 0)
        minFormHeight_ = 3 * hauteurTitre_;
}

void clsRCM::Attach()
{
    // All eight pictures are checked before anything changes, so a refused call leaves an existing
    // skin as it was.
    for (const QImage* i :
         {&iCaption_, &iBottom_, &iLeft_, &iRight_, &iBoxMin_, &iBoxMax_, &iBoxRst_, &iBoxCls_})
        if (i->isNull())
            return;
    forms::Form* f = p_OParentObj();
    if (!f || !f->load() || !f->fenetreQt())
        return;
    // Attaching again to the same window first undoes the old set-up; otherwise SubclassWindow
    // would save the skin's own minimum size as the window's ordinary one.
    if (fenetre_ == f->fenetreQt()) {
        UnsubclassWindow();
        detacherMenus();
    }
    fenetre_ = f->fenetreQt();
    if (!f->aDesMenus() || iMenuBarBg_.isNull())
        menuCustom_ = false;

    prendreMesures();
    MeasureCaption();
    icone_ = QImage();

    prise_ = clsMetrics::SM_CXFRAME();
    coin_ = clsMetrics::SM_CXFRAME();
    titreSysteme_ = clsMetrics::SM_CYCAPTION();
    basZoneTitre_ = clsMetrics::SM_CYCAPTION() + clsMetrics::SM_CYFRAME();

    const int style = f->borderStyle();
    // Every border style but 0 shows the close button; only 2 and 5 can be sized.
    closeShown_ = style != 0;
    sizable_ = style == 2 || style == 5;

    // Added after the measures: with a 30-pixel caption and a 20-pixel menu bar the top margin is
    // 50, but the default minimum height stays 3 * 30 = 90.
    if (menuCustom_) {
        hauteurMenus_ = iMenuBarBg_.height();
        hauteurTitre_ += hauteurMenus_;
    }
    SubclassWindow();
    // The menu skin watches the window after the frame: its filter runs first.
    if (menuCustom_)
        attacherMenus();
    FrameChanged();
}

// The frame takes over the window: no frame of its own, the inner area in
// the margins, the mouse and the painting of the margins through the filter.
void clsRCM::SubclassWindow()
{
    forms::Form* f = p_OParentObj();
    if (!fenetre_ || !f)
        return;
    maximised_ = false;
    presse_ = {};
    survole_ = 0;
    glisse_ = 0;
    // Saved before the skin sets its own minimum below, for UnsubclassWindow to put back.
    ancienMin_ = fenetre_->minimumSize();
    f->setCadre(this);
    surveiller(fenetre_);
    // Without tracking, Qt reports mouse moves only while a button is held, and hovering would go
    // unseen.
    fenetre_->setMouseTracking(true);
    hote_ = f->widgetHote();
    surveiller(hote_);
    // Capped at the screen size, so a very long caption cannot demand a window wider than the
    // screen.
    fenetre_->setMinimumSize(tailleMin_.boundedTo(tailleMax_));
}

void clsRCM::UnsubclassWindow()
{
    if (!fenetre_)
        return;
    lacherTout();
    hote_ = nullptr;
    // Cursor and mask are taken away only when the flags say the skin set them.
    if (curseurPose_) {
        fenetre_->unsetCursor();
        curseurPose_ = false;
    }
    if (masquePose_) {
        fenetre_->clearMask();
        masquePose_ = false;
    }
    fenetre_->setMinimumSize(ancienMin_);
    // The form is touched only while this skin is still its frame, so a frame set since then by
    // another object stays.
    if (forms::Form* f = p_OParentObj(); f && f->cadre() == this) {
        if (maximised_ && rectNormal_.isValid())
            fenetre_->setGeometry(rectNormal_);
        f->setCadre(nullptr);
    }
    maximised_ = false;
}

// The new margins take effect and the frame is painted.
void clsRCM::FrameChanged()
{
    forms::Form* f = p_OParentObj();
    if (!f || !fenetre_)
        return;
    f->cadreChange();
    tailleMasque_ = QSize();
    majMasque();
    repeindreCadre();
}

void clsRCM::Change_Caption(const std::string& sCaption)
{
    // The minimum width is not measured again here, so it still fits the earlier text.
    if (sCaption != titre_)
        titre_ = sCaption;
    repeindreCadre();
}

void clsRCM::Clean_Up()
{
    // The guarded pointer is also null once the window has been destroyed; then only the menu skin
    // is dropped, and the pictures and options stay.
    if (!fenetre_) {
        detacherMenus();
        return;
    }
    // Must come before the form and window are forgotten, since it needs both to restore the
    // frame.
    UnsubclassWindow();
    detacherMenus();
    oublierForme();
    menuFont_.reset();
    indexIcones_.clear();
    icone_ = QImage();
    // With the required pictures gone, a later Attach does nothing until the owner sets them
    // again.
    for (QImage* i : {&iCaption_, &iBottom_, &iLeft_, &iRight_, &iBoxMin_, &iBoxMax_, &iBoxRst_, &iBoxCls_,
                      &iMenuBg_, &iMenuRollover_, &iMenuBarBg_})
        *i = QImage();
    fenetre_ = nullptr;
}

QMargins clsRCM::margesCadre() const
{
    return QMargins(largeurGauche_, hauteurTitre_, largeurDroite_, hauteurBas_);
}

bool clsRCM::reductionMontree() const
{
    forms::Form* f = p_OParentObj();
    if (!f && !bordureApercu_)
        return false;
    const int style = bordureApercu_ ? *bordureApercu_ : f->borderStyle();
    return style == 1 || style == 2;
}

int clsRCM::etatCadre() const
{
    // Minimised is tested first: a maximised window that is minimised answers 1, and 2 again once
    // shown.
    if (fenetre_ && fenetre_->isMinimized())
        return 1;
    return maximised_ ? 2 : 0;
}

bool clsRCM::demanderEtat(int etat)
{
    if (!fenetre_)
        return false;
    if (etat == 1) {
        reduire();
        return true;
    }
    // Leaves the minimised state before the size changes. A state other than 1 or 2 restores the
    // window; false comes back only when no window is attached.
    if (fenetre_->isMinimized())
        fenetre_->showNormal();
    if (etat == 2)
        agrandir();
    else
        restaurer();
    return true;
}

} // namespace skin
