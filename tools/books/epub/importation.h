// The ePub importer: an .epub file becomes a new book of the library, one
// category of numbered RTF pages named after the typed title.
//
// An ePub is read through its package (paquet.h): the pages of its spine,
// in that order, wherever its folders lie. An archive without a package
// is searched as older tools laid their files out: numbered pages in a
// folder "content", "ops", "oebps\text", "oebps" or at the root, failing
// that the pages an NCX names.
#pragma once

#include "tools/books/epub/rendu.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tools::livres::epub
{

enum class FinImport {
    Reussi,          // the book is in the library
    NonReconnu,      // not an ePub, or no page found: nothing is left
    CategorieExiste, // the book holds a category of that title already
    TitreRefuse,     // the typed title cannot name a folder
    Abandon,         // the title was not given, or the navigation file is out of bounds
};

struct Import {
    FinImport fin = FinImport::Abandon;
    int pages = 0;
    std::string categorie; // the category folder made, when the import succeeded
    // NonReconnu: what the file lacks to be an ePub, as a phrase to show.
    std::string manque;
    int tropgrandes = 0; // pages left out, larger than taillemaxpage
};

// Asked once the archive is unpacked, with the default title; nullopt when
// the user gives none.
using DemandeTitre = std::function<std::optional<std::string>(const std::string& defaut)>;

// Where a long import stands: the unpacking's percentage, then the share
// of the package's pages converted, with the title the navigation gives
// the page under way.
struct Avancement {
    int pourcent = 0;
    std::string titre;
};
using Progression = std::function<void(const Avancement&)>;

// Unpacks `epub` into a private work folder of its own in
// `dossierTemporaire` (entries leaving that folder are refused), finds the
// pages in their reading order and renders each as "<nomPage> 001.rtf" …;
// the finished category then moves to `dossierAuteur`\<title>\<title>. The
// work folder is removed on every path; a failed import leaves no book.
Import importerepub(std::string_view epub, std::string_view dossierAuteur, std::string_view dossierTemporaire,
                    const DemandeTitre& titre, const Progression& progression = {},
                    std::string_view nomPage = "e-book");

// The page number a file name (its extension removed) ends with: its last
// three, two or one characters when they are digits; -1 when none.
int numeropage(std::string_view nom);

} // namespace tools::livres::epub
