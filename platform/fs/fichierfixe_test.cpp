#include "platform/fs/fichierfixe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

namespace
{

// What a file reads, slot by slot, through a file opened afresh.
std::string contenu(const std::string& chemin)
{
    fichierfixe::FichierFixe f;
    std::string octets;
    if (f.ouvrir(chemin, 10))
        f.lireslots(1, f.nbslots(), octets);
    return octets;
}

// A file that keeps the bytes it wrote reads back what the file holds,
// whatever the writes (overlapping, growing the file, long and short) and
// whatever another file of the process writes to the same file meanwhile.
TEST(FichierFixe, OctetsGardesCommeLeFichier)
{
    const std::string chemin = chemins::versWindows(testenv::freshDir()) + "\\t.tab";
    fichierfixe::FichierFixe garde, autre;
    ASSERT_TRUE(garde.ouvrir(chemin, 10));
    ASSERT_TRUE(autre.ouvrir(chemin, 10));
    garde.garderecrits(true);
    std::mt19937 alea(54);
    for (int tour = 0; tour < 400; ++tour) {
        const int64_t slot = 1 + static_cast<int64_t>(alea() % 12);
        const int choix = static_cast<int>(alea() % 6);
        fichierfixe::FichierFixe& f = choix == 5 ? autre : garde;
        if (choix == 0) {
            f.ecrirecourt(slot, static_cast<int16_t>(alea()));
        } else if (choix == 1) {
            f.ecrirereel(slot, static_cast<double>(alea()) / 7);
        } else if (choix == 2) {
            f.ecriretexte(slot, std::string(alea() % 9, static_cast<char>('a' + tour % 26)));
        } else if (choix == 3 || choix == 5) {
            fichierfixe::Tranche t(f, slot, 3);
            t.ecrirecourt(slot + 1, static_cast<int16_t>(tour));
            t.ecriretexte(slot + 2, "xy");
            t.ecrire();
        } else {
            garde.valide();
        }
        // Its holder looks at it again when another file wrote, as the
        // script database does; then every read gives the file's bytes.
        if (!garde.seulecrivain())
            ASSERT_TRUE(garde.valide());
        const std::string fichier = contenu(chemin);
        std::string lu;
        garde.lireslots(1, garde.nbslots(), lu);
        ASSERT_EQ(lu, fichier) << tour;
        for (int64_t s = 1; s <= 14; ++s) {
            const auto debut = static_cast<std::size_t>((s - 1) * 10);
            const std::string attendu = debut < fichier.size() ? fichier.substr(debut, 2) : std::string();
            int16_t v = 0;
            std::memcpy(&v, attendu.data(), attendu.size());
            ASSERT_EQ(garde.lirecourt(s), v) << tour << " " << s;
        }
    }
}

} // namespace
