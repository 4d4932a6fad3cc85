// PRINTER: the word wrap measured on the printer, the list of wrapped
// lines, and whole documents printed into a PDF file read back with the
// PDF tools (pages, text, shapes drawn at 72 dpi).
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "dialogs/fmsgbox.h"
#include "platform/print/printer.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/essaisimages.h"
#include "script/gadgets/printer.h"
#include "script/instructions/instructionssysteme.h"
#include "tests/support/limitetaille.h"
#include "tests/support/testenv.h"

#include <QTimer>

namespace
{

using Lignes = std::vector<std::string>;

class Printer : public essaisimages::Fixture
{
protected:
    void SetUp() override
    {
        essaisimages::Fixture::SetUp();
        impression::Printer& p = impression::printer();
        p.fontName = "Liberation Sans";
        p.fontSize = 40;
        p.fontBold = p.fontItalic = p.fontUnderline = p.fontStrikethru = false;
        p.scaleLeft = p.scaleTop = p.currentX = p.currentY = 0;
        p.fillStyle = 1;
        p.drawWidth = 1;
        p.foreColor = 0;
        p.setOrientation(1);
    }
    static double largeur(const std::string& t) { return impression::printer().textWidth(t); }
    // A whole width at which `oui` fits and `non` does not.
    static int32_t entre(const std::string& oui, const std::string& non)
    {
        const auto w = static_cast<int32_t>(std::ceil(largeur(oui)));
        EXPECT_LT(w, largeur(non)) << oui << " / " << non;
        return w;
    }
    // Runs a PDF tool on a file of the temporary folder; its output.
    QString outil(const QString& programme, QStringList arguments)
    {
        QProcess p;
        p.start(programme, arguments);
        EXPECT_TRUE(p.waitForFinished(60000)) << programme.toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(Printer, WrapsWordsAtTheWidth)
{
    const struct {
        std::string texte;
        int32_t largeur;
        Lignes lignes;
    } cas[] = {
        {"aaa bbb ccc", entre("aaa bbb", "aaa bbb ccc"), {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 100000, {"aaa bbb ccc"}},
        // A word wider than the width: an empty line first, never cut.
        {"abcdefghij", entre("abcdefghi", "abcdefghij"), {"", "abcdefghij"}},
        {"a\r\n\r\nb", 100000, {"a", "", "b"}},
        // Two spaces give an empty word; a line that fits keeps its spaces.
        {"aa  bb", entre("aa ", "aa  bb"), {"aa ", "bb"}},
        {"aa  bb", 100000, {"aa  bb"}},
        {"", 100, {""}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Vexo2::couperlignesimprimante(c.texte, c.largeur), c.lignes) << c.texte << " " << c.largeur;
}

// Each wrapped line is the longest that fits by the measure of the whole
// line: it fits (unless it is a lone word too wide), and with the next
// line's first word it would not; the lines give the text back. Accents,
// pairs that kern across a space, a word wider than most widths.
TEST_F(Printer, EachWrappedLineIsTheLongestThatFits)
{
    const std::string texte = "AVA T\xEAte Y. L'\xE9t\xE9 d'une \x9Cuvre fa\xE7onn\xE9"
                              "e \xE0 la main Vite "
                              "anticonstitutionnellementtr\xE8slong W. Y A T V au bout";
    for (double taille : {12.0, 40.0}) {
        impression::printer().fontSize = taille;
        for (int32_t w = 20; w <= 600; w += 3) {
            const Lignes lignes = Vexo2::couperlignesimprimante(texte, w);
            std::string relu;
            for (std::size_t i = 0; i < lignes.size(); ++i) {
                const std::string& l = lignes[i];
                if (l.find(' ') != std::string::npos) {
                    EXPECT_LE(largeur(l), w) << l << " " << w;
                }
                if (i + 1 < lignes.size()) {
                    const std::string mot = lignes[i + 1].substr(0, lignes[i + 1].find(' '));
                    EXPECT_GT(largeur(l + " " + mot), w) << l << " + " << mot << " " << w;
                }
                if (!l.empty())
                    relu += (relu.empty() ? "" : " ") + l;
            }
            EXPECT_EQ(relu, texte) << w;
        }
    }
}

TEST_F(Printer, KeepsAListOfWrappedLines)
{
    textessuivis = {"l0$", "l9$", "l1$", "vide$"};
    EXPECT_EQ(valeurs("PRINTER(U,aaa bbb ccc, 1, n)\nPRINTER(V, v)\nPRINTER(W, -4, l0$)\n"
                      "PRINTER(W, 99, l9$)\nPRINTER(X, 1,zzz)\nPRINTER(W, 1, l1$)\n"
                      "PRINTER(Y, 0)\nPRINTER(V, nv)\nPRINTER(W, 0, vide$)\nPRINTER(X, 0, rien)\n"
                      "PRINTER(V, nx)\n",
                      {"n", "v", "nv", "nx"}),
              (std::vector<double>{4, 4, 0, 0}));
    EXPECT_EQ(dernierTexte("l0$"), "");
    EXPECT_EQ(dernierTexte("l9$"), "ccc");
    EXPECT_EQ(dernierTexte("l1$"), "zzz");
    EXPECT_EQ(dernierTexte("vide$"), "");
    EXPECT_EQ(dernierEtat(), 0);
}

TEST_F(Printer, ALiteralWhereAVariableIsExpectedStopsTheRun)
{
    for (const char* enonce :
         {"PRINTER(A, 0, texte, w, h, pw, ph)\n", "PRINTER(U, a b, 1, n)\nPRINTER(W, 0, texte)\n"}) {
        lancer(enonce);
        EXPECT_EQ(dernierEtat(), 1) << enonce;
        fermer();
    }
}

TEST_F(Printer, SetsUpAnA4Page)
{
    textessuivis = {"nom$"};
    const std::vector<double> v =
        valeurs("PRINTER(A, -3, nom$, w, h, pw, ph)\nPRINTER(A, 5, nom$, lw, lh, lpw, lph)\n"
                "PRINTER(A, 0, nom$, w, h, pw, ph)\n",
                {"w", "h", "pw", "ph", "lw", "lh"});
    impression::Printer& p = impression::printer();
    EXPECT_EQ(v[0], std::nearbyint(p.scaleWidth()));
    EXPECT_EQ(v[1], std::nearbyint(p.scaleHeight()));
    EXPECT_EQ(v[2], std::nearbyint(p.scaleWidth() * 96 / 72));
    EXPECT_EQ(v[3], std::nearbyint(p.scaleHeight() * 96 / 72));
    // Within an A4 sheet, portrait.
    EXPECT_GT(v[0], 500);
    EXPECT_LE(v[0], 595);
    EXPECT_GT(v[1], 750);
    EXPECT_LE(v[1], 842);
    EXPECT_GT(v[4], v[5]); // landscape
    EXPECT_EQ(dernierTexte("nom$"), Vexo2::imprimantecourante);
}

// Two pages into TEMP:\rapport.pdf, read back with poppler's tools.
TEST_F(Printer, PrintsIntoAPdfFile)
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils missing";
    ecrire("r.bmp", image(40, 20, Qt::black));
    suivis = {"z"};
    const std::string texte = "un deux trois quatre cinq six sept huit neuf dix onze douze";
    ASSERT_TRUE(lancer("PICTUREOBJECT(K, 1, TEMP:\\r.bmp)\nPICTUREOBJECT(E, 1, 1, 0, r)\n"
                       "PRINTER(Z, TEMP:\\rapport, z)\nPRINTER(A, 0, nom$, w, h, pw, ph)\n"
                       "PRINTER(D, 36, 36)\nPRINTER(G, Liberation Sans, 12, 0, 0, 0, 0)\n"
                       "PRINTER(J," +
                       texte +
                       ", 150)\n"
                       "PRINTER(U,alpha beta gamma delta, 90, n)\nPRINTER(Y, 1)\n"
                       "PRINTER(L, 5)\nPRINTER(M, 1, 0, 0, 300, 100, 400, 0)\n"
                       "PRINTER(T, 6, 0)\nPRINTER(M, 1, 0, 200, 300, 300, 400, 0)\nPRINTER(T, 1, 0)\n"
                       "PRINTER(Q, 0, 100, 500, 50, 0)\nPRINTER(R, 0, 300, 500, 60, 20, 0)\n"
                       "PRINTER(S, 0, 100, 650, 50, 50, 0, 90, 0)\nPRINTER(O, 0, 300, 600)\n"
                       "PRINTER(B, 2)\nPRINTER(I, 0, 0,page deux, x, y)\nPRINTER(B, 1)\n"));
    EXPECT_EQ(dernier("z"), 1);
    EXPECT_TRUE(mReplaceAPI::lirefichiersortie().empty());
    const QString pdf = local("rapport.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_FALSE(QFileInfo::exists(pdf + ".partiel"));

    const QString info = outil("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\b"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();

    // The wrapped lines, in order, then the list's lines, then page two.
    impression::printer().fontSize = 12;
    Lignes attendues = Vexo2::couperlignesimprimante(texte, 150);
    ASSERT_GE(attendues.size(), 3u);
    for (const std::string& l : Vexo2::lignesimprimante)
        attendues.push_back(l);
    attendues.push_back("page deux");
    const QString lu = outil("pdftotext", {"-layout", pdf, "-"});
    qsizetype depuis = 0;
    for (const std::string& l : attendues) {
        const qsizetype i = lu.indexOf(QString::fromStdString(l), depuis);
        EXPECT_GE(i, depuis) << l << "\n" << lu.toStdString();
        if (i >= 0)
            depuis = i + qsizetype(l.size());
        if (i >= 0 && i + qsizetype(l.size()) < lu.size()) {
            EXPECT_EQ(lu[i + qsizetype(l.size())], QChar('\n')) << l; // each its own line
        }
    }

    // The first page at 72 dpi: one pixel per point.
    const QString racine = local("page");
    outil("pdftoppm", {"-r", "72", "-f", "1", "-l", "1", "-gray", "-png", pdf, racine});
    QImage page(racine + "-1.png");
    if (page.isNull())
        page = QImage(racine + "-01.png");
    ASSERT_FALSE(page.isNull());
    const QPointF coin = impression::printer().coinImprimable() + QPointF(36, 36);
    const auto sombre = [&](double x, double y, int marge = 2) {
        for (int dy = -marge; dy <= marge; ++dy)
            for (int dx = -marge; dx <= marge; ++dx)
                if (qGray(page.pixel(int(coin.x() + x) + dx, int(coin.y() + y) + dy)) < 100)
                    return true;
        return false;
    };
    // The box's four sides, its empty inside.
    EXPECT_TRUE(sombre(0, 350));
    EXPECT_TRUE(sombre(100, 350));
    EXPECT_TRUE(sombre(50, 300));
    EXPECT_TRUE(sombre(50, 400));
    EXPECT_FALSE(sombre(50, 350, 10));
    // The cross hatch: lines inside, but far from solid.
    int pleins = 0, total = 0;
    for (int y = 320; y < 380; ++y)
        for (int x = 220; x < 280; ++x, ++total)
            pleins += qGray(page.pixel(int(coin.x()) + x, int(coin.y()) + y)) < 200;
    EXPECT_GT(pleins, total / 20);
    EXPECT_LT(pleins, total / 2);
    // The circle, the ellipse 120 by 40.
    EXPECT_TRUE(sombre(150, 500));
    EXPECT_TRUE(sombre(100, 450));
    EXPECT_FALSE(sombre(100, 500, 10));
    EXPECT_TRUE(sombre(360, 500));
    EXPECT_TRUE(sombre(300, 480));
    EXPECT_FALSE(sombre(300, 460));
    // The quarter arc from 3 to 12 o'clock only.
    EXPECT_TRUE(sombre(100 + 35.36, 650 - 35.36));
    EXPECT_FALSE(sombre(100 - 35.36, 650 + 35.36));
    EXPECT_FALSE(sombre(100 - 35.36, 650 - 35.36));
    // Surface 0's black picture, 40 by 20 pixels: 30 by 15 points.
    EXPECT_TRUE(sombre(315, 607, 0));
    EXPECT_FALSE(sombre(340, 607, 0));
}

// Accented text wrapped on three pages, read back page by page: each page
// holds its wrapped lines in order, one per line. A line printed again
// after a change of size is drawn in the new size.
TEST_F(Printer, EachPageReadsBackAsWrapped)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils missing";
    const std::string texte = "L'\xE9t\xE9 venu les \x9Cuvres de la fa\xE7"
                              "ade sont rel\xE9gu\xE9"
                              "es "
                              "anticonstitutionnellement au fond de la cour";
    const std::string fin = "Fin \xE0 la page";
    suivis = {"z"};
    ASSERT_TRUE(lancer("PRINTER(Z, TEMP:\\rapport, z)\nPRINTER(G, Liberation Sans, 12, 0, 0, 0, 0)\n"
                       "PRINTER(J, " +
                       texte + ", 150)\nPRINTER(J, " + fin +
                       ", 300)\nPRINTER(B, 2)\n"
                       "PRINTER(J, " +
                       texte +
                       ", 90)\nPRINTER(B, 2)\n"
                       "PRINTER(G, Liberation Sans, 24, 0, 0, 0, 0)\nPRINTER(J, " +
                       fin +
                       ", 300)\n"
                       "PRINTER(B, 1)\n"));
    ASSERT_EQ(dernier("z"), 1);
    const QString pdf = local("rapport.pdf");
    impression::Printer& p = impression::printer();
    p.fontSize = 12;
    std::vector<Lignes> pages = {
        Vexo2::couperlignesimprimante(texte, 150), Vexo2::couperlignesimprimante(texte, 90), {fin}};
    pages[0].push_back(fin);
    ASSERT_NE(pages[0].size() - 1, pages[1].size());
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const QString page = QString::number(n + 1);
        QStringList lu = outil("pdftotext", {"-f", page, "-l", page, pdf, "-"}).split('\n');
        lu.removeAll(QString());
        lu.removeAll("\f");
        QStringList attendu;
        for (const std::string& l : pages[n])
            if (!l.empty())
                attendu << cp1252::toUnicode(l);
        EXPECT_EQ(lu, attendu) << "page " << n + 1;
    }
    // Where the PDF places a word of a page (its first one of that text).
    const auto boite = [&](int page, const QString& texte) {
        const QString n = QString::number(page);
        const QString boites = outil("pdftotext", {"-bbox", "-f", n, "-l", n, pdf, "-"});
        const QRegularExpression mot(
            "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">" + texte + "<");
        const QRegularExpressionMatch m = mot.match(boites);
        const auto v = [&](int i) { return m.captured(i).toDouble(); };
        return m.hasMatch() ? QRectF(QPointF(v(1), v(2)), QPointF(v(3), v(4))) : QRectF();
    };
    // The last line, as wide as measured, twice as high on page 3.
    for (const auto& [page, taille] : {std::pair{1, 12.0}, {3, 24.0}}) {
        p.fontSize = taille;
        const QRectF debut = boite(page, "Fin"), finale = boite(page, "page");
        ASSERT_FALSE(debut.isEmpty()) << page;
        EXPECT_NEAR(finale.right() - debut.left(), p.textWidth(fin), 0.5) << page;
        EXPECT_NEAR(debut.height(), boite(1, "Fin").height() * taille / 12, 0.5) << page;
    }
}

// The old file stays until a job is complete: Z twice then B 0, and a run
// that Escape ends while printing into the file, keep it and leave no
// work file.
TEST_F(Printer, AnUnfinishedJobKeepsTheOldFile)
{
    QFile ancien(local("rapport.pdf"));
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien");
    ancien.close();
    const auto contenu = [&] {
        QFile f(local("rapport.pdf"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    };
    const std::string impression = "PRINTER(I, 10, 10, texte, x, y)\n";
    // Two printers: the script's (chosen by SYSTEM N) and the default one.
    const std::string debutfichier = "SYSTEM(N, Bureau, ok)\nPRINTER(Z, TEMP:\\Rapport.PDF, z)\n";
    Vexo2::listerimprimantes();
    Vexo2::tabimprimantes[1] = "Bureau";
    Vexo2::tabimprimantes[2] = "Atelier";
    Vexo2::nbimprimantes = 2;
    Module1::imprimantedefaut = "Atelier";
    const struct {
        std::string fin;
        const char* courante;
    } cas[] = {{debutfichier + impression + "PRINTER(B, 0)\n", "Bureau"}, {std::string(), "Atelier"}};
    for (const auto& [fin, courante] : cas) {
        ASSERT_TRUE(lancer(debutfichier + impression + fin));
        if (!fin.empty()) {
            EXPECT_EQ(Vexo2::imprimantecourante, courante);
            fermer();
        } else {
            f.Form_KeyUp(27); // Escape, the keyboard left in its mode 0
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(Vexo::fenetrechargee());
        }
        EXPECT_EQ(Vexo2::imprimantecourante, courante);
        EXPECT_EQ(contenu(), QByteArray("ancien")) << fin;
        EXPECT_FALSE(QFileInfo::exists(local("rapport.pdf.partiel"))) << fin;
        EXPECT_TRUE(mReplaceAPI::lirefichiersortie().empty()) << fin;
        EXPECT_FALSE(impression::printer().jobEnCours()) << fin;
    }
    Vexo2::nbimprimantes = 0;
    Vexo2::tabimprimantes.fill(std::string());
    // A name of spaces answers 0.
    EXPECT_EQ(valeurs("PRINTER(Z,    , z)\n", {"z"}), std::vector<double>{0});
}

// A job whose file cannot be written whole (a file-size limit, as a full
// disk): B 1 says so with the file and why in the run-time window, the
// older file stays as it was and no work file is left.
TEST_F(Printer, AJobThatCannotBeWrittenSaysSoAndKeepsTheOldFile)
{
    ASSERT_TRUE(testenv::writeFile(local("rapport.pdf"), "ancien"));
    std::vector<std::string> messages;
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        Module1::fmsgbox& boite = forms::instance<Module1::fmsgbox>();
        if (!boite.isLoaded() || !boite.visible())
            return;
        messages.push_back(boite.lemes);
        boite.unload();
    });
    guetteur.start(20);
    std::vector<double> z;
    {
        const testenv::LimiteTaille limite(4096);
        z = valeurs("PRINTER(Z, TEMP:\\rapport, z)\nPRINTER(I, 10, 10, Une page, x, y)\nPRINTER(B, 1)\n",
                    {"z"});
    }
    guetteur.stop();
    EXPECT_EQ(z, std::vector<double>{1});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Le fichier " + Module1::dossiertemporaire +
                  "\\rapport.pdf n'a pu \xEAtre imprim\xE9 : le fichier d\xE9passe la taille permise.");
    EXPECT_EQ(testenv::readFile(local("rapport.pdf")), "ancien");
    EXPECT_FALSE(QFileInfo::exists(local("rapport.pdf.partiel")));
}

// The printer a script picks with SYSTEM N stays its printer through a
// print into a file; the next run starts on the default printer again.
TEST_F(Printer, ThePrinterChosenHoldsThroughAPrintIntoAFile)
{
    Vexo2::listerimprimantes();
    Vexo2::tabimprimantes[1] = "Bureau";
    Vexo2::tabimprimantes[2] = "Atelier";
    Vexo2::nbimprimantes = 2;
    Module1::imprimantedefaut = "Bureau";
    Module1::imprimantescript = "Bureau";
    textessuivis = {"avant$", "apres$"};
    const std::string travail = "PRINTER(A, 0, avant$, w, h, pw, ph)\n"
                                "PRINTER(Z, TEMP:\\Fiche.pdf, z)\n"
                                "PRINTER(I, 10, 10, texte, x, y)\n"
                                "PRINTER(B, 1)\n"
                                "PRINTER(A, 0, apres$, w, h, pw, ph)\n";
    const struct {
        const char* choix;
        const char* imprimante;
    } cas[] = {{"SYSTEM(N, Atelier, ok)\n", "Atelier"}, {"", "Bureau"}};
    for (const auto& [choix, imprimante] : cas) {
        QFile::remove(local("fiche.pdf"));
        ASSERT_TRUE(lancer(std::string(choix) + travail)) << choix;
        EXPECT_EQ(dernierTexte("avant$"), imprimante) << choix;
        EXPECT_EQ(dernierTexte("apres$"), imprimante) << choix;
        EXPECT_EQ(impression::printer().deviceName(), imprimante) << choix;
        EXPECT_EQ(Module1::imprimantescript, imprimante) << choix;
        EXPECT_TRUE(existe("fiche.pdf")) << choix;
        fermer();
    }
    Vexo2::nbimprimantes = 0;
    Vexo2::tabimprimantes.fill(std::string());
}

} // namespace
