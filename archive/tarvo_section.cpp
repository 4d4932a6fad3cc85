// The section of folders that hold no file: M paths written back to back
// with no lengths, so that the text may divide in more than one way. The
// folders are made only when exactly one division counts.
#include "archive/tarvo_interne.h"

#include <algorithm>
#include <unordered_set>

namespace tarvo::interne
{

namespace
{

// Work allowed to one search: bytes of paths examined.
constexpr int64_t Budget = 16 * Mio;

class Recherche
{
    struct Niveau {
        std::size_t debut; // where this level's path begins
        std::size_t barre; // the next bar to try as its end
    };

public:
    Recherche(std::string_view texte, int32_t m, const Noms& noms) : texte_(texte), m_(m), noms_(noms)
    {
        for (std::size_t i = 0; i < texte.size(); ++i) {
            if (texte[i] == '\\')
                barres_.push_back(i);
        }
    }

    // Number of divisions that count (0, 1 or 2: the search stops there),
    // or -1 when it ran out of work.
    int compter()
    {
        if (m_ <= 0 || texte_.empty() || texte_.back() != '\\' ||
            barres_.size() < static_cast<std::size_t>(m_))
            return 0;
        // No stored path holds a control character: such a byte anywhere
        // (packed data taken for the section) ends the search at once.
        for (const char c : texte_) {
            if (static_cast<unsigned char>(c) < 0x20)
                return 0;
        }
        chercher();
        return epuise_ ? -1 : trouvees_;
    }
    const std::vector<std::string>& premiere() const { return premiere_; }

private:
    // The path from `debut` to the bar `fin` (both included), as a key;
    // empty when it cannot stand at this place of the division.
    std::string valable(std::size_t debut, std::size_t fin)
    {
        budget_ -= static_cast<int64_t>(fin - debut + 1);
        const std::string_view brut = texte_.substr(debut, fin - debut);
        QStringList pieces;
        std::string cle;
        // Stored form only: the key spells the path exactly (lower case, no
        // empty or "." level, "\" alone between levels).
        if (!garder(brut, pieces, cle) || cle != brut)
            return {};
        if (noms_.estFichier(cle) || noms_.sousFichier(cle) || noms_.tientFichier(cle) || choisis_.count(cle))
            return {};
        const std::size_t barre = cle.rfind('\\');
        if (barre != std::string::npos) {
            const std::string parent = cle.substr(0, barre);
            if (!noms_.tientFichier(parent) && choisis_.count(parent) == 0)
                return {};
        }
        return cle;
    }

    // Depth first over the places where each path may end, with a stack of
    // its own (a section may hold 32,767 paths).
    void chercher()
    {
        std::vector<Niveau> pile{{0, 0}};
        while (!pile.empty() && trouvees_ < 2 && !epuise_) {
            Niveau& n = pile.back();
            const std::size_t restants = static_cast<std::size_t>(m_) - chemin_.size();
            if (restants == 0) {
                if (n.debut == texte_.size() && ++trouvees_ == 1)
                    premiere_ = chemin_;
                remonter(pile);
                continue;
            }
            // The last path ends at the end of the text; the others leave one
            // bar for each path after them.
            const std::size_t derniere = barres_.size() - restants;
            if (restants == 1)
                n.barre = std::max(n.barre, barres_.size() - 1);
            std::string cle;
            std::size_t b = n.barre;
            for (; b <= derniere && cle.empty(); ++b) {
                if (budget_ <= 0) {
                    epuise_ = true;
                    return;
                }
                cle = valable(n.debut, barres_[b]);
            }
            n.barre = b;
            if (cle.empty()) {
                remonter(pile);
                continue;
            }
            choisis_.insert(cle);
            chemin_.push_back(std::move(cle));
            pile.push_back({barres_[b - 1] + 1, b});
        }
    }

    // Leaves the deepest level and takes back the path that led to it.
    void remonter(std::vector<Niveau>& pile)
    {
        pile.pop_back();
        if (pile.empty() || chemin_.empty())
            return;
        choisis_.erase(chemin_.back());
        chemin_.pop_back();
    }

    std::string_view texte_;
    int32_t m_;
    const Noms& noms_;
    std::vector<std::size_t> barres_;
    std::vector<std::string> chemin_, premiere_;
    std::unordered_set<std::string> choisis_;
    int trouvees_ = 0;
    bool epuise_ = false;
    int64_t budget_ = Budget;
};

} // namespace

Division diviser(std::string_view texte, int32_t m, const Noms& noms, std::vector<std::string>& dossiers)
{
    dossiers.clear();
    Recherche r(texte, m, noms);
    switch (r.compter()) {
    case 0:
        return Division::Aucune;
    case 1:
        dossiers = r.premiere();
        return Division::Une;
    default:
        return Division::Plusieurs;
    }
}

} // namespace tarvo::interne
