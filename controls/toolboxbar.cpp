// ToolBoxBarCtl: its public properties, the binding of its icons, the
// decoding of an item's drag data, and its life with the host form.
#include "controls/toolboxbar.h"

#include "controls/outils.h"
#include "platform/forms/unites.h"
#include "platform/gdi/texte.h"
#include "platform/text/cp1252.h"

#include <QMimeData>
#include <QWidget>

namespace controls
{

// donneesGlissement() stores an item under these two format names, so a reader of the drag data
// has to ask for exactly the same ones.
const char* const ToolBoxBarCtl::tbbCfItemIdentifier = "application/x-tarvo-toolboxbar-item";
const char* const ToolBoxBarCtl::tbbCfItemTag = "application/x-tarvo-toolboxbar-tag";

ToolBoxBarCtl::ToolBoxBarCtl() = default;

ToolBoxBarCtl::ToolBoxBarCtl(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

ToolBoxBarCtl::~ToolBoxBarCtl()
{
    // Does nothing if liberer() has already dropped the anchor.
    ancre_.reset();
}

// Initialize then the set-up shared by a new and a stored instance: each
// load of the form makes a new instance, empty, with its own identity.
void ToolBoxBarCtl::initialiser()
{
    // Each load gets an anchor of its own, so an object tied to the one of an earlier load does
    // not reach the new content.
    ancre_ = std::make_shared<ToolBoxBarCtl*>(this);
    BarList_.clear();
    ClesItems_.clear();
    // Indices count from 1, so 0 means that no bar is selected; SelectedBar() relies on this.
    SelectedBarIndex_ = 0;
    NextBarId_ = NextItemId_ = 0;
    BarHeight_ = 20;
    IconWidth_ = IconHeight_ = 16;
    BackColor_ = 0x8000000Fu;
    ForeColor_ = 0x80000008u;
    HighlightBarIndex_ = HighlightItemIndex_ = 0;
    BarPressed_ = appuiItem_ = glissement_ = false;
    BackBuffer_ = gdi::Bitmap();
    dcTampon_ = gdi::Dc();
    PaleColorCache_.reset();
    horloge_.start();
    // Set directly and not through setFont(), so the bar height stays at 20 and no layout or
    // change notice follows. The same font is the default in ReadProperties() and
    // WriteProperties().
    Font_ = PoliceSac{"Arial", 9};
    depuisSac(font(), Font_);
}

void ToolBoxBarCtl::liberer()
{
    // The window goes: objects still held by the host find no control.
    ancre_.reset();
    BackBuffer_ = gdi::Bitmap();
    dcTampon_ = gdi::Dc();
}

int ToolBoxBarCtl::Borderstyle()
{
    return Borderstyle_;
}

void ToolBoxBarCtl::setBorderstyle(int v)
{
    // Any value but 1 becomes 0, so 2 is stored as 0.
    Borderstyle_ = v == 1 ? 1 : 0;
    Layout();
    proprieteModifiee();
}

void ToolBoxBarCtl::setBackColor(gdi::Couleur c)
{
    BackColor_ = c;
    Draw();
    proprieteModifiee();
}

void ToolBoxBarCtl::setForeColor(gdi::Couleur c)
{
    ForeColor_ = c;
    Draw();
    proprieteModifiee();
}

// The bar height follows the font: the height of "Xg" plus 6.
void ToolBoxBarCtl::setFont(const PoliceSac& f)
{
    Font_ = f;
    depuisSac(font(), f);
    gdi::Dc mesure = gdi::Dc::CreateCompatibleDC();
    // The font has to be selected before the measurement. DT_CALCRECT only fills in r and draws
    // nothing; a text 16 pixels high gives bars of 22.
    gdi::SelectObject(mesure, gdi::policeDepuis(f.nom, f.taille, f.gras, f.italique, f.souligne, f.barre));
    gdi::Rect r{0, 0, 128, 128};
    gdi::DrawText(mesure, "Xg", r, gdi::DT_CALCRECT | gdi::DT_SINGLELINE);
    BarHeight_ = r.hauteur() + 6;
    Layout();
    proprieteModifiee();
}

void ToolBoxBarCtl::Move(std::optional<float> gauche, std::optional<float> haut, std::optional<float> largeur,
                         std::optional<float> hauteur)
{
    // An argument left out keeps the present value, so a call can change one side alone.
    move(gauche.value_or(left()), haut.value_or(top()), largeur.value_or(width()),
         hauteur.value_or(height()));
}

static double parPixel(int mode, bool horizontal)
{
    // A mode outside 1 to 7 counts as mode 3, which keeps the cast below within the known values.
    if (mode < 1 || mode > 7)
        mode = 3;
    const auto m = static_cast<forms::ScaleMode>(mode);
    return horizontal ? forms::unitesParPixelX(m) : forms::unitesParPixelY(m);
}

float ToolBoxBarCtl::ScaleX(float largeur, int modeDe, int modeVers)
{
    // Converts by way of pixels. From 15 units per pixel to 1 unit per pixel, 150 becomes 10.
    return float(largeur / parPixel(modeDe, true) * parPixel(modeVers, true));
}

float ToolBoxBarCtl::ScaleY(float hauteur, int modeDe, int modeVers)
{
    return float(hauteur / parPixel(modeDe, false) * parPixel(modeVers, false));
}

void ToolBoxBarCtl::setScaleMode(int mode)
{
    ScaleMode_ = mode;
    proprieteModifiee();
}

// The icons show at the next layout or paint; the size is that of the
// list's pictures (0 x 0 for an empty list).
void ToolBoxBarCtl::setImageList(const ListeImages* liste)
{
    // Only the pointer is kept, so the list has to outlive its use here. With null the former icon
    // size stays.
    ImageList_ = liste;
    if (!liste)
        return;
    const std::optional<QImage> premiere = liste->image(1);
    IconWidth_ = premiere ? premiere->width() : 0;
    IconHeight_ = premiere ? premiere->height() : 0;
}

std::optional<cToolBoxBar> ToolBoxBarCtl::SelectedBar()
{
    if (CountBars() < 1 || SelectedBarIndex_ < 1)
        return std::nullopt;
    return objetBar(SelectedBarIndex_);
}

// The identifier text "bar:item" in two-byte characters, low byte first.
static QByteArray texteUtf16(const QString& t)
{
    QByteArray octets;
    for (QChar c : t) {
        octets.append(char(c.unicode() & 0xFF));
        octets.append(char(c.unicode() >> 8));
    }
    return octets;
}

static QString depuisUtf16(const QByteArray& octets)
{
    QString t;
    // A lone last byte is ignored: 5 bytes give 2 characters. The quint8 casts keep bytes from
    // 0x80 up from turning negative and spoiling the other half.
    for (qsizetype i = 0; i + 1 < octets.size(); i += 2)
        t.append(QChar(char16_t(quint8(octets[i]) | (quint8(octets[i + 1]) << 8))));
    return t;
}

// Has three outcomes: "3:12" gives the item with those ids, a malformed text such as "3:x" or
// "3:12:5" gives an empty result without an error, and well-formed ids that are not found give the
// error of positionsItem().
ResultatTbb<std::optional<cToolItem>> ToolBoxBarCtl::ItemFromDragData(const QByteArray& donnees)
{
    const QString texte = depuisUtf16(donnees);
    const qsizetype deux = texte.indexOf(':');
    // Covers both a missing colon (-1) and an empty bar part (0).
    if (deux <= 0)
        return std::optional<cToolItem>();
    bool ok1 = false, ok2 = false;
    int barId = texte.left(deux).toInt(&ok1);
    int itemId = texte.mid(deux + 1).toInt(&ok2);
    if (!ok1)
        barId = 0;
    if (!ok2)
        itemId = 0;
    if (barId <= 0 || itemId <= 0)
        return std::optional<cToolItem>();
    auto r = positionsItem(barId, itemId);
    if (!r.ok())
        return r.erreur;
    return std::optional(objetItem(r.valeur.first, r.valeur.second));
}

// Returns null if the ids are not found; otherwise the caller receives a new object and has to
// take ownership of it.
QMimeData* ToolBoxBarCtl::donneesGlissement(int barId, int itemId)
{
    auto r = positionsItem(barId, itemId);
    if (!r.ok())
        return nullptr;
    const tToolItem& it = item(r.valeur.first, r.valeur.second);
    auto* d = new QMimeData;
    d->setData(tbbCfItemIdentifier, texteUtf16(QString("%1:%2").arg(barId).arg(itemId)));
    d->setData(tbbCfItemTag, texteUtf16(cp1252::toUnicode(it.Tag)));
    // The plain caption serves drop targets that know neither of the two private formats.
    d->setText(cp1252::toUnicode(it.Caption));
    return d;
}

// ----- Life cycle -----

// A new instance placed in the designer shows sample content.
void ToolBoxBarCtl::InitProperties()
{
    if (InUserMode_)
        return;
    cToolBoxBarCollection barres = Bars();
    auto premiere = barres.Add(std::string("S1"), {}, "Sample Bar 1", -1);
    // Success alone is not enough: the result may be ok and still hold no bar.
    if (premiere.ok() && premiere.valeur) {
        auto items = premiere.valeur->Items();
        if (items.ok() && items.valeur)
            for (int i = 1; i <= 5; ++i)
                items.valeur->Add("S" + std::to_string(i), {}, "Sample Item " + std::to_string(i), -1);
    }
    barres.Add(std::string("S2"), {}, "Sample Bar 2", -1);
}

void ToolBoxBarCtl::ReadProperties(const SacProprietes& sac)
{
    // A stored instance also gets the sample bars in the designer, since bars and items are not
    // kept in the bag. The setters below then apply the stored values, including the font's effect
    // on the bar height.
    InitProperties();
    setBackColor(gdi::Couleur(sac.lireEntier("BackColor", 0x8000000F)));
    setForeColor(gdi::Couleur(sac.lireEntier("ForeColor", 0x80000008)));
    setFont(sac.lirePolice("Font").value_or(PoliceSac{"Arial", 9}));
    setBorderstyle(int(sac.lireEntier("BorderStyle", 0)));
    setScaleMode(int(sac.lireEntier("ScaleMode", 1)));
}

void ToolBoxBarCtl::WriteProperties(SacProprietes& sac)
{
    // The last argument is the default, and a value equal to it is left out of the bag. It has to
    // match the default in ReadProperties(), or an omitted value would come back changed.
    sac.ecrire("BackColor", (long long)BackColor_, (long long)0x8000000F);
    sac.ecrire("ForeColor", (long long)ForeColor_, (long long)0x80000008);
    sac.ecrire("Font", Font_, PoliceSac{"Arial", 9});
    sac.ecrire("BorderStyle", (long long)Borderstyle_, 0LL);
    sac.ecrire("ScaleMode", (long long)ScaleMode_, 1LL);
}

} // namespace controls
