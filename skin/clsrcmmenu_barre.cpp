// The menu skin's bar: drawing the items and recording their rectangles,
// the hot and pressed items with the 50 ms hover poll, the left press that
// opens an item's popup through the menu-bar loop, and the hookup to the
// form's windows.
#include "skin/clsrcmmenu.h"

#include "platform/forms/form.h"
#include "platform/text/cp1252.h"
#include "skin/clsrcmmenu_outils.h"
#include "skin/clstoolbarmenu.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

namespace skin
{

using namespace menu_outils;

namespace
{
constexpr int intervalleSurvol = 50;

// Upper-case character after the first "&" of a text, when there is one
// and it is not the last character.
std::string mnemonique(const std::string& texte)
{
    const std::size_t et = texte.find('&');
    if (et == std::string::npos || et + 1 >= texte.size())
        return {};
    return std::string(1, cp1252::upper(texte[et + 1]));
}
} // namespace

// ----- Drawing the bar -----

void clsRCMMenu::dessinerElementBarre(QPainter& p, int k, QRect rq, QRect tq, const QString& texte,
                                      bool actif)
{
    const Rc r{rq.left(), rq.top(), rq.left() + rq.width(), rq.top() + rq.height()};
    const Rc f = r.reduit(1, 1);
    std::int32_t rollOver = rollOver_ != -1 ? rollOver_ : traduite(p_MenuBackgroundColor());
    const QColor remplissage = qc(rollOver);
    const bool presse = k == presse_, chaud = k == chaud_;
    std::int32_t encre = actif ? p_ActiveMenuForeColor() : p_InActiveMenuForeColor();
    if (presse && chaud) {
        remplir(p, f, remplissage);
        DrawMenuEdge(p, f.q(), EDGE_BAS, BF_RECT, !rollOverPerso_);
        encre = p_ActiveMenuForeColor();
    } else if (presse) {
        remplir(p, f, remplissage);
        if (rollOverPerso_)
            DrawMenuEdge(p, f.q(), EDGE_BAS, BF_RECT, false);
        else
            DrawMenuEdge(p, f.q(), BDR_SUNKENOUTER, BF_RECT, true);
        encre = p_InActiveMenuForeColor();
    } else if (chaud) {
        if (rollOverPerso_) {
            // The dotted focus frame, inverted over what is there.
            p.save();
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.setPen(QPen(Qt::white, 0, Qt::DotLine));
            p.drawRect(r.q().adjusted(0, 0, -1, -1));
            p.restore();
        }
        remplir(p, f, remplissage);
        if (rollOverPerso_)
            DrawMenuEdge(p, f.q(), EDGE_LIGNE, BF_RECT, false);
        else
            DrawMenuEdge(p, f.q(), BDR_RAISEDINNER, BF_RECT, true);
        encre = p_ActiveMenuForeColor();
    }
    QRect t = tq.translated(2, 0);
    if (presse && chaud)
        t.translate(1, 1);
    p.setPen(qcTraduite(encre));
    p.drawText(t, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, texte);
}

void clsRCMMenu::Render(QPainter& p, const QFont& police, int lLeft, int top, int lWidth, int lHeight,
                        int lYoffset, bool bActiveWin, int& lActualRight)
{
    QWidget* source = objetPopup_ ? objetPopup_.data() : barre_.data();
    objetPopup_ = nullptr;
    if (!source)
        return;
    elementsBarre_.clear();
    decalageRendu_ = lYoffset - (top + 2);
    const QList<QAction*> actions = source->actions();
    if (actions.isEmpty())
        return;

    p.save();
    p.setClipRect(QRect(lLeft, top + 2, lWidth, lHeight), Qt::IntersectClip);
    p.translate(lLeft, top + 2);
    p.setFont(police);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics fm(police);
    int x = 8;
    for (QAction* action : actions) {
        if (!action->isVisible() || !action->menu())
            continue;
        const QString texte = action->text();
        const QSize taille = fm.size(Qt::TextSingleLine | Qt::TextShowMnemonic, texte);
        const QRect t(x, 2, taille.width(), fm.height());
        const QRect r = t.adjusted(-2, -2, 2 + 7, 2);
        const int k = int(elementsBarre_.size()) + 1;
        elementsBarre_.push_back({});
        dessinerElementBarre(p, k, r, t, texte, bActiveWin);
        ElementBarre& e = elementsBarre_.back();
        e.rect = QRect(lLeft + r.left(), top + 2, r.width(), r.height());
        e.popup = action->menu();
        e.mnemonique = mnemonique(cp1252::fromUnicode(texte));
        SurveillerPopups(action->menu());
        x += taille.width() + 11;
    }
    lActualRight = x;
    p.restore();
    majRaccourcisClavier();
}

// The window manager's menu keys do not reach a bar the skin draws: Alt and
// an item's access key open that item's popup, as on a plain menu bar.
void clsRCMMenu::majRaccourcisClavier()
{
    std::string cles;
    for (const ElementBarre& e : elementsBarre_)
        cles += e.mnemonique.empty() ? std::string(1, '\0') : e.mnemonique;
    if (!fenetre_ || cles == mnemoniquesRaccourcis_)
        return;
    oterRaccourcisClavier();
    mnemoniquesRaccourcis_ = cles;
    std::string prises;
    for (std::size_t i = 0; i < elementsBarre_.size(); ++i) {
        const std::string& m = elementsBarre_[i].mnemonique;
        // Two items with one key: the first takes it.
        if (m.empty() || prises.find(m[0]) != std::string::npos)
            continue;
        prises += m[0];
        const int touche = int(cp1252::toUnicode(m).at(0).unicode());
        auto* raccourci =
            new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(touche))), fenetre_);
        raccourci->setContext(Qt::WindowShortcut);
        const int k = int(i) + 1;
        QObject::connect(raccourci, &QShortcut::activated, this, [this, k] { ouvrirElement(k); });
        raccourcis_.emplace_back(raccourci);
    }
}

void clsRCMMenu::oterRaccourcisClavier()
{
    for (const QPointer<QShortcut>& r : raccourcis_)
        delete r.data();
    raccourcis_.clear();
    mnemoniquesRaccourcis_.clear();
}

QRect clsRCMMenu::barItemRect(int k) const
{
    if (k < 1 || k > GetBarItemCount())
        return {};
    return elementsBarre_[std::size_t(k - 1)].rect;
}

QMenu* clsRCMMenu::GetBarItemSubMenu(int k) const
{
    if (k < 1 || k > GetBarItemCount())
        return nullptr;
    return elementsBarre_[std::size_t(k - 1)].popup;
}

QRect clsRCMMenu::GetBarItemRect(int k) const
{
    if (k < 1 || k > GetBarItemCount() || !surveille_)
        return {};
    QRect r = barItemRect(k).translated(surveille_->mapToGlobal(QPoint(0, 0)));
    if (!client_)
        r.translate(0, hauteurLegende_ + decalageRendu_);
    return r;
}

int clsRCMMenu::HitTestBar(const QPoint& ecran) const
{
    if (!surveille_)
        return 0;
    const QPoint local = surveille_->mapFromGlobal(ecran) + QPoint(2, 0);
    for (int k = 1; k <= GetBarItemCount(); ++k)
        if (elementsBarre_[std::size_t(k - 1)].rect.contains(local))
            return k;
    return 0;
}

int clsRCMMenu::GetBarItemUnderCursor(std::optional<QPoint> ecran) const
{
    if (elementsBarre_.empty())
        return 0;
    return HitTestBar(ecran.value_or(QCursor::pos()));
}

// ----- Hot and pressed items -----

void clsRCMMenu::RaiseRepaint()
{
    if (client_) {
        Repaint.raise();
        return;
    }
    // The form skin draws the bar when its frame paints.
    if (fenetre_)
        fenetre_->update();
}

void clsRCMMenu::SetPressedItem(int k, bool presse)
{
    if (presse)
        presse_ = k;
    else if (k == presse_)
        presse_ = -1;
    RaiseRepaint();
}

void clsRCMMenu::SetHotItem(int k)
{
    chaud_ = k;
    RaiseRepaint();
}

void clsRCMMenu::TrackBarHover()
{
    suivreSurvol(std::nullopt);
}

// The hover check of a mouse move (at its point) or of a tick (at the
// pointer's position).
void clsRCMMenu::suivreSurvol(std::optional<QPoint> ecran)
{
    // While the bar loop runs or the keyboard walks the bar, the loop keeps
    // the hot and pressed items itself.
    if (boucle_ && (boucle_->busy() || boucle_->etat() == 1))
        return;
    const int k = GetBarItemUnderCursor(ecran);
    if (k != chaud_) {
        chaud_ = k;
        RaiseRepaint();
    }
    if (!m_cTmr)
        return;
    m_cTmr->Interval(0);
    if (chaud_ < 1 && presse_ == 0)
        return;
    if (presse_ != 0 && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        // A released item (-1) is settled too, so that the poll stops.
        const bool visible = presse_ > 0;
        presse_ = 0;
        if (visible)
            RaiseRepaint();
    }
    if (chaud_ >= 1 || presse_ != 0)
        m_cTmr->Interval(intervalleSurvol);
}

// ----- The press on a bar item -----

void clsRCMMenu::appuiBarre(const QPoint& ecran)
{
    ouvrirElement(GetBarItemUnderCursor(ecran));
}

void clsRCMMenu::ouvrirElement(int k)
{
    if (k > GetBarItemCount() || (boucle_ && boucle_->busy()))
        return;
    if (k != presse_) {
        presse_ = k;
        RaiseRepaint();
    }
    if (presse_ <= 0 || !boucle_)
        return;
    if (m_cTmr)
        m_cTmr->Interval(0);
    std::weak_ptr<const bool> vie = vie_;
    boucle_->TrackBarMenu(presse_, decalageMenu_, transparent_);
    if (vie.expired())
        return;
    RestoreMenuItems();
}

bool clsRCMMenu::eventFilter(QObject* objet, QEvent* e)
{
    if (objet != surveille_)
        return false;
    switch (e->type()) {
    case QEvent::MouseMove: {
        suivreSurvol(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        return false;
    }
    case QEvent::Leave:
        TrackBarHover();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* souris = static_cast<QMouseEvent*>(e);
        if (souris->button() != Qt::LeftButton)
            return false;
        const QPoint ecran = souris->globalPosition().toPoint();
        if (GetBarItemUnderCursor(ecran) == 0) {
            if (presse_ != 0) {
                presse_ = 0;
                RaiseRepaint();
            }
            return false;
        }
        appuiBarre(ecran);
        return true;
    }
    default:
        return false;
    }
}

// ----- Hookup -----

void clsRCMMenu::ApplyColorDefaults()
{
    if (fond_ == -1)
        fond_ = actif_;
    if (rollOver_ == -1)
        rollOver_ = fond_;
    if (aSurbrillance_)
        styleXp_ = false;
}

void clsRCMMenu::Attach(forms::Form& form, bool bUseClient)
{
    Detach();
    client_ = bUseClient;
    p_OParentObj(&form);
    fenetre_ = form.fenetreQt();
    surveille_ = bUseClient ? form.widgetHote() : form.fenetreQt();
    if (!barre_)
        barre_ = form.barreMenus();
    if (surveille_) {
        surveille_->setMouseTracking(true);
        surveiller(surveille_);
    }
    boucle_ = std::make_unique<clsToolbarMenu>();
    boucle_->AttachBar(fenetre_, this);
    ApplyColorDefaults();
    // Every popup of the form's menus takes the skin's look as it opens.
    if (barre_)
        for (QAction* action : barre_->actions())
            if (action->menu())
                SurveillerPopups(action->menu());
}

void clsRCMMenu::Detach()
{
    if (boucle_) {
        boucle_->DetachBar();
        // A loop still running (the popup's command ended the skin) ends
        // by itself and goes once back in the event loop.
        if (boucle_->busy())
            boucle_.release()->deleteLater();
        else
            boucle_.reset();
    }
    lacher(surveille_);
    RestoreMenuItems();
    for (const QPointer<QMenu>& m : surveilles_)
        if (m)
            QObject::disconnect(m, nullptr, this, nullptr);
    surveilles_.clear();
    surveille_ = nullptr;
    oterRaccourcisClavier();
    fenetre_ = nullptr;
    oublierForme();
    if (m_cTmr)
        m_cTmr->Interval(0);
}

} // namespace skin
