#include "script/compiler/listeur.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/compiler/variables.h"
#include "start/motscles.h"

namespace Vexo
{

namespace
{

// A number as the listing writes it: the shortest text that reads back as
// the same double. Whole numbers under 100000, the most common, take the
// integer conversion: for them the shortest text is the plain one (from
// 100000 on, "1e+05" is shorter). -0 keeps its sign on the general road.
void ajouternombre(std::string& t, double valeur)
{
    char tampon[64];
    char* fin;
    if (std::fabs(valeur) < 1e5 && valeur == std::trunc(valeur) && !(valeur == 0 && std::signbit(valeur)))
        fin = std::to_chars(tampon, tampon + sizeof tampon, static_cast<long long>(valeur)).ptr;
    else
        fin = std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
    t.append(tampon, fin);
}

} // namespace

std::string textenombre(double valeur)
{
    std::string t;
    ajouternombre(t, valeur);
    return t;
}

namespace
{

// lireoctet, read in place: the listing reads every byte of a script.
uint8_t octetaplace(int32_t pos)
{
    return pos > 0 && static_cast<std::size_t>(pos) < memoire.size() ? memoire[static_cast<std::size_t>(pos)]
                                                                     : 0;
}

// Reads the bytes of one script between `p` and `fin`; `ok` turns false on
// anything that is not well formed, and every reader then stops.
class Lecteur
{
public:
    Lecteur(int32_t debut, int32_t limite) : p(debut), fin(limite) {}

    int32_t p;
    int32_t fin;
    bool ok = true;

    uint8_t octet()
    {
        if (p >= fin) {
            ok = false;
            return 0;
        }
        return octetaplace(p++);
    }
    uint8_t regarder() const { return p < fin ? octetaplace(p) : 0; }

    int32_t court()
    {
        const int32_t v = static_cast<uint16_t>(lirecourt(p));
        p += 2;
        if (p > fin)
            ok = false;
        return v;
    }

    double reel()
    {
        const double v = lirereel(p);
        p += 8;
        if (p > fin)
            ok = false;
        return v;
    }

    // Each reader appends what it lists to `t`.
    void nom(std::string& t)
    {
        const uint8_t j = octet();
        if (j == 0 || nomsvariables[j].empty())
            ok = false;
        t += nomsvariables[j];
    }

    void locale(std::string& t)
    {
        const uint8_t n = octet();
        if (n > 19)
            ok = false;
        t += 'V';
        const int chiffre = n < 10 ? n : n - 10;
        if (chiffre >= 10)
            t += static_cast<char>('0' + chiffre / 10);
        t += static_cast<char>('0' + chiffre % 10);
        if (n >= 10)
            t += '$';
    }

    void texte(std::string& t)
    {
        // The bytes before its 0 in one piece, as far as the script and the
        // store hold them; the 0 (or the end) then read as any byte.
        const auto borne =
            static_cast<int32_t>(std::min<std::size_t>(static_cast<std::size_t>(fin), memoire.size()));
        if (p > 0 && p < borne) {
            const uint8_t* const debut = memoire.data() + p;
            const auto* const zero =
                static_cast<const uint8_t*>(std::memchr(debut, 0, static_cast<std::size_t>(borne - p)));
            const int32_t n = zero ? static_cast<int32_t>(zero - debut) : borne - p;
            t.append(reinterpret_cast<const char*>(debut), static_cast<std::size_t>(n));
            p += n;
        }
        while (ok) {
            const uint8_t c = octet();
            if (c == 0)
                break;
            t += static_cast<char>(c);
        }
    }

    // Expression bytes up to the end byte 0xF9 or 0xF4 (consumed), or, for
    // the destination of an assignment, up to its 0xE7 (not consumed).
    void corps(std::string& t, bool destination)
    {
        while (ok) {
            const uint8_t b = regarder();
            if (destination && b == 0xE7)
                return;
            octet();
            switch (b) {
            case 0xF9:
            case 0xF4:
                return;
            case 0xAF:
                locale(t);
                break;
            case 0xF0:
                nom(t);
                break;
            case 0xF1:
                ajouternombre(t, reel());
                break;
            case 0xF7:
                break;
            case 0xAE:
                t += '-';
                break;
            case 0xE1:
                t += '(';
                break;
            case 0xE2:
                t += ')';
                break;
            case 0xE3:
                t += '+';
                break;
            case 0xE4:
                t += '-';
                break;
            case 0xE5:
                t += '*';
                break;
            case 0xE6:
                t += '/';
                break;
            case 0xE8:
                t += '|';
                break;
            case 0xE7:
                t += '=';
                break;
            case 0xE0:
                t += "<>";
                break;
            case 0xE9:
                t += '<';
                break;
            case 0xEA:
                t += '>';
                break;
            case 0xEB:
                t += "<=";
                break;
            case 0xEC:
                t += ">=";
                break;
            case 0xED:
                t += '[';
                break;
            case 0xEE:
                t += ']';
                break;
            case 0xEF:
                t += ',';
                break;
            default:
                if (b >= 0xC0 && b <= 0xDE) {
                    t += Module1::tabmotscles[b - 0xC0];
                    t += '(';
                    break;
                }
                ok = false;
            }
        }
    }

    void operande(std::string& t)
    {
        const uint8_t tag = regarder();
        switch (tag) {
        case 0x00:
            octet();
            return;
        case 0xAF:
            octet();
            return locale(t);
        case 0xF1:
            octet();
            return ajouternombre(t, reel());
        case 0xF6:
            octet();
            return texte(t);
        case 0xF0:
            octet();
            return nom(t);
        case 0xF8:
            octet();
            return corps(t, false);
        case 0xF7:
            return corps(t, false);
        case 0xAE: {
            const uint8_t suite = p + 1 < fin ? octetaplace(p + 1) : 0;
            if (suite == 0xF7)
                return corps(t, false);
            octet();
            if (suite == 0xF0 || suite == 0xAF) {
                t += '-';
                return operande(t);
            }
            ok = false;
            return;
        }
        default:
            ok = false;
            return;
        }
    }

    // Operands up to `fin`, each behind a comma.
    void operandes(std::string& t, int32_t limite, bool premier)
    {
        while (ok && p < limite) {
            if (!premier)
                t += ',';
            premier = false;
            operande(t);
        }
        if (p != limite)
            ok = false;
    }
};

// How many operands a signature compiles (SCRIPT's data block follows them).
int nombreoperandes(const char* sig)
{
    int n = 0;
    for (size_t i = 0; sig[i] != 0;) {
        const int item = sig[i] - '0';
        const auto chiffre = [&](size_t k) { return sig[i + k] == 0 ? 0 : sig[i + k] - '0'; };
        if (item == 1) {
            n += chiffre(1) + chiffre(2) + chiffre(3);
            i += 4;
        } else if (item == 2 || item == 3) {
            n += chiffre(1);
            i += 2;
        } else if (item == 4) {
            n += 1;
            i += 4;
        } else {
            break;
        }
    }
    return n;
}

// A text argument ends at the first "," or ")", so one that holds "(", "["
// or "]" leaves the line's brackets unpaired. Nothing after the statement's
// own ")" is read, so pairing brackets are added behind it: first ")" (the
// character the compiler checks there), and the line still ends with ")".
void equilibrer(std::string& texte, std::size_t debut)
{
    int64_t somme = 0;
    for (std::size_t i = debut; i < texte.size(); ++i)
        somme += ecartscrochets[static_cast<uint8_t>(texte[i])];
    // The sum is carrees x 2^32 + rondes, either count of any sign.
    int rondes = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(somme)));
    int carrees = static_cast<int>((somme - rondes) >> 32);
    if (rondes == 0 && carrees == 0)
        return;
    if (carrees == 0 && rondes > 0) {
        texte.append(static_cast<size_t>(rondes), ')');
        return;
    }
    // ")" + middle + ")": the middle makes up for the two ")" and the rest.
    texte += ')';
    rondes -= 2;
    if (rondes < 0)
        texte.append(static_cast<size_t>(-rondes), '(');
    else
        texte.append(static_cast<size_t>(rondes), ')');
    if (carrees > 0)
        texte.append(static_cast<size_t>(carrees), ']');
    else
        texte.append(static_cast<size_t>(-carrees), '[');
    texte += ')';
}

void ajouternom(std::string& t, Instr code)
{
    if (code <= Module1::derniereinstruction)
        t += Module1::motcle(code);
    else
        t += declaration(0, Module1::colonneutilisateur(octetinstr(code)));
}

// The listing's lines, each written in place at the end of the text and
// closed by CR LF.
struct Listage {
    std::string texte;
    std::size_t debut = 0;
    std::string& ouvrir(std::string_view retrait = {})
    {
        debut = texte.size();
        texte += retrait;
        return texte;
    }
    // The line ends; a statement's line gets its brackets paired first.
    void fermer(bool paires)
    {
        if (paires)
            equilibrer(texte, debut);
        texte += "\r\n";
    }
    void ligne(std::string_view l, std::string_view suite = {})
    {
        texte += l;
        texte += suite;
        texte += "\r\n";
    }
};

bool instruction(Lecteur& l, Listage& sortie, const std::string& retrait)
{
    const auto code = static_cast<Instr>(l.octet());
    const int32_t longueur = l.court();
    const int32_t finstatement = l.p + longueur;
    if (!l.ok || finstatement > l.fin || code < Module1::premiereinstruction)
        return false;
    std::string& t = sortie.ouvrir(retrait);
    const std::size_t avantnom = t.size();
    ajouternom(t, code);
    if (t.size() == avantnom)
        return false;
    t += '(';
    if (code == Instr::SUBROUTINE) {
        l.operandes(t, finstatement, true);
    } else if (code == Instr::DATA) {
        bool premier = true;
        while (l.ok && l.p < finstatement) {
            if (l.octet() != 0xFA)
                return false;
            const int32_t taille = l.court();
            if (!premier)
                t += ',';
            premier = false;
            l.operandes(t, l.p + taille, true);
        }
    } else {
        const uint8_t lettre = l.octet();
        if (lettre < 'A' || lettre > 'Z')
            return false;
        t += static_cast<char>(lettre);
        if (code == Instr::SCRIPT) {
            // SCRIPT: its operands, then 0x00, the data block and 0x00.
            const EntreeSyntaxe* e = entreesyntaxe(tabsyntaxe(Instr::SCRIPT)->entrees, lettre);
            const int n = e == nullptr ? 0 : nombreoperandes(e->signature);
            for (int i = 0; i < n && l.ok; ++i) {
                t += ',';
                l.operande(t);
            }
            t += ')';
            sortie.fermer(true);
            if (l.p < finstatement) {
                if (l.octet() != 0)
                    return false;
                std::string bloc;
                l.texte(bloc);
                if (bloc.find('#') != std::string::npos) {
                    // A block that no "#" closed: its own opening line.
                    sortie.ligne(bloc);
                } else {
                    sortie.ligne("#");
                    sortie.ligne(bloc, "#");
                }
            }
            return l.ok && l.p == finstatement;
        }
        l.operandes(t, finstatement, false);
    }
    t += ')';
    sortie.fermer(true);
    return l.ok;
}

bool affectation(Lecteur& l, Listage& sortie, const std::string& retrait)
{
    const int32_t longueur = l.court();
    const int32_t finstatement = l.p + longueur;
    if (!l.ok || finstatement > l.fin)
        return false;
    std::string& t = sortie.ouvrir(retrait);
    if (l.regarder() == 0xFC) {
        l.octet();
        l.operande(t);
        t += '(';
        if (l.octet() != 0xF2)
            return false;
        const uint8_t lettre = l.octet();
        if (lettre < 'A' || lettre > 'Z')
            return false;
        t += static_cast<char>(lettre);
        l.operandes(t, finstatement, false);
        t += ')';
        sortie.fermer(true);
        return l.ok;
    }
    switch (l.regarder()) {
    case 0xAF:
        l.octet();
        l.locale(t);
        break;
    case 0xF0:
        l.octet();
        l.nom(t);
        break;
    case 0xF7:
        l.corps(t, true);
        break;
    default:
        return false;
    }
    if (l.octet() != 0xE7)
        return false;
    t += '=';
    l.corps(t, false);
    sortie.fermer(false);
    return l.ok && l.p == finstatement;
}

} // namespace

bool listerscript(int numero, std::string& texte)
{
    texte.clear();
    const int32_t tete = adressescript(numero);
    if (tete == 0)
        return false;
    const int32_t longueur = static_cast<uint16_t>(lirecourt(tete + EnteteScript::longueur));
    Lecteur l(tete + EnteteScript::taille, tete + longueur);
    Listage sortie;
    std::string retrait;
    while (l.ok && l.p < l.fin) {
        const uint8_t b = l.octet();
        bool bon = true;
        switch (b) {
        case 0x00:
            if (l.p != l.fin)
                bon = false;
            break;
        case 0xFB:
            retrait.assign(l.octet(), '\t');
            continue;
        case 0xAB: {
            const int32_t taille = l.court();
            const int32_t suite = l.p + taille;
            std::string& t = sortie.ouvrir();
            l.texte(t);
            sortie.fermer(false);
            bon = l.ok && l.p == suite;
            break;
        }
        case 0xFF:
            bon = instruction(l, sortie, retrait);
            break;
        case 0xF3:
            bon = affectation(l, sortie, retrait);
            break;
        default:
            bon = false;
        }
        if (!bon)
            return false;
        retrait.clear();
    }
    if (!l.ok)
        return false;
    texte = std::move(sortie.texte);
    return true;
}

} // namespace Vexo
