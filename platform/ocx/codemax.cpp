/*
 * Implements the CodeMax element, whose editing area is created late inside a frame. The members
 * hold every setting and the text, so the setters work before the area exists; construireZone then
 * applies them all to it. Once the area is there it holds the current text, which is copied back
 * when the text is read or the window is released.
 */
#include "platform/ocx/codemax.h"

#include "platform/gdi/couleurs.h"
#include "platform/ocx/cadrediffere.h"
#include "platform/ocx/zonecode.h"
#include "platform/text/cp1252.h"

#include <Qsci/qsciscintillabase.h>

#include <QFrame>

namespace ocx
{

CodeMax::~CodeMax() = default;

void CodeMax::reinitialiser()
{
    zone_ = nullptr;
    cadre_ = nullptr;
    texte_.clear();
}

void CodeMax::liberer()
{
    // The typed text lives only in the area, so it is saved before the pointers are dropped; the
    // next area starts from it.
    if (zone_)
        texte_ = cp1252::fromUnicode(zone_->texte());
    zone_ = nullptr;
    cadre_ = nullptr;
}

QWidget* CodeMax::construireWidget(QWidget* parent)
{
    cadre_ = new CadreDiffere(parent, [this] { construireZone(); });
    return cadre_;
}

void CodeMax::construireZone()
{
    // May be called both by the first show and by style(); the second call finds the area and does
    // nothing.
    if (zone_ || !cadre_)
        return;
    code::Module* module = code::module();
    if (!module)
        return;
    zone_ = module->creerCodeMax(cadre_);
    QWidget* zone = zone_->widget();
    zone_->setTexte(cp1252::toUnicode(texte_));
    // Sends the stored value again, now that there is an area to receive it.
    setLineNumbers(numeros_);
    // The border comes before the appearance, which looks at the frame's shape and leaves an area
    // without a frame alone.
    appliquerBordure();
    appliquerApparenceZone();
    appliquerLexique();
    cadre_->accueillir(zone);
    suivreNouveauxEnfants();
}

void CodeMax::appliquerApparence()
{
    Control::appliquerApparence();
    // From here the control's appearance overrides the frame: border style 8, a raised panel,
    // becomes sunken or flat until setBorderStyle is called again.
    bordureRetouchee_ = true;
    appliquerApparenceZone();
    appliquerLexique();
}

void CodeMax::appliquerApparenceZone()
{
    if (!zone_)
        return;
    auto* zone = static_cast<QFrame*>(zone_->widget());
    cadre_->passerFocus(zone);
    if (bordureRetouchee_)
        CadreDiffere::encadrer(zone, appearance());
}

void CodeMax::appliquerLexique()
{
    if (!zone_)
        return;
    // Scintilla sizes its styles in points.
    QFont police = font().qfont();
    // A font set in pixels has no point size; at 96 pixels per inch, 16 pixels make 12 points.
    if (police.pointSizeF() <= 0 && police.pixelSize() > 0)
        police.setPointSizeF(police.pixelSize() * 72.0 / 96.0);
    zone_->setLangage(coloration_ ? langage_ : std::string(), police, gdi::versQColor(backColor()),
                      gdi::versQColor(foreColor()));
}

void CodeMax::appliquerBordure()
{
    auto* cadre = zone_ ? static_cast<QFrame*>(zone_->widget()) : nullptr;
    if (!cadre)
        return;
    switch (bordure_) {
    case 1:
        cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case 2:
        cadre->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        break;
    case 4:
        cadre->setFrameStyle(QFrame::Box | QFrame::Raised);
        break;
    case 8:
        cadre->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case 10:
        cadre->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        break;
    default:
        cadre->setFrameStyle(QFrame::NoFrame);
    }
}

std::string CodeMax::text()
{
    if (zone_)
        texte_ = cp1252::fromUnicode(zone_->texte());
    return texte_;
}

void CodeMax::setText(std::string_view t)
{
    texte_ = std::string(t);
    if (zone_)
        zone_->setTexte(cp1252::toUnicode(texte_));
}

void CodeMax::setBorderStyle(int v)
{
    bordure_ = v;
    bordureRetouchee_ = false;
    appliquerBordure();
}

void CodeMax::setColorSyntax(bool v)
{
    coloration_ = v;
    appliquerLexique();
}

void CodeMax::setLanguage(std::string_view nom)
{
    langage_ = std::string(nom);
    appliquerLexique();
}

void CodeMax::setLineNumbers(bool v)
{
    numeros_ = v;
    if (zone_)
        zone_->setNumeros(v);
}

int CodeMax::style(int position)
{
    if (!assurer())
        return 0;
    construireZone();
    if (!zone_)
        return 0;
    // Scintilla styles text only as it needs to show it, so the whole text is coloured before a
    // style is read. The position counts UTF-8 bytes.
    zone_->recolorer();
    return int(zone_->envoyer(QsciScintillaBase::SCI_GETSTYLEAT, long(position)));
}

void CodeMax::copierReglages(Control& modele)
{
    Control::copierReglages(modele);
    auto* m = dynamic_cast<CodeMax*>(&modele);
    if (!m)
        return;
    setBorderStyle(m->bordure_);
    // Assigned directly because setLanguage, just after, applies the switch and the language
    // together.
    coloration_ = m->coloration_;
    setLanguage(m->langage_);
    setLineNumbers(m->numeros_);
}

} // namespace ocx
