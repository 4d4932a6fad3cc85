// TRANSMIT's partners: the tool that a running script addresses, where the
// program was started, the hand-back to the program editor, and the
// program editor's text box as the editor installs it.
#pragma once

#include <cstdint>
#include <string>

namespace Module1
{
// 0 none (the program editor), 1 HTML editor, 2 file finder, 4 image editor,
// 5 book editor, 6 MP3 player. Only the program editor exists so far.
extern int16_t outilactif;
// Where the running program was started (0 none, 1 the program editor ...).
extern int16_t origineexec;
// Hand-back to the program editor; cleared when the run-time window loads.
extern std::string retourtexte, memotexte;
extern int16_t retourmode;
} // namespace Module1

namespace Vexo
{
// The program editor's script text box; the editor installs it. Without one
// the mode-0 exchanges answer as for an absent tool (zeros, empty texts).
class EditeurTexte
{
public:
    virtual ~EditeurTexte() = default;
    virtual std::string texte() = 0;
    virtual void fixertexte(const std::string& t) = 0;
    virtual int debutselection() = 0; // from 0
    virtual int longueurselection() = 0;
    virtual void selectionner(int debut, int longueur) = 0;
    virtual void remplacerselection(const std::string& t) = 0;
    virtual void rafraichir() {}
};
void fixerediteurprogramme(EditeurTexte* e);
} // namespace Vexo
