#include "designer/metadonnees_texte.h"
#include "designer/module2.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

// A pair list as the designer writes it: the pairs given, then empty ones
// up to sixteen.
std::string paires(const std::vector<std::pair<std::string, std::string>>& p)
{
    std::string s;
    for (const auto& [valeur, nom] : p)
        s += valeur + "\xB2" + nom + "\xB2";
    for (std::size_t k = p.size(); k < 16; ++k)
        s += "\xB2\xB2";
    return s;
}

std::string fiche(const std::string& modele, const std::string& listepaires = paires({}))
{
    return "1|-|" + modele + "|" + listepaires + "|";
}

struct Cas {
    const char* nom;
    std::string meta;
    int conteneur, index;
    std::string ajout; // what follows the creation line; "" nothing at all
};

TEST(AjouteModele, ExpandsTheSnippetAfterTheLine)
{
    // Sixteen empty pairs, then a seventeenth that would fill "!q!".
    std::string dixseptieme = paires({});
    dixseptieme += "Q\xB2q\xB2";
    const std::vector<Cas> cas = {
        {"metadonnees vides", "", 0, 1, ""},
        {"element neuf", "0|-|-|-|", 0, 1, ""},
        {"element neuf de page", "3|-|-|-|", 0, 1, ""},
        {"deux champs", "1|-", 0, 1, ""},
        {"modele vide", fiche(""), 0, 1, ""},
        {"exemple", fiche("zone=!a1!\r\nnumero=!A2!\r\n#33#(A,!prog!)", paires({{"20", "prog"}})), 0, 3,
         "\r\nzone=0\r\nnumero=3\r\nCALL(A,20)"},
        {"conteneur 1", fiche("!A1!!a1!"), 1, 5, "\r\n11"},
        {"conteneur 2 garde A1", fiche("!A1!!a1!!A2!!a2!"), 2, 7, "\r\n!A1!!a1!77"},
        {"conteneur 2 et paire A1", fiche("!A1!-!a1!", paires({{"x", "A1"}})), 2, 7, "\r\nx-!a1!"},
        {"valeur vide garde", fiche("!p!", paires({{"", "p"}})), 0, 1, "\r\n!p!"},
        {"nom vide ne remplit rien", fiche("!p!!!", paires({{"v", ""}})), 0, 1, "\r\n!p!!!"},
        {"mots cles", fiche("#44# #44#(A) #5# #191# #190#"), 0, 1, "\r\nLABEL LABEL(A) #5# #191# VOCAL"},
        {"diese seul", fiche("a # b #31#"), 0, 1, "\r\na # b SUBROUTINE"},
        {"index en mot cle", fiche("#!A2!#"), 0, 44, "\r\nLABEL"},
        {"valeur inseree telle quelle", fiche("!v!", paires({{"#47#!A2!", "v"}})), 0, 9, "\r\n#47#!A2!"},
        {"paire suivante remplit", fiche("!a!", paires({{"!b!", "a"}, {"B", "b"}})), 0, 1, "\r\nB"},
        {"paire precedente non", fiche("!b!", paires({{"A", "a"}, {"!a!", "b"}})), 0, 1, "\r\n!a!"},
        {"dix-septieme paire ignoree", fiche("!q!", dixseptieme), 0, 1, "\r\n!q!"},
        {"meme nom deux fois", fiche("!n!", paires({{"1", "n"}, {"2", "n"}})), 0, 1, "\r\n1"},
        {"casse", fiche("!prog!", paires({{"20", "Prog"}})), 0, 1, "\r\n!prog!"},
        {"sans liste de paires", "1|-|T!x!", 0, 1, "\r\nT!x!"},
        {"index negatif", fiche("!a2!"), 0, -4, "\r\n-4"},
    };
    for (const Cas& c : cas) {
        Module2::tamponitf = "SUBROUTINE(0)\r\nLABEL(A,0,1)";
        Module2::champsitf = {"reste"};
        Module2::metaelement = c.meta;
        Module2::ajoutemodele(c.conteneur, c.index);
        EXPECT_EQ(Module2::tamponitf, "SUBROUTINE(0)\r\nLABEL(A,0,1)" + c.ajout) << c.nom;
        if (c.meta.empty())
            EXPECT_EQ(Module2::champsitf, std::vector<std::string>{"reste"}) << c.nom;
        else
            EXPECT_TRUE(Module2::champsitf.empty()) << c.nom;
    }
}

} // namespace
