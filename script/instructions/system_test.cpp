// SYSTEM: the facts it answers from Linux and the acts it only does when
// the user agreed.
#include <QDate>
#include <QGuiApplication>
#include <QScreen>

#include "platform/shell/session_bureau.h"
#include "script/instructions/essaissysteme.h"

namespace
{

using Systeme = essaissysteme::Fixture;

TEST_F(Systeme, Faits)
{
    // Letter M is asked for printer 0, the entry that stays empty, so the result does not depend
    // on the printers of the computer.
    ASSERT_EQ(lancer("SYSTEM(A, v)\nSYSTEM(B, b1)\nSYSTEM(B, b2)\nSYSTEM(D, l$)\nSYSTEM(E, d$)\n"
                     "SYSTEM(F, t, w, h)\nSYSTEM(K, web)\nSYSTEM(M, 0, p$)"),
              0);
    EXPECT_EQ(essais::nombre("v"), 156);
    // The number depends on the disk, so only its being the same twice can be checked.
    EXPECT_EQ(essais::nombre("b1"), essais::nombre("b2"));
    EXPECT_EQ(essais::texte("l$").size(), 4u);
    EXPECT_EQ(essais::texte("d$"), QDate::currentDate().toString("MM-dd-yyyy").toStdString());
    QSize s = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(essais::nombre("w"), s.width());
    EXPECT_EQ(essais::nombre("h"), s.height());
    EXPECT_EQ(essais::nombre("web"), 0);
    EXPECT_EQ(essais::texte("p$"), "");
}

// Country rows and the fallback both count: fr_CA has its own row, fr_SN has none and takes the
// general French number.
TEST_F(Systeme, LangueCommeNombreWindows)
{
    struct Cas {
        const char* nom;
        const char* attendu;
    } cas[] = {{"fr_FR", "040C"}, {"fr_CA", "0C0C"}, {"fr_SN", "040C"}, {"en_US", "0409"},
               {"en_GB", "0809"}, {"de_DE", "0407"}, {"pt_BR", "0416"}, {"ja_JP", "0411"}};
    for (const Cas& c : cas)
        EXPECT_EQ(Vexo2::identifiantlangue(QLocale(c.nom)), c.attendu) << c.nom;
}

// Covers the replacement for 0, a reversed value too large for a signed number, and the loss of
// final zeros.
TEST_F(Systeme, NombreDuNumeroDeSerie)
{
    EXPECT_EQ(Vexo2::nombreserie(0), 474537499);
    EXPECT_EQ(Vexo2::nombreserie(0x1234ABCD), static_cast<int32_t>(0xDCBA4321u));
    EXPECT_EQ(Vexo2::nombreserie(0x10), 1); // "10" reversed is "01"
}

TEST_F(Systeme, IdentiteEtDestinationLitterale)
{
    Module1::nomutilisateur = "ana";
    ASSERT_EQ(lancer("SYSTEM(G, h$, u$, a$, adm)"), 0);
    EXPECT_EQ(essais::texte("u$"), "ana");
    // Compared with the variable the statement fills, as the host name differs between computers.
    EXPECT_EQ(essais::texte("h$"), Module1::nomhotelocal);
    // A literal cannot receive the host name, so the run ends with an error.
    EXPECT_EQ(lancer("SYSTEM(G, \"x\", u$, a$, adm)"), 1);
}

TEST_F(Systeme, ViderLeDossierTemporaire)
{
    fichiers::ecrire(temp("image.bmp"), "x");
    // The confined run comes first and must leave the file, which then serves to show that the
    // free run deletes it.
    Vexo::programmeconfine = true;
    ASSERT_EQ(lancer("SYSTEM(C)"), 0);
    EXPECT_TRUE(fichiers::existe(temp("image.bmp")));
    Vexo::programmeconfine = false;
    ASSERT_EQ(lancer("SYSTEM(C)"), 0);
    EXPECT_FALSE(fichiers::existe(temp("image.bmp")));
    EXPECT_TRUE(fichiers::estDossier(Module1::dossiertemporaire));
}

// Shutting down, restarting and logging off happen only with the user's
// accord, and never for a confined program.
TEST_F(Systeme, SessionSeulementAvecAccord)
{
    std::vector<QString> appels;
    // Replaces the calls to the desktop session by a recorder that answers success, so the test
    // cannot shut down the computer.
    sessionbureau::definirTransport([&](const sessionbureau::Appel& a) {
        appels.push_back(a.methode);
        return sessionbureau::Reponse{true, {}, {}};
    });
    // No answer has been set yet, and neither request may lead to a call.
    ASSERT_EQ(lancer("SYSTEM(I, 0)\nSYSTEM(I, 2)"), 0);
    EXPECT_TRUE(appels.empty());
    std::vector<Vexo::Demande> demandes;
    // Agrees to the restart only; shutting down and emptying the trash are refused, though still
    // recorded as asked.
    hote.reponse = [&](Vexo::Demande d) {
        demandes.push_back(d);
        return d == Vexo::Demande::Redemarrer;
    };
    ASSERT_EQ(lancer("SYSTEM(I, 0)\nSYSTEM(I, 1)\nSYSTEM(H)"), 0);
    ASSERT_EQ(demandes.size(), 3u);
    EXPECT_EQ(demandes[2], Vexo::Demande::ViderCorbeille);
    ASSERT_FALSE(appels.empty());
    // Calls for the refused shutdown would show here under another name; the prefix accepts any
    // variant of the restart method.
    EXPECT_TRUE(
        std::all_of(appels.begin(), appels.end(), [](const QString& m) { return m.startsWith("Reboot"); }));
    appels.clear();
    // The answer set above would still agree to a restart, so only the confinement can prevent the
    // call.
    Vexo::programmeconfine = true;
    ASSERT_EQ(lancer("SYSTEM(I, 1)"), 0);
    EXPECT_TRUE(appels.empty());
    // The recorder refers to the local list, so it must be removed before that list goes out of
    // scope.
    sessionbureau::definirTransport({});
}

TEST_F(Systeme, Imprimantes)
{
    // Uses up the single real listing; done later, by the statements below, it would erase the two
    // names set here.
    Vexo2::listerimprimantes();
    Vexo2::nbimprimantes = 2;
    Vexo2::tabimprimantes[1] = "Bureau";
    Vexo2::tabimprimantes[2] = "Atelier";
    // 9 is brought down to the last printer, 2. "atelier" fails on its case, while the spaces
    // around "Atelier" are trimmed.
    ASSERT_EQ(lancer("SYSTEM(L, n)\nSYSTEM(M, 9, p$)\nSYSTEM(N, atelier, ok1)\nSYSTEM(N,  Atelier , ok2)"),
              0);
    EXPECT_EQ(essais::nombre("n"), 2);
    EXPECT_EQ(essais::texte("p$"), "Atelier");
    EXPECT_EQ(essais::nombre("ok1"), 0);
    EXPECT_EQ(essais::nombre("ok2"), 1);
    EXPECT_EQ(Vexo2::imprimantecourante, "Atelier");
}

} // namespace
