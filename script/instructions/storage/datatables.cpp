// DATATABLES: up to 255 data tables of three text lists and three number
// lists; element reads and writes, searches, copies, removals, a sort, the
// ".mic" files and the packing of a text.
//
// Numbers that name a table, a list or a selector are truncated and limited
// (table 0 in E to V is table 1, list 7 is list 5); element numbers below 1
// mean element 1. A letter that cannot apply does nothing and gives its
// neutral result (0, or the empty text).
#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/fs/packer.h"
#include "platform/text/cp1252.h"
#include "script/instructions/outils.h"
#include "script/instructions/storage/fichiermic.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

std::vector<TableDonnees> tablesdonnees;
std::vector<std::string> tamponcopietextes;
std::vector<double> tamponcopienombres;

namespace
{

using stockage::position;

bool lire(int n)
{
    lirenombres(static_cast<int16_t>(n), 1);
    return etatexec == 0;
}

int numero(double v, int bas, int haut)
{
    return static_cast<int>(borner(std::trunc(v), bas, haut));
}

// Table t (1..255) when the store holds it; nullptr past the end.
TableDonnees* table(int t)
{
    return t >= 1 && t <= nbtablesdonnees() ? &tablesdonnees[static_cast<std::size_t>(t)] : nullptr;
}

std::vector<std::string>& textes(TableDonnees& t, int selecteur)
{
    return t.textes[static_cast<std::size_t>(selecteur)];
}
std::vector<double>& nombres(TableDonnees& t, int selecteur)
{
    return t.nombres[static_cast<std::size_t>(selecteur)];
}

// ---- A to L: the store and its elements.

void lettreA()
{
    int t = static_cast<int>(outils::nombre(0, 255));
    if (etatexec != 0 || t > nbtablesdonnees())
        return;
    if (t == 0)
        tablesdonnees = {};
    else
        tablesdonnees[static_cast<std::size_t>(t)].effacer();
}

void lettreB()
{
    rendrenombre(nbtablesdonnees());
}

void lettreC()
{
    int m = static_cast<int>(outils::nombre(1, 255));
    if (etatexec != 0)
        return;
    tablesdonnees = std::vector<TableDonnees>(static_cast<std::size_t>(m) + 1);
}

void lettreD()
{
    int32_t n = nbtablesdonnees();
    if (n >= 255)
        return;
    if (n == 0)
        tablesdonnees = std::vector<TableDonnees>(2);
    else
        tablesdonnees.emplace_back();
}

template <typename F> void surliste(int t, int k, F f)
{
    if (TableDonnees* tb = table(t)) {
        if (k < 3)
            f(textes(*tb, k));
        else
            f(nombres(*tb, k - 3));
    }
}

// F, G and H once their numbers are read (truncated).
double borne(double t, double k)
{
    const TableDonnees* tb = table(numero(t, 1, 255));
    return tb ? tb->borne(numero(k, 0, 5)) : 0;
}

void dimensionner(double t, double k, double n)
{
    std::size_t m = static_cast<std::size_t>(position(n));
    surliste(numero(t, 1, 255), numero(k, 0, 5), [m](auto& liste) {
        liste = {};
        if (!stockage::essayer([&] { liste.resize(m + 1); }))
            liste = {};
    });
}

void agrandir(double t, double k)
{
    surliste(numero(t, 1, 255), numero(k, 0, 5), [](auto& liste) {
        stockage::essayer([&] { liste.resize(liste.empty() ? 2 : liste.size() + 1); });
    });
}

void lettreE()
{
    if (!lire(2))
        return;
    if (TableDonnees* t = table(numero(tabargs[0], 1, 255)))
        t->effacer(numero(tabargs[1], 0, 5));
}

void lettreF()
{
    if (lire(2))
        rendrenombre(borne(tabargs[0], tabargs[1]));
}

void lettreG()
{
    if (lire(3))
        dimensionner(tabargs[0], tabargs[1], tabargs[2]);
}

void lettreH()
{
    if (lire(2))
        agrandir(tabargs[0], tabargs[1]);
}

// Element i of a list when it exists (slot 0 is never an element).
template <typename T> T* element(std::vector<T>& liste, int32_t i)
{
    return i >= 1 && static_cast<std::size_t>(i) < liste.size() ? &liste[static_cast<std::size_t>(i)]
                                                                : nullptr;
}

// Text list 0..2 or number list 3..5 by its selector 0..2.
template <typename T> std::vector<T>& liste(TableDonnees& t, int selecteur)
{
    if constexpr (std::is_same_v<T, std::string>)
        return textes(t, selecteur);
    else
        return nombres(t, selecteur);
}

// I to L: the element named by table, selector and element number, read as
// three numbers; nullptr when it does not exist (or a status stopped the
// reading).
template <typename T> T* elementnomme()
{
    if (!lire(3))
        return nullptr;
    TableDonnees* tb = table(numero(tabargs[0], 1, 255));
    return tb ? element(liste<T>(*tb, numero(tabargs[1], 0, 2)), position(tabargs[2])) : nullptr;
}

void lettreI()
{
    std::string* e = elementnomme<std::string>();
    if (etatexec != 0)
        return;
    lireoperande(modetexte);
    if (etatexec == 0 && e)
        *e = valtexte;
}

void lettreJ()
{
    std::string* e = elementnomme<std::string>();
    if (etatexec != 0 || !outils::destinationtexte())
        return;
    rendretexte(e ? *e : std::string());
}

void lettreK()
{
    double* e = elementnomme<double>();
    if (etatexec != 0)
        return;
    lireoperande(modenombre);
    if (etatexec == 0 && e)
        *e = valnum;
}

void lettreL()
{
    double* e = elementnomme<double>();
    if (etatexec == 0)
        rendrenombre(e ? *e : 0);
}

// ---- M, N: the ".mic" files.

void lettreM()
{
    if (!lire(2))
        return;
    int mode = numero(tabargs[0], 0, 1), t = numero(tabargs[1], 0, 255);
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    std::string chemin = stockage::cheminfichier(cp1252::lower(cp1252::trim(valtexte)));
    bool ok = false;
    if (!chemin.empty()) {
        chemin = mic::avecextension(chemin);
        ok = mode == 0 ? mic::sauver(chemin, t) : mic::charger(chemin, t);
    }
    rendrenombre(ok ? 1 : 0);
}

void lettreN()
{
    if (!lire(3))
        return;
    int mode = numero(tabargs[0], 0, 1), t = numero(tabargs[1], 1, 255), k = numero(tabargs[2], 0, 5);
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    bool ok = false;
    std::string chemin = stockage::cheminfichier(valtexte);
    if (t <= nbtablesdonnees() && !chemin.empty()) {
        chemin = mic::avecextension(chemin);
        ok = mode == 0 ? mic::sauverliste(chemin, t, k) : mic::chargerliste(chemin, t, k);
    }
    rendrenombre(ok ? 1 : 0);
}

// ---- O: the sort.

void lettreO()
{
    if (!lire(3))
        return;
    bool descendant = numero(tabargs[2], 0, 1) == 1;
    surliste(numero(tabargs[0], 1, 255), numero(tabargs[1], 0, 5), [descendant](auto& liste) {
        if (liste.size() >= 3)
            stockage::trier(liste, 1, liste.size() - 1, descendant);
    });
}

// ---- P, Q: searches from a start position; 0 when nothing matches.

int32_t chercher(std::size_t taille, int32_t debut, auto test)
{
    for (std::size_t k = static_cast<std::size_t>(debut); k < taille; ++k)
        if (test(k))
            return static_cast<int32_t>(k);
    return 0;
}

void lettreP()
{
    if (!lire(4))
        return;
    int t = numero(tabargs[0], 1, 255), k = numero(tabargs[1], 0, 2), mode = numero(tabargs[3], 0, 2);
    int32_t debut = position(tabargs[2]);
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    const std::string motif = stockage::minuscules(valtexte);
    int32_t r = 0;
    if (TableDonnees* tb = table(t)) {
        const auto& liste = textes(*tb, k);
        r = chercher(liste.size(), debut, [&](std::size_t i) {
            std::string e = stockage::minuscules(liste[i]);
            if (mode == 0)
                return stockage::contient(e, motif);
            return (e == motif) == (mode == 1);
        });
    }
    rendrenombre(r);
}

bool comparer(double e, int mode, double v)
{
    switch (mode) {
    case 0:
        return e == v;
    case 1:
        return e != v;
    case 2:
        return e < v;
    case 3:
        return e <= v;
    case 4:
        return e > v;
    default:
        return e >= v;
    }
}

void lettreQ()
{
    if (!lire(4))
        return;
    int t = numero(tabargs[0], 1, 255), k = numero(tabargs[1], 0, 2), mode = numero(tabargs[3], 0, 5);
    int32_t debut = position(tabargs[2]);
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    const double v = valnum;
    int32_t r = 0;
    if (TableDonnees* tb = table(t)) {
        const auto& liste = nombres(*tb, k);
        r = chercher(liste.size(), debut, [&](std::size_t i) { return comparer(liste[i], mode, v); });
    }
    rendrenombre(r);
}

// ---- R, S: list copies through the copy buffer.

// The source is never the destination (the same list of the same table
// copies nothing), so its elements go straight; the buffer stays empty.
// When memory runs out the destination is left as it was.
template <typename T>
bool copier(std::vector<T>& tampon, const std::vector<T>& source, std::vector<T>& destination, bool ajout)
{
    tampon = {};
    if (source.size() < 2)
        return false;
    // Appended, the elements go after the destination's; when memory runs
    // out while they are copied, those copied are taken off again.
    if (ajout && destination.size() >= 2) {
        const std::size_t avant = destination.size();
        const bool ok = stockage::essayer(
            [&] { destination.insert(destination.end(), source.begin() + 1, source.end()); });
        if (!ok)
            destination.resize(std::min(avant, destination.size()));
        return ok;
    }
    return stockage::essayer([&] {
        std::vector<T> nouvelle;
        nouvelle.reserve(source.size());
        nouvelle.resize(1);
        nouvelle.insert(nouvelle.end(), source.begin() + 1, source.end());
        destination = std::move(nouvelle);
    });
}

void lettreRS(bool textesliste)
{
    if (!lire(5))
        return;
    bool ajout = numero(tabargs[0], 0, 1) == 1;
    int ts = numero(tabargs[1], 1, 255), ls = numero(tabargs[2], 0, 2);
    int td = numero(tabargs[3], 1, 255), ld = numero(tabargs[4], 0, 2);
    TableDonnees* s = table(ts);
    TableDonnees* d = table(td);
    bool ok = false;
    if (s && d && !(ts == td && ls == ld)) {
        ok = textesliste ? copier(tamponcopietextes, textes(*s, ls), textes(*d, ld), ajout)
                         : copier(tamponcopienombres, nombres(*s, ls), nombres(*d, ld), ajout);
    }
    rendrenombre(ok ? 1 : 0);
}

void lettreR()
{
    lettreRS(true);
}
void lettreS()
{
    lettreRS(false);
}

// ---- T, V: removals.

void lettreT()
{
    if (!lire(3))
        return;
    int32_t n = position(tabargs[2]);
    surliste(numero(tabargs[0], 1, 255), numero(tabargs[1], 0, 5), [n](auto& liste) {
        const std::size_t u = liste.empty() ? 0 : liste.size() - 1;
        if (u == 0 || static_cast<std::size_t>(n) > u)
            return;
        if (u == 1) {
            liste = {};
            return;
        }
        liste.erase(liste.begin() + n);
    });
}

void lettreV()
{
    int n = static_cast<int>(outils::nombre(1, 255));
    const int32_t c = nbtablesdonnees();
    if (etatexec != 0 || n > c)
        return;
    if (c == 1) {
        tablesdonnees = {};
        return;
    }
    tablesdonnees.erase(tablesdonnees.begin() + n);
}

// ---- U: packing a text in memory: the packer's zlib stream in base64.
// A text that is no such stream unpacks to itself, so that texts kept
// before they were packed stay readable.

std::string emballer(const std::string& texte, bool deballer)
{
    if (texte.empty())
        return texte;
    std::string sortie;
    if (!deballer) {
        if (!packer::compresserOctets(texte, sortie))
            return texte;
        QByteArray b64 = QByteArray(sortie.data(), static_cast<qsizetype>(sortie.size())).toBase64();
        return std::string(b64.constData(), static_cast<std::size_t>(b64.size()));
    }
    auto brut = QByteArray::fromBase64Encoding(QByteArray(texte.data(), static_cast<qsizetype>(texte.size())),
                                               QByteArray::AbortOnBase64DecodingErrors);
    if (!brut || brut.decoded.isEmpty())
        return texte;
    if (!packer::decompresserOctets(
            std::string_view(brut.decoded.constData(), static_cast<std::size_t>(brut.decoded.size())),
            sortie))
        return texte;
    return sortie;
}

void lettreU()
{
    bool deballer = outils::nombre(0, 1) == 1;
    if (etatexec != 0)
        return;
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    std::string texte = valtexte;
    if (!outils::destinationtexte())
        return;
    // Straight into the variable: a bound element is not updated.
    if (indtexte > 0 && indtexte < nbvartextes)
        vartextes[static_cast<std::size_t>(indtexte)] = emballer(texte, deballer);
}

// F, G, H, I, K and L from their decoded form (every operand a number but
// I's last one, a text; F's and L's last one a numeric place), in a section of their own that the
// link script lays after the interpreter's code (the run loop and the
// routines it calls lie where they lay).
#define VEXO_TABLES_DECODEES [[gnu::section("tables_donnees")]]

// The numbers o[0 .. n-1], read before the last operand, worked out and
// truncated into v and tabargs as lirenombres keeps them; of their reads
// only what the last operand's read leaves set is left: the places they
// name (adrdest) and, after an expression, adrtableau and indtextetab. A
// literal, a variable or a local is read straight, a chain of steps worked
// out as the run loop works it out (stockage::nombrejoint), another
// expression read as lireoperande reads it.
[[gnu::always_inline]] inline void nombresdecodes(const OperandesDecodes& o, int n, double* v)
{
    const Forme& f = o.formelue();
    const Operande* d = o.operandeslus();
    const uint8_t* m = memoire.data();
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    bool expression = false;
    for (int k = 0; k < n; ++k) {
        const Operande& x = d[k];
        double w;
        switch (x.tag) {
        case tagnombre:
            v[k] = x.valeur;
            continue;
        case tagvariable:
            // A variable's value, 0 without its number mark.
            adr = x.adresse;
            w = 0;
            if (m[adr - 1] == tagnombre)
                std::memcpy(&w, m + adr, 8);
            break;
        case taglocale:
            adr = base + x.adresse;
            std::memcpy(&w, m + adr, 8);
            break;
        case tagexpression:
            if (stockage::nombrejoint<true>(f, x, m, base, w, expression)) {
                v[k] = w;
                adr = rapide::adressesuivie(f, x, base, adr);
            } else {
                adrdest = adr;
                v[k] = o.lire(k);
                adr = adrdest;
            }
            continue;
        default: // the empty operand
            v[k] = 0;
            continue;
        }
        v[k] = x.moins ? -w : w;
    }
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    adrdest = adr;
    for (int k = 0; k < n; ++k) {
        v[k] = std::trunc(v[k]);
        tabargs[static_cast<std::size_t>(k)] = v[k];
    }
}

// The last number, operand k, read as lireoperande reads it (a chain of
// steps worked out as above, what reading it leaves set as lireoperande
// sets it).
[[gnu::always_inline]] inline double dernierdecode(const OperandesDecodes& o, int k)
{
    const Forme& f = o.formelue();
    const Operande& x = o.operandeslus()[k];
    double w;
    bool expression = false;
    if (x.tag == tagexpression &&
        stockage::nombrejoint<true>(f, x, memoire.data(), baselocales, w, expression)) {
        rapide::apresexpressionlue(f, f.expressions[static_cast<std::size_t>(x.adresse)], w);
        return w;
    }
    return o.lire(k);
}

// The last number read and truncated as lirenombres keeps it.
[[gnu::always_inline]] inline double derniertronque(const OperandesDecodes& o, int k)
{
    dernierdecode(o, k);
    valnum = std::trunc(valnum);
    tabargs[static_cast<std::size_t>(k)] = valnum;
    return valnum;
}

// K and L's element, its three numbers read.
[[gnu::always_inline]] inline double* elementdecode(const OperandesDecodes& o)
{
    double v[3];
    nombresdecodes(o, 3, v);
    TableDonnees* tb = table(numero(v[0], 1, 255));
    if (!tb)
        return nullptr;
    // position(v[2]): below 1, or not fitting, gives 1.
    const int32_t i = v[2] >= 1.0 && v[2] <= 2147483647.0 ? static_cast<int32_t>(v[2]) : 1;
    return element(nombres(*tb, numero(v[1], 0, 2)), i);
}

VEXO_TABLES_DECODEES bool lettreFdecodee(const OperandesDecodes& o)
{
    double v[2];
    nombresdecodes(o, 2, v);
    o.rendre(2, borne(v[0], v[1]));
    return true;
}

VEXO_TABLES_DECODEES bool lettreGdecodee(const OperandesDecodes& o)
{
    double v[3];
    nombresdecodes(o, 2, v);
    v[2] = derniertronque(o, 2);
    dimensionner(v[0], v[1], v[2]);
    return true;
}

VEXO_TABLES_DECODEES bool lettreHdecodee(const OperandesDecodes& o)
{
    double v[2];
    nombresdecodes(o, 1, v);
    v[1] = derniertronque(o, 1);
    agrandir(v[0], v[1]);
    return true;
}

// (I, of a text, has no direct routine: the run loop checks its text
// before it runs.)
VEXO_TABLES_DECODEES bool lettreIdecodee(const OperandesDecodes& o)
{
    double v[3];
    nombresdecodes(o, 2, v);
    v[2] = derniertronque(o, 2);
    TableDonnees* tb = table(numero(v[0], 1, 255));
    std::string* e = tb ? element(textes(*tb, numero(v[1], 0, 2)), position(v[2])) : nullptr;
    o.lireentexte(3);
    if (e)
        *e = valtexte;
    return true;
}

VEXO_TABLES_DECODEES bool lettreKdecodee(const OperandesDecodes& o)
{
    double* e = elementdecode(o);
    const double v = dernierdecode(o, 3);
    if (e)
        *e = v;
    return true;
}

VEXO_TABLES_DECODEES bool lettreLdecodee(const OperandesDecodes& o)
{
    const double* e = elementdecode(o);
    o.rendre(3, e ? *e : 0);
    return true;
}

// Their direct routines. (Not templates: the compiler puts each instance
// of a template in a section of its own.)
#define VEXO_TABLES_DIRECTE(L)                                                                               \
    VEXO_TABLES_DECODEES void lettre##L##directe(const Forme& f, const Enonce& e, const Operande* o)         \
    {                                                                                                        \
        lettre##L##decodee(OperandesDecodes(f, o, e.nops, e.suivant));                                       \
        ptrinstr = e.suivant;                                                                                \
    }
VEXO_TABLES_DIRECTE(F)
VEXO_TABLES_DIRECTE(G)
VEXO_TABLES_DIRECTE(H)
VEXO_TABLES_DIRECTE(K)
VEXO_TABLES_DIRECTE(L)

// The room that K and L's decoded routines and their installer had among
// the routines after the run loop (VEXO_APRES_PROPRES), kept, so that the
// routines laid after it there keep their places.
asm(".pushsection vexo_appels_propres, \"axR\", @progbits\n"
    "\t.balign 16\n"
    "\t.skip 0x7ba, 0xcc\n"
    "\t.popsection");

} // namespace

VEXO_INSTALLATION void installerlettrestablesdonnees()
{
    installerlettredirecte(Instr::DATATABLES, {execdatatables, 'F', "nnd", 3, 3, lettreFdecodee},
                           lettreFdirecte);
    installerlettredirecte(Instr::DATATABLES, {execdatatables, 'G', "nnn", 3, 3, lettreGdecodee},
                           lettreGdirecte);
    installerlettredirecte(Instr::DATATABLES, {execdatatables, 'H', "nn", 2, 2, lettreHdecodee},
                           lettreHdirecte);
    installerlettredecodee(Instr::DATATABLES, {execdatatables, 'I', "nnnt", 4, 4, lettreIdecodee});
    installerlettredirecte(Instr::DATATABLES, {execdatatables, 'K', "nnnn", 4, 4, lettreKdecodee},
                           lettreKdirecte);
    installerlettredirecte(Instr::DATATABLES, {execdatatables, 'L', "nnnd", 4, 4, lettreLdecodee},
                           lettreLdirecte);
    installerlettrescomptestables();
}

void execdatatables()
{
    static constexpr stockage::Lettre branches[] = {
        lettreA, lettreB, lettreC, lettreD, lettreE, lettreF, lettreG, lettreH, lettreI, lettreJ, lettreK,
        lettreL, lettreM, lettreN, lettreO, lettreP, lettreQ, lettreR, lettreS, lettreT, lettreU, lettreV};
    stockage::executerlettre(branches);
}

} // namespace Vexo
