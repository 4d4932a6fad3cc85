// The menu skin's object: creation, properties, colour arithmetic, icon
// bindings and pictures.
#include "skin/clsrcmmenu.h"

#include "controls/toolboxbar.h"
#include "platform/text/cp1252.h"
#include "skin/clsrcmmenu_outils.h"
#include "skin/clstoolbarmenu.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace skin
{

using namespace menu_outils;

// ----- Icon bindings -----

bool IconesMenu::ajouter(std::string_view cle, int index)
{
    // Keys are unique without regard to case: with "&Ouvrir" bound, adding "&OUVRIR" returns false
    // and the first index stays. The `this->` is needed because the parameter hides the method of
    // the same name.
    if (this->index(cle))
        return false;
    entrees_.emplace_back(std::string(cle), index);
    return true;
}

bool IconesMenu::retirer(std::string_view cle)
{
    for (auto it = entrees_.begin(); it != entrees_.end(); ++it)
        if (cp1252::equalsNoCase(it->first, cle)) {
            // Erasing invalidates `it`, so the loop must be left at once. Later entries move down
            // by one, which changes the positions indexPosition() answers for.
            entrees_.erase(it);
            return true;
        }
    return false;
}

std::optional<int> IconesMenu::index(std::string_view cle) const
{
    for (const auto& [nom, index] : entrees_)
        if (cp1252::equalsNoCase(nom, cle))
            return index;
    return std::nullopt;
}

// Positions count from 1: with two entries, 2 gives the second one, while 0 and 3 give nullopt.
std::optional<int> IconesMenu::indexPosition(int position) const
{
    if (position < 1 || position > nombre())
        return std::nullopt;
    return entrees_[std::size_t(position - 1)].second;
}

// ----- Shared helpers -----

namespace menu_outils
{

std::int32_t traduire(std::int32_t c)
{
    std::int32_t palette = 0;
    return controls::ToolBoxBarCtl::traduitcouleur(std::uint32_t(c), palette);
}

// Division truncates towards zero, so -1 gives 255, 0, 0 (pure red); a right shift would keep the
// sign bits and give white.
QColor qc(std::int32_t rgb)
{
    // Split with signed division, as the colour arithmetic does.
    return QColor(rgb & 255, (rgb / 256) & 255, (rgb / 65536) & 255);
}

QColor qcTraduite(std::int32_t c)
{
    return qc(traduire(c));
}

void segment(QPainter& p, QPoint a, QPoint b)
{
    // An empty segment must draw nothing, but drawLine() on two equal points would still leave a
    // dot.
    if (a == b)
        return;
    // One step back along the direction of travel: from (8,3) to (2,3) dx is -1, so the line ends
    // at (3,3) and (2,3) stays untouched.
    const int dx = (b.x() > a.x()) - (b.x() < a.x());
    const int dy = (b.y() > a.y()) - (b.y() < a.y());
    p.drawLine(a, QPoint(b.x() - dx, b.y() - dy));
}

void polyligne(QPainter& p, const QColor& couleur, std::initializer_list<QPoint> points)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(couleur, 0));
    const QPoint* precedent = nullptr;
    // A segment leaves out its end and the next one starts there, so inner corners are painted
    // once. To close a figure, repeat the first point at the end.
    for (const QPoint& point : points) {
        if (precedent)
            segment(p, *precedent, point);
        precedent = &point;
    }
    p.restore();
}

void remplir(QPainter& p, const Rc& r, const QColor& couleur)
{
    if (r.right > r.left && r.bottom > r.top)
        p.fillRect(r.q(), couleur);
}

} // namespace menu_outils

// ----- Creation and end -----

clsRCMMenu::clsRCMMenu()
{
    // The menu font until the owner gives one.
    policeMenu_ = QFont(QStringLiteral("Arial"));
    policeMenu_.setPointSizeF(8.25);
    // The light side of the classic edges, from the background as it stands
    // at creation (black).
    std::int32_t sombre = 0;
    // Black has lightness 0, so clair_ becomes 0x666666 (lightness 0.4). The dark side is not
    // kept.
    GetEdgeColors(0, clair_, sombre);
    // -1 means "not set"; p_MenuBackgroundColor() then answers 0x333333.
    fond_ = -1;
    rollOver_ = -1;
    m_cTmr = std::make_unique<clsTimer>();
    m_cTmr->ThatTime = [this] { TrackBarHover(); };
}

clsRCMMenu::~clsRCMMenu()
{
    // The order matters: converted popups still point to this object's style, which holds a
    // reference back to the skin, so they must let go of it before the members are destroyed. The
    // timer's callback captures `this` as well.
    RestoreMenuItems();
    Detach();
    m_cTmr.reset();
    elementsBarre_.clear();
}

// ----- Properties -----

std::int32_t clsRCMMenu::p_ActiveMenuForeColor() const
{
    if (actif_ == -1)
        return styleXp_ ? CLR_MENUTEXT : CLR_HIGHLIGHTTEXT;
    return actif_;
}

std::int32_t clsRCMMenu::p_InActiveMenuForeColor() const
{
    return inactif_ == -1 ? CLR_MENUTEXT : inactif_;
}

std::int32_t clsRCMMenu::p_MenuBackgroundColor() const
{
    return fond_ == -1 ? 0x333333 : fond_;
}

// A null image drops the picture from the drawing; the getter still gives
// the picture last set.
void clsRCMMenu::p_MenuBarPicture(const QImage& image)
{
    aSurbrillance_ = !image.isNull();
    if (aSurbrillance_)
        imageSurbrillance_ = image.convertToFormat(QImage::Format_RGB32);
}

void clsRCMMenu::p_MenuBgPicture(const QImage& image)
{
    aFond_ = !image.isNull();
    if (aFond_)
        imageFond_ = image.convertToFormat(QImage::Format_RGB32);
}

void clsRCMMenu::SetMenuFont(const QFont& police)
{
    policeMenu_ = police;
}

// ----- Icons -----

void clsRCMMenu::p_ImageList(const controls::ListeImages* liste)
{
    images_ = liste;
    // With a null list the last icon height stays in force. OwnerDrawMenu() uses that height for
    // its rows, so a list set later counts from the next conversion.
    if (!liste)
        return;
    hauteurIcones_ = liste->imageHeight();
}

void clsRCMMenu::p_IconIndexSet(std::shared_ptr<IconesMenu> collection)
{
    // Null is ignored and the current bindings stay. The collection is shared with the caller,
    // whose later additions show up here too.
    if (collection)
        icones_ = std::move(collection);
}

std::optional<int> clsRCMMenu::p_IconIndex(std::string_view sCaption) const
{
    if (!icones_)
        return std::nullopt;
    return icones_->index(sCaption);
}

std::optional<int> clsRCMMenu::p_IconIndexForIndex(int lItem) const
{
    if (!icones_)
        return std::nullopt;
    return icones_->indexPosition(lItem);
}

int clsRCMMenu::p_IconItemCount() const
{
    return icones_ ? icones_->nombre() : 0;
}

void clsRCMMenu::IconItemCaptionChanged(std::string_view sOldCaption, std::string_view sNewCaption)
{
    if (!icones_)
        return;
    const std::optional<int> index = icones_->index(sOldCaption);
    if (!index || *index < 0)
        return;
    // Removing comes first so that a caption changed only in case is not refused as a duplicate.
    // The binding goes to the end of the list, so its position can change while its icon index
    // does not.
    icones_->retirer(sOldCaption);
    icones_->ajouter(sNewCaption, *index);
}

void clsRCMMenu::ClearIcons()
{
    // A new collection replaces the shared one instead of emptying it, so the owner's copy keeps
    // its entries.
    icones_ = std::make_shared<IconesMenu>();
}

// ----- Colour arithmetic -----

void clsRCMMenu::RGBToHLS(int r, int g, int b, float& h, float& s, float& l)
{
    // Hue is counted in sixths of the circle, from -1 up to 5, with red at 0, green at 2 and blue
    // at 4. For (200, 40, 90) red is the maximum, so h = (40 - 90) / 160 = -0.3125, with l = 0.471
    // and s = 0.667.
    const float R = float(r) / 255.0f, G = float(g) / 255.0f, B = float(b) / 255.0f;
    const float max = controls::ToolBoxBarCtl::maxtrois(R, G, B);
    float min = 0;
    if (R >= G)
        min = B < G ? B : G;
    else
        min = R < B ? R : B;
    l = (max + min) / 2.0f;
    // Greys leave here because the divisions below would be by zero: by d for the hue, and for
    // black and white by the saturation's divisor too.
    if (max == min) {
        s = 0;
        h = 0;
        return;
    }
    s = l <= 0.5f ? (max - min) / (max + min) : (max - min) / (2.0f - max - min);
    const float d = max - min;
    if (R == max)
        h = (G - B) / d;
    else if (G == max)
        h = 2.0f + (B - R) / d;
    else
        h = 4.0f + (R - G) / d;
}

static int arrondiCanal(float v)
{
    // Halves to even, as the default rounding mode does.
    return int(std::nearbyint(double(v * 255.0f)));
}

void clsRCMMenu::HLSToRGB(float h, float s, float l, int& r, int& g, int& b)
{
    float R = l, G = l, B = l;
    if (s != 0) {
        // Undoes RGBToHLS: h = -0.3125, s = 0.667, l = 0.471 give min 0.157 and max 0.784. Red
        // takes max, green min, and blue 0.157 + 0.3125 * 0.627 = 0.353, which is (200, 40, 90)
        // again.
        const float min = l <= 0.5f ? l * (1.0f - s) : l - s * (1.0f - l);
        const float max = 2.0f * l - min;
        const float d = max - min;
        if (h < 1) {
            R = max;
            if (h < 0) {
                G = min;
                B = G - h * d;
            } else {
                B = min;
                G = min + h * d;
            }
        } else if (h < 3) {
            G = max;
            if (h < 2) {
                B = min;
                R = B - (h - 2.0f) * d;
            } else {
                R = min;
                B = R + (h - 2.0f) * d;
            }
        } else {
            B = max;
            if (h < 4) {
                R = min;
                G = R - (h - 4.0f) * d;
            } else {
                G = min;
                R = G + (h - 4.0f) * d;
            }
        }
    }
    r = arrondiCanal(R);
    g = arrondiCanal(G);
    b = arrondiCanal(B);
}

static std::int32_t hls(float h, float s, float l)
{
    int r = 0, g = 0, b = 0;
    clsRCMMenu::HLSToRGB(h, s, l, r, g, b);
    return std::int32_t(gdi::RGB(r, g, b));
}

void clsRCMMenu::GetEdgeColors(std::int32_t oColor, std::int32_t& lighter, std::int32_t& darker) const
{
    const std::int32_t c = traduire(oColor);
    float h = 0, s = 0, l = 0;
    RGBToHLS(c & 255, (c / 256) & 255, (c / 65536) & 255, h, s, l);
    s = s * 0.9f;
    // Near the ends of the scale both edges go the same way, since there is no room on the other
    // side: white gives lightness 0.8 and 0.5, black 0.4 and 0.2. In between they lie 0.2 to
    // either side, and the upper clamp is needed from 0.8 on (0.85 + 0.2 would be 1.05).
    if (l > 0.85f) {
        lighter = hls(h, s, l - 0.2f);
        darker = hls(h, s, l - 0.5f);
    } else if (l < 0.2f) {
        darker = hls(h, s, l + 0.2f);
        lighter = hls(h, s, l + 0.4f);
    } else {
        darker = hls(h, s, std::max(0.0f, l - 0.2f));
        lighter = hls(h, s, std::min(1.0f, l + 0.2f));
    }
}

std::int32_t clsRCMMenu::BlendColor(std::int32_t premiere, std::int32_t seconde, int alpha)
{
    // Alpha is the share of the first colour in 255ths: 255 gives the first alone, 0 the second.
    // With alpha 80, channels 200 and 40 give (175 * 40 + 80 * 200) / 255 = 90. Alpha is not
    // clamped, so callers must stay within 0 to 255.
    const QColor a = qcTraduite(premiere), b = qcTraduite(seconde);
    auto canal = [alpha](int x, int y) {
        return int(std::nearbyint((255.0 - alpha) * y / 255.0 + double(alpha) * x / 255.0));
    };
    return std::int32_t(
        gdi::RGB(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue())));
}

std::int32_t clsRCMMenu::LightenColor(std::int32_t couleur)
{
    const std::int32_t c = traduire(couleur);
    // One result is remembered, keyed by the translated colour, so a system colour whose RGB value
    // changes is computed again.
    if (cacheEclairci_ && cacheEclairci_->first == c)
        return cacheEclairci_->second;
    float h = 0, s = 0, l = 0;
    RGBToHLS(c & 255, (c / 256) & 255, (c / 65536) & 255, h, s, l);
    // Near-white cannot get lighter, so it goes down to 0.8 of its lightness (white gives
    // 0xCCCCCC). Elsewhere 100 becomes 120 on a grey.
    if (l > 0.99f)
        l = l * 0.8f;
    else
        l = std::min(1.0f, l * 1.2f);
    const std::int32_t resultat = hls(h, s, l);
    cacheEclairci_ = std::pair{c, resultat};
    return resultat;
}

bool clsRCMMenu::IsHighColorDisplay(bool bRecheck)
{
    // Both statics are shared by all skins in the process.
    static std::optional<bool> cache;
    static bool dernier = false;
    if (bRecheck)
        cache.reset();
    if (cache)
        return *cache;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // Without a screen the last known answer is given but not cached, so a later call asks again.
    // A depth of 0 is not cached either.
    if (!ecran)
        return dernier;
    const int bits = ecran->depth();
    dernier = bits > 8;
    if (bits != 0)
        cache = dernier;
    return dernier;
}

std::int32_t clsRCMMenu::traduite(std::int32_t c) const
{
    return traduire(c);
}

} // namespace skin
