// Design, generate, run, under a real X server: a window designed in
// vexo-harness --designer with the real pointer and keyboard (a button
// captioned "Oui, merci", a text box, a label), written with "Script", the
// block completed with an entry block and the button's event block and run
// in vexo-harness --window, where real clicks and keys reach the elements.
// The preview and the running window agree on sizes and places.
#include "tests/xvfb/concepteur_x.h"

#include "desk/fichiers/programme.h"
#include "platform/fs/packer.h"
#include "script/compiler/syntaxe.h"

#include <QDirIterator>
#include <cctype>

namespace
{

class Generation : public xvfb::ConcepteurX
{
protected:
    // A text typed on the real keyboard (letters, digits, blanks, commas).
    static void frapper(const std::string& texte)
    {
        for (char c : texte) {
            if (std::isupper(static_cast<unsigned char>(c)))
                xvfb::toucheAvec("Shift_L", std::string(1, char(std::tolower(c))).c_str());
            else if (c == ' ')
                xvfb::touche("space");
            else if (c == ',')
                xvfb::touche("comma");
            else
                xvfb::touche(std::string(1, c).c_str());
        }
    }
    // A text over a panel row's text, then Enter: done once the state
    // shows the row so.
    void rangee(int n, const std::string& texte)
    {
        cliquer(QString("Text11(%1)").arg(n));
        xvfb::toucheAvec("Control_L", "a");
        frapper(texte);
        xvfb::touche("Return");
        EXPECT_TRUE(attendre([&](const QJsonObject& e) {
            return e["panel"].toObject()["rows"].toArray()[n].toObject()["text"].toString().trimmed() ==
                   QString::fromStdString(texte);
        })) << "row "
            << n;
    }
    // A text over a cell of the window page, then Enter: done once the
    // state shows the cell so.
    void cellule(int n, const std::string& texte)
    {
        cliquer(QString("Text4(%1)").arg(n));
        xvfb::toucheAvec("Control_L", "a");
        frapper(texte);
        xvfb::touche("Return");
        EXPECT_TRUE(attendre([&](const QJsonObject& e) {
            return e["window"].toObject()["cells"].toArray()[n].toString().trimmed() ==
                   QString::fromStdString(texte);
        })) << "cell "
            << n;
    }
    void ongletconcepteur(int onglet) { pageconcepteur(onglet); }
    // An element of a type made from the toolbox on the window surface, at a place.
    void creer(int type, int x, int y)
    {
        cliquer("Toolbar8(listcom)");
        cliquer(QString("Toolbar7(A%1)").arg(type + 1));
        ASSERT_TRUE(
            attendre([type](const QJsonObject& e) { return e["panel"].toObject()["type"].toInt() == type; }));
        ASSERT_TRUE(creerelement(type, 1));
        rangee(2 + (type == 0 ? 1 : 0), std::to_string(x));
        rangee(3 + (type == 0 ? 1 : 0), std::to_string(y));
        ASSERT_TRUE(attendre([=](const QJsonObject& e) {
            const QJsonObject o = element(e, type, 1);
            return o["Left"].toDouble() == x && o["Top"].toDouble() == y;
        }));
    }
    // The designer started again on a program file, open in its editor.
    void concevoir(const std::vector<std::string>& scripts)
    {
        Vexo::initsyntaxe();
        std::string paquet;
        ASSERT_TRUE(packer::compresserOctets(Module1::textetravail(0, scripts, nullptr), paquet));
        QFile f(dossier.filePath("prog.bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(paquet.data(), qint64(paquet.size()));
        f.close();
        processus.kill();
        processus.waitForFinished(10000);
        QFile::remove(etat);
        processus.start(
            QStringLiteral(TARVO_BINARY_DIR "/bin/vexo-harness"),
            {"--designer", "--timeout", "600", "--dir", dossier.filePath("donnees"), f.fileName()});
        ASSERT_TRUE(processus.waitForStarted(10000));
        attendreconcepteur();
    }
    // The first script of the program file as the bank now holds it.
    std::string premierscript()
    {
        QDirIterator it(dossier.filePath("donnees"), {"prog.bin"}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? xvfb::premierscript(it.next()) : std::string();
    }
    // A plain window of 420 x 260 on the window page.
    void fenetreclassique()
    {
        ongletconcepteur(0);
        liste("Combo26", -3);
        ASSERT_TRUE(
            attendre([](const QJsonObject& e) { return e["window"].toObject()["kind"].toInt() == 0; }));
        cellule(0, "420");
        cellule(1, "260");
    }
    // Does the action, then confirms the choice box it opens with its
    // first button.
    void confirmer(const std::function<void()>& action)
    {
        const std::size_t fenetres = xvfb::fenetresMontrees().size();
        action();
        const QRect choix = attendredialogue(fenetres);
        ASSERT_TRUE(choix.isValid());
        xvfb::cliquer(QPoint(choix.center().x(), choix.top() + choix.height() / 4));
    }
    static QString editeur(const QJsonObject& e) { return e["editor"].toObject()["text"].toString(); }
    // The top-most window of the screen: a box the designer opened, the running window.
    static QRect dialogue()
    {
        const std::vector<unsigned long> f = xvfb::fenetresMontrees();
        return f.empty() ? QRect() : xvfb::geometrieX(f.back());
    }
    static QRect rect(const QJsonObject& o)
    {
        return {o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt()};
    }
};

TEST_F(Generation, DesignedWindowRunsWithItsEventBlock)
{
    ASSERT_NO_FATAL_FAILURE(fenetreclassique());

    // The three elements on the surface; the button runs block 2 of script 10.
    ongletconcepteur(1);
    QJsonObject e = lire();
    ASSERT_NO_FATAL_FAILURE(creer(0, 20, 30));
    rangee(7, "Oui, merci");
    rangee(14, "10");
    rangee(15, "2");
    ASSERT_TRUE(attendre([](const QJsonObject& e) {
        return element(e, 0, 1)["record"].toString().contains("Oui, merci");
    })) << element(lire(), 0, 1)["record"].toString().toStdString();
    ASSERT_NO_FATAL_FAILURE(creer(6, 20, 100));
    rangee(8, "Nom");
    ASSERT_NO_FATAL_FAILURE(creer(2, 20, 160));
    rangee(8, "vide");
    e = lire();
    const QRect visu = controle("VisuBase");
    xvfb::garder(xvfb::capturer(visu), "generation_apercu");

    // "Script", confirmed with the choice box's first button.
    ASSERT_NO_FATAL_FAILURE(confirmer([&] { cliquer("btoolbar17(46)"); }));
    ASSERT_TRUE(attendre([](const QJsonObject& e) { return !e["generated"].toString().isEmpty(); }));
    e = lire();
    const QString bloc = e["generated"].toString();
    EXPECT_EQ(e["editor"].toObject()["text"].toString(), bloc); // no program: the block is the editor's text
    EXPECT_TRUE(bloc.startsWith("SUBROUTINE(0)\r\n")) << bloc.toStdString();
    EXPECT_TRUE(bloc.endsWith("ENDSUB(A)")) << bloc.toStdString();
    for (const char* mot : {"COMMANDBUTTON(", "TEXTBOX(", "LABEL("})
        EXPECT_TRUE(bloc.contains(mot)) << mot;

    // The program: the block, an entry block, the button's block.
    const std::string programme =
        bloc.toStdString() +
        "\r\n!\r\nSUBROUTINE(1)\r\n\tCALL(B,0)\r\nENDSUB(A)\r\n!\r\nSUBROUTINE(2)\r\n"
        "\tTEXTBOX(G,1,1,saisi$)\r\n\tLABEL(E,1,1,saisi$)\r\n\tclics=clics+1\r\nENDSUB(A)\r\n";
    processus.kill();
    processus.waitForFinished(10000);
    lancer({programme});
    QJsonObject r = attendrefenetre();
    ASSERT_FALSE(Programme::element(r, "COMMANDBUTTON", 1).isEmpty())
        << QJsonDocument(r).toJson().toStdString();
    EXPECT_EQ(texte(r, "COMMANDBUTTON", 1), "Oui, merci");
    EXPECT_EQ(texte(r, "LABEL", 1), "vide");
    EXPECT_EQ(texte(r, "TEXTBOX", 1), "Nom");
    const QJsonObject bouton = Programme::element(r, "COMMANDBUTTON", 1);
    // The frame: the running window is as large as the preview, and the
    // button stands as far from its corner (the preview's title bar is one
    // pixel taller than the running window's).
    const QRect cadre = dialogue();
    EXPECT_EQ(cadre.size(), visu.size());
    const QPoint ecart = rect(bouton).topLeft() - cadre.topLeft(),
                 ecartconcu = rect(element(e, 0, 1)).topLeft() - visu.topLeft();
    EXPECT_LE((ecart - ecartconcu).manhattanLength(), 1)
        << ecart.x() << "," << ecart.y() << " " << ecartconcu.x() << "," << ecartconcu.y();
    xvfb::garder(xvfb::capturer(cadre), "generation_fenetre");

    // Sizes and places as designed: each element's size, and its place
    // from the button's, are those of the preview.
    const QRect b0 = rect(element(e, 0, 1));
    for (auto [type, genre] :
         {std::pair{0, "COMMANDBUTTON"}, std::pair{6, "TEXTBOX"}, std::pair{2, "LABEL"}}) {
        const QRect concu = rect(element(e, type, 1)), execute = rect(Programme::element(r, genre, 1));
        EXPECT_EQ(execute.size(), concu.size()) << genre;
        EXPECT_EQ(execute.topLeft() - rect(bouton).topLeft(), concu.topLeft() - b0.topLeft()) << genre;
    }

    // A text typed into the box, then a click on the button: its block copies it into the label.
    xvfb::cliquer(centre(r, "TEXTBOX", 1));
    xvfb::toucheAvec("Control_L", "a");
    frapper("bonjour");
    xvfb::cliquer(centre(r, "COMMANDBUTTON", 1));
    ASSERT_TRUE(attendrevar("clics", 1));
    r = lireetat();
    EXPECT_EQ(vartexte(r, "saisi$"), "bonjour");
    EXPECT_EQ(texte(r, "LABEL", 1), "bonjour");
    xvfb::garder(xvfb::capturer(cadre), "generation_clic");
}

TEST_F(Generation, RightClickOpensTheBlockAndScriptWritesIntoTheOpenProgram)
{
    ASSERT_NO_FATAL_FAILURE(concevoir({"!\tessai\r\nSUBROUTINE(1)\r\n\tCALL(B,0)\r\nENDSUB(A)\r\n"}));
    ASSERT_TRUE(
        attendre([](const QJsonObject& e) { return e["editor"].toObject()["script"].toInt() == 10; }));
    ASSERT_NO_FATAL_FAILURE(fenetreclassique());
    ongletconcepteur(1);
    ASSERT_NO_FATAL_FAILURE(creer(0, 20, 30));
    rangee(14, "10");
    rangee(15, "2");
    ASSERT_TRUE(attendre([](const QJsonObject& e) {
        return element(e, 0, 1)["record"].toString().contains("|10:2|");
    })) << element(lire(), 0, 1)["record"].toString().toStdString();

    // A right click on the button: script 10 in the editor, its block 2 appended and compiled.
    const QRect b = rect(element(lire(), 0, 1));
    xvfb::deplacer(b.center());
    ASSERT_TRUE(puis([] { xvfb::appuyer(3); })) << "the tracker did not take the button";
    xvfb::relacher(3);
    const std::string entree = "SUBROUTINE(1)\r\n\tCALL(B,0)\r\nENDSUB(A)";
    const std::string squelette =
        "!\tessai\r\n" + entree + "\r\n!\r\n!\tCOMMANDBUTTON  1  Fixe\r\n!\r\nSUBROUTINE(2)\r\nENDSUB(A)";
    ASSERT_TRUE(attendre([&](const QJsonObject& e) { return editeur(e).toStdString() == squelette; }))
        << editeur(lire()).toStdString();
    // The designer gave way to the editor.
    bool apercuvu = true;
    for (const QJsonValue v : lire()["controls"].toArray())
        if (v.toObject()["name"].toString() == "VisuBase")
            apercuvu = v.toObject()["visible"].toBool();
    EXPECT_FALSE(apercuvu);
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "generation_bloc");

    // Back to the designer, "Script" on the window page: the block goes in
    // front of the entry block, script 10 is compiled and the program stored.
    // The designer comes back on its window page, its tab bar where the
    // editor's stood and its "Script" button drawn.
    cliqueretvoir(controle("TabStrip2(5)").center(), controle("Onglet3").united(controle("btoolbar17(9)")));
    pagecourante = 0;
    ongletconcepteur(0);
    const std::size_t fenetres = xvfb::fenetresMontrees().size();
    ASSERT_NO_FATAL_FAILURE(confirmer([&] { cliquer("btoolbar17(9)"); }));
    const QRect message = attendredialogue(fenetres, dernierdialogue);
    ASSERT_TRUE(message.isValid());
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "generation_ecrit");
    xvfb::cliquer(message.center());
    ASSERT_TRUE(attendre([](const QJsonObject& e) { return !e["generated"].toString().isEmpty(); }));
    const std::string bloc = lire()["generated"].toString().toStdString();
    const std::string attendu =
        "!\tessai\r\n" + bloc + "\r\n!\r\n" + squelette.substr(std::string("!\tessai\r\n").size());
    ASSERT_TRUE(attendre([&](const QJsonObject& e) { return editeur(e).toStdString() == attendu; }))
        << editeur(lire()).toStdString();
    EXPECT_EQ(premierscript(), attendu + "\r\n");
}

// A program whose design block holds lines of the user's own (a title and
// two labels): "Script", confirmed with Return, asks before they go, naming
// how many; Return there keeps them, "Remplacer le bloc" lets them go.
TEST_F(Generation, ScriptAsksBeforeTheUsersOwnLinesGo)
{
    const std::string propres = "\tWINDOW(D,Bonjour)\r\n"
                                "\tLABEL(A,1,1,10,10,100,20,Arial,9,Un,0,0,0,16777215,0,0,0)\r\n"
                                "\tLABEL(A,1,2,10,40,100,20,Arial,9,Deux,0,0,0,16777215,0,0,0)\r\n";
    const std::string programme = "!\tessai\r\nSUBROUTINE(0)\r\n" + propres +
                                  "ENDSUB(A)\r\n!\r\nSUBROUTINE(1)\r\n\tCALL(B,0)\r\nENDSUB(A)";
    ASSERT_NO_FATAL_FAILURE(concevoir({programme + "\r\n"}));
    ASSERT_TRUE(attendre([&](const QJsonObject& e) { return editeur(e).toStdString() == programme; }))
        << editeur(lire()).toStdString();
    ASSERT_NO_FATAL_FAILURE(fenetreclassique());
    ongletconcepteur(1);
    ASSERT_NO_FATAL_FAILURE(creer(0, 20, 30));

    // "Script", Return: the same choice box again, taller by its question.
    const auto question = [&] {
        const std::size_t fenetres = xvfb::fenetresMontrees().size();
        cliquer("btoolbar17(46)");
        const QRect confirmation = attendredialogue(fenetres);
        EXPECT_TRUE(confirmation.isValid());
        xvfb::touche("Return");
        QRect q;
        EXPECT_TRUE(xvfb::attendre([&] {
            const auto v = xvfb::fenetresMontrees();
            dernierdialogue = v.size() > fenetres && xvfb::aLeClavier(v.back()) ? v.back() : 0;
            q = dernierdialogue ? xvfb::geometrieX(dernierdialogue) : QRect();
            return q.height() > confirmation.height();
        })) << "no question";
        return std::pair{q, fenetres};
    };
    const auto [boite, fenetres] = question();
    (void)boite;
    ASSERT_FALSE(HasFailure());
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "generation_question");
    xvfb::touche("Return"); // "Annuler", the first button
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::fenetresMontrees().size() == fenetres; }));
    ASSERT_TRUE(attendre([&](const QJsonObject& e) { return !e["generated"].toString().isEmpty(); }));
    EXPECT_EQ(editeur(lire()).toStdString(), programme);

    // Again, "Remplacer le bloc", the second button: the block is the
    // design's, written, compiled and stored, which a message says.
    const auto [encore, avant] = question();
    ASSERT_FALSE(HasFailure());
    xvfb::cliquer(QPoint(encore.center().x(), encore.bottom() - encore.height() / 5));
    const QRect message = attendredialogue(avant, dernierdialogue);
    ASSERT_TRUE(message.isValid());
    xvfb::cliquer(message.center());
    ASSERT_TRUE(attendre([](const QJsonObject& e) {
        return editeur(e).contains("COMMANDBUTTON(") && !editeur(e).contains("WINDOW(D,Bonjour)");
    })) << editeur(lire()).toStdString();
    EXPECT_FALSE(editeur(lire()).contains("LABEL("));
}

} // namespace
