// The tab strip: properties, tab switching, the hosting of the child
// controls per tab, input and the property bag.
#include "controls/klbtab.h"

#include "controls/messages.h"
#include "controls/outils.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

namespace controls
{

namespace
{

// Keeps the tab strip's state and decides which child controls are in view. A tab change records
// the children in view under the old tab, parks them far to the left, then brings back those
// recorded for the new one, finding them by a text key. Setters change a field, send a notice and
// in most cases redraw; the drawing in turn stores the hit rectangles that the mouse code tests.
// The property bag saves and restores the captions and the recorded keys along with the plain
// settings.
constexpr int TW = forms::TWIPS_PAR_PIXEL;
// A child at 1500 twips is parked at 1500 - 75000 = -73500, far below this limit, so its position
// alone tells whether it is parked.
constexpr int SEUIL = -32000; // twips: below, a control is parked

// Tabs are counted from 0 but captioned from 1: tab 0 gets "KLBTab 1".
std::string legendeParDefaut(int i)
{
    return "KLBTab " + std::to_string(i + 1);
}

} // namespace

KLBTab::KLBTab(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

void KLBTab::initialiser()
{
    focuspresent_ = false;
    LenTab_ = 0;
    Tabs_ = 3;
    CurrentTab_ = 0;
    TabHeight_ = 25;
    HighlightColor3D_ = 0xEEEEEE;
    LowlightColor3D_ = 0x808080;
    TextColor_ = SelectedTextColor_ = DarkColor3D_ = 0;
    TabColor_ = 0xBBC5CB;
    SelectedTabColor_ = 0xC8D0D4;
    ShowFocusRect_ = true;
    style_ = 0;
    WordWrap_ = false;
    Enabled_ = true;
    // The number of entries must agree with Tabs_, since the two are used together as loop limits.
    onglets_.assign(3, {});
    for (int i = 0; i < 3; ++i)
        onglets_[i].legende = legendeParDefaut(i);
    font().setName("Arial");
    font().setSize(9);
    // The base class's setter is called by name because this class's own one would also send a
    // notice and redraw.
    Control::setBackColor(0x80000005u);
    setTabStop(true);
    Refresh();
}

// Sends two notices for one change: the general one of the base class, then the event that carries
// the property's name.
void KLBTab::signaler(const char* nom)
{
    proprieteModifiee();
    onProprieteNommee.raise(std::string(nom));
}

QImage KLBTab::MouseIcon()
{
    assurer();
    return MouseIcon_;
}

void KLBTab::setMouseIcon(const QImage& image)
{
    ecrirePropriete(MouseIcon_, image, [this] {
        montrerPointeur();
        signaler("MouseIcon");
    });
}

// The custom pointer (MousePointer 99) shows the picture, its hot spot in
// its middle as the framework places it; the other shapes are the framework's.
void KLBTab::montrerPointeur()
{
    QWidget* w = widgetQt();
    if (!w || mousePointer() != 99 || MouseIcon_.isNull())
        return;
    w->setCursor(QCursor(QPixmap::fromImage(MouseIcon_)));
}

// ------------------------------------------------------ hosting children

int KLBTab::gaucheTwips(forms::Control& c)
{
    // Computed from the pixel position, so the result is a whole number of pixels expressed in
    // twips.
    return c.pixels().x() * TW;
}

void KLBTab::deplacerTwips(forms::Control& c, int deltaTwips)
{
    // Integer division truncates toward zero for both signs, so a shift by -DECALAGE followed by
    // one by +DECALAGE restores the exact pixel. At 15 twips to the pixel the shift is 5000
    // pixels.
    c.setPixels(c.pixels().translated(deltaTwips / TW, 0));
}

// Builds the key under which a child is recorded and saved: "Nom(2)" for element 2 of a control
// array, plain "Nom" when the index is negative. Changing this format would break the match with
// keys already saved in a bag.
std::string KLBTab::nomcontrole(forms::Control& c)
{
    if (c.index() >= 0)
        return c.name() + "(" + std::to_string(c.index()) + ")";
    return c.name();
}

// Searches the children in order and returns a position valid in enfants(), or -1 when no child
// has that key.
int KLBTab::indexcontrole(const std::string& cle)
{
    const auto& liste = enfants();
    for (int p = 0; p < int(liste.size()); ++p)
        if (nomcontrole(*liste[p]) == cle)
            return p;
    return -1;
}

// Rebuilds the current tab's list from the children now in view. With garer true it also parks
// them, for a tab change; with false it only records, so that saving leaves the page untouched.
void KLBTab::memorisecontroles(bool garer)
{
    if (CurrentTab_ < 0 || CurrentTab_ >= int(onglets_.size()))
        return;
    FicheOnglet& o = onglets_[CurrentTab_];
    // Starting from an empty list drops the keys of children that have gone since the last
    // recording.
    o.controles.clear();
    for (forms::Control* c : enfants()) {
        if (!c->exists())
            continue;
        const int gauche = gaucheTwips(*c);
        // A parked child belongs to another tab; recording it here would make it appear on both,
        // and a second shift would lose its place.
        if (gauche <= SEUIL)
            continue;
        o.controles.push_back(nomcontrole(*c));
        if (garer)
            deplacerTwips(*c, -DECALAGE);
    }
}

void KLBTab::affichecontroles()
{
    if (CurrentTab_ < 0 || CurrentTab_ >= int(onglets_.size()))
        return;
    for (const std::string& cle : onglets_[CurrentTab_].controles) {
        const int p = indexcontrole(cle);
        // A recorded key may have no matching child, for instance one read from the bag; it is
        // passed over and stays in the list.
        if (p < 0)
            continue;
        forms::Control* c = enfants()[p];
        // Only a parked child is moved back. Without the test, one already in view would be pushed
        // 75000 twips to the right.
        if (c->exists() && gaucheTwips(*c) < SEUIL)
            deplacerTwips(*c, DECALAGE);
    }
}

// ------------------------------------------------------------ properties

gdi::Couleur KLBTab::BackColor()
{
    return backColor();
}

void KLBTab::setBackColor(gdi::Couleur c)
{
    if (!assurer())
        return;
    Control::setBackColor(c);
    signaler("BackColor");
    Refresh();
}

bool KLBTab::Enabled()
{
    assurer();
    return Enabled_;
}

void KLBTab::setEnabled(bool v)
{
    ecrirePropriete(Enabled_, v, [this, v] {
        Control::setEnabled(v);
        signaler("Enabled");
        Refresh();
    });
}

int KLBTab::Tabs()
{
    assurer();
    return Tabs_;
}

void KLBTab::setTabs(int n)
{
    if (!assurer() || n < 1)
        return;
    // Going from 5 tabs to 3 checks tabs 3 and 4. A single recorded control on either refuses the
    // whole change, before anything is altered; growing skips the loop.
    for (int i = n; i < Tabs_; ++i)
        if (!onglets_[i].controles.empty()) {
            // \xF4 is one byte, an accented o in Latin-1, so this text is not UTF-8. The escape
            // ends at the l, which is not a hexadecimal digit.
            boiteMessage("Impossible de supprimer un Tab contenant des cont\xF4les", IconeMessage::Critique);
            return;
        }
    const int avant = int(onglets_.size());
    onglets_.resize(n);
    // Only the added entries get a default caption; the tabs that were kept hold on to theirs.
    for (int i = avant; i < n; ++i)
        onglets_[i].legende = legendeParDefaut(i);
    Tabs_ = n;
    // If the current tab was cut off, the last remaining one takes over: tab 4 of 5 becomes tab 2
    // of 3.
    if (CurrentTab_ > n - 1)
        CurrentTab_ = n - 1;
    signaler("Tabs");
    signaler("CurrentTab");
    Refresh();
}

int KLBTab::LenTab()
{
    assurer();
    return LenTab_;
}

void KLBTab::setLenTab(int v)
{
    ecrirePropriete(LenTab_, v, [this] {
        signaler("LenTab");
        Refresh();
    });
}

int KLBTab::CurrentTab()
{
    assurer();
    return CurrentTab_;
}

void KLBTab::setCurrentTab(int n)
{
    if (!assurer())
        return;
    // Must run before CurrentTab_ changes, because it files the children in view under that index.
    // Choosing the tab that is already current parks its children and brings them straight back.
    memorisecontroles(true);
    // An index out of range goes to the nearest tab. std::clamp needs its upper bound not below
    // the lower one, which holds because setTabs and ReadProperties keep Tabs_ at 1 or more.
    CurrentTab_ = std::clamp(n, 0, Tabs_ - 1);
    affichecontroles();
    signaler("CurrentTab");
    Refresh();
}

std::string KLBTab::Caption()
{
    assurer();
    if (CurrentTab_ < 0 || CurrentTab_ >= int(onglets_.size()))
        return {};
    const std::string& l = onglets_[CurrentTab_].legende;
    return l.empty() ? "KLBTab " + std::to_string(CurrentTab_) : l;
}

void KLBTab::setCaption(std::string_view c)
{
    if (!assurer() || CurrentTab_ < 0 || CurrentTab_ >= int(onglets_.size()))
        return;
    onglets_[CurrentTab_].legende = std::string(c);
    signaler("Caption");
    Refresh();
}

// The last arguments of a write are its actions: the named notice and, where listed, a redraw.
// ShowFocusRect and style list the notice alone, so their new value shows at the next drawing.
CONTROLE_LECTURE(KLBTab, int, TabHeight, TabHeight_)
CONTROLE_ECRITURE(KLBTab, int, setTabHeight, TabHeight_, v, signaler("TabHeight"), Refresh())
CONTROLE_LECTURE(KLBTab, gdi::Couleur, HighlightColor3D, HighlightColor3D_)
CONTROLE_ECRITURE(KLBTab, gdi::Couleur, setHighlightColor3D, HighlightColor3D_, v,
                  signaler("HighlightColor3D"), Refresh())
CONTROLE_LECTURE(KLBTab, gdi::Couleur, LowlightColor3D, LowlightColor3D_)
CONTROLE_ECRITURE(KLBTab, gdi::Couleur, setLowlightColor3D, LowlightColor3D_, v, signaler("LowlightColor3D"),
                  Refresh())
CONTROLE_LECTURE(KLBTab, gdi::Couleur, TextColor, TextColor_)
CONTROLE_ECRITURE(KLBTab, gdi::Couleur, setTextColor, TextColor_, v, signaler("TextColor"), Refresh())
CONTROLE_LECTURE(KLBTab, gdi::Couleur, SelectedTextColor, SelectedTextColor_)
CONTROLE_ECRITURE(KLBTab, gdi::Couleur, setSelectedTextColor, SelectedTextColor_, v,
                  signaler("SelectedTextColor"), Refresh())
CONTROLE_LECTURE(KLBTab, gdi::Couleur, TabColor, TabColor_)
CONTROLE_ECRITURE(KLBTab, gdi::Couleur, setTabColor, TabColor_, v, signaler("TabColor"), Refresh())
CONTROLE_LECTURE(KLBTab, gdi::Couleur, SelectedTabColor, SelectedTabColor_)
CONTROLE_ECRITURE(KLBTab, gdi::Couleur, setSelectedTabColor, SelectedTabColor_, v,
                  signaler("SelectedTabColor"), Refresh())
CONTROLE_LECTURE(KLBTab, gdi::Couleur, DarkColor3D, DarkColor3D_)
CONTROLE_ECRITURE(KLBTab, gdi::Couleur, setDarkColor3D, DarkColor3D_, v, signaler("DarkColor3D"), Refresh())
CONTROLE_LECTURE(KLBTab, bool, ShowFocusRect, ShowFocusRect_)
CONTROLE_ECRITURE(KLBTab, bool, setShowFocusRect, ShowFocusRect_, v, signaler("ShowFocusRect"))
CONTROLE_LECTURE(KLBTab, int, style, style_)
CONTROLE_ECRITURE(KLBTab, int, setstyle, style_, v, signaler("Style"))
CONTROLE_LECTURE(KLBTab, bool, WordWrap, WordWrap_)
CONTROLE_ECRITURE(KLBTab, bool, setWordWrap, WordWrap_, v, signaler("WordWrap"), Refresh())

void KLBTab::Refresh()
{
    // When painting is put off nothing is lost: dessinerApresAttente calls this method again.
    if (!exists() || !dc().valide() || differerPeinture())
        return;
    dessiner();
}

void KLBTab::redimensionner()
{
    // Raised before the redraw, so that changes made by a handler are already in the picture.
    onResize.raise();
    Refresh();
}

// ------------------------------------------------------------------ input

bool KLBTab::souris(QEvent::Type type, QMouseEvent* me)
{
    if (type == QEvent::Leave || !me)
        return false;
    const QPointF p = me->position();
    const int bouton = boutonSouris(me->button()), maj = etatMaj(me->modifiers());
    // Qt gives pixels, whereas the events carry twips.
    const float x = float(p.x() * TW), y = float(p.y() * TW);
    switch (type) {
    case QEvent::MouseButtonPress: {
        const int px = forms::arrondiPixels(x / TW), py = forms::arrondiPixels(y / TW);
        for (int i = 0; i < Tabs_ && i < int(onglets_.size()); ++i) {
            const FicheOnglet& o = onglets_[i];
            // These rectangles come from the last drawing, are in pixels and include all four
            // edges. A point in the gap between two tabs matches none, and the current tab stays.
            if (o.gauche <= px && px <= o.droite && o.haut <= py && py <= o.bas) {
                if (i != CurrentTab_)
                    setCurrentTab(i);
                break;
            }
        }
        // Comes after the tab change, so a handler already sees the new CurrentTab.
        onMouseDown.raise(bouton, maj, x, y);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        onDblClick.raise();
        return true;
    case QEvent::MouseMove:
        // For a move Qt's button() is empty, so the buttons held down are passed instead.
        onMouseMove.raise(boutonsSouris(me->buttons()), maj, x, y);
        return true;
    case QEvent::MouseButtonRelease:
        onMouseUp.raise(bouton, maj, x, y);
        // A click counts only if the button is released inside the control; dragging out before
        // letting go gives MouseUp alone.
        if (p.x() >= 0 && p.y() >= 0 && p.x() < largeurPx() && p.y() < hauteurPx())
            onClick.raise();
        return true;
    default:
        return false;
    }
}

bool KLBTab::evenementWidget(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        // Qt can report Shift+Tab as its own key, Backtab, so both codes are accepted.
        const bool tab = ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab;
        const Qt::KeyboardModifiers m =
            ke->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        if (tab && (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))) {
            // Ctrl goes forward and Ctrl+Shift back, wrapping at the ends: with 3 tabs, 2 leads to
            // 0 and 0 leads back to 2. The wrap has to be done here, since setCurrentTab would
            // clamp.
            int cible = m == Qt::ControlModifier ? CurrentTab_ + 1 : CurrentTab_ - 1;
            if (cible > Tabs_ - 1)
                cible = 0;
            if (cible < 0)
                cible = Tabs_ - 1;
            setCurrentTab(cible);
            // The key event is still raised, but its result is ignored: returning true marks the
            // key as handled.
            leverToucheAppuyee(ke);
            return true;
        }
        return leverToucheAppuyee(ke);
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        focuspresent_ = e->type() == QEvent::FocusIn;
        if (exists()) {
            // Focus changes nothing but the current tab's look, so that tab alone is redrawn
            // before the picture is shown.
            dessineonglet(CurrentTab_);
            afficher();
        }
        return Control::evenementWidget(e);
    default:
        return ControleUtilisateur::evenementWidget(e);
    }
}

// --------------------------------------------------------------- the bag

void KLBTab::ReadProperties(const SacProprietes& sac)
{
    if (!assurer())
        return;
    // Raised before the fields are read, so a handler still sees the previous values.
    onReadProperties.raise(sac);
    Control::setBackColor(gdi::Couleur(sac.lireEntier("BackColor", 0x8000000FLL)));
    Enabled_ = sac.lireBool("Enabled", true);
    Control::setEnabled(Enabled_);
    if (const auto p = sac.lirePolice("Font"))
        depuisSac(font(), *p);
    // A stored count of 0 or less becomes 1, which keeps the clamp of CurrentTab_ below valid.
    Tabs_ = std::max(1, int(sac.lireEntier("Tabs", 3)));
    CurrentTab_ = int(sac.lireEntier("CurrentTab", 0));
    LenTab_ = int(sac.lireEntier("LenTab", 0));
    CurrentTab_ = std::clamp(CurrentTab_, 0, Tabs_ - 1);
    // Replaces old captions, keys and hit rectangles together; the rectangles stay at zero until
    // the next drawing.
    onglets_.assign(Tabs_, {});
    for (int i = 0; i < Tabs_; ++i) {
        const std::string n = std::to_string(i);
        onglets_[i].legende = sac.lireTexte("TabCaption(" + n + ")", legendeParDefaut(i));
        // The keys are built from both indices, as in "Tab(1).Control(0)". Only names are recorded
        // here; no child is moved.
        const int nb = int(sac.lireEntier("Tab(" + n + ").ControlCount", 0));
        for (int j = 0; j < nb; ++j)
            onglets_[i].controles.push_back(
                sac.lireTexte("Tab(" + n + ").Control(" + std::to_string(j) + ")", ""));
    }
    // The fields are written directly and not through the setters, which would send a notice and
    // possibly redraw for each one; a single Refresh at the end does for all.
    TabHeight_ = int(sac.lireEntier("TabHeight", 25));
    HighlightColor3D_ = gdi::Couleur(sac.lireEntier("HighlightColor3D", 0xEEEEEE));
    LowlightColor3D_ = gdi::Couleur(sac.lireEntier("LowlightColor3D", 0x808080));
    TextColor_ = gdi::Couleur(sac.lireEntier("TextColor", 0));
    SelectedTextColor_ = gdi::Couleur(sac.lireEntier("SelectedTextColor", 0));
    TabColor_ = gdi::Couleur(sac.lireEntier("TabColor", 0xBBC5CB));
    SelectedTabColor_ = gdi::Couleur(sac.lireEntier("SelectedTabColor", 0xC8D0D4));
    DarkColor3D_ = gdi::Couleur(sac.lireEntier("DarkColor3D", 0));
    ShowFocusRect_ = sac.lireBool("ShowFocusRect", true);
    style_ = int(sac.lireEntier("Style", 0));
    WordWrap_ = sac.lireBool("WordWrap", true);
    if (const auto icone = sac.lireImage("MouseIcon"))
        setMouseIcon(*icone);
    setMousePointer(int(sac.lireEntier("MousePointer", 0)));
    Refresh();
}

void KLBTab::WriteProperties(SacProprietes& sac)
{
    if (!assurer())
        return;
    // Brings the current tab's list up to date without moving anything. It must come before the
    // loop that writes the lists, because children added since the last tab change are not in it
    // yet.
    memorisecontroles(false);
    onWriteProperties.raise(sac);
    using L = long long;
    // The last argument is the default value. It has to stay equal to the one ReadProperties uses
    // for the same name, so the two methods must be changed together.
    sac.ecrire("BackColor", L(backColor()), L(0x8000000F));
    sac.ecrire("Enabled", Enabled_, true);
    sac.ecrire("Font", versSac(font()));
    sac.ecrire("Tabs", L(Tabs_), L(3));
    sac.ecrire("CurrentTab", L(CurrentTab_), L(0));
    sac.ecrire("LenTab", L(LenTab_), L(0));
    for (int i = 0; i < Tabs_ && i < int(onglets_.size()); ++i) {
        const std::string n = std::to_string(i);
        const FicheOnglet& o = onglets_[i];
        sac.ecrire("TabCaption(" + n + ")", o.legende, legendeParDefaut(i));
        sac.ecrire("Tab(" + n + ").ControlCount", L(o.controles.size()), L(0));
        for (int j = 0; j < int(o.controles.size()); ++j)
            sac.ecrire("Tab(" + n + ").Control(" + std::to_string(j) + ")", o.controles[j], std::string());
    }
    sac.ecrire("TabHeight", L(TabHeight_), L(25));
    sac.ecrire("HighlightColor3D", L(HighlightColor3D_), L(0xEEEEEE));
    sac.ecrire("LowlightColor3D", L(LowlightColor3D_), L(0x808080));
    sac.ecrire("TextColor", L(TextColor_), L(0));
    sac.ecrire("SelectedTextColor", L(SelectedTextColor_), L(0));
    sac.ecrire("TabColor", L(TabColor_), L(0xBBC5CB));
    sac.ecrire("SelectedTabColor", L(SelectedTabColor_), L(0xC8D0D4));
    sac.ecrire("DarkColor3D", L(DarkColor3D_), L(0));
    sac.ecrire("ShowFocusRect", ShowFocusRect_, true);
    sac.ecrire("Style", L(style_), L(0));
    sac.ecrire("WordWrap", WordWrap_, true);
    if (!MouseIcon_.isNull())
        sac.ecrire("MouseIcon", MouseIcon_);
    sac.ecrire("MousePointer", L(mousePointer()), L(0));
}

} // namespace controls
