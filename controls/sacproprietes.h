// The property bag of a control inside its host's stored form: values by
// key, keys matched without regard to letter case and kept in lower case.
// A write whose value equals the given default leaves the key out; a read
// of a missing key, or of a value of another kind, answers the read default.
#pragma once

#include <QImage>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace controls
{

// A font as the bag keeps it.
struct PoliceSac {
    std::string nom = "MS Sans Serif";
    double taille = 8.25;
    bool gras = false, italique = false, souligne = false, barre = false;
    bool operator==(const PoliceSac&) const = default;
};

class SacProprietes
{
public:
    using Valeur = std::variant<bool, long long, double, std::string, PoliceSac, QImage>;

    // Writes always / unless equal to the default.
    void ecrire(std::string_view cle, Valeur v);
    void ecrire(std::string_view cle, Valeur v, const Valeur& defaut);

    bool contient(std::string_view cle) const;
    std::optional<Valeur> lire(std::string_view cle) const;
    bool lireBool(std::string_view cle, bool defaut) const;
    long long lireEntier(std::string_view cle, long long defaut) const;
    double lireReel(std::string_view cle, double defaut) const;
    std::string lireTexte(std::string_view cle, std::string_view defaut) const;
    std::optional<PoliceSac> lirePolice(std::string_view cle) const;
    std::optional<QImage> lireImage(std::string_view cle) const;

    // Keys in the order they were written (lower case).
    const std::vector<std::string>& cles() const { return ordre_; }

private:
    std::map<std::string, Valeur> valeurs_;
    std::vector<std::string> ordre_;
};

} // namespace controls
