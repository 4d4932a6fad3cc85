// The store of the tool-box bar: bars and items, their keys and
// identifiers, order, sorting and selection. Every operation resolves its
// positions and checks its keys before it changes anything, so a call that
// fails leaves the store as it was.
#include "controls/toolboxbar.h"

#include "platform/text/cp1252.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <cmath>
#include <cstdlib>

namespace controls
{

// The error source is the executable's name without its last suffix, then the class name:
// "outil.v2.exe" gives "outil.v2.ToolBoxBarCtl". The application name stands in when the path
// yields nothing.
static std::string sourceErreur()
{
    QString nom = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (nom.isEmpty())
        nom = QCoreApplication::applicationName();
    return cp1252::fromUnicode(nom) + ".ToolBoxBarCtl";
}

// The common failure of the store: an unknown identifier, a key that matches nothing, a position
// out of range or an empty key. The handles return it too when their control can no longer be
// resolved.
Statut erreurIndice()
{
    return {9, "Subscript out of range", sourceErreur()};
}

// Given for a proposed key that is not text, or is text that reads as a number.
Statut erreurType()
{
    return {13, "Type mismatch", sourceErreur()};
}

Statut erreurCleEmployee()
{
    return {457, "This key is already associated with an element of this collection", sourceErreur()};
}

// A text reads as a number when, spaces aside, it is a decimal number with
// an optional sign, fraction and exponent ("12", " -1.5", "1e3").
static bool texteNumerique(const std::string& t, double* nombre)
{
    // Only spaces and tabs at the two ends are dropped; one inside the text, as in "1 2", makes
    // the final length test fail.
    size_t i = 0, n = t.size();
    while (i < n && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    while (n > i && (t[n - 1] == ' ' || t[n - 1] == '\t'))
        --n;
    const std::string s = t.substr(i, n - i);
    size_t k = 0;
    if (k < s.size() && (s[k] == '+' || s[k] == '-'))
        ++k;
    int chiffres = 0;
    while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])))
        ++k, ++chiffres;
    if (k < s.size() && s[k] == '.') {
        ++k;
        while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])))
            ++k, ++chiffres;
    }
    // At least one digit is needed before or after the point: "5." and ".5" pass, while "+", "."
    // and an empty text do not.
    if (chiffres == 0)
        return false;
    if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
        size_t e = k + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-'))
            ++e;
        int exposant = 0;
        while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e])))
            ++e, ++exposant;
        // An exponent mark must be followed by digits, so "1e" and "1e+" stay ordinary text and
        // can serve as keys.
        if (exposant == 0)
            return false;
        k = e;
    }
    // Anything left over, as in "12a", makes the whole text a non-number.
    if (k != s.size())
        return false;
    if (nombre)
        *nombre = std::strtod(s.c_str(), nullptr);
    return true;
}

// Decides whether a value is a position or a key. A double is a number as it stands, a string is
// parsed, and an empty value is neither. `nombre` may be null when only the verdict matters, and
// it is written only when the answer is true.
bool litCommeNombre(const CleOuIndex& v, double* nombre)
{
    if (const double* d = std::get_if<double>(&v)) {
        if (nombre)
            *nombre = *d;
        return true;
    }
    if (const std::string* t = std::get_if<std::string>(&v))
        return texteNumerique(*t, nombre);
    return false;
}

// Position from a number: above 0 and not above the count, rounded (halves
// to even); a number above 0 that rounds to 0 gives 0 (no entry).
static ResultatTbb<int> positionNumerique(double n, int compte)
{
    // Written as a negated test so that NaN is refused as well. The limit applies before rounding:
    // with 2 entries 2.4 is refused, though it would round to 2.
    if (!(n > 0) || n > compte)
        return erreurIndice();
    // In the default rounding mode 1.5 and 2.5 both give 2, and 0.5 gives 0. Callers must handle
    // that 0 before using the result as a position.
    return int(std::nearbyint(n));
}

// Case-insensitive comparison by the user's locale.
static int comparerTextes(const std::string& a, const std::string& b)
{
    // Both sides are decoded from cp1252 first, so accented letters are lowered and ordered as
    // letters and not as raw bytes.
    return QString::localeAwareCompare(cp1252::toUnicode(a).toLower(), cp1252::toUnicode(b).toLower());
}

// Numbers are tried before keys, so the text "2" means the second bar. Other text must equal a bar
// key exactly, case included. A success can carry 0, which means no entry and must not be passed
// to `bar()`.
ResultatTbb<int> ToolBoxBarCtl::BarIndexFromKey(const CleOuIndex& cle)
{
    double n = 0;
    if (litCommeNombre(cle, &n))
        return positionNumerique(n, CountBars());
    const std::string* t = std::get_if<std::string>(&cle);
    if (!t)
        return erreurIndice();
    for (int p = 1; p <= CountBars(); ++p)
        if (bar(p).Key == *t)
            return p;
    return erreurIndice();
}

// Identifiers are searched in order, since a bar's position shifts with moves and removals while
// its `Id` stays. Unlike a lookup by key, a success here is at least 1.
ResultatTbb<int> ToolBoxBarCtl::BarIndexFromId(int barId)
{
    for (int p = 1; p <= CountBars(); ++p)
        if (bar(p).Id == barId)
            return p;
    return erreurIndice();
}

// A text that reads as a number is refused as a key because `BarIndexFromKey` would take it for a
// position and the bar could not be found by it. The second test keeps bar keys unique.
Statut ToolBoxBarCtl::ValidBarKey(const CleOuIndex& cle)
{
    const std::string* t = std::get_if<std::string>(&cle);
    if (!t || litCommeNombre(cle))
        return erreurType();
    for (const tToolBoxBar& b : BarList_)
        if (b.Key == *t)
            return erreurCleEmployee();
    return {};
}

// Same reading as for bars, within one bar. The caller must pass a valid bar position, as `p` is
// not checked here.
ResultatTbb<int> ToolBoxBarCtl::ItemIndexFromKey(int p, const CleOuIndex& cle)
{
    tToolBoxBar& b = bar(p);
    double n = 0;
    if (litCommeNombre(cle, &n))
        return positionNumerique(n, b.ItemCount());
    const std::string* t = std::get_if<std::string>(&cle);
    if (!t)
        return erreurIndice();
    for (int q = 1; q <= b.ItemCount(); ++q)
        if (b.Items[size_t(q - 1)].Key == *t)
            return q;
    return erreurIndice();
}

ResultatTbb<int> ToolBoxBarCtl::ItemIndexFromId(int p, int itemId)
{
    tToolBoxBar& b = bar(p);
    for (int q = 1; q <= b.ItemCount(); ++q)
        if (b.Items[size_t(q - 1)].Id == itemId)
            return q;
    return erreurIndice();
}

// Item keys are unique across the whole control and not just within a bar, which is why one shared
// set is consulted. Adding and removing items must keep `ClesItems_` in step with the items.
Statut ToolBoxBarCtl::ValidItemKey(const CleOuIndex& cle)
{
    const std::string* t = std::get_if<std::string>(&cle);
    if (!t || litCommeNombre(cle))
        return erreurType();
    if (ClesItems_.contains(*t))
        return erreurCleEmployee();
    return {};
}

// Turns the two identifiers into a bar position and an item position, both from 1. The item is
// sought in the named bar only. The pair holds until the next insertion, removal or reordering, so
// it is worked out anew for each operation.
ResultatTbb<std::pair<int, int>> ToolBoxBarCtl::positionsItem(int barId, int itemId)
{
    ResultatTbb<int> p = BarIndexFromId(barId);
    if (!p.ok())
        return p.erreur;
    ResultatTbb<int> q = ItemIndexFromId(p.valeur, itemId);
    if (!q.ok())
        return q.erreur;
    return std::pair{p.valeur, q.valeur};
}

// The handle receives the identifier and not the position, so it goes on naming the same bar after
// `MoveBar` or after another bar is removed.
cToolBoxBar ToolBoxBarCtl::objetBar(int p)
{
    cToolBoxBar o;
    o.Init({ancre_}, bar(p).Id);
    return o;
}

cToolItem ToolBoxBarCtl::objetItem(int p, int q)
{
    cToolItem o;
    o.Init({ancre_}, bar(p).Id, item(p, q).Id);
    return o;
}

cToolBoxBarCollection ToolBoxBarCtl::Bars()
{
    cToolBoxBarCollection o;
    o.Init({ancre_});
    return o;
}

// ----- Bars -----

ResultatTbb<std::optional<cToolBoxBar>> ToolBoxBarCtl::AddBar(const CleOuIndex& cle,
                                                              const CleOuIndex& cleAvant,
                                                              std::string_view caption, int iconIndex)
{
    // The checked key is known to hold a string from here on, which the `std::get` further down
    // relies on.
    if (Statut e = ValidBarKey(cle); !e.ok())
        return e;
    int p = CountBars() + 1;
    // An empty `cleAvant` means append. A given one must be found, and the new bar takes its
    // position, pushing that bar and those behind it back by one.
    if (!std::holds_alternative<std::monostate>(cleAvant)) {
        ResultatTbb<int> r = BarIndexFromKey(cleAvant);
        if (!r.ok())
            return r.erreur;
        // A number such as 0.3 rounds to no entry: nothing is added and the success holds an empty
        // optional.
        if (r.valeur == 0)
            return std::optional<cToolBoxBar>();
        p = r.valeur;
    }
    tToolBoxBar b;
    // The counter is raised for each new bar and not lowered on removal, so a handle to a removed
    // bar does not come to name a later one.
    b.Id = ++NextBarId_;
    b.Caption = std::string(caption);
    b.Key = std::get<std::string>(cle);
    b.IconIndex = iconIndex;
    b.ListStyle = true;
    b.Visible = true;
    BarList_.insert(BarList_.begin() + (p - 1), std::move(b));
    // The first bar of an empty control becomes the open one.
    if (CountBars() == 1)
        SelectedBarIndex_ = 1;
    Layout();
    return std::optional(objetBar(p));
}

// Removing a bar keeps the open bar open: the selection follows it when a
// bar before it goes, and passes to the bar that takes its place (or the
// new last one) only when the open bar itself is removed.
Statut ToolBoxBarCtl::RemoveBar(const CleOuIndex& cle)
{
    ResultatTbb<int> r = BarIndexFromKey(cle);
    if (!r.ok())
        return r.erreur;
    const int p = r.valeur;
    if (p == 0)
        return {};
    // With the last bar gone no item is left, so the whole key set can be emptied along with the
    // list.
    if (CountBars() <= 1) {
        BarList_.clear();
        ClesItems_.clear();
        SelectedBarIndex_ = 0;
    } else {
        // The keys are released while the bar's items still exist; after the erase they could no
        // longer be read, and they would stay taken for the whole control.
        for (const tToolItem& it : bar(p).Items)
            ClesItems_.erase(it.Key);
        BarList_.erase(BarList_.begin() + (p - 1));
        // With bars 1 to 3 and bar 3 open, removing bar 1 lowers the selection to 2, the same bar.
        // Removing bar 3 itself leaves the index at 3 over a count of 2, and the next test brings
        // it to 2.
        if (p < SelectedBarIndex_)
            --SelectedBarIndex_;
        if (SelectedBarIndex_ > CountBars())
            SelectedBarIndex_ = CountBars();
    }
    if (HighlightBarIndex_ > CountBars())
        HighlightBarIndex_ = 0;
    Layout();
    return {};
}

ResultatTbb<std::optional<cToolBoxBar>> ToolBoxBarCtl::GetBar(const CleOuIndex& cle)
{
    ResultatTbb<int> r = BarIndexFromKey(cle);
    if (!r.ok())
        return r.erreur;
    if (r.valeur < 1)
        return std::optional<cToolBoxBar>();
    return std::optional(objetBar(r.valeur));
}

// Walks from the bar in steps of `sens`, optionally passing over hidden bars, and gives an empty
// optional at either end. `sens` must not be 0, or the walk could stay on one position.
ResultatTbb<std::optional<cToolBoxBar>> ToolBoxBarCtl::AdjacentBar(int barId, int sens, bool visiblesSeules)
{
    ResultatTbb<int> r = BarIndexFromId(barId);
    if (!r.ok())
        return r.erreur;
    for (int q = r.valeur + sens; q >= 1 && q <= CountBars(); q += sens) {
        if (!visiblesSeules || bar(q).Visible)
            return std::optional(objetBar(q));
    }
    return std::optional<cToolBoxBar>();
}

Statut ToolBoxBarCtl::MoveBar(int barId, int sens)
{
    ResultatTbb<int> r = BarIndexFromId(barId);
    if (!r.ok())
        return r.erreur;
    const int p = r.valeur;
    int q = 0;
    // The nearest visible bar in the given direction is the partner, so the move shows on screen:
    // with A and C visible and B hidden between them, moving A forward gives C, B, A.
    for (int k = p + sens; k >= 1 && k <= CountBars(); k += sens)
        if (bar(k).Visible) {
            q = k;
            break;
        }
    // With no visible bar on that side the direct neighbour is used; if there is none either, the
    // call succeeds without a change.
    if (q == 0)
        q = p + sens;
    if (q < 1 || q > CountBars())
        return {};
    std::swap(bar(p), bar(q));
    // The selection is a position, so it must follow the swap for the same bar to stay open.
    if (SelectedBarIndex_ == p)
        SelectedBarIndex_ = q;
    else if (SelectedBarIndex_ == q)
        SelectedBarIndex_ = p;
    Layout();
    return {};
}

// A getter of one field of a bar named by identifier.
template <class T, class F> static ResultatTbb<T> lireBar(ResultatTbb<int> p, F lire)
{
    // The reader runs only after a successful lookup, so the position it passes to `bar()` exists.
    // The setters below return the lookup's own status, which is success when the bar was found.
    if (!p.ok())
        return p.erreur;
    return lire(p.valeur);
}

ResultatTbb<std::string> ToolBoxBarCtl::BarCaption(int barId)
{
    return lireBar<std::string>(BarIndexFromId(barId), [&](int p) { return bar(p).Caption; });
}

Statut ToolBoxBarCtl::setBarCaption(int barId, std::string_view v)
{
    const ResultatTbb<int> p = BarIndexFromId(barId);
    if (p.ok())
        ecrirePropriete(bar(p.valeur).Caption, std::string(v), [this] { Draw(); });
    return p.erreur;
}

ResultatTbb<std::string> ToolBoxBarCtl::BarTag(int barId)
{
    return lireBar<std::string>(BarIndexFromId(barId), [&](int p) { return bar(p).Tag; });
}

Statut ToolBoxBarCtl::setBarTag(int barId, std::string_view v)
{
    const ResultatTbb<int> p = BarIndexFromId(barId);
    if (p.ok())
        ecrirePropriete(bar(p.valeur).Tag, std::string(v));
    return p.erreur;
}

ResultatTbb<std::string> ToolBoxBarCtl::BarKey(int barId)
{
    return lireBar<std::string>(BarIndexFromId(barId), [&](int p) { return bar(p).Key; });
}

ResultatTbb<std::int32_t> ToolBoxBarCtl::BarItemData(int barId)
{
    return lireBar<std::int32_t>(BarIndexFromId(barId), [&](int p) { return bar(p).ItemData; });
}

Statut ToolBoxBarCtl::setBarItemData(int barId, std::int32_t v)
{
    const ResultatTbb<int> p = BarIndexFromId(barId);
    if (p.ok())
        ecrirePropriete(bar(p.valeur).ItemData, v);
    return p.erreur;
}

ResultatTbb<int> ToolBoxBarCtl::BarIndex(int barId)
{
    return BarIndexFromId(barId);
}

ResultatTbb<bool> ToolBoxBarCtl::BarSelectedState(int barId)
{
    return lireBar<bool>(BarIndexFromId(barId), [&](int p) { return p == SelectedBarIndex_; });
}

Statut ToolBoxBarCtl::setBarSelectedState(int barId, bool v)
{
    const ResultatTbb<int> r = BarIndexFromId(barId);
    // Passing false, or naming the bar already open, changes nothing. A bar is closed by opening
    // another or by hiding it.
    if (!r.ok() || !v || r.valeur == SelectedBarIndex_)
        return r.erreur;
    // The slide is called while `SelectedBarIndex_` still names the bar being left; the index
    // changes afterwards, and the layout then works from the new one.
    SlideToBar(r.valeur);
    SelectedBarIndex_ = r.valeur;
    Layout();
    return {};
}

ResultatTbb<bool> ToolBoxBarCtl::BarSorted(int barId)
{
    return lireBar<bool>(BarIndexFromId(barId), [&](int p) { return bar(p).Sorted; });
}

Statut ToolBoxBarCtl::setBarSorted(int barId, bool v)
{
    const ResultatTbb<int> r = BarIndexFromId(barId);
    if (!r.ok() || bar(r.valeur).Sorted == v)
        return r.erreur;
    bar(r.valeur).Sorted = v;
    // Sorting happens when the flag is turned on; turning it off leaves the items in their present
    // order.
    if (v)
        trierItems(r.valeur);
    Draw();
    return {};
}

ResultatTbb<bool> ToolBoxBarCtl::BarVisible(int barId)
{
    return lireBar<bool>(BarIndexFromId(barId), [&](int p) { return bar(p).Visible; });
}

Statut ToolBoxBarCtl::setBarVisible(int barId, bool v)
{
    const ResultatTbb<int> r = BarIndexFromId(barId);
    if (!r.ok() || bar(r.valeur).Visible == v)
        return r.erreur;
    const int p = r.valeur;
    bar(p).Visible = v;
    // Hiding the open bar passes the selection to the nearest visible bar after it, else to the
    // nearest before it, else to 0 for none. With bar 3 of 4 open and bar 4 hidden, hiding 3 opens
    // 2 if that is visible.
    if (!v && p == SelectedBarIndex_) {
        int nouveau = 0;
        for (int k = p + 1; k <= CountBars() && nouveau == 0; ++k)
            if (bar(k).Visible)
                nouveau = k;
        for (int k = p - 1; k >= 1 && nouveau == 0; --k)
            if (bar(k).Visible)
                nouveau = k;
        SelectedBarIndex_ = nouveau;
    }
    Layout();
    return {};
}

ResultatTbb<bool> ToolBoxBarCtl::BarListStyle(int barId)
{
    return lireBar<bool>(BarIndexFromId(barId), [&](int p) { return bar(p).ListStyle; });
}

Statut ToolBoxBarCtl::setBarListStyle(int barId, bool v)
{
    const ResultatTbb<int> r = BarIndexFromId(barId);
    if (!r.ok() || bar(r.valeur).ListStyle == v)
        return r.erreur;
    bar(r.valeur).ListStyle = v;
    Layout();
    return {};
}

// An unknown bar gives an empty optional here and not an error status.
std::optional<cToolItemCollection> ToolBoxBarCtl::BarItems(int barId)
{
    if (!BarIndexFromId(barId).ok())
        return std::nullopt;
    cToolItemCollection o;
    o.Init({ancre_}, barId);
    return o;
}

ResultatTbb<int> ToolBoxBarCtl::BarItemCount(int barId)
{
    return lireBar<int>(BarIndexFromId(barId), [&](int p) { return bar(p).ItemCount(); });
}

// The result is a success with an empty optional when the bar has no selected item, for instance
// after that item was removed.
ResultatTbb<std::optional<cToolItem>> ToolBoxBarCtl::BarSelectedItem(int barId)
{
    ResultatTbb<int> p = BarIndexFromId(barId);
    if (!p.ok())
        return p.erreur;
    std::optional<cToolItem> choisi;
    for (int q = 1; q <= bar(p.valeur).ItemCount(); ++q)
        if (item(p.valeur, q).Selected)
            choisi = objetItem(p.valeur, q);
    return choisi;
}

// ----- Items -----

ResultatTbb<std::optional<cToolItem>> ToolBoxBarCtl::AddItem(int barId, const CleOuIndex& cle,
                                                             const CleOuIndex& cleAvant,
                                                             std::string_view caption, int iconIndex)
{
    ResultatTbb<int> rp = BarIndexFromId(barId);
    if (!rp.ok())
        return rp.erreur;
    const int p = rp.valeur;
    if (Statut e = ValidItemKey(cle); !e.ok())
        return e;
    tToolBoxBar& b = bar(p);
    int q = b.ItemCount() + 1;
    if (!std::holds_alternative<std::monostate>(cleAvant)) {
        ResultatTbb<int> r = ItemIndexFromKey(p, cleAvant);
        if (!r.ok())
            return r.erreur;
        if (r.valeur == 0)
            return std::optional<cToolItem>();
        // An explicit place can break the caption order, so the bar stops being sorted and later
        // captions do not reorder it.
        q = r.valeur;
        b.Sorted = false;
    } else if (!caption.empty() && b.Sorted) {
        const std::string texte(caption);
        // In a sorted bar the item goes before the first caption that is equal or greater: "B"
        // added to A, C takes position 2. When none is greater or equal, it stays last.
        for (int k = 1; k <= b.ItemCount(); ++k)
            if (comparerTextes(b.Items[size_t(k - 1)].Caption, texte) >= 0) {
                q = k;
                break;
            }
    }
    tToolItem it;
    it.Id = ++NextItemId_;
    it.Caption = std::string(caption);
    it.Key = std::get<std::string>(cle);
    it.IconIndex = iconIndex;
    it.Enabled = true;
    it.CanDrag = true;
    // The key is registered before the record is moved into the list, as the moved-from `it` can
    // no longer be relied on for it.
    ClesItems_.insert(it.Key);
    b.Items.insert(b.Items.begin() + (q - 1), std::move(it));
    // A lone item is selected at once; later additions leave the selection alone.
    if (b.ItemCount() == 1)
        b.Items[0].Selected = true;
    // A closed bar needs no layout at this point, since its items are not shown.
    if (p == SelectedBarIndex_)
        Layout();
    return std::optional(objetItem(p, q));
}

Statut ToolBoxBarCtl::RemoveItem(int barId, const CleOuIndex& cle)
{
    ResultatTbb<int> rp = BarIndexFromId(barId);
    if (!rp.ok())
        return rp.erreur;
    const int p = rp.valeur;
    ResultatTbb<int> rq = ItemIndexFromKey(p, cle);
    if (!rq.ok())
        return rq.erreur;
    if (rq.valeur == 0)
        return {};
    tToolBoxBar& b = bar(p);
    // The key must be released before the erase destroys the record. It can then be used again,
    // which is what lets a drag to another bar add the item under the same key.
    ClesItems_.erase(b.Items[size_t(rq.valeur - 1)].Key);
    b.Items.erase(b.Items.begin() + (rq.valeur - 1));
    if (p == SelectedBarIndex_)
        Layout();
    return {};
}

ResultatTbb<std::optional<cToolItem>> ToolBoxBarCtl::GetItem(int barId, const CleOuIndex& cle)
{
    ResultatTbb<int> rp = BarIndexFromId(barId);
    if (!rp.ok())
        return rp.erreur;
    ResultatTbb<int> rq = ItemIndexFromKey(rp.valeur, cle);
    if (!rq.ok())
        return rq.erreur;
    if (rq.valeur < 1)
        return std::optional<cToolItem>();
    return std::optional(objetItem(rp.valeur, rq.valeur));
}

ResultatTbb<std::optional<cToolItem>> ToolBoxBarCtl::AdjacentItem(int barId, int itemId, int sens)
{
    auto r = positionsItem(barId, itemId);
    if (!r.ok())
        return r.erreur;
    const auto [p, q] = r.valeur;
    const int k = q + sens;
    // At either end of the bar the answer is an empty optional; the search does not go on into the
    // next bar.
    if (k < 1 || k > bar(p).ItemCount())
        return std::optional<cToolItem>();
    return std::optional(objetItem(p, k));
}

Statut ToolBoxBarCtl::MoveItem(int barId, int itemId, int sens)
{
    auto r = positionsItem(barId, itemId);
    if (!r.ok())
        return r.erreur;
    const auto [p, q] = r.valeur;
    const int k = q + sens;
    if (k < 1 || k > bar(p).ItemCount())
        return {};
    // Whole records change places, so identifier, key and selection travel with the item and
    // existing handles still find it.
    std::swap(item(p, q), item(p, k));
    if (p == SelectedBarIndex_) {
        // The rectangles are recomputed before scrolling, because the swap carried each item's old
        // `ItemRect` to its new place.
        LayoutItems(p);
        ScrollToItem(k);
    }
    return {};
}

// The item counterpart of `lireBar`: one failed lookup, of bar or item, is returned before the
// reader touches a position.
template <class T, class F> static ResultatTbb<T> lireItem(ResultatTbb<std::pair<int, int>> r, F lire)
{
    if (!r.ok())
        return r.erreur;
    return lire(r.valeur.first, r.valeur.second);
}

ResultatTbb<std::string> ToolBoxBarCtl::ItemCaption(int barId, int itemId)
{
    return lireItem<std::string>(positionsItem(barId, itemId),
                                 [&](int p, int q) { return item(p, q).Caption; });
}

Statut ToolBoxBarCtl::setItemCaption(int barId, int itemId, std::string_view v)
{
    const auto r = positionsItem(barId, itemId);
    if (!r.ok())
        return r.erreur;
    const int p = r.valeur.first;
    // The callback captures the bar position alone: sorting may move the item, so its own position
    // would not hold afterwards. The sort comes before the drawing so that the new order is what
    // gets drawn.
    ecrirePropriete(item(p, r.valeur.second).Caption, std::string(v), [this, p] {
        if (bar(p).Sorted)
            trierItems(p);
        Draw();
    });
    return {};
}

ResultatTbb<std::string> ToolBoxBarCtl::ItemKey(int barId, int itemId)
{
    return lireItem<std::string>(positionsItem(barId, itemId), [&](int p, int q) { return item(p, q).Key; });
}

ResultatTbb<int> ToolBoxBarCtl::ItemIndex(int barId, int itemId)
{
    return lireItem<int>(positionsItem(barId, itemId), [&](int, int q) { return q; });
}

ResultatTbb<std::string> ToolBoxBarCtl::ItemTag(int barId, int itemId)
{
    return lireItem<std::string>(positionsItem(barId, itemId), [&](int p, int q) { return item(p, q).Tag; });
}

Statut ToolBoxBarCtl::setItemTag(int barId, int itemId, std::string_view v)
{
    const auto r = positionsItem(barId, itemId);
    if (r.ok())
        ecrirePropriete(item(r.valeur.first, r.valeur.second).Tag, std::string(v));
    return r.erreur;
}

ResultatTbb<std::int32_t> ToolBoxBarCtl::ItemItemData(int barId, int itemId)
{
    return lireItem<std::int32_t>(positionsItem(barId, itemId),
                                  [&](int p, int q) { return item(p, q).ItemData; });
}

Statut ToolBoxBarCtl::setItemItemData(int barId, int itemId, std::int32_t v)
{
    const auto r = positionsItem(barId, itemId);
    if (r.ok())
        ecrirePropriete(item(r.valeur.first, r.valeur.second).ItemData, v);
    return r.erreur;
}

ResultatTbb<bool> ToolBoxBarCtl::ItemEnabled(int barId, int itemId)
{
    return lireItem<bool>(positionsItem(barId, itemId), [&](int p, int q) { return item(p, q).Enabled; });
}

Statut ToolBoxBarCtl::setItemEnabled(int barId, int itemId, bool v)
{
    const auto r = positionsItem(barId, itemId);
    if (r.ok())
        ecrirePropriete(item(r.valeur.first, r.valeur.second).Enabled, v, [this] { Draw(); });
    return r.erreur;
}

ResultatTbb<bool> ToolBoxBarCtl::ItemCanDrag(int barId, int itemId)
{
    return lireItem<bool>(positionsItem(barId, itemId), [&](int p, int q) { return item(p, q).CanDrag; });
}

Statut ToolBoxBarCtl::setItemCanDrag(int barId, int itemId, bool v)
{
    const auto r = positionsItem(barId, itemId);
    if (r.ok())
        ecrirePropriete(item(r.valeur.first, r.valeur.second).CanDrag, v, [this] { Draw(); });
    return r.erreur;
}

ResultatTbb<bool> ToolBoxBarCtl::ItemSelected(int barId, int itemId)
{
    return lireItem<bool>(positionsItem(barId, itemId), [&](int p, int q) { return item(p, q).Selected; });
}

Statut ToolBoxBarCtl::setItemSelected(int barId, int itemId, bool v)
{
    const auto r = positionsItem(barId, itemId);
    // As with bars, passing false is accepted without effect.
    if (!r.ok() || !v)
        return r.erreur;
    const auto [p, q] = r.valeur;
    if (item(p, q).Selected)
        return {};
    // Clearing the whole bar first keeps at most one selected item per bar. Other bars keep their
    // own selection.
    for (tToolItem& it : bar(p).Items)
        it.Selected = false;
    item(p, q).Selected = true;
    if (p == SelectedBarIndex_)
        ScrollToItem(q);
    return {};
}

// An item of a closed bar is not scrolled: only the open bar scrolls.
Statut ToolBoxBarCtl::EnsureItemVisible(int barId, int itemId)
{
    const auto r = positionsItem(barId, itemId);
    if (r.ok() && r.valeur.first == SelectedBarIndex_)
        ScrollToItem(r.valeur.second);
    return r.erreur;
}

// Shell sort on the captions (gaps 1, 4, 13, 40 ...), whole records moving.
void ToolBoxBarCtl::trierItems(int p)
{
    std::vector<tToolItem>& v = bar(p).Items;
    const int n = int(v.size());
    // Two items need at most one exchange; an empty bar or a single item skips both branches.
    if (n == 2) {
        if (comparerTextes(v[1].Caption, v[0].Caption) < 0)
            std::swap(v[0], v[1]);
    } else if (n >= 3) {
        int h = 1;
        // The starting gap is the largest of the series below `n`: 5 to 13 items start at 4, 14
        // items at 13, and 3 or 4 items at 1. Going back, 13 gives 4, then 1, then 0, which ends
        // the loop.
        while (3 * h + 1 < n)
            h = 3 * h + 1;
        for (; h >= 1; h = (h - 1) / 3) {
            for (int i = h + 1; i <= n; ++i) {
                // The record is lifted out, greater ones move up by `h`, and it drops into the gap
                // left. With C, A, B and gap 1, lifting A shifts C and gives A, C, B; lifting B
                // shifts C again and gives A, B, C.
                tToolItem pris = std::move(v[size_t(i - 1)]);
                int j = i - h;
                // The strict comparison leaves equal captions where they are and tests `j` first,
                // so the index does not fall below the start.
                while (j >= 1 && comparerTextes(v[size_t(j - 1)].Caption, pris.Caption) > 0) {
                    v[size_t(j + h - 1)] = std::move(v[size_t(j - 1)]);
                    j -= h;
                }
                v[size_t(j + h - 1)] = std::move(pris);
            }
        }
    }
    // Sorting moves records together with their old rectangles, so the open bar's items must be
    // placed again.
    if (p == SelectedBarIndex_)
        LayoutItems(p);
}

} // namespace controls
