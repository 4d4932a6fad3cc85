// One folder's entries read at once, for the walks and listings of folders:
// the system's records taken a buffer at a time, every name end to end in
// one buffer, and each entry's kind as the folder's record gives it, asked
// of the entry itself only when the record does not say (and of what a
// link leads to only when the caller wants it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fichiers
{

class LectureDossier
{
public:
    struct Entree {
        std::uint32_t debut;  // the name in the names' buffer
        std::uint32_t taille; // its length, without the 0 that ends it
        // The entry's kind (DT_DIR, DT_REG, DT_LNK...), asked of the entry
        // when the record does not give it; DT_UNKNOWN only when the kinds
        // are not wanted.
        unsigned char genre;
        // The kind of what the entry leads to: a link followed (DT_UNKNOWN
        // when it leads nowhere), anything else as `genre`. Links are
        // followed only when `liens` is asked; else a link's is DT_LNK.
        unsigned char cible;
    };

    struct Options {
        bool caches = true; // names starting with "." (never "." and "..")
        bool genres = true; // kinds the records do not give, asked
        bool liens = false; // links followed for `cible`
    };

    // The folder at `chemin` (a Linux path), or the open folder `dossier`
    // read from its start (its own position is left alone). The entries
    // come in the order of the folder's records. False, and no entry, when
    // the folder cannot be opened or read; an entry whose kind cannot be
    // asked (gone meanwhile) is left out.
    bool lire(const char* chemin, Options options);
    bool lire(int dossier, Options options);

    const std::vector<Entree>& entrees() const { return entrees_; }
    std::string_view nom(const Entree& e) const { return std::string_view(noms_.data() + e.debut, e.taille); }
    // The same, ended by a 0, for the calls into the system.
    const char* nomC(const Entree& e) const { return noms_.data() + e.debut; }

private:
    bool lireOuvert(int fd, Options options);

    std::vector<Entree> entrees_;
    std::string noms_;
};

} // namespace fichiers
