/*
 * Paints a flat button that can also work as a check box, and turns mouse events into its own
 * hover, press and click events. The state in etatbouton_ (0 at rest, 1 under the pointer, 2
 * pressed) and Value_ choose the face colour; Refresh then paints ground, outline, caption, icon
 * and focus frame in that order. Most property setters end in ecrit, which repaints and reports
 * the change. While lecture_ is set Refresh does nothing, so many fields can change without a
 * half-finished picture. Mouse moves and departures go through sourisBougee, presses and releases
 * are handled in souris.
 */
#include "controls/flatbtn.h"

#include "controls/icones.h"
#include "controls/outils.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/texte.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace controls
{

namespace
{

// Every channel at 255; the default colours are mixed towards it.
constexpr gdi::Couleur BLANC = 16777215;

gdi::Couleur faceBouton()
{
    return gdi::GetSysColor(gdi::COLOR_BTNFACE);
}

gdi::Couleur surbrillance()
{
    return gdi::GetSysColor(gdi::COLOR_HIGHLIGHT);
}

} // namespace

FlatBtn::FlatBtn(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

// Moves each of the three colour bytes p percent of the way from c1 to c2: a channel of 200 mixed
// with 0 at 10 gives 180. The result has nothing above the third byte.
gdi::Couleur FlatBtn::melangecouleurs(gdi::Couleur c1, gdi::Couleur c2, double p)
{
    if (!std::isfinite(p))
        return 0;
    gdi::Couleur r = 0;
    for (int k = 0; k < 3; ++k) {
        const int a = int((c1 >> (8 * k)) & 255u), b = int((c2 >> (8 * k)) & 255u);
        const double v = a + (b - a) * p / 100.0;
        // Keeps the rounding within what an int can hold; such a mix gives black, as a p that is
        // not finite does.
        if (!std::isfinite(v) || v < -1e9 || v > 1e9)
            return 0;
        r |= (gdi::Couleur(arrondi(v)) & 255u) << (8 * k);
    }
    return r;
}

void FlatBtn::initialiser()
{
    fondPic_ = 0xFFFFFF;
    suivisouris_ = false;
    Color_ = melangecouleurs(faceBouton(), BLANC, 50);
    BackColor_ = faceBouton();
    MouseOnColor_ = melangecouleurs(surbrillance(), BLANC, 50);
    SelectedColor_ = melangecouleurs(faceBouton(), BLANC, 70);
    Bordure_ = true;
    Enabled_ = true;
    bcouleur_ = 0;
    // In spite of its name this is the pen width of the rounded outline, not a colour.
    HColor_ = 1;
    CheckBox_ = Value_ = focusbouton_ = clicencours_ = pressionPerdue_ = apresDouble_ = false;
    style_ = 0;
    Icone_ = picone_ = tforme_ = ticone_ = talign_ = 0;
    ForeColor_ = 0;
    etatbouton_ = 0;
    image1_ = QImage();
    rectImage1_ = QRect(5, 0, 16, 16);
    image1Visible_ = false;
    // Held while the font is set up, so a repaint asked for meanwhile returns at once. It is
    // released before the two setters below, which go the usual way.
    lecture_ = true;
    font().setName("Arial");
    font().setSize(6.75);
    lecture_ = false;
    setCaption("FlatBtn");
    setShowFocus(true);
}

// ---------------------------------------------------------------- drawing

void FlatBtn::dessinerFond(gdi::Couleur couleuretat)
{
    // Rounded shapes (tforme_ of 2 or more) get only the background colour here, because
    // dessinerContour fills the shape itself. Otherwise the ground is one flat colour when
    // BackColor_ equals Color_, and a shade from BackColor_ to the state colour when they differ.
    const gdi::Dc d = dc();
    const int SW = largeurPx(), SH = hauteurPx();
    // LineTo leaves out its end point, so a line to SW covers the pixels 0 to SW - 1.
    auto rangee = [&](int y, gdi::Couleur c) {
        const gdi::Pen ancien = gdi::SelectObject(d, gdi::CreatePen(gdi::PS_SOLID, 1, c));
        gdi::MoveToEx(d, 0, y);
        gdi::LineTo(d, SW, y);
        gdi::SelectObject(d, ancien);
    };
    auto effacer = [&](gdi::Couleur c) {
        // Remembered because Refresh begins by filling the whole surface with this colour.
        fondPic_ = c;
        gdi::FillRect(d, gdi::Rect{0, 0, SW, SH}, gdi::CreateSolidBrush(c));
    };
    if (tforme_ >= 2) {
        effacer(BackColor_);
        return;
    }
    // The test is on Color_, not on the state colour, so a button with equal colours stays flat
    // under the pointer too.
    if (BackColor_ == Color_) {
        effacer(couleuretat);
        return;
    }
    if (tforme_ != 0) {
        // Two-part shade: down to the face colour at the middle, then back
        // only halfway towards the background colour.
        const int moitie = SH / 2;
        // A button less than two pixels high has no upper half to divide by and takes the state
        // colour directly.
        for (int y = 0; y <= moitie; ++y)
            rangee(y, moitie ? melangecouleurs(BackColor_, couleuretat, 100.0 * y / moitie) : couleuretat);
        // Dividing by the full height makes the way back half as steep: with SH at 20, row 10 is
        // at 100 percent, row 15 at 75 and row 20 at 50.
        for (int y = moitie; y <= SH; ++y) {
            const int d2 = y - moitie;
            rangee(y, SH ? melangecouleurs(BackColor_, couleuretat, 100.0 - 100.0 * d2 / SH) : couleuretat);
        }
        return;
    }
    for (int y = 0; y <= SH; ++y)
        rangee(y, SH ? melangecouleurs(BackColor_, couleuretat, 100.0 * y / SH) : couleuretat);
}

void FlatBtn::dessinerContour(gdi::Couleur couleuretat)
{
    const gdi::Dc d = dc();
    const int SW = largeurPx(), SH = hauteurPx();
    // In bcouleur_ 0 and 1 act as codes: 0 asks for an outline a tenth darker than the face in
    // every state, 1 asks for it when the face is not in its resting colour. Other values are the
    // outline colour itself.
    gdi::Couleur trait = bcouleur_;
    if (bcouleur_ == 0 || (bcouleur_ == 1 && couleuretat != Color_))
        trait = melangecouleurs(couleuretat, 0, 10);
    if (tforme_ >= 2) {
        // The corner size grows with tforme_ but stops at half of each side: 10 on a button of 100
        // by 24 gives corners 20 wide and 12 high.
        int cx = 2 * tforme_, cy = 2 * tforme_;
        cx = std::min(cx, SW / 2);
        cy = std::min(cy, SH / 2);
        const gdi::Pen ancienne =
            gdi::SelectObject(d, gdi::CreatePen(gdi::PS_SOLID, std::max(1, HColor_), trait));
        // This brush paints the face of a rounded button in its state colour, over the plain
        // ground.
        const gdi::Brush ancien = gdi::SelectObject(d, gdi::CreateSolidBrush(couleuretat));
        gdi::RoundRect(d, 0, 0, SW, SH, cx, cy);
        gdi::SelectObject(d, ancien);
        gdi::SelectObject(d, ancienne);
        return;
    }
    const gdi::Pen ancienne = gdi::SelectObject(d, gdi::CreatePen(gdi::PS_SOLID, 1, trait));
    // The empty brush keeps the outline from covering the ground already painted.
    const gdi::Brush ancien = gdi::SelectObject(d, gdi::brosseNulle());
    gdi::RoundRect(d, 0, 0, SW, SH, 2, 2);
    gdi::SelectObject(d, ancien);
    gdi::SelectObject(d, ancienne);
}

void FlatBtn::placerIcone()
{
    if (Icone_ == 0) {
        image1Visible_ = false;
        return;
    }
    const ListeIcones listes[] = {ListeIcones::Petites, ListeIcones::Moyennes, ListeIcones::Grandes};
    // The setter limits ticone_ to 0 to 2 but ReadProperties stores what it reads; out of range,
    // the former size and picture stay and the array is not indexed.
    if (ticone_ >= 0 && ticone_ <= 2) {
        const int taille = tailleIcones(listes[ticone_]);
        rectImage1_.setSize(QSize(taille, taille));
        // An icon that cannot be had becomes a null image, which Refresh skips.
        image1_ = icone(listes[ticone_], Icone_).value_or(QImage());
    }
    const int SW = largeurPx(), SH = hauteurPx();
    // An icon 16 high in a button 24 high starts at 4. The left edge below depends on picone_: 5
    // pixels from the left, centred, or 5 pixels from the right.
    rectImage1_.moveTop((SH - rectImage1_.height()) / 2);
    if (picone_ == 0)
        rectImage1_.moveLeft(5);
    else if (picone_ == 1)
        rectImage1_.moveLeft((SW - rectImage1_.width()) / 2);
    else if (picone_ == 2)
        rectImage1_.moveLeft(SW - rectImage1_.width() - 5);
    image1Visible_ = true;
}

void FlatBtn::Refresh()
{
    // Nothing is drawn during a group of changes, before the control exists or without a valid
    // surface, so callers need not check first.
    if (lecture_ || !exists() || !dc().valide())
        return;
    const gdi::Dc d = dc();
    const int SW = largeurPx(), SH = hauteurPx();
    gdi::FillRect(d, gdi::Rect{0, 0, SW, SH}, gdi::CreateSolidBrush(fondPic_));
    gdi::Couleur couleuretat = Color_;
    // Hover and press come before the checked state, so a checked button under the pointer shows
    // MouseOnColor_.
    if (etatbouton_ == 1 || etatbouton_ == 2)
        couleuretat = MouseOnColor_;
    else if (Value_)
        couleuretat = SelectedColor_;
    dessinerFond(couleuretat);
    if (Bordure_)
        dessinerContour(couleuretat);
    // Has to come before the caption's rectangle is worked out, which uses the icon's width.
    placerIcone();

    // A pressed button moves its caption one pixel right and down.
    const int p = etatbouton_ == 2 ? 1 : 0;
    gdi::Rect r{p, 0, SW + p, SH + p};
    // The caption gives up half the icon's width on the icon's side: for 16 pixels the edge moves
    // 8 and a centred text moves 4. A centred icon takes no room from it.
    if (Icone_ != 0) {
        const int demi = rectImage1_.width() / 2;
        if (picone_ == 0)
            r.left += demi;
        else if (picone_ == 2)
            r.right -= demi;
    }
    const std::string& legende = legendeAffichee();
    gdi::SetTextColor(d, ForeColor_);
    gdi::SetBkMode(d, gdi::TRANSPARENT);
    unsigned drapeaux = gdi::DT_WORDBREAK | gdi::DT_NOPREFIX;
    bool texte = true;
    // 0 centres the caption, 1 and 2 keep it 8 pixels from the left or right edge, and any other
    // value, which only the bag can bring, hides it.
    if (talign_ == 0) {
        drapeaux |= gdi::DT_CENTER;
    } else if (talign_ == 1) {
        r.left += 8;
    } else if (talign_ == 2) {
        r.right -= 8;
        drapeaux |= gdi::DT_RIGHT;
    } else {
        texte = false;
    }
    int h = GetTextHeight(d, legende);
    // A caption wider than the button wraps: its lines stand centred
    // together, not the first one centred and the next ones cut below.
    if (texte && GetTextWidth(d, legende) > r.right - r.left) {
        // DT_CALCRECT measures without drawing, with the same wrapping as the real call, so the
        // height fits the lines that will appear.
        gdi::Rect mesure{0, 0, r.right - r.left, 0};
        h = gdi::DrawText(d, legende, mesure, gdi::DT_CALCRECT | gdi::DT_WORDBREAK | gdi::DT_NOPREFIX);
    }
    // With SH at 24 and a text 12 high the top is 6, or 7 when pressed. A text taller than the
    // button gets a negative top and is cut evenly at both ends.
    r.top = arrondi(SH / 2.0 - h / 2.0 + p);
    if (texte)
        gdi::DrawText(d, legende, r, drapeaux);

    // The icon is painted straight into the surface's image, over the caption. The block ends the
    // painter before anything else draws there.
    if (image1Visible_ && !image1_.isNull()) {
        QPainter peintre(&d.bitmap().image());
        peintre.drawImage(rectImage1_, image1_);
    }
    // The frame stands 2 pixels inside each edge, so a side of 4 or less would leave it nothing to
    // enclose.
    if (ShowFocus_ && focusbouton_ && SW > 4 && SH > 4)
        gdi::DrawFocusRect(d, gdi::Rect{2, 2, SW - 2, SH - 2});
    afficher();
}

int FlatBtn::GetTextWidth(const gdi::Dc& d, std::string_view texte)
{
    return largeurTexte(d, texte);
}

int FlatBtn::GetTextHeight(const gdi::Dc& d, std::string_view texte)
{
    return hauteurTexte(d, texte);
}

// ------------------------------------------------------------- properties

void FlatBtn::ecrit()
{
    // The common end of the setters: the new look is painted before the change is reported.
    Refresh();
    proprieteModifiee();
}

// Caption and Value can be read here like the rest but have no line in the writing group: their
// setters, written out below, have more to do.
CONTROLE_LECTURE(FlatBtn, bool, ShowFocus, ShowFocus_)
CONTROLE_LECTURE(FlatBtn, gdi::Couleur, Color, Color_)
CONTROLE_LECTURE(FlatBtn, gdi::Couleur, ForeColor, ForeColor_)
CONTROLE_LECTURE(FlatBtn, gdi::Couleur, BackColor, BackColor_)
CONTROLE_LECTURE(FlatBtn, int, HColor, HColor_)
CONTROLE_LECTURE(FlatBtn, gdi::Couleur, MouseOnColor, MouseOnColor_)
CONTROLE_LECTURE(FlatBtn, gdi::Couleur, SelectedColor, SelectedColor_)
CONTROLE_LECTURE(FlatBtn, bool, Bordure, Bordure_)
CONTROLE_LECTURE(FlatBtn, bool, Enabled, Enabled_)
CONTROLE_LECTURE(FlatBtn, std::string, Caption, Caption_)
CONTROLE_LECTURE(FlatBtn, int, Icone, Icone_)
CONTROLE_LECTURE(FlatBtn, int, picone, picone_)
CONTROLE_LECTURE(FlatBtn, gdi::Couleur, bcouleur, bcouleur_)
CONTROLE_LECTURE(FlatBtn, int, talign, talign_)
CONTROLE_LECTURE(FlatBtn, int, ticone, ticone_)
CONTROLE_LECTURE(FlatBtn, int, tforme, tforme_)
CONTROLE_LECTURE(FlatBtn, bool, CheckBox, CheckBox_)
CONTROLE_LECTURE(FlatBtn, bool, Value, Value_)

CONTROLE_ECRITURE(FlatBtn, bool, setShowFocus, ShowFocus_, v, ecrit())
CONTROLE_ECRITURE(FlatBtn, gdi::Couleur, setColor, Color_, v, ecrit())
CONTROLE_ECRITURE(FlatBtn, gdi::Couleur, setForeColor, ForeColor_, v, ecrit())
CONTROLE_ECRITURE(FlatBtn, gdi::Couleur, setBackColor, BackColor_, v, ecrit())
CONTROLE_ECRITURE(FlatBtn, int, setHColor, HColor_, v, ecrit())
CONTROLE_ECRITURE(FlatBtn, gdi::Couleur, setMouseOnColor, MouseOnColor_, v, ecrit())
CONTROLE_ECRITURE(FlatBtn, gdi::Couleur, setSelectedColor, SelectedColor_, v, ecrit())
CONTROLE_ECRITURE(FlatBtn, bool, setBordure, Bordure_, v, ecrit())
CONTROLE_ECRITURE(FlatBtn, bool, setEnabled, Enabled_, v, ecrit())
// The icons that every list has: the button shows them in any of the three sizes.
CONTROLE_ECRITURE(FlatBtn, int, setIcone, Icone_, std::clamp(v, 0, nombreIcones(ListeIcones::Grandes)),
                  ecrit())
CONTROLE_ECRITURE(FlatBtn, int, setpicone, picone_, std::clamp(v, 0, 2), ecrit())
CONTROLE_ECRITURE(FlatBtn, gdi::Couleur, setbcouleur, bcouleur_, v, ecrit())
CONTROLE_ECRITURE(FlatBtn, int, settalign, talign_, std::clamp(v, 0, 2), ecrit())
CONTROLE_ECRITURE(FlatBtn, int, setticone, ticone_, std::clamp(v, 0, 2), ecrit())
CONTROLE_ECRITURE(FlatBtn, int, settforme, tforme_, v, ecrit())
CONTROLE_ECRITURE(FlatBtn, bool, setCheckBox, CheckBox_, v, ecrit())

void FlatBtn::setCaption(std::string_view c)
{
    // A new caption drops the text put in by setLegendeAffichee, and does so before the write,
    // whose repaint would otherwise still find it. Setting the same caption again keeps that text.
    if (c != Caption_)
        legendeAffichee_.clear();
    ecrirePropriete(Caption_, std::string(c), [this] { ecrit(); });
}

void FlatBtn::setLegendeAffichee(std::string_view t)
{
    // Changes what the button shows and nothing else: Caption_ stays, no property change is
    // reported, and the bag does not store this text.
    if (t == legendeAffichee_)
        return;
    legendeAffichee_ = std::string(t);
    Refresh();
}

Statut FlatBtn::setValue(bool v)
{
    // A control that cannot be made ready gives the same empty status as success. Outside check
    // box mode the call returns error 5 and Value_ keeps its value.
    if (!assurer())
        return {};
    if (!CheckBox_)
        return Statut{5, "Le boutton n'est pas en mode CheckBox"};
    Value_ = v;
    ecrit();
    return {};
}

// --------------------------------------------------------------- the bag

void FlatBtn::ReadProperties(const SacProprietes& sac)
{
    if (!assurer())
        return;
    // The fields are filled directly, past the setters' limits and change reports, and one repaint
    // at the end shows them together.
    lecture_ = true;
    Color_ = gdi::Couleur(sac.lireEntier("Color", melangecouleurs(faceBouton(), BLANC, 50)));
    Bordure_ = sac.lireBool("Bordure", true);
    Enabled_ = sac.lireBool("Enabled", true);
    Value_ = sac.lireBool("Value", false);
    CheckBox_ = sac.lireBool("CheckBox", false);
    MouseOnColor_ = gdi::Couleur(sac.lireEntier("MouseOnColor", melangecouleurs(surbrillance(), BLANC, 50)));
    BackColor_ = gdi::Couleur(sac.lireEntier("BackColor", faceBouton()));
    ForeColor_ = gdi::Couleur(sac.lireEntier("ForeColor", 0));
    SelectedColor_ = gdi::Couleur(sac.lireEntier("SelectedColor", melangecouleurs(faceBouton(), BLANC, 70)));
    // Without a font in the bag the present one stays.
    if (const auto police = sac.lirePolice("Font"))
        depuisSac(font(), *police);
    Caption_ = sac.lireTexte("Caption", "FlatBtn");
    style_ = sac.lireEntier("Style", 0);
    ShowFocus_ = sac.lireBool("ShowFocus", false);
    Icone_ = int(sac.lireEntier("Icone", 0));
    picone_ = int(sac.lireEntier("Picone", 0));
    ticone_ = int(sac.lireEntier("Ticone", 0));
    talign_ = int(sac.lireEntier("Talign", 0));
    bcouleur_ = gdi::Couleur(sac.lireEntier("Bcouleur", 0));
    tforme_ = int(sac.lireEntier("Tforme", 0));
    HColor_ = int(sac.lireEntier("Hcolor", 1));
    // Must fall before Refresh, which would otherwise return at once.
    lecture_ = false;
    Refresh();
}

void FlatBtn::WriteProperties(SacProprietes& sac)
{
    if (!assurer())
        return;
    using L = long long;
    // The default is computed from the system colours at this moment, just as ReadProperties
    // computes its fallback; the two have to stay alike.
    sac.ecrire("Color", L(Color_), L(melangecouleurs(faceBouton(), BLANC, 50)));
    sac.ecrire("Bordure", Bordure_, true);
    sac.ecrire("Enabled", Enabled_, true);
    sac.ecrire("Value", Value_, false);
    sac.ecrire("CheckBox", CheckBox_, false);
    sac.ecrire("MouseOnColor", L(MouseOnColor_), L(melangecouleurs(surbrillance(), BLANC, 50)));
    sac.ecrire("BackColor", L(BackColor_), L(faceBouton()));
    // The text and selected colours, the font and the style are handed over without a default to
    // compare with.
    sac.ecrire("ForeColor", L(ForeColor_));
    sac.ecrire("SelectedColor", L(SelectedColor_));
    sac.ecrire("Font", versSac(font()));
    sac.ecrire("Caption", Caption_, std::string("FlatBtn"));
    sac.ecrire("Style", L(style_));
    sac.ecrire("ShowFocus", ShowFocus_, false);
    sac.ecrire("Icone", L(Icone_), L(0));
    sac.ecrire("Picone", L(picone_), L(0));
    sac.ecrire("Ticone", L(ticone_), L(0));
    sac.ecrire("Talign", L(talign_), L(0));
    sac.ecrire("Bcouleur", L(bcouleur_), L(0));
    sac.ecrire("Tforme", L(tforme_), L(0));
    sac.ecrire("Hcolor", L(HColor_), L(0));
    Refresh();
}

// ----------------------------------------------------------------- mouse

bool FlatBtn::evenementWidget(QEvent* e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        // The flag is kept right even when the control no longer exists and nothing is drawn.
        focusbouton_ = e->type() == QEvent::FocusIn;
        // The focus leaves as the form unloads: drawing then would load it again.
        if (exists())
            Refresh();
    }
    return ControleUtilisateur::evenementWidget(e);
}

// Follows the pointer with suivisouris_: the first move lights the button, further moves inside
// repaint nothing, and leaving puts it back at rest and raises onMouseOut. dehors marks a
// departure, which raises no onMouseMove.
void FlatBtn::sourisBougee(int bouton, int maj, float x, float y, bool dehors)
{
    if (!Enabled_)
        return;
    if (!dehors)
        onMouseMove.raise(bouton, maj, x, y);
    if (suivisouris_) {
        // The pointer can also be found outside by its position, with no departure reported, as
        // when it is dragged off with a button held.
        const bool dedans = !dehors && x >= 0 && y >= 0 && x <= largeurPx() - 1 && y <= hauteurPx() - 1;
        if (dedans)
            return;
        // The pointer left: tracking ends and a held button no longer counts.
        if (etatbouton_ == 2)
            pressionPerdue_ = true;
        etatbouton_ = 0;
        suivisouris_ = false;
        Refresh();
        onMouseOut.raise();
        return;
    }
    // A pressed button keeps its pressed look when the pointer moves over it.
    if (!dehors && etatbouton_ != 1 && etatbouton_ != 2) {
        etatbouton_ = 1;
        suivisouris_ = true;
        Refresh();
    }
}

bool FlatBtn::souris(QEvent::Type type, QMouseEvent* me)
{
    // A departure carries no mouse event, so it is handled before me is read.
    if (type == QEvent::Leave) {
        sourisBougee(0, 0, -1, -1, true);
        return true;
    }
    const int bouton = boutonSouris(me->button());
    const int maj = etatMaj(me->modifiers());
    const float x = float(me->position().x()), y = float(me->position().y());
    switch (type) {
    case QEvent::MouseMove:
        // After a press was lost by leaving, moves are swallowed until the release or a new press,
        // so the button neither lights up nor reports them.
        if (pressionPerdue_)
            return true;
        // A move has no button of its own, so the set of buttons held down is passed instead.
        sourisBougee(boutonsSouris(me->buttons()), maj, x, y, false);
        return true;
    case QEvent::MouseButtonPress:
        // Clears what an earlier double click or lost press may have left, even on a disabled
        // button.
        apresDouble_ = false;
        pressionPerdue_ = false;
        if (!Enabled_)
            return true;
        etatbouton_ = 2;
        // The pressed face is painted before the handler runs.
        Refresh();
        onMouseDown.raise(bouton, maj, x, y);
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click: the face gets no MouseDown
        // and the release that follows no Click.
        apresDouble_ = true;
        pressionPerdue_ = false;
        return true;
    case QEvent::MouseButtonRelease: {
        // The release that ends a lost press clears the mark and does nothing more: no toggle, no
        // onMouseUp, no onClick.
        if (std::exchange(pressionPerdue_, false))
            return true;
        if (!Enabled_)
            return true;
        // The value turns before onMouseUp and onClick, so their handlers read the new one. The
        // repaint below shows it, hence the change report alone instead of ecrit.
        if (CheckBox_) {
            Value_ = !Value_;
            proprieteModifiee();
        }
        etatbouton_ = 0;
        Refresh();
        onMouseUp.raise(bouton, maj, x, y);
        const bool dedans = x >= 0 && y >= 0 && x < largeurPx() && y < hauteurPx();
        // The double click mark is tested first so that it is cleared whatever the other tests
        // say. Enabled_ is read again because the onMouseUp handler may have changed it, and
        // clicencours_ stops a second click from starting while a handler is still running.
        if (std::exchange(apresDouble_, false) || !dedans || !Enabled_ || clicencours_)
            return true;
        clicencours_ = true;
        // The state is back to 0, so tracking must stop as well: the next move then lights the
        // button again, instead of being taken for one more move inside.
        suivisouris_ = false;
        onClick.raise();
        clicencours_ = false;
        return true;
    }
    default:
        return false;
    }
}

} // namespace controls
