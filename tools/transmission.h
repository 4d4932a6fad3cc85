// What a tool window hands the TRANSMIT instruction while it shows: the
// object through which a running program reaches the tool, and, for the
// editors, their text box as the instruction reads and edits it.
#pragma once

#include "desk/etatoutils.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Module1
{

// Keeps `nouveau` in `garde` and hands it to TRANSMIT through `fixer`.
// With none, TRANSMIT is told first that the tool is gone, then the one
// kept goes.
template <class Interface>
void branchertransmission(std::unique_ptr<Interface>& garde,
                          std::type_identity_t<std::unique_ptr<Interface>> nouveau, void (*fixer)(Interface*))
{
    if (!nouveau) {
        fixer(nullptr);
        garde.reset();
        return;
    }
    garde = std::move(nouveau);
    fixer(garde.get());
}

// With `oui`, a new `Objet` over the tool window `fenetre` kept and handed
// to TRANSMIT as above; without, the one kept goes.
template <class Objet, class Interface, class Fenetre>
void branchertransmission(std::unique_ptr<Interface>& garde, bool oui, Fenetre& fenetre,
                          void (*fixer)(Interface*))
{
    branchertransmission(garde, oui ? std::make_unique<Objet>(fenetre) : nullptr, fixer);
}

// An editor's text box (`Zone`: a text box or a rich-text box) as TRANSMIT
// reads and edits it, its text and its selection; each edit is told as a
// change of the state.
template <class Interface, class Zone> class TexteTransmis : public Interface
{
public:
    explicit TexteTransmis(Zone& zone) : zone_(zone) {}

    std::string texte() override { return zone_.text(); }
    void fixertexte(const std::string& t) override
    {
        zone_.setText(t);
        etatachange();
    }
    int debutselection() override { return zone_.selStart(); }
    int longueurselection() override { return zone_.selLength(); }
    void selectionner(int debut, int longueur) override
    {
        zone_.setSelStart(debut);
        zone_.setSelLength(longueur);
    }
    void remplacerselection(const std::string& t) override
    {
        zone_.setSelText(t);
        etatachange();
    }

protected:
    Zone& zone_;
};

} // namespace Module1
