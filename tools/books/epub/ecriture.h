// The ePub 2 writer: one category of a book as an .epub file of UTF-8
// XHTML pages, its package (content.opf), navigation (toc.ncx), style sheet
// and container, zipped with "mimetype" first and stored.
#pragma once

#include <QDate>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tools::livres::epub
{

// Texts are Windows-1252, paths Windows-style.
struct PageLivre {
    std::string legende;    // the item's caption
    std::string fichierRtf; // the page file
    bool protegee = false;  // sealed under a pass word: left out, and counted
};

struct LivreEpub {
    std::string auteur;
    std::string titre;            // the typed name: titles and the .epub file
    std::vector<PageLivre> pages; // the category's items, in order
};

enum class ResultatEpub {
    Ecrit,      // the .epub is in place
    AucunePage, // no page could be written: nothing was made
    ErreurZip,  // the archive could not be made (an older file stays as it was)
};

struct EcritureEpub {
    ResultatEpub resultat = ResultatEpub::AucunePage;
    int pages = 0;     // pages written
    int protegees = 0; // pages left out because they are protected
};

// Builds the book in `dossierTravail` (emptied first, deleted at the end,
// whatever the result) and zips it to `fichierEpub`, replacing that file
// only once the new one is complete. A page whose file is missing or holds
// no text is left out, and so is a protected page (counted in `protegees`);
// the others keep the ids of their positions (id004). A page that cannot
// be written into the work folder fails the whole book (ErreurZip).
EcritureEpub ecrireepub(const LivreEpub& livre, std::string_view dossierTravail, std::string_view fichierEpub,
                        QDate date = QDate::currentDate());

// The caption as titles and navigation show it: trimmed, with à é è ê ç ù â
// î û written without their accents.
std::string plierlegende(std::string_view legende);

// A file name of plain ASCII for the caption, ".html" added: accents
// folded, blanks to "_", other signs dropped; "_2", "_3" … added when a
// name (compared without case) is already in `pris`, which receives it.
std::string nomfichierpage(std::string_view legende, std::set<std::string>& pris);

// A folder of the writer's or the importer's work removed with all it
// holds (nothing done when there is none).
void supprimertravail(const std::string& dossier);

} // namespace tools::livres::epub
