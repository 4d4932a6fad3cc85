// Virtual drives in both directions.
#include "script/instructions/chemins_virtuels.h"

#include "platform/text/cp1252.h"
#include "script/instructions/essaisfichiers.h"

namespace
{

// The folders are known only once the fixture is set up, after the table of cases is built, so the
// cases carry markers that are expanded in the test body.
struct CasCheminVirtuel {
    int sens;
    std::string chemin;
    std::string attendu; // {R} racine, {T} temporaire, {P} projet, {V} programme, {X} partage
};
// GoogleTest finds this by the argument's type and names a failing case by its direction and path
// instead of its raw bytes.
void PrintTo(const CasCheminVirtuel& c, std::ostream* os)
{
    *os << c.sens << " [" << c.chemin << "]";
}

class Traduction : public essaisfichiers::Fixture, public ::testing::WithParamInterface<CasCheminVirtuel>
{
protected:
    std::string developper(std::string t)
    {
        auto remplacer = [&t](const std::string& de, const std::string& par) {
            // Each search starts again from the beginning, so a replacement must not contain its
            // own marker, or the loop would not end.
            for (std::size_t p; (p = t.find(de)) != std::string::npos;)
                t.replace(p, de.size(), par);
        };
        remplacer("{R}", Module1::dossierracine);
        remplacer("{T}", Module1::dossiertemporaire);
        // Lowercase as dossierprojet builds it, while the program's folder below keeps its
        // capitals on the way to a real path.
        remplacer("{P}", cp1252::lower(Module1::dossierdonnees + "\\vexo\\vexo3\\projet1\\common-ddn"));
        remplacer("{V}", base + "\\Progs\\Jeu-ddn");
        remplacer("{X}", "\\\\Serveur\\partage");
        return t;
    }
};

TEST_P(Traduction, Chemin)
{
    const CasCheminVirtuel& c = GetParam();
    // Must agree with the {V} marker: without its last four characters and with the suffix this is
    // "\Progs\Jeu-ddn" under the base folder. The share set next must likewise equal {X}.
    Module1::progcourant = base + "\\Progs\\Jeu.bin";
    Module1::dossierexterne = "\\\\Serveur\\partage";
    EXPECT_EQ(Vexo::traduirechemin(static_cast<int16_t>(c.sens), developper(c.chemin)),
              developper(c.attendu));
}

INSTANTIATE_TEST_SUITE_P(
    Lecteurs, Traduction,
    ::testing::Values(
        CasCheminVirtuel{0, "", ""}, CasCheminVirtuel{0, "   ", ""}, CasCheminVirtuel{1, "  ", ""},
        CasCheminVirtuel{0, "  TEMP:\\Work\\A.TXT ", "{T}\\work\\a.txt"},
        CasCheminVirtuel{0, "TARVO-A:\\Images\\Photo.JPG", "{R}\\a\\images\\photo.jpg"},
        CasCheminVirtuel{0, "tarvo-b:\\x", "{R}\\b\\x"}, CasCheminVirtuel{0, "Tarvo-C:\\x", "{R}\\c\\x"},
        CasCheminVirtuel{0, "COMMON:\\Data\\a.jpg", "{R}\\common\\data\\a.jpg"},
        CasCheminVirtuel{0, "DATA:\\Notes.txt", "{P}\\notes.txt"},
        CasCheminVirtuel{0, "VEXO:\\Score.dat", "{V}\\score.dat"},
        CasCheminVirtuel{0, "TARVO-EXT:\\Doc\\A.txt", "{X}\\doc\\a.txt"},
        CasCheminVirtuel{0, "C:\\Home\\Fichier.TXT ", "C:\\Home\\Fichier.TXT "},
        CasCheminVirtuel{0, "temp:", "temp:"}, CasCheminVirtuel{0, "X:\\a", "X:\\a"},
        CasCheminVirtuel{0, "temp:a", "temp:a"},
        CasCheminVirtuel{1, "{P}\\Sous\\F.txt", "DATA:\\sous\\f.txt"},
        CasCheminVirtuel{1, "{R}\\common\\Data\\Pictures\\a.jpg", "COMMON:\\data\\pictures\\a.jpg"},
        CasCheminVirtuel{1, "{R}\\c\\x.txt", "TARVO-C:\\x.txt"},
        CasCheminVirtuel{1, "{T}\\w.txt", "TEMP:\\w.txt"}, CasCheminVirtuel{1, "{V}\\s.dat", "VEXO:\\s.dat"},
        CasCheminVirtuel{1, "{X}\\doc", "tarvo-ext:\\doc"}, CasCheminVirtuel{1, "{R}\\a", "TARVO-A:\\"},
        CasCheminVirtuel{1, "{R}\\ab\\f.txt", "{R}\\ab\\f.txt"},
        CasCheminVirtuel{1, "C:\\ailleurs\\F.txt", "C:\\ailleurs\\F.txt"}));

using Lecteurs = essaisfichiers::Fixture;

TEST_F(Lecteurs, SansProgrammeNiProjetNiPartage)
{
    Module1::progcourant.clear();
    Module1::projetcourant.clear();
    Module1::dossierexterne.clear();
    // A missing program or project gives an empty path, but a missing share leaves the drive
    // unrecognized, so its path comes back as given.
    EXPECT_EQ(Vexo::traduirechemin(0, "VEXO:\\a.txt"), "");
    EXPECT_EQ(Vexo::traduirechemin(0, "DATA:\\a.txt"), "");
    EXPECT_EQ(Vexo::traduirechemin(0, "tarvo-ext:\\a.txt"), "tarvo-ext:\\a.txt");
}

TEST_F(Lecteurs, AllerRetour)
{
    // The capitals are lost on the first translation. From then on the path is all lowercase after
    // the drive name, so further trips change nothing.
    std::string reel = Vexo::traduirechemin(0, "DATA:\\Sous\\Fichier.TXT");
    EXPECT_EQ(Vexo::traduirechemin(1, reel), "DATA:\\sous\\fichier.txt");
    EXPECT_EQ(Vexo::traduirechemin(0, Vexo::traduirechemin(1, reel)), reel);
}

TEST_F(Lecteurs, PresenceDuLecteur)
{
    EXPECT_EQ(Vexo2::testerlecteur("c:\\home"), 1);
    EXPECT_EQ(Vexo2::testerlecteur(""), 0);
    // The NULs are added as counted strings because a literal would be cut at the first one. Two
    // are needed at the end: one closes "D:\", the other closes the list and is what remains after
    // both items are taken.
    std::string liste = "C:\\" + std::string(1, '\0') + "D:\\" + std::string(2, '\0');
    EXPECT_EQ(Vexo::extrairelecteur(liste), "C:\\");
    EXPECT_EQ(Vexo::extrairelecteur(liste), "D:\\");
    EXPECT_EQ(liste, std::string(1, '\0'));
}

} // namespace
