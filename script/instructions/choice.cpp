// CHOICE: one value, or its position, out of a list of 2 to 32 values
// written in the statement: by index, by text, by order relative to a
// number or a range, or at random.
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "platform/text/cp1252.h"
#include "script/instructions/choixnombres.h"
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_litteraux.h"
#include "script/interpreter/vexo_reserve.h"

namespace Vexo
{

namespace
{

// Where the result goes, remembered when the destination is decoded.
struct Destination {
    int32_t locale = 0;   // a local or an array element
    int32_t variable = 0; // a named numeric variable's value
    int32_t texte = 0;
    int16_t nom = 0;
    int32_t type = 0;
};

bool destinationnombre(Destination& d)
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return false;
    d.locale = adrlocale;
    d.variable = adrvariable;
    // A literal or an expression gives no address of its own.
    if (d.locale == 0 && d.variable == 0) {
        etatexec = etaterreur;
        return false;
    }
    return true;
}

bool destinationtexte(Destination& d)
{
    if (!outils::destinationtexte())
        return false;
    d.texte = indtexte;
    d.nom = numnom;
    d.type = typeoperande;
    return true;
}

void rendrenombredest(const Destination& d, double v)
{
    if (d.locale != 0) {
        poserreel(d.locale, v);
        return;
    }
    poseroctet(d.variable - 1, tagnombre);
    poserreel(d.variable, v);
}

void rendretextedest(const Destination& d, const std::string& t)
{
    indtexte = d.texte;
    numnom = d.nom;
    typeoperande = d.type;
    rendretexte(t);
}

// The texts of a list (A, I) and the text looked for (B), kept from one run
// to the next (Reserve): each text read into the room its place held before.
struct ListeTextes {
    using value_type = std::string;
    std::array<std::string, nbmaxvaleurs> textes;
    std::size_t compte = 0;
    std::string cherche;
    void clear() { compte = 0; }
    std::size_t size() const { return compte; }
    void push_back(const std::string& t) { textes[compte++].assign(t); }
    const std::string& operator[](std::size_t i) const { return textes[i]; }
};
std::unique_ptr<ListeTextes> textesreserves;

// B's list read to the end of the statement, each text compared with
// `cherche` as it is read, the position of the first equal one in
// `position` (-1 for none); the reads, their order and the errors those of
// lireliste. A text literal, the common item, is compared where it stands:
// what reading it leaves (its text in valtexte among the rest) is left only
// once no read comes after it, or before the next one that is no literal.
bool chercherdansliste(const std::string& cherche, int& position)
{
    position = -1;
    if (finenonce(octet(ptrinstr))) {
        etatexec = etaterreur;
        return false;
    }
    // The literal read last in place, what its reading leaves not yet left.
    int32_t litteral = -1;
    std::string_view texte;
    const auto laisser = [&] {
        if (litteral >= 0)
            apreslitteraltexte(litteral, texte);
        litteral = -1;
    };
    std::size_t compte = 0;
    do {
        if (compte == nbmaxvaleurs) {
            laisser();
            etatexec = etaterreur;
            return false;
        }
        if (octet(ptrinstr) == tagtexte) {
            litteral = ptrinstr;
            texte = litteralenplace();
        } else {
            laisser();
            lireoperande(modetexte);
            if (etatexec != 0)
                return false;
            texte = valtexte;
        }
        if (position < 0 && cp1252::equalsNoCase(texte, cherche))
            position = static_cast<int>(compte);
        ++compte;
    } while (!finenonce(octet(ptrinstr)));
    laisser();
    if (compte < 2) {
        etatexec = etaterreur;
        return false;
    }
    return true;
}

// The value list to the end of the statement; status 1 for none, one value
// or more than 32.
template <typename L> bool lireliste(L& liste)
{
    liste.clear();
    if (finenonce(octet(ptrinstr))) {
        etatexec = etaterreur;
        return false;
    }
    do {
        if (liste.size() == nbmaxvaleurs) {
            etatexec = etaterreur;
            return false;
        }
        if constexpr (std::is_same_v<typename L::value_type, double>) {
            lireoperande(modenombre);
            if (etatexec != 0)
                return false;
            liste.push_back(valnum);
        } else {
            lireoperande(modetexte);
            if (etatexec != 0)
                return false;
            liste.push_back(valtexte);
        }
    } while (!finenonce(octet(ptrinstr)));
    if (liste.size() < 2) {
        etatexec = etaterreur;
        return false;
    }
    return true;
}

void choisir(uint8_t lettre)
{
    double n = 0;
    if (lettre != 'B' && lettre != 'H' && lettre != 'I') {
        n = outils::nombre(0, 31);
        if (etatexec != 0)
            return;
    }
    Destination d;
    double x = 0, a = 0, b = 0;
    Reserve<std::unique_ptr<ListeTextes>> reserve(textesreserves);
    if (!reserve.valeur)
        reserve.valeur = std::make_unique<ListeTextes>();
    ListeTextes& textes = *reserve.valeur;
    switch (lettre) {
    case 'A':
    case 'I':
        if (!destinationtexte(d))
            return;
        break;
    case 'B':
        lireoperande(modetexte);
        if (etatexec != 0)
            return;
        textes.cherche.assign(valtexte);
        if (!destinationnombre(d))
            return;
        break;
    case 'C':
    case 'H':
        if (!destinationnombre(d))
            return;
        break;
    case 'D':
    case 'E':
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        x = valnum;
        if (!destinationnombre(d))
            return;
        n = borner(n, 0, 5);
        break;
    case 'F':
    case 'G':
        lirenombres(2, 0);
        if (etatexec != 0)
            return;
        a = tabargs[0];
        b = tabargs[1];
        if (!destinationnombre(d))
            return;
        n = borner(n, 0, 3);
        break;
    default:
        return;
    }
    const int mode = static_cast<int>(n);

    if (lettre == 'B') {
        int position;
        if (chercherdansliste(textes.cherche, position))
            rendrenombredest(d, position);
        return;
    }
    if (lettre == 'A' || lettre == 'I') {
        if (!lireliste(textes))
            return;
        if (lettre == 'A') {
            rendretextedest(d, static_cast<std::size_t>(mode) < textes.size()
                                   ? textes[static_cast<std::size_t>(mode)]
                                   : std::string());
        } else {
            rendretextedest(d, textes[tirage(textes.size())]);
        }
        return;
    }
    ListeNombres nombres;
    if (!lireliste(nombres))
        return;
    rendrenombredest(d, valeurchoisie(lettre, nombres, mode, x, a, b));
}

// The numeric letters from their decoded form: the same reads in the same
// order (the list's values kept as they are read), then the same choice,
// written straight into the destination's place.
template <uint8_t lettre> bool choisirdecode(const OperandesDecodes& o)
{
    int k = 0;
    double n = 0, x = 0, a = 0, b = 0;
    if constexpr (lettre != 'H')
        n = o.lire(k++, 0, 31, true);
    if constexpr (lettre == 'D' || lettre == 'E') {
        x = o.lire(k++);
        n = borner(n, 0, 5);
    }
    if constexpr (lettre == 'F' || lettre == 'G') {
        a = tabargs[0] = o.lire(k++);
        b = tabargs[1] = o.lire(k++);
        n = borner(n, 0, 3);
    }
    const int destination = k;
    o.lire(k++);
    ListeNombres nombres;
    if (o.litteraux(k, nombres.valeurs.data())) {
        nombres.compte = static_cast<std::size_t>(o.nombre() - k);
    } else {
        for (; k < o.nombre(); ++k)
            nombres.push_back(o.lire(k));
    }
    o.poser(destination, valeurchoisie(lettre, nombres, static_cast<int>(n), x, a, b));
    return true;
}

// The same, run by the loop itself: C to G never call out.
template <uint8_t lettre> void choisirdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    choisirdecode<lettre>(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

// C of a list of literals, the common shape: the chosen one taken from its
// operand, the list left as reading it leaves it (its last literal's).
template <> void choisirdirect<'C'>(const Forme& f, const Enonce& e, const Operande* o)
{
    const OperandesDecodes lus(f, o, e.nops, e.suivant);
    int k = 2;
    while (k < e.nops && o[k].tag == tagnombre)
        ++k;
    if (k < e.nops) {
        choisirdecode<'C'>(lus);
    } else {
        // Of what reading the mode and the destination leaves, the literals
        // read after them leave only the destination's place (adrdest) and
        // what the mode's expression leaves of elements.
        const int mode = static_cast<int>(borner(std::trunc(lus.valeur(0)), 0, 31));
        adrdest = lus.locale(1) ? baselocales + o[1].adresse : o[1].adresse;
        litterallu(o[e.nops - 1].valeur);
        const auto liste = static_cast<std::size_t>(e.nops - 2);
        lus.poser(1, static_cast<std::size_t>(mode) < liste ? o[mode + 2].valeur : 0);
    }
    ptrinstr = e.suivant;
}

// The text chosen into the destination d, as rendretextedest writes it
// (textesimple found the destination bound to no window element).
[[gnu::always_inline]] inline void rendretextechoisi(const Destination& d, std::string_view choisi)
{
    indtexte = d.texte;
    numnom = d.nom;
    typeoperande = d.type;
    if (d.texte < nbvartextes)
        vartextes[static_cast<std::size_t>(d.texte)].assign(choisi);
}

// A (a text by its position) and B (the position of a text, without regard
// to case) from their decoded form, reading as choisir reads. The texts are
// read in place: nothing writes a text before the result.
bool choisirtextedecode(const OperandesDecodes& o)
{
    if (!o.textesimple(1))
        return false; // the destination is no plain text: the handler's error
    // Reading a text variable sets the destination's place (adrdest): of
    // what reading the mode leaves, only what its expression leaves of
    // elements then outlives the texts read after it.
    const double n = o.locale(1) ? o.lire(0, 0, 31, true) : borner(std::trunc(o.valeur(0)), 0, 31);
    o.lireentexte(1, 2, false);
    if (indtexte == 0)
        return false;
    const Destination d{.texte = indtexte, .nom = numnom, .type = typeoperande};
    const auto mode = static_cast<std::size_t>(n);
    const std::string_view choisi =
        mode + 2 < static_cast<std::size_t>(o.nombre()) ? o.contenu(static_cast<int>(mode) + 2) : "";
    o.lireentexte(2, o.nombre());
    // (Its text keeps its room when the choice fits.)
    rendretextechoisi(d, choisi);
    return true;
}

// I (a text drawn at random) from its decoded form, reading as choisir
// reads, then the same draw of the same generator once the texts are read.
[[gnu::section(VEXO_APRES_CODE)]] bool tirertextedecode(const OperandesDecodes& o)
{
    if (!o.textesimple(0))
        return false; // the destination is no plain text: the handler's error
    o.lireentexte(0, 1, false);
    if (indtexte == 0)
        return false;
    const Destination d{.texte = indtexte, .nom = numnom, .type = typeoperande};
    o.lireentexte(1, o.nombre());
    const std::string_view choisi =
        o.contenu(static_cast<int>(tirage(static_cast<std::size_t>(o.nombre() - 1))) + 1);
    rendretextechoisi(d, choisi);
    return true;
}

bool trouvertextedecode(const OperandesDecodes& o)
{
    // A text sought that is an element of a text table: the run loop's
    // (vexo_choixtextes.cpp), else the handler's.
    if (o.operandeslus()[0].tag == tagindexee)
        return false;
    const std::string_view cherche = o.contenu(0);
    o.lireentexte(0, 1, false);
    o.lire(1);
    int pos = -1;
    for (int k = 2; k < o.nombre() && pos < 0; ++k) {
        if (cp1252::equalsNoCase(o.contenu(k), cherche))
            pos = k - 2;
    }
    o.lireentexte(2, o.nombre());
    o.poser(1, pos);
    return true;
}

// I, installed apart: one more install in installerchoice moved the code
// after it, the run loop's among it.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] void installertirage()
{
    installerlettredirecte(Instr::CHOICE, {execchoice, 'I', "pt+", 3, 1 + nbmaxvaleurs, tirertextedecode},
                           rapide::tirerdirect, rapide::tirerlitteraux);
}

} // namespace

// The twin of C among elements for the shapes that rapide::choisirelements
// leaves to it. (Never written again, yet not const: so that it lies among
// the data after the read-only tables, which keep their places.)
extern LettreVerifiee autreschoixelements;
LettreVerifiee autreschoixelements = lettreverifiee<choisirdecode<'C'>>;

namespace rapide
{
// The twin of C into an element from literals (vexo_choixelements.h).
bool choisirelements(const Forme& f, const Enonce& e, const Operande* o);
} // namespace rapide

void execchoice()
{
    choisir(lirelettre());
    if (etatexec == 0)
        passerenonce();
}

void installerchoice()
{
    installerhandler(Instr::CHOICE, execchoice);
    // The mode (but for H), the letter's numbers, the destination, then 2 to
    // 32 values.
    const auto decodee = [](uint8_t lettre, const char* operandes, bool (*executer)(const OperandesDecodes&),
                            LettreDirecte direct = nullptr) {
        const auto fixes = static_cast<uint8_t>(std::strlen(operandes) - 1);
        installerlettredirecte(Instr::CHOICE,
                               {execchoice, lettre, operandes, static_cast<uint8_t>(fixes + 1),
                                static_cast<uint8_t>(fixes - 1 + nbmaxvaleurs), executer},
                               direct);
    };
    decodee('C', "ndn+", choisirdecode<'C'>, choisirdirect<'C'>);
    // C's numbers and destination may be array elements: it writes the
    // destination once it has read the list.
    installerlettreelements(Instr::CHOICE, 'C', rapide::choisirelements);
    decodee('D', "nndn+", choisirdecode<'D'>, choisirdirect<'D'>);
    decodee('E', "nndn+", choisirdecode<'E'>, choisirdirect<'E'>);
    decodee('F', "nnndn+", choisirdecode<'F'>, choisirdirect<'F'>);
    decodee('G', "nnndn+", choisirdecode<'G'>, choisirdirect<'G'>);
    decodee('H', "dn+", choisirdecode<'H'>); // HAZ
    // A's destination may be an element of a text table: the run loop's
    // (vexo_choixtextes.cpp), the decoded routine's handler's.
    decodee('A', "net+", choisirtextedecode);
    decodee('B', "edt+", trouvertextedecode);
    installertirage();
}

} // namespace Vexo
