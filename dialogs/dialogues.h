// The program's own message, prompt and choice boxes, as the rest of the
// system calls them. Texts are Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace forms
{
class Form;
}

namespace Module1
{

// 1 while the desktop is in front: the small dialogs then take the desk's
// colours when they load.
extern int16_t stylebureau;

// The last answer of demandetexte, trimmed; emptied each time the prompt opens.
extern std::string reponsedemande;

// Shows entry n of the text table (through nompropre) in the message box,
// modal; returns once the box is closed, after one pass of the event loop.
// A number outside 0..767 shows nothing.
void affichetexte(int n, forms::Form* proprietaire = nullptr);

// The same with a text of the caller's.
void affichemessage(std::string_view message, forms::Form* proprietaire = nullptr);

// Asks for a text in the prompt box: `legende` above the box, `depart` in
// it, `masque` hides the characters typed ("" none), `confirmer` not 0 asks
// for it twice. Returns 1 when the text was validated with Enter (the
// answer, trimmed, is then in reponsedemande), 0 otherwise (reponsedemande
// empty).
int16_t demandetexte(std::string_view legende, std::string_view depart, std::string_view masque,
                     int16_t confirmer, forms::Form* proprietaire = nullptr);

// Colours of the small dialogs: the window and its border.
int32_t couleurfonddialogue();
int32_t couleurborduredialogue();

} // namespace Module1
