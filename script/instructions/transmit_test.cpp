// TRANSMIT: the program editor's exchanges through its text box, the
// origin of the program, and the absent tools answering zeros.
#include "script/instructions/essaissysteme.h"
#include "script/instructions/images_fichiers.h"
#include "script/instructions/transmit.h"

namespace
{

// Runs TRANSMIT statements as small scripts against fake tools, then compares the script's
// variables with what the fakes hold or have recorded. A fake is reached when it is installed with
// its fixer function and outilactif holds its number, so the tests vary both to show which
// exchanges get through. The fixture resets these globals, installs the program editor's fake and
// detaches tools afterwards. Variables keep their values from one lancer to the next within a
// test, which lets a later run show that an old answer is overwritten by a zero or an empty text.
struct Editeur : Vexo::EditeurTexte {
    std::string t;
    int debut = 0, longueur = 0;
    std::string texte() override { return t; }
    // New text drops the old selection, whose offsets could lie past the end of a shorter text.
    void fixertexte(const std::string& x) override { t = x, debut = longueur = 0; }
    int debutselection() override { return debut; }
    int longueurselection() override { return longueur; }
    void selectionner(int d, int l) override { debut = d, longueur = l; }
    void remplacerselection(const std::string& x) override
    {
        // Both pieces are cut from the old text before the assignment. With "Bonjour le monde",
        // debut 8 and longueur 2, "Bonjour " + "LA" + " monde" results. debut and debut + longueur
        // must not exceed the text's length, or substr throws.
        t = t.substr(0, static_cast<std::size_t>(debut)) + x +
            t.substr(static_cast<std::size_t>(debut + longueur));
        // debut stays, so an empty selection is left in front of the inserted text, not behind it.
        longueur = 0;
    }
};

// The finder's trees and list as the finder installs them.
struct Finder : Vexo::ListeRecherche {
    std::vector<std::string> entrees{"a.jpg", "b.txt"};
    // Runs parallel to entrees: tick i belongs to entry i, so vider and ajouter change both
    // vectors together.
    std::vector<bool> coches{false, true};
    void arbre(int n, int& genre, std::string& dossier, std::string& nom) override
    {
        // The two trees give different answers for kind, folder and name, so a mix-up of the tree
        // number shows in the results.
        genre = n == 0 ? 2 : 1;
        dossier = n == 0 ? "TARVO-A:\\photos\\" : "C:\\tmp\\";
        nom = n == 0 ? "photos" : "x.txt";
    }
    int nombre() override { return int(entrees.size()); }
    // The index is not checked here, nor in fixerentree, cochee and cocher: callers must keep it
    // within 0 to nombre() - 1.
    std::string entree(int i) override { return entrees[std::size_t(i)]; }
    void fixerentree(int i, const std::string& t) override { entrees[std::size_t(i)] = t; }
    void vider() override { entrees.clear(), coches.clear(); }
    void ajouter(const std::string& t) override { entrees.push_back(t), coches.push_back(false); }
    bool cochee(int i) override { return coches[std::size_t(i)]; }
    void cocher(int i, bool oui) override { coches[std::size_t(i)] = oui; }
};

class Transmit : public essaissysteme::Fixture
{
protected:
    Editeur editeur;
    void SetUp() override
    {
        // The base fixture is set up before the globals are given their values, and TearDown
        // undoes things in the reverse order.
        Fixture::SetUp();
        Module1::outilactif = 0;
        Module1::origineexec = 6;
        Module1::retourtexte.clear();
        Module1::memotexte.clear();
        Module1::retourmode = 0;
        // The installed address is that of a member of this fixture, so it must be withdrawn
        // before the fixture object goes.
        Vexo::fixerediteurprogramme(&editeur);
    }
    void TearDown() override
    {
        Vexo::fixerediteurprogramme(nullptr);
        // A test's own fake is a local and already destroyed when this runs; the calls here just
        // clear the pointers, so that the next test starts without these tools.
        Vexo::fixerlisterecherche(nullptr);
        Vexo::fixerediteurimage(nullptr);
        Vexo::fixerbibliothequemp3(nullptr);
        Vexo::fixerediteurhtml(nullptr);
        Module1::outilactif = 0;
        Fixture::TearDown();
    }
};

TEST_F(Transmit, EditeurDeProgramme)
{
    editeur.t = "Bonjour le monde";
    // B with 8 comes before any change, so memotexte keeps the text with "le". J then selects
    // offset 8, length 2, and the two K searches between J and the writing M must leave that
    // selection alone, since M with 1, 1 replaces it by LA.
    ASSERT_EQ(
        lancer("TRANSMIT(A, 0, o)\nTRANSMIT(A, 2, o2)\nTRANSMIT(A, 1, o1)\nTRANSMIT(B, 8, x)\n"
               "TRANSMIT(J, 0, 8, 2)\nTRANSMIT(I, 0, d, l)\nTRANSMIT(M, 0, 0, 1, sel$)\nTRANSMIT(K, 0, "
               "0,MONDE, k)\n"
               "TRANSMIT(K, 0, 12,le, k2)\nTRANSMIT(L, 0, n)\nTRANSMIT(M, 0, 1, 1,LA)\nTRANSMIT(B, 1, r$)\n"
               "TRANSMIT(J, 0, 99, 5)\nTRANSMIT(I, 0, d2, l2)\nTRANSMIT(C, 7)"),
        0);
    for (auto [nom, v] : std::vector<std::pair<const char*, double>>{{"o", 2},
                                                                     {"o2", 1},
                                                                     {"o1", 0},
                                                                     {"d", 8},
                                                                     {"l", 2},
                                                                     {"k", 12},
                                                                     {"k2", 0},
                                                                     {"n", 16},
                                                                     {"d2", 16},
                                                                     {"l2", 0}})
        EXPECT_EQ(essais::nombre(nom), v) << nom;
    EXPECT_EQ(essais::texte("sel$"), "le");
    EXPECT_EQ(essais::texte("r$"), "Bonjour LA monde");
    EXPECT_EQ(Module1::retourmode, 2);
    EXPECT_EQ(Module1::memotexte, "Bonjour le monde");
    // B with 9 puts the kept text back into the box, undoing LA. B with 2 stores its text without
    // the surrounding blanks for B with 3 to read, and leaves the box as it is.
    ASSERT_EQ(lancer("TRANSMIT(B, 9, x)\nTRANSMIT(B, 2,  nouveau )\nTRANSMIT(B, 3, r$)"), 0);
    EXPECT_EQ(editeur.t, "Bonjour le monde");
    EXPECT_EQ(essais::texte("r$"), "nouveau");
    // A literal cannot receive a result: the run ends with 1 instead of 0.
    EXPECT_EQ(lancer("TRANSMIT(B, 3, \"x\")"), 1);
}

TEST_F(Transmit, OutilsAbsentsRepondentRien)
{
    ASSERT_EQ(
        lancer("TRANSMIT(D, 0, a$)\nTRANSMIT(E, 0, b$, c$)\nTRANSMIT(P, p1, p2, p3, p4, p5)\n"
               "TRANSMIT(R, 0, r, r1$, r2$)\nTRANSMIT(S, s)\nTRANSMIT(X, 0, x)\nTRANSMIT(N, 1, 3, n)\n"
               "TRANSMIT(I, 1, d, l)\nTRANSMIT(G, 0, 0, 0)\nTRANSMIT(U)\nTRANSMIT(V, ligne)\nTRANSMIT(Z, 0)\n"
               "TRANSMIT(L, 2, l2)"),
        0);
    EXPECT_EQ(essais::texte("a$"), "");
    // R's absent answer is the text "0" in its text results, unlike the empty text that D gives.
    EXPECT_EQ(essais::texte("r1$"), "0");
    EXPECT_EQ(essais::texte("r2$"), "0");
    for (const char* n : {"p1", "p5", "r", "s", "x", "n", "d", "l", "l2"})
        EXPECT_EQ(essais::nombre(n), 0) << n;
}

// While the finder is open (outilactif 2), R reads its trees and S to X
// read and change its result list; indexes outside the list do nothing.
TEST_F(Transmit, LeChercheurDeFichiers)
{
    Finder finder;
    Vexo::fixerlisterecherche(&finder);
    Module1::outilactif = 2;
    // X reads the ticks before W changes them, so x1 and x0 show the starting state. The indexes
    // 5, 9 and 7 lie outside the two entries and must be stopped before the fake's unchecked
    // vectors are indexed.
    ASSERT_EQ(lancer("TRANSMIT(R, 0, g, d$, n$)\nTRANSMIT(R, 1, g1, d1$, n1$)\nTRANSMIT(S, s)\n"
                     "TRANSMIT(T, 0, 1, t$)\nTRANSMIT(T, 1, 0,c.png)\nTRANSMIT(T, 0, 5, t5$)\n"
                     "TRANSMIT(X, 1, x1)\nTRANSMIT(X, 0, x0)\nTRANSMIT(X, 9, x9)\nTRANSMIT(W, 0, 1)\n"
                     "TRANSMIT(W, 1, 0)\nTRANSMIT(W, 7, 1)\nTRANSMIT(V,nouveau)\nTRANSMIT(S, s2)"),
              0);
    EXPECT_EQ(essais::nombre("g"), 2);
    EXPECT_EQ(essais::texte("d$"), "TARVO-A:\\photos\\");
    EXPECT_EQ(essais::texte("n$"), "photos");
    EXPECT_EQ(essais::nombre("g1"), 1);
    EXPECT_EQ(essais::texte("n1$"), "x.txt");
    EXPECT_EQ(essais::nombre("s"), 2);
    EXPECT_EQ(essais::texte("t$"), "b.txt");
    EXPECT_EQ(essais::texte("t5$"), "");
    EXPECT_EQ(essais::nombre("x1"), 1);
    EXPECT_EQ(essais::nombre("x0"), 0);
    EXPECT_EQ(essais::nombre("x9"), 0);
    // T with 1 overwrote entry 0 and V appended one. W swapped the two starting ticks, and the
    // appended entry comes in unticked.
    EXPECT_EQ(finder.entrees, (std::vector<std::string>{"c.png", "b.txt", "nouveau"}));
    EXPECT_EQ(finder.coches, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(essais::nombre("s2"), 3);
    ASSERT_EQ(lancer("TRANSMIT(U)\nTRANSMIT(S, s)"), 0);
    EXPECT_EQ(essais::nombre("s"), 0);

    // Another tool active: the finder is not reached.
    Module1::outilactif = 0;
    // The list was emptied above, so an entry added by V would show at once. d$ held a folder from
    // the first run, so its "0" is a fresh answer.
    ASSERT_EQ(lancer("TRANSMIT(V,x)\nTRANSMIT(S, s)\nTRANSMIT(R, 0, g, d$, n$)"), 0);
    EXPECT_TRUE(finder.entrees.empty());
    EXPECT_EQ(essais::texte("d$"), "0");
}

// While the MP3 player is open (outilactif 6), Y gives its folder (0) or
// the path of its library's chosen row; otherwise an empty text.
TEST_F(Transmit, LeLecteurMp3)
{
    struct : Vexo::BibliothequeMp3 {
        std::string dossier() override { return "C:\\musique"; }
        std::string cheminchoisi() override { return "c:\\musique\\o\\orage - pluie.mp3"; }
    } bibliotheque;
    Vexo::fixerbibliothequemp3(&bibliotheque);
    Module1::outilactif = 6;
    ASSERT_EQ(lancer("TRANSMIT(Y, 0, d$, x$)\nTRANSMIT(Y, 2, c$, x$)"), 0);
    EXPECT_EQ(essais::texte("d$"), "C:\\musique");
    EXPECT_EQ(essais::texte("c$"), "c:\\musique\\o\\orage - pluie.mp3");
    // The player stays installed and just the tool number changes. c$ still holds the path, so the
    // empty text below proves that Y writes its result even when the player is not addressed.
    Module1::outilactif = 2;
    ASSERT_EQ(lancer("TRANSMIT(Y, 2, c$, x$)"), 0);
    EXPECT_EQ(essais::texte("c$"), "");
}

} // namespace

// The image editor as it installs itself: the exchange files read and
// written with its picture, its frame and its chooser's folder and name.
struct EditeurImages : Vexo::EditeurImage {
    QImage image;
    std::vector<std::string> appels;
    bool cadrevisible = false;
    std::string dossier, nom;
    static std::string fichier(int16_t a)
    {
        // Any value but 0 names image.bmp, so 1 and 7 mean the same file.
        return Module1::dossiertemporaire + (a != 0 ? "\\image.bmp" : "\\transmit.bmp");
    }
    void opimage5(int16_t a) override
    {
        // The call is noted before the file is looked for, so appels shows the request even when
        // there is nothing to load; the picture then stays as it was.
        appels.push_back("5:" + std::to_string(a));
        if (fichiers::existe(fichier(a)))
            image = Vexo::lireimage(fichier(a));
    }
    void opimage3(int16_t a) override
    {
        appels.push_back("3:" + std::to_string(a));
        Vexo::sauveimage(image, fichier(a), 1, 75);
    }
    bool cadre(double& g, double& h, double& l, double& ht) override
    {
        // The outputs are filled even when the frame is hidden, so P must go by the returned value
        // to answer zeros. The fractions show the rounding: 10.4 becomes 10 and 20.6 becomes 21,
        // where truncation would give 20.
        g = 10.4, h = 20.6, l = 30, ht = 40;
        return cadrevisible;
    }
    std::string vimage1() override { return dossier; }
    std::string vimage2() override { return nom; }
};

QImage uni(int l, int h, QRgb c)
{
    // In this 32-bit format a pixel's value is the colour itself, which is what fill with a QRgb
    // needs; an indexed format would take the number as a palette index.
    QImage i(l, h, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

// While the image editor is open (outilactif 4), N carries pictures between
// a surface and the editor, O has the editor load or write image.bmp, P
// reads its frame and Q its chooser's folder and name.
TEST_F(Transmit, LEditeurDImages)
{
    EditeurImages e;
    Vexo::fixerediteurimage(&e);
    Module1::outilactif = 4;
    hote.surfaces[3] = uni(4, 2, qRgb(255, 0, 0));
    // The picture of surface 3 goes through transmit.bmp into the editor. Surface 9 holds none, so
    // the second N answers 0 and the editor keeps the 4 by 2 picture checked below.
    ASSERT_EQ(lancer("TRANSMIT(N, 1, 3, n1)\nTRANSMIT(N, 1, 9, n3)\nTRANSMIT(P, p1, p2, p3, p4, p5)"), 0);
    EXPECT_EQ(essais::nombre("n1"), 1);
    EXPECT_EQ(e.image.size(), QSize(4, 2));
    EXPECT_EQ(e.image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(essais::nombre("n3"), 0); // an empty surface
    // transmit.bmp is removed once the exchange is over; image.bmp, written by O further down,
    // stays.
    EXPECT_FALSE(fichiers::existe(EditeurImages::fichier(0)));
    for (const char* p : {"p1", "p2", "p5"})
        EXPECT_EQ(essais::nombre(p), 0) << p;

    e.image = uni(5, 5, qRgb(0, 0, 255));
    e.cadrevisible = true;
    e.dossier = Module1::dossiertemporaire + "\\";
    e.nom = "a.png";
    // Forgets the loads of the first run, so that the list compared below holds the second run's
    // calls alone.
    e.appels.clear();
    ASSERT_EQ(
        lancer("TRANSMIT(N, 0, 7, n2)\nTRANSMIT(O, 0)\nTRANSMIT(O, 7)\nTRANSMIT(P, p1, p2, p3, p4, p5)\n"
               "TRANSMIT(Q, q, d$, f$)"),
        0);
    EXPECT_EQ(essais::nombre("n2"), 1);
    EXPECT_EQ(hote.surfaces[7].size(), QSize(5, 5));
    EXPECT_EQ(hote.surfaces[7].pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_FALSE(fichiers::existe(EditeurImages::fichier(0)));
    // N with 0 has the editor write transmit.bmp ("3:0"). O with 0 writes image.bmp ("3:1") and O
    // with 7 loads it ("5:1"), the 7 reaching the editor as 1.
    EXPECT_EQ(e.appels, (std::vector<std::string>{"3:0", "3:1", "5:1"}));
    EXPECT_TRUE(fichiers::existe(EditeurImages::fichier(1)));
    const double cadre[] = {1, 10, 21, 30, 40};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(essais::nombre(("p" + std::to_string(i + 1)).c_str()), cadre[i]) << i;
    EXPECT_EQ(essais::nombre("q"), 1);
    EXPECT_EQ(essais::texte("f$"), "a.png");
    EXPECT_FALSE(essais::texte("d$").empty());
    EXPECT_EQ(lancer("TRANSMIT(Q, q, \"x\", f$)"), 1);

    // Another tool addresses the scripts: nothing reaches the editor.
    Module1::outilactif = 0;
    e.appels.clear();
    ASSERT_EQ(lancer("TRANSMIT(N, 0, 7, n4)\nTRANSMIT(O, 1)\nTRANSMIT(Q, q, d$, f$)"), 0);
    EXPECT_EQ(essais::nombre("n4"), 0);
    EXPECT_EQ(essais::nombre("q"), 0);
    EXPECT_EQ(essais::texte("d$"), "");
    EXPECT_TRUE(e.appels.empty());
    // e is a local and is destroyed before TearDown runs, so it is withdrawn while it still
    // exists.
    Vexo::fixerediteurimage(nullptr);
}

// A tool whose text is the editor fake `texte_`.
template <class Outil> struct TexteOutil : Outil {
    // Shared by the book and web fakes, so that their selection and replacement behave exactly as
    // the program editor's.
    Editeur texte_;
    std::string texte() override { return texte_.texte(); }
    void fixertexte(const std::string& x) override { texte_.fixertexte(x); }
    int debutselection() override { return texte_.debutselection(); }
    int longueurselection() override { return texte_.longueurselection(); }
    void selectionner(int d, int l) override { texte_.selectionner(d, l); }
    void remplacerselection(const std::string& x) override { texte_.remplacerselection(x); }
};

// The book editor's page as the editor installs it.
struct Livre : TexteOutil<Vexo::EditeurLivre> {
    // Another name for the inherited text box. A copied Livre would have its page bound to the
    // source object's box, so the fake is used in place and not copied; the same goes for source
    // in Html.
    Editeur& page = texte_;
    bool montre = true;
    std::vector<std::string> echanges;
    bool visible() override { return montre; }
    void echangerrtf(int sens, int genre, int n) override
    {
        echanges.push_back(std::to_string(sens) + "/" + std::to_string(genre) + "/" + std::to_string(n));
    }
    void document(std::string& dossier, std::string& categorie, std::string& page) override
    {
        // The parameter page hides the member of that name: the assignments fill the caller's
        // strings and leave the text box alone.
        dossier = "C:\\livres\\mon livre";
        categorie = "PARTIE 1";
        page = "Fin";
    }
};

// Mode 2 of I to M and G, H reach the book editor's page only while the
// editor is the active tool and its page shows.
TEST_F(Transmit, LEditeurDeLivres)
{
    Livre livre;
    livre.page.t = "Il etait une fois";
    Vexo::fixerediteurlivre(&livre);
    Module1::outilactif = 5;
    // "etait" is offset 3, length 5, and "fois" at offset 13 makes K answer 14. The first M reads
    // the selection before the second replaces it.
    ASSERT_EQ(lancer("TRANSMIT(L, 2, n)\nTRANSMIT(J, 2, 3, 5)\nTRANSMIT(I, 2, d, l)\n"
                     "TRANSMIT(M, 2, 0, 1, sel$)\nTRANSMIT(K, 2, 0,FOIS, k)\nTRANSMIT(M, 2, 1, 1,ETAIT)\n"
                     "TRANSMIT(H, d$, c$, p$)\nTRANSMIT(G, 2, 1, 3)\nTRANSMIT(G, 9, 0, 1)\n"
                     "TRANSMIT(L, 0, n0)\nTRANSMIT(M, 2, 0, 0, tout$)"),
              0);
    EXPECT_EQ(essais::nombre("n"), 17);
    EXPECT_EQ(essais::nombre("d"), 3);
    EXPECT_EQ(essais::nombre("l"), 5);
    EXPECT_EQ(essais::texte("sel$"), "etait");
    EXPECT_EQ(essais::nombre("k"), 14);
    EXPECT_EQ(essais::nombre("n0"), 0);
    EXPECT_EQ(essais::texte("tout$"), "Il ETAIT une fois");
    EXPECT_EQ(essais::texte("d$"), "C:\\livres\\mon livre");
    // H gives the category key in lower case and adds ".rtf" to the page name.
    EXPECT_EQ(essais::texte("c$"), "partie 1");
    EXPECT_EQ(essais::texte("p$"), "Fin.rtf");
    // G's second number picks the kind, 0 for 51 and 1 for 52. A first number of 9 is brought down
    // to 2, the insertion.
    EXPECT_EQ(livre.echanges, (std::vector<std::string>{"2/52/3", "2/51/1"}));

    // One condition fails at a time: the right tool with its page hidden, then a showing page with
    // another tool active. Either must be enough to keep the text and the exchanges of the first
    // run unchanged.
    for (auto [outil, montre] : {std::pair{5, false}, std::pair{2, true}}) {
        Module1::outilactif = int16_t(outil);
        livre.montre = montre;
        ASSERT_EQ(lancer("TRANSMIT(L, 2, n)\nTRANSMIT(H, d$, c$, p$)\nTRANSMIT(M, 2, 1, 0,perdu)\n"
                         "TRANSMIT(G, 1, 0, 0)"),
                  0);
        EXPECT_EQ(essais::nombre("n"), 0);
        EXPECT_EQ(essais::texte("d$"), "");
        EXPECT_EQ(essais::texte("p$"), "");
        EXPECT_EQ(livre.page.t, "Il ETAIT une fois");
        EXPECT_EQ(livre.echanges.size(), 2u);
    }
    // outilactif is still 2 here: a literal in a result's place ends the run with 1 even when the
    // book editor is not addressed.
    EXPECT_EQ(lancer("TRANSMIT(H, d$, \"x\", p$)"), 1);
    Vexo::fixerediteurlivre(nullptr);
}

// The web editor as it installs itself: its page, its places, its views
// and its source text.
struct Html : TexteOutil<Vexo::EditeurHtml> {
    Editeur& source = texte_;
    bool edition = true;
    std::string page = "<html>\r\n<body>\r\n</body>\r\n</html>";
    std::vector<std::string> appels;
    Lieux places;
    bool vueedition() override { return edition; }
    bool vuesource() override { return !edition; }
    std::string extraire() override { return page; }
    void importer(const std::string& h) override { appels.push_back("importe:" + h); }
    void coller(const std::string& h) override { appels.push_back("colle:" + h); }
    void fonction(int n) override { appels.push_back("fonction:" + std::to_string(n)); }
    Lieux lieux() override { return places; }
};

// While the web editor is open (outilactif 1): D reaches its page only in
// the edit view, mode 1 of I to M its source only in the source view, E
// reads its places (virtual folders, "_" for blanks) and F runs its
// functions; with another tool addressed, nothing reaches it.
TEST_F(Transmit, LEditeurWeb)
{
    Html html;
    // The order is that of Lieux: theme folder and name, site folder and name, web root. The
    // blanks in them test how E treats folders and names.
    html.places = {Module1::dossiertemporaire + "\\mes sites", "Mes sites",
                   Module1::dossiertemporaire + "\\a b", "ma page", Module1::dossiertemporaire};
    html.source.t = "<p>Un paragraphe</p>";
    Vexo::fixerediteurhtml(&html);
    Module1::outilactif = 1;
    ASSERT_EQ(lancer("TRANSMIT(D, 0, p$)\nTRANSMIT(D, 1,  <p>x</p> )\nTRANSMIT(D, 2,<b>y</b>)\n"
                     "TRANSMIT(D, 1,    )\nTRANSMIT(D, 7,<i>z</i>)\n"
                     "TRANSMIT(E, 0, d0$, n0$)\nTRANSMIT(E, 1, d1$, n1$)\nTRANSMIT(E, 2, d2$, n2$)\n"
                     "TRANSMIT(F, 1)\nTRANSMIT(F, 9)\nTRANSMIT(L, 1, l)\nTRANSMIT(M, 1, 0, 0, s$)\n"
                     "TRANSMIT(M, 1, 1, 0, perdu)"),
              0);
    EXPECT_EQ(essais::texte("p$"), html.page);
    // Five entries for the D and F calls: the reading D leaves none and the D with nothing but
    // blanks is dropped, so the page is not replaced by an empty one. D with 7 pastes as 2 does,
    // and F with 9 is brought down to 3.
    EXPECT_EQ(html.appels, (std::vector<std::string>{"importe:<p>x</p>", "colle:<b>y</b>", "colle:<i>z</i>",
                                                     "fonction:1", "fonction:3"}));
    // The temporary folder becomes "TEMP:" and blanks in folders stay; in names they become "_".
    // The site's name also gets ".html", the theme's does not.
    EXPECT_EQ(essais::texte("d0$"), "TEMP:\\mes sites");
    EXPECT_EQ(essais::texte("n0$"), "Mes_sites");
    EXPECT_EQ(essais::texte("d1$"), "TEMP:\\a b");
    EXPECT_EQ(essais::texte("n1$"), "ma_page.html");
    EXPECT_EQ(essais::texte("d2$"), "TEMP:\\");
    EXPECT_EQ(essais::texte("n2$"), "");
    EXPECT_EQ(essais::nombre("l"), 0) << "the source view does not show";
    EXPECT_EQ(essais::texte("s$"), "");
    EXPECT_EQ(html.source.t, "<p>Un paragraphe</p>");

    // The source view shows: D stops, mode 1 of I to M reach its text.
    html.edition = false;
    html.appels.clear();
    // "<p>Un paragraphe</p>" has 3 + 13 + 4 = 20 characters. J selects "Un" at offset 3, and PARA
    // is found at offset 6, so K answers 7.
    ASSERT_EQ(lancer("TRANSMIT(D, 0, p$)\nTRANSMIT(D, 1,<p>x</p>)\nTRANSMIT(L, 1, l)\n"
                     "TRANSMIT(J, 1, 3, 2)\nTRANSMIT(I, 1, d, n)\nTRANSMIT(K, 1, 0,PARA, k)\n"
                     "TRANSMIT(M, 1, 0, 1, sel$)\nTRANSMIT(M, 1, 1, 1,Deux)\nTRANSMIT(M, 1, 0, 0, s$)\n"
                     "TRANSMIT(L, 0, l0)"),
              0);
    EXPECT_EQ(essais::texte("p$"), "");
    EXPECT_TRUE(html.appels.empty());
    EXPECT_EQ(essais::nombre("l"), 20);
    EXPECT_EQ(essais::nombre("d"), 3);
    EXPECT_EQ(essais::nombre("n"), 2);
    EXPECT_EQ(essais::nombre("k"), 7);
    EXPECT_EQ(essais::texte("sel$"), "Un");
    EXPECT_EQ(essais::texte("s$"), "<p>Deux paragraphe</p>");
    EXPECT_EQ(essais::nombre("l0"), 0) << "mode 0 answers with no tool open only";

    // A site without a name gives no file name; a literal result stops E.
    html.places.site.clear();
    // With no site name, ".html" must not be left standing alone as a file name.
    ASSERT_EQ(lancer("TRANSMIT(E, 1, d1$, n1$)"), 0);
    EXPECT_EQ(essais::texte("n1$"), "");
    EXPECT_EQ(lancer("TRANSMIT(E, 0, d$, \"x\")"), 1);
    EXPECT_EQ(lancer("TRANSMIT(D, 0, \"x\")"), 1);

    // Another tool is addressed: zeros, empty texts, nothing reaches it.
    Module1::outilactif = 2;
    // The edit view shows again, so the tool number is the one thing that keeps D from the page.
    html.edition = true;
    ASSERT_EQ(lancer("TRANSMIT(D, 0, p$)\nTRANSMIT(D, 1,<p>x</p>)\nTRANSMIT(E, 2, d2$, n2$)\nTRANSMIT(F, 0)\n"
                     "TRANSMIT(I, 1, d, n)"),
              0);
    EXPECT_EQ(essais::texte("p$"), "");
    EXPECT_EQ(essais::texte("d2$"), "");
    EXPECT_EQ(essais::nombre("d"), 0);
    EXPECT_TRUE(html.appels.empty());
    Vexo::fixerediteurhtml(nullptr);
}
