// CLOCK: a pause that keeps the window alive, time and date texts, a seconds
// counter, a minutes-and-seconds formatter and the nine clocks of the
// run-time window, whose ticks run the block of their tag.
#include <QDate>
#include <QLocale>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/hote.h"
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo_horlogeappel.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

namespace
{

Horloge& horloge(double n)
{
    return horloges[static_cast<std::size_t>(borner(std::trunc(n), 0, 8))];
}
int indice(const Horloge& h)
{
    return static_cast<int>(&h - horloges.data());
}

[[gnu::noinline]] std::string etiquette(double script, double bloc)
{
    return numtext::text(script) + ":" + numtext::text(bloc);
}

// The timers take intervals of 0..65535 ms and refuse any other.
[[gnu::noinline]] void fixerintervalle(Horloge& h, double ms)
{
    if (ms < 0 || ms > 65535)
        return;
    h.intervalle = static_cast<int32_t>(ms);
    hote().reglerhorloge(indice(h), h.marche, h.intervalle);
}

// A: the run stays in progress while the window processes its messages;
// the wait sleeps in the event loop instead of spinning.
void pause()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    double ms = std::trunc(valnum);
    if (!(ms > 0))
        return;
    using horlogesys = std::chrono::steady_clock;
    auto fin = horlogesys::now() + std::chrono::duration<double, std::milli>(std::min(ms, 1e12));
    for (auto maintenant = horlogesys::now(); maintenant < fin; maintenant = horlogesys::now()) {
        auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - maintenant).count();
        ceder(static_cast<int>(std::clamp<long long>(reste, 1, 50)));
        if (escprg == 1)
            return;
    }
}

// L: minutes, ":" and the rest, each at least two characters.
std::string minutessecondes(double secondes)
{
    double minutes = std::trunc(secondes / 60);
    double reste = secondes - 60 * minutes;
    auto deux = [](double v) {
        std::string t = numtext::text(v);
        return t.size() < 2 ? "0" + t : t;
    };
    return deux(minutes) + ":" + deux(reste);
}

// The local time now, to the millisecond. The zone is read again when the
// second has changed since the last reading (the system's conversion reads
// its file at every call otherwise): a zone changed meanwhile counts from
// the next second.
std::tm heurelocale(int& millisecondes)
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    static time_t zonelue = -1;
    if (ts.tv_sec != zonelue) {
        ::tzset();
        zonelue = ts.tv_sec;
    }
    std::tm t{};
    ::localtime_r(&ts.tv_sec, &t);
    millisecondes = static_cast<int>(ts.tv_nsec / 1000000);
    return t;
}

// B: "HH:mm:ss".
std::string heuretexte()
{
    int ms;
    const std::tm t = heurelocale(ms);
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return texte;
}

// C: the date in the user's short format, written again when the day changes.
const std::string& datetexte()
{
    int ms;
    const std::tm t = heurelocale(ms);
    const long jour = (t.tm_year + 1900L) * 400 + t.tm_yday;
    static long jourecrit = -1;
    static std::string texte;
    if (jour != jourecrit) {
        texte = cp1252::fromUnicode(QLocale::system().toString(
            QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QLocale::ShortFormat));
        jourecrit = jour;
    }
    return texte;
}

// M: the seconds since midnight, local time, to the millisecond.
double secondesdujour()
{
    int ms;
    const std::tm t = heurelocale(ms);
    return (((t.tm_hour * 60 + t.tm_min) * 60 + t.tm_sec) * 1000 + ms) / 1000.0;
}

// What K calls for each clock (vexo_horlogeappel.h), read again only when
// its tag's bytes changed, whatever changed them (D, G, the window's
// opening). With the routine that reads it and the tags, in as many
// bytes of data as the calls alone took when they kept tags of 23 bytes
// (static_assert below): the data after them keeps its place.
AppelHorloge appelshorloges[9];
int32_t cibleK(int n);
constinit CibleHorloge ciblesK{cibleK, appelshorloges, &horloges[0].etiquette, sizeof(Horloge)};
static_assert(sizeof appelshorloges + sizeof ciblesK <= 9 * 30 + 8 && alignof(AppelHorloge) == 2);

// K's routines lie in a section of their own, after all the program's code
// (cmake/interprete.ld): out of execclock, which is no longer for them,
// they move none of the sections laid after the handlers.
#define HORLOGE_APPELS [[gnu::noinline, gnu::section("horloge_appels")]]

// What K calls through the tag t whose script and block read as those
// numbers (already truncated when `entiers`), kept in a with the tag's
// bytes (a longer tag: none kept).
template <bool entiers>
[[gnu::always_inline]] inline void retenirappel(AppelHorloge& a, const std::string& t, double script,
                                                double bloc)
{
    auto tronque = [](double v) { return entiers ? v : std::trunc(v); };
    auto court = [&](double v) {
        int32_t r = 0;
        numtext::toInt32(tronque(v), r);
        return static_cast<int16_t>(static_cast<uint16_t>(r));
    };
    a.appelle = tronque(script) != 0;
    a.script = court(script);
    a.bloc = court(bloc);
    a.taille = 0xFF;
    if (t.size() <= AppelHorloge::octetsmax) {
        std::memcpy(a.octets, t.data(), t.size());
        a.taille = static_cast<uint8_t>(t.size());
    }
}

// The tag read into a (once per tag).
HORLOGE_APPELS void lireappel(AppelHorloge& a, const std::string& etiquette)
{
    double script, bloc;
    lireetiquette(etiquette, script, bloc);
    retenirappel<false>(a, etiquette, script, bloc);
}

[[gnu::always_inline]] inline const AppelHorloge& appelde(int n)
{
    AppelHorloge& a = appelshorloges[n];
    const std::string& t = horloges[static_cast<std::size_t>(n)].etiquette;
    const bool meme = a.taille <= AppelHorloge::octetsmax && t.size() == a.taille &&
                      std::memcmp(t.data(), a.octets, a.taille) == 0;
    if (!meme) [[unlikely]]
        lireappel(a, t);
    return a;
}

// G's new tag, and what K reads of it (lireappel) kept with it when its two
// numbers, truncated, are whole numbers of at most 15 digits, which the tag
// writes out and reads back exactly: K does not read the tag again.
[[gnu::noinline]] void fixeretiquette(Horloge& h, double script, double bloc)
{
    h.etiquette = etiquette(script, bloc);
    if (std::fabs(script) < 1e15 && std::fabs(bloc) < 1e15)
        retenirappel<true>(appelshorloges[indice(h)], h.etiquette, script, bloc);
}

// Answers true when K called a block.
HORLOGE_APPELS bool appelerhorloge(const Horloge& h)
{
    const AppelHorloge& a = appelde(indice(h));
    if (!a.appelle)
        return false;
    passerenonce();
    execcall(1, a.script, a.bloc);
    return true;
}

// I as a letter of numbers (installerlettrenombres), the handler's I too:
// the interval of the clock that its number, handed in tabargs as it was
// read, names once truncated and held to 0 .. 8. (In a section of its own,
// in the room after another's: K's routines keep their section's size.)
[[gnu::noinline, gnu::section("horloge_intervalles")]] double lettreInombres()
{
    return horloge(tabargs[0]).intervalle;
}

// F and G as letters of numbers too, their numbers truncated: the new
// interval (refused outside 1 .. 65535), the new tag (fixeretiquette).
[[gnu::noinline, gnu::section("horloge_intervalles")]] double lettreFnombres()
{
    if (tabargs[1] > 0)
        fixerintervalle(horloge(tabargs[0]), tabargs[1]);
    return 0;
}
[[gnu::noinline, gnu::section("horloge_intervalles")]] double lettreGnombres()
{
    fixeretiquette(horloge(tabargs[0]), tabargs[1], tabargs[2]);
    return 0;
}

// What K's decoded statement calls for the clock n (vexo_horlogeappel.h):
// the tag's call as appelerhorloge makes it.
HORLOGE_APPELS int32_t cibleK(int n)
{
    // (Room jumped over, which keeps appelerhorloge where it lay: with the
    // calls kept in fewer bytes this routine came out 8 bytes shorter.)
    asm volatile("jmp 1f\n\t.skip 6, 0xcc\n1:");
    const AppelHorloge& a = appelde(n);
    if (!a.appelle || a.script == 0)
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(a.script)) << 16 |
                                static_cast<uint16_t>(a.bloc));
}

// Room of the size that the handlers' code compiled with this file gave
// up when K's routines left execclock (0xd0 bytes), then when its decoded
// statements' target joined them (0xd0 more, the code before execarchive
// shorter), then when I's interval went to lettreInombres (0xb0 more):
// the code from execarchive on, and the sections laid after the handlers,
// keep their places within their pages. To be set again when that code
// changes size.
asm(".pushsection .text.horloge_place,\"axR\",@progbits\n\t.skip 0x1c0, 0xcc\n\t.popsection");

} // namespace

VEXO_INSTALLATION void installerclock()
{
    installerhandler(Instr::CLOCK, execclock);
    installerciblehorloge(&ciblesK);
    installerlettrenombres(Instr::CLOCK, {execclock, 'I', 1, false, true, lettreInombres});
    installerlettrenombres(Instr::CLOCK, {execclock, 'F', 2, true, false, lettreFnombres});
    installerlettrenombres(Instr::CLOCK, {execclock, 'G', 3, true, false, lettreGnombres});
}

void execclock()
{
    switch (lirelettre()) {
    case 'A':
        pause();
        break;
    case 'B':
        outils::rendretexteverif(heuretexte());
        break;
    case 'C':
        outils::rendretexteverif(datetexte());
        break;
    case 'D': {
        lirenombres(4, 1);
        if (etatexec != 0)
            break;
        Horloge& h = horloge(tabargs[0]);
        if (tabargs[1] < 1)
            break;
        fixerintervalle(h, tabargs[1]);
        h.etiquette = etiquette(tabargs[2], tabargs[3]);
        break;
    }
    case 'E': {
        lirenombres(2, 1);
        if (etatexec != 0)
            break;
        Horloge& h = horloge(tabargs[0]);
        h.marche = borner(tabargs[1], 0, 1) == 1;
        hote().reglerhorloge(indice(h), h.marche, h.intervalle);
        break;
    }
    case 'F':
        lirenombres(2, 1);
        if (etatexec == 0)
            lettreFnombres();
        break;
    case 'G':
        lirenombres(3, 1);
        if (etatexec == 0)
            lettreGnombres();
        break;
    case 'H': {
        double n = outils::nombre(0, 8);
        if (etatexec == 0)
            rendrenombre(horloge(n).marche ? 1 : 0);
        break;
    }
    case 'I':
        lirenombres(1, 0);
        if (etatexec == 0)
            rendrenombre(lettreInombres());
        break;
    case 'J': {
        double n = outils::nombre(0, 8);
        if (etatexec != 0)
            break;
        double script, bloc;
        lireetiquette(horloge(n).etiquette, script, bloc);
        rendrenombre(script);
        if (etatexec == 0)
            rendrenombre(bloc);
        break;
    }
    case 'K': {
        double n = outils::nombre(0, 8);
        if (etatexec != 0)
            break;
        if (appelerhorloge(horloge(n)))
            return;
        break;
    }
    case 'L': {
        lireoperande(modenombre);
        if (etatexec != 0)
            break;
        outils::rendretexteverif(minutessecondes(std::trunc(valnum)));
        break;
    }
    case 'M':
        rendrenombre(secondesdujour());
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
