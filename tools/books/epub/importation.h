// The ePub importer: an .epub file becomes a new book of the library, one
// category of numbered RTF pages named after the typed title.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tools::livres::epub
{

enum class FinImport {
    Reussi,          // the book is in the library
    NonReconnu,      // no page found (or no zip archive): nothing is left
    CategorieExiste, // the book holds a category of that title already
    TitreRefuse,     // the typed title cannot name a folder
    Abandon,         // the title was not given, or the navigation file is out of bounds
};

struct Import {
    FinImport fin = FinImport::Abandon;
    int pages = 0;
    std::string categorie; // the category folder made, when the import succeeded
};

// Asked once the archive is unpacked, with the default title; nullopt when
// the user gives none.
using DemandeTitre = std::function<std::optional<std::string>(const std::string& defaut)>;

// Unpacks `epub` into `dossierTemporaire`\archive (entries leaving that
// folder are refused), finds the pages in their reading order and renders
// each into `dossierTemporaire`\importation as "<nomPage> 001.rtf" …; the
// finished category then moves to `dossierAuteur`\<title>\<title>. Both work
// folders are removed on every path; a failed import leaves no book.
// `progression` receives the unpacking's percentages.
Import importerepub(std::string_view epub, std::string_view dossierAuteur, std::string_view dossierTemporaire,
                    const DemandeTitre& titre, const std::function<void(int)>& progression = {},
                    std::string_view nomPage = "e-book");

// One ePub page (XHTML, HTML or XML) saved as an RTF page: decoded by its
// declared character set (UTF-8 when none), read as HTML without running or
// fetching anything. False when the source cannot be read or the page not
// written.
bool rendrepage(std::string_view source, std::string_view cible);

// The page number a file name (its extension removed) ends with: its last
// three, two or one characters when they are digits; -1 when none.
int numeropage(std::string_view nom);

} // namespace tools::livres::epub
