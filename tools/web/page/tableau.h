// The mark-up of a table designed in the table designer: one to four
// columns of empty cells, body rows alike, up to two head rows, the
// table's size, border, spacing, alignment and backgrounds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pageweb
{

// What a table part's background is.
enum class Fond { rien, couleur, image };
struct FondTableau {
    Fond genre = Fond::rien;
    uint32_t couleur = 0;
    std::string image;
};

enum class Entete { aucune, tableau, cellules, tout };
enum class Alignement { gauche, centre, droite };

struct DescriptionTableau {
    // Every text as typed (trimmed when used).
    std::string lignes = "1";
    std::string largeur, hauteur;
    bool largeurpourcent = false, hauteurpourcent = false;
    std::string bordure = "0";
    uint32_t couleurbordure = 0;
    Alignement alignement = Alignement::gauche;
    std::string espacement = "0", remplissage = "0";
    FondTableau fond;
    // The columns (1 to 4 used, by `colonnes`).
    int colonnes = 1;
    std::array<std::string, 4> largeurscolonnes;
    std::array<bool, 4> colonnespourcent{};
    std::array<FondTableau, 4> fondscolonnes;
    Entete entete = Entete::aucune;
    FondTableau fondentete;
    std::string hauteurentete, hauteurlignes;
};

// The number of body rows a text gives: its leading number to the nearest
// whole one (a half to the even one), at least 1, at most 32767.
int nombrelignes(const std::string& texte);
// A percentage as written: the leading number held to 0..100, in plain
// decimals ("50", "12.5").
std::string pourcentage(const std::string& texte);

// The table's lines, each ended by CR LF. The percentages are written back
// into `d` as the designer then shows them.
std::string generertableau(DescriptionTableau& d);
// The preview page around the table's mark-up.
std::string pagetableau(const std::string& tableau);

} // namespace pageweb
