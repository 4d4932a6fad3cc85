// DIRECTORYTOOLS: facts about files and folders, listings and the two lists.
#include "platform/text/cp1252.h"
#include "script/instructions/essaisfichiers.h"
#include "script/instructions/outilsfichiers.h"
#include "tests/support/busprive.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace
{

// Runs short scripts through lancer against a small tree under Module1::dossierracine and compares
// the variables they leave with fixed values. SetUp builds that tree, so the counts, sizes and
// names expected below follow from it. Scripts reach folder a as TARVO-A:\, while a() gives its
// real path. The last two tests also set up a private desktop: XDG variables with a desktop entry,
// then a D-Bus with a file manager on it.
class Repertoires : public essaisfichiers::Fixture
{
protected:
    std::string a(const std::string& nom) { return Module1::dossierracine + "\\a\\" + nom; }
    void SetUp() override
    {
        Fixture::SetUp();
        fichiers::ecrire(a("un.txt"), "12345");
        fichiers::ecrire(a("Deux.TXT"), "12");
        fichiers::ecrire(a("trois.doc"), "1");
        // The counts and listings below leave this dot name out: C with TXT gives 2, not 3.
        fichiers::ecrire(a(".cache.txt"), "1");
        fichiers::creerChemin(a("sous\\b"));
        fichiers::ecrire(a("sous\\b\\c.txt"), std::string(2048, 'x'));
        fichiers::creerChemin(a("vide"));
        fichiers::creerChemin(a("fige"));
        // N and G pass over this read-only folder, hence two sub-folders, sous and vide, and not
        // three.
        Vexo::outils::lectureseule(a("fige"), true);
    }
    void TearDown() override { Vexo::outils::lectureseule(a("fige"), false); }
};

TEST_F(Repertoires, Faits)
{
    // One file under both names: A gives 0 for the TARVO-A: form and 5, the size in bytes, for the
    // real path.
    std::string reel = a("un.txt");
    ASSERT_EQ(lancer("DIRECTORYTOOLS(A, TARVO-A:\\un.txt, v)\nDIRECTORYTOOLS(A, " + reel +
                     ", r)\n"
                     "DIRECTORYTOOLS(C, TARVO-A:\\, TXT, c)\nDIRECTORYTOOLS(C, TARVO-A:\\, .*, d)\n"
                     "DIRECTORYTOOLS(D, TARVO-A:\\un.txt, e)\nDIRECTORYTOOLS(D, TARVO-A:\\absent, f)\n"
                     "DIRECTORYTOOLS(N, TARVO-A:\\, n)\nDIRECTORYTOOLS(U, TARVO-A:\\sous, u)\n"
                     "DIRECTORYTOOLS(I, 1, TARVO-A:\\sous\\, k)\n"
                     "DIRECTORYTOOLS(X, TARVO-A:\\sous\\b\\c.txt, 0, x0$)\nDIRECTORYTOOLS(X, "
                     "TARVO-A:\\sous\\b\\c.txt, 1, x1$)\n"
                     "DIRECTORYTOOLS(X, TARVO-A:\\sous\\b\\c.txt, 2, x2$)\nDIRECTORYTOOLS(Z, C:\\, z)\n"
                     "DIRECTORYTOOLS(B, 1, TARVO-A:\\un.txt, dh$, j$, m$, an$)\n"),
              0);
    // C ignores the case of the extension, so TXT counts un.txt and Deux.TXT; .* adds trois.doc. D
    // answers 3 for an untouched file and 4 for an absent one; 16 is the directory bit.
    essaisfichiers::verifier({essaisfichiers::N("v", 0), essaisfichiers::N("r", 5), essaisfichiers::N("c", 2),
                              essaisfichiers::N("d", 3), essaisfichiers::N("e", 3), essaisfichiers::N("f", 4),
                              essaisfichiers::N("n", 2), essaisfichiers::N("u", 16),
                              essaisfichiers::N("k", 2), essaisfichiers::T("x0$", "TARVO-A:\\sous\\b"),
                              essaisfichiers::T("x1$", "c.txt"), essaisfichiers::T("x2$", "txt"),
                              essaisfichiers::N("z", 1)});
    EXPECT_EQ(essais::texte("dh$").size(), 19u);
    EXPECT_EQ(essais::texte("an$").size(), 4u);
}

TEST_F(Repertoires, Listages)
{
    // H continues whichever listing was started last: files after F, folders after G. Past the
    // last entry it gives an empty name and 0, and the script still succeeds.
    ASSERT_EQ(
        lancer(
            "DIRECTORYTOOLS(F, TARVO-A:\\, txt, p$, p)\nDIRECTORYTOOLS(H, q$, q)\nDIRECTORYTOOLS(H, r$, r)\n"
            "DIRECTORYTOOLS(G, TARVO-A:\\, g$, g)\nDIRECTORYTOOLS(H, h$, h)\nDIRECTORYTOOLS(H, i$, i)\n"),
        0);
    essaisfichiers::verifier(
        {essaisfichiers::T("p$", "Deux.TXT"), essaisfichiers::N("p", 1), essaisfichiers::T("q$", "un.txt"),
         essaisfichiers::N("q", 1), essaisfichiers::T("r$", ""), essaisfichiers::N("r", 0),
         essaisfichiers::T("g$", "sous"), essaisfichiers::N("g", 1), essaisfichiers::T("h$", "vide"),
         essaisfichiers::T("i$", ""), essaisfichiers::N("i", 0)});
}

TEST_F(Repertoires, ListesRecursives)
{
    // K and P walk the whole tree; L and Q then read their results by index. P counts its starting
    // folder too: sous and sous\b make 2.
    ASSERT_EQ(
        lancer(
            "DIRECTORYTOOLS(K, TARVO-A:\\, , txt, k)\nDIRECTORYTOOLS(L, 0, l0$)\nDIRECTORYTOOLS(L, 9, l9$)\n"
            "DIRECTORYTOOLS(P, TARVO-A:\\sous, p)\nDIRECTORYTOOLS(Q, 100, q$)\nDIRECTORYTOOLS(Q, -1, r$)\n"
            "DIRECTORYTOOLS(R)\nDIRECTORYTOOLS(S, s)\n"),
        0);
    std::string racine = cp1252::lower(Module1::dossierracine);
    // A bad index is treated in two ways: L 9 gives an empty text, whereas Q clamps, 100 giving
    // the last folder and -1 the first. S gives 0 because R has just emptied the folder list.
    essaisfichiers::verifier({essaisfichiers::N("k", 3), essaisfichiers::T("l9$", ""),
                              essaisfichiers::N("p", 2), essaisfichiers::T("q$", a("sous\\b")),
                              essaisfichiers::T("r$", a("sous")), essaisfichiers::N("s", 0)});
    EXPECT_EQ(essais::texte("l0$").rfind(racine, 0), 0u) << essais::texte("l0$");
    // FILETOOLS fills the same list that L reads: its search of an empty folder replaces K's three
    // results, so index 0 finds nothing.
    ASSERT_EQ(lancer("FILETOOLS(L, TARVO-A:\\vide, txt, x)\nDIRECTORYTOOLS(L, 0, l$)\n"), 0);
    EXPECT_EQ(essais::texte("l$"), "");
}

// E gives exactly one attribute, whatever the file had: from a read-only
// file as from a plain one, U then reads that one bit and D its number.
TEST_F(Repertoires, Attributs)
{
    // Each row holds E's argument, the bit U must then read and the number D must give: after E 2,
    // U reads 4 and D gives 2.
    const struct {
        int valeur;
        double bit, d;
    } cas[] = {{0, 1, 0}, {1, 2, 1}, {2, 4, 2}, {3, 32, 3}};
    for (const auto& c : cas)
        for (bool figee : {false, true}) {
            // Set anew on each pass, since E in the pass before changed the file's attributes.
            Vexo::outils::lectureseule(a("un.txt"), figee);
            const std::string n = std::to_string(c.valeur);
            ASSERT_EQ(
                lancer("DIRECTORYTOOLS(E, TARVO-A:\\un.txt, " + n +
                       ")\nDIRECTORYTOOLS(U, TARVO-A:\\un.txt, u)\nDIRECTORYTOOLS(D, TARVO-A:\\un.txt, d)\n"),
                0);
            EXPECT_EQ(essais::nombre("u"), c.bit) << "E " << n << (figee ? " on a read-only file" : "");
            EXPECT_EQ(essais::nombre("d"), c.d) << "E " << n << (figee ? " on a read-only file" : "");
        }
    // The marks stay with the file; an untouched file keeps its archive bit.
    ASSERT_EQ(lancer("DIRECTORYTOOLS(E, TARVO-A:\\un.txt, 1)\nDIRECTORYTOOLS(U, TARVO-A:\\un.txt, u)\n"
                     "DIRECTORYTOOLS(U, TARVO-A:\\Deux.TXT, v)\n"),
              0);
    essaisfichiers::verifier({essaisfichiers::N("u", 2), essaisfichiers::N("v", 32)});
    Vexo::outils::lectureseule(a("un.txt"), false);
    // X yields text, so a destination without the $ makes the script fail with 1.
    EXPECT_EQ(lancer("DIRECTORYTOOLS(X, TARVO-A:\\un.txt, 1, texte)\n"), 1);
}

// Y: the program that the desktop's types give a document, from the
// process's own XDG_DATA_HOME (a desktop entry and a mimeapps.list).
TEST_F(Repertoires, ProgrammeAssocie)
{
    if (QStandardPaths::findExecutable("xdg-mime").isEmpty())
        GTEST_SKIP() << "xdg-mime absent (paquet xdg-utils)";
    // With empty configuration folders and no current desktop, no mimeapps.list of the user or
    // system can take precedence over the one written below.
    testenv::Variable configuration("XDG_CONFIG_HOME", testenv::freshDir().toUtf8());
    testenv::Variable configurations("XDG_CONFIG_DIRS", testenv::freshDir().toUtf8());
    testenv::Variable bureau("XDG_CURRENT_DESKTOP", "");
    const QString editeur = testenv::freshDir() + "/bloc-notes";
    ASSERT_TRUE(testenv::writeFile(editeur, "#!/bin/sh\n"));
    ASSERT_TRUE(QFile::setPermissions(editeur, QFile::ReadOwner | QFile::ExeOwner));
    const QString applications = testenv::dataHome() + "/applications";
    ASSERT_TRUE(testenv::writeFile(applications + "/tarvo-notes.desktop",
                                   "[Desktop Entry]\nType=Application\nName=Notes\nExec=" + editeur.toUtf8() +
                                       " %f\n"));
    ASSERT_TRUE(testenv::writeFile(applications + "/mimeapps.list",
                                   "[Default Applications]\ntext/plain=tarvo-notes.desktop\n"));
    // Four cases: a type with a default program, an absent file, a full path that overrides the
    // folder C:\, and a type with no default.
    ASSERT_EQ(
        lancer("DIRECTORYTOOLS(Y, TARVO-A:\\, un.txt, p$)\nDIRECTORYTOOLS(Y, TARVO-A:\\, absent.txt, q$)\n"
               "DIRECTORYTOOLS(Y, C:\\, " +
               a("un.txt") + ", r$)\nDIRECTORYTOOLS(Y, TARVO-A:\\, trois.doc, s$)\n"),
        0);
    const std::string programme = chemins::versWindows(editeur);
    essaisfichiers::verifier({essaisfichiers::T("p$", programme), essaisfichiers::T("q$", ""),
                              essaisfichiers::T("r$", programme), essaisfichiers::T("s$", "")});
}

namespace
{

// The desktop's file manager on the bus: the files whose properties it
// was asked to show.
class GestionnaireFichiers : public QDBusVirtualObject
{
public:
    QStringList demandes;
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& m, const QDBusConnection& connexion) override
    {
        // Returning false leaves the message unhandled, and Qt answers it with an error.
        if (m.interface() != "org.freedesktop.FileManager1" || m.member() != "ShowItemProperties")
            return false;
        demandes += m.arguments().value(0).toStringList();
        // Without a reply, a caller that waits for one would block until its timeout.
        connexion.send(m.createReply());
        return true;
    }
};

} // namespace

// O asks the file manager for a plain file's properties, and for nothing
// else; with no file manager on the bus it does nothing and the run goes on.
TEST_F(Repertoires, ProprietesParLeGestionnaireDeFichiers)
{
    testenv::BusPrive bus;
    ASSERT_TRUE(bus.demarrer());
    QDBusConnection gestionnaire = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "gestionnaire");
    ASSERT_TRUE(gestionnaire.isConnected());
    GestionnaireFichiers g;
    const std::string source =
        "DIRECTORYTOOLS(O, TARVO-A:\\un.txt)\nDIRECTORYTOOLS(O, TARVO-A:\\absent.txt)\n"
        "DIRECTORYTOOLS(O, TARVO-A:\\sous)\nsuite = 1\n";
    // No file manager yet.
    ASSERT_EQ(lancer(source), 0);
    EXPECT_EQ(essais::nombre("suite"), 1);
    // The object comes before the name: once the name is taken, a call may arrive and must find
    // it.
    ASSERT_TRUE(gestionnaire.registerVirtualObject("/org/freedesktop/FileManager1", &g));
    ASSERT_TRUE(gestionnaire.registerService("org.freedesktop.FileManager1"));
    ASSERT_EQ(lancer(source), 0);
    // One entry for three O's: the absent file and the folder lead to no request.
    EXPECT_EQ(g.demandes, QStringList{QString::fromLatin1(
                              QUrl::fromLocalFile(chemins::versLocal(a("un.txt"))).toEncoded())});
    // g is a local object, so the connection lets go of it before it is destroyed.
    gestionnaire.unregisterObject("/org/freedesktop/FileManager1");
    QDBusConnection::disconnectFromBus("gestionnaire");
}

} // namespace
