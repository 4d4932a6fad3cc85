/*
 * Copies two constant tables into the global tables tabcouleurs and tabgenres. The colour table is
 * flattened, each name and value pair taking two neighbouring entries, while a genre keeps its
 * number as its index. The two fill functions are independent of each other and can run in either
 * order or again, since they overwrite the same entries with the same texts. Code that reads the
 * global tables needs the matching fill function to have run first.
 */
#include "start/tables.h"

#include "start/globales.h"

namespace Module1 {

namespace {

// One row of the constant table: two pointers to string literals, which last for the whole run, so
// nothing has to be freed.
struct CouleurNommee {
    // The name with its capitals, as it is copied into tabcouleurs. The rows are sorted by it
    // without regard to case, and a new name must keep that order.
    const char* nom;
    // Six digits with no prefix, two for each component: "F0F8FF" is red F0, green F8, blue FF.
    // Two names can share a value, as Aqua and Cyan do with "00FFFF", so a value alone does not
    // lead back to a single name.
    const char* rvb;  // red, green, blue in hexadecimal
};

// The 148 named colours of the web, in alphabetical order.
constexpr CouleurNommee couleursnommees[148] = {
    {"AliceBlue", "F0F8FF"}, {"AntiqueWhite", "FAEBD7"}, {"Aqua", "00FFFF"},
    {"Aquamarine", "7FFFD4"}, {"Azure", "F0FFFF"}, {"Beige", "F5F5DC"},
    {"Bisque", "FFE4C4"}, {"Black", "000000"}, {"BlanchedAlmond", "FFEBCD"},
    {"Blue", "0000FF"}, {"BlueViolet", "8A2BE2"}, {"Brown", "A52A2A"},
    {"BurlyWood", "DEB887"}, {"CadetBlue", "5F9EA0"}, {"Chartreuse", "7FFF00"},
    {"Chocolate", "D2691E"}, {"Coral", "FF7F50"}, {"CornflowerBlue", "6495ED"},
    {"Cornsilk", "FFF8DC"}, {"Crimson", "DC143C"}, {"Cyan", "00FFFF"},
    {"DarkBlue", "00008B"}, {"DarkCyan", "008B8B"}, {"DarkGoldenRod", "B8860B"},
    {"DarkGray", "A9A9A9"}, {"DarkGreen", "006400"}, {"DarkGrey", "A9A9A9"},
    {"DarkKhaki", "BDB76B"}, {"DarkMagenta", "8B008B"}, {"DarkOliveGreen", "556B2F"},
    {"DarkOrange", "FF8C00"}, {"DarkOrchid", "9932CC"}, {"DarkRed", "8B0000"},
    {"DarkSalmon", "E9967A"}, {"DarkSeaGreen", "8FBC8F"}, {"DarkSlateBlue", "483D8B"},
    {"DarkSlateGray", "2F4F4F"}, {"DarkSlateGrey", "2F4F4F"}, {"DarkTurquoise", "00CED1"},
    {"DarkViolet", "9400D3"}, {"DeepPink", "FF1493"}, {"DeepSkyBlue", "00BFFF"},
    {"DimGray", "696969"}, {"DimGrey", "696969"}, {"DodgerBlue", "1E90FF"},
    {"FireBrick", "B22222"}, {"FloralWhite", "FFFAF0"}, {"ForestGreen", "228B22"},
    {"Fuchsia", "FF00FF"}, {"Gainsboro", "DCDCDC"}, {"GhostWhite", "F8F8FF"},
    {"Gold", "FFD700"}, {"GoldenRod", "DAA520"}, {"Gray", "808080"},
    {"Green", "008000"}, {"GreenYellow", "ADFF2F"}, {"Grey", "808080"},
    {"HoneyDew", "F0FFF0"}, {"HotPink", "FF69B4"}, {"IndianRed", "CD5C5C"},
    {"Indigo", "4B0082"}, {"Ivory", "FFFFF0"}, {"Khaki", "F0E68C"},
    {"Lavender", "E6E6FA"}, {"LavenderBlush", "FFF0F5"}, {"LawnGreen", "7CFC00"},
    {"LemonChiffon", "FFFACD"}, {"LightBlue", "ADD8E6"}, {"LightCoral", "F08080"},
    {"LightCyan", "E0FFFF"}, {"LightGoldenRodYellow", "FAFAD2"}, {"LightGray", "D3D3D3"},
    {"LightGreen", "90EE90"}, {"LightGrey", "D3D3D3"}, {"LightPink", "FFB6C1"},
    {"LightSalmon", "FFA07A"}, {"LightSeaGreen", "20B2AA"}, {"LightSkyBlue", "87CEFA"},
    {"LightSlateGray", "778899"}, {"LightSlateGrey", "778899"}, {"LightSteelBlue", "B0C4DE"},
    {"LightYellow", "FFFFE0"}, {"Lime", "00FF00"}, {"LimeGreen", "32CD32"},
    {"Linen", "FAF0E6"}, {"Magenta", "FF00FF"}, {"Maroon", "800000"},
    {"MediumAquaMarine", "66CDAA"}, {"MediumBlue", "0000CD"}, {"MediumOrchid", "BA55D3"},
    {"MediumPurple", "9370DB"}, {"MediumSeaGreen", "3CB371"}, {"MediumSlateBlue", "7B68EE"},
    {"MediumSpringGreen", "00FA9A"}, {"MediumTurquoise", "48D1CC"}, {"MediumVioletRed", "C71585"},
    {"MidnightBlue", "191970"}, {"MintCream", "F5FFFA"}, {"MistyRose", "FFE4E1"},
    {"Moccasin", "FFE4B5"}, {"NavajoWhite", "FFDEAD"}, {"Navy", "000080"},
    {"OldLace", "FDF5E6"}, {"Olive", "808000"}, {"OliveDrab", "6B8E23"},
    {"Orange", "FFA500"}, {"OrangeRed", "FF4500"}, {"Orchid", "DA70D6"},
    {"PaleGoldenRod", "EEE8AA"}, {"PaleGreen", "98FB98"}, {"PaleTurquoise", "AFEEEE"},
    {"PaleVioletRed", "DB7093"}, {"PapayaWhip", "FFEFD5"}, {"PeachPuff", "FFDAB9"},
    {"Peru", "CD853F"}, {"Pink", "FFC0CB"}, {"Plum", "DDA0DD"},
    {"PowderBlue", "B0E0E6"}, {"Purple", "800080"}, {"RebeccaPurple", "663399"},
    {"Red", "FF0000"}, {"RosyBrown", "BC8F8F"}, {"RoyalBlue", "4169E1"},
    {"SaddleBrown", "8B4513"}, {"Salmon", "FA8072"}, {"SandyBrown", "F4A460"},
    {"SeaGreen", "2E8B57"}, {"SeaShell", "FFF5EE"}, {"Sienna", "A0522D"},
    {"Silver", "C0C0C0"}, {"SkyBlue", "87CEEB"}, {"SlateBlue", "6A5ACD"},
    {"SlateGray", "708090"}, {"SlateGrey", "708090"}, {"Snow", "FFFAFA"},
    {"SpringGreen", "00FF7F"}, {"SteelBlue", "4682B4"}, {"Tan", "D2B48C"},
    {"Teal", "008080"}, {"Thistle", "D8BFD8"}, {"Tomato", "FF6347"},
    {"Turquoise", "40E0D0"}, {"Violet", "EE82EE"}, {"Wheat", "F5DEB3"},
    {"White", "FFFFFF"}, {"WhiteSmoke", "F5F5F5"}, {"Yellow", "FFFF00"},
    {"YellowGreen", "9ACD32"},
};

// The ID3v1 genres 0 to 79 and their common extensions 80 to 125.
constexpr const char* genres[126] = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk",
    "Grunge", "Hip-Hop", "Jazz", "Metal", "New Age", "Oldies",
    "Other", "Pop", "R&B", "Rap", "Reggae", "Rock",
    "Techno", "Industrial", "Alternative", "Ska", "Death Metal", "Pranks",
    "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop", "Vocal", "Jazz+Funk",
    "Fusion", "Trance", "Classical", "Instrumental", "Acid", "House",
    "Game", "Sound Clip", "Gospel", "Noise", "AlternRock", "Bass",
    "Soul", "Punk", "Space", "Meditative", "Instrumental Pop", "Instrumental Rock",
    "Ethnic", "Gothic", "Darkwave", "Techno-Industrial", "Electronic", "Pop-Folk",
    "Eurodance", "Dream", "Southern Rock", "Comedy", "Cult", "Gangsta",
    "Top 40", "Christian Rap", "Pop/Funk", "Jungle", "Native American", "Cabaret",
    "New Wave", "Psychadelic", "Rave", "Showtunes", "Trailer", "Lo-Fi",
    "Tribal", "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical",
    "Rock & Roll", "Hard Rock", "Folk", "Folk-Rock", "National Folk", "Swing",
    "Fast Fusion", "Bebob", "Latin", "Revival", "Celtic", "Bluegrass",
    "Avantgarde", "Gothic Rock", "Progressive Rock", "Psychedelic Rock", "Symphonic Rock", "Slow Rock",
    "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour", "Speech",
    "Chanson", "Opera", "Chamber Music", "Sonata", "Symphony", "Booty Bass",
    "Primus", "Porn Groove", "Satire", "Slow Jam", "Club", "Tango",
    "Samba", "Folklore", "Ballad", "Power Ballad", "Rhythmic Soul", "Freestyle",
    "Duet", "Punk Rock", "Drum Solo", "A capella", "Euro-House", "Dance Hall",
};

}  // namespace

// Spreads row i over entries 2 * i and 2 * i + 1, so tabcouleurs needs room for 296 entries. Row 0
// gives "AliceBlue" at 0 and "&hF0F8FF" at 1; row 147 gives "YellowGreen" at 294 and "&h9ACD32" at
// 295.
void remplircouleurs()
{
    // The bound must match the size of couleursnommees. If that array were declared larger than
    // its list of rows, the extra rows would hold null pointers, which must not be assigned to a
    // string.
    for (int i = 0; i < 148; ++i) {
        tabcouleurs[2 * i] = couleursnommees[i].nom;
        // The prefix is made a std::string first because two plain character pointers cannot be
        // joined with '+'. The result has 8 characters, "&h" and the six digits.
        tabcouleurs[2 * i + 1] = std::string("&h") + couleursnommees[i].rvb;
    }
}

// Keeps the position of each genre, because that position is the number stored in the tag: 17 must
// give "Rock" and 80 "Folk". A genre inserted or sorted elsewhere in the list would rename the
// ones after it. Numbers above 125, which a tag byte can hold, have no entry filled here.
void remplirgenres()
{
    // The bound equals the declared size of genres, so the last copy is entry 125, "Dance Hall". A
    // longer list needs the array size, this bound and the room in tabgenres raised together.
    for (int i = 0; i < 126; ++i)
        tabgenres[i] = genres[i];
}

}  // namespace Module1
