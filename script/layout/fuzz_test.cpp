// Damaged layout, page and bank files, made with a fixed seed: every load
// answers 0 and leaves the layout or the bank as it was, or answers 1 with
// a whole layout; none crashes.
#include <random>

#include "platform/fs/fichiers.h"
#include "script/layout/essaispao.h"
#include "script/layout/lignepao.h"

namespace
{

using namespace essaispao;

std::string abime(std::mt19937& alea, const std::string& sain)
{
    std::string f = sain;
    switch (alea() % 6) {
    case 0: // cut short
        f.resize(alea() % (f.size() + 1));
        break;
    case 1: // a huge or negative count
        f = std::to_string(static_cast<int64_t>(alea()) * (alea() % 2 ? 1000003 : -7)) +
            f.substr(f.find('\r'));
        break;
    case 2: // fields taken out
        for (int i = 0; i < 20; ++i) {
            const std::size_t p = f.find('|', alea() % f.size());
            if (p != std::string::npos)
                f.erase(p, 1 + alea() % 6);
        }
        break;
    case 3: // binary
        f.resize(alea() % 400);
        for (char& c : f)
            c = static_cast<char>(alea());
        break;
    case 4: // bytes flipped
        for (int i = 0; i < 30; ++i)
            f[alea() % f.size()] = static_cast<char>(alea());
        break;
    default: // lines doubled or dropped
        f.insert(alea() % f.size(), f.substr(alea() % f.size(), 80));
        break;
    }
    return f;
}

class Fuzz : public Fixture
{
};

TEST_F(Fuzz, FichiersAbimes)
{
    std::mt19937 alea(4040);
    ListePao depart = troispages();
    depart[1].textebloc = "a|b\r\nc";
    const std::string chemin = fichier("abime.pao");
    Vexo2::elementspao = depart;
    ASSERT_TRUE(Vexo2::ecrirefichierpao(chemin, depart));
    std::string sain;
    fichiers::lire(chemin, sain);
    // Compiled once; each round puts the layout back and runs it.
    ASSERT_EQ(essais::compiler({"PAO(X, 1, " + chemin + ", x)\nPAOPAGE(S, " + chemin +
                                ", n, s)\nPAOBANK(D, 3, 1, " + chemin + ", b)\n"}),
              0);
    for (int tour = 0; tour < 400; ++tour) {
        const std::string f = abime(alea, sain);
        fichiers::ecrire(chemin, f);
        Vexo2::elementspao = depart;
        Vexo2::banquespao[2] = depart;
        Vexo::executer(10, 1);
        ASSERT_EQ(Vexo::etatexec, 0) << tour;
        const double x = essais::nombre("x"), s = essais::nombre("s"), b = essais::nombre("b");
        Vexo2::ListePao lu;
        const bool lisible = Vexo2::lirefichierpao(chemin, lu);
        EXPECT_EQ(x, lisible ? 1 : 0) << tour;
        EXPECT_EQ(b, lisible ? 1 : 0) << tour;
        EXPECT_EQ(Vexo2::banquespao[2], lisible ? lu : depart) << tour;
        // The layout holds the file's elements, then those S added (or none).
        const ListePao& avant = lisible ? lu : depart;
        ASSERT_GE(Vexo2::elementspao.size(), avant.size()) << tour;
        EXPECT_TRUE(std::equal(avant.begin(), avant.end(), Vexo2::elementspao.begin())) << tour;
        if (s == 0)
            EXPECT_EQ(Vexo2::elementspao.size(), avant.size()) << tour;
        else
            EXPECT_EQ(Vexo2::elementspao.size(), avant.size() + lu.size()) << tour;
    }
}

} // namespace
