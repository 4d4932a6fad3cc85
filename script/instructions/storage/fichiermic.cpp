/*
 * Writes data tables as lines of text and parses them back, with one list-block routine for each
 * direction. The save functions form the whole text in memory before passing it to
 * stockage::sauverfichier. Loading goes through lire, which fills a local Contenu; charger and
 * chargerliste check its kind and only then move its content into tablesdonnees. Writer and reader
 * must keep the same order of lines, because a block does not say which list it holds.
 */
#include "script/instructions/storage/fichiermic.h"

#include <algorithm>

#include "platform/fs/fichiers.h"
#include "platform/text/numbers.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/interpreter/vexo.h"

namespace Vexo::mic
{

using stockage::LecteurLignes;

namespace
{

constexpr const char* fin = "\r\n";

void ecrireentier(std::string& s, int64_t v)
{
    s += stockage::ligneentier(v);
    s += fin;
}

// Lists 0..2 are texts and 3..5 numbers, so list 4 is t.nombres[1]. Elements count from 1 and slot
// 0 is not written; a bound of 0 leaves the count line alone.
void ecrirebloc(std::string& s, const TableDonnees& t, int liste)
{
    int32_t u = t.borne(liste);
    ecrireentier(s, u);
    for (int32_t i = 1; i <= u; ++i) {
        if (liste < 3) {
            const std::string& e = t.textes[static_cast<std::size_t>(liste)][static_cast<std::size_t>(i)];
            if (e.empty()) {
                ecrireentier(s, 0);
                continue;
            }
            // The length includes the CR LF added below, so "abc" is announced as 5. The empty
            // text is a bare 0 with no text line after it.
            ecrireentier(s, static_cast<int64_t>(e.size()) + 2);
            s += e;
        } else {
            s += stockage::lignenombre(
                t.nombres[static_cast<std::size_t>(liste - 3)][static_cast<std::size_t>(i)]);
        }
        s += fin;
    }
}

bool lireentier(LecteurLignes& l, int64_t& v)
{
    std::string_view ligne;
    return l.ligne(ligne) && stockage::lireentier(ligne, v);
}

// A count line: a whole number from 0 up to what the rest of the file
// could hold (every element takes at least one byte).
bool lirecompte(LecteurLignes& l, int64_t& c)
{
    return lireentier(l, c) && c >= 0 && static_cast<uint64_t>(c) <= l.reste();
}

bool liretexte(LecteurLignes& l, std::string& e)
{
    int64_t longueur;
    if (!lireentier(l, longueur))
        return false;
    if (longueur < 1) {
        e.clear();
        return true;
    }
    // The length counts the line end that follows the text.
    std::string_view texte;
    // A length of 5 takes 3 bytes by count, not up to a line break, so the text may contain line
    // breaks itself. A length of 1 is refused because it could not cover the line end.
    if (longueur < 2 || !l.bloc(static_cast<std::size_t>(longueur - 2), texte))
        return false;
    e.assign(texte);
    return true;
}

// A missing line is the one failure here; the text of the line is left to numtext::val. A decimal
// comma is turned into a point first, so "1,5" is converted as "1.5".
bool lirenombre(LecteurLignes& l, double& v)
{
    std::string_view ligne;
    if (!l.ligne(ligne))
        return false;
    std::string s(ligne);
    std::replace(s.begin(), s.end(), ',', '.');
    v = numtext::val(s);
    return true;
}

// Reads a count, then elements 1..count with the given element reader. A count of 3 makes 4 slots,
// slot 0 keeping its default value, while a count of 0 leaves no slots at all. After a failure the
// list may be half filled, so the caller has to discard it.
template <typename T, typename Lire> bool lirebloc(LecteurLignes& l, std::vector<T>& liste, Lire lireelement)
{
    int64_t c;
    if (!lirecompte(l, c))
        return false;
    liste.clear();
    if (c == 0)
        return true;
    liste.resize(static_cast<std::size_t>(c) + 1);
    for (int64_t i = 1; i <= c; ++i)
        if (!lireelement(l, liste[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

// Text lists come first, then number lists, matching the writers' loop over lists 0 to 5.
bool liretable(LecteurLignes& l, TableDonnees& t)
{
    for (auto& liste : t.textes)
        if (!lirebloc(l, liste, liretexte))
            return false;
    for (auto& liste : t.nombres)
        if (!lirebloc(l, liste, lirenombre))
            return false;
    return true;
}

bool liretables(LecteurLignes& l, std::size_t taille, Contenu& c)
{
    int64_t avant, dernier;
    if (!lireentier(l, avant) || !lireentier(l, dernier))
        return false;
    // For a single table both number lines must be present, but their values are not used: a table
    // saved as number 5 can be loaded into table 2.
    if (c.genre == genreune) {
        c.tables.resize(1);
        return liretable(l, c.tables[0]);
    }
    // Six count lines per table in the file; no more slots than the file has bytes.
    if (avant < 0 || dernier < avant || static_cast<uint64_t>(dernier) > taille ||
        static_cast<uint64_t>(dernier - avant) * 6 > l.reste())
        return false;
    // Tables keep their own numbers as indexes: with avant = 1 and dernier = 3 there are 4 slots,
    // of which 2 and 3 are read and 0 and 1 stay empty.
    c.tables.resize(static_cast<std::size_t>(dernier) + 1);
    for (int64_t t = avant + 1; t <= dernier; ++t)
        if (!liretable(l, c.tables[static_cast<std::size_t>(t)]))
            return false;
    return true;
}

bool lirefichier(const std::string& chemin, Contenu& c)
{
    std::string octets;
    return stockage::lireordinaire(chemin, octets) && lire(octets, c);
}

} // namespace

std::string formertables(const std::vector<TableDonnees>& magasin)
{
    std::string s;
    int64_t n = magasin.empty() ? 0 : static_cast<int64_t>(magasin.size()) - 1;
    ecrireentier(s, genretoutes);
    ecrireentier(s, 0);
    ecrireentier(s, n);
    for (int64_t t = 1; t <= n; ++t)
        for (int k = 0; k < 6; ++k)
            ecrirebloc(s, magasin[static_cast<std::size_t>(t)], k);
    return s;
}

std::string formertable(const TableDonnees& table, int numero)
{
    std::string s;
    ecrireentier(s, genreune);
    ecrireentier(s, numero - 1);
    ecrireentier(s, numero);
    for (int k = 0; k < 6; ++k)
        ecrirebloc(s, table, k);
    return s;
}

// The kind tells texts from numbers but not the list's number, so a saved list 0 can be loaded
// into list 2.
std::string formerliste(const TableDonnees& table, int liste)
{
    std::string s;
    ecrireentier(s, liste < 3 ? genretextes : genrenombres);
    ecrirebloc(s, table, liste);
    return s;
}

// Parses into a local Contenu, so sortie keeps its old content when any line is refused.
bool lire(std::string_view octets, Contenu& sortie)
{
    LecteurLignes l(octets);
    Contenu c;
    int64_t genre;
    if (!lireentier(l, genre) || genre < genretoutes || genre > genrenombres)
        return false;
    c.genre = static_cast<int>(genre);
    bool ok = false;
    if (genre == genretextes)
        ok = lirebloc(l, c.textes, liretexte);
    else if (genre == genrenombres)
        ok = lirebloc(l, c.nombres, lirenombre);
    else
        ok = liretables(l, octets.size(), c);
    if (ok)
        sortie = std::move(c);
    return ok;
}

std::string avecextension(std::string chemin)
{
    const std::size_t n = chemin.size();
    if (n >= 4 && chemin.compare(n - 4, 4, ".mic") == 0)
        return chemin;
    // Three-character endings are tested before two-character ones: "x.dat" and "x.db" both become
    // "x.mic", and "x.html" becomes "x.html.mic". The comparison above is case-sensitive, so
    // "x.MIC" also passes here and becomes "x.mic".
    if (n >= 4 && chemin[n - 4] == '.')
        return chemin.substr(0, n - 4) + ".mic";
    if (n >= 3 && chemin[n - 3] == '.')
        return chemin.substr(0, n - 3) + ".mic";
    return chemin + ".mic";
}

bool sauver(const std::string& chemin, int table)
{
    const int32_t n = nbtablesdonnees();
    if (table < 0 || table > n)
        return false;
    return stockage::sauverfichier(
        chemin, table == 0 ? formertables(tablesdonnees)
                           : formertable(tablesdonnees[static_cast<std::size_t>(table)], table));
}

bool charger(const std::string& chemin, int table)
{
    const int32_t n = nbtablesdonnees();
    if (table < 0 || table > n)
        return false;
    Contenu c;
    // List files, kinds 2 and 3, are turned away here, before the store is touched.
    if (!lirefichier(chemin, c) || c.genre > genreune)
        return false;
    if (c.genre == genretoutes) {
        // The file decides how many tables there are afterwards; a table number given by the
        // caller has no further effect for this kind.
        tablesdonnees = std::move(c.tables);
    } else {
        // A kind-1 file goes into table 1 when none is named; it must exist.
        int cible = table == 0 ? 1 : table;
        if (cible > n)
            return false;
        tablesdonnees[static_cast<std::size_t>(cible)] = std::move(c.tables[0]);
    }
    ceder(0);
    return true;
}

bool sauverliste(const std::string& chemin, int table, int liste)
{
    if (table < 1 || table > nbtablesdonnees() || liste < 0 || liste > 5)
        return false;
    return stockage::sauverfichier(chemin,
                                   formerliste(tablesdonnees[static_cast<std::size_t>(table)], liste));
}

bool chargerliste(const std::string& chemin, int table, int liste)
{
    if (table < 1 || table > nbtablesdonnees() || liste < 0 || liste > 5)
        return false;
    Contenu c;
    // The kind must suit the target list: a number file is refused for lists 0..2 and a text file
    // for lists 3..5. The old list is replaced whole, so a file with a count of 0 leaves it
    // without slots.
    bool ok = lirefichier(chemin, c) && c.genre == (liste < 3 ? genretextes : genrenombres);
    if (ok) {
        TableDonnees& t = tablesdonnees[static_cast<std::size_t>(table)];
        if (liste < 3)
            t.textes[static_cast<std::size_t>(liste)] = std::move(c.textes);
        else
            t.nombres[static_cast<std::size_t>(liste - 3)] = std::move(c.nombres);
    }
    ceder(0);
    return ok;
}

} // namespace Vexo::mic
