// WAV and AUDIO statements in a run of the run-time window, on the sound
// fixtures (tests/son/fixtures.sh): a 3 s stereo WAV (264600 samples), the
// same as a 128 kbit/s MP3 and as a variable-bit-rate MP3.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdlib>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/gadgets/son/tamponsson.h"
#include "tests/support/limitetaille.h"

namespace
{

// Runs scripts through the gadget fixture and compares the variables they leave, the files they
// write and the state of the graph controls with worked values. The sound files are made by a
// shell script on first use and shared by the tests, while saved files go to the fixture's
// temporary folder. Wav supplies the paths, and Graphes adds a snapshot of graph 2 taken during
// the run. Tests that call lancer themselves end each run with term_Click before the next.
std::string fixtures()
{
    // A local static is initialised once, so the shell script runs on the first call and later
    // calls reuse the path.
    static const std::string dossier = [] {
        const std::string d = std::string(TARVO_BINARY_DIR) + "/son-fixtures";
        const std::string commande = "bash " TARVO_SOURCE_DIR "/tests/son/fixtures.sh " + d;
        // EXPECT is used because ASSERT returns without a value, which a lambda returning a string
        // does not allow.
        EXPECT_EQ(std::system(commande.c_str()), 0);
        return chemins::versWindows(QString::fromStdString(d));
    }();
    return dossier;
}

class Wav : public essaisgadgets::Fixture
{
protected:
    std::string wav() { return fixtures() + "\\ton3s.wav"; }
    std::string tmp() { return chemins::versWindows(temporaire.path()); }
};

// Each entry pairs a script with the values its variables must hold at the end. Most load the
// 264600-element sound into buffer 0 first, so the expected numbers come from that length.
TEST_F(Wav, LettresSurLesTampons)
{
    const std::string charge = "WAV(B, 0, 0, " + wav() + ", r)\n";
    verifier({
        {"WAV(D, 2, 0, 5, d)\nWAV(C, 2, 0, c)\nWAV(B, 1, 2, " + tmp() + "\\x.wav, s)",
         {{"d", 0}, {"c", 0}, {"s", 0}}},
        {charge + "WAV(D, 0, 264600, 40000, d)\nWAV(C, 0, -264600, c)\nWAV(C, 0, 264601, e)",
         {{"r", 1}, {"d", 1}, {"c", 32760}, {"e", 0}}},
        {charge + "WAV(S, 0, 5, 7, s)\nWAV(U, 1, u)", {{"s", 1}, {"u", 6}}},
        {charge + "WAV(S, 0, 0, 1, s)\nWAV(U, 1, u)", {{"u", 2}}},
        {charge + "WAV(T, 0, 0, t)\nWAV(T, 3, 1, t2)\nWAV(U, 1, u)\nWAV(C, 3, 264600, c)",
         {{"t", 1}, {"t2", 1}, {"u", 264600}, {"c", 0}}},
        {charge + "WAV(T, 0, 0, t)\nWAV(U, 0, z)\nWAV(U, 1, u)\nWAV(T, 1, 1, t2)",
         {{"z", 0}, {"u", 0}, {"t2", 0}}},
        {charge + "WAV(F, 0, 2, 10, 20, f)\nWAV(T, 0, 0, t)\nWAV(U, 1, u)", {{"f", 1}, {"u", 264580}}},
        {charge + "WAV(F, 0, 2, 0, 999999, f)\nWAV(C, 0, 0, c)\nWAV(E, 0, e)",
         {{"f", 1}, {"c", 0}, {"e", 0}}},
        {charge + "WAV(R, 1, 2, r1)\nWAV(R, 0, 1, r2)\nWAV(Q, 1, 0, 1, q)\nWAV(T, 1, 0, t)\nWAV(U, 1, u)",
         {{"r1", 0}, {"r2", 1}, {"q", 1}, {"u", 441000}}},
        {charge + "WAV(Q, 0, 0, 0, q)\nWAV(A, 0)\nWAV(C, 0, 4, c)", {{"q", 0}, {"c", 0}}},
        {"WAV(V, " + wav() + ", w1)\nWAV(V, " + fixtures() + "\\cbr128.mp3, w2)\nWAV(V, " + tmp() +
             "\\non.wav, w3)",
         {{"w1", 1}, {"w2", 0}, {"w3", 0}}},
    });
}

// Saving an empty buffer must not touch an existing file. The second script saves under Neuf and
// is read back as neuf.wav, which shows the name put in lower case and the ending added.
TEST_F(Wav, EnregistrementSurUnFichierGarde)
{
    const std::string cible = tmp() + "\\garde.wav";
    ASSERT_TRUE(fichiers::ecrire(cible, "ancien"));
    verifier(
        {{"WAV(B, 1, 0, " + cible + ", s)", {{"s", 0}}},
         {"WAV(B, 0, 0, " + wav() + ", r)\nWAV(F, 0, 0, 0, 88200, f)\nWAV(B, 1, 0, " + tmp() + "\\Neuf, s)",
          {{"r", 1}, {"s", 1}}}});
    std::string contenu;
    ASSERT_TRUE(fichiers::lire(cible, contenu));
    EXPECT_EQ(contenu, "ancien");
    Vexo::TamponSon t;
    ASSERT_TRUE(Vexo::lirewav(tmp() + "\\neuf.wav", t));
    // A fade changes values and not the length, so all 264600 elements come back.
    EXPECT_EQ(Vexo::hautson(t), 264600);
    EXPECT_EQ(t[0], 0);
}

TEST_F(Wav, Mp3DecodeEtEncode)
{
    for (const char* nom : {"cbr128.mp3", "vbr.mp3"}) {
        suivis = {"r", "u"};
        releves.clear();
        ASSERT_TRUE(
            lancer("WAV(B, 0, 0, " + fixtures() + "\\" + nom + ", r)\nWAV(T, 0, 0, t)\nWAV(U, 1, u)\n"));
        // A margin of 2646 is one percent of the expected length.
        EXPECT_EQ(dernier("r"), 1) << nom;
        // The decoder's padding makes the sound a little longer.
        EXPECT_NEAR(dernier("u"), 264600, 2646) << nom;
        f.term_Click();
    }
    suivis = {"r", "s", "d", "fr", "b"};
    releves.clear();
    // The AUDIO G line comes before the save, and the file then reads back at 320. Sortie.MP3 also
    // checks that an ending in capitals is recognised.
    ASSERT_TRUE(lancer("WAV(B, 0, 0, " + wav() + ", r)\nAUDIO(G, 0, 3)\nWAV(B, 2, 0, " + tmp() +
                       "\\Sortie.MP3, s)\nAUDIO(C, " + tmp() + "\\sortie, d, fr, b)\n"));
    EXPECT_EQ(dernier("s"), 1);
    EXPECT_EQ(dernier("fr"), 44100);
    EXPECT_EQ(dernier("b"), 320);
    EXPECT_EQ(dernier("d"), 3);
    f.term_Click();
    // The work file of the encoding must not appear under the target's name.
    EXPECT_FALSE(fichiers::existe(tmp() + "\\sortie.wav"));
    const QString mp3 = temporaire.path() + "/sortie.mp3";
    ASSERT_TRUE(QFile::exists(mp3));
    // With --test, mpg123 decodes the file without playing it; exit code 0 means it could read the
    // result.
    EXPECT_EQ(QProcess::execute("mpg123", {"-q", "--test", mp3}), 0);
}

// Saving as MP3 goes through a work file of its own: the user's chanson.wav
// beside the target stays byte for byte, and nothing else is left behind.
TEST_F(Wav, Mp3GardeLeWavVoisin)
{
    const std::string voisin = tmp() + "\\chanson.wav";
    // All three spellings lead to chanson.mp3, even the one that names the neighbouring WAV.
    for (const char* cible : {"chanson.mp3", "Chanson", "chanson.wav"}) {
        ASSERT_TRUE(fichiers::ecrire(voisin, "le son de l'utilisateur"));
        // The MP3 of the turn before is removed, so finding one below proves that this save wrote
        // it.
        fichiers::supprimerFichier(tmp() + "\\chanson.mp3");
        // The cut leaves 264600 - 220500 = 44100 elements, half a second of stereo to encode.
        verifier({{"WAV(B, 0, 0, " + wav() + ", r)\nWAV(F, 0, 2, 0, 220500, f)\nWAV(B, 2, 0, " + tmp() +
                       "\\" + cible + ", s)",
                   {{"r", 1}, {"f", 1}, {"s", 1}}}});
        std::string contenu;
        ASSERT_TRUE(fichiers::lire(voisin, contenu)) << cible;
        EXPECT_EQ(contenu, "le son de l'utilisateur") << cible;
        EXPECT_TRUE(fichiers::estFichier(tmp() + "\\chanson.mp3")) << cible;
        // Hidden files are listed too, so that a leftover work file in this folder would show. The
        // list is sorted by name, which makes the joined text stable.
        EXPECT_EQ(QDir(temporaire.path()).entryList(QDir::Files | QDir::Hidden).join(" "),
                  "chanson.mp3 chanson.wav")
            << cible;
    }
}

// AUDIO I 1 answers 0 when the tag cannot be written (a full disk, a size
// limit), the file then unchanged; 1 once it can.
TEST_F(Wav, EtiquetteRateeRepond0)
{
    const std::string mp3 = tmp() + "\\chanson.mp3";
    const std::string avant(10000, 'x');
    ASSERT_TRUE(fichiers::ecrire(mp3, avant));
    const std::string source = "AUDIO(J, 0, 0, Titre)\nAUDIO(I, 1, " + mp3 + ", r)\n";
    suivis = {"r"};
    releves.clear();
    {
        // The limit lasts as long as this object, so it ends with the block and the second run can
        // write. At 4096 bytes it is below the 10000 the file already has.
        testenv::LimiteTaille limite(4096);
        ASSERT_TRUE(lancer(source));
    }
    EXPECT_EQ(dernier("r"), 0);
    f.term_Click();
    std::string contenu;
    ASSERT_TRUE(fichiers::lire(mp3, contenu));
    EXPECT_TRUE(contenu == avant) << contenu.size();
    releves.clear();
    ASSERT_TRUE(lancer(source));
    EXPECT_EQ(dernier("r"), 1);
    // The tag adds 128 bytes to the 10000 already there.
    EXPECT_EQ(fichiers::taille(mp3), 10128);
}

} // namespace

namespace
{

// The state of graph n's controls when the load run returns.
struct EtatGraphe {
    float hautcanal = 0, hautbas = 0, hautcurseur = 0, gauche = 0;
    // The -1 here and in echelle cannot be mistaken for a real 0, so a snapshot that was never
    // taken fails the checks.
    int maxglisseur = -1;
    std::string tagbuffer, tagzoom, tagvue;
    double echelle = -1;
    bool glisseurvisible = false;
};

// The hook copies the values into etat while the run goes on, so they can still be checked after
// it. Graph 2 is used throughout, and its cursor line is number 2 * 2 = 4.
class Graphes : public Wav
{
protected:
    EtatGraphe etat;
    void SetUp() override
    {
        Wav::SetUp();
        aussi = [this] {
            Vexo::GraphesSon& g = f.son;
            etat = {g.Candroite[2].height(), g.Cangauche[2].top(), g.WLine1[4].y2(),
                    g.Strgraphe[2].left(),   g.JScan[2].max(),     g.Candroite[2].tag(),
                    g.Cangauche[2].tag(),    g.JScan[2].tag(),     Vexo::echellegraphes[2],
                    g.JScan[2].visible()};
        };
    }
};

} // namespace

TEST_F(Graphes, PlaceEtVues)
{
    // A buffer of N elements: the fixture cut down to N samples.
    auto tampon = [&](int n) {
        // Loads into buffer 1 and cuts from n to the end: for n = 1000 it removes 263600 elements.
        return "WAV(B, 0, 1, " + wav() + ", r)\nWAV(F, 1, 2, " + std::to_string(n) + ", " +
               std::to_string(264600 - n) + ", f)\n";
    };
    ASSERT_TRUE(lancer("WAV(G, 2, 30, 5, 500, 123, 0, 255)\n"));
    // (123 - 23) / 2 = 50 for the channel height, the top of the lower picture and the cursor
    // line.
    EXPECT_EQ(etat.hautcanal, 50);
    EXPECT_EQ(etat.hautbas, 50);
    EXPECT_EQ(etat.hautcurseur, 50);
    EXPECT_EQ(etat.gauche, 30);
    EXPECT_EQ(etat.tagbuffer, "");
    EXPECT_EQ(etat.tagzoom, "0");
    f.term_Click();

    ASSERT_TRUE(lancer(tampon(1000) + "WAV(G, 2, 0, 0, 500, 123, 0, 255)\nWAV(H, 2, 1, 1)\n"));
    // Zoom 1 on 1000 elements gives two views of 500. Over 500 pixels the scale is 1 and the bar
    // runs to 1 * 500.
    EXPECT_EQ(etat.maxglisseur, 500);
    EXPECT_EQ(etat.tagvue, "500");
    EXPECT_EQ(etat.tagbuffer, "1");
    EXPECT_EQ(etat.tagzoom, "1");
    EXPECT_TRUE(etat.glisseurvisible);
    EXPECT_DOUBLE_EQ(etat.echelle, 1);
    f.term_Click();

    ASSERT_TRUE(lancer(tampon(10) + "WAV(G, 2, 0, 0, 500, 123, 0, 255)\nWAV(H, 2, 1, 9)\n"));
    // 10 / (9 + 1) = 1 element per view is too few, so no buffer is shown and the bar stays at 0.
    EXPECT_EQ(etat.maxglisseur, 0);
    EXPECT_EQ(etat.tagbuffer, "");
    f.term_Click();

    ASSERT_TRUE(lancer(tampon(100000) + "WAV(G, 2, 0, 0, 500, 123, 0, 255)\nWAV(H, 2, 1, 0)\n"));
    // The whole sound in one view: 100000 elements over 500 pixels make 200 per pixel.
    EXPECT_DOUBLE_EQ(etat.echelle, 200);
    EXPECT_EQ(etat.maxglisseur, 1);
    EXPECT_EQ(etat.tagvue, "100000");
    EXPECT_FALSE(etat.glisseurvisible);
    f.term_Click();

    // K: no buffer shown, no selection read.
    suivis = {"j", "a", "b", "c"};
    releves.clear();
    ASSERT_TRUE(lancer(tampon(1000) + "WAV(G, 2, 0, 0, 500, 123, 0, 255)\nWAV(H, 2, 1, 0)\nWAV(L, 2, 1, 1)\n"
                                      "WAV(K, 2)\nWAV(J, 2, j)\nWAV(I, 2, a, b, c)\n"));
    EXPECT_EQ(dernier("j"), 0);
    EXPECT_EQ(dernier("c"), 0);
    EXPECT_EQ(etat.tagbuffer, "");
    f.term_Click();
}
