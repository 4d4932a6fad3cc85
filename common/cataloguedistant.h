// The catalogue of the bundles a site publishes ("vexo.bin", "tarvo.bin"):
// named categories, each listing published names, and the rule that turns
// the site's file names into the names shown.
//
// Text, Windows-1252, CR LF between lines: "BIN:12", one line per category
// name, then for each category i from 1 a line "#" + i in two digits and its
// entries one per line, and a final "#" without line end. Names are written
// with their first character in upper case; the table keeps them as given.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Module1
{

class Catalogue
{
public:
    static constexpr int nbcategories = 32;
    static constexpr int nbentrees = 128;
    // The largest catalogue read or published.
    static constexpr std::size_t taillemax = 1024 * 1024;

    struct Categorie {
        std::string nom;                               // "" marks a free place
        std::array<std::string, nbentrees + 1> entree; // places 1..128
    };

    // Mode 0: every place empty.
    void vider();
    // Mode 1: emptied, then filled from the text; the categories in use
    // stand in places 0, 1, ... and their entries in 1, 2, ... without gaps;
    // at most 32 categories and 128 entries each are kept.
    void lire(const std::string& texte);
    // Mode 2: the text of the categories and entries in use, numbered in
    // order of place.
    std::string ecrire() const;

    // A typed category or entry, trimmed and in lower case, into the first
    // free place. Refused (false) when empty, already there apart from case,
    // holding "#" or "|" (the format has no escape), or when no place is free.
    bool ajoutercategorie(std::string_view nom);
    bool ajouterentree(int categorie, std::string_view entree);
    // The category at a list position loses its name and entries; the
    // entry at list position `e` (place e + 1) is emptied. Both compact the
    // table as a reading of the rewritten text does.
    bool retirercategorie(int categorie);
    bool retirerentree(int categorie, int e);

    const Categorie& categorie(int i) const { return table_[static_cast<std::size_t>(i)]; }

private:
    std::array<Categorie, nbcategories> table_{};
};

// The name a site's file shows under: `prefixe` + "-" + name + ".bin" (case
// ignored, "_" as blanks), the name of at least two characters, through
// nompropre. Any other file, and a name that could not be a file name (a
// "/", "\", ":", ".." or control character), gives nothing.
std::optional<std::string> nomdistant(std::string_view fichier, std::string_view prefixe);

// The site's file name of a shown name: lower case, blanks as "_".
std::string fichierdistant(std::string_view nom, std::string_view prefixe, std::string_view extension);

} // namespace Module1
