/*
 * Registers the balloon as a fixed control of the run-time window and answers its events. The
 * factory wires a list choice and a close to two handlers, which look the balloon up again through
 * the loaded window and so keep no pointer between events. Closing goes through the visible state:
 * the close handler hides the balloon, and the clean-up stops it and waits until it reads as
 * hidden.
 */
#include "script/runwindow/bulle.h"

#include "controls/infobulle.h"
#include "platform/forms/application.h"
#include "platform/forms/controlarray.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/nettoyage.h"

namespace Vexo
{

namespace
{

constexpr const char* nom = "Bullet";

void choixliste()
{
    controls::InfoBulle* b = bulle();
    FrmVexo1* f = fenetrechargee();
    if (!b || !f)
        return;
    // Stop first and let waiting events run, so that the closing is dealt with before the
    // program's own event starts.
    b->Arreter();
    forms::doEvents();
    f->lancerevenement(static_cast<int16_t>(b->Groupe), static_cast<int16_t>(b->Bloc));
}

void fermeture()
{
    if (controls::InfoBulle* b = bulle())
        b->setVisible(false);
    forms::doEvents();
}

std::unique_ptr<forms::ControlArrayBase> creer(forms::Conteneur& c, const std::string& n)
{
    auto t = std::make_unique<forms::ControlArray<controls::InfoBulle>>(c, n);
    t->on(&controls::InfoBulle::onchoixliste, [](int) { choixliste(); });
    t->on(&controls::InfoBulle::onfermeture, [](int) { fermeture(); });
    return t;
}

// At each load: hidden, 424, 304, 761 x 83 pixels.
void concevoir(forms::Control& c)
{
    c.move(424, 304, 761, 83);
}

// The clean-up closes a balloon still shown and waits until it is hidden.
void fermerbulle()
{
    // A balloon never made is not shown: the clean-up does not make it.
    FrmVexo1* f = fenetrechargee();
    forms::ControlArrayBase* t = f ? f->fixesicree(nom) : nullptr;
    auto* b = t ? dynamic_cast<controls::InfoBulle*>(t->membre(0)) : nullptr;
    if (!b || !b->visible())
        return;
    b->Arreter();
    // Arreter alone is not taken as closed: the wait ends on the visible state, which the close
    // handler clears.
    forms::waitUntil([b] { return !b->visible(); });
}

} // namespace

void installerbulle()
{
    static bool installee = false;
    if (installee)
        return;
    installee = true;
    TableauFixe t;
    t.nom = nom;
    t.surface = Surface::Fenetre;
    t.fabrique.creer = creer;
    t.fabrique.texte = [](forms::Control& c) {
        auto* b = dynamic_cast<controls::InfoBulle*>(&c);
        return b ? b->TitleText() : std::string();
    };
    t.conception = concevoir;
    t.motcle = "BULLET";
    installerfixe(std::move(t));
    ajouternettoyage(2, fermerbulle);
}

// Uses fixe where the clean-up uses fixesicree, so asking here may make the balloon.
controls::InfoBulle* bulle()
{
    FrmVexo1* f = fenetrechargee();
    forms::ControlArrayBase* t = f ? f->fixe(nom) : nullptr;
    return t ? dynamic_cast<controls::InfoBulle*>(t->membre(0)) : nullptr;
}

} // namespace Vexo
