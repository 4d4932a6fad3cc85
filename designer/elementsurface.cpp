/*
 * Shows designer elements as a painted face with an inert instance of the real control laid over
 * it. Values arrive through `InitProperties`, `ReadProperties` or `copierReglages` into the fields
 * that `cles` lists. `appliquerproprietes` then carries them to the face's colour, border and
 * relief. `dessiner` paints that face and calls `montrerreel`, which places the real control and
 * has `appliquerreel` pass it the stored values. A change to a field shows only after these steps
 * have run.
 */
#include "designer/elementsurface.h"

#include "designer/controleinerte.h"
#include "platform/forms/application.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/objets.h"

#include <QMouseEvent>

#include <algorithm>

namespace designer
{

namespace
{

using V = controls::SacProprietes::Valeur;
constexpr int32_t blanc = 0xFFFFFF, gris = 0xEEEEEE;

// Makes a key for a text field. It keeps the field's address, so the field must outlive the key.
ElementSurface::Cle texte(const char* nom, std::string& champ, std::string defaut)
{
    return {nom, &champ, nullptr, V(std::move(defaut))};
}

ElementSurface::Cle nombre(const char* nom, int32_t& champ, long long defaut)
{
    return {nom, nullptr, &champ, V(defaut)};
}

} // namespace

// ---- The frame.

ElementSurface::ElementSurface(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

void ElementSurface::initialiser()
{
    InitProperties();
}

// Properties go first, because `dessiner` paints from the face values they set.
void ElementSurface::redimensionner()
{
    appliquerproprietes();
    dessiner();
}

// Draws without calling `appliquerproprietes`, so a type that needs a certain face colour from the
// start sets it with `setFond` in `valeursinitiales`.
void ElementSurface::InitProperties()
{
    valeursinitiales();
    dessiner();
}

void ElementSurface::ReadProperties(const controls::SacProprietes& sac)
{
    lirecles(cles(), sac);
    appliquerproprietes();
    dessiner();
}

void ElementSurface::WriteProperties(controls::SacProprietes& sac)
{
    ecrirecles(cles(), sac);
}

void ElementSurface::copierReglages(forms::Control& modele)
{
    ControleUtilisateur::copierReglages(modele);
    // A model of another kind gives only the base settings copied above.
    auto* m = dynamic_cast<ElementSurface*>(&modele);
    if (!m)
        return;
    // Every stored value, defaults included, and the face as it stands.
    copiercles(cles(), m->cles());
    // Copied as well, since a type's `appliquerproprietes` need not set all three.
    fond_ = m->fond_;
    bordure_ = m->bordure_;
    relief_ = m->relief_;
    appliquerproprietes();
    dessiner();
}

// Other values are ignored and the last good one stays: 2 after 1 leaves 1.
void ElementSurface::setBordure(int32_t v)
{
    if (v == 0 || v == 1)
        bordure_ = v;
}

void ElementSurface::setRelief(int32_t v)
{
    if (v == 0 || v == 1)
        relief_ = v;
}

void ElementSurface::dessiner()
{
    // Without a widget or an area there is nothing to paint, so callers may draw before the
    // element is built or while its size is zero.
    if (!widgetQt() || largeurPx() <= 0 || hauteurPx() <= 0)
        return;
    const gdi::Rect tout{0, 0, largeurPx(), hauteurPx()};
    if (transparent()) {
        // What the run-time control leaves to its container.
        auto* c = dynamic_cast<forms::Control*>(container());
        // The face takes the container's colour, or its own when the container is not a control.
        // No border is drawn in this case.
        gdi::FillRect(dc(), tout, gdi::CreateSolidBrush(c ? c->backColor() : gdi::Couleur(fond_)));
        afficher();
        montrerreel();
        return;
    }
    gdi::FillRect(dc(), tout, gdi::CreateSolidBrush(gdi::Couleur(fond_)));
    if (bordure_ == 1) {
        // Relief counts only with a border: 1 gives a sunken edge, 0 a black line, and without a
        // border neither is drawn.
        if (relief_ == 1)
            gdi::DrawEdge(dc(), tout, gdi::EDGE_SUNKEN,
                          gdi::BF_LEFT | gdi::BF_TOP | gdi::BF_RIGHT | gdi::BF_BOTTOM);
        else
            gdi::FrameRect(dc(), tout, gdi::CreateSolidBrush(0));
    }
    afficher();
    montrerreel();
}

void ElementSurface::montrerreel()
{
    if (!widgetQt())
        return;
    forms::Control* c = reel();
    if (!c)
        return;
    // Created on the first draw only; later draws reuse the control, fit it to the element's
    // current size and apply the values again.
    if (!c->exists())
        c->creer();
    c->move(0, 0, width(), height());
    appliquerreel();
    c->setVisible(true);
    rendreinerte(*c);
}

// A null event answers false before its button or modifiers are read.
bool ElementSurface::souris(QEvent::Type type, QMouseEvent* me)
{
    // Presses on the inner control come here too.
    return me && leversouris(*this, type, me, boutonSouris(me->button()), etatMaj(me->modifiers()));
}

// ---- ANIMATION.

std::vector<ElementSurface::Cle> ITAnimation::cles()
{
    return {texte("ToolTipText", ToolTipText_, ""), texte("Tag", Tag_, "0:0"),
            nombre("BackColor", BackColor_, gris), nombre("BackStyle", BackStyle_, 1)};
}

void ITAnimation::valeursinitiales()
{
    Tag_ = "0:0";
    BackColor_ = blanc;
    BackStyle_ = 1;
}

forms::Control* ITAnimation::reel()
{
    return &fabriquerreel(reel_);
}

void ITAnimation::appliquerreel()
{
    // `reel_` can be used here because `montrerreel` calls `reel()` before this method.
    reel_->setBackColor(gdi::Couleur(BackColor_));
    // The control gets 0 or 1 whatever is stored: 5 becomes 1 and -3 becomes 0, while the field
    // keeps its value.
    reel_->setBackStyle(std::clamp(BackStyle_, 0, 1));
}

// ---- GIF.

std::vector<ElementSurface::Cle> ITAnimationGif::cles()
{
    return {texte("ToolTipText", ToolTipText_, ""), texte("Tag", Tag_, "0:0"),
            nombre("Autosize", Autosize_, 1)};
}

void ITAnimationGif::valeursinitiales()
{
    Tag_ = "0:0";
    Autosize_ = 1;
}

forms::Control* ITAnimationGif::reel()
{
    return &fabriquerreel(reel_);
}

void ITAnimationGif::appliquerreel()
{
    // Without a file the size stays the element's.
    reel_->setAutoSize(Autosize_ == 1);
}

// ---- PICTURESCROLL.

std::vector<ElementSurface::Cle> ITPictureScroll::cles()
{
    // The colour's default is the face's own colour: the face always shows
    // it, so it is never saved, and a restore gives the fresh face's grey.
    return {texte("ToolTipText", ToolTipText_, ""), texte("Tag", Tag_, "0:0"),
            nombre("BackColor", BackColor_, fond_), nombre("BorderStyle", Borderstyle_, 1)};
}

void ITPictureScroll::valeursinitiales()
{
    Tag_ = "0:0";
    // Starts from the face's present colour, so applying the properties afterwards does not change
    // it.
    BackColor_ = fond_;
    Borderstyle_ = 1;
}

bool ITPictureScroll::appliquerproprietes()
{
    setFond(BackColor_);
    setBordure(Borderstyle_);
    return true;
}

forms::Control* ITPictureScroll::reel()
{
    return &fabriquerreel(reel_);
}

void ITPictureScroll::appliquerreel()
{
    reel_->setBackColor(gdi::Couleur(BackColor_));
    // Clamped, unlike the face: a stored 5 gives the control border 1, while `setBordure` ignores
    // it and keeps the former border.
    reel_->setBorderStyle(std::clamp(Borderstyle_, 0, 1));
}

// ---- IMAGE.

std::vector<ElementSurface::Cle> ITImage::cles()
{
    return {texte("ToolTipText", ToolTipText_, ""), texte("Tag", Tag_, "0:0"), nombre("Stretch", Stretch_, 0),
            nombre("Appearance", Appearance_, 0), nombre("BorderStyle", Borderstyle_, 1)};
}

void ITImage::valeursinitiales()
{
    // Set here because this type's `appliquerproprietes` leaves the background alone.
    setFond(blanc);
    Tag_ = "0:0";
    Stretch_ = Appearance_ = 0;
    Borderstyle_ = 1;
}

bool ITImage::appliquerproprietes()
{
    setRelief(Appearance_);
    setBordure(Borderstyle_);
    // Pending events run here, before the caller draws, so their handlers can find the new face
    // values not yet painted.
    forms::doEvents();
    return true;
}

forms::Control* ITImage::reel()
{
    return &fabriquerreel(reel_);
}

void ITImage::appliquerreel()
{
    reel_->setAppearance(Appearance_);
    reel_->setBorderStyle(Borderstyle_);
    reel_->setStretch(Stretch_ == 1);
}

// ---- TEXTBOXRTF.

std::vector<ElementSurface::Cle> ITTextBoxRTF::cles()
{
    return {texte("ToolTipText", ToolTipText_, ""), texte("Tag", Tag_, "0:0"),
            nombre("BackColor", BackColor_, blanc), texte("FontName", FontName_, "Arial"),
            nombre("FontSize", FontSize_, 9),       nombre("BorderStyle", Borderstyle_, 1)};
}

void ITTextBoxRTF::valeursinitiales()
{
    setFond(blanc);
    Tag_ = "0:0";
    FontName_ = "Arial";
    BackColor_ = blanc;
    Borderstyle_ = 1;
    FontSize_ = 9;
}

bool ITTextBoxRTF::appliquerproprietes()
{
    setBordure(Borderstyle_);
    setFond(BackColor_);
    forms::doEvents();
    return true;
}

forms::Control* ITTextBoxRTF::reel()
{
    return &fabriquerreel(reel_);
}

// The font reaches only the inner control; the face shows just the colour and border.
void ITTextBoxRTF::appliquerreel()
{
    reel_->font().setName(FontName_);
    reel_->font().setSize(FontSize_);
    reel_->setBorderStyle(Borderstyle_);
    reel_->setBackColor(gdi::Couleur(BackColor_));
}

// ---- DHTMLEDIT.

std::vector<ElementSurface::Cle> ITDhtmlEdit::cles()
{
    return {texte("ToolTipText", ToolTipText_, ""), nombre("Appearence", Appearence_, 0)};
}

void ITDhtmlEdit::valeursinitiales()
{
    setFond(blanc);
    Appearence_ = 0;
}

bool ITDhtmlEdit::appliquerproprietes()
{
    // 0 gives a flat border, 1 a sunken one, and 2 or more no border at all. A negative value
    // takes the first branch, where `setRelief` ignores it and the former relief stays.
    if (Appearence_ < 2) {
        setRelief(Appearence_);
        setBordure(1);
    } else {
        setRelief(0);
        setBordure(0);
    }
    setFond(blanc);
    return true;
}

forms::Control* ITDhtmlEdit::reel()
{
    return &fabriquerreel(reel_);
}

void ITDhtmlEdit::appliquerreel()
{
    // The control knows only 0 and 1 here, so the borderless look 2 reaches it as 0.
    reel_->setAppearance(Appearence_ == 1 ? 1 : 0);
}

// ---- WEBBROWSER.

std::vector<ElementSurface::Cle> ITWebBrowser::cles()
{
    // Only the tooltip is stored, so this type has no values of its own to pass to the browser
    // control.
    return {texte("ToolTipText", ToolTipText_, "")};
}

void ITWebBrowser::valeursinitiales()
{
    setFond(blanc);
}

forms::Control* ITWebBrowser::reel()
{
    return &fabriquerreel(reel_);
}

// ---- MSCHART.

std::vector<ElementSurface::Cle> ITMSChart::cles()
{
    // This type's border key is spelt `Borderstyle`, where the others here use `BorderStyle`; it
    // is the name the value is saved under.
    return {texte("ToolTipText", ToolTipText_, ""), texte("Tag", Tag_, "0:0"), nombre("Legende", Legende_, 0),
            nombre("Borderstyle", Borderstyle_, 1)};
}

void ITMSChart::valeursinitiales()
{
    setFond(blanc);
    Tag_ = "0:0";
    Legende_ = 0;
    Borderstyle_ = 1;
}

bool ITMSChart::appliquerproprietes()
{
    setBordure(Borderstyle_);
    forms::doEvents();
    return true;
}

forms::Control* ITMSChart::reel()
{
    return &fabriquerreel(reel_);
}

void ITMSChart::appliquerreel()
{
    // Any value from 1 up shows the legend; 0 and negative values hide it.
    reel_->setShowLegend(Legende_ >= 1);
    reel_->Refresh();
}

} // namespace designer
