// The generated block: the window's header lines for each kind, the menu
// bar, the page passes, and the lines of the first element families.
#include "designer/elementtexte.h"
#include "designer/essaisconcepteur.h"
#include "designer/generation.h"
#include "designer/reglages.h"
#include "platform/forms/combobox.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "script/compiler/testoutils.h"
#include "script/interpreter/essais.h"

using namespace essaisconcepteur;

namespace
{

// Gives each test the same plain window to start from, so that the expected blocks can be written
// out in full. A test changes settings through regler, places elements with recreer and reads the
// block through generer.
class Generation : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Module1::FrmVexo& f = fenetre();
        designer::ReglagesFenetre r(f);
        // Kept at 1 while the controls are filled and put back to 0 at the end, as in regler, so
        // the handlers don't run on half-set values.
        f.ggl = 1;
        r.genre().setListIndex(0);
        r.style().setListIndex(0);
        for (int n = 0; n <= 27; ++n)
            r.cellule(n).setText("");
        // Cell 1 is the first size argument of WINDOW(A and cell 0 the second; the case with 300
        // in cell 0 shows the order, as it gives WINDOW(A,500,300).
        r.cellule(0).setText("500");
        r.cellule(1).setText("500");
        for (int n : {0, 1, 2, 3, 4, 6})
            r.option(n).setValue(0);
        r.typeonglets().setText("Type A");
        d->MMenub = {};
        f.ggl = 0;
    }

    designer::ReglagesFenetre reglages() { return designer::ReglagesFenetre(fenetre()); }

    // Sets the window page's settings without running its handlers.
    void regler(const std::function<void(designer::ReglagesFenetre&)>& reglage)
    {
        Module1::FrmVexo& f = fenetre();
        designer::ReglagesFenetre r(f);
        f.ggl = 1;
        reglage(r);
        f.ggl = 0;
    }

    // Also checks that the text handed to the compiler side is the very buffer that was built, so
    // tests may compile tamponitf in its place.
    std::string generer()
    {
        Module2::generescript();
        EXPECT_EQ(Vexo::textesource, Module2::tamponitf);
        return Module2::tamponitf;
    }

    // The lines of a text, CR LF TAB and CR LF taken off, "|" between them.
    static std::string lignes(const std::string& t)
    {
        std::string s;
        for (std::size_t i = 0; i < t.size(); ++i) {
            // The three-character break must be tried first: CR LF is its beginning, and the
            // shorter test would leave the TAB in the result. Each branch skips one character less
            // than it matched, because the loop adds the last one.
            if (t.compare(i, 3, "\r\n\t") == 0) {
                s += '|';
                i += 2;
            } else if (t.compare(i, 2, "\r\n") == 0) {
                s += '|';
                i += 1;
            } else {
                s += t[i];
            }
        }
        return s;
    }
};

} // namespace

TEST_F(Generation, PlainWindowOfTheFirstStyle)
{
    // Compared raw, not through lignes, so the breaks themselves are checked: a TAB opens each
    // inner line, ENDSUB has none, and nothing follows it.
    EXPECT_EQ(generer(),
              "SUBROUTINE(0)\r\n\tMENUBAR(B,0,0,1)\r\n\tWINDOW(F,1,V1)\r\n\tWINDOW(A,500,500)\r\n\t"
              "WINDOW(Y,0,V1)\r\n\tWINDOW(I,0,0)\r\n\tWINDOW(V)\r\nENDSUB(A)");
}

TEST_F(Generation, BorderAndTransparentLabelOnTheSurface)
{
    recreer(28, 1, "1|1|10|20|200|100|5|1|0|0|-|-|-|");
    // The zero just before 255 makes the label transparent, which adds a LABEL(W line after its
    // LABEL(A line. The key 20:3 becomes the two arguments 20,3.
    recreer(2, 1, "1|2|70|40|50|60|Arial|9|Texte|0|0|0|255|0|20:3|0|-|-|-|");
    const std::string t = lignes(generer());
    // The two searches leave out the arguments between the label's first flag and its colour.
    EXPECT_NE(t.find("|BORDER(A,1,1,5,1,0,10,20,200,100)|LABEL(A,1,2,70,40,50,60,Arial,9,Texte,0,"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find(",255,0,20,3)|LABEL(W,1,2,0)|"), std::string::npos) << t;
    EXPECT_EQ(essai::compiler(Module2::tamponitf), 0);
}

TEST(NombreTexte, FormsOfNumbers)
{
    using designer::generation::Largeur;
    using designer::generation::textenombre;
    struct Cas {
        double v;
        Largeur l;
        const char* attendu;
    };
    // Simple keeps 7 significant digits and Double 15, and the zero before the point is dropped.
    // 15000000 has 8 digits, so only Simple turns to an exponent; 1e15 has 16 and does so in
    // Double. The single-precision 100.1 shows its stored error only at Double width.
    const Cas cas[] = {
        {0, Largeur::Simple, "0"},
        {500, Largeur::Simple, "500"},
        {-12, Largeur::Double, "-12"},
        {0.5, Largeur::Simple, ".5"},
        {-0.25, Largeur::Double, "-.25"},
        {100.1f, Largeur::Simple, "100.1"},
        {double(100.1f), Largeur::Double, "100.099998474121"},
        {1.0 / 3, Largeur::Simple, ".3333333"},
        {1.0 / 3, Largeur::Double, ".333333333333333"},
        {15000000, Largeur::Simple, "1.5E+07"},
        {15000000, Largeur::Double, "15000000"},
        {-2147483633, Largeur::Double, "-2147483633"},
        {1e15, Largeur::Double, "1E+15"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(textenombre(c.v, c.l), c.attendu) << c.v;
}

// A text that a literal cannot carry is built in V9$ and comes out exactly.
TEST(TexteArgument, BuiltInALocalWhenALiteralCannotCarryIt)
{
    using designer::generation::argumenttexte;
    // Shared by the calls below on purpose: the lines and the locals already taken add up in it.
    designer::generation::Preparation p;
    // Colons, quotes and outer spaces can stand in a literal, so the text comes back unchanged and
    // no line is prepared.
    EXPECT_EQ(argumenttexte("  Oui: merci \"2\" ", p), "  Oui: merci \"2\" ");
    EXPECT_EQ(p.lignes, "");
    EXPECT_EQ(argumenttexte("Oui, merci", p), "V9$");
    // The text is cut at the comma, which gets a K line of its own between the two J lines. The
    // last line ends with 10, the length of the whole text.
    EXPECT_EQ(p.lignes, "\r\n\tV9$(P,36)\r\n\tV9$(J,Oui)\r\n\tV9$(K,8)\r\n\tV9$(J, merci)\r\n\tV9$(F,1,10)");
    // V9$ is still held by the text before, so the next one that needs building gets V8$.
    EXPECT_EQ(argumenttexte("a)", p), "V8$");

    // Covers a separator alone, at either end, doubled, and within a text of 901 characters, along
    // with a line break and brackets.
    const std::string textes[] = {
        "Oui, merci",
        ",",
        ")",
        "$",
        "Prix: 3$, (TTC)",
        " a,b ",
        std::string(600, 'x') + "," + std::string(300, 'y'),
        "ligne 1\r\nligne 2",
        "$$,,))",
        "Oui (2)",
        "[a] (b",
        "x(",
    };
    for (const std::string& t : textes) {
        // A new Preparation for each text, so that V9$ is the local to expect.
        designer::generation::Preparation q;
        const std::string v = argumenttexte(t, q);
        ASSERT_EQ(v, "V9$");
        // Runs the prepared lines in the interpreter and copies the local to s$, where it can be
        // read back. The prepared lines begin with a break but don't end with one, hence the break
        // before s$.
        ASSERT_EQ(essais::lancer({q.lignes + "\r\n\ts$(X,V9$)\r\n"}), 0) << q.lignes;
        EXPECT_EQ(essais::texte("s$"), t);
    }
}

// The header of each window kind (the lines between SUBROUTINE(0) and the
// closing lines, CR LF TAB as "|").
TEST_F(Generation, HeaderLinesOfEachKind)
{
    using R = designer::ReglagesFenetre;
    struct Cas {
        const char* nom;
        std::function<void(R&)> reglage;
        // Only the beginning of the block has to match, so a case with pages can stop at its first
        // WINDOW(M line.
        const char* attendu;
        int bande = -1; // the themed bottom band's cell afterwards
    };
    // Style index 7 drops the menu bar, the size and the closing WINDOW(V), while -1 gives the
    // same block as index 0.
    const Cas cas[] = {
        {"extension", [](R& r) { r.style().setListIndex(7); },
         "SUBROUTINE(0)|WINDOW(F,8,V1)|WINDOW(I,0,0)|ENDSUB(A)"},
        {"no style", [](R& r) { r.style().setListIndex(-1); },
         "SUBROUTINE(0)|MENUBAR(B,0,0,1)|WINDOW(F,1,V1)|WINDOW(A,500,500)|WINDOW(Y,0,V1)|WINDOW(I,0,0)|"
         "WINDOW(V)|"
         "ENDSUB(A)"},
        {"title and colour",
         [](R& r) {
             // The style argument is the list index plus one: 4 is written as 5.
             r.style().setListIndex(4);
             r.cellule(3).setText("  Mon titre ");
             r.option(1).setValue(1);
             // Colours are read as whole numbers, so 255.5 comes out as 256. The title above keeps
             // its outer spaces.
             r.cellule(2).setText("255.5");
             r.cellule(0).setText("300");
         },
         "SUBROUTINE(0)|MENUBAR(B,0,0,1)|WINDOW(F,5,V1)|WINDOW(A,500,300)|WINDOW(Y,0,256)|WINDOW(D,  Mon "
         "titre )|"
         "WINDOW(I,0,0)|WINDOW(V)|ENDSUB(A)"},
        {"margins",
         [](R& r) {
             // Cells 4 and 5 together come off V1 (10 + 20 = 30), cells 6 and 7 off V2 (5 + 15 =
             // 20). Cells 5 and 6 are also the offsets 20,5 in WINDOW(G.
             r.option(0).setValue(1);
             for (auto [n, v] : {std::pair{4, "10"}, {5, "20"}, {6, "5"}, {7, "15"}})
                 r.cellule(n).setText(v);
         },
         "SUBROUTINE(0)|MENUBAR(B,0,0,1)|WINDOW(F,1,V1)|WINDOW(A,500,500)|WINDOW(Y,0,V1)|WINDOW(K,1,V1,V2)|"
         "V1=V1-30|V2=V2-20|WINDOW(G,0,0,20,5,V1,V2)|WINDOW(H,0,0,V1,V2)|WINDOW(V)|ENDSUB(A)"},
        {"forty pages and sheet colour",
         [](R& r) {
             r.option(0).setValue(1);
             r.option(3).setValue(1);
             // The page count is held to 32, so WINDOW(L gets 32 and not 40. The margin cells are
             // empty and count as 0.
             r.cellule(8).setText("40");
             r.cellule(9).setText("65535");
         },
         "SUBROUTINE(0)|MENUBAR(B,0,0,1)|WINDOW(F,1,V1)|WINDOW(A,500,500)|WINDOW(Y,0,V1)|WINDOW(K,1,V1,V2)|"
         "V1=V1-0|V2=V2-0|WINDOW(G,0,0,0,0,V1,V2)|WINDOW(H,0,0,V1,V2)|WINDOW(Y,1,65535)|WINDOW(Y,2,65535)|"
         "WINDOW(L,32)|WINDOW(M,1,0)|"},
        {"pages as tabs",
         [](R& r) {
             r.option(0).setValue(1);
             r.option(4).setValue(1);
             r.typeonglets().setText("Type B");
             // Spaces around a number are dropped. With tabs, the WINDOWFORM lines stand where
             // WINDOW(G, WINDOW(H and WINDOW(L would be, and the margin of 4 is taken off within
             // the V1-4 argument.
             r.cellule(8).setText(" 3 ");
             r.cellule(27).setText("3");
             r.cellule(24).setText("80");
             r.cellule(5).setText("4");
             r.pastille(1).setBackColor(255);
             r.pastille(5).setBackColor(0);
             r.pastille(6).setBackColor(8421504);
         },
         "SUBROUTINE(0)|MENUBAR(B,0,0,1)|WINDOW(F,1,V1)|WINDOW(A,500,500)|WINDOW(Y,0,V1)|WINDOW(K,1,V1,V2)|"
         "WINDOWFORM(A,1,4,0,V1-4,V2-0,255,3,3,80)|WINDOWFORM(E,1,8421504)|WINDOWFORM(E,2,8421504)|"
         "WINDOWFORM(E,7,0)|WINDOW(M,1,0)|"},
        {"themed with an empty bottom band",
         [](R& r) {
             r.genre().setListIndex(1);
             r.modele().setListIndex(2);
             r.theme().setListIndex(1);
             // This title is trimmed, unlike that of the plain window. The next cell holds a
             // comma, so it is built in V9$ ahead of the COOLWINDOWS line that uses it.
             r.cellule(10).setText(" Titre ");
             r.cellule(11).setText("Oui, merci");
             // A blank band cell is filled in by the generation itself: it must read 0 afterwards,
             // which the bande value of this case checks.
             r.cellule(15).setText("  ");
             r.cellule(16).setText("2");
         },
         "SUBROUTINE(0)|V9$(P,36)|V9$(J,Oui)|V9$(K,8)|V9$(J, merci)|V9$(F,1,10)|"
         "COOLWINDOWS(A,2,1,0,1,Titre,V9$,,,,V1)|WINDOW(L,2)|WINDOW(M,1,0)|WINDOW(M,2,0)|ENDSUB(A)",
         0},
        {"desk",
         [](R& r) {
             // The limit of 32 pages holds here too: cell 17 asks for 40. Spaces before 300 and
             // after 40 are dropped.
             r.genre().setListIndex(2);
             r.affichage().setListIndex(1);
             for (auto [n, v] : {std::pair{17, "40"},
                                 {18, " 300"},
                                 {19, "12632256"},
                                 {20, "10"},
                                 {21, "20"},
                                 {22, "30"},
                                 {23, "40 "}})
                 r.cellule(n).setText(v);
         },
         "SUBROUTINE(0)|VEXODESK(A,32,300,12632256,,1,10,20,30,40)|WINDOW(I,0,1)|WINDOW(M,1,0)|"},
    };
    for (const Cas& c : cas) {
        // Called again for each case, so that cells, options, kind and style set by one case don't
        // reach the next.
        SetUp();
        regler(c.reglage);
        const std::string t = lignes(generer());
        EXPECT_EQ(t.substr(0, std::string(c.attendu).size()), c.attendu) << c.nom << "\n" << t;
        // The whole block is compiled, including the part after the compared beginning. 0 is the
        // result for a block the compiler takes.
        EXPECT_EQ(essai::compiler(Module2::tamponitf), 0) << c.nom << "\n" << t;
        if (c.bande >= 0) {
            EXPECT_EQ(reglages().cellule(15).text(), std::to_string(c.bande));
        }
    }
}

TEST_F(Generation, MenuBarOfThePlainWindow)
{
    // With this option on, the MENUBAR(B,0,0,1) line moves from the top of the block to the head
    // of the menus, after the window's own lines.
    regler([](designer::ReglagesFenetre& r) { r.option(2).setValue(1); });
    d->MMenub[0].visible = true;
    d->MMenub[0].legende = "Fichier";
    // Parentheses can't stand in a literal, so the caption is built in V9$ just before its
    // MENUBAR(R line; its last helper line ends with 15, the caption's length.
    d->MMenub[0].items[2] = {"Ouvrir (Ctrl+O)", true, "20:3"};
    d->MMenub[0].items[3] = {"Fermer", true, "0:0"};
    // A hidden item gets no line. Menu 1, left hidden, gets none either, and menu 2 keeps its
    // number, so the numbers written may have gaps.
    d->MMenub[0].items[4] = {"Cach\xE9", false, "20:4"};
    d->MMenub[2].visible = true;
    d->MMenub[2].legende = "Aide";
    EXPECT_EQ(lignes(generer()),
              "SUBROUTINE(0)|WINDOW(F,1,V1)|WINDOW(A,500,500)|WINDOW(Y,0,V1)|WINDOW(I,0,0)|"
              "MENUBAR(B,0,0,1)|MENUBAR(D,0,Fichier)|V9$(P,36)|V9$(J,Ouvrir )|V9$(K,4)|"
              "V9$(J,Ctrl+O)|V9$(K,5)|V9$(F,1,15)|MENUBAR(R,0,2,V9$,20,3)|"
              "MENUBAR(R,0,3,Fermer,0,0)|MENUBAR(B,2,0,1)|MENUBAR(D,2,Aide)|WINDOW(V)|ENDSUB(A)");
    EXPECT_EQ(essai::compiler(Module2::tamponitf), 0);
}

namespace
{

// An element of each family type: its index, its record without container,
// index and metadata, and its surface line.
struct Famille {
    int type, index;
    const char* corps;
    const char* attendu;
};

// The lines aren't plain copies of the records. BORDER moves its position and size to the end,
// COMMANDBUTTON moves its first field behind them, font sizes lose their fraction (9.75 gives 9)
// while a width of 105.5 keeps it, and the SHAPE record's 13 is written as 12.
const Famille familles[] = {
    {28, 1, "10|20|200|100|5|1|0", "BORDER(A,1,1,5,1,0,10,20,200,100)"},
    {36, 2, "10|20|300|200|1|1|-2147483633|255|Arial|8.25|Titre, avec virgule",
     "V9$(P,36)|V9$(J,Titre)|V9$(K,8)|V9$(J, avec virgule)|V9$(F,1,19)|"
     "FRAME(A,1,2,10,20,300,200,1,1,-2147483633,255,Arial,8,V9$)"},
    {35, 4, "150|60|145|97|1|3|1|13|0|2|16777215|0|16777215",
     "SHAPE(A,1,4,150,60,145,97,1,3,1,12,0,2,16777215,0,16777215)"},
    {0, 1, "3|12|20|105.5|25|Oui, merci|255|65280|0|16777215|  Arial |9.75|20:3",
     "V9$(P,36)|V9$(J,Oui)|V9$(K,8)|V9$(J, merci)|V9$(F,1,10)|"
     "COMMANDBUTTON(A,1,1,12,20,105.5,25,3,255,65280,Arial,0,16777215,9,V9$,20,3)"},
    {1, 1, "10|10|300|40|12632256|4|1|80", "TABSTRIP(A,1,1,10,10,300,40,12632256,4,1,80)"},
    {2, 2, "70|40|50|60|Arial|9| Texte|1|1|1|255|0|0:0",
     "LABEL(A,1,2,70,40,50,60,Arial,9, Texte,1,0,1,255,0,0,0)"},
    {3, 1, "10|20|120|Tahoma|10|16777215|255|30:2", "COMBOBOX(A,1,1,10,20,120,Tahoma,10,16777215,255,30,2)"},
    {4, 1, "10|20|120|90|Arial|8.25|2|16777215|0|5", "LISTBOX(A,1,1,10,20,120,90,Arial,8,2,16777215,0,0,5)"},
    {5, 2, "16|40|289|145|Arial|9|Notes|0|1|1|16777215|255|20:3",
     "TEXTBOXTEXT(A,1,2,16,40,289,145,Arial,9,Notes,0,1,1,16777215,255,20,3)"},
    {6, 2, "16|40|289|145|Arial|9|Notes|0|1|1|16777215|255|20:3",
     "TEXTBOX(A,1,2,16,40,289,145,Arial,9,Notes,0,1,1,16777215,255,20,3)"},
    {7, 3, "10|10|100|20|Arial|8.25|Grise|2|16777215|0|0:0",
     "CHECKBOX(A,1,3,10,10,100,20,Arial,8,Grise,2,16777215,0,0,0)"},
    {8, 1, "600|2400|1575|255|Arial|9|Par courrier|1|16777215|0|0:0",
     "OPTIONBUTTON(A,1,1,600,2400,1575,255,Arial,9,Par courrier,1,16777215,0,0,0)"},
    {9, 3, "1200|600|2400|1455|Arial|9|1|16777215|0",
     "LISTBOXCASE(A,1,3,1200,600,2400,1455,Arial,9,1,16777215,0)"},
    {10, 3, "600|480|900|300", "SLIDER(A,1,3,600,480,900,300)"},
    {11, 4, "40|60|33|20:3", "UPDOWNV(A,1,4,40,60,33,20,3)"},
    {12, 1, "40|60|50|33|20:3", "UPDOWNH(A,1,1,40,60,50,33,20,3)"},
};

// Puts the container and index before the body, and the page and three empty metadata fields after
// it. Container 0, index 2 and page 2 with the SLIDER body give 0|2|600|480|900|300|2|-|-|-|.
std::string enregistrement(int conteneur, int index, const char* corps, int page)
{
    return std::to_string(conteneur) + "|" + std::to_string(index) + "|" + corps + "|" +
           std::to_string(page) + "|-|-|-|";
}

} // namespace

// One element of each family type on the surface, recreated from its record:
// its line(s), exactly.
TEST_F(Generation, LinesOfTheFirstFamilies)
{
    for (const Famille& c : familles) {
        // Each family starts from an empty design, since the block is compared whole and an
        // element left from the last turn would show up in it. The TearDown at the end of the turn
        // pairs with this call.
        SetUp();
        recreer(c.type, 1, enregistrement(1, c.index, c.corps, 0));
        const std::string t = lignes(generer());
        const std::string debut =
            "SUBROUTINE(0)|MENUBAR(B,0,0,1)|WINDOW(F,1,V1)|WINDOW(A,500,500)|WINDOW(Y,0,V1)|"
            "WINDOW(I,0,0)|";
        EXPECT_EQ(t, debut + c.attendu + "|WINDOW(V)|ENDSUB(A)") << c.type;
        EXPECT_EQ(essai::compiler(Module2::tamponitf), 0) << t;
        TearDown();
    }
}

namespace
{

// The element lines of a block, each cut after its letter and first three
// arguments, and the page lines.
std::string resume(const std::string& t)
{
    std::string s;
    std::size_t debut = 0;
    // Only lines that open with CR LF TAB are looked at, which leaves out SUBROUTINE and ENDSUB.
    while ((debut = t.find("\r\n\t", debut)) != std::string::npos) {
        debut += 3;
        const std::size_t fin = t.find('\r', debut);
        std::string ligne = t.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        const bool element = ligne.rfind("WINDOW(M", 0) == 0 || ligne.rfind("BORDER", 0) == 0 ||
                             ligne.rfind("LABEL", 0) == 0 || ligne.rfind("SLIDER", 0) == 0;
        if (!element)
            continue;
        std::size_t virgule = 0;
        // Stops at the fourth comma, so LABEL(A,0,4,505,40 and the rest becomes LABEL(A,0,4,505. A
        // line with fewer commas, such as WINDOW(M,1,0), leaves npos here and is kept whole.
        for (int n = 0; n < 4 && virgule != std::string::npos; ++n)
            virgule = ligne.find(',', virgule + 1);
        s += ligne.substr(0, virgule) + " ";
    }
    return s;
}

} // namespace

// Three pages 500 wide: the surface and page 0 in pass 0, then each page
// after its WINDOW(M line, type by type, sheet before surface, by index.
TEST_F(Generation, PagePassesWithThreePages)
{
    pages(500);
    regler([](designer::ReglagesFenetre& r) { r.cellule(8).setText("3"); });
    // Creates the element at left 0 on page 0, then moves the control and overwrites its metadata.
    // This way the tests can give positions on the whole sheet and page texts that a record would
    // not hold.
    auto placer = [this](int type, int conteneur, int index, float gauche, const std::string& meta) {
        recreer(type, conteneur,
                std::to_string(conteneur) + "|" + std::to_string(index) +
                    (type == 2 ? "|0|40|50|60|Arial|9|T|0|0|1|255|0|0:0|0|-|-|-|"
                               : "|0|20|200|100|5|1|0|0|-|-|-|"));
        forms::Control* m = membre(type, conteneur, index);
        // A failed assertion leaves only this lambda; the test itself goes on.
        ASSERT_NE(m, nullptr);
        d->elements.setGauche(*m, gauche);
        designer::Element e{*designer::typeelement(type), type, conteneur, index, m, d->elements};
        designer::ecriremeta(e, meta);
    };
    // Placed out of order on purpose, so the expected order can only come from the generator.
    placer(2, 1, 3, 10, "");
    placer(28, 1, 1, 11, "");
    placer(2, 0, 1, 700, "2|-|-|-");
    placer(28, 0, 1, 30, "1|-|-|-");
    placer(2, 0, 3, 1020, " 3|-|-|-");
    placer(2, 0, 4, 5, "");
    placer(2, 0, 5, 5, "5|-|-|-");
    placer(2, 0, 6, 5, "-1|-|-|-");
    placer(28, 0, 2, 600, "2.5|-|-|-"); // pages read as whole numbers, halves to even
    // With pages 500 wide, label 1 at 700 on page 2 becomes 200 and label 3 at 1020 on page 3
    // becomes 20. Label 4 has no page text and counts as page 0, where 5 becomes 505. For a border
    // the fourth argument is not its position, so it stays 5.
    EXPECT_EQ(resume(generer()),
              "BORDER(A,1,1,5 LABEL(A,0,4,505 LABEL(A,1,3,10 WINDOW(M,1,0) BORDER(A,0,1,5 "
              "WINDOW(M,2,0) BORDER(A,0,2,5 LABEL(A,0,1,200 WINDOW(M,3,0) LABEL(A,0,3,20 ");
    EXPECT_EQ(essai::compiler(Module2::tamponitf), 0);
    // Pages 5 and -1 match no pass. Label 4 is absent from the list because page 0 was written in
    // pass 0.
    EXPECT_EQ(Module2::elementsomis(),
              "Ces \xE9l\xE9ments de la feuille sont sur une page que la fen\xEAtre n'a pas "
              "(elle en a 3) et ne seront pas \xE9"
              "crits dans le script : LABEL 5 (page 5), "
              "LABEL 6 (page -1).");

    // Without pages no sheet element is written, and all are listed.
    regler([](designer::ReglagesFenetre& r) { r.cellule(8).setText("0"); });
    EXPECT_EQ(resume(generer()), "BORDER(A,1,1,5 LABEL(A,1,3,10 ");
    EXPECT_EQ(Module2::elementsomis(),
              "La fen\xEAtre n'a pas de pages : ces \xE9l\xE9ments de la feuille ne seront "
              "pas \xE9"
              "crits dans le script : BORDER 1, BORDER 2, LABEL 1, LABEL 3, "
              "LABEL 4, LABEL 5, LABEL 6.");
}

TEST_F(Generation, NothingLeftOutOfAWindowWithoutSheetElements)
{
    // The window has no pages here either, so a sheet element would be named; one on the surface
    // must not be.
    recreer(2, 1, "1|1|0|40|50|60|Arial|9|T|0|0|1|255|0|0:0|0|-|-|-|");
    EXPECT_EQ(Module2::elementsomis(), "");
}

// A transparent label on page 2 of the sheet: its line carries the
// page-translated x and the look its control holds, then LABEL(W).
TEST_F(Generation, TransparentLabelOnASheetPage)
{
    pages(500);
    regler([](designer::ReglagesFenetre& r) { r.cellule(8).setText("2"); });
    recreer(2, 0, enregistrement(0, 1, "200|40|50|60|Arial|9|T|0|0|0|255|0|20:3", 2));
    auto* l = dynamic_cast<designer::ElementAligne*>(membre(2, 0, 1));
    ASSERT_NE(l, nullptr);
    // The record's left counts from the page's own edge: 200 on page 2 puts the control at 700 on
    // the sheet, and the generator has to bring it back to 200.
    ASSERT_EQ(d->elements.gauche(*l), 700);
    // Changed after the record was read, so the 1 between the two zeros in the expected line can
    // only come from the control.
    l->setAppearance(1);
    const std::string t = lignes(generer());
    EXPECT_NE(t.find("|WINDOW(M,2,0)|LABEL(A,0,1,200,40,50,60,Arial,9,T,0,1,0,255,0,20,3)|LABEL(W,0,1,0)|"),
              std::string::npos)
        << t;
}

// Every family type on the surface and on sheet pages 1 and 2, in each
// window kind: the real compiler takes the block.
TEST_F(Generation, EveryFamilyInEachKindCompiles)
{
    for (int genre : {0, 1, 2}) {
        SetUp();
        pages(500);
        regler([genre](designer::ReglagesFenetre& r) {
            r.genre().setListIndex(genre);
            // Each kind reads its page count from its own cell: 8 for the plain window, 16 for the
            // themed one, 17 for the desk. Filling all three gives two pages whatever the kind.
            for (int n : {8, 16, 17})
                r.cellule(n).setText("2");
        });
        for (const Famille& c : familles) {
            recreer(c.type, 1, enregistrement(1, c.index, c.corps, 0));
            // The page number doubles as the index, so the two sheet elements of a type don't
            // collide.
            for (int page : {1, 2})
                recreer(c.type, 0, enregistrement(0, page, c.corps, page));
        }
        const std::string t = generer();
        EXPECT_EQ(essai::compiler(t), 0) << genre << "\n" << lignes(t);
        for (const Famille& c : familles)
            for (const char* conteneur : {"(A,1,", "(A,0,1,", "(A,0,2,"}) {
                // The opening parenthesis keeps LISTBOX apart from LISTBOXCASE. The surface prefix
                // stops after the container because the index there differs from family to family.
                const std::string debut = std::string(designer::typeelement(c.type)->motcle) + conteneur;
                EXPECT_NE(t.find(debut), std::string::npos) << genre << " " << debut;
            }
        // Both sheet pages in use exist in each kind, so nothing may be reported as left out.
        EXPECT_EQ(Module2::elementsomis(), "") << genre;
        TearDown();
    }
}
