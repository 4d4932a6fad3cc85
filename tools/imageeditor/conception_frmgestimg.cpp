/*
 * Holds the window's control positions as one constant table, built on the first call and returned
 * by reference, so callers share it and it lasts until the program ends.
 */
#include "tools/imageeditor/conception_frmgestimg.h"

namespace Module1
{

const std::vector<ConceptionGestimg>& conceptionfrmgestimg()
{
    // Index -1 goes with names that occur once. The five Label1 entries stand as 1 to 4, then 0,
    // so name and index tell them apart, not their place. Line2 runs level from (315, 6960) to
    // (15120, 6960).
    static const std::vector<ConceptionGestimg> controles = {
        {"Image4", -1, 0, -135, 13020, 240},       {"Picture10", -1, 12140, -40, 3300, 480},
        {"Image2", -1, 0, 0, 3300, 480},           {"Image1", -1, 2840, 70, 420, 360},
        {"Animat3", -1, 1280, 140, 1335, 255},     {"Dirbox1", -1, 315, 680, 3560, 6120},
        {"Dir1", -1, -360, 5160, 5445, 855},       {"Picture2", -1, 3980, 680, 3560, 6090},
        {"File1", -1, -15, -15, 3600, 6120},       {"Combo1", -1, 3960, 7080, 3180, 345},
        {"Command4", -1, 7200, 7080, 345, 345},    {"Combo2", -1, 7860, 680, 7340, 345},
        {"Picture3", -1, 7860, 1300, 3570, 5460},  {"List1", -1, -10, -10, 3600, 5490},
        {"Picture4", -1, 11560, 1300, 3570, 5460}, {"List2", -1, -10, -10, 3600, 5490},
        {"Label1", 1, 315, 7080, 3540, 345},       {"Label1", 2, 7860, 7080, 1785, 345},
        {"Label1", 3, 9700, 7080, 1785, 345},      {"Label1", 4, 11540, 7080, 1785, 345},
        {"Label1", 0, 13380, 7080, 1780, 345},     {"Line1", -1, 7680, 680, 7680, 7440},
        {"Line4", -1, 7860, 1155, 15160, 1155},    {"Line2", -1, 315, 6960, 15120, 6960},
    };
    return controles;
}

} // namespace Module1
