// VOCAL: speaks a text with the program's voice (A) and stops it (B).
#include "platform/forms/application.h"
#include "platform/media/parole.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/son/son.h"
#include "script/interpreter/vexo.h"

namespace Module1
{

// Letter A reads the text, stops any speech still marked as running, then sets both globals before
// the new speech starts. Letter B goes straight to arreteparole, which does nothing unless
// paroleencours is 1. That flag is the state the two letters share.
int16_t paroleencours = 0;
int32_t phrasesparole = 0;

void arreteparole()
{
    if (paroleencours != 1)
        return;
    parole::arreter();
    paroleencours = 0;
    phrasesparole = 0;
    forms::doEvents();
}

} // namespace Module1

namespace Vexo
{

void execvocal()
{
    switch (lirelettre()) {
    case 'A': {
        std::string t;
        if (!gadgets::texte(t))
            return;
        if (Module1::paroleencours == 1)
            Module1::arreteparole();
        // The old speech is already stopped here, so an empty text works as a stop.
        if (t.empty())
            return;
        Module1::paroleencours = 1;
        Module1::phrasesparole = static_cast<int32_t>(t.size());
        parole::dire(t);
        forms::doEvents();
        return;
    }
    case 'B':
        Module1::arreteparole();
        return;
    default:
        return;
    }
}

} // namespace Vexo
