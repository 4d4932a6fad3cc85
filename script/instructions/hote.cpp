// The host of the run, the clocks' settings and the event runs of clock ticks.
#include "script/instructions/hote.h"

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include <cmath>

#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{
// The host used before the first fixerhote() and again after fixerhote(nullptr); hotecourant
// starts on it, so hote() has an object to return from the start.
Hote hotedefaut;
Hote* hotecourant = &hotedefaut;
} // namespace

Hote& hote()
{
    return *hotecourant;
}
void fixerhote(Hote* h)
{
    // The host is kept by address and not owned: it must outlive its installation, or be taken out
    // with fixerhote(nullptr) first. The engine gets the resolved pointer, so both sides talk to
    // the same host.
    hotecourant = h ? h : &hotedefaut;
    fixerhotemoteur(hotecourant);
}

int genreregistrelie(int genrelie)
{
    // Sheet kinds of the ten bindable arrays; the window twin is the next kind.
    static constexpr int feuilles[10] = {
        genres::combo, genres::label, genres::saisie, genres::text, genres::list, -1,
        genres::xlist, genres::codem, genres::grid,   genres::comm};
    if (genrelie < 1 || genrelie > 20)
        return -1;
    // Kinds n and n + 10 share an entry: 7 and 17 both read index 6 (xlist), and 17 then adds 1
    // for the window twin. 6 and 16 read index 5, the -1.
    const int g = feuilles[(genrelie - 1) % 10];
    if (g < 0)
        return -1;
    return genrelie > 10 ? g + 1 : g;
}

std::array<Horloge, 9> horloges;
int16_t drapoccupe = 0;

void ouvrirhorloges()
{
    for (int n = 0; n < 9; ++n) {
        horloges[static_cast<std::size_t>(n)] = Horloge{};
        // The host is told even for a clock that was already stopped, so its timers match the
        // fresh settings whatever they were before.
        hote().reglerhorloge(n, false, 0);
    }
}

void arreterhorloges()
{
    for (int n = 0; n < 9; ++n) {
        Horloge& h = horloges[static_cast<std::size_t>(n)];
        if (!h.marche)
            continue;
        h.marche = false;
        hote().reglerhorloge(n, false, h.intervalle);
    }
}

void lireetiquette(const std::string& etiquette, double& script, double& bloc)
{
    std::string t = cp1252::trim(etiquette);
    std::size_t p = t.find(':');
    if (p == std::string::npos) {
        script = 0;
        // Without a colon the number is the block, not the script: "30" gives script 0, block 30,
        // which executerevenement() refuses.
        bloc = numtext::val(t);
        return;
    }
    script = numtext::val(std::string_view(t).substr(0, p));
    bloc = numtext::val(std::string_view(t).substr(p + 1));
}

bool lireetiquettearrondie(const std::string& etiquette, double& script, double& bloc)
{
    const std::string t = cp1252::trim(etiquette);
    if (t.empty())
        return false;
    lireetiquette(t, script, bloc);
    // Rounding comes before the runner's rounding down to tens, so "19.6:1" becomes 20 and runs
    // script 20, not 10.
    script = numtext::roundHalfEven(script);
    bloc = numtext::roundHalfEven(bloc);
    return true;
}

bool lireetiquetteevt(const std::string& etiquette, int16_t& script, int16_t& bloc)
{
    double s = 0, b = 0;
    script = bloc = 0;
    if (!lireetiquettearrondie(etiquette, s, b))
        return false;
    // A half that does not fit still leaves the answer true: "70000:1" reads as script 0, and the
    // refusal is left to executerevenement().
    if (!numtext::toInt16(s, script))
        script = 0;
    if (!numtext::toInt16(b, bloc))
        bloc = 0;
    return true;
}

bool executerevenement(int32_t script, int32_t bloc, bool large)
{
    if (drapoccupe != 0 || nbscripts == 0 || ptrinstr == 0)
        return false;
    // The division is done in floating point because integer division truncates towards zero: -5
    // would give 0 and not -10.
    const int32_t s = static_cast<int32_t>(std::floor(script / 10.0)) * 10;
    if (s == 0)
        return false;
    // A block beyond 16 bits (END B keeps up to 65,535) reads 0, as in tags.
    int16_t court = 0;
    int32_t b = numtext::toInt16(bloc, court) ? court : 0;
    if (large && bloc >= 32768 && bloc <= 65535)
        b = bloc;
    // Raised before the program starts, so that an event arriving during the run, the yield or
    // finevenement() is turned away by the first test above.
    drapoccupe = 1;
    executer(static_cast<int16_t>(s), b);
    ceder(0);
    hote().finevenement();
    drapoccupe = 0;
    return true;
}

void tichorloge(int n)
{
    if (n < 0 || n > 8)
        return;
    const Horloge& h = horloges[static_cast<std::size_t>(n)];
    int16_t script = 0, bloc = 0;
    if (!h.marche || !lireetiquetteevt(h.etiquette, script, bloc))
        return;
    executerevenement(script, bloc);
}

} // namespace Vexo
