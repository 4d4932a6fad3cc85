// The cool list: items, selection by mouse and keys, auto-scroll, the
// scroll bar's change handling.
#include "controls/coollistbox.h"

#include "controls/outils.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/gdi/formes.h"
#include "platform/text/cp1252.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

namespace controls
{

CoolListBox::CoolListBox(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

// ------------------------------------------------------------------ items

void CoolListBox::SetImageList(const ListeImages* liste)
{
    if (!assurer())
        return;
    // The pointer alone is kept, so the image list must outlive its use by this control.
    listeimages_ = liste;
    peindreListe();
}

void CoolListBox::AddItem(std::string_view texte, int icone, int iconeselection)
{
    // articles_ and selections_ hold nbarticles_ + 1 entries, the last one a blank spare. The new
    // item fills the spare and a fresh one is pushed: with 2 items the vectors have 3 entries, the
    // item goes to index 2 and they grow to 4. At 32767 items further calls do nothing.
    if (!assurer() || nbarticles_ >= 32767)
        return;
    articles_[nbarticles_] = ArticleListe{std::string(texte), icone, iconeselection};
    ++nbarticles_;
    articles_.push_back({});
    selections_.push_back(false);
    majdefilement();
    if (nbarticles_ <= nblignes_)
        dessinearticle(nbarticles_ - 1);
    afficher();
}

void CoolListBox::InsertItem(int index, std::string_view texte, int icone, int iconeselection)
{
    // An index equal to nbarticles_ is accepted and appends.
    if (!assurer() || index < 0 || index > nbarticles_ || nbarticles_ >= 32767)
        return;
    ++nbarticles_;
    articles_.push_back({});
    selections_.push_back(false);
    // Runs from the end so that no entry is overwritten before it is copied. Inserting at 1 among
    // 3 items copies 3 to 4, 2 to 3 and 1 to 2; index 4 is the entry just pushed and receives the
    // spare.
    for (int i = nbarticles_ - 1; i >= index; --i) {
        articles_[i + 1] = articles_[i];
        selections_[i + 1] = selections_[i];
    }
    articles_[index] = ArticleListe{std::string(texte), icone, iconeselection};
    selections_[index] = false;
    majdefilement();
    suivreindex_ = false;
    // The selection stays on its item: with ListIndex_ at 5, inserting at 5 or before makes it 6,
    // inserting at 6 leaves it.
    if (ListIndex_ >= 0 && ListIndex_ >= index)
        setListIndex(ListIndex_ + 1);
    peindreListe();
}

static bool litZero(std::string_view t)
{
    // Texts that read as the number 0 ("0", " 0.0", "&H0" ...) and the empty variant.
    std::string s = cp1252::trim(t);
    // Empty text is not a zero, so ModifyItem can blank the text of an item.
    if (s.empty())
        return false;
    // "&H00" has nothing but zeros after the prefix and answers true, "&H1" false. A bare "&H" is
    // too short for this test and fails the strtod one below.
    if (s.size() > 2 && (s[0] == '&') && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o'))
        return s.find_first_not_of('0', 2) == std::string::npos;
    char* fin = nullptr;
    const double v = std::strtod(s.c_str(), &fin);
    // The whole text must be read as a number: "0.0" passes, while "0 kg" leaves `fin` on the rest
    // and fails.
    return fin && *fin == 0 && v == 0;
}

void CoolListBox::ModifyItem(int index, std::string_view texte, int icone, int iconeselection)
{
    if (!assurer() || index < 0 || index >= nbarticles_)
        return;
    // A text that reads as zero and a negative icon both mean "leave as it is": ModifyItem(3, "0",
    // -1, 7) changes iconeselection alone.
    if (!litZero(texte))
        articles_[index].texte = std::string(texte);
    if (icone >= 0)
        articles_[index].icone = icone;
    if (iconeselection >= 0)
        articles_[index].iconeselection = iconeselection;
    dessinearticle(index);
    dessinefocus(ListIndex_);
    afficher();
}

void CoolListBox::RemoveItem(int index)
{
    if (!assurer() || index < 0 || index >= nbarticles_)
        return;
    // The last pass copies the spare down from articles_[nbarticles_], so the entry popped
    // afterwards is a duplicate of it and the vectors keep one blank entry past the items.
    for (int i = index; i < nbarticles_; ++i) {
        articles_[i] = articles_[i + 1];
        selections_[i] = selections_[i + 1];
    }
    --nbarticles_;
    articles_.pop_back();
    selections_.pop_back();
    majdefilement();
    suivreindex_ = false;
    // With ListIndex_ at 5, removing item 2 makes it 4, removing item 5 clears the selection, and
    // removing item 8 changes nothing.
    if (index < ListIndex_)
        setListIndex(ListIndex_ - 1);
    else if (index == ListIndex_)
        setListIndex(-1);
    if (nbarticles_ < nblignes_) {
        const QRect s = surfaceListe();
        // The picture persists between drawings, so the rows left without an item are wiped.
        // QRect's right() and bottom() are the last pixels inside, hence the + 1: left 2 and width
        // 100 give right() 101 and a fill up to 102.
        gdi::FillRect(dc(), gdi::Rect{s.left(), s.top(), s.right() + 1, s.bottom() + 1},
                      gdi::CreateSolidBrush(coulfond_));
    }
    peindreListe();
}

int CoolListBox::FindFirst(std::string_view texte, int debut, bool auDebut)
{
    if (!assurer() || nbarticles_ == 0 || debut < 0 || debut >= nbarticles_)
        return -1;
    // Both texts are lowered, so case does not count. With auDebut the match must be at position
    // 0, otherwise at position 1 or later.
    const std::string cherche = cp1252::lower(texte);
    for (int i = debut; i < nbarticles_; ++i) {
        const std::string t = cp1252::lower(articles_[i].texte);
        const size_t pos = t.find(cherche);
        if (auDebut ? (pos == 0 && !t.empty()) : (pos != std::string::npos && pos >= 1 && !cherche.empty()))
            return i;
    }
    return -1;
}

void CoolListBox::Clear()
{
    if (!assurer())
        return;
    sbVert.setVisible(false);
    sbVert.setMax(0);
    // Done while the items are still there: a change of value redraws the rows and raises the
    // scroll events, whose handlers then see the old list.
    changementBarre();
    const int b = bord();
    gdi::FillRect(dc(), gdi::Rect{b, b, largeurPx() - b, hauteurPx() - b}, gdi::CreateSolidBrush(coulfond_));
    // One blank entry stays in each vector: the spare that AddItem writes into.
    articles_.assign(1, {});
    selections_.assign(1, false);
    nbarticles_ = 0;
    ancienindex_ = -1;
    ListIndex_ = -1;
    // Stays set until the next press, which lets a quick second click on the refilled list count
    // as a first press.
    refaite_ = true;
    afficher();
}

void CoolListBox::order()
{
    if (!assurer() || nbarticles_ < 2)
        return;
    if (SelectMode_ == 0 && ListIndex_ >= 0)
        selections_[ListIndex_] = false;
    // Shell sort with the gaps 1, 4, 13, 40 and so on. For 10 items ecart climbs to 13, then the
    // passes run with 4 and 1; the last, with 1, is a plain insertion sort that completes the
    // order.
    int ecart = 1;
    while (ecart <= nbarticles_)
        ecart = 3 * ecart + 1;
    // Byte order of the Windows-1252 texts: upper case before lower case,
    // accented letters after the others.
    auto plusGrand = [](const std::string& a, const std::string& b) {
        // The arguments are swapped to answer whether a comes after b; equal texts give false. The
        // cast matters where char is signed: an accented letter such as 0xE9 would be negative and
        // sort before "A".
        return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
            return (unsigned char)x < (unsigned char)y;
        });
    };
    do {
        ecart /= 3;
        for (int i = ecart; i < nbarticles_; ++i) {
            const ArticleListe cote = articles_[i];
            int j = i;
            while (j - ecart >= 0) {
                // OrderType_ 1 sorts downwards, any other value upwards. Downwards, equal texts
                // are also passed over, but j falls by ecart each time, so the loop still ends.
                const bool monte = OrderType_ == 1 ? !plusGrand(articles_[j - ecart].texte, cote.texte)
                                                   : plusGrand(articles_[j - ecart].texte, cote.texte);
                if (!monte)
                    break;
                articles_[j] = articles_[j - ecart];
                j -= ecart;
            }
            articles_[j] = cote;
        }
    } while (ecart > 1);
    std::fill(selections_.begin(), selections_.end(), false);
    setListIndex(-1);
    sbVert.setValue(0);
    changementBarre();
    // Cleared a second time because handlers of the scroll events just raised can have marked
    // items. Marks are not carried along with the sorted items.
    std::fill(selections_.begin(), selections_.end(), false);
    peindreListe();
}

// ------------------------------------------------------------------ mouse

bool CoolListBox::souris(QEvent::Type type, QMouseEvent* me)
{
    if (type == QEvent::Leave || !me)
        return false;
    const QRect s = surfaceListe();
    // Positions are relative to the list surface from here on, so y = 0 is the top of the first
    // visible row.
    const QPointF p = me->position() - QPointF(s.topLeft());
    const int maj = etatMaj(me->modifiers());
    // A disabled list swallows the mouse without raising anything.
    if (!Enabled_)
        return true;
    switch (type) {
    case QEvent::MouseButtonPress:
        apresDouble_ = false;
        sourisEnfoncee(boutonSouris(me->button()), maj, float(p.x()), float(p.y()));
        return true;
    case QEvent::MouseButtonDblClick:
        // A second press that comes quickly after a first one on a list
        // refilled meanwhile (a click that turned the page) or on another
        // row is a first press of its own, not a double click: it must not
        // be lost.
        if (refaite_ || indexSous(float(p.y())) != ListIndex_) {
            apresDouble_ = false;
            sourisEnfoncee(boutonSouris(me->button()), maj, float(p.x()), float(p.y()));
            return true;
        }
        // The second press of a double click: DblClick in place of MouseDown.
        apresDouble_ = true;
        // The button counts as held, so dragging works from the second press too. A full double
        // click raises MouseDown, MouseUp, Click, DblClick, MouseUp: apresDouble_ holds back the
        // second Click.
        boutonenfonce_ = true;
        if (ListIndex_ >= 0)
            onDblClick.raise();
        return true;
    case QEvent::MouseMove:
        sourisBougee(boutonsSouris(me->buttons()), maj, float(p.x()), float(p.y()));
        return true;
    case QEvent::MouseButtonRelease: {
        sourisRelachee(boutonSouris(me->button()), maj, float(p.x()), float(p.y()));
        const bool dedans = p.x() >= 0 && p.y() >= 0 && p.x() < s.width() && p.y() < s.height();
        // The exchange stands first so that the flag is reset even when the release falls outside
        // the list, where no Click is raised.
        if (!std::exchange(apresDouble_, false) && dedans && ListIndex_ >= 0)
            onClick.raise();
        return true;
    }
    default:
        return false;
    }
}

int CoolListBox::indexSous(float y)
{
    // floor, not truncation, keeps a position above the list from landing on the first visible
    // row: with rows of 16, y = -5 gives -1 and y = 40 gives 2, added to the bar's value. The
    // result can lie outside the items, so callers check it.
    return sbVert.value() + int(std::floor(y / hauteurligne_));
}

void CoolListBox::sourisEnfoncee(int bouton, int maj, float x, float y)
{
    refaite_ = false;
    const int index = indexSous(y);
    if (index >= 0 && index < nbarticles_) {
        if (SelectMode_ == 0) {
            selections_[index] = true;
        } else if (SelectMode_ == 1) {
            selections_[index] = !selections_[index];
            // The state given to the pressed row is the one a drag then gives to the rows it
            // crosses: pressing a marked row unmarks it and the drag goes on unmarking.
            etatglisse_ = selections_[index];
        }
    }
    yselection_ = y;
    setListIndex(index);
    boutonenfonce_ = true;
    onMouseDown.raise(bouton, maj, x, y);
}

void CoolListBox::sourisBougee(int bouton, int maj, float x, float y)
{
    // Kept in a member because the auto-scroll loops reread it while events run: a move back over
    // the list is what ends them.
    ysouris_ = arrondi(y);
    const int h = surfaceListe().height();
    // The scroll while the button is held runs the events, which may unload
    // the list (a member loaded at run time, which its array then frees).
    const auto vivante = jetonVie();
    if (y < 0) {
        if (boutonenfonce_)
            defilehaut();
        // After the loop `this` may be gone, so the token is tested before any member is touched.
        if (!vivante.expired())
            onMouseMove.raise(bouton, maj, x, y);
        return;
    }
    if (y > h) {
        if (boutonenfonce_)
            defilebas();
        if (!vivante.expired())
            onMouseMove.raise(bouton, maj, x, y);
        return;
    }
    const int ligne = arrondi(y) / hauteurligne_;
    const int ligneSel = arrondi(yselection_) / hauteurligne_;
    // Acts when the pointer reaches another row: with rows of 16, going from 20 to 30 stays on row
    // 1, and 35 is row 2.
    if ((HoverSelection_ || bouton != 0) && ligne != ligneSel) {
        const int index = sbVert.value() + ligne;
        if (index >= 0 && index < nbarticles_) {
            selections_[index] = etatglisse_;
            setListIndex(index);
            yselection_ = y;
        }
    }
    onMouseMove.raise(bouton, maj, x, y);
}

void CoolListBox::sourisRelachee(int bouton, int maj, float x, float y)
{
    boutonenfonce_ = false;
    // Back to marking, so that a hover after an unmarking drag does not unmark rows.
    etatglisse_ = true;
    onMouseUp.raise(bouton, maj, x, y);
}

int CoolListBox::intervalleHaut(int y)
{
    // The further above the list, the faster: y = -1 gives 480, y = -10 gives 300, and from y =
    // -23 on it stays at 40.
    return std::max(40, y * 20 + 500);
}

int CoolListBox::intervalleBas(int y, int h)
{
    // The mirror of intervalleHaut below the list: with h = 200, y = 201 gives 500, y = 211 gives
    // 300, and from y = 224 on 40.
    return std::max(40, 500 - (y - h - 1) * 20);
}

void CoolListBox::defilehaut()
{
    const int intervalle = intervalleHaut(ysouris_);
    // Without a form the empty weak_ptr counts as expired, and the loop does not run at all.
    const auto vie = form() ? form()->jetonVie() : std::weak_ptr<const bool>();
    const auto vivante = jetonVie();
    bool premier = true;
    std::uint32_t dernier = forms::tickCount();
    // vivante must come first: the conditions after it read members of a control that the events
    // may have destroyed.
    while (!vivante.expired() && boutonenfonce_ && ysouris_ < 0 && !vie.expired() && exists() &&
           !forms::applicationQuitte()) {
        const std::uint32_t maintenant = forms::tickCount();
        // The first step is immediate, the next ones wait for the interval. The unsigned
        // difference stays right when the tick count wraps round to 0.
        if (premier || maintenant - dernier > std::uint32_t(intervalle)) {
            premier = false;
            dernier = maintenant;
            if (ListIndex_ > 0) {
                if (SelectMode_ == 1)
                    selections_[ListIndex_ - 1] = etatglisse_;
                setListIndex(ListIndex_ - 1);
            }
        }
        // The predicate never ends the wait early. Events run meanwhile, and through them
        // boutonenfonce_ and ysouris_ change. A further move outside the list enters a new loop
        // with an interval of its own.
        forms::waitUntil([] { return false; }, 5);
    }
}

void CoolListBox::defilebas()
{
    const int h = surfaceListe().height();
    const int intervalle = intervalleBas(ysouris_, h);
    const auto vie = form() ? form()->jetonVie() : std::weak_ptr<const bool>();
    const auto vivante = jetonVie();
    bool premier = true;
    std::uint32_t dernier = forms::tickCount();
    while (!vivante.expired() && boutonenfonce_ && ysouris_ > h - 1 && !vie.expired() && exists() &&
           !forms::applicationQuitte()) {
        const std::uint32_t maintenant = forms::tickCount();
        if (premier || maintenant - dernier > std::uint32_t(intervalle)) {
            premier = false;
            dernier = maintenant;
            if (ListIndex_ < nbarticles_ - 1) {
                // With SelectMode_ 1 the next row takes the drag's state before it becomes
                // current.
                if (SelectMode_ == 1)
                    selections_[ListIndex_ + 1] = etatglisse_;
                setListIndex(ListIndex_ + 1);
            }
        }
        forms::waitUntil([] { return false; }, 5);
    }
}

// ------------------------------------------------------------------- keys

bool CoolListBox::toucheEnfoncee(int code)
{
    // Without a current item the keys do nothing, so they cannot start a selection.
    if (nbarticles_ == 0 || ListIndex_ == -1)
        return false;
    const int n = nbarticles_;
    switch (code) {
    case 38:
        if (ListIndex_ > 0)
            setListIndex(ListIndex_ - 1);
        break;
    case 40:
        if (ListIndex_ < n - 1)
            setListIndex(ListIndex_ + 1);
        break;
    case 33:
        // Moves back by nblignes_ and stops at the first item: with 10 lines, 14 goes to 4 and 7
        // to 0.
        setListIndex(ListIndex_ > nblignes_ ? ListIndex_ - nblignes_ : 0);
        break;
    case 34:
        // Moves on by nblignes_ and stops at the last item: with 30 items and 10 lines, 18 goes to
        // 28 and 25 to 29.
        setListIndex(ListIndex_ < n - nblignes_ - 1 ? ListIndex_ + nblignes_ : n - 1);
        break;
    case 36:
        setListIndex(0);
        break;
    case 35:
        setListIndex(n - 1);
        break;
    case 32:
        if (SelectMode_ != 0) {
            selections_[ListIndex_] = !selections_[ListIndex_];
            dessinearticle(ListIndex_);
            dessinefocus(ListIndex_);
            afficher();
        }
        // Raised in each select mode, even where the mark did not change.
        onClick.raise();
        break;
    default:
        break;
    }
    return false;
}

bool CoolListBox::evenementWidget(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        // While an edit is open the key is left unhandled and the selection does not move.
        if (editionOuverte())
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        // The selection moves before the key is passed on, so handlers of the key see the new
        // index. A disabled list skips the move but still passes the key on.
        if (Enabled_)
            toucheEnfoncee(codeTouche(ke));
        return leverToucheAppuyee(ke);
    }
    case QEvent::FocusIn:
        afocus_ = true;
        dessinefocus(ListIndex_);
        afficher();
        return Control::evenementWidget(e);
    case QEvent::FocusOut:
        afocus_ = false;
        // Redrawing the row without a dessinefocus after it is what takes the focus mark off.
        dessinearticle(ListIndex_);
        afficher();
        return Control::evenementWidget(e);
    default:
        return ControleUtilisateur::evenementWidget(e);
    }
}

// ------------------------------------------------------------- scroll bar

void CoolListBox::changementBarre()
{
    const int v = sbVert.value();
    // An unchanged value does nothing, so callers can call this after any setValue without raising
    // spurious events.
    if (v == valeurdefil_)
        return;
    valeurdefil_ = v;
    // The rows have moved under the remembered position, so it no longer tells which item was
    // selected there.
    yselection_ = -1;
    if (editionOuverte())
        fermerEdition();
    dessinelignes();
    afficher();
    // Raised last, when the edit is closed and the rows are redrawn, so handlers find the list in
    // its new state.
    onScroll.raise();
    onTopIndexChange.raise();
}

} // namespace controls
