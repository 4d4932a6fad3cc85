// The key cache of the tables, the record look-up by key, the deletion of a
// record's object files, the selection and the making of detail tables.
#include <QTime>

#include <cstdio>

#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/database/catalogue/tablefichier.h"
#include "script/database/transfer/transfer.h"
#include "script/database/transfer/transfert.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

// Reads a table's keys and their slot numbers from its file into two parallel lists of the
// catalogue entry, so that a look-up searches memory and gives a position in both. The load runs
// on demand, when a look-up finds the entry's count at 0. Object fields are then read from the
// slots after the record's key, and their names lead to the files to delete. For detail tables, a
// name is built from the table's numbers, the clock and a random text, tested against the folder,
// then used for a pair of files.
GroupeFiches selection, recherche, sauve;

int32_t lirefiches(int16_t mode, int32_t b, int32_t t)
{
    EntreeTable* table = tableen(b, t);
    if (!table)
        return 0;
    // Emptied before the file is looked for, so a table whose file is gone keeps no old keys.
    viderfiches(*table);
    if (mode == 1)
        selection.vider();
    const std::string chemin = chemintab(catbases[static_cast<std::size_t>(b)].nom, table->nom);
    if (!fichiers::estFichier(chemin)) {
        Vexo::ceder(0);
        return 0;
    }
    int32_t n = 0;
    {
        // The inner block ends the access to the file before the yield below, during which other
        // statements may run.
        AccesTable acces(*table, chemin);
        n = acces->lirecourt(1);
        const int32_t nf = table->nbchamps;
        const int32_t records = recordsacopier(acces.fichier(), n, nf);
        std::string octets;
        // One read takes in all the slots; the keys are then cut from this text.
        acces->lireslots(1, acces->nbslots(), octets);
        table->cles.reserve(static_cast<std::size_t>(records));
        table->emplacements.reserve(static_cast<std::size_t>(records));
        for (int32_t i = 0; i < records; ++i) {
            const int32_t s = static_cast<int32_t>(slotcle(i, nf));
            table->cles.push_back(cp1252::trim(textedeslot(octets, s, table->longueur)));
            table->emplacements.push_back(s);
        }
        table->nbfiches = records;
        if (mode == 1) {
            selection.fiches = table->emplacements;
            selection.valeurs = table->cles;
        }
        // A count of zero or less is returned as read, while a positive one gives way to the
        // number of keys loaded.
        if (n > 0)
            n = records;
    }
    Vexo::ceder(0);
    return n;
}

int32_t chercherfiche(int32_t b, int32_t t, const std::string& cle)
{
    return chercherfiche(b, t, cle, IndexCles::hacher(cle));
}

int32_t chercherfiche(int32_t b, int32_t t, const std::string& cle, uint32_t h)
{
    EntreeTable* table = tableen(b, t);
    if (!table)
        return aucunefiche;
    // An empty table also has a count of 0, so its file is read again at each look-up. Mode 0
    // leaves the selection alone.
    if (table->nbfiches == 0)
        lirefiches(0, b, t);
    if (table->nbfiches < 1)
        return aucunefiche;
    return positioncle(*table, cle, h);
}

std::vector<Objet> objetsdefiche(int32_t b, int32_t t, const std::string& cle)
{
    std::vector<Objet> objets;
    EntreeTable* table = tableen(b, t);
    if (!table)
        return objets;
    bool avecobjets = false;
    for (const EntreeChamp& c : table->champs)
        avecobjets = avecobjets || c.genre >= 5;
    // Without a field of kind 5 or above, neither the key search nor the file is needed.
    if (!avecobjets)
        return objets;
    const int32_t p = chercherfiche(b, t, cle);
    if (p == aucunefiche)
        return objets;
    const std::string& base = catbases[static_cast<std::size_t>(b)].nom;
    AccesTable acces(*table, chemintab(base, table->nom));
    const int64_t s = table->emplacements[static_cast<std::size_t>(p)];
    for (std::size_t f = 0; f < table->champs.size(); ++f) {
        const int16_t genre = table->champs[f].genre;
        // Field f lies in slot s + 1 + f: with the key in slot 2, the third field (f = 2) is in
        // slot 5.
        if (genre >= 5)
            objets.push_back({genre, cp1252::trim(acces->liretexte(s + 1 + static_cast<int64_t>(f)))});
    }
    return objets;
}

void supprimerobjets(int32_t b, int32_t t, const std::string& cle)
{
    // The names come from the record itself, so its key must still be in the table at this point.
    const std::vector<Objet> objets = objetsdefiche(b, t, cle);
    if (EntreeTable* table = tableen(b, t))
        supprimerobjets(chemindossiertable(catbases[static_cast<std::size_t>(b)].nom, table->nom), objets);
}

void supprimerobjets(const std::string& dossier, const std::vector<Objet>& objets)
{
    for (const Objet& o : objets)
        supprimerfichiersobjet(dossier, o.genre, o.nom);
}

int16_t nombreheure()
{
    const QTime h = QTime::currentTime();
    // The sum is cut to 16 bits and may turn negative: 02:00 gives 43200, returned as -22336.
    // Different times can share a number.
    const auto n = static_cast<uint16_t>(h.hour() * 21600 + h.minute() * 360 + h.second() * 60 + h.msec());
    return static_cast<int16_t>(n);
}

std::string textehasard()
{
    const float r = static_cast<float>(Vexo::fonctionintegree(13, 255.0, 0));
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.7G", static_cast<double>(r));
    std::string s = tampon;
    // "0.25" becomes ".25"; a text in exponent form, such as "1.5E-05", stays whole.
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    return s;
}

std::string ajusternom(const std::string& prefixe, const std::string& hasard, const std::string& suffixe,
                       int32_t maximum)
{
    const std::size_t fixe = prefixe.size() + suffixe.size();
    // Prefix and suffix are never cut: when they alone exceed the maximum, the empty result tells
    // the caller that no name fits.
    if (maximum < 1 || fixe > static_cast<std::size_t>(maximum))
        return {};
    // With prefix "1213-22336", no suffix and a maximum of 12, ".7055475" is cut to ".7"; with 11,
    // only the point is left and it is dropped.
    std::string coupe = hasard.substr(0, static_cast<std::size_t>(maximum) - fixe);
    // A point left alone at the end would make "..": the plain-name test
    // refuses such names.
    while (!coupe.empty() && coupe.back() == '.')
        coupe.pop_back();
    return prefixe + coupe + suffixe;
}

std::string nomdetail(int32_t b, int32_t t, int16_t heure, const std::string& hasard, int32_t maximum)
{
    return ajusternom(std::to_string(b) + std::to_string(t) + "13" + std::to_string(heure), hasard, "",
                      maximum);
}

std::string nomdetail(int32_t b, int32_t t, const std::string& dossier, int32_t maximum)
{
    // Drawn again while taken; a folder that answers every name as taken
    // cannot hold the loop for ever.
    for (int essai = 0; essai < 1000; ++essai) {
        const std::string nom = nomdetail(b, t, nombreheure(), textehasard(), maximum);
        if (nom.empty())
            return {};
        // Both extensions must be free, since a detail table takes the two files.
        if (!fichiers::existe(dossier + "\\" + nom + ".tbl") &&
            !fichiers::existe(dossier + "\\" + nom + ".dtl"))
            return nom;
    }
    return {};
}

bool creerdetail(const std::string& dossier, const std::string& nom, int16_t longueur)
{
    fichierfixe::FichierFixe f;
    bool fait = f.ouvrir(dossier + "\\" + nom + ".tbl", longueur) && f.ecrirecourt(1, 0);
    // Closed whatever the outcome, before a failure has the file deleted.
    f.fermer();
    fait =
        fait && fichiers::ecrire(dossier + "\\" + nom + ".dtl", "0\r\n" + std::to_string(longueur) + "\r\n");
    // A failure leaves neither file behind; as this deletes by name, the name must be a free one.
    if (!fait)
        supprimerdetail(dossier, nom);
    return fait;
}

void supprimerdetail(const std::string& dossier, const std::string& nom)
{
    for (const char* ext : {".tbl", ".dtl"})
        if (fichiers::estFichier(dossier + "\\" + nom + ext))
            fichiers::supprimerFichier(dossier + "\\" + nom + ext);
}

} // namespace Vexo2
