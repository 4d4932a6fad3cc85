/*
 * Cuts a byte string held in memory into comma- or line-separated fields, and formats single
 * values for writing. Field reads and line reads share the cursor pos_, so they can be mixed and a
 * call resumes where the previous one stopped. A number is a text field passed on to numtext::val,
 * and the whole-file split repeats the text read until it yields nothing.
 */
#include "platform/text/values.h"

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

namespace valeurs
{

namespace
{

bool estFinLigne(char c)
{
    return c == '\r' || c == '\n';
}

// Steps over one line end (CR LF, LF or a lone CR) at `pos`, if there is one.
std::size_t passerFinLigne(const std::string& d, std::size_t pos)
{
    if (pos < d.size() && d[pos] == '\r') {
        ++pos;
        if (pos < d.size() && d[pos] == '\n')
            ++pos;
        return pos;
    }
    if (pos < d.size() && d[pos] == '\n')
        return pos + 1;
    return pos;
}

} // namespace

LecteurValeurs::LecteurValeurs(std::string bytes) : donnees_(std::move(bytes)) {}

bool LecteurValeurs::finFichier() const
{
    return pos_ >= donnees_.size();
}

std::optional<std::string> LecteurValeurs::texte()
{
    if (finFichier())
        return std::nullopt;
    const std::string& d = donnees_;
    std::size_t p = pos_;
    while (p < d.size() && d[p] == ' ')
        ++p;

    std::string valeur;
    if (p < d.size() && d[p] == '"') {
        // Quoted: up to the next quote, then the rest of the field is dropped.
        const std::size_t fermeture = d.find('"', p + 1);
        // An unclosed quote takes all that is left, line ends included, so the cursor goes
        // straight to the end.
        if (fermeture == std::string::npos) {
            valeur = d.substr(p + 1);
            pos_ = d.size();
            return valeur;
        }
        // For "a" skipped,b the quotes stand at 0 and 2, so the length is 2 - 0 - 1 = 1; the skip
        // then stops at the comma, index 11.
        valeur = d.substr(p + 1, fermeture - p - 1);
        p = fermeture + 1;
        while (p < d.size() && d[p] != ',' && !estFinLigne(d[p]))
            ++p;
    } else {
        const std::size_t debut = p;
        while (p < d.size() && d[p] != ',' && !estFinLigne(d[p]))
            ++p;
        valeur = cp1252::trim(std::string_view(d).substr(debut, p - debut));
    }
    // One separator goes per read. In a,CR LF b the comma leaves the cursor on the CR, so the next
    // read gives an empty value before it takes the line end.
    if (p < d.size() && d[p] == ',')
        ++p;
    else
        p = passerFinLigne(d, p);
    pos_ = p;
    return valeur;
}

std::optional<double> LecteurValeurs::nombre()
{
    const auto t = texte();
    // Keeps the end of the data apart from a field whose value is 0.
    if (!t)
        return std::nullopt;
    return numtext::val(*t);
}

std::optional<std::string> LecteurValeurs::ligne()
{
    if (finFichier())
        return std::nullopt;
    std::size_t p = pos_;
    while (p < donnees_.size() && !estFinLigne(donnees_[p]))
        ++p;
    std::string l = donnees_.substr(pos_, p - pos_);
    pos_ = passerFinLigne(donnees_, p);
    return l;
}

std::vector<std::string> toutesValeurs(std::string_view bytes)
{
    std::vector<std::string> out;
    LecteurValeurs lecteur{std::string(bytes)};
    while (auto v = lecteur.texte())
        out.push_back(std::move(*v));
    return out;
}

std::string ecrireTexte(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out += s;
    out += '"';
    return out;
}

std::string ecrireNombre(double v)
{
    return numtext::text(v);
}

} // namespace valeurs
