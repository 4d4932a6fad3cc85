// A program run confined (fetched from the web) opens, makes, renames and
// deletes nothing outside its folders: every file instruction on a path
// outside answers its failure, the folder outside stays byte for byte (its
// files' permissions too), and the next statement runs.
#include "archive/arbre_test.h"
#include "archive/cgzipfiles.h"
#include "platform/fs/chemins.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/instructions/instructionssysteme.h"
#include "start/globales.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace
{

// The folder outside: every entry with its size, digest and permissions.
std::map<std::string, std::string> empreinte(const QString& racine)
{
    std::map<std::string, std::string> e = arbretest::empreinte(racine);
    // The value is taken by reference, so the map itself grows. Size and digest stay the same when
    // only an attribute changes, as DIRECTORYTOOLS(E) attempts; the permissions make that show
    // too.
    for (auto& [nom, valeur] : e)
        valeur +=
            " " + std::to_string(int(QFileInfo(racine + '/' + QString::fromStdString(nom)).permissions()));
    return e;
}

// A short stereo 16-bit 44100 Hz sound.
QByteArray wav()
{
    // Writes the n low bytes of v, lowest first, as the RIFF format wants its numbers: mot(44100,
    // 4), with 44100 = 0xAC44, gives 44 AC 00 00.
    const auto mot = [](quint32 v, int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
        return b;
    };
    // 4000 bytes are 1000 frames of 4 bytes (two channels of 2 bytes), about 23 ms at 44100 Hz.
    const QByteArray donnees(4000, '\x10');
    // The RIFF size counts what follows it: 8 bytes of "WAVEfmt ", 4 of chunk size, 16 of format
    // and 8 of data header make 36, plus 4000 = 4036. The byte rate must agree with the other
    // fields: 44100 * 4 = 176400.
    return "RIFF" + mot(36 + donnees.size(), 4) + "WAVEfmt " + mot(16, 4) + mot(1, 2) + mot(2, 2) +
           mot(44100, 4) + mot(176400, 4) + mot(4, 2) + mot(16, 2) + "data" + mot(donnees.size(), 4) +
           donnees;
}

// Sets up the program's folders and, next to them, a folder outside filled with one sample of what
// the statements handle. SetUp leaves the confinement off; the test switches it on once the
// samples exist.
class Confinement : public essaisgadgets::Fixture
{
protected:
    // dehors is a direct child of base, the directory also given to fixerdossiers. Lying under
    // base is therefore not enough to make a path the program's own, and a check that accepted
    // everything beneath base would fail the test.
    QString base, dehors;
    // Names the same folder as dehors: script statements are built with D, Qt calls with dehors.
    std::string D; // the folder outside, Windows-style

    void SetUp() override
    {
        essaisgadgets::Fixture::SetUp();
        base = testenv::freshDir();
        // Comes before the loop and temp below, which read the folder names kept in Module1.
        Module1::fixerdossiers(base);
        Module1::projetcourant = "vexo3\\projet1";
        Module1::progcourant.clear();
        for (const std::string& d : {Module1::dossierracine + "\\a", Module1::dossiertemporaire,
                                     Module1::dossiertelechargement, Module1::dossierdonnees})
            QDir().mkpath(chemins::versLocal(d));
        dehors = base + "/dehors";
        D = chemins::versWindows(dehors);
        const QString temp = chemins::versLocal(Module1::dossiertemporaire);
        // Valid sources inside the program's folders. When a case copies or packs one of them to
        // D, its failure comes from the target and not from a source that isn't there.
        testenv::writeFile(temp + "/source.txt", "source");
        testenv::writeFile(temp + "/arbre/x.txt", "x");
        testenv::writeFile(temp + "/ton.wav", wav());
        testenv::writeFile(dehors + "/victime.txt", "a moi");
        testenv::writeFile(dehors + "/sous/f.txt", "dans sous");
        testenv::writeFile(dehors + "/x.mp3", QByteArray(256, 'm'));
        QFile::copy(TARVO_SOURCE_DIR "/archive/testdata/stocke.rar", dehors + "/s.rar");
        QImage image(8, 8, QImage::Format_RGB32);
        // The pixels of a new QImage are undefined until filled. The picture is saved on both
        // sides because the PICTUREFILE cases convert in both directions, from outside to inside
        // and back.
        image.fill(Qt::red);
        image.save(dehors + "/a.bmp");
        image.save(temp + "/a.bmp");
        // Made by calling the archive class directly, without a script. It packs arbre, whose one
        // file is x.txt, and the ARCHIVE(N) case later asks whether n\x.txt was extracted.
        CGZipFiles z;
        z.ZipFileName(chemins::versWindows(dehors + "/z.zip"));
        z.RootDirectory(chemins::versWindows(temp + "/arbre"));
        z.AddFile("*.*");
        ASSERT_EQ(z.MakeZipFile(), 0);
        // Files of every store and archive kind outside, made by a program
        // that is not confined, so that each load below would succeed.
        verifier(
            {{"ARCHIVE(C, TEMP:\\arbre, " + D + "\\a.zim, r1)\nARCHIVE(A, TEMP:\\source.txt, " + D +
                  "\\s.pak, r2)\nENCRYPT(A, TEMP:\\source.txt, " + D + "\\c.enc, secret, r3)\n" +
                  "DATATABLES(M, 0, 0, " + D + "\\t, r4)\nSTACK(A, 10)\nSTACK(W, 0, 0, " + D +
                  "\\p.txt, r5)\nVARTABLE(C, 0, 0, 3)\nVARTABLE(N, 0, 2, " + D +
                  "\\v.txt, r6)\nVARTABLE(R, 3)\nVARTABLE(U, 1, " + D +
                  "\\c.txt, r7)\nMEMORY(B, 1, 16, r8)\nMEMORY(J, 1, 1, " + D +
                  "\\z.bin)\nWAV(B, 0, 0, TEMP:\\ton.wav, r0)\nWAV(B, 1, 0, " + D + "\\son.wav, r9)",
              {{"r1", 1}, {"r2", 1}, {"r3", 1}, {"r4", 1}, {"r5", 10}, {"r6", 1}, {"r7", 1}, {"r9", 1}}}});
        // MEMORY(J) gives no result variable, so the file itself is the proof that the save
        // worked.
        ASSERT_TRUE(QFile::exists(dehors + "/z.bin"));
    }
    void TearDown() override
    {
        // Globals outlive the fixture. Left set, the flag would confine the scripts of the next
        // test in the same process, and dossierexterne would still point into this test's
        // directory.
        Vexo::programmeconfine = false;
        Module1::dossierexterne.clear();
        essaisgadgets::Fixture::TearDown();
    }
};

// Two checks work together. The result variable shows that the statement reported failure, and the
// comparison of the folder shows that nothing was touched, which a result of 0 alone wouldn't
// prove.
TEST_F(Confinement, RienHorsDeSesDossiers)
{
    // Taken once, after SetUp has filled the folder and before the first case. It is never
    // renewed, so a change made by one case also shows in the cases after it: the first
    // instruction reported is the one to look at.
    const std::map<std::string, std::string> avant = empreinte(dehors);
    const std::string T = "TEMP:\\";
    // Each entry pairs a script with the variables expected after it. An empty list means that no
    // result is checked, and only the folder comparison judges the case. In longer scripts the
    // first statements prepare the ground: the WAV case expects c = 1, so the load from TEMP: must
    // succeed, and its r = 0 then belongs to the save outside. A new file letter needs a case for
    // each path it takes, as FILETOOLS(B) has for its source and its target.
    const std::vector<Attendu> cas = {
        // OPENFILE: to write, append, read, read-write, records.
        {"OPENFILE(A, 1, 0, " + D + "\\neuf.txt, r)\nWRITE(A, 1,x)\nCLOSEFILE(A, 1)", {{"r", 0}}},
        {"OPENFILE(A, 1, 1, " + D + "\\victime.txt, r)\nWRITE(A, 1,x)\nCLOSEFILE(A, 1)", {{"r", 0}}},
        {"OPENFILE(A, 1, 2, " + D + "\\victime.txt, r)\nCLOSEFILE(A, 1)", {{"r", 0}}},
        {"OPENFILE(A, 1, 3, " + D + "\\victime.txt, r)\nCLOSEFILE(A, 1)", {{"r", 0}}},
        {"OPENFILE(B, 1, 10, " + D + "\\neuf.dat)\nCLOSEFILE(A, 1)", {}},
        // DIRECTORYTOOLS: the attribute set, and the listings of folders.
        {"DIRECTORYTOOLS(E, " + D + "\\victime.txt, 0)", {}},
        {"DIRECTORYTOOLS(C, " + D + "\\, txt, r)", {{"r", 0}}},
        {"DIRECTORYTOOLS(F, " + D + "\\, txt, p$, r)", {{"r", 0}}},
        {"DIRECTORYTOOLS(G, " + D + "\\, g$, r)", {{"r", 0}}},
        {"DIRECTORYTOOLS(I, 0, " + D + "\\, r)", {{"r", 0}}},
        {"DIRECTORYTOOLS(K, " + D + "\\, , txt, r)", {{"r", 0}}},
        {"DIRECTORYTOOLS(N, " + D + "\\, r)", {{"r", 0}}},
        {"DIRECTORYTOOLS(P, " + D + "\\, r)", {{"r", 0}}},
        // FILETOOLS: renames, copies, moves, folders made and deleted.
        {"FILETOOLS(B, " + D + "\\victime.txt, " + D + "\\autre.txt, r)", {{"r", 0}}},
        {"FILETOOLS(B, " + T + "source.txt, " + D + "\\neuf.txt, r)", {{"r", 0}}},
        {"FILETOOLS(C, " + D + "\\sous, " + T + "copie, r)", {{"r", 0}}},
        {"FILETOOLS(C, " + T + "arbre, " + D + "\\copie, r)", {{"r", 0}}},
        {"FILETOOLS(D, " + D + "\\nouveau)", {}},
        {"FILETOOLS(E, " + D + "\\sous, r)", {{"r", 0}}},
        {"FILETOOLS(G, " + D + "\\victime.txt, " + T + "pris.txt, r)", {{"r", 0}}},
        {"FILETOOLS(H, " + T + "source.txt, " + D + "\\victime.txt, r)", {{"r", 0}}},
        {"FILETOOLS(I, " + D + "\\victime.txt, " + T + "pris.txt, r)", {{"r", 0}}},
        {"FILETOOLS(J, " + D + "\\victime.txt, r)", {{"r", 0}}},
        {"FILETOOLS(K, " + T + ", " + D + "\\, txt, r)", {{"r", 0}}},
        {"FILETOOLS(K, " + D + "\\, " + T + ", txt, r)", {{"r", 0}}},
        {"FILETOOLS(L, " + D + "\\, txt, r)", {{"r", 0}}},
        {"FILETOOLS(M, " + D + "\\, base, txt, r)", {{"r", 0}}},
        {"FILETOOLS(N, " + D + "\\, " + T + ", txt, r)", {{"r", 0}}},
        {"FILETOOLS(O, " + T + "source.txt, " + D + "\\victime.txt, r)", {{"r", 0}}},
        {"FILETOOLS(P, " + D + "\\victime.txt, " + T + "p.txt, r)", {{"r", 0}}},
        // ARCHIVE: every letter that reads or writes a file or a folder.
        {"ARCHIVE(A, " + D + "\\victime.txt, " + T + "v.pak, r)", {{"r", 0}}},
        {"ARCHIVE(A, " + T + "source.txt, " + D + "\\v.pak, r)", {{"r", 0}}},
        {"ARCHIVE(B, " + D + "\\s.pak, " + T + "s.txt, r)", {{"r", 0}}},
        {"ARCHIVE(B, " + D + "\\s.pak, " + D + "\\victime.txt, r)", {{"r", 0}}},
        {"ARCHIVE(C, " + D + "\\sous, " + T + "d.zim, r)", {{"r", 0}}},
        {"ARCHIVE(C, " + T + "arbre, " + D + "\\b.zim, r)", {{"r", 0}}},
        {"ARCHIVE(D, " + D + "\\a.zim, " + T + "sortie, r)", {{"r", 0}}},
        {"ARCHIVE(D, " + D + "\\a.zim, " + D + "\\sortie, r)", {{"r", 0}}},
        {"ARCHIVE(G, " + D + "\\a.zim, r)", {{"r", 0}}},
        {"ARCHIVE(J, " + D + "\\a.zim, " + T + "x.txt, x.txt, r)", {{"r", 0}}},
        {"ARCHIVE(L, " + D + "\\s.rar, " + T + ", x, r)", {{"r", 0}}},
        {"ARCHIVE(M,y.zip, " + D + "\\, " + T + "arbre\\, r)", {{"r", 0}}},
        {"ARCHIVE(N,z.zip, " + D + "\\, " + T + "n, 0, 0)\nFILETOOLS(F, " + T + "n\\x.txt, r)", {{"r", 0}}},
        {"ENCRYPT(A, " + D + "\\victime.txt, " + T + "c.enc, secret, r)", {{"r", 0}}},
        {"ENCRYPT(B, " + D + "\\c.enc, " + T + "d.txt, secret, r)", {{"r", 0}}},
        {"ENCRYPT(A, " + T + "source.txt, " + D + "\\e.enc, secret, r)", {{"r", 0}}},
        // The stores' files, loaded and saved.
        {"DATATABLES(M, 1, 0, " + D + "\\t, r)", {{"r", 0}}},
        {"DATATABLES(M, 0, 0, " + D + "\\u, r)", {{"r", 0}}},
        {"DATATABLES(N, 0, 1, 0, " + D + "\\l, r)", {{"r", 0}}},
        {"STACK(A, 10)\nSTACK(W, 1, 0, " + D + "\\p.txt, r)", {{"r", 0}}},
        {"STACK(A, 10)\nSTACK(W, 0, 0, " + D + "\\q.txt, r)", {{"r", 0}}},
        {"VARTABLE(C, 0, 0, 3)\nVARTABLE(N, 0, 0, " + D + "\\v.txt, r)", {{"r", 0}}},
        {"VARTABLE(C, 0, 0, 3)\nVARTABLE(N, 0, 1, " + D + "\\v.txt, r)", {{"r", 0}}},
        {"VARTABLE(U, 0, " + D + "\\c.txt, r)", {{"r", 0}}},
        {"VARTABLE(R, 3)\nVARTABLE(U, 1, " + D + "\\d.txt, r)", {{"r", 0}}},
        {"MEMORY(J, 2, 0, " + D + "\\z.bin)\nMEMORY(C, 2, r)", {{"r", 0}}},
        {"MEMORY(B, 1, 16, b)\nMEMORY(J, 1, 1, " + D + "\\y.bin)", {}},
        // Pictures and sounds.
        {"PICTUREFILE(B, 8, " + D + "\\a.bmp, " + T + "a.png, 0, r)", {{"r", 0}}},
        {"PICTUREFILE(B, 8, " + T + "a.bmp, " + D + "\\b.png, 0, r)", {{"r", 0}}},
        {"PICTUREFILE(E, " + D + "\\a.bmp, " + T + "c.png, r)", {{"r", 0}}},
        {"PICTUREFILE(E, " + T + "a.bmp, " + D + "\\c.png, r)", {{"r", 0}}},
        {"PICTUREFILE(C, 30, " + D + "\\feuille.bmp, r)", {{"r", 0}}},
        {"PICTUREFILE(F, 30, " + D + "\\feuille.cbm, r)", {{"r", 0}}},
        {"WAV(B, 0, 0, " + D + "\\son.wav, r)", {{"r", 0}}},
        {"WAV(B, 0, 0, TEMP:\\ton.wav, c)\nWAV(B, 1, 0, " + D + "\\neuf.wav, r)", {{"c", 1}, {"r", 0}}},
        {"WAV(V, " + D + "\\son.wav, r)", {{"r", 0}}},
        {"AUDIO(I, 1, " + D + "\\x.mp3, r)", {{"r", 0}}},
        {"PICTUREBOX(A, 0, 300, 100, 64, 48, 0, 0, 0, 255, 0, 0)\nAVI(A, 0, 10, " + D +
             ", film, r)\nAVI(C, c)",
         {{"r", 0}}},
        // Paths that reach their files only through the drive translation.
        {"GDIDATA(D, 1, 1)\nGDIDATA(H, 1, " + D + "\\points.txt, r)", {{"r", 0}}},
        {"GDIDATA(H, 0, " + D + "\\victime.txt, r)", {{"r", 0}}},
        // The database root in the external folder.
        {"KERVA(A, 2, r)", {{"r", 0}}},
    };
    // Points the external folder at the folder outside, for the KERVA case. It is set after SetUp,
    // so the preparing script ran without it.
    Module1::dossierexterne = D;
    for (const Attendu& c : cas) {
        // The end of every run lifts the confinement: each runs confined anew.
        Vexo::programmeconfine = true;
        // Passed as a list of one, so that the folder is compared straight after this case and a
        // change can be traced to its instruction.
        verifier({c});
        // An EXPECT lets the remaining cases run after a failure, and the message carries the
        // script text, since the loop gives no other clue to the case.
        EXPECT_EQ(empreinte(dehors), avant) << c.instruction;
    }
    // Looks by name for the folder the database root would have had under dossierexterne, which is
    // dehors here.
    EXPECT_FALSE(QDir(dehors + "/tarvo").exists());
}

} // namespace
