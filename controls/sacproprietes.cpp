/*
 * Stores typed values in a map under lower-cased keys, beside a list that remembers the order of
 * first writing. Both forms of ecrire end in the unconditional one, which keeps map and list in
 * step, and the typed readers all go through lire(), so every access folds the key in the same
 * way.
 */
#include "controls/sacproprietes.h"

#include "platform/text/cp1252.h"

namespace controls
{

// Kinds must match before values are compared: false and 0 are different, so a 0 with the default
// false is still written.
static bool egales(const SacProprietes::Valeur& a, const SacProprietes::Valeur& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* ia = std::get_if<QImage>(&a))
        return *ia == std::get<QImage>(b);
    return a == b;
}

void SacProprietes::ecrire(std::string_view cle, Valeur v)
{
    const std::string k = cp1252::lower(cle);
    // A rewritten key keeps its first place: writing a, b, a gives the order a, b.
    if (!valeurs_.count(k))
        ordre_.push_back(k);
    valeurs_[k] = std::move(v);
}

void SacProprietes::ecrire(std::string_view cle, Valeur v, const Valeur& defaut)
{
    // Nothing is written here, so a value already stored under the key stays as it is.
    if (egales(v, defaut))
        return;
    ecrire(cle, std::move(v));
}

bool SacProprietes::contient(std::string_view cle) const
{
    return valeurs_.count(cp1252::lower(cle)) != 0;
}

std::optional<SacProprietes::Valeur> SacProprietes::lire(std::string_view cle) const
{
    const auto it = valeurs_.find(cp1252::lower(cle));
    if (it == valeurs_.end())
        return std::nullopt;
    return it->second;
}

// Whole numbers count as true unless 0; a real number or a text gives the default.
bool SacProprietes::lireBool(std::string_view cle, bool defaut) const
{
    const auto v = lire(cle);
    if (!v)
        return defaut;
    if (const auto* b = std::get_if<bool>(&*v))
        return *b;
    if (const auto* n = std::get_if<long long>(&*v))
        return *n != 0;
    return defaut;
}

long long SacProprietes::lireEntier(std::string_view cle, long long defaut) const
{
    const auto v = lire(cle);
    if (!v)
        return defaut;
    if (const auto* n = std::get_if<long long>(&*v))
        return *n;
    // True reads as -1, not 1.
    if (const auto* b = std::get_if<bool>(&*v))
        return *b ? -1 : 0;
    if (const auto* d = std::get_if<double>(&*v))
        return static_cast<long long>(std::nearbyint(*d));
    return defaut;
}

// Whole numbers are widened, but a bool gives the default, unlike in lireEntier().
double SacProprietes::lireReel(std::string_view cle, double defaut) const
{
    const auto v = lire(cle);
    if (!v)
        return defaut;
    if (const auto* d = std::get_if<double>(&*v))
        return *d;
    if (const auto* n = std::get_if<long long>(&*v))
        return double(*n);
    return defaut;
}

// Numbers are not turned into text; they give the default.
std::string SacProprietes::lireTexte(std::string_view cle, std::string_view defaut) const
{
    const auto v = lire(cle);
    if (v)
        if (const auto* s = std::get_if<std::string>(&*v))
            return *s;
    return std::string(defaut);
}

std::optional<PoliceSac> SacProprietes::lirePolice(std::string_view cle) const
{
    const auto v = lire(cle);
    if (v)
        if (const auto* p = std::get_if<PoliceSac>(&*v))
            return *p;
    return std::nullopt;
}

std::optional<QImage> SacProprietes::lireImage(std::string_view cle) const
{
    const auto v = lire(cle);
    if (v)
        if (const auto* i = std::get_if<QImage>(&*v))
            return *i;
    return std::nullopt;
}

} // namespace controls
