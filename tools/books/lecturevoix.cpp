/*
 * Reads a page aloud from one button that both starts and stops: `paroleencours` tells which, and
 * is set to 1 before the speech begins.
 */
#include "tools/books/lecturevoix.h"

#include "platform/forms/application.h"
#include "platform/media/parole.h"
#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/son/son.h"

#include <algorithm>

namespace tools::livres
{

void lirehautvoix(ocx::RichTextBox& page)
{
    if (Module1::paroleencours == 1) {
        Module1::arreteparole();
        page.setFocus();
        forms::doEvents();
        return;
    }
    page.setFocus();
    forms::doEvents();
    std::string dit;
    if (cp1252::trim(page.selText()).empty()) {
        const std::string tout = page.text();
        // Held between 0 and the text length, since `substr` throws beyond the end; a caret at the
        // end gives an empty string.
        const std::size_t depart = std::min(std::size_t(std::max(page.selStart(), 0)), tout.size());
        dit = tout.substr(depart);
    } else {
        dit = cp1252::trim(page.selText());
    }
    Module1::paroleencours = 1;
    parole::dire(dit);
    forms::doEvents();
}

} // namespace tools::livres
