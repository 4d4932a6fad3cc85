// Searches in a page's HTML. The editing engine gives tags back in lower
// case with quoted values while page files may hold upper-case tags with
// bare values, so every search ignores letter case and takes an
// attribute's value quoted or bare.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pageweb
{

inline constexpr std::size_t absent = std::string_view::npos;

// Where an element stands in the text: `debut` its "<", `contenu` the
// character after its opening tag's ">", `fin` the end: past the opening
// tag's ">" for a lone tag, the "<" of the closing tag for an element.
struct Bloc {
    std::size_t debut = absent;
    std::size_t contenu = absent;
    std::size_t fin = absent;
    bool trouve() const { return debut != absent; }
};

// The first tag `nom` ("body", "meta") from `depart`: "<" + name followed
// by a blank, "/" or ">". `fin` is past its ">" (absent when none follows).
Bloc balise(std::string_view texte, std::string_view nom, std::size_t depart = 0);

// The value of the attribute `nom` in a tag's text, quotes taken off;
// nothing when the tag has no such attribute.
std::optional<std::string> attribut(std::string_view balise, std::string_view nom);

// The page's title element, ending at its "</title>" (or at the end of the
// text when it has none).
Bloc titre(std::string_view texte);
// The text of the title, or nothing when the page has no title element.
std::optional<std::string> textetitre(std::string_view texte);

// The first META tag whose attribute `nom` has the value `valeur`
// (name="description", http-equiv="Content-Type"...), case ignored.
Bloc meta(std::string_view texte, std::string_view nom, std::string_view valeur);

// The BODY tag (only the opening tag).
Bloc corps(std::string_view texte);

// The page's script block of the script language: a SCRIPT tag whose
// language is "vexoscript", from `depart`; `fin` is its "</script>" (the
// end of the text when there is none).
Bloc blocscript(std::string_view texte, std::size_t depart = 0);

} // namespace pageweb
