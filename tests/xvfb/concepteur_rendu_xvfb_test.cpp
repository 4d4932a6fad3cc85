// What the designer shows is what runs, under a real X server: a plain
// window with a sheet, one element on it of each kind that the run-time
// window shows with a control of its own (tree, animation, GIF, picture
// strip, picture, rich text, HTML editor, web page view, chart), each
// dragged and resized with the mouse as any element, then
// for each skin style the designer's screen and the running window's
// (the block "Script" wrote, run in vexo-harness --window) compared element
// by element and along the caption band.
#include "tests/xvfb/concepteur_x.h"

#include <QDir>

#include <cmath>
#include <cstdlib>

namespace
{

// A kind: its type in the designer, its keyword at run time, and how much
// of it is compared.
enum class Comparaison { Tout, Rien };
struct Genre {
    int type;
    const char* motcle;
    Comparaison comparaison;
    bool liste = true; // listed among the running window's elements (the picture strips are not)
};

// The tree shows sample nodes on white in the designer, none on the
// sheet's colour at run time, and a web view shows no page while
// designing: their places and sizes alone are compared.
constexpr Genre genres[] = {
    {18, "TREEVIEW", Comparaison::Rien},   {24, "ANIMATION", Comparaison::Tout},
    {25, "GIF", Comparaison::Tout},        {29, "PICTURESCROLL", Comparaison::Tout, false},
    {37, "TEXTBOXRTF", Comparaison::Tout}, {34, "IMAGE", Comparaison::Tout},
    {38, "DHTMLEDIT", Comparaison::Tout},  {39, "WEBBROWSER", Comparaison::Rien},
    {40, "MSCHART", Comparaison::Tout},
};

class ConcepteurRendu : public xvfb::ConcepteurX
{
protected:
    static QRect rect(const QJsonObject& o)
    {
        return {o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt()};
    }
    static int rangeenommee(const QJsonObject& e, const QString& legende)
    {
        const QJsonArray rangees = e["panel"].toObject()["rows"].toArray();
        for (int i = 2; i < rangees.size(); ++i) {
            const QJsonObject r = rangees[i].toObject();
            if (r["caption"].toString() == legende && r["visible"].toBool())
                return i;
        }
        return -1;
    }
    // Digits over a text box of the designer, then Enter; done once the
    // designer has written its state.
    void taper(const QString& nom, const QString& texte)
    {
        cliquer(nom);
        xvfb::toucheAvec("Control_L", "a");
        for (QChar c : texte)
            xvfb::touche(QString(c).toLatin1().constData());
        EXPECT_TRUE(puis([] { xvfb::touche("Return"); })) << nom.toStdString();
    }
    // An element of a type made from the toolbox, at a place and size.
    void creer(const Genre& g, int x, int y)
    {
        cliquer("Toolbar8(listcom)");
        cliquer(QString("Toolbar7(A%1)").arg(g.type + 1));
        ASSERT_TRUE(
            attendre([&](const QJsonObject& e) { return e["panel"].toObject()["type"].toInt() == g.type; }));
        ASSERT_TRUE(creerelement(g.type, 1)) << g.motcle;
        ASSERT_EQ(element(lire(), g.type, 1)["container"].toInt(), 0) << g.motcle;
        const QJsonObject e = lire();
        taper("Text11(2)", QString::number(x));
        taper("Text11(3)", QString::number(y));
        taper(QString("Text11(%1)").arg(rangeenommee(e, "Largeur")), "100");
        taper(QString("Text11(%1)").arg(rangeenommee(e, "Hauteur")), "80");
        ASSERT_TRUE(attendre([&](const QJsonObject& e) {
            const QJsonObject o = element(e, g.type, 1);
            return o["Left"].toDouble() == x && o["Top"].toDouble() == y && o["Width"].toDouble() == 100 &&
                   o["Height"].toDouble() == 80;
        })) << g.motcle;
    }
    // Moved 10 pixels right with the left button and back, grown by 8 x 6
    // with the right and back through the panel: the press reaches the
    // designer's drag, not the control.
    void glisserettailler(const Genre& g)
    {
        const QJsonObject avant = element(lire(), g.type, 1);
        const QRect r = rect(avant);
        const QPoint p = r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
        glisser(p, p + QPoint(10, 0), 1);
        EXPECT_TRUE(attendre([&](const QJsonObject& e) {
            return element(e, g.type, 1)["Left"].toDouble() == avant["Left"].toDouble() + 10;
        })) << g.motcle;
        const QPoint q = p + QPoint(10, 0);
        glisser(q, q + QPoint(8, 6), 3);
        EXPECT_TRUE(attendre([&](const QJsonObject& e) {
            const QJsonObject o = element(e, g.type, 1);
            return o["Width"].toDouble() == 108 && o["Height"].toDouble() == 86;
        })) << g.motcle;
        const QJsonObject e = lire();
        taper("Text11(2)", QString::number(avant["Left"].toInt()));
        taper(QString("Text11(%1)").arg(rangeenommee(e, "Largeur")), "100");
        taper(QString("Text11(%1)").arg(rangeenommee(e, "Hauteur")), "80");
        EXPECT_TRUE(attendre([&](const QJsonObject& e) {
            const QJsonObject o = element(e, g.type, 1);
            return o["Left"].toDouble() == avant["Left"].toDouble() && o["Width"].toDouble() == 100;
        })) << g.motcle;
    }
    // The share of pixels that no pixel of the other picture at most one pixel
    // away matches within 48 on every channel (a line drawn one pixel apart
    // or smoothed otherwise still matches).
    static double ecart(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size() || a.isNull())
            return 1;
        auto proche = [](QRgb p, QRgb q) {
            return std::abs(qRed(p) - qRed(q)) <= 48 && std::abs(qGreen(p) - qGreen(q)) <= 48 &&
                   std::abs(qBlue(p) - qBlue(q)) <= 48;
        };
        long long compares = 0, differents = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                ++compares;
                bool trouve = false;
                for (int dy = -1; dy <= 1 && !trouve; ++dy)
                    for (int dx = -1; dx <= 1 && !trouve; ++dx)
                        trouve = b.rect().contains(x + dx, y + dy) &&
                                 proche(a.pixel(x, y), b.pixel(x + dx, y + dy));
                differents += !trouve;
            }
        return compares ? double(differents) / double(compares) : 1;
    }
    // The style list (Combo14) moved to a style; the preview drawn again.
    void style(int s)
    {
        const int avant = lire()["window"].toObject()["style"].toInt();
        const std::size_t fenetres = xvfb::fenetresMontrees().size();
        if (avant != s)
            liste("Combo14", s - avant);
        // The list's drop-down, when it opened, closed on the entry chosen.
        if (xvfb::fenetresMontrees().size() > fenetres) {
            xvfb::touche("Return");
            EXPECT_TRUE(xvfb::attendre([&] { return xvfb::fenetresMontrees().size() == fenetres; }));
        }
        ASSERT_TRUE(
            attendre([s](const QJsonObject& e) { return e["window"].toObject()["style"].toInt() == s; }));
    }
    // The screen once two pictures in a row agree.
    static QImage stable()
    {
        QImage vue;
        EXPECT_TRUE(xvfb::attendre([&] {
            const QImage avant = vue;
            vue = xvfb::capturer(QRect(0, 0, 1920, 1080));
            return vue == avant;
        }));
        return vue;
    }
    static QJsonObject lireetatde(const QString& fichier)
    {
        QFile f(fichier);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    // Runs the block with an entry block in vexo-harness --window; its state file.
    QString executer(QProcess& p, const std::string& bloc, int n)
    {
        const std::string source = bloc + "\r\n!\r\nSUBROUTINE(1)\r\n\tCALL(B,0)\r\nENDSUB(A)\r\n";
        const QString nom = dossier.filePath(QString("rendu%1.vx").arg(n));
        QFile f(nom);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(source.data(), qint64(source.size()));
        f.close();
        const QString fichier = dossier.filePath(QString("etat_execution%1.json").arg(n));
        p.setProcessEnvironment(environnement(fichier));
        p.start(QStringLiteral(TARVO_BINARY_DIR "/bin/vexo-harness"),
                {"--window", "--dir", dossier.path(), "--timeout", "120", nom});
        EXPECT_TRUE(p.waitForStarted(5000));
        return fichier;
    }
    // "Script" confirmed with the choice box's first button: the block.
    std::string script()
    {
        const std::size_t fenetres = xvfb::fenetresMontrees().size();
        const QString avant = lire()["generated"].toString();
        cliquer("btoolbar17(46)");
        const QRect choix = attendredialogue(fenetres);
        EXPECT_TRUE(choix.isValid());
        xvfb::cliquer(QPoint(choix.center().x(), choix.top() + choix.height() / 4));
        EXPECT_TRUE(attendre([&](const QJsonObject& e) {
            return !e["generated"].toString().isEmpty() && e["generated"].toString() != avant;
        }));
        return lire()["generated"].toString().toStdString();
    }
};

TEST_F(ConcepteurRendu, TheDesignerShowsWhatRuns)
{
    // A plain window of 600 x 420 with a sheet of one page.
    pageconcepteur(0);
    liste("Combo26", -3);
    ASSERT_TRUE(attendre([](const QJsonObject& e) { return e["window"].toObject()["kind"].toInt() == 0; }));
    taper("Text4(0)", "420");
    taper("Text4(1)", "600");
    cliquer("Check1(0)");
    taper("Text4(8)", "1");
    ASSERT_TRUE(attendre([](const QJsonObject& e) {
        const QJsonObject w = e["window"].toObject();
        return w["pages"].toInt() == 1 && w["cells"].toArray()[1].toString() == "600";
    }));
    pageconcepteur(1);
    for (int n = 0; n < int(std::size(genres)); ++n)
        ASSERT_NO_FATAL_FAILURE(creer(genres[n], 5 + (n % 5) * 108, 5 + (n / 5) * 90));
    for (const Genre& g : genres)
        glisserettailler(g);
    ASSERT_FALSE(HasFailure());

    // Style 0 last: the window page gives the window and the sheet the
    // skin's colour when a style is chosen.
    for (int s : {1, 2, 3, 0}) {
        SCOPED_TRACE(testing::Message() << "style " << s);
        pageconcepteur(0);
        ASSERT_NO_FATAL_FAILURE(style(s));
        pageconcepteur(1);
        const QJsonObject concu = lire();
        const QRect visu = controle("VisuBase");
        const QImage ecranconcu = stable();
        xvfb::garder(ecranconcu, "concepteur_rendu_" + std::to_string(s));
        pageconcepteur(0);
        const std::string bloc = script();
        ASSERT_FALSE(bloc.empty());

        // The same design running, in a process of its own: the designer stays.
        QProcess execution;
        const QString etatexecution = executer(execution, bloc, s);
        QJsonObject execute;
        const bool montree = xvfb::attendre(
            [&] {
                execute = lireetatde(etatexecution);
                for (const Genre& g : genres)
                    if (g.liste && !Programme::element(execute, g.motcle, 1)["visible"].toBool())
                        return false;
                return xvfb::fenetremontree(execute) && xvfb::auRepos(execution.processId());
            },
            90000);
        if (!montree)
            execution.kill();
        ASSERT_TRUE(montree)
            << "the window did not show: " << bloc << "\n"
            << QJsonDocument(execute).toJson(QJsonDocument::Compact).left(3000).toStdString();
        const std::vector<unsigned long> fenetres = xvfb::fenetresMontrees();
        ASSERT_FALSE(fenetres.empty());
        const QRect cadre = xvfb::geometrieX(fenetres.back());
        const QImage ecranexecute = stable();
        xvfb::garder(ecranexecute, "concepteur_rendu_execute_" + std::to_string(s));

        // The chrome: the caption band with its title and buttons.
        EXPECT_EQ(cadre.size(), visu.size());
        const QRect bande(0, 0, visu.width(), 20);
        EXPECT_LT(ecart(ecranconcu.copy(bande.translated(visu.topLeft())),
                        ecranexecute.copy(bande.translated(cadre.topLeft()))),
                  0.02);
        for (const Genre& g : genres) {
            const QRect a = rect(element(concu, g.type, 1));
            const QRect b = g.liste ? rect(Programme::element(execute, g.motcle, 1))
                                    : a.translated(cadre.topLeft() - visu.topLeft());
            EXPECT_EQ(a.size(), b.size()) << g.motcle;
            // The running window's caption band may stand a few pixels
            // apart from the preview's menu band.
            EXPECT_LE(((a.topLeft() - visu.topLeft()) - (b.topLeft() - cadre.topLeft())).manhattanLength(), 3)
                << g.motcle;
            if (g.comparaison == Comparaison::Tout) {
                EXPECT_LT(ecart(ecranconcu.copy(a), ecranexecute.copy(b)), 0.05) << g.motcle;
            }
        }
        execution.kill();
        execution.waitForFinished(10000);
    }
}

} // namespace
