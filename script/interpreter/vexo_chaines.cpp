// The 26 string operations: s$(letter, operands...) reads, changes or
// measures the string variable s$; some hand a number to the numeric
// variable given as their last operand.
#include <algorithm>
#include <array>

#include "common/decodeutf8.h"
#include "common/dsencrypt.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_formeformule.h"
#include "script/interpreter/vexo_interne.h"

namespace Vexo
{

namespace
{

int32_t slotdest = 0;
int16_t nomdest = 0;

std::string texte()
{
    return liretextevar(slotdest, nomdest);
}
void ecrire(const std::string& t)
{
    ecriretextevar(slotdest, nomdest, t);
}

bool nombre(double bas, double haut, double& v)
{
    v = lirenombre(bas, haut, true);
    return etatexec == 0;
}
bool chaine(std::string& t)
{
    lireoperande(modetexte);
    t = valtexte;
    return etatexec == 0;
}
void resultat(double v)
{
    rendrenombre(v);
}

} // namespace

std::string remplacertexte(std::string s, const std::string& f, const std::string& r)
{
    if (f.empty())
        return s;
    std::string out;
    std::size_t p = 0, q;
    while ((q = s.find(f, p)) != std::string::npos) {
        out.append(s, p, q - p);
        out += r;
        p = q + f.size();
    }
    out.append(s, p, std::string::npos);
    return out;
}

bool gardertexte(const std::string& t, double cote, double n, std::string& r)
{
    const auto k = static_cast<std::size_t>(borner(n, 0, 65535));
    if (t.empty() || (k != 0 && k >= t.size()))
        return false;
    r = k == 0 ? std::string() : borner(cote, 0, 1) == 0 ? t.substr(0, k) : t.substr(t.size() - k);
    return true;
}

double comparertexte(std::string t, std::string s, double ci)
{
    if (ci == 1) {
        t = cp1252::lower(t);
        s = cp1252::lower(s);
    }
    return t == s ? 1 : 0;
}

double positiondans(std::string_view t, std::string_view s, double ci, double debut)
{
    if (t.empty() || debut == 0)
        return 0;
    if (s.empty())
        return debut;
    if (debut > static_cast<double>(t.size()))
        return 0;
    const auto depuis = static_cast<std::size_t>(debut) - 1;
    if (ci != 1) {
        const std::size_t p = t.find(s, depuis);
        return p == std::string::npos ? 0 : static_cast<double>(p + 1);
    }
    // Without regard to case: each place compared through the table of
    // small letters, the texts left as they are.
    for (std::size_t p = depuis; p + s.size() <= t.size(); ++p) {
        if (cp1252::equalsNoCase(t.substr(p, s.size()), s))
            return static_cast<double>(p + 1);
    }
    return 0;
}

double positiontexte(std::string t, std::string s, double ci, double debut)
{
    return positiondans(t, s, ci, debut);
}

namespace
{

constexpr char chiffreshexa[] = "0123456789ABCDEF";

// v's hexadecimal digits in capitals, without leading zeros ("0" for 0),
// written over r.
void ecrirehexa(uint32_t v, std::string& r)
{
    char buf[8];
    char* p = buf + sizeof buf;
    do {
        *--p = chiffreshexa[v & 15];
        v >>= 4;
    } while (v != 0);
    r.assign(p, buf + sizeof buf);
}

void opA()
{
    double m;
    if (!nombre(0, 4, m))
        return;
    std::string t = texte();
    if (outilschemin(t, static_cast<int>(m)))
        ecrire(t);
}

void opB()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    std::string t = texte();
    ajouterblancs(t, static_cast<int>(borner(tabargs[0], 0, 6)),
                  static_cast<int>(borner(tabargs[1], 1, 65535)));
    ecrire(t);
}

void opD()
{
    double ci;
    std::string c;
    if (!nombre(0, 1, ci) || !chaine(c))
        return;
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    const double p = std::trunc(valnum);
    resultat(positionarriere(texte(), c, ci, p));
}

void opF()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    std::string r;
    if (gardertexte(texte(), tabargs[0], tabargs[1], r))
        ecrire(r);
}

void opG()
{
    resultat(valeurformule(texte()));
}

// I, J and X read their operands up to the end of the statement; with none
// (`s$(X)`), nothing is read: the next statement's first byte is no operand.
void opI()
{
    std::string t = texte();
    while (!finenonce(octet(ptrinstr))) {
        std::string s;
        if (!chaine(s))
            return;
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        double p = std::trunc(valnum);
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        double l = std::trunc(valnum);
        if (!s.empty()) {
            std::size_t lp = static_cast<std::size_t>(borner(p, 1, 65535));
            std::size_t ll = static_cast<std::size_t>(borner(l, 1, static_cast<double>(s.size())));
            if (lp <= s.size())
                t += s.substr(lp - 1, ll);
        }
    }
    ecrire(t);
}

void opJX(bool garder)
{
    std::string t = garder ? texte() : std::string();
    while (!finenonce(octet(ptrinstr))) {
        std::string s;
        if (!chaine(s))
            return;
        t += s;
    }
    ecrire(t);
}

void opK()
{
    double k;
    if (!nombre(0, 9, k))
        return;
    std::string t = texte();
    retoucher(t, static_cast<int>(k));
    ecrire(t);
}

void opW()
{
    std::string r;
    if (hexadecimal(texte(), r))
        ecrire(r);
}

} // namespace

bool majusculeinitiale(std::string& t)
{
    std::string s = cp1252::trim(t);
    if (s.empty())
        return false;
    s[0] = cp1252::upper(s[0]);
    t.swap(s);
    return true;
}

bool hexadecimal(const std::string& t, std::string& r)
{
    int32_t v;
    if (!numtext::toInt32(numtext::val(cp1252::trimmed(t)), v))
        return false;
    ecrirehexa(static_cast<uint32_t>(v), r);
    return true;
}

void ecrireoctets(double x, std::string& t)
{
    x = tronquer(x);
    if (!(x >= -2147483648.0 && x <= 2147483647.0) || x == 0) {
        t.assign(1, '\0');
        return;
    }
    const auto v = static_cast<uint32_t>(static_cast<int32_t>(x));
    const std::size_t n = v >= 1u << 24 ? 4 : v >= 1u << 16 ? 3 : v >= 1u << 8 ? 2 : 1;
    const char octets[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                            static_cast<char>(v)};
    t.assign(octets + 4 - n, n);
}

double lireoctets(std::string_view t, int n)
{
    if (t.empty())
        return 0;
    uint32_t v = 0;
    uint8_t c = 0;
    for (int k = 0; k < n; ++k) {
        if (static_cast<std::size_t>(k) < t.size())
            c = static_cast<uint8_t>(t[static_cast<std::size_t>(k)]);
        v = v << 8 | c;
    }
    if (n <= 2)
        return static_cast<int16_t>(static_cast<uint16_t>(v));
    if (n == 4)
        return static_cast<int32_t>(v);
    return v;
}

namespace
{

// A formula text as operation G read it: the text as it was given, what it
// reads (no blanks around it, its round brackets as square ones) and the
// form of that, compiled. A form depends on its text alone, its words'
// variables being searched again whenever the names change.
struct TexteFormule {
    std::string texte;
    std::string lu;
    Vexo2::FormeFormule forme;
    bool nul = true; // empty, or brackets that do not pair: 0
    bool vu = false; // found again since the place to replace last passed it
};

// The last texts read, the last one found looked at first. A new text
// takes the place of the oldest one not found again since that place last
// passed it (the others are passed, and marked so): a text read once, as a
// text built anew at some passes of a loop is, replaces the one read once
// before it, not the texts read again at every few passes.
struct TextesFormules {
    static constexpr unsigned taille = 8;
    std::array<TexteFormule, taille> textes;
    unsigned prochain = 0;
    unsigned dernier = 0;
};

// Made at the first formula read. (After all the program's other zeroed
// data, in .lbss, which the link lays after .bss: no other variable moves.)
[[gnu::section(".lbss.textes_formules")]] TextesFormules* textesformules = nullptr;

bool lememe(const std::string& a, std::string_view t)
{
    return a.size() == t.size() && Vexo2::formule::memesoctets(a.data(), t.data(), t.size());
}

// The text t read into the place of the oldest (out of the interpreter's
// routines, in the room after the last of them: cmake/interprete.ld).
[[gnu::noinline, gnu::no_reorder, gnu::section("formules_textes")]] const TexteFormule&
lireformuletexte(std::string_view t)
{
    if (textesformules == nullptr)
        textesformules = new TextesFormules;
    TextesFormules& c = *textesformules;
    while (c.textes[c.prochain].vu) {
        c.textes[c.prochain].vu = false;
        c.prochain = (c.prochain + 1) % TextesFormules::taille;
    }
    c.dernier = c.prochain;
    c.prochain = (c.prochain + 1) % TextesFormules::taille;
    TexteFormule& f = c.textes[c.dernier];
    f.texte.assign(t);
    std::size_t debut = 0, fin = t.size();
    while (debut < fin && t[debut] == ' ') // the blanks cp1252::trim takes off
        ++debut;
    while (fin > debut && t[fin - 1] == ' ')
        --fin;
    f.lu.assign(t.data() + debut, fin - debut);
    long ouverts = 0;
    for (char& k : f.lu) {
        if (k == '(')
            k = '[';
        if (k == ')')
            k = ']';
        ouverts += k == '[' ? 1 : k == ']' ? -1 : 0;
    }
    f.nul = f.lu.empty() || ouverts != 0;
    if (f.nul) {
        f.forme.valable = false;
        f.forme.programme.clear();
        return f;
    }
    Vexo2::lireformetexte(f.lu, f.forme);
    return f;
}

// lireformuletexte keeps the room it took when it replaced the oldest text
// and counted the brackets by std::count (its bytes after its code;
// no_reorder keeps this statement after it), and the constants of that
// count stay among the program's: the routines after it in the room of the
// run's other routines and the data after those constants keep their
// places.
asm(".pushsection formules_textes,\"ax\",@progbits\n"
    "\t.skip 0x52b, 0xcc\n"
    "\t.popsection\n"
    "\t.pushsection .rodata.cst16,\"aM\",@progbits,16\n"
    "\t.balign 16\n"
    "\t.fill 16, 1, 0x5b\n"
    "\t.fill 16, 1, 0x01\n"
    "\t.fill 16, 1, 0x5d\n"
    "\t.popsection");

[[gnu::always_inline]] inline const TexteFormule& formuletexte(std::string_view t)
{
    if (TextesFormules* c = textesformules) {
        if (TexteFormule& d = c->textes[c->dernier]; lememe(d.texte, t)) {
            d.vu = true;
            return d;
        }
        for (unsigned k = 0; k < TextesFormules::taille; ++k) {
            if (lememe(c->textes[k].texte, t)) {
                c->dernier = k;
                c->textes[k].vu = true;
                return c->textes[k];
            }
        }
    }
    return lireformuletexte(t);
}

} // namespace

[[gnu::no_reorder]] double valeurformule(std::string_view t)
{
    // The form of the text as the text evaluator would read it, kept with
    // the last texts read; the text evaluator where the form gives up.
    const TexteFormule& f = formuletexte(t);
    if (f.nul)
        return 0;
    double r;
    if (f.forme.valable && Vexo2::evaluertexte(f.forme, f.lu, r))
        return r;
    return Vexo2::evalueformule(f.lu, 1);
}

// valeurformule keeps the room of the routine it was when it parsed every
// text (0x67b bytes, filled after its code; no_reorder keeps this statement
// after it): the routines after it keep their places, which the run of
// other loops is sensitive to (CALL, CHOICE and IF loops lost 16 to 30 %
// with them 0x400 bytes and a page earlier). The reading of a new text and
// the compiling of its form lie out of the run's routines (formules_textes),
// so that compilerforme has no copy of its own among them.
asm(".pushsection .text._ZN4Vexo13valeurformuleESt17basic_string_viewIcSt11char_traitsIcEE,\"ax\",@progbits\n"
    "\t.skip 0x455, 0xcc\n"
    "\t.popsection");

bool outilschemin(std::string& t, int m)
{
    if (t.empty())
        return false;
    std::string r;
    switch (m) {
    case 0:
        for (std::size_t k = t.size(); k-- > 0;) {
            if (t[k] == ':') {
                r = cp1252::trim(std::string_view(t).substr(0, k + 1));
                break;
            }
            if (t[k] == '\\') {
                r = cp1252::trim(std::string_view(t).substr(0, k));
                break;
            }
            if (k == 0)
                return false;
        }
        break;
    case 1: // no short form of paths here: an existing path stands as it is
        if (!fichiers::existe(t))
            t.clear();
        return true;
    case 2:
        r = fichiers::existe(t) ? cp1252::lower(t) : std::string();
        break;
    case 3: {
        const std::string s = cp1252::trim(t);
        if (s.empty())
            return false;
        Module1::chiffreurprogramme.KeyString(clescript);
        r = Module1::chiffreurprogramme.Encrypt(s);
        break;
    }
    default: {
        const std::string s = cp1252::trim(t);
        if (s.empty())
            return false;
        if (s.find("\xC3\xA9") == std::string::npos && s.find("\xC3\xAA") == std::string::npos &&
            s.find("\x80\x99") == std::string::npos)
            return false;
        r = Module1::decodeutf8(s);
        break;
    }
    }
    t.swap(r);
    return true;
}

void ajouterblancs(std::string& t, int genre, int n)
{
    const auto k = static_cast<std::size_t>(n);
    switch (genre) {
    case 0:
        t.reserve(t.size() + 2 * k);
        for (std::size_t i = 0; i < k; ++i)
            t += "\r\n";
        break;
    case 1:
        t.append(k, '\t');
        break;
    case 2:
        t.insert(0, k, '\t');
        break;
    case 3:
        t.insert(0, k, '\t');
        t.append(k, '\t');
        break;
    case 4:
        t.insert(0, k, ' ');
        break;
    case 5:
        t.append(k, ' ');
        break;
    default:
        t.insert(0, k, ' ');
        t.append(k, ' ');
        break;
    }
}

double positionarriere(std::string_view t, std::string_view c, double ci, double p)
{
    c = cp1252::trimmed(c);
    if (t.empty() || c.empty())
        return 0;
    const char cherche = ci == 1 ? cp1252::upper(c[0]) : c[0];
    for (auto k = static_cast<long>(borner(p, 1, static_cast<double>(t.size()))); k >= 1; --k) {
        char ch = t[static_cast<std::size_t>(k - 1)];
        if (ci == 1)
            ch = cp1252::upper(ch);
        if (ch == cherche)
            return static_cast<double>(k);
    }
    return 0;
}

void remplacerselon(std::string& t, int q)
{
    switch (q) {
    case 0:
        t = remplacertexte(std::move(t), "\t", " ");
        break;
    case 1:
        t = remplacertexte(std::move(t), " ", "\t");
        break;
    case 2:
        t = remplacertexte(std::move(t), " ", "_");
        break;
    case 3:
        t = remplacertexte(std::move(t), "_", " ");
        break;
    case 4:
        t = remplacertexte(std::move(t), "\r\n", " ");
        break;
    case 5:
        t = remplacertexte(std::move(t), " ", "\r\n");
        break;
    case 6:
        t = remplacertexte(std::move(t), "\"", "'");
        break;
    case 7:
        t = remplacertexte(std::move(t), "'", "\"");
        break;
    case 8:
        t = remplacertexte(std::move(t), "\"", " ");
        break;
    case 9:
        t = remplacertexte(std::move(t), "'", " ");
        break;
    case 10:
        t = remplacertexte(remplacertexte(std::move(t), "\r\n", "%#1"), "\t", "%#2");
        break;
    case 11:
        t = remplacertexte(remplacertexte(std::move(t), "%#1", "\r\n"), "%#2", "\t");
        break;
    case 12:
        t = remplacertexte(remplacertexte(std::move(t), "(", "{"), ")", "}");
        break;
    default:
        t = remplacertexte(remplacertexte(std::move(t), "{", "("), "}", ")");
        break;
    }
}

void remplacerseparateur(std::string& t, int m, const std::string& u)
{
    switch (m) {
    case 0:
        t = remplacertexte(std::move(t), u, "\t");
        break;
    case 1:
        t = remplacertexte(std::move(t), "\t", u);
        break;
    case 2:
        t = remplacertexte(std::move(t), u, "\r\n");
        break;
    default:
        t = remplacertexte(std::move(t), "\r\n", u);
        break;
    }
}

namespace
{

// The items of the table of texts n (its last, empty, entry not counted).
double itemsdetable(std::size_t n)
{
    return tablesvarpresentes[n] && !tablesvar[n].empty() ? static_cast<double>(tablesvar[n].size() - 1) : 0;
}

} // namespace

double tabledetextes(double t, int m)
{
    if (m == 0) {
        const int n = static_cast<int>(borner(t, 0, 10));
        for (int k = 0; k < 10; ++k) {
            if (n == 10 || k == n) {
                tablesvar[static_cast<std::size_t>(k)].clear();
                tablesvarpresentes[static_cast<std::size_t>(k)] = false;
            }
        }
        return 0;
    }
    return itemsdetable(static_cast<std::size_t>(borner(t, 0, 9)));
}

double decoupertexte(std::string_view texte, double t)
{
    const auto n = static_cast<std::size_t>(borner(t, 0, 9));
    const std::string_view s = cp1252::trimmed(texte);
    if (s.empty())
        return 0;
    // Each piece up to a bar, the last one's bar put after it when the text
    // ends without one, then an empty item: written over the items the
    // table holds, so that a table cut again and again keeps its room.
    std::vector<std::string>& items = tablesvar[n];
    std::size_t k = 0;
    auto poser = [&](std::string_view piece) {
        if (k < items.size())
            items[k].assign(piece);
        else
            items.emplace_back(piece);
        ++k;
    };
    for (std::size_t d = 0;;) {
        const std::size_t p = s.find('|', d);
        if (p == std::string_view::npos) {
            if (d < s.size())
                poser(s.substr(d));
            break;
        }
        poser(s.substr(d, p - d));
        d = p + 1;
    }
    items.resize(k + 1);
    items[k].clear();
    tablesvarpresentes[n] = true;
    return static_cast<double>(k);
}

std::string* elementdetable(double t, double i)
{
    const auto n = static_cast<std::size_t>(borner(t, 0, 9));
    const double index = borner(i, 0, 65535);
    const double u = itemsdetable(n);
    if (!(u >= 1 && index <= u - 1))
        return nullptr;
    return &tablesvar[n][static_cast<std::size_t>(index)];
}

void retoucher(std::string& t, int k)
{
    if (t.empty())
        return;
    switch (k) {
    case 0:
        t.clear();
        break;
    case 1:
        t = cp1252::trim(t);
        break;
    case 2:
        t = cp1252::trimLeft(t);
        break;
    case 3:
        t = cp1252::trimRight(t);
        break;
    case 4:
        t += '(';
        break;
    case 5:
        t += ')';
        break;
    case 6:
        t += '[';
        break;
    case 7:
        t += ']';
        break;
    case 8:
        t += ',';
        break;
    default:
        t += '"';
        break;
    }
}

namespace
{

void opO()
{
    double n;
    if (!nombre(1, 4, n))
        return;
    resultat(lireoctets(texte(), static_cast<int>(n)));
}

void opP()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    std::string out;
    ecrireoctets(valnum, out);
    ecrire(out);
}

void opQ()
{
    double q;
    if (!nombre(0, 13, q))
        return;
    std::string t = texte();
    remplacerselon(t, static_cast<int>(q));
    ecrire(t);
}

void opR()
{
    double ci, debut;
    std::string s;
    if (!nombre(0, 1, ci) || !chaine(s) || !nombre(0, 65535, debut))
        return;
    resultat(positiontexte(texte(), s, ci, debut));
}

void opS()
{
    double m;
    std::string u;
    if (!nombre(0, 3, m) || !chaine(u))
        return;
    u = cp1252::trim(u);
    if (u.empty())
        return;
    std::string t = texte();
    remplacerseparateur(t, static_cast<int>(m), u);
    ecrire(t);
}

void opT()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    double x = valnum;
    // The compiled form may carry a second number: read it, it has no use.
    if (!finenonce(octet(ptrinstr))) {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
    }
    std::string t;
    ecrirenombreT(x, t);
    ecrire(t);
}

void opY()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    const int m = static_cast<int>(borner(tabargs[1], 0, 2));
    resultat(m == 1 ? decoupertexte(texte(), tabargs[0]) : tabledetextes(tabargs[0], m));
}

void opZ()
{
    lirenombres(3, 1);
    if (etatexec != 0)
        return;
    std::string* element = elementdetable(tabargs[0], tabargs[1]);
    if (static_cast<int>(borner(tabargs[2], 0, 1)) == 1) {
        if (element != nullptr)
            *element = cp1252::trim(texte());
        return;
    }
    ecrire(element != nullptr ? *element : std::string());
}

} // namespace

namespace
{
[[gnu::noinline]] void agrandir(int64_t n, std::string& t, std::size_t longueur)
{
    t.resize(longueur);
    ecrireentier(n, t);
}
} // namespace

// In place, two digits at a time from the last: t keeps its room, and a
// text as long as the one it replaces is only overwritten (one that grows
// is made longer apart, so that the common case calls nothing).
void ecrireentier(int64_t n, std::string& t)
{
    static constexpr auto dix = [] {
        std::array<uint64_t, 17> t{};
        uint64_t p = 1;
        for (uint64_t& v : t) {
            v = p;
            p *= 10;
        }
        return t;
    }();
    static constexpr char paires[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    uint64_t u = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    std::size_t chiffres = 1;
    while (u >= dix[chiffres]) // u < 2^53 < 10^16
        ++chiffres;
    const std::size_t longueur = chiffres + (n < 0);
    if (t.size() < longueur) {
        agrandir(n, t, longueur);
        return;
    }
    t.resize(longueur);
    char* p = t.data() + longueur;
    while (u >= 100) {
        const std::size_t d = 2 * (u % 100);
        u /= 100;
        p -= 2;
        p[0] = paires[d];
        p[1] = paires[d + 1];
    }
    if (u >= 10) {
        p -= 2;
        p[0] = paires[2 * u];
        p[1] = paires[2 * u + 1];
    } else {
        *--p = static_cast<char>('0' + u);
    }
    if (n < 0)
        *--p = '-';
}

void ecrirenombreT(double x, std::string& t)
{
    int64_t n;
    if (entierT(x, n)) {
        ecrireentier(n, t);
        return;
    }
    if (nbdecimales < 1) {
        t = numtext::text(std::trunc(x));
        return;
    }
    const double f = puissancedix(nbdecimales);
    double r = numtext::roundHalfEven(x * f) / f;
    if (!std::isfinite(r))
        r = x;
    t = normalisernombre(numtext::text(r));
}

void executerchaine()
{
    valtexte.clear();
    ++ptrinstr;
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    slotdest = indtexte;
    nomdest = numnom;
    ++ptrinstr; // 0xF2
    uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        opA();
        break;
    case 'B':
        opB();
        break;
    case 'C': {
        double ci;
        std::string s;
        if (!nombre(0, 1, ci) || !chaine(s))
            break;
        resultat(comparertexte(texte(), s, ci));
        break;
    }
    case 'D':
        opD();
        break;
    case 'E': {
        std::string t = texte();
        if (majusculeinitiale(t))
            ecrire(t);
        break;
    }
    case 'F':
        opF();
        break;
    case 'G':
        opG();
        break;
    case 'H': {
        std::string f, r;
        if (!chaine(f) || !chaine(r))
            break;
        if (!f.empty())
            ecrire(remplacertexte(texte(), f, r));
        break;
    }
    case 'I':
        opI();
        break;
    case 'J':
        opJX(true);
        break;
    case 'K':
        opK();
        break;
    case 'L':
        resultat(static_cast<double>(texte().size()));
        break;
    case 'M': {
        std::string t = texte();
        if (!t.empty())
            ecrire(cp1252::upper(t));
        break;
    }
    case 'N': {
        std::string t = texte();
        if (!t.empty())
            ecrire(cp1252::lower(t));
        break;
    }
    case 'O':
        opO();
        break;
    case 'P':
        opP();
        break;
    case 'Q':
        opQ();
        break;
    case 'R':
        opR();
        break;
    case 'S':
        opS();
        break;
    case 'T':
        opT();
        break;
    case 'U':
        resultat(texte().empty() ? 0 : 1);
        break;
    case 'V':
        resultat(numtext::val(texte()));
        break;
    case 'W':
        opW();
        break;
    case 'X':
        opJX(false);
        break;
    case 'Y':
        opY();
        break;
    case 'Z':
        opZ();
        break;
    default:
        etatexec = etattype;
        break;
    }
    valtexte.clear();
}

} // namespace Vexo
