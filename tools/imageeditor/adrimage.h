// The picture library's folder list, conf\adrimage.dat under the data
// folder: pairs of lines, a folder's full path then the label it shows
// under. Values follow the bookmark files' rules (valeursignet): one that
// holds a comma is written between double quotes so that it reads back
// whole, so a pair never splits and the later pairs never shift; one that
// holds a double quote or a line end cannot be stored. Every rewrite
// replaces the file safely: the old list stands until the new one is whole.
#pragma once

#include <string>
#include <vector>

namespace Module1
{

struct DossierBibli {
    std::string chemin;  // trimmed
    std::string libelle; // as shown: trimmed, first letter in upper case
};

// dossierdonnees\conf\adrimage.dat
std::string fichieradrimage();

// The default list the start-up writes: text 180 over the shared pictures.
DossierBibli dossierbiblidefaut();

// The pairs in file order; empty values where a path is expected are
// passed over, a last path without its label stands as its own label. A
// missing file gives the default entry.
std::vector<DossierBibli> lireadrimage(const std::string& fichier);

// Rewrites the list, leaving out the entries whose path is "--"; a list
// left empty deletes the file. False when a value cannot be stored or the
// file cannot be written (the old one then stays as it was).
bool ecrireadrimage(const std::string& fichier, const std::vector<DossierBibli>& dossiers);

} // namespace Module1
