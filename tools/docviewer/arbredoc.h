// What the documentation viewer reads from disk: the documentation sets,
// the chapters and topics of a set (or of a program's help folder), and
// the themes and videos of the video library. No windows here: the viewer
// puts these lists into its tool-box bars.
#pragma once

#include <string>
#include <vector>

namespace docviewer
{

// The sub-folders of `dossier` that count as sets, chapters or themes:
// neither hidden (a name starting with ".") nor read-only, in listing order.
std::vector<std::string> dossiersacceptes(const std::string& dossier);

// One entry of a bar: its key and its caption.
struct Entree {
    std::string cle, legende;
};

// One bar with its entries.
struct Barre {
    std::string cle, legende;
    std::vector<Entree> entrees;
};

// The documentation sets under `dossierdonnees\documentation`, captions
// through nompropre.
std::vector<std::string> listerdocs(const std::string& dossierdonnees);

// The folder the viewer shows at load: the help folder `dossieraide` when
// it is named and exists; the set `ensemble` when no help folder is named;
// the documentation folder itself when the named help folder is gone. The
// set folder (or the documentation folder) is made when missing.
std::string choisirdossierdoc(const std::string& dossierdonnees, const std::string& ensemble,
                              const std::string& dossieraide);

// The chapters of a documentation folder: key in upper case, caption
// through nompropre; their topics the "*.rtf" files, keyed
// "CHAPITRE:SUJET".
std::vector<Barre> lirechapitres(const std::string& dossierdoc);

// The file of a topic key, in lower case.
std::string cheminsujet(const std::string& dossierdoc, const std::string& cle);

// The themes of the video folder (key: the theme's full path) and their
// "*.avi" videos (key: the video's full path).
std::vector<Barre> lirevideos(const std::string& dossiervideo);

} // namespace docviewer
