// The creation lines of the types from the drive list to the line: each
// type once on the surface and once on page 2 of the sheet of a window two
// pages of 500 pixels wide, read back from the generated block.
#include "designer/essaisconcepteur.h"
#include "designer/reglages.h"
#include "script/compiler/testoutils.h"

#include <map>

using namespace essaisconcepteur;

namespace
{

// Elements are rebuilt from saved records, a block is generated from the design, and its text is
// compared with the lines expected for them. The fixture prepares a window of two pages, and its
// helpers generate the block, split it into lines and find a line's place. Because a block lists
// the surface first and then the pages behind their WINDOW(M,page,0) markers, places in it also
// show where an element belongs. The tests cover operands and placement, tag halves, a font name
// with a comma, a window without pages, and the snippets written under the lines.
class GenerationTypes2 : public Fixture
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only this override, so the base set-up has to be called by hand, and
        // before the window is used.
        Fixture::SetUp();
        pages(500);
        // Cell 8 holds the page count. With 2 in it the block gets the markers WINDOW(M,1,0) and
        // WINDOW(M,2,0) that the placement checks look for.
        designer::ReglagesFenetre(fenetre()).cellule(8).setText("2");
    }

    std::string generer()
    {
        // The generator leaves its result in the global textesource. It is returned as a copy, so
        // a test can keep one block while a later call produces another.
        Module2::generescript();
        return Vexo::textesource;
    }

    // The lines of a block, split at CR LF.
    static std::vector<std::string> lignes(const std::string& bloc)
    {
        std::vector<std::string> v;
        std::size_t debut = 0;
        // The comparison includes the end so that a final CR LF yields a last empty line: "a", CR
        // LF, "b", CR LF is 6 characters long, and the start positions 0, 3 and 6 give "a", "b"
        // and "". An empty block gives one empty line.
        while (debut <= bloc.size()) {
            std::size_t fin = bloc.find("\r\n", debut);
            if (fin == std::string::npos)
                fin = bloc.size();
            v.push_back(bloc.substr(debut, fin - debut));
            // Skips the two characters of the CR LF. After the last line this lands beyond the
            // end, which stops the loop.
            debut = fin + 2;
        }
        return v;
    }

    // The place of a line in the block (its leading TAB not given), -1 when
    // it is not there.
    static int place(const std::vector<std::string>& v, const std::string& l)
    {
        // The whole line must match, not just its beginning, so one wrong or extra operand counts
        // as not found. With duplicates the first place is returned.
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == "\t" + l)
                return int(i);
        // The callers compare with "greater than", so -1 makes their checks fail without a
        // separate test.
        return -1;
    }
};

// One type with its surface element, its sheet element, or both. Record and line do not always run
// in the same order: for type 27 the record has the alignment before the tag, the line has the tag
// first. Nor does every operand come from the record: the last two of PROGRESSBAR are the suite's
// colours, and PICTURESCROLL writes a view number, 0 on the surface and the index on the sheet, in
// place of container and index.
struct Cas {
    int type;
    const char* surface;      // record of the surface element, "" when none
    const char* lignesurface; // its line
    const char* feuille;      // record of the sheet element (x within its page)
    const char* lignefeuille; // its line, written after WINDOW(M,page,0)
};

// Records: container, index, the type's fields, then the metadata (page first).
const Cas cas[] = {
    {13, "1|1|10|20|120|Arial|9|0|65535|0|30:2|0|-|-|-|",
     "DRIVELISTBOX(A,1,1,10,20,120,Arial,9,0,65535,0,30,2)", "0|1|200|20|120| Arial |10|1|0|255|0:0|2|-|-|-|",
     "DRIVELISTBOX(A,0,1,200,20,120,Arial,10,1,0,255,0,0)"},
    {14, "1|1|8|24|161|82|Arial|8.25|1|16777215|0|20:3|0|-|-|-|",
     "DIRLISTBOX(A,1,1,8,24,161,82,Arial,8,1,16777215,0,20,3)",
     "0|2|16|40|200|133|Arial|9.75|0|255|0||2|-|-|-|", "DIRLISTBOX(A,0,2,16,40,200,133,Arial,9,0,255,0,0,0)"},
    {15, "1|2|8|24|161|82|MS Sans Serif|8.25|1|16777215|0|20:3|0|-|-|-|",
     "FILELISTBOX(A,1,2,8,24,161,82,MS Sans Serif,8,1,16777215,0,20,3)",
     "0|1|16|40|200|133|Arial|9|1|-2147483643|0|4:1|2|-|-|-|",
     "FILELISTBOX(A,0,1,16,40,200,133,Arial,9,1,-2147483643,0,4,1)"},
    {16, "1|1|8|24|300|200|Arial|8.25|1|1|20:3|0|-|-|-|", "MSFLEXGRID(A,1,1,8,24,300,200,Arial,8,1,1,20,3)",
     "0|1|100|50|300|200|Arial|9|0|0|0:0|2|-|-|-|", "MSFLEXGRID(A,0,1,100,50,300,200,Arial,9,0,0,0,0)"},
    {17, "1|1|32|48|267|167|1|1|Arial|9|20:3|0|-|-|-|", "LISTVIEWLIST(A,1,1,32,48,267,167,1,1,Arial,9,20,3)",
     "0|1|32|48|267|167|0|0|Arial|10|0:0|2|-|-|-|", "LISTVIEWLIST(A,0,1,32,48,267,167,0,0,Arial,10,0,0)"},
    {18, "1|1|32|48|267|167|1|0|Arial|9|0:0|0|-|-|-|", "TREEVIEW(A,1,1,32,48,267,167,1,0,Arial,9,0,0)",
     "0|1|32|48|267|167|0|1|Arial|9|21:4|2|-|-|-|", "TREEVIEW(A,0,1,32,48,267,167,0,1,Arial,9,21,4)"},
    {19, "1|9|8|24|200|133|Arial|9|1|16777215|0|0:0|2|0|-|-|-|",
     "LISTBOXLIST(A,1,9,8,24,200,133,Arial,9,1,16777215,0,0,0,2)",
     "0|1|16|40|200|133|Arial|9|1|16777215|0|20:1|3|2|-|-|-|",
     "LISTBOXLIST(A,0,1,16,40,200,133,Arial,9,1,16777215,0,20,1,3)"},
    {20, "1|2|10|20|200|150|1|1|1|Arial|9.75|20:3|0|-|-|-|",
     "LISTVIEWICON(A,1,2,10,20,200,150,1,1,1,Arial,9,20,3)", "0|1|10|20|200|150|0|0|0|Arial|8|0:0|2|-|-|-|",
     "LISTVIEWICON(A,0,1,10,20,200,150,0,0,0,Arial,8,0,0)"},
    {21, "1|2|10|20|200|150|1|1|Arial|9.75|1|16777215|20:3|0|-|-|-|",
     "COOLLIST(A,1,2,10,20,200,150,1,1,Arial,9,1,16777215,20,3)",
     "0|1|10|20|200|150|0|0|Arial|8|0|255|0:0|2|-|-|-|",
     "COOLLIST(A,0,1,10,20,200,150,0,0,Arial,8,0,255,0,0)"},
    {22, "1|1|10|20|300|200|5|0|-|-|-|", "CODEMAX(A,1,1,10,20,300,200,5)", "0|1|10|20|300|200|4|2|-|-|-|",
     "CODEMAX(A,0,1,10,20,300,200,4)"},
    {23, "1|1|10|20|120|300|16777215|0|0|0|0|-|-|-|", "TOOLBOXBAR(A,1,1,10,20,120,300,16777215,0,0,0)",
     "0|1|10|20|120|300|255|65280|1|1|2|-|-|-|", "TOOLBOXBAR(A,0,1,10,20,120,300,255,65280,1,1)"},
    {24, "1|1|10|20|100|80|16777215|1|0|-|-|-|", "ANIMATION(A,1,1,10,20,100,80,16777215,1)",
     "0|1|10|20|100|80|0|0|2|-|-|-|", "ANIMATION(A,0,1,10,20,100,80,0,0)"},
    {25, "1|1|10|20|100|80|1|0|-|-|-|", "GIF(A,1,1,10,20,100,80,1)", "0|1|10|20|100|80|0|2|-|-|-|",
     "GIF(A,0,1,10,20,100,80,0)"},
    {26, "1|1|10|20|300|1|0|0|1|1:12|0|-|-|-|", "TOOLBARICON(A,1,1,10,20,300,1,0,0,1,1,12)",
     "0|1|10|20|300|0|1|1|0|0:0|2|-|-|-|", "TOOLBARICON(A,0,1,10,20,300,0,1,1,0,0,0)"},
    {27, "1|1|10|20|300|1|0|0|1|0|0|-|-|-|", "TOOLBARLIST(A,1,1,10,20,300,1,0,0,0,1)",
     "0|2|200|5|240|0|1|1|0|1|2|-|-|-|", "TOOLBARLIST(A,0,2,200,5,240,0,1,1,1,0)"},
    {29, "1|1|30|40|200|150|16777215|1|0|-|-|-|", "PICTURESCROLL(A,0,30,40,200,150,16777215,1)",
     "0|3|30|10|100|80|-2147483633|0|2|-|-|-|", "PICTURESCROLL(A,3,30,10,100,80,-2147483633,0)"},
    {30, "1|1|10|20|200|20|0|3|0|-|-|-|", "PROGRESSBARXP(A,1,1,10,20,200,20,0,3)",
     "0|1|350|20|20|200|1|9|2|-|-|-|", "PROGRESSBARXP(A,0,1,350,20,20,200,1,9)"},
    {31, "1|1|10|20|200|20|1|1|0|0|-|-|-|", "PROGRESSBAR(A,1,1,10,20,200,20,1,1,0,15658734,12105912)",
     "0|1|10|20|20|200|0|0|1|2|-|-|-|", "PROGRESSBAR(A,0,1,10,20,20,200,0,0,1,15658734,12105912)"},
    {32, "", "", "0|4|10|20|320|240|1|0|0|16777215|30:|2|-|-|-|",
     "PICTUREBOX(A,4,10,20,320,240,1,0,0,16777215,30,)"},
    {33, "1|2|10|20|320|240|0|1|1|255|0:0|0|-|-|-|", "IMAGEBOX(A,2,10,20,320,240,0,1,1,255,0,0)", "", ""},
    {34, "", "", "0|1|150|0|64|64|0|1|1|2|-|-|-|", "IMAGE(A,1,150,0,64,64,0,1,1)"},
    {37, "1|2|120|240|3000|1500| Arial |9|1|255|0:0|0|-|-|-|",
     "TEXTBOXRTF(A,1,2,120,240,3000,1500,Arial,9,1,255,0,0)",
     "0|1|100|40|300|150|Arial|12|0|16777215|20:3|2|-|-|-|",
     "TEXTBOXRTF(A,0,1,100,40,300,150,Arial,12,0,16777215,20,3)"},
    {38, "", "", "0|1|100|40|300|150|1|2|-|-|-|", "DHTMLEDIT(A,1,100,40,300,150,1, )"},
    {39, "1|1|10|20|300|200|0|-|-|-|", "WEBBROWSER(A,1,1,10,20,300,200)", "0|2|100|40|300|150|2|-|-|-|",
     "WEBBROWSER(A,0,2,100,40,300,150)"},
    {40, "", "", "0|1|100|300|400|300|1|30:|2|-|-|-|", "MSCHART(A,1,100,300,400,300,1,30,)"},
    {41, "1|1|10|20|200|17|20:3|0|-|-|-|", "HSCROLLBAR(A,1,1,10,20,200,17,20,3)",
     "0|1|10|20|200|17||2|-|-|-|", "HSCROLLBAR(A,0,1,10,20,200,17,0,0)"},
    {42, "1|1|10|20|17|200|0:0|0|-|-|-|", "VSCROLLBAR(A,1,1,10,20,17,200,0,0)",
     "0|1|10|20|17|200|7:1|2|-|-|-|", "VSCROLLBAR(A,0,1,10,20,17,200,7,1)"},
    {43, "1|3|100|60|150| Arial |9|16777215|0|1|20:3|0|-|-|-|",
     "IMAGECOMBO(A,1,3,100,60,150,Arial,9,16777215,0,1,20,3)", "0|1|100|60|150|Arial|10|255|0|0|0:0|2|-|-|-|",
     "IMAGECOMBO(A,0,1,100,60,150,Arial,10,255,0,0,0,0)"},
    {44, "1|3|120|240|4800|240|0|2|1|0|-|-|-|", "LINE(A,1,3,120,240,4800,240,0,2,1)",
     "0|1|120|300|3000|900|255|1|0|2|-|-|-|", "LINE(A,0,1,120,300,3000,900,255,1,0)"},
};

// Several rows pin down conversions as well as order: a size of 9.75 is written as 9, so the
// fraction is cut and not rounded, and " Arial " loses its blanks. A tag of "30:" ends a
// PICTUREBOX line with "30,", because its halves are written as text and the empty one stays
// empty.
TEST_F(GenerationTypes2, EachTypeOnTheSurfaceAndOnPageTwo)
{
    for (const Cas& c : cas) {
        // An empty record means that the type has no element on that container: types 32, 34, 38
        // and 40 have none on the surface, type 33 none on the sheet.
        if (*c.surface)
            recreer(c.type, 1, c.surface);
        if (*c.feuille)
            recreer(c.type, 0, c.feuille);
    }
    // All the elements go into one design and one block, so the rows are also tested side by side.
    const std::vector<std::string> v = lignes(generer());
    const int page2 = place(v, "WINDOW(M,2,0)");
    // Stops the test when the marker is missing. With page2 at -1, a sheet line found anywhere
    // would pass the comparison below.
    ASSERT_GT(page2, 0);
    for (const Cas& c : cas) {
        if (*c.surface) {
            const int n = place(v, c.lignesurface);
            EXPECT_GT(n, 0) << c.lignesurface;
            // Surface lines stand before the marker of page 1. If that marker were missing, its
            // place of -1 would fail this check too.
            EXPECT_LT(n, place(v, "WINDOW(M,1,0)")) << c.lignesurface;
        }
        if (*c.feuille) {
            // A line that is missing, or that was written before the marker of page 2, fails in
            // the same way.
            EXPECT_GT(place(v, c.lignefeuille), page2) << c.lignefeuille;
        }
    }
}

// Tag halves that the run time reads as numbers: a half that is not one
// is written as 0 and the element keeps its line and its snippet; the
// list toolbar takes the number its tag begins with.
TEST_F(GenerationTypes2, TagHalvesTakenAsNumbers)
{
    struct Tag {
        int type;
        const char* tag;
        const char* debut; // the element's line
    };
    // The blanks around a half are dropped, so " 50 : 2 " gives 50 and 2, and a fraction such as
    // 1.5 is kept. In TOOLBARICON the alignment stands between the two halves: "1:12" ends the
    // line with 1,1,12, where the middle 1 is the alignment.
    const Tag tags[] = {
        {41, "50:", "HSCROLLBAR(A,1,1,10,20,200,17,50,0)"},
        {41, " 50 : 2 ", "HSCROLLBAR(A,1,1,10,20,200,17,50,2)"},
        {42, "x:1", "VSCROLLBAR(A,1,1,10,20,17,200,0,1)"},
        {37, "30:", "TEXTBOXRTF(A,1,1,10,20,300,200,Arial,9,1,255,30,0)"},
        {37, "1.5:2", "TEXTBOXRTF(A,1,1,10,20,300,200,Arial,9,1,255,1.5,2)"},
        {43, "7:a", "IMAGECOMBO(A,1,1,10,20,150,Arial,9,16777215,0,1,7,0)"},
        {26, "1:", "TOOLBARICON(A,1,1,10,20,300,1,0,0,1,1,0)"},
        {26, "a:3", "TOOLBARICON(A,1,1,10,20,300,1,0,0,0,1,3)"},
        {26, "1:12", "TOOLBARICON(A,1,1,10,20,300,1,0,0,1,1,12)"},
        {27, " 1 ", "TOOLBARLIST(A,1,1,10,20,300,1,0,0,1,1)"},
        {27, "x", "TOOLBARLIST(A,1,1,10,20,300,1,0,0,0,1)"},
        {27, "", "TOOLBARLIST(A,1,1,10,20,300,1,0,0,0,1)"},
    };
    // One starting record per type, shared by all its tags. The lookup uses at(), which throws for
    // an unknown type, so a new type in the tag list needs a record here. The records all describe
    // index 1 on the surface, and their script turns into S=1.1.
    const std::map<int, const char*> records = {
        {41, "1|1|10|20|200|17|0:0|0|-|S=!A1!.!A2!|-|"},
        {42, "1|1|10|20|17|200|0:0|0|-|S=!A1!.!A2!|-|"},
        {37, "1|1|10|20|300|200|Arial|9|1|255|0:0|0|-|S=!A1!.!A2!|-|"},
        {43, "1|1|10|20|150|Arial|9|16777215|0|1|0:0|0|-|S=!A1!.!A2!|-|"},
        {26, "1|1|10|20|300|1|0|0|1|0:0|0|-|S=!A1!.!A2!|-|"},
        {27, "1|1|10|20|300|1|0|0|1|0|0|-|S=!A1!.!A2!|-|"},
    };
    for (const Tag& t : tags) {
        // The element is removed before and after each case, because the rows repeat types and all
        // of them use index 1 of container 1.
        Module2::supelement(t.type, 1, 1);
        recreer(t.type, 1, records.at(t.type));
        // The tag is set on the element after it was built, replacing the one from the record, so
        // the generator meets the text of the row with its blanks.
        d->elements.hote(*membre(t.type, 1, 1)).tag = t.tag;
        const std::string bloc = generer();
        // The search runs from the line break before the element's line to the one after its
        // snippet. It therefore proves that the line is complete and that the snippet comes
        // directly below it.
        EXPECT_NE(bloc.find("\r\n\t" + std::string(t.debut) + "\r\nS=1.1\r\n"), std::string::npos)
            << t.type << " [" << t.tag << "]\n"
            << bloc;
        Module2::supelement(t.type, 1, 1);
    }
}

// A font name that a literal cannot carry goes through V9$; the block compiles.
TEST_F(GenerationTypes2, FontNameWithACommaGoesThroughATextLocal)
{
    // The comma is what matters in this name: operands are separated by commas, so written bare it
    // would count as two.
    recreer(13, 1, "1|1|10|20|120|Arial, Bold|9|0|65535|0|30:2|0|-|-|-|");
    const std::string bloc = generer();
    EXPECT_NE(bloc.find("\r\n\tDRIVELISTBOX(A,1,1,10,20,120,V9$,9,0,65535,0,30,2)\r\n"), std::string::npos)
        << bloc;
    const std::size_t v9 = bloc.find("\tV9$(");
    // The variable must be given its text before the line that uses it. If it is not found, v9 is
    // npos, the largest value of its type, and the comparison fails.
    EXPECT_LT(v9, bloc.find("DRIVELISTBOX")) << bloc;
    // The compiler's state is reset first. The block is a local copy, so the reset cannot alter
    // the text to be compiled.
    essai::reinitialiser();
    EXPECT_EQ(essai::compiler(bloc), 0) << bloc;
}

// Without pages the sheet-only types are not written, the image box is.
TEST_F(GenerationTypes2, WithoutPagesOnlyTheImageBoxOfTheSingleContainerTypes)
{
    // Overrides the 2 from the set-up. The sheet records below name page 1 and would have a place
    // if the window had pages.
    designer::ReglagesFenetre(fenetre()).cellule(8).setText("0");
    recreer(32, 0, "0|1|10|20|320|240|1|0|0|16777215|20:3|1|-|-|-|");
    recreer(33, 1, "1|1|10|20|320|240|0|1|1|255|0:0|0|-|-|-|");
    recreer(34, 0, "0|1|150|0|64|64|0|1|1|1|-|-|-|");
    recreer(38, 0, "0|1|100|40|300|150|1|1|-|-|-|");
    recreer(40, 0, "0|1|100|300|400|300|1|0:0|1|-|-|-|");
    const std::string bloc = generer();
    EXPECT_NE(bloc.find("\r\n\tIMAGEBOX(A,1,10,20,320,240,0,1,1,255,0,0)\r\n"), std::string::npos) << bloc;
    // The parenthesis in "IMAGE(" keeps the search from matching IMAGEBOX, which is in the block.
    // "WINDOW(M" stands for the marker of any page.
    for (const char* motcle : {"PICTUREBOX(", "\tIMAGE(", "DHTMLEDIT(", "MSCHART(", "WINDOW(M"})
        EXPECT_EQ(bloc.find(motcle), std::string::npos) << motcle << "\n" << bloc;
}

// The types whose lines carry no container hand their snippet the container
// 2: its "!A1!" stays, "!A2!" becomes the index. The picture scroll, whose
// lines carry a view number, and the line, whose metadata lives in its tag,
// hand over their container as the others do.
TEST_F(GenerationTypes2, SnippetContainerOfTheSingleContainerTypes)
{
    struct Extrait {
        int type, conteneur;
        const char* record; // the metadata's script: "S=!A1!.!A2!"
        const char* ligne;
        const char* extrait;
    };
    // The picture scroll on the surface shows that the snippet does not take its container from
    // the line: the line begins with view 0, yet the snippet is S=1.1. On the sheet the view
    // equals the index, 3, and the snippet is S=0.3. For a type without a container, index 4 gives
    // S=!A1!.4.
    const Extrait extraits[] = {
        {32, 0, "0|4|10|20|320|240|1|0|0|16777215|20:3|2|-|S=!A1!.!A2!|-|",
         "PICTUREBOX(A,4,10,20,320,240,1,0,0,16777215,20,3)", "S=!A1!.4"},
        {33, 1, "1|2|10|20|320|240|0|1|1|255|0:0|0|-|S=!A1!.!A2!|-|",
         "IMAGEBOX(A,2,10,20,320,240,0,1,1,255,0,0)", "S=!A1!.2"},
        {34, 0, "0|3|150|0|64|64|0|1|1|2|-|S=!A1!.!A2!|-|", "IMAGE(A,3,150,0,64,64,0,1,1)", "S=!A1!.3"},
        {38, 0, "0|2|100|40|300|150|1|2|-|S=!A1!.!A2!|-|", "DHTMLEDIT(A,2,100,40,300,150,1, )", "S=!A1!.2"},
        {40, 0, "0|1|100|300|400|300|1|0:0|2|-|S=!A1!.!A2!|-|", "MSCHART(A,1,100,300,400,300,1,0,0)",
         "S=!A1!.1"},
        {29, 0, "0|3|30|10|100|80|0|0|2|-|S=!A1!.!A2!|-|", "PICTURESCROLL(A,3,30,10,100,80,0,0)", "S=0.3"},
        {29, 1, "1|1|30|40|200|150|0|1|0|-|S=!A1!.!A2!|-|", "PICTURESCROLL(A,0,30,40,200,150,0,1)", "S=1.1"},
        {44, 0, "0|5|120|300|3000|900|255|1|0|2|-|S=!A1!.!A2!|-|", "LINE(A,0,5,120,300,3000,900,255,1,0)",
         "S=0.5"},
    };
    for (const Extrait& e : extraits)
        recreer(e.type, e.conteneur, e.record);
    const std::string bloc = generer();
    for (const Extrait& e : extraits) {
        // The line break after the snippet matters too: without it, S=!A1!.1 would also match a
        // longer index such as 14.
        EXPECT_NE(bloc.find("\r\n\t" + std::string(e.ligne) + "\r\n" + e.extrait + "\r\n"), std::string::npos)
            << e.ligne << "\n"
            << bloc;
    }
}

} // namespace
