// KERVAOBJECT (79): fields of records whose values live in object files of
// their own, in the table's folder <root><database>\<table>\ beside the
// table file. The record's slot holds only the file's base name; the file
// is that name and the kind's extension (".txt", ".rtf", ".jpg", ".mic",
// ".vat"); a sound or video name already ends with its source's extension.
//
// Letters, three or four per field kind: A B C D E text (5), F G H rich text
// (6), I J K picture (7), L M N sound (8), O P Q video (9), R S T data tables
// (10), U V W one list of a data table (11), X Y Z variable table (12). Each
// answers 1 only when its file work succeeded.
#pragma once

#include <cstdint>
#include <string>

#include "script/database/transfer/transfer.h"

namespace Vexo2
{

void execkervaobject();

namespace objets
{

// B, D, F, G, I, J, M and P trade with the run-time window's elements (text
// and rich-text boxes, drawing surfaces and pictures, the media player):
// the window's side of the object fields puts them in at start-up. Until
// then their statements are skipped.
void poserlettre(char lettre, void (*executer)());

// ---- New base names: the record's index, the field's index, the field's
// slot, the time number, then a random part. `suffixe` (the source's
// extension of a sound or video) ends the name.
std::string prefixenom(int32_t fiche, int32_t champ, int64_t slot, int16_t heure);
using Vexo2::ajusternom;
// A new name of at most `maximum` characters whose file (name + `extension`)
// is not in `dossier` yet, drawn again while taken; empty when none fits.
std::string nouveaunom(int32_t fiche, int32_t champ, int64_t slot, const std::string& dossier,
                       const std::string& suffixe, const std::string& extension, int32_t maximum);

// ---- Pictures: the size a surface of w x h is stored at under the
// field's largest width and height, in two fitting passes, rounded halves
// to even and at least 1. A limit of 0 or below limits nothing.
struct Taille {
    int32_t largeur = 0, hauteur = 0;
    bool operator==(const Taille&) const = default;
};
Taille taillecadree(double w, double h, double maxw, double maxh);

// Test knob: the write of a new name into the record's slot fails.
struct Essai {
    bool echecSlot = false;
};
extern Essai essai;

} // namespace objets

} // namespace Vexo2
