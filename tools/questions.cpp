/*
 * Sets up and shows the shared choice box or text prompt, then turns its outcome into a plain
 * answer.
 */
#include "tools/questions.h"

#include "dialogs/dialogues.h"
#include "dialogs/frmopt1.h"
#include "start/textes.h"

namespace Module1
{

bool confirmer(const std::string& premier, forms::Form* proprietaire, const std::string& question,
               const std::optional<std::string>& second)
{
    Frmopt1& c = forms::instance<Frmopt1>();
    // A box still loaded is unloaded first, before its fields are set for this question.
    if (c.isLoaded())
        c.unload();
    c.typ = 0;
    c.Bouton2.setCaption(premier);
    c.bouton3.setCaption(second.value_or(texte(18)));
    c.question = question;
    // The modal call returns once the box is done, so `result9` is read only afterwards.
    c.show(forms::Modal, proprietaire);
    return c.result9 == 7;
}

std::optional<std::string> reponse(const std::string& legende, const std::string& depart,
                                   forms::Form* proprietaire)
{
    if (demandetexte(legende, depart, "", 0, proprietaire) != 1)
        return std::nullopt;
    return reponsedemande;
}

} // namespace Module1
