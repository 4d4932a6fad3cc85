// The .tarvo writer's workshop: the entries small enough to be held in
// memory are packed ahead on other cores, each its own zlib stream at
// level 9 (the bytes of a stream do not depend on the core that made it),
// a few entries ahead of the writer, which takes them in walk order. The
// bigger entries are left to the writer, which streams them itself.
#pragma once

#include "archive/tarvo_parcours.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarvo::interne
{

class Atelier
{
public:
    // Entries up to this size are packed here.
    static constexpr int64_t TailleMax = 4 * 1024 * 1024;

    struct Emballage {
        enum Issue { Ecrit, Absent, TropGros, Echec } issue = Ecrit;
        std::string flux; // the entry's zlib stream
        int64_t lus = 0;  // the bytes read from the file
    };

    // No worker on a single core: the writer streams every entry.
    explicit Atelier(const std::vector<Parcours::Fichier>& fichiers);
    ~Atelier();
    Atelier(const Atelier&) = delete;
    Atelier& operator=(const Atelier&) = delete;

    // Whether entry i (of the walk) is packed here.
    bool prend(std::size_t i) const { return !ouvriers_.empty() && rang_[i] >= 0; }
    // Entry i once packed (waited for); taken in walk order.
    Emballage prendre(std::size_t i);

private:
    struct Tache {
        Emballage emballage;
        bool pret = false;
    };
    void travailler();

    const std::vector<Parcours::Fichier>& fichiers_;
    std::vector<std::size_t> ordre_; // the entries packed here, in walk order
    std::vector<int64_t> rang_;      // by entry: its place in ordre_, or -1
    std::vector<Tache> taches_;      // by place in ordre_
    std::size_t suivant_ = 0;        // the next place a worker takes
    std::size_t pris_ = 0;           // the places the writer has taken
    std::size_t avance_ = 0;         // how far ahead of the writer the workers may go
    bool arret_ = false;
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::thread> ouvriers_;
};

} // namespace tarvo::interne
