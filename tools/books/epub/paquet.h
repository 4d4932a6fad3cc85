// The package of an unpacked ePub: META-INF/container.xml names the
// package document (the OPF, in any folder), whose manifest and spine give
// the pages in reading order (EPUB 2 and 3 alike), and whose navigation
// (the NCX of EPUB 2 or the nav document of EPUB 3) gives their titles.
#pragma once

#include <string>
#include <vector>

namespace tools::livres::epub
{

struct PagePaquet {
    std::string chemin; // Windows-style, below the unpacked folder ("EPUB\text\ch001.xhtml")
    std::string titre;  // from the navigation; empty when it names none
};

struct Paquet {
    enum Etat {
        Lu,            // `pages` in spine order
        SansConteneur, // no META-INF/container.xml: not a packaged ePub
        SansPaquet,    // the container names no package, or one that is missing or unreadable
        SansOrdre,     // the package has no spine, or no page in it
    } etat = SansConteneur;
    std::string opf; // the package's path as the container names it, when it does
    std::vector<PagePaquet> pages;
};

// Reads the package of the ePub unpacked in `dossier` (Windows-style).
// Pages are the spine's linear items of an XHTML or HTML kind; an item
// named twice is taken once, and a name that would leave `dossier` is
// passed over.
Paquet lirepaquet(const std::string& dossier);

} // namespace tools::livres::epub
