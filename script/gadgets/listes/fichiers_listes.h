// The drive, folder and file lists: what DRIVELISTBOX, DIRLISTBOX and
// FILELISTBOX share beyond the gadget frame. The drive lists (`Drive`,
// `DriveF`, kinds 39 and 40) and folder lists (`DirF`, `DirFF`, 41 and
// 42) carry a link before their event tag, "link:script:block": link k
// from 1 names list k - 1 of the next kind on the same surface (a drive
// list steers a folder list, a folder list a file list). The file lists
// (`File`, `FileF`, 43 and 44, seventeen of each from the start) carry a
// plain "script:block". Paths cross with the scripts in virtual form
// (TARVO-A:\ ... DATA:\), translated by Vexo::traduirechemin.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "script/gadgets/cadregadget.h"
#include "script/gadgets/listes.h"

namespace Vexo::fichierslistes
{

using gadgets::Element;
using gadgets::Lettre;

// ---- Link tags.

// The tag a create letter writes: "0:script:block".
std::string etiquettelien(double script, double bloc);
// The same link, a new event tag (letter I).
std::string garderlien(const std::string& tag, double script, double bloc);
// A new link, the same event tag (DRIVELISTBOX R, DIRLISTBOX Q).
std::string changerlien(const std::string& tag, int lien);
// The highest member that exists of a kind, those that stand on the window
// from the start included (the file lists' seventeen).
int dernierexistant(int genre);

// ---- Paths.

// A script's path in real form (trimmed, virtual drives translated).
std::string cheminreel(const std::string& chemin);
// A path shown to scripts (real to virtual).
std::string cheminvirtuel(const std::string& chemin);

// ---- Letters the three instructions share (after the twin and the number).

// A to P as the folder and file lists have them (the drive list has its
// own A, B, C, O and P): B and C the place; D to H shown, enabled and
// order as the list family has them; I and J the event tag (a linked list
// keeps its link); K and L colours and font; M 0 flat, 1 three-dimensional;
// N by the flag, calls the event tag; O the path (virtual or real) and P
// the path in virtual form.
std::span<const Lettre> lettrescommunes();

// The link letter of the drive and folder lists (DRIVELISTBOX R,
// DIRLISTBOX Q): the list of kind `suivant` on the same surface that the
// list `c` steers, 0 for none, up to the highest existing one plus one.
void lier(forms::Control* c, const Element& e, int suivant);
template <class T, int suivant> bool lier(const Element& e)
{
    lier(e.comme<T>(), e, suivant);
    return false;
}

// The search letter of the drive and folder lists (DRIVELISTBOX S,
// DIRLISTBOX R), reading its own numbers: twin, start (0..1), mode; the
// first list of the sheet kind `genrefeuille` or its window twin from the
// start shown (1) or hidden (0), or -1.
void chercherliste(int genrefeuille);
template <int genrefeuille> bool chercherliste(const Element&)
{
    chercherliste(genrefeuille);
    return false;
}

// The create letter of the folder and file lists: x, y, width, height
// read; the font name (untrimmed), then size, style (0..2; 2 flat without
// its border), back, fore, script, block; the tag as `tag` writes it.
bool creer(const Element& e, std::string (*tag)(double script, double bloc));

// The search of the folder and file lists: from `debut` up to the highest
// existing member of the kind, the first shown (visible) or hidden; -1.
int chercher(const Element& e, int debut, bool visible);

// The scans into a combo box (`combo`) or a list box of the surface named
// by the twin: the target number limited to 0 .. the highest recorded,
// emptied, then filled with `noms`.
void remplircible(bool feuille, bool combo, double numero, const std::vector<std::string>& noms);

// ---- File patterns.

// The pattern of a file list (FILELISTBOX V): "txt" and ".txt" give
// "*.txt"; a pattern beginning "*." stays; a blank text gives "".
std::string motifliste(const std::string& motif);
// The pattern of a file scan and how many characters come off each name:
// "" is "*.*" with whole names; any other text begins "*." ("." and "*"
// doubled once), and only a plain extension comes off ("*.txt": 4).
struct MotifScan {
    std::string motif;
    int coupe = 0;
};
MotifScan motifscan(const std::string& motif);
// The normal files of a folder (real form, ending "\") that match a scan
// pattern, as proper names without the pattern's extension.
std::vector<std::string> nomsfichiers(const std::string& dossier, const std::string& motif);

} // namespace Vexo::fichierslistes
