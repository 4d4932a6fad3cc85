// The browsing gadgets in the run-time window under a real X server: a
// drive list steering a folder list steering a file list, toolbars,
// tool-box bars, tab strips, tree and list views and grids, each clicked
// with the real pointer; the blocks their tags run read what was chosen.
#include "tests/xvfb/programme_x.h"

#include <QDir>
#include <QImage>

namespace
{

// Label 1 of the sheet at (20, 20): where the sheet stands on the screen.
const char* const ouverturevues = "WINDOW(A, 900, 640)\nWINDOW(D,Essai des vues)\n"
                                  "LABEL(A, 0, 1, 20, 20, 40, 16, Arial, 9,x, 0, 0, 0, 14737632, 0, 0, 0)\n";

class VuesSouris : public xvfb::Programme
{
protected:
    void ouvrir(const std::string& chargement, const std::string& evenements)
    {
        lancer({ouverturevues + chargement, evenements}, 120);
        attendrefenetre();
        origine = rectangle("LABEL", 1).topLeft() - QPoint(20, 20);
    }
    QRect rectangle(const char* genre, int index) const
    {
        const QJsonObject o = element(lireetat(), genre, index);
        return {o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt()};
    }
    double valeur(const char* nom) const { return var(lireetat(), nom); }
    std::string chaine(const char* nom) const { return vartexte(lireetat(), nom); }
    static void doubleclic(QPoint p) { xvfb::doubleCliquer(p); }
    // The highlighted rows of a list on the screen (their top and height,
    // found by the selection colour down the middle of the list).
    static std::pair<int, int> surbrillance(const QRect& liste)
    {
        const QImage image = xvfb::capturer(liste);
        int haut = -1, bas = -1;
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(image.width() / 3, y);
            if (c.blue() > 150 && c.red() < 110 && c.blue() - c.red() > 80) {
                if (haut < 0)
                    haut = y;
                bas = y;
            }
        }
        return {liste.top() + haut, haut < 0 ? 0 : bas - haut + 1};
    }
    // The highlighted rows once they show (a row at least `au moins` pixels high).
    static std::pair<int, int> attendresurbrillance(const QRect& liste, int aumoins)
    {
        std::pair<int, int> r;
        xvfb::attendre([&] {
            r = surbrillance(liste);
            return r.second > aumoins;
        });
        return r;
    }
    void finir()
    {
        xvfb::touche("Escape");
        EXPECT_TRUE(termine(90000));
    }
    QPoint ecran(int x, int y) const { return origine + QPoint(x, y); }

    QPoint origine;
};

// The explorer: a double-clicked folder is followed by the linked file
// list; a double-clicked file runs the block that reads its virtual path;
// a picked drive sends the folder list, and through it the file list, to
// the drive's root.
TEST_F(VuesSouris, AnExplorerFollowsDrivesFoldersAndFiles)
{
    const QString racine = dossier.filePath("arbre");
    QDir().mkpath(racine + "/Archives");
    QDir().mkpath(racine + "/Romans");
    for (const char* nom : {"Romans/chapitre1.txt", "Romans/chapitre2.txt", "notes.txt"}) {
        QFile f(racine + "/" + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const std::string chemin = "C:" + QDir::toNativeSeparators(racine).replace('/', '\\').toStdString();
    ouvrir("DRIVELISTBOX(A, 0, 1, 10, 50, 200, Arial, 9, 1, 16777215, 0, 20, 1)\n"
           "DIRLISTBOX(A, 0, 1, 10, 80, 200, 300, Arial, 9, 1, 16777215, 0, 20, 2)\n"
           "FILELISTBOX(A, 0, 1, 220, 80, 200, 300, Arial, 9, 1, 16777215, 0, 20, 3)\n"
           "DRIVELISTBOX(R, 0, 1, 2)\nDIRLISTBOX(Q, 0, 1, 2)\n"
           "DIRLISTBOX(O, 0, 1," +
               chemin + ")\nFILELISTBOX(O, 0, 1," + chemin + ")\n",
           "SUBROUTINE(1)\nlecteur = lecteur + 1\nDIRLISTBOX(P, 0, 1, dl$)\nFILELISTBOX(P, 0, 1, "
           "fl$)\nENDSUB(A)\n"
           "SUBROUTINE(2)\ndossier = dossier + 1\nFILELISTBOX(P, 0, 1, fd$)\nENDSUB(A)\n"
           "SUBROUTINE(3)\nfichier = fichier + 1\nFILELISTBOX(P, 0, 1, p$)\nFILELISTBOX(Q, 0, 1, f$)\n"
           "ENDSUB(A)\n");
    const QRect dossiers = rectangle("DIRLISTBOX", 1), fichiers = rectangle("FILELISTBOX", 1);
    ASSERT_FALSE(dossiers.isEmpty());
    // The current folder is highlighted; its sub-folders follow it.
    const auto [haut, ligne] = attendresurbrillance(dossiers, 8);
    ASSERT_GT(ligne, 8);
    doubleclic(QPoint(dossiers.left() + 60, haut + 2 * ligne + ligne / 2)); // Romans
    ASSERT_TRUE(attendrevar("dossier", 1));
    // The virtual form of the path, in lower case as the drives give it.
    EXPECT_EQ(chaine("fd$").substr(0, 6), "TEMP:\\");
    EXPECT_EQ(chaine("fd$").substr(chaine("fd$").size() - 13), "\\arbre\\romans");
    EXPECT_EQ(texte(lireetat(), "FILELISTBOX", 1), "");
    // The first file chosen by a click, then double-clicked.
    xvfb::cliquer(QPoint(fichiers.left() + 40, fichiers.top() + 6));
    const auto [hautf, lignef] = attendresurbrillance(fichiers, 6);
    ASSERT_GT(lignef, 6);
    xvfb::pauseDoubleClic();
    doubleclic(QPoint(fichiers.left() + 40, hautf + lignef / 2));
    ASSERT_TRUE(attendrevar("fichier", 1));
    EXPECT_EQ(chaine("p$"), chaine("fd$"));
    EXPECT_EQ(chaine("f$"), "chapitre1.txt");
    // C: picked again in the drive list (once open, its list takes the keys).
    const QRect lecteurs = rectangle("DRIVELISTBOX", 1);
    const std::size_t fenetres = xvfb::fenetresMontrees().size();
    xvfb::cliquer(QPoint(lecteurs.right() - 8, lecteurs.center().y()));
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::fenetresMontrees().size() > fenetres; }));
    xvfb::touche("Home");
    xvfb::touche("Return");
    ASSERT_TRUE(attendrevar("lecteur", 1));
    EXPECT_EQ(chaine("dl$"), "C:\\");
    EXPECT_EQ(chaine("fl$"), "C:\\");
    xvfb::garder(xvfb::capturer(QRect(origine, QSize(900, 640)).adjusted(-4, -30, 4, 4)), "explorateur");
    finir();
}

// An entry of a drop-down button's menu, a button of an icon toolbar and
// an item of a tool-box bar each run their block, which reads the choice.
TEST_F(VuesSouris, ToolbarMenusIconButtonsAndToolBoxItemsRunTheirBlocks)
{
    ouvrir(
        "TOOLBARLIST(A, 0, 1, 10, 50, 400, 1, 1, 0, 0, 0)\nTOOLBARLIST(G, 0, 1, 1, 0,Fichier)\n"
        "TOOLBARLIST(L, 0, 1, 1, 1,Ouvrir, 20, 4)\nTOOLBARLIST(L, 0, 1, 1, 2,Fermer, 20, 5)\n"
        "TOOLBARICON(A, 0, 1, 10, 100, 400, 1, 1, 0, 0, 0, 3)\n"
        "TOOLBARICON(L, 0, 1, 1, 5, 1,Un,Bulle un, 20, 6)\nTOOLBARICON(L, 0, 1, 2, 6, 1,Deux,Bulle deux, 20, "
        "6)\nTOOLBARICON(L, 0, 1, 3, 7, 1,Trois,Bulle trois, 20, 6)\n"
        "TOOLBOXBAR(A, 0, 1, 10, 170, 180, 250, 16777215, 0, 1, 0)\nTOOLBOXBAR(J, 0, 1, 1,b1,Livres, 20, 7, "
        "r)\nTOOLBOXBAR(K, 0, 1, 1, 1,i1,Romans, 20, 7, r)\nTOOLBOXBAR(K, 0, 1, 1, 2,i2,Essais, 20, 7, r)\n"
        "TOOLBOXBAR(J, 0, 1, 1,b2,Disques, 20, 7, r)\n",
        "SUBROUTINE(4)\nmenu = 4\nENDSUB(A)\nSUBROUTINE(5)\nmenu = 5\nENDSUB(A)\n"
        "SUBROUTINE(6)\nicone = icone + 1\nTOOLBARICON(V, 0, 1, clic)\nENDSUB(A)\n"
        "SUBROUTINE(7)\noutil = outil + 1\nTOOLBOXBAR(W, 0, 1, 0, k$, c$, n)\nENDSUB(A)\n");
    const QRect menus = rectangle("TOOLBARLIST", 1), icones = rectangle("TOOLBARICON", 1),
                outils = rectangle("TOOLBOXBAR", 1);
    ASSERT_FALSE(menus.isEmpty());
    const std::size_t fenetres = xvfb::fenetresMontrees().size();
    xvfb::cliquer(QPoint(menus.left() + 25, menus.center().y()));
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::fenetresMontrees().size() > fenetres; }));
    xvfb::touche("Down");
    xvfb::touche("Down");
    xvfb::touche("Return");
    ASSERT_TRUE(attendrevar("menu", 5));
    xvfb::cliquer(QPoint(icones.left() + 55, icones.center().y())); // "Deux"
    ASSERT_TRUE(attendrevar("icone", 1));
    EXPECT_EQ(valeur("clic"), 2);
    xvfb::cliquer(QPoint(outils.left() + 60, outils.top() + 52)); // "Essais" under the open bar
    ASSERT_TRUE(attendrevar("outil", 1));
    EXPECT_EQ(chaine("k$"), "i2");
    EXPECT_EQ(chaine("c$"), "Essais");
    EXPECT_EQ(valeur("n"), 2);
    finir();
}

// A tab of the program's own strip and a tab of a fixed vertical strip.
TEST_F(VuesSouris, TabsOfBothStripKindsRunTheirBlocks)
{
    ouvrir("TABSTRIP(A, 0, 1, 10, 50, 300, 150, 14737632, 3, 0, 0)\nTABSTRIP(B, 0, 1, 1,Auteurs, 20, 8)\n"
           "TABSTRIP(B, 0, 1, 2,Titres, 20, 8)\nTABSTRIP(B, 0, 1, 3,Prets, 20, 8)\nTABSTRIP(F, 0, 1, 1, 0)\n"
           "TABSTRIP2(A, 1, 0, 400, 50, 300, 4)\nTABSTRIP2(B, 1, 0, 1,Un, 20, 9)\n"
           "TABSTRIP2(B, 1, 0, 2,Deux, 20, 9)\nTABSTRIP2(B, 1, 0, 3,Trois, 20, 9)\n",
           "SUBROUTINE(8)\nonglet = onglet + 1\nTABSTRIP(H, 0, 1, n, t$)\nENDSUB(A)\n"
           "SUBROUTINE(9)\nvertical = vertical + 1\nTABSTRIP2(G, 1, 0, m, u$)\nENDSUB(A)\n");
    const QRect onglets = rectangle("TABSTRIP", 1);
    ASSERT_FALSE(onglets.isEmpty());
    xvfb::cliquer(QPoint(onglets.left() + 150, onglets.top() + 12)); // "Titres"
    ASSERT_TRUE(attendrevar("onglet", 1));
    EXPECT_EQ(valeur("n"), 2);
    EXPECT_EQ(chaine("t$"), "Titres");
    xvfb::cliquer(ecran(400 + 12, 50 + 60 + 30)); // tabs of 300 / 5 pixels: "Deux"
    ASSERT_TRUE(attendrevar("vertical", 1));
    EXPECT_EQ(valeur("m"), 2);
    EXPECT_EQ(chaine("u$"), "Deux");
    finir();
}

// A click on a node runs the tree's tag; once V switched the node events
// on, the node's own tag.
TEST_F(VuesSouris, TreeNodesRunTheTreeTagThenTheirOwnTag)
{
    ouvrir(
        "TREEVIEW(A, 0, 1, 10, 50, 200, 200, 1, 1, Arial, 9, 20, 10)\n"
        "TREEVIEW(P, 0, 1, r,Bibliotheque, 1, 20, 11)\nTREEVIEW(Q, 0, 1, r, a,Romans, 1, 20, 12)\n"
        "TREEVIEW(Q, 0, 1, r, b,Essais, 1, 20, 12)\n",
        "SUBROUTINE(10)\narbre = arbre + 1\nTREEVIEW(R, 0, 1, 0, t$)\nTREEVIEW(V, 0, 1, 1)\nENDSUB(A)\n"
        "SUBROUTINE(12)\nnoeud = noeud + 1\nTREEVIEW(R, 0, 1, 0, n$)\nTREEVIEW(R, 0, 1, 1, k$)\nENDSUB(A)\n");
    const QRect r = rectangle("TREEVIEW", 1);
    ASSERT_FALSE(r.isEmpty());
    const auto [haut, ligne] = std::pair{r.top() + 2, 20};
    xvfb::cliquer(QPoint(r.left() + 70, haut + ligne / 2)); // the root
    ASSERT_TRUE(attendrevar("arbre", 1));
    EXPECT_EQ(chaine("t$"), "Bibliotheque");
    const auto [hautr, ligner] = attendresurbrillance(r, 8);
    ASSERT_GT(ligner, 8);
    // Its arrow opens it: the rows below it show its children.
    const QRect dessous(r.left(), hautr + ligner, r.width(), 2 * ligner);
    const QImage ferme = xvfb::capturer(dessous);
    xvfb::cliquer(QPoint(r.left() + 10, hautr + ligner / 2));
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::capturer(dessous) != ferme; })) << "the node did not open";
    xvfb::cliquer(QPoint(r.left() + 80, hautr + ligner + ligner / 2)); // "Romans"
    ASSERT_TRUE(attendrevar("noeud", 1));
    EXPECT_EQ(chaine("n$"), "Romans");
    EXPECT_EQ(chaine("k$"), "a");
    EXPECT_EQ(valeur("arbre"), 1);
    finir();
}

// A double click on a row of a report list, on an icon of an icon list and
// on a cell of a grid: each block reads what was double-clicked.
TEST_F(VuesSouris, ListViewRowsIconsAndGridCellsRunTheirBlocks)
{
    ouvrir("LISTVIEWLIST(A, 0, 1, 10, 50, 300, 150, 1, 0, Arial, 9, 20, 12)\n"
           "LISTVIEWLIST(P, 0, 1, 0, 120, 0,Titre)\nLISTVIEWLIST(P, 0, 1, 1, 100, 0,Auteur)\n"
           "LISTVIEWLIST(Q, 0, 1, 0,Candide)\nLISTVIEWLIST(R, 0, 1, 1, 1,Voltaire)\n"
           "LISTVIEWLIST(Q, 0, 1, 0,Germinal)\nLISTVIEWLIST(R, 0, 1, 2, 1,Zola)\n"
           "LISTVIEWICON(A, 0, 1, 10, 220, 300, 100, 1, 1, 0, Arial, 9, 20, 14)\n"
           "LISTVIEWICON(P, 0, 1, 1,Pomme,p)\nLISTVIEWICON(P, 0, 1, 2,Poire,q)\n"
           "MSFLEXGRID(A, 0, 1, 340, 50, 300, 150, Arial, 9, 1, 1, 20, 13)\n"
           "MSFLEXGRID(O, 0, 1, 1, 4)\nMSFLEXGRID(O, 0, 1, 0, 3)\n"
           "MSFLEXGRID(R, 0, 1, 1, 1)\nMSFLEXGRID(S, 0, 1,12.5 kg)\n"
           "LABEL(A, 0, 2, 700, 400, 100, 24, Arial, 9,Fin, 2, 1, 1, 14737632, 0, 20, 15)\n",
           "SUBROUTINE(12)\nligne = ligne + 1\nLISTVIEWLIST(T, 0, 1, i)\nLISTVIEWLIST(U, 0, 1, i, 1, a$)\n"
           "ENDSUB(A)\n"
           "SUBROUTINE(13)\ncase = case + 1\nMSFLEXGRID(Q, 0, 1, l, c)\nMSFLEXGRID(T, 0, 1, g$)\n"
           "MSFLEXGRID(V, 0, 1, v)\nENDSUB(A)\n"
           "SUBROUTINE(14)\nicone = icone + 1\nLISTVIEWICON(R, 0, 1, j, c$, k$)\nENDSUB(A)\n"
           "SUBROUTINE(15)\nfin = 1\nENDSUB(A)\n");
    const QRect liste = rectangle("LISTVIEWLIST", 1), icones = rectangle("LISTVIEWICON", 1),
                grille = rectangle("MSFLEXGRID", 1);
    ASSERT_FALSE(liste.isEmpty());
    doubleclic(QPoint(grille.left() + 97, grille.top() + 30)); // row 1, column 1
    ASSERT_TRUE(attendrevar("case", 1));
    EXPECT_EQ(valeur("l"), 1);
    EXPECT_EQ(valeur("c"), 1);
    EXPECT_EQ(chaine("g$"), "12.5 kg");
    EXPECT_EQ(valeur("v"), 12.5);
    doubleclic(QPoint(icones.left() + 114, icones.top() + 16)); // "Poire"
    ASSERT_TRUE(attendrevar("icone", 1));
    EXPECT_EQ(valeur("j"), 2);
    EXPECT_EQ(chaine("c$"), "Poire");
    EXPECT_EQ(chaine("k$"), "q");
    doubleclic(QPoint(liste.left() + 40, liste.top() + 38)); // "Germinal", under the header
    ASSERT_TRUE(attendrevar("ligne", 1));
    EXPECT_EQ(valeur("i"), 2);
    EXPECT_EQ(chaine("a$"), "Zola");
    // The click on label 2 comes to the program after the double clicks:
    // once its block has run, every run they started has run.
    xvfb::cliquer(centre(lireetat(), "LABEL", 2));
    ASSERT_TRUE(attendrevar("fin", 1));
    for (const char* compte : {"case", "icone", "ligne"}) // one run per double click
        EXPECT_EQ(valeur(compte), 1) << compte;
    xvfb::garder(xvfb::capturer(QRect(origine, QSize(900, 640)).adjusted(-4, -30, 4, 4)), "vues");
    finir();
}

} // namespace
