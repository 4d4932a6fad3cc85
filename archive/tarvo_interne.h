// What the .tarvo writer, reader and restore share: the layout's numbers,
// the guard on stored names, the set of names an archive holds, the reader
// of the byte stream and a few file helpers over POSIX (they keep errno, so
// that a full disk is told from other failures).
#pragma once

#include "archive/tarvo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tarvo::interne
{

constexpr int16_t Marque = 3;
constexpr int16_t Suite = 32000;     // a volume ends (sources of volumes only)
constexpr int32_t MaxCompte = 32767; // files, folders of the section
constexpr int64_t MaxChemin = 32767; // bytes of one stored path
constexpr int64_t MaxPaquet = 0x7FFFFFFF;
constexpr int64_t Morceau = 256 * 1024;
constexpr int64_t Mio = 1024 * 1024;
constexpr int64_t MaxSection = 64 * Mio; // bytes of the folder section read at most

// ---- The guard on one stored name (file path, or folder path without its
// closing "\"): splits it into levels through extraction::decouperNom and
// gives its key (the levels in lower case joined by "\"). False for what
// decouperNom refuses, a control character, or a level over 255 bytes.
bool garder(std::string_view nom, QStringList& pieces, std::string& cle);

// The file paths of one archive, as keys, and what follows from them.
class Noms
{
public:
    // Records a file; false when it repeats an earlier one, lies below an
    // earlier file, or stands where earlier files make a folder.
    bool ajouterFichier(const std::string& cle);
    bool estFichier(const std::string& cle) const { return fichiers_.count(cle) != 0; }
    // A folder whose own level holds a file ("" is the archived folder).
    bool tientFichier(const std::string& cle) const { return parents_.count(cle) != 0; }
    // True when one of the folders above `cle` is a file.
    bool sousFichier(const std::string& cle) const;

private:
    std::unordered_set<std::string> fichiers_;
    std::unordered_set<std::string> dossiers_; // every folder above a file
    std::unordered_set<std::string> parents_;  // the folder of each file
};

// ---- The section rule. Divides `texte` into `m` folder paths, each ending
// "\". A division counts when each path passes the guard in its stored form
// (lower case, no empty or "." level), holds no archived file at its own
// level, lies below none and does not repeat, and has a parent that holds a
// file or is listed before it. The search stops at a second division, and
// gives up past a fixed amount of work.
enum class Division {
    Aucune,    // the text is not m such paths: damage
    Une,       // exactly one division counts: `dossiers` holds its keys
    Plusieurs, // more than one counts (or the work ran out): none is made
};
Division diviser(std::string_view texte, int32_t m, const Noms& noms, std::vector<std::string>& dossiers);

// ---- Reading the byte stream. Counts and lengths are checked against what
// remains before anything is allocated; nothing is read past the end.
class Lecteur
{
public:
    explicit Lecteur(Source& source);

    // Ok while nothing went wrong; else Illisible or Incomplete.
    Statut statut() const { return statut_; }
    // Bytes taken from the source so far.
    int64_t consommes() const { return consommes_; }

    // The mark (ignored) and N >= 0.
    bool entete(int16_t& n);
    // One entry's name (L >= 1 bytes) and packed length D >= 0.
    bool entree(std::string& nom, int32_t& d);
    bool sauter(int64_t d);
    // Inflates the `d` packed bytes that follow, handing the output to
    // `sortie` piece by piece. False when the stream is damaged (statut
    // Illisible), cut short (Incomplete) or `sortie` answered false (statut
    // stays Ok).
    bool decompresser(int64_t d, z_stream& z, const std::function<bool(const char*, std::size_t)>& sortie);
    // After the N entries: the folder count M and the M folder paths up to
    // the end of the archive. False (statut Illisible) unless they are
    // exactly M paths as the section rule has them, with nothing left over;
    // `dossiers` then holds the folders to make (none when the text divides
    // in more than one way).
    bool section(const Noms& noms, std::vector<std::string>& dossiers);

private:
    bool mot(int16_t& v, bool suivre);
    bool lire(void* p, std::size_t n);
    bool remplir();
    int64_t disponible() const { return static_cast<int64_t>(fin_ - pos_) + source_.reste(); }
    bool echec(Statut s);

    Source& source_;
    std::vector<char> tampon_;
    std::vector<char> produit_; // inflated bytes, made at the first entry
    std::size_t pos_ = 0, fin_ = 0;
    int64_t consommes_ = 0;
    Statut statut_ = Statut::Ok;
};

// An inflate or deflate stream that ends with its owner.
struct Inflation {
    z_stream z{};
    bool pret = false;
    Inflation() { pret = inflateInit(&z) == Z_OK; }
    ~Inflation()
    {
        if (pret)
            inflateEnd(&z);
    }
    Inflation(const Inflation&) = delete;
    Inflation& operator=(const Inflation&) = delete;
};

// ---- Files over POSIX.

// True for the errors of a full disk (no space, quota, file size limit).
bool disquePlein(int erreur);
// A free name beside `dossier` (a local folder): dossier/.tarvo-<hex><fin>.
QString nomTravail(const QString& dossier, const char* fin);

// The progression hook with the state it needs between calls.
class Progression
{
public:
    Progression(const Options& options, int64_t total) : hook_(options.progression), total_(total) {}
    // Between entries: always asks; false means cancel.
    bool entre(int64_t fait);
    // Inside an entry, after `octets` more bytes went through: asks every MiB.
    bool pendant(int64_t fait, std::size_t octets);
    bool annulee() const { return annulee_; }

private:
    bool demander(int64_t fait);

    const std::function<bool(int64_t, int64_t)>& hook_;
    int64_t total_;
    int64_t cumul_ = 0;
    bool annulee_ = false;
};

} // namespace tarvo::interne
