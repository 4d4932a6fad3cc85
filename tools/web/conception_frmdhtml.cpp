/*
 * Holds the design rectangles of the editor window and computes from them where each control goes
 * for a given inner size. The layout pass copies the table into a map, changes the entries in
 * place and reads them back in the table's order. Controls without a rule come out with their
 * design rectangle. Each call starts again from the table, so successive resizings do not add up.
 * Many rules use a value set a few lines earlier, so their order matters.
 */
#include "tools/web/conception_frmdhtml.h"

#include <map>
#include <string>

namespace Module1
{

const std::vector<ConceptionDhtml>& conceptionfrmdhtml()
{
    // Built at the first call and kept until the program ends; the names are views of string
    // literals, so those in the results stay valid too.
    static const std::vector<ConceptionDhtml> controles = {
        {"Shape4", 0, {19080, 160, 3260, 660}},      {"Shape4", 4, {19080, 900, 3260, 3720}},
        {"Shape4", 2, {19080, 4700, 3260, 5940}},    {"Shape4", 3, {160, 10200, 18780, 660}},
        {"Picture2", -1, {160, 160, 11295, 5655}},   {"DHTMLEdit1", -1, {-30, -30, 9000, 5925}},
        {"Text1", -1, {160, 160, 7215, 7215}},       {"Picture3", -1, {160, 160, 7815, 4575}},
        {"Web1", -1, {-30, -30, 10935, 3720}},       {"MMenub1", -1, {240, 220, 660, 360}},
        {"MMenub", -1, {19320, 330, 2145, 330}},     {"TTCom2", -1, {22200, 330, 330, 330}},
        {"Combo2", -1, {19260, 1080, 2925, 330}},    {"Bur1", -1, {19260, 1530, 2925, 2925}},
        {"Bur2", -1, {19260, 4860, 2920, 5655}},     {"Toolbar2", -1, {300, 10365, 8160, 330}},
        {"FontCombo", -1, {8540, 10380, 3360, 330}}, {"FontSizeCombo", -1, {11880, 10320, 600, 330}},
        {"Toolbar1", -1, {12720, 10440, 6160, 330}}, {"Combo3", -1, {13440, 10440, 2180, 330}},
        {"Combo4", -1, {16200, 10440, 2180, 330}},   {"Animat1", -1, {9000, 4680, 1965, 1965}},
        {"Picture10", -1, {13560, 160, 4870, 5590}}, {"List5", -1, {160, 600, 4550, 4400}},
        {"Xcomm1", 0, {160, 5100, 1400, 330}},       {"Xcomm1", 2, {1660, 5100, 1400, 330}},
        {"Xcomm1", 3, {3160, 5100, 1400, 330}},      {"Xcomm1", 1, {4380, 160, 330, 330}},
        {"Picture4", -1, {4720, 160, 13010, 6460}},  {"Combo1", -1, {160, 160, 3000, 330}},
        {"List2", -1, {160, 600, 3000, 2600}},       {"List4", -1, {160, 3300, 3000, 2440}},
        {"Xcomm1", 9, {160, 5900, 3000, 330}},       {"List3", -1, {3400, 160, 3000, 5580}},
        {"Xcomm1", 5, {3400, 5900, 1440, 330}},      {"Xcomm1", 4, {4960, 5900, 1440, 330}},
        {"List1", -1, {6640, 160, 3000, 5580}},      {"Xcomm1", 6, {6640, 5900, 1440, 330}},
        {"Xcomm1", 7, {8200, 5900, 1440, 330}},      {"Xcomm1", 8, {11400, 5900, 1440, 330}},
        {"Picture8", -1, {9840, 160, 3370, 9735}},   {"Shape4", 5, {0, 0, 3375, 9600}},
        {"Bur4", -1, {165, 765, 3045, 8685}},        {"Xcomm1", 11, {2880, 120, 330, 330}},
        {"Xcomm1", 12, {165, 360, 1440, 330}},       {"Xcomm1", 13, {1770, 360, 1440, 330}},
    };
    return controles;
}

std::vector<PlaceNommee> disposerdhtml(int32_t W, int32_t H)
{
    // The index is part of the key because Shape4 and Xcomm1 each name several controls.
    std::map<std::pair<std::string, int>, PlaceDhtml> p;
    for (const ConceptionDhtml& c : conceptionfrmdhtml())
        p[{std::string(c.nom), c.index}] = c.place;
    // A name or index absent from the table would silently create a zero rectangle here, so the
    // spelling must match the table's. The references kept below stay valid because a std::map
    // does not move its elements when others are added.
    auto at = [&p](const char* nom, int index = -1) -> PlaceDhtml& { return p[{nom, index}]; };
    PlaceDhtml& s0 = at("Shape4", 0);
    PlaceDhtml& s4 = at("Shape4", 4);
    PlaceDhtml& s2 = at("Shape4", 2);
    PlaceDhtml& s3 = at("Shape4", 3);
    // For W = 27960 the right column starts at 27960 - 3260 - 160 = 24540.
    s0.gauche = W - s0.largeur - 160;
    s4.gauche = s2.gauche = s0.gauche;
    s3.largeur = W - 320;
    s3.haut = H - s3.hauteur - 140;
    // Needs the bar's top from the line above: for H = 14580 that is 13780, which leaves 13780 -
    // 4700 - 80 = 9000.
    s2.hauteur = s3.haut - s2.haut - 80;
    at("MMenub").gauche = s0.gauche + 160;
    at("Bur2").hauteur = s2.hauteur - 320;
    at("Bur1").gauche = s4.gauche + 180;
    at("Bur2").gauche = at("Combo2").gauche = at("Bur1").gauche;
    PlaceDhtml& anim = at("Animat1");
    anim.gauche = (W - anim.largeur) / 2;
    anim.haut = (H - anim.hauteur - 740) / 2;
    PlaceDhtml& p2 = at("Picture2");
    p2.hauteur = s3.haut - p2.haut - 80;
    p2.largeur = s4.gauche - p2.gauche - 80;
    for (const char* nom : {"Picture3", "Text1"}) {
        at(nom).largeur = p2.largeur;
        at(nom).hauteur = p2.hauteur;
    }
    // Placed at -30, -30 and 60 larger than Picture2 both ways, it overhangs by 30 on each side.
    at("DHTMLEdit1").largeur = p2.largeur + 60;
    at("DHTMLEdit1").hauteur = p2.hauteur + 60;
    at("Web1").largeur = at("Picture3").largeur + 60;
    at("Web1").hauteur = at("Picture3").hauteur + 60;
    PlaceDhtml& t1 = at("Toolbar1");
    at("Toolbar2").haut = t1.haut = s3.haut + 170;
    at("Combo3").haut = at("Combo4").haut = t1.haut;
    at("FontSizeCombo").haut = at("FontCombo").haut = s3.haut + 170;
    t1.gauche = s3.largeur - t1.largeur + 60;
    at("Combo4").gauche = t1.gauche + 3480;
    at("Combo3").gauche = t1.gauche + 720;
    // The bottom row is fitted from right to left: for W = 27960, Toolbar1 is at 21540,
    // FontSizeCombo at 20880, and FontCombo takes the 12280 left between them.
    at("FontSizeCombo").gauche = t1.gauche - at("FontSizeCombo").largeur - 60;
    at("FontCombo").largeur = at("FontSizeCombo").gauche - at("FontCombo").gauche - 60;
    at("TTCom2").gauche = s0.gauche + s0.largeur - 500;
    PlaceDhtml& p10 = at("Picture10");
    p10.haut = 160;
    p10.gauche = s0.gauche - p10.largeur - 80;
    PlaceDhtml& p4 = at("Picture4");
    p4.haut = (H - p4.hauteur) / 2;
    p4.gauche = (W - p4.largeur) / 2;
    PlaceDhtml& p8 = at("Picture8");
    p8.haut = 160;
    p8.hauteur = s3.haut - 260;
    p8.gauche = s0.gauche - p8.largeur - 80;
    at("Shape4", 5).hauteur = p8.hauteur;
    at("Bur4").hauteur = p8.hauteur - at("Bur4").haut - 160;

    std::vector<PlaceNommee> ordre;
    for (const ConceptionDhtml& c : conceptionfrmdhtml()) {
        // The lookup cannot fail: the map was filled from this same table.
        const auto it = p.find({std::string(c.nom), c.index});
        ordre.push_back({c.nom, c.index, it->second});
    }
    return ordre;
}

} // namespace Module1
