// Folder bookmarks of the file and picture choosers: a label chosen by the
// user and the folder it stands for, kept as pairs of lines (label first,
// then folder) in conf\adrfile.dat (file chooser) or conf\adrimg.dat
// (picture chooser and picture manager) under the data folder.
//
// Values are written bare, one a line with CR LF, and read back value by
// value (a value ends at a comma or at its line end; one that begins with a
// double quote runs to the next one). A value holding a comma is therefore
// written between double quotes so that it reads back whole; one holding a
// double quote or a line end cannot be stored and is refused.
//
// Every change rewrites the whole file into conf\temp.dat first, then puts
// that file in place of the bookmark file in one rename: a failed write
// leaves the old file as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms
{
class ComboBox;
class Form;
class ListeDossier;
} // namespace forms

namespace Module1
{

struct Signet {
    std::string nom;
    std::string dossier;
};

// The bookmark files and their work file, under dossierdonnees.
std::string fichiersignetsfichiers(); // ...\conf\adrfile.dat
std::string fichiersignetsimages();   // ...\conf\adrimg.dat
std::string fichiertravailsignets();  // ...\conf\temp.dat
// The shared pictures folder: the first bookmark of conf\adrimg.dat.
std::string dossierimagescommun(); // dossierracine\COMMON\Data\Pictures

// The pairs of a bookmark file in file order; blank values before a label
// are skipped; a last label without its folder line gets an empty folder.
// A missing file gives none.
std::vector<Signet> liresignets(const std::string& fichier);

// The folder of the first pair whose label is `nom` (exact comparison).
std::optional<std::string> cherchersignet(const std::string& fichier, std::string_view nom);

// The text a value is written as, or nothing when it cannot be stored.
std::optional<std::string> valeursignet(std::string_view valeur);

// Outcome of a change to a bookmark file.
enum class ResultatSignet {
    fait,
    nomrefuse,     // the label or the folder cannot be stored
    echececriture, // the file could not be rewritten; the old one stands
    absent,        // removal from a missing file: nothing to do
};

// Appends a pair (label and folder trimmed). A file that does not exist is
// created, starting with `premier` when it is given.
ResultatSignet ajoutersignet(const std::string& fichier, std::string_view nom, std::string_view dossier,
                             const Signet* premier = nullptr);

// Drops every pair whose label is `nom` (exact comparison); the other pairs
// are written back in their order, blank lines left out.
ResultatSignet retirersignet(const std::string& fichier, std::string_view nom);

// Fills a combo with the labels of a bookmark file (the combo sorts them).
void chargeradresses(forms::ComboBox& combo, const std::string& fichier);

// The click of a chooser's bookmark combo: the folder of the label it shows
// (the first pair of `fichier` with that label) goes into the folder list
// and the file list. False when no pair carries the label.
bool montrersignet(forms::ComboBox& combo, const std::string& fichier, forms::ListeDossier& dossiers,
                   forms::ListeDossier& liste);

// The add-or-remove button of a chooser: asks whether to bookmark the
// folder `dossier` (then for its label) or to remove the bookmark shown in
// `combo`, does it in `fichier`, then fills the combo again. `images` makes
// a new conf\adrimg.dat start with the shared pictures folder.
void gerersignet(forms::Form& chooser, forms::ComboBox& combo, std::string_view dossier,
                 const std::string& fichier, bool images);

} // namespace Module1
