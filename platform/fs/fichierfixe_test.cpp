#include "platform/fs/fichierfixe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cstring>
#include <memory>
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
// whatever the writes (overlapping, growing the file or landing past its
// end, long and short, the file cut shorter) and whatever another file of
// the process writes to the same file meanwhile; with long slots, the runs
// kept outgrow their bound and give way. The file holds each value where
// it was written, zeros in the gaps and nothing else, whoever wrote it.
// The same again with its texts written by writes that keep none of their
// bytes (ecrireoctetsseuls): the runs that hold some of them still read
// them back.
TEST(FichierFixe, OctetsGardesCommeLeFichier)
{
    for (const bool seuls : {false, true})
        for (const int32_t longueur : {10, 30000}) {
            const std::string chemin = chemins::versWindows(testenv::freshDir()) + "\\t.tab";
            fichierfixe::FichierFixe garde, autre;
            ASSERT_TRUE(garde.ouvrir(chemin, longueur));
            ASSERT_TRUE(autre.ouvrir(chemin, longueur));
            garde.garderecrits(true);
            std::mt19937 alea(54);
            auto texte = [&](int tour) {
                const std::size_t n = alea() % (longueur == 10 ? 9 : static_cast<std::size_t>(longueur - 1));
                return std::string(n, static_cast<char>('a' + tour % 26));
            };
            // What the file must hold.
            std::string modele;
            auto poser = [&](int64_t slot, const std::string& octets) {
                const auto pos = static_cast<std::size_t>((slot - 1) * longueur);
                if (modele.size() < pos + octets.size())
                    modele.resize(pos + octets.size(), '\0');
                modele.replace(pos, octets.size(), octets);
            };
            auto court = [](int16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
            auto entexte = [&](const std::string& t) { return court(static_cast<int16_t>(t.size())) + t; };
            for (int tour = 0; tour < 400; ++tour) {
                const int64_t slot = 1 + static_cast<int64_t>(alea() % 12);
                const int choix = static_cast<int>(alea() % 7);
                fichierfixe::FichierFixe& f = choix == 5 ? autre : garde;
                if (choix == 0) {
                    const auto v = static_cast<int16_t>(alea());
                    ASSERT_TRUE(f.ecrirecourt(slot, v));
                    poser(slot, court(v));
                } else if (choix == 1) {
                    const double v = static_cast<double>(alea()) / 7;
                    ASSERT_TRUE(f.ecrirereel(slot, v));
                    poser(slot, std::string(reinterpret_cast<const char*>(&v), 8));
                } else if (choix == 2 || choix == 5) {
                    const std::string t = texte(tour);
                    if (seuls && choix == 2)
                        ASSERT_TRUE(f.ecrireoctetsseuls(slot, entexte(t)));
                    else
                        ASSERT_TRUE(f.ecriretexte(slot, t));
                    poser(slot, entexte(t));
                } else if (choix == 3) {
                    const std::string t = longueur == 10 ? "xy" : texte(tour);
                    fichierfixe::Tranche tranche(f, slot, 3);
                    tranche.ecrirecourt(slot + 1, static_cast<int16_t>(tour));
                    tranche.ecriretexte(slot + 2, t);
                    ASSERT_TRUE(tranche.ecrire());
                    poser(slot + 1, court(static_cast<int16_t>(tour)));
                    poser(slot + 2, entexte(t));
                } else if (choix == 4) {
                    garde.valide();
                } else {
                    // Shorter again, so that writes land past its end anew.
                    const auto taille = static_cast<int64_t>(alea() % (8 * static_cast<uint32_t>(longueur)));
                    ASSERT_TRUE(garde.tronquer(taille));
                    modele.resize(static_cast<std::size_t>(taille));
                }
                // Its holder looks at it again when another file wrote, as the
                // script database does; then every read gives the file's bytes.
                if (!garde.seulecrivain()) {
                    ASSERT_TRUE(garde.valide());
                }
                // Short reads first, as a read of the whole file would keep it
                // all as one run.
                const std::string fichier = contenu(chemin);
                ASSERT_EQ(fichier, modele) << seuls << " " << longueur << " " << tour;
                for (int64_t s = 1; s <= 14; ++s) {
                    const auto debut = static_cast<std::size_t>((s - 1) * longueur);
                    const std::string attendu =
                        debut < fichier.size() ? fichier.substr(debut, 2) : std::string();
                    int16_t v = 0;
                    std::memcpy(&v, attendu.data(), attendu.size());
                    ASSERT_EQ(garde.lirecourt(s), v) << seuls << " " << longueur << " " << tour << " " << s;
                }
                if (tour % 8 == 7) {
                    std::string lu;
                    garde.lireslots(1, garde.nbslots(), lu);
                    ASSERT_EQ(lu, fichier) << seuls << " " << longueur << " " << tour;
                }
            }
        }
}

// A write that keeps none of its bytes lays them over the runs kept that
// begin inside it or hold it, and makes none grow past the end: the bytes
// read back are the file's.
TEST(FichierFixe, EcritureSeuleSurLesOctetsGardes)
{
    const std::string chemin = chemins::versWindows(testenv::freshDir()) + "\\t.tab";
    fichierfixe::FichierFixe garde;
    ASSERT_TRUE(garde.ouvrir(chemin, 10));
    garde.garderecrits(true);
    ASSERT_TRUE(garde.ecrireoctetsseuls(1, std::string(40, 'a')));
    // Runs of slots 2 and 3 alone, read from the file.
    EXPECT_EQ(garde.lirecourt(2), 0x6161);
    std::string lu;
    ASSERT_TRUE(garde.lireslots(3, 1, lu));
    ASSERT_TRUE(garde.ecrireoctetsseuls(1, std::string(14, 'b')));
    ASSERT_TRUE(garde.ecrireoctetsseuls(3, "cccc"));
    ASSERT_TRUE(garde.ecrireoctetsseuls(5, "dddd"));
    EXPECT_EQ(garde.lirecourt(2), 0x6262);
    ASSERT_TRUE(garde.lireslots(3, 1, lu));
    EXPECT_EQ(lu, "cccc" + std::string(6, 'a'));
    EXPECT_EQ(garde.taille(), 44);
    ASSERT_TRUE(garde.lireslots(1, 5, lu));
    const std::string fichier =
        std::string(14, 'b') + std::string(6, 'a') + "cccc" + std::string(16, 'a') + "dddd";
    EXPECT_EQ(lu, fichier);
    EXPECT_EQ(contenu(chemin), fichier);
}

// A run of slots changed in memory leaves the file as the same writes slot
// by slot do: inside the file, across its end or past it, its old bytes
// read from the file or taken from an append's notes.
TEST(Tranche, CommeLesEcrituresUneAUne)
{
    const std::string d = chemins::versWindows(testenv::freshDir());
    std::mt19937 alea(7);
    int n = 0;
    for (const int64_t debut : {1, 3, 6, 9}) {
        for (const bool notes : {false, true}) {
            const std::string a = d + "\\a" + std::to_string(n) + ".tab",
                              b = d + "\\b" + std::to_string(n) + ".tab";
            ++n;
            fichierfixe::FichierFixe fa, fb;
            ASSERT_TRUE(fa.ouvrir(a, 10) && fb.ouvrir(b, 10));
            fa.garderecrits(true);
            // The same old bytes in both: seven slots full of letters, then a short text.
            const std::string ancien = std::string(70, 'q') + std::string("\3\0abc", 5);
            ASSERT_TRUE(fa.ecrireoctets(1, ancien) && fb.ecrireoctets(1, ancien));
            const int16_t court = static_cast<int16_t>(alea());
            const double reel = static_cast<double>(alea()) / 3;
            fichierfixe::Ajout ajout(fa, debut, 4);
            const auto tranche = notes ? std::make_unique<fichierfixe::Tranche>(fa, debut, 4, ajout.notes())
                                       : std::make_unique<fichierfixe::Tranche>(fa, debut, 4);
            tranche->ecrirecourt(debut + 1, court);
            tranche->ecriretexte(debut + 3, "xyz");
            tranche->ecrirereel(debut + 2, reel);
            tranche->ecrirecourt(debut + 4, 5); // outside the run: nothing
            ASSERT_TRUE(tranche->ecrire() && ajout.garder());
            ASSERT_TRUE(fb.ecrirecourt(debut + 1, court) && fb.ecriretexte(debut + 3, "xyz") &&
                        fb.ecrirereel(debut + 2, reel));
            EXPECT_EQ(contenu(a), contenu(b)) << debut << " " << notes;
        }
    }
}

// A write past the end of the file leaves zeros between, whether it
// writes them or leaves a hole; a gap longer than a block stays a hole, and
// only the bytes written count against a disk that fills up (the gap takes
// no room): a write that finds too little room puts what fits and fails.
TEST(FichierFixe, EcritureApresLaFin)
{
    const QString dossier = testenv::freshDir();
    const std::string zeros(16, '\0');
    struct Cas {
        const char* nom;
        int64_t disque; // bytes the disk still takes (-1: no limit)
        bool ecrit;
        std::string octets;
    };
    for (const Cas& c :
         {Cas{"sans limite", -1, true, std::string("\2\0ab", 4) + zeros + std::string("\2\0cd", 4)},
          Cas{"place juste", 4, true, std::string("\2\0ab", 4) + zeros + std::string("\2\0cd", 4)},
          Cas{"place courte", 3, false, std::string("\2\0ab", 4) + zeros + std::string("\2\0c", 3)}}) {
        const QString local = dossier + "/" + c.nom + ".tab";
        fichierfixe::FichierFixe f;
        ASSERT_TRUE(f.ouvrir(chemins::versWindows(local), 10));
        f.garderecrits(true);
        ASSERT_TRUE(f.ecriretexte(1, "ab"));
        fichierfixe::essai.disquePleinApres = c.disque;
        EXPECT_EQ(f.ecriretexte(3, "cd"), c.ecrit) << c.nom;
        fichierfixe::essai = {};
        QFile lu(local);
        ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
        EXPECT_EQ(lu.readAll().toStdString(), c.octets) << c.nom;
    }
    const QString local = dossier + "/creux.tab";
    fichierfixe::FichierFixe f;
    ASSERT_TRUE(f.ouvrir(chemins::versWindows(local), 1 << 20));
    ASSERT_TRUE(f.ecrirecourt(1, 1) && f.ecrirecourt(3, 3));
    EXPECT_EQ(f.lirecourt(2), 0);
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(local).constData(), &st), 0);
    EXPECT_EQ(st.st_size, (2 << 20) + 2);
    EXPECT_LT(static_cast<int64_t>(st.st_blocks) * 512, 1 << 20);
}

// A lot puts all its files in place or none: a file whose work could not
// be made, a target that is a folder, or a rename that fails after others
// succeeded leaves every target as it was and no work file beside them.
TEST(Lot, TousOuAucun)
{
    const QString local = testenv::freshDir();
    const std::string d = chemins::versWindows(local);
    auto lister = [&] {
        std::vector<std::string> noms;
        for (const QString& n : QDir(local).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            noms.push_back(n.toStdString() + "=" +
                           (QFileInfo(local + "/" + n).isDir() ? std::string("/")
                                                               : contenu(d + "\\" + n.toStdString())));
        return noms;
    };
    auto remplir = [](const std::string& octets) {
        return [octets](fichierfixe::FichierFixe& f) { return f.ecrireoctets(1, octets); };
    };
    ASSERT_TRUE(fichierfixe::ecriresur(d + "\\a.tab", "ancien a"));
    ASSERT_TRUE(fichierfixe::ecriresur(d + "\\b.tab", "ancien b"));
    ASSERT_TRUE(QDir(local).mkdir("dossier.tab"));
    const auto avant = lister();
    struct Cas {
        const char* nom;
        int64_t disque; // bytes the disk still takes (-1: no limit)
        int renommages; // renames that succeed (-1: all)
        const char* troisieme;
        bool pret;
    };
    for (const Cas& c :
         {Cas{"disque plein", 20, -1, "c.tab", false}, Cas{"dossier", -1, -1, "dossier.tab", true},
          Cas{"deux renommages", -1, 2, "c.tab", true}, Cas{"un renommage", -1, 1, "c.tab", true}}) {
        fichierfixe::Lot lot;
        fichierfixe::essai.disquePleinApres = c.disque;
        fichierfixe::essai.renommagesPermis = c.renommages;
        const bool pret = lot.remplacer(d + "\\a.tab", 10, remplir("nouveau a, plus long")) &&
                          lot.ecrire(d + "\\b.tab", "nouveau b") &&
                          lot.ecrire(d + "\\" + c.troisieme, "nouveau c");
        EXPECT_EQ(pret, c.pret) << c.nom;
        EXPECT_FALSE(lot.valider()) << c.nom;
        fichierfixe::essai = {};
        EXPECT_EQ(lister(), avant) << c.nom;
    }
    fichierfixe::Lot lot;
    ASSERT_TRUE(lot.remplacer(d + "\\a.tab", 10, remplir("nouveau a")) && lot.ecrire(d + "\\c.tab", "c"));
    ASSERT_TRUE(lot.valider());
    EXPECT_EQ(contenu(d + "\\a.tab"), "nouveau a");
    EXPECT_EQ(contenu(d + "\\c.tab"), "c");
    EXPECT_EQ(lister().size(), avant.size() + 1);
}

// An undone append cuts the file back and puts back the slots it noted,
// whether it read them itself or was given the bytes read already (here
// the count's own two bytes, all that the append changes in place).
TEST(Ajout, EchecDefaitLAjout)
{
    for (const bool donnes : {false, true}) {
        const std::string chemin = chemins::versWindows(testenv::freshDir()) + "\\t.tab";
        fichierfixe::FichierFixe f;
        ASSERT_TRUE(f.ouvrir(chemin, 10));
        ASSERT_TRUE(f.ecrirecourt(1, 3));
        ASSERT_TRUE(f.ecriretexte(2, "abc"));
        const std::string avant = contenu(chemin);
        auto noter = [&]() {
            const int16_t compte = f.lirecourt(1);
            return donnes ? std::make_unique<fichierfixe::Ajout>(
                                f, 1, std::string_view(reinterpret_cast<const char*>(&compte), 2))
                          : std::make_unique<fichierfixe::Ajout>(f, 1, 1);
        };
        {
            const auto ajout = noter();
            fichierfixe::essai.disquePleinApres = 5;
            EXPECT_TRUE(f.ecrirecourt(1, 4)); // in place: takes no room
            EXPECT_FALSE(f.ecriretexte(4, "fiches"));
            fichierfixe::essai = {};
            EXPECT_FALSE(ajout->garder());
        }
        EXPECT_EQ(contenu(chemin), avant) << donnes;
        EXPECT_EQ(f.lirecourt(1), 3) << donnes;
        {
            const auto ajout = noter();
            EXPECT_TRUE(f.ecrirecourt(1, 4) && f.ecriretexte(3, "de"));
            EXPECT_TRUE(ajout->garder());
        }
        EXPECT_EQ(f.lirecourt(1), 4);
        EXPECT_EQ(f.liretexte(3), "de");
        // Never kept: undone when it goes.
        {
            const auto ajout = noter();
            EXPECT_TRUE(f.ecrirecourt(1, 5) && f.ecriretexte(5, "fin"));
        }
        EXPECT_EQ(f.lirecourt(1), 4) << donnes;
        EXPECT_EQ(f.nbslots(), 3) << donnes;
    }
}

} // namespace
