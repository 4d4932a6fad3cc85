// The designer's routines that the rest of the program calls, and the
// module strings they share. They act on the designer installed on the
// main window (designer::installer); without one they do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Module2
{

// The design record to recreate, the last record written, the fields of
// the record being recreated.
extern std::string tamponitf, fichesortie;
extern std::vector<std::string> champsitf;
// The trimmed metadata of the element whose line was just generated.
extern std::string metaelement;

// The one property procedure of the 45 types (the procedure of type t is
// gere followed by its keyword in lower case; they are all this one).
// Container 0 the sheet, 1 the surface: mode 0 shows the element in the
// panel, 1 applies the panel to it, 3 centres it on its creation point and
// applies, any other mode writes its record into `fichesortie`. Any other
// container recreates an element from `tamponitf`, on the sheet with mode 0
// and on the surface otherwise. `FrmVexo.ggl` is 1 during the call and 0 after.
void gereelement(int type, int mode, int conteneur, int index);

// Slot tests: 1 when the slot holds an element; the lowest free slot under
// the upper bound (0 when none or no array).
int16_t existeelement(int type, int conteneur, int index);
int16_t placelibre(int type, int conteneur);

// The panel laid out for a type from its template (-1 or a type outside
// 0..44: the panel emptied).
void inipanneau(int type);
// The two halves of an event tag.
struct MoitiesTag {
    std::string groupe, bloc; // program, block
    bool operator==(const MoitiesTag&) const = default;
};
// Splits an event tag: "0" and "0" for an empty tag or "0:0", "0" and the
// tag for a tag without ":", otherwise the trimmed texts before and after
// the first ":".
MoitiesTag coupetag(std::string tag);
// The index list refilled for a type and container.
void remplitindex(int type, int conteneur);
void ajouteindex(int type, int conteneur, int index);

// A new element of a type centred on (x, y) of the container chosen in
// the panel; its index, or 0 when nothing was made.
int16_t creeelement(int type, int x, int y);
// Unloads one element; 1 when the index lay within the array's bound.
int16_t supelement(int type, int conteneur, int index);

// The sheet elements of pages 2 and up moved so that each keeps its place
// within its page at the page width `largeur`; the width is then stored
// as the one the elements stand for.
void recalepages(int32_t largeur);

// Writes the designed window as one script block, "SUBROUTINE(0)" to
// "ENDSUB(A)", into `tamponitf` and hands it over in Vexo::textesource.
void generescript();
// The French message naming the sheet elements that generescript leaves
// out (no page to land on); empty when it writes every element.
std::string elementsomis();
// Appends the snippet that `metaelement` names to `tamponitf` for the
// element of container `conteneur` (2: a type without container argument)
// and index `index`.
void ajoutemodele(int conteneur, int index);

} // namespace Module2
