#include "desk/legendes.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/textes.h"

#include <algorithm>
#include <array>

namespace Module1
{

namespace
{

// The entry that a text names by the number at its start (blanks skipped,
// a fraction to the nearest whole number, halves to even, nothing readable
// giving 0); none outside 0..767.
std::optional<std::string> entree(const std::string& s)
{
    const double n = numtext::roundHalfEven(numtext::val(s));
    if (n < 0 || n > nbtextes)
        return std::nullopt;
    return texte(int(n));
}

bool legendeTraduisible(std::string_view type)
{
    static constexpr std::array<std::string_view, 5> types = {"ThemeButton", "Menu", "FlatBtn", "Label",
                                                              "CheckBox"};
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The kinds that never hold the focus keep their tab stop.
bool sansTabulation(std::string_view type)
{
    static constexpr std::array<std::string_view, 16> types = {
        "WebBrowser",  "Cadres",  "ScriptControl", "Shape",       "Label", "Timer",
        "ImageList",   "Toolbar", "Frame",         "Line",        "Image", "Adodc",
        "ProgressBar", "Form",    "Menu",          "CommonDialog"};
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

std::optional<std::string> legendetraduite(std::string_view legende)
{
    std::string s(legende);
    std::optional<std::string> resultat;
    if (!s.empty() && s.front() == '!') {
        std::erase(s, '!');
        resultat = entree(s);
    }
    if (!s.empty() && s.front() == '#') {
        std::erase(s, '#');
        if (auto e = entree(s))
            resultat = cp1252::upper(*e);
    }
    return resultat;
}

void traduirelegendes(forms::Form& fenetre)
{
    for (forms::Control* c : fenetre.controls()) {
        const std::string_view type = c->typeName();
        if (!sansTabulation(type))
            c->setTabStop(false);
        if (!legendeTraduisible(type))
            continue;
        if (auto legende = c->captionIfAny())
            if (auto nouvelle = legendetraduite(*legende))
                c->setCaptionIfAny(*nouvelle);
    }
}

} // namespace Module1
