// The list and value gadgets in the run-time window under a real X
// server: vexo-harness --window runs the program, its state file says where
// the elements stand, and the real pointer and keyboard act on them.
#include "tests/xvfb/programme_x.h"

namespace
{

// Label 1 of the sheet at (20, 20): the origin of the sheet on the screen,
// and a "button" whose click runs block 9 of script 20 (the tests that do
// not use it make it count the clicks in `valide`).
const char* const ouverture =
    "WINDOW(A, 700, 520)\nWINDOW(D,Essai des listes)\n"
    "LABEL(A, 0, 1, 20, 20, 100, 24, Arial, 10,Valider, 2, 1, 1, 14737632, 0, 20, 9)\n";

class Gadgets : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    QProcess processus;
    QString etat;

    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
    }
    void TearDown() override
    {
        if (processus.state() != QProcess::NotRunning) {
            processus.kill();
            processus.waitForFinished(10000);
        }
    }
    // The load script (after the opening) and script 20, written in
    // Windows-1252; the French locale, as a French desktop has it.
    void lancer(const std::string& chargement, const std::string& evenements)
    {
        QStringList arguments = {"--window", "--timeout", "120"};
        const std::string sources[] = {ouverture + chargement, evenements};
        for (int i = 0; i < 2; ++i) {
            const QString nom = dossier.filePath(QString("s%1.vx").arg(i));
            QFile f(nom);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(sources[i].data(), static_cast<qint64>(sources[i].size()));
            arguments << nom;
        }
        etat = dossier.filePath("etat.json");
        QProcessEnvironment env = xvfb::environnementharness(dossier, etat);
        env.insert("LC_ALL", "fr_FR.UTF-8");
        processus.setProcessEnvironment(env);
        processus.start(QStringLiteral(TARVO_BINARY_DIR "/bin/vexo-harness"), arguments);
        ASSERT_TRUE(processus.waitForStarted(10000));
        ASSERT_TRUE(xvfb::attendre(
            [&] { return xvfb::fenetremontree(lireetat()) && xvfb::auRepos(processus.processId()); }, 30000))
            << "the window did not show";
        origine = rectangle("LABEL", 1).topLeft() - QPoint(20, 20);
    }
    QJsonObject lireetat() const
    {
        QFile f(etat);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    // The screen rectangle of an element of the registry.
    QRect rectangle(const char* genre, int index) const
    {
        for (const QJsonValue v : lireetat()["elements"].toArray()) {
            const QJsonObject o = v.toObject();
            if (o["kind"].toString() == genre && o["index"].toInt() == index)
                return {o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt()};
        }
        return {};
    }
    // A point of the sheet on the screen.
    QPoint ecran(int x, int y) const { return origine + QPoint(x, y); }
    double var(const char* nom) const { return lireetat()["vars"].toObject()[nom].toDouble(-1); }
    QString texte(const char* nom) const { return lireetat()["vars"].toObject()[nom].toString(); }
    // The variable at the value, and the run that wrote it over (see
    // xvfb::Programme::attendrevar).
    bool attendrevar(const char* nom, double valeur, int ms = 60000)
    {
        return xvfb::attendre([&] { return var(nom) == valeur; }, ms) &&
               xvfb::attendre([&] { return xvfb::auRepos(processus.processId()); });
    }
    static void doubleclic(QPoint p) { xvfb::doubleCliquer(p); }
    void finir()
    {
        xvfb::touche("Escape");
        EXPECT_TRUE(processus.state() == QProcess::NotRunning || processus.waitForFinished(30000));
    }

    QPoint origine;
};

// Choosing an entry runs the combo's block, and a variable bound to the
// combo reads the choice.
TEST_F(Gadgets, ChoosingInAComboRunsItsBlockAndTheBoundVariableReadsIt)
{
    lancer("COMBOBOX(A, 0, 1, 20, 60, 200, Arial, 10, 16777215, 0, 20, 1)\nCOMBOBOX(Z, 0, 1, "
           "1,Cahier:Crayon:Gomme)\n"
           "ALIAS(C, choix$, 0, 1, 1, r)\nALIAS(E, 1)\n",
           "SUBROUTINE(1)\nfois = fois + 1\nlu$(X,choix$)\nENDSUB(A)\n");
    const QRect r = rectangle("COMBOBOX", 1);
    ASSERT_FALSE(r.isNull());
    // The arrow opens the list, a window of its own.
    const std::size_t fenetres = xvfb::fenetresMontrees().size();
    xvfb::cliquer(QPoint(r.right() - 8, r.center().y()));
    // Once open, the list takes the keys.
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::fenetresMontrees().size() > fenetres; }));
    xvfb::touche("Down"); // from Cahier to Crayon
    xvfb::touche("Return");
    ASSERT_TRUE(attendrevar("fois", 1));
    EXPECT_EQ(texte("lu$"), "Crayon");
    finir();
}

// A double click on a row runs the list's block; on the final empty row,
// nothing; a double click while the block still runs is lost. The click on
// "Valider" comes to the program after them: once its block has run, they
// have been dealt with.
TEST_F(Gadgets, DoubleClicksOnListRows)
{
    lancer("LISTBOX(A, 0, 1, 20, 60, 200, 120, Arial, 10, 1, 16777215, 0, 20, 2)\nLISTBOX(Z, 0, 1, "
           "1,Paris:Lyon)\n",
           "SUBROUTINE(2)\nfois = fois + 1\nLISTBOX(G, 0, 1, n, t$)\nCLOCK(A, 1500)\nENDSUB(A)\n"
           "SUBROUTINE(9)\nvalide = valide + 1\nENDSUB(A)\n");
    const QRect r = rectangle("LISTBOX", 1);
    ASSERT_FALSE(r.isNull());
    const int ligne = 16; // Arial 10 rows are about 16 pixels high
    doubleclic(r.topLeft() + QPoint(40, ligne / 2 + 2));
    doubleclic(r.topLeft() + QPoint(40, ligne + ligne / 2 + 2)); // during the block: lost
    ASSERT_TRUE(attendrevar("fois", 1));
    EXPECT_EQ(texte("t$"), "Paris");
    doubleclic(r.topLeft() + QPoint(40, 2 * ligne + ligne / 2 + 2)); // the empty row
    xvfb::cliquer(ecran(70, 32));
    ASSERT_TRUE(attendrevar("valide", 1));
    EXPECT_EQ(var("fois"), 1);
    finir();
}

// Ticking boxes of a check list: the list's click runs its block, which
// reads the boxes back with T.
TEST_F(Gadgets, TickedBoxesOfACheckListAreReadBack)
{
    lancer("LISTBOXCASE(A, 0, 1, 20, 60, 200, 100, Arial, 10, 1, 16777215, 0)\n"
           "LISTBOXCASE(X, 0, 1, 1,Express:Cadeau:Facture)\nLISTBOXCASE(W, 0, 1, 20, 3)\n",
           "SUBROUTINE(3)\nfois = fois + 1\nLISTBOXCASE(T, 0, 1, 0, a)\nLISTBOXCASE(T, 0, 1, 1, b)\n"
           "LISTBOXCASE(T, 0, 1, 2, c)\nENDSUB(A)\n");
    const QRect r = rectangle("LISTBOXCASE", 1);
    ASSERT_FALSE(r.isNull());
    const int ligne = 16;
    xvfb::cliquer(r.topLeft() + QPoint(10, ligne / 2 + 2));
    ASSERT_TRUE(attendrevar("fois", 1));
    xvfb::cliquer(r.topLeft() + QPoint(10, 2 * ligne + ligne / 2 + 2));
    ASSERT_TRUE(attendrevar("fois", 2));
    EXPECT_EQ(var("a"), 1);
    EXPECT_EQ(var("b"), 0);
    EXPECT_EQ(var("c"), 1);
    finir();
}

TEST_F(Gadgets, ACoolListDoubleClickRunsItsTag)
{
    lancer("COOLLIST(A, 0, 1, 20, 60, 200, 100, 0, 1, Arial, 10, 0, 16777215, 20, 4)\n"
           "COOLLIST(E, 0, 1,Premier, 1, 1)\nCOOLLIST(E, 0, 1,Second, 2, 2)\n",
           "SUBROUTINE(4)\nfois = fois + 1\nCOOLLIST(H, 0, 1, choix)\nENDSUB(A)\n");
    const QRect r = rectangle("COOLLIST", 1);
    ASSERT_FALSE(r.isNull());
    doubleclic(r.topLeft() + QPoint(60, 24));
    ASSERT_TRUE(attendrevar("fois", 1));
    EXPECT_EQ(var("choix"), 1);
    finir();
}

// The slider runs nothing; the "button" reads its new value with I (and
// its block has run once: the slider did not run it).
TEST_F(Gadgets, ADraggedSliderIsReadByTheButton)
{
    lancer("SLIDER(A, 0, 1, 20, 60, 220, 30)\nSLIDER(F, 0, 1, 0, 10)\n",
           "SUBROUTINE(9)\nSLIDER(I, 0, 1, valeur)\nlu = lu + 1\nENDSUB(A)\n");
    const QRect r = rectangle("SLIDER", 1);
    ASSERT_FALSE(r.isNull());
    xvfb::glisser(QPoint(r.left() + 8, r.top() + 10), QPoint(r.left() + r.width() * 7 / 10, r.top() + 10));
    xvfb::cliquer(ecran(70, 32));
    ASSERT_TRUE(xvfb::attendre([&] { return var("lu") >= 1; }));
    EXPECT_GE(var("valeur"), 6);
    EXPECT_LE(var("valeur"), 8);
    finir();
    const QJsonObject fin = QJsonDocument::fromJson(processus.readAllStandardOutput()).object();
    EXPECT_EQ(fin["vars"].toObject()["lu"].toDouble(), 1);
}

// An arrow of a scroll bar and of an up-down runs the element's block
// with the new value.
TEST_F(Gadgets, ArrowsOfScrollBarsAndUpDownsRunTheirTags)
{
    lancer("HSCROLLBAR(A, 0, 1, 20, 60, 200, 18, 20, 5)\nHSCROLLBAR(K, 0, 1, 0, 50, 5)\n"
           "UPDOWNV(A, 0, 1, 20, 100, 40, 20, 6)\nUPDOWNV(K, 0, 1, 0, 9)\n",
           "SUBROUTINE(5)\nbarre = barre + 1\nHSCROLLBAR(N, 0, 1, vb)\nENDSUB(A)\n"
           "SUBROUTINE(6)\nfleche = fleche + 1\nUPDOWNV(N, 0, 1, vf)\nENDSUB(A)\n");
    const QRect b = rectangle("HSCROLLBAR", 1), u = rectangle("UPDOWNV", 1);
    ASSERT_FALSE(b.isNull());
    ASSERT_FALSE(u.isNull());
    xvfb::cliquer(QPoint(b.right() - 6, b.center().y()));
    ASSERT_TRUE(attendrevar("barre", 1));
    EXPECT_EQ(var("vb"), 5); // one step of 5
    xvfb::cliquer(QPoint(u.center().x(), u.top() + 6));
    ASSERT_TRUE(attendrevar("fleche", 1));
    EXPECT_EQ(var("vf"), 1);
    finir();
}

// A click on a day of the calendar runs its tag, and M gives that day.
// June 2022 begins on a Wednesday: Thursday of the third row is the 16th.
TEST_F(Gadgets, AClickedCalendarDayIsReadByM)
{
    lancer("MONTHVIEW(A, 0, 20, 60, 0, 1, Arial, 9, 20, 7)\nMONTHVIEW(S, 0, 1, 6, 2022, r)\n",
           "SUBROUTINE(7)\nfois = fois + 1\nMONTHVIEW(M, 0, jour, mois, an)\nENDSUB(A)\n");
    // Cells of about 33 x 18 pixels under a title and a header of 48 pixels.
    xvfb::cliquer(ecran(20 + 16 + 33 * 3, 60 + 48 + 18 * 2));
    ASSERT_TRUE(attendrevar("fois", 1));
    EXPECT_EQ(var("jour"), 16);
    EXPECT_EQ(var("mois"), 6);
    EXPECT_EQ(var("an"), 2022);
    finir();
}

// A date typed in the picker, ended by Enter, is read back by O.
TEST_F(Gadgets, ATypedDateIsReadBackByO)
{
    lancer(
        "DTPICKER(A, 0, 20, 60, 160, 26, Arial, 10, 20, 8)\n",
        "SUBROUTINE(8)\nfois = fois + 1\nDTPICKER(O, 0, 0, t$)\nDTPICKER(M, 0, jour, mois, an)\nENDSUB(A)\n");
    xvfb::cliquer(ecran(20 + 12, 60 + 13));
    // The day selected, then the date typed section after section.
    xvfb::touche("Home");
    xvfb::toucheAvec("Shift_L", "Right");
    xvfb::toucheAvec("Shift_L", "Right");
    for (const char* k : {"2", "5", "1", "2", "2", "0", "2", "5"}) // a full section moves to the next
        xvfb::touche(k);
    xvfb::touche("Return");
    ASSERT_TRUE(attendrevar("fois", 1));
    EXPECT_EQ(var("jour"), 25);
    EXPECT_EQ(var("mois"), 12);
    EXPECT_EQ(var("an"), 2025);
    EXPECT_EQ(texte("t$"), "25/12/2025");
    finir();
}

// An order form with every list and value gadget: each shows inside the
// window; the capture is kept for a person to look at (TARVO_CAPTURES).
TEST_F(Gadgets, AnOrderFormWithEveryGadget)
{
    lancer("WINDOW(D,Commande de fournitures)\nLABEL(E, 0, 1,Commander)\n"
           "LABEL(A, 0, 2, 20, 60, 200, 18, Arial, 9,Article :, 0, 0, 0, 15592941, 0, 0, 0)\n"
           "COMBOBOX(A, 0, 1, 20, 80, 200, Arial, 9, 16777215, 0, 0, 0)\nCOMBOBOX(Z, 0, 1, "
           "1,Cahier:Crayon:Gomme)\n"
           "COMBOBOX(H, 0, 1, 2)\n"
           "LABEL(A, 0, 3, 240, 60, 200, 18, Arial, 9,Police :, 0, 0, 0, 15592941, 0, 0, 0)\n"
           "COMBOBOX(A, 0, 2, 240, 80, 200, Arial, 9, 16777215, 0, 0, 0)\nCOMBOBOX(X, 0, 2)\n"
           "LISTBOX(A, 0, 1, 20, 112, 200, 100, Arial, 9, 1, 16777215, 0, 0, 0)\n"
           "LISTBOX(Z, 0, 1, 1,Paris:Lyon:Marseille:Bordeaux:Lille)\n"
           "LISTBOXCASE(A, 0, 1, 240, 112, 200, 100, Arial, 9, 1, 16777215, 0)\n"
           "LISTBOXCASE(B, 0, 1,Livraison express)\nLISTBOXCASE(B, 0, 1,Emballage cadeau)\nLISTBOXCASE(U, 0, "
           "1, 0, 1)\n"
           "LISTBOXLIST(A, 0, 1, 460, 60, 220, 80, Arial, 9, 1, 16777215, 0, 0, 0, 2)\n"
           "LISTBOXLIST(Z, 0, 1, 1,A1:A2:A3:B1:B2:B3)\n"
           "IMAGECOMBO(A, 1, 1, 460, 150, 220, Arial, 9, 16777215, 0, 0, 0, 0)\nIMAGECOMBO(B, 1, 1, "
           "1,Dossier, d)\n"
           "COOLLIST(A, 0, 1, 460, 184, 220, 90, 0, 1, Arial, 9, 0, 16777215, 0, 0)\n"
           "COOLLIST(E, 0, 1,Premier article, 1, 1)\nCOOLLIST(E, 0, 1,Second article, 2, 2)\n"
           "SLIDER(A, 0, 1, 20, 226, 200, 30)\nSLIDER(F, 0, 1, 0, 10)\nSLIDER(H, 0, 1, 4)\n"
           "UPDOWNH(A, 0, 1, 240, 230, 50, 22, 0, 0)\nUPDOWNV(A, 1, 1, 300, 226, 30, 0, 0)\n"
           "HSCROLLBAR(A, 0, 1, 340, 232, 100, 17, 0, 0)\nVSCROLLBAR(A, 1, 1, 680, 290, 17, 100, 0, 0)\n"
           "PROGRESSBAR(A, 0, 1, 20, 270, 200, 18, 1, 1, 0, 16777215, 14120960)\nPROGRESSBAR(L, 0, 1, 0.6)\n"
           "PROGRESSBARXP(A, 0, 1, 240, 270, 200, 18, 0, 9)\nPROGRESSBARXP(G, 0, 1, 0, 70)\n"
           "MONTHVIEW(A, 0, 20, 300, 0, 1, Arial, 9, 0, 0)\n"
           "DTPICKER(A, 1, 460, 300, 140, 24, Arial, 9, 0, 0)\n",
           "");
    const QJsonArray elements = lireetat()["elements"].toArray();
    const QRect fenetre(origine, QSize(700, 520));
    int montres = 0;
    for (const QJsonValue v : elements) {
        const QJsonObject o = v.toObject();
        if (!o["visible"].toBool())
            continue;
        ++montres;
        const QRect r(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
        EXPECT_TRUE(fenetre.contains(r)) << o["kind"].toString().toStdString() << " " << o["index"].toInt();
    }
    EXPECT_EQ(montres, 16); // the registry's elements (the calendar and the picker stand beside them)
    xvfb::garder(xvfb::capturer(fenetre.adjusted(-4, -30, 4, 4)), "formulaire_listes");
    finir();
}

} // namespace
