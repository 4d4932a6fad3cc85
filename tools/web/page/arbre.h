// The web root of a desk project as the editor shows it: themes (folders
// of the root) with their sites, and the pages of a site.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pageweb
{

struct Site {
    std::string cle;     // its folder, lower case (Windows style)
    std::string legende; // as shown
};

struct Theme {
    std::string cle;     // its folder name, lower case
    std::string legende; // as shown
    std::vector<Site> sites;
};

struct PageSite {
    std::string cle;     // site folder + "\" + file name, lower case
    std::string legende; // as shown
    std::string fichier; // the file's own name on the disk
};

// The themes of `racine` (no final "\"): every folder but those whose name
// ends in "-ddn", hidden or read-only ones; each with its sites: the main
// site (the root itself, first theme only, caption `principal`), its home
// site (the theme folder, caption `accueil`) and its sub-folders.
std::vector<Theme> themes(std::string_view racine, std::string_view accueil, std::string_view principal);

// The pages of a site folder: its files ending in ".html", but for
// "-pg-.html", ".html" alone and doubled extensions.
std::vector<PageSite> pages(std::string_view site);

// The names (shown) of a site's files ending in `extension` (".mdl",
// ".tab"), and the file that a typed name stands for, case ignored ("" when
// there is none).
std::vector<std::string> listenoms(std::string_view site, std::string_view extension);
std::string fichiernom(std::string_view site, std::string_view nom, std::string_view extension);

// The folders of a folder that the editor offers (not hidden, writable,
// not ending in "-ddn"), and the programs of a folder: its ".bin" files but
// data folders' ones ("-ddn.bin"), each without ".bin", as on the disk.
std::vector<std::string> dossiersprojet(std::string_view dossier);
std::vector<std::string> programmesdossier(std::string_view dossier);

// The script library (a folder of categories, each holding ".dat"
// scripts): its categories as they are listed (not hidden, writable), each
// with its scripts. Keys are lower case: the category's folder name, and a
// script's whole path; captions go through `nompropre`.
struct ScriptBiblio {
    std::string cle;
    std::string legende;
};
struct Categorie {
    std::string cle;
    std::string legende;
    std::vector<ScriptBiblio> scripts;
};
std::vector<Categorie> bibliotheque(std::string_view dossier);

} // namespace pageweb
