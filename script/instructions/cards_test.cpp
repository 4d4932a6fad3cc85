// CARDS: decks, shuffles and cuts, the discard pile, card elements and slides.
#include <set>

#include "script/instructions/essaissysteme.h"

namespace
{

// Stands in for the window: what the instructions write is kept here for the tests to read back.
// Asking for an object no test has set creates its entry, with an empty label or the position 0,
// 0.
struct HoteCartes : essaissysteme::HoteEssai {
    std::map<int, std::string> etiquettes;
    std::map<int, QImage> objets;
    std::map<int, std::pair<double, double>> places;
    std::vector<std::pair<double, double>> mouvements;
    void fixerimageobjet(int n, const QImage& image) override { objets[n] = image; }
    std::string etiquetteobjet(int n) override { return etiquettes[n]; }
    void fixeretiquetteobjet(int n, const std::string& t) override { etiquettes[n] = t; }
    void positionobjet(int n, double& x, double& y) override { std::tie(x, y) = places[n]; }
    // Updates the stored place as well as the log, so a later slide starts where the last one
    // ended.
    void placerobjet(int n, double x, double y) override
    {
        places[n] = {x, y};
        mouvements.push_back({x, y});
    }
};

class Cartes : public essaissysteme::Fixture
{
protected:
    HoteCartes cartes;
    void SetUp() override
    {
        Fixture::SetUp();
        Vexo::fixerhote(&cartes);
    }
};

TEST_F(Cartes, Paquets)
{
    ASSERT_EQ(
        lancer(
            "CARDS(F, 0)\nCARDS(G, g32)\nCARDS(I, 1, s1, r1)\nCARDS(I, 32, s2, r2)\n"
            "CARDS(F, 1)\nCARDS(J, s3, r3)\nCARDS(G, g51)\nCARDS(K, 0, 0, k1)\nCARDS(K, 0, 1, k2)\n"
            "CARDS(D, 53, s4, r4)\nCARDS(D, 52, s5, r5)\nCARDS(E, 3, 12, e)\n"
            "CARDS(P, 1, 1, p1)\nCARDS(P, 0, 5, p2)\nCARDS(P, 0, 5, p3)\nCARDS(M, m)\nCARDS(N, 1, s6, r6)\n"
            "CARDS(L, 1)\nCARDS(M, m2)\nCARDS(G, g)"),
        0);
    // Suits and ranks count from 0, card numbers from 1: suit 3, rank 12 is 3 * 13 + 12 + 1 = 52.
    // The 32-card deck starts at rank 5, hence four suits of eight ranks. Number 53 is no card of
    // the deck and is expected to give 0 and 0.
    for (auto [nom, v] : std::vector<std::pair<const char*, double>>{
             {"g32", 32}, {"s1", 0}, {"r1", 5}, {"s2", 3}, {"r2", 12}, {"s3", 0},  {"r3", 0}, {"g51", 51},
             {"k1", 1},   {"k2", 0}, {"s4", 0}, {"r4", 0}, {"s5", 3},  {"r5", 12}, {"e", 52}, {"p1", 1},
             {"p2", 1},   {"p3", 0}, {"m", 2},  {"s6", 1}, {"r6", 1},  {"m2", 0},  {"g", 52}})
        EXPECT_EQ(essais::nombre(nom), v) << nom;
    // The two of spades went back to the bottom; the clubs' three was in the deck.
    EXPECT_EQ(Vexo::paquetcartes[52], 1);
}

TEST_F(Cartes, MelangerEtCouper)
{
    ASSERT_EQ(lancer("CARDS(H, 0, vide)\nCARDS(F, 1)\nCARDS(H, 0, h)"), 0);
    EXPECT_EQ(essais::nombre("vide"), 0);
    EXPECT_EQ(essais::nombre("h"), 1);
    // Place 0 of the deck holds no card, so the reading starts at 1. A card lost or doubled by the
    // shuffle would leave fewer than 52 distinct numbers.
    std::set<int> vues(Vexo::paquetcartes.begin() + 1, Vexo::paquetcartes.end());
    EXPECT_EQ(vues.size(), 52u);
    EXPECT_EQ(*vues.begin(), 1);
    // Seven cards are always cut after the third.
    ASSERT_EQ(lancer("CARDS(F, 1)\nCARDS(J, a, b)\nCARDS(L, 0)\n" +
                     [] {
                         std::string s = "CARDS(F, 1)\n";
                         // 45 draws out of 52 leave cards 46 to 52, the seven that the cut needs.
                         for (int i = 0; i < 45; ++i)
                             s += "CARDS(J, a, b)\n";
                         return s + "CARDS(H, 1, h)";
                     }()),
              0);
    EXPECT_EQ(essais::nombre("h"), 1);
    // Cutting 46 to 52 after the third puts 49 to 52 on top and 46, 47, 48 below them.
    std::vector<int> attendu = {49, 50, 51, 52, 46, 47, 48};
    EXPECT_EQ(std::vector<int>(Vexo::paquetcartes.begin() + 1, Vexo::paquetcartes.begin() + 8), attendu);
}

TEST_F(Cartes, ElementsEtGlissements)
{
    cartes.places[3] = {10, 20};
    ASSERT_EQ(lancer("CARDS(A, 3, 2, 11, 0)\nCARDS(C, 3, s, r, f)\nCARDS(B, 3, 1)\nCARDS(C, 3, s2, r2, f2)\n"
                     "CARDS(C, 4, s3, r3, f3)\nCARDS(Q, 3, 20, 20, 1)"),
              0);
    // The label holds the card number and the flag: 2 * 13 + 11 + 1 = 38, then the 1 set by B.
    // Object 4 has no label, which C reports as rank -1.
    EXPECT_EQ(cartes.etiquettes[3], "38:1");
    EXPECT_EQ(essais::nombre("s"), 2);
    EXPECT_EQ(essais::nombre("r"), 11);
    EXPECT_EQ(essais::nombre("f"), 0);
    EXPECT_EQ(essais::nombre("f2"), 1);
    EXPECT_EQ(essais::nombre("r3"), -1);
    EXPECT_EQ(cartes.objets[3], Vexo::imagecarte(38));
    EXPECT_EQ(cartes.objets[3].size(), QSize(71, 96));
    EXPECT_NE(Vexo::imagecarte(38), Vexo::imagecarte(53));
    EXPECT_EQ(cartes.mouvements.size(), 11u); // ten moves of one unit and the landing
    // The last entry, the landing, stays out of the loop: i = 0 expects x = 11 and i = 9 expects x
    // = 20.
    for (std::size_t i = 0; i + 1 < cartes.mouvements.size(); ++i)
        EXPECT_EQ(cartes.mouvements[i], std::make_pair(11.0 + static_cast<double>(i), 20.0));
    cartes.mouvements.clear();
    // The element now stands at 20, 20. The 10 units left are less than the step of 20, so a
    // single move goes straight to the target without passing it.
    ASSERT_EQ(lancer("CARDS(Q, 3, 30, 20, 20)"), 0);
    ASSERT_EQ(cartes.mouvements.size(), 1u);
    EXPECT_EQ(cartes.mouvements[0], std::make_pair(30.0, 20.0));
}

// The 53 pictures, as a person would look at them (test output only).
TEST_F(Cartes, ImagesDifferentes)
{
    std::set<QByteArray> vues;
    for (int c = 1; c <= 53; ++c) {
        QImage im = Vexo::imagecarte(c);
        ASSERT_EQ(im.size(), QSize(71, 96)) << c;
        // The bytes are copied, so they outlive the picture of this turn. Two identical pictures
        // would merge into one entry of the set.
        vues.insert(
            QByteArray(reinterpret_cast<const char*>(im.constBits()), static_cast<int>(im.sizeInBytes())));
    }
    EXPECT_EQ(vues.size(), 53u);
}

} // namespace
