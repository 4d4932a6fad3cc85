/*
 * Asks whether to delete an account and leaves the answer in confirme. concevoir resets that
 * answer and lays out the window from message, which must be set before the load; both buttons and
 * Escape then end in repondre, which stores the choice and closes.
 */
#include "dialogs/frmsuppressioncompte.h"

#include "common/nompropre.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{
constexpr float largeursuppression = 6600;
constexpr float hauteursuppression = 2700;
constexpr float margesuppression = 300;
constexpr int32_t encre = 0x404040;
constexpr int32_t rouge = 0x1C1CA8; // the deleting button's text (red in the low byte)
} // namespace

Frmsuppressioncompte::Frmsuppressioncompte() : Form("Frmsuppressioncompte")
{
    Supprimer.onClick = [this] { repondre(true); };
    Annuler.onClick = [this] { repondre(false); };
    // Focus goes to Annuler at load and again at each activation, so that Return does not delete
    // unless the user moves to the other button.
    onLoad = [this] { Annuler.setFocus(); };
    onActivate = [this] { Annuler.setFocus(); };
}

void Frmsuppressioncompte::repondre(bool oui)
{
    // A second answer, once the window has closed, must not change the first.
    if (!isLoaded())
        return;
    confirme = oui;
    unload();
}

void Frmsuppressioncompte::concevoir()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(gdi::Couleur(couleurfonddialogue()));
    setWidth(largeursuppression);
    setHeight(hauteursuppression);
    // Refusal is the starting answer, so a yes from an earlier showing does not remain.
    confirme = false;
    clavierboutons(*this, {&Supprimer, &Annuler}, [this] { repondre(false); });

    Label1.move(margesuppression, 240, largeursuppression - 2 * margesuppression, 330);
    Label1.setBackStyle(0);
    Label1.font().setName("Arial");
    Label1.font().setSize(11);
    Label1.font().setBold(true);
    Label1.setForeColor(gdi::Couleur(encre));
    Label1.setCaption(nompropre(texte(762)));

    Label2.move(margesuppression, 720, largeursuppression - 2 * margesuppression, 1200);
    Label2.setBackStyle(0);
    Label2.setWordWrap(true);
    Label2.font().setName("Arial");
    Label2.font().setSize(9);
    Label2.setForeColor(gdi::Couleur(encre));
    Label2.setCaption(message);

    // Three margins and two equal buttons: (6600 - 900) / 2 = 2850. Annuler starts at 3450 and
    // ends at 6300, one margin from the edge.
    const float l = (largeursuppression - 3 * margesuppression) / 2;
    Supprimer.move(margesuppression, hauteursuppression - 720, l, 480);
    boutondemarrage(Supprimer, rouge);
    Supprimer.setCaption(nompropre(texte(762)));
    Annuler.move(2 * margesuppression + l, hauteursuppression - 720, l, 480);
    boutondemarrage(Annuler, encre);
    Annuler.setCaption(nompropre(texte(18)));

    centrerfenetre(*this);
    arrondifenetre(*this, 20, 1, couleurborduredialogue());
}

} // namespace Module1
