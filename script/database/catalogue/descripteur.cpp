/*
 * Turns descriptor text into catalogue entries and back again. One LecteurValeurs cursor passes
 * from lirebnx to liretable and lirechamp, so the order of their reads is the file format itself
 * and must match the order in which textebnx writes. The counts nbbases, nbtables and nbchamps are
 * set from the sizes of the vectors after reading, so they tell what was really read. Files kept
 * open by tables are closed before the entries that hold their numbers are cleared.
 */
#include "script/database/catalogue/descripteur.h"

#include <QDate>

#include <algorithm>
#include <cmath>

#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"
#include "script/database/catalogue/nombres.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

namespace
{

// An integer item: the leading number rounded to the nearest (halves to
// even), limited to 16 bits; nullopt past the end of the text.
std::optional<int16_t> entier(valeurs::LecteurValeurs& l)
{
    const auto v = l.nombre();
    if (!v)
        return std::nullopt;
    double r = std::nearbyint(*v);
    // Only NaN differs from itself. It would pass through the clamp unchanged, and casting it to
    // an integer is undefined.
    if (!(r == r))
        r = 0;
    // The limit is applied while the value is still a double, because an out-of-range cast is
    // undefined: 40000 gives 32767.
    return static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
}

// A parameter: the whole line, its commas taken as decimal points.
std::optional<double> parametre(valeurs::LecteurValeurs& l)
{
    auto ligne = l.ligne();
    if (!ligne)
        return std::nullopt;
    // "0,25" is read as 0.25. Only a missing line gives nullopt; a line without a number still
    // yields a value, so it does not stop the reading.
    std::replace(ligne->begin(), ligne->end(), ',', '.');
    return valeurtexte(*ligne);
}

// One field; false at the end of the text.
bool lirechamp(valeurs::LecteurValeurs& l, EntreeChamp& c)
{
    const auto nom = l.texte();
    // Each read runs only if the one before it succeeded, so the single test of p2 covers all four
    // values, and c is untouched when the text ends early.
    const auto genre = nom ? entier(l) : std::nullopt;
    const auto p1 = genre ? parametre(l) : std::nullopt;
    const auto p2 = p1 ? parametre(l) : std::nullopt;
    if (!p2)
        return false;
    c = {*nom, *genre, *p1, *p2};
    return true;
}

// One table with its fields; false when the text ends before its head.
bool liretable(valeurs::LecteurValeurs& l, EntreeTable& t)
{
    const auto nom = l.texte();
    const auto longueur = nom ? entier(l) : std::nullopt;
    const auto nb = longueur ? entier(l) : std::nullopt;
    if (!nb)
        return false;
    t = EntreeTable{};
    t.nom = *nom;
    t.longueur = *longueur;
    // Fields as far as the text holds them: a damaged count allocates nothing.
    for (int16_t k = 0; k < *nb; ++k) {
        EntreeChamp c;
        // A field cut off halfway is dropped, while the whole fields before it stay in the table.
        if (!lirechamp(l, c))
            break;
        t.champs.push_back(std::move(c));
    }
    // The announced count gives way to the fields found: a head that says 5 before 3 whole fields
    // gives 3.
    t.nbchamps = static_cast<int16_t>(t.champs.size());
    return true;
}

// Resets each number after closing its file, so a second call finds nothing left to close.
void fermerfichiersde(EntreeBase& base)
{
    for (EntreeTable& t : base.tables)
        if (t.numfichier != pasdefichier) {
            fermerfichier(t.numfichier);
            t.numfichier = pasdefichier;
        }
}

} // namespace

// Replaces the tables without closing their files: a caller has to do that first, as chargerbases
// and relirebnx do.
void lirebnx(const std::string& texte, EntreeBase& base, bool avecdate)
{
    valeurs::LecteurValeurs l(texte);
    base.tables.clear();
    base.nbtables = 0;
    l.texte(); // line 1: the name, which the file name gives
    // Read even when the date is not wanted, since the cursor must pass it to reach the table
    // count.
    const auto date = l.texte();
    if (avecdate)
        base.date = date ? cp1252::trim(*date) : std::string();
    const auto nb = entier(l);
    for (int16_t k = 0; nb && k < *nb; ++k) {
        EntreeTable t;
        if (!liretable(l, t))
            break;
        base.tables.push_back(std::move(t));
    }
    base.nbtables = static_cast<int16_t>(base.tables.size());
}

void chargerbases()
{
    fermertables();
    liberergardes();
    catbases.clear();
    nbbases = 0;
    if (racinebases.empty())
        return;
    for (const std::string& nom : fichiers::lister(racinebases, "*.bnx", fichiers::Sorte::Fichiers)) {
        const std::string n = cp1252::trim(nom);
        EntreeBase b;
        // Drops the four characters of ".bnx": "clients.bnx" gives "clients".
        b.nom = n.size() >= 4 ? n.substr(0, n.size() - 4) : std::string();
        catbases.push_back(std::move(b));
    }
    // All names are entered before any text is read, so the count includes bases whose descriptor
    // turns out to be unreadable.
    nbbases = static_cast<int32_t>(catbases.size());
    for (EntreeBase& b : catbases) {
        std::string texte;
        // A descriptor gone meanwhile stops the load: the later entries keep
        // their names alone.
        if (!fichiers::estFichier(cheminbnx(b.nom)))
            break;
        // A file that exists but cannot be read leaves its entry without tables, and the loop goes
        // on to the next one.
        if (fichiers::lire(cheminbnx(b.nom), texte))
            lirebnx(texte, b, true);
    }
}

void relirebnx(int32_t b)
{
    if (racinebases.empty() || b < 0 || static_cast<std::size_t>(b) >= catbases.size())
        return;
    EntreeBase& base = catbases[static_cast<std::size_t>(b)];
    fermerfichiersde(base);
    liberergardes();
    // Cleared before the read, so a failed read leaves the base without tables rather than with
    // outdated ones. The date in the entry is kept in both cases.
    base.tables.clear();
    base.nbtables = 0;
    std::string texte;
    if (fichiers::lire(cheminbnx(base.nom), texte))
        lirebnx(texte, base, false);
}

std::string textebnx(const EntreeBase& base)
{
    std::string s;
    auto ligne = [&s](const std::string& l) {
        s += l;
        s += "\r\n";
    };
    ligne(cp1252::trim(base.nom));
    ligne(cp1252::trim(base.date));
    // The kept tables are gathered first because their number is written ahead of them: three
    // tables of which one is marked give "2". Fields are handled the same way below.
    std::vector<const EntreeTable*> tables;
    for (const EntreeTable& t : base.tables)
        if (t.nom != marquetable)
            tables.push_back(&t);
    ligne(std::to_string(tables.size()));
    for (const EntreeTable* t : tables) {
        ligne(t->nom);
        ligne(std::to_string(t->longueur));
        std::vector<const EntreeChamp*> champs;
        for (const EntreeChamp& c : t->champs)
            if (c.nom != marquechamp)
                champs.push_back(&c);
        ligne(std::to_string(champs.size()));
        for (const EntreeChamp* c : champs) {
            ligne(c->nom);
            ligne(std::to_string(c->genre));
            ligne(textereel(c->param1));
            ligne(textereel(c->param2));
        }
    }
    return s;
}

bool ecrirebnx(int16_t mode, int32_t b)
{
    (void)mode; // the text follows the same rules in every mode
    if (racinebases.empty() || b < 0 || static_cast<std::size_t>(b) >= catbases.size())
        return false;
    const EntreeBase& base = catbases[static_cast<std::size_t>(b)];
    const bool ecrit = fichierfixe::ecriresur(cheminbnx(base.nom), textebnx(base));
    Vexo::ceder(0);
    // Done whether or not the write succeeded. After a good write the marked entries leave the
    // catalogue, which shifts the indexes behind them; after a failed one the catalogue returns to
    // what the file on disk holds.
    relirebnx(b);
    return ecrit;
}

// Does not call relirebnx, so marked entries and open files stay in the catalogue as they were.
bool ecrirebnx(fichierfixe::Lot& lot, int32_t b)
{
    if (racinebases.empty() || b < 0 || static_cast<std::size_t>(b) >= catbases.size())
        return false;
    const EntreeBase& base = catbases[static_cast<std::size_t>(b)];
    return lot.ecrire(cheminbnx(base.nom), textebnx(base));
}

std::string datedujour()
{
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString();
}

// The entry is local and does not join catbases; a later chargerbases finds the new file.
bool ecrirebnxneuf(const std::string& nom)
{
    EntreeBase b;
    b.nom = nom;
    b.date = datedujour();
    return fichierfixe::ecriresur(cheminbnx(nom), textebnx(b));
}

} // namespace Vexo2
