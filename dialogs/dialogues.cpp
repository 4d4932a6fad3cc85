/*
 * Runs the message and prompt boxes as blocking calls on one shared instance of each form. A call
 * unloads an instance still open, fills its fields, shows it modally and lets the event loop run
 * once before it returns. The prompt's answer travels from the form's Chaine to the global
 * reponsedemande.
 */
#include "dialogs/dialogues.h"

#include "common/nompropre.h"
#include "dialogs/fmsgbox.h"
#include "dialogs/frmrequete.h"
#include "platform/forms/application.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

int16_t stylebureau = 0;
std::string reponsedemande;

// The desk's pale scheme of the dialogs.
static constexpr int32_t fondbureau = 0xAEF0F4;

int32_t couleurfonddialogue()
{
    return stylebureau == 1 ? fondbureau : couleurfenetre;
}

int32_t couleurborduredialogue()
{
    return couleurbordure;
}

void affichemessage(std::string_view message, forms::Form* proprietaire)
{
    fmsgbox& boite = forms::instance<fmsgbox>();
    if (boite.isLoaded())
        boite.unload(); // a box still open from an earlier message gives way
    boite.lemes = std::string(message);
    boite.show(forms::Modal, proprietaire);
    forms::doEvents();
}

void affichetexte(int n, forms::Form* proprietaire)
{
    if (n < 0 || n > nbtextes)
        return;
    affichemessage(texte(n), proprietaire);
}

int16_t demandetexte(std::string_view legende, std::string_view depart, std::string_view masque,
                     int16_t confirmer, forms::Form* proprietaire)
{
    // Emptied before the arguments are copied, so none of them may be a view of reponsedemande
    // itself.
    reponsedemande.clear();
    Frmrequete& requete = forms::instance<Frmrequete>();
    if (requete.isLoaded())
        requete.unload();
    requete.Legende1 = std::string(legende);
    requete.leno = std::string(depart);
    requete.pas = std::string(masque);
    requete.cod = confirmer;
    requete.show(forms::Modal, proprietaire);
    forms::doEvents();
    // cod carries confirmer in and the outcome out; any value but 1 leaves reponsedemande empty.
    if (requete.cod != 1)
        return 0;
    reponsedemande = requete.Chaine;
    return 1;
}

} // namespace Module1
