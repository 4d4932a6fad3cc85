/*
 * Reads and writes the small files behind desk icons and turns what they say into a program path.
 * An entry is first read leniently, with a count of the values found; that count and a check of
 * the folded path then decide whether it names a program. Paths are compared as text, component by
 * component, without looking at the disk.
 */
#include "desk/fichiers/entreeicone.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "platform/text/values.h"

namespace Module1
{

namespace
{

// The components of a Windows-style path, "." and empty ones dropped and
// ".." folded; none when ".." climbs above the start.
std::optional<std::vector<std::string>> composants(std::string_view chemin)
{
    std::vector<std::string> parts;
    std::size_t debut = 0;
    // The loop runs one step past the last character so that the end of the text closes the final
    // component just as a separator does.
    for (std::size_t i = 0; i <= chemin.size(); ++i) {
        if (i < chemin.size() && chemin[i] != '\\' && chemin[i] != '/')
            continue;
        const std::string part(chemin.substr(debut, i - debut));
        debut = i + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (parts.empty())
                return std::nullopt;
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    return parts;
}

std::string avecseparateur(std::string s)
{
    if (s.empty() || s.back() != '\\')
        s += '\\';
    return s;
}

} // namespace

bool estracine(std::string_view dossier)
{
    return cp1252::equalsNoCase(cp1252::trim(dossier), "root");
}

std::string dossierbureau(const std::string& dossierdonnees, int bureau)
{
    return dossierdonnees + "\\tarvo\\" + std::to_string(bureau) + "\\";
}

std::string dossiericones(const std::string& dossierdonnees, int bureau, Barre barre)
{
    return dossierbureau(dossierdonnees, bureau) + (barre == Barre::Bureau ? "log1\\" : "log2\\");
}

std::string dossierprogrammebureau(const std::string& dossierdonnees, std::string_view projet,
                                   std::string_view dossier)
{
    std::string chemin = avecseparateur(dossierdonnees + "\\vexo\\" + cp1252::trim(projet));
    // A blank folder counts as the project folder, as "root" does; adding it would double the
    // separator.
    if (!estracine(dossier) && !cp1252::trim(dossier).empty())
        chemin = avecseparateur(chemin + cp1252::trim(dossier));
    return chemin;
}

std::vector<std::string> etiquettesicones(const std::string& dossier)
{
    std::vector<std::string> etiquettes;
    for (const std::string& nom : fichiers::lister(dossier, "*.dat", fichiers::Sorte::Fichiers)) {
        // Tested before the label is added, so the list stops at exactly nbentreesmax.
        if (int(etiquettes.size()) >= nbentreesmax)
            break;
        etiquettes.push_back(nom.substr(0, nom.size() - 4));
    }
    return etiquettes;
}

std::optional<EntreeIcone> lireentree(const std::string& chemin)
{
    std::string contenu;
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, contenu))
        return std::nullopt;
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    EntreeIcone e;
    std::string* const textes[] = {&e.programme, &e.dossier, &e.projet};
    for (std::string* t : textes) {
        // At the first missing value the entry is returned with what was read so far, and valeurs
        // tells the caller how far that was.
        auto v = lecteur.texte();
        if (!v)
            return e;
        *t = *v;
        ++e.valeurs;
    }
    if (auto v = lecteur.texte()) {
        // The value is counted before it is checked: a fourth line "xx" gives valeurs 4 and leaves
        // icone at 0, as does a negative number.
        ++e.valeurs;
        int32_t n = 0;
        if (numtext::toInt32(numtext::val(*v), n) && n > 0)
            e.icone = int(n);
    }
    return e;
}

bool ecrireentree(const std::string& chemin, const EntreeIcone& e)
{
    if (fichiers::existe(chemin))
        return false;
    return fichiers::ecrireLignes(chemin, {e.programme, e.dossier, e.projet, std::to_string(e.icone)});
}

bool cheminDans(std::string_view base, std::string_view chemin)
{
    const auto b = composants(base), c = composants(chemin);
    // A path inside must have more components than the base, so the base itself does not count as
    // inside.
    if (!b || !c || c->size() <= b->size())
        return false;
    // Whole components are compared, so a neighbour such as "vexo2" does not pass for "vexo" as it
    // would with a plain prefix test.
    for (std::size_t i = 0; i < b->size(); ++i)
        if (!cp1252::equalsNoCase((*b)[i], (*c)[i]))
            return false;
    // Past the base, a drive or a device names another place.
    for (std::size_t i = b->size(); i < c->size(); ++i)
        if ((*c)[i].find(':') != std::string::npos)
            return false;
    return true;
}

std::optional<std::string> programmeentree(const std::string& dossierdonnees, const EntreeIcone& e)
{
    const std::string nom = cp1252::trim(e.programme);
    // The icon number is not required: three values are enough to name a program.
    if (e.valeurs < 3 || nom.empty())
        return std::nullopt;
    const std::string chemin = dossierprogrammebureau(dossierdonnees, e.projet, e.dossier) + nom + ".bin";
    // The check covers the path after projet, dossier and name are joined, since ".." in any of
    // them can climb. With data in C:\home\ana\data, the project "..\..\conf" folds to
    // C:\home\ana\conf\x.bin, outside the base.
    if (!cheminDans(dossierdonnees + "\\vexo", chemin))
        return std::nullopt;
    // The path is returned as joined, not folded, so it may still contain "..".
    return chemin;
}

} // namespace Module1
