// Settings and list files, read back value by value.
//
// A value starts at its first non-blank character. If that is a double quote
// the value runs to the next double quote (both dropped) and the rest of the
// field up to the next comma or line end is skipped; otherwise it ends at the
// next comma or line end and is trimmed. CR LF and lone LF both end a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valeurs
{

class LecteurValeurs
{
public:
    explicit LecteurValeurs(std::string bytes);

    bool finFichier() const;            // nothing left to read (EOF)
    std::optional<std::string> texte(); // Input # into a text; nullopt past the end
    std::optional<double> nombre();     // Input # into a number (Val of the field)
    std::optional<std::string> ligne(); // Line Input: the rest of the current line

private:
    std::string donnees_;
    std::size_t pos_ = 0;
};

// Splits a whole file into its values (every value of every line, in order).
std::vector<std::string> toutesValeurs(std::string_view bytes);

// Write # of a text: the text between double quotes.
std::string ecrireTexte(std::string_view s);
// Write # of a number: numtext::text of it.
std::string ecrireNombre(double v);

} // namespace valeurs
