#include "tools/web/page/nettoyage.h"

#include <gtest/gtest.h>

namespace
{

struct CasNettoyage {
    const char* nom;
    const char* entree;
    const char* normal;
    const char* texte;
};

TEST(NettoyageLivre, BothRuleSets)
{
    const CasNettoyage cas[] = {
        {"vide", "", "", ""},
        {"quatre points d'interrogation", "a????b? c?? d???", "ab? c?? d???", "ab? c?? d???"},
        {"alignements", "<P align=center>c</P>\r\n<P align=right>d</P>\r\n<P align=left>g</P>\r\n<P>s</P>",
         "<P align=center>c</P>\r\n<P align=right>d</P>\r\n<P align=justify>g</P>\r\n<P align=justify>s</P>",
         "<P align=\"justify\">c</P>\r\n\r\n\r\n<P align=\"justify\">d</P>\r\n\r\n\r\n<P "
         "align=\"justify\">g</P>\r\n\r\n\r\n<P align=\"justify\">s</P>\r\n\r\n"},
        {"polices, images, paragraphes vides",
         "<P><FONT face=Arial size=2>x<IMG src=a.png></FONT></P>\r\n<P></P>\r\n<P>&nbsp;</P>",
         "<P align=justify>x</P>\r\n<BR>\r\n<BR>", "<P align=\"justify\">x</P>\r\n\r\n\r\n<BR>\r\n<BR>"},
        {"mise en forme gardée ou ôtée", "<P><I>i</I> <U>u</U> <SPAN style=\"COLOR: red\">s</SPAN></P>",
         "<P align=justify><I>i</I> <U>u</U> <SPAN style=\"COLOR: red\">s</SPAN></P>",
         "<P align=\"justify\">i u s</P>\r\n\r\n"},
        {"retraits", "<DIR><P>r</P></DIR>", "<DIR><P align=justify>r</P></DIR>",
         "<P align=\"justify\">r</P>\r\n\r\n"},
        {"points de suspension", "<P>a\x85</P>", "<P align=justify>a\x85</P>",
         "<P align=\"justify\">a...</P>\r\n\r\n"},
        {"minuscules", "<p>x</p><font>y</font>", "<p>x</p><font>y</font>", "<p>x</p><font>y</font>"},
        {"balise sans fin", "<P>a<FONT face=x", "<P align=justify>a<FONT face=x",
         "<P align=\"justify\">a<FONT face=x"},
        // A paragraph beginning with bold is bold as a whole; bold inside
        // one starting a line goes, with the "</B>" right after it.
        {"gras", "<P><B>T</B>i<B>t</B>re</P>\r\n<P>a<B>b</B>c</P></B>",
         "<P align=justify><B>T</B>i<B>t</B>re</P>\r\n<P align=justify>a<B>b</B>c</P></B>",
         "<B><P align=\"justify\">Titre</P>\r\n\r\n</B>\r\n<P align=\"justify\">abc</P>\r\n\r\n"},
        // At the very start (no line end before it) the paragraph keeps its
        // bold, its closing moved after the paragraph's.
        {"gras en tête du texte", "<P>a<B>b</B></P>", "<P align=justify>a<B>b</B></P>",
         "<P align=\"justify\">a<B>b</P>\r\n\r\n</B>"},
    };
    for (const CasNettoyage& c : cas) {
        EXPECT_EQ(pageweb::nettoyerhtml(c.entree, false), c.normal) << c.nom;
        EXPECT_EQ(pageweb::nettoyerhtml(c.entree, true), c.texte) << c.nom;
    }
}

TEST(NettoyageLivre, BoldParagraphsOfTheTextSetMadeValid)
{
    const std::string texte =
        pageweb::nettoyerhtml("<P>a<B>b</B></P>\r\n<P><B>T</B>i</P>\r\n<P>c<B>d</B></P>", true);
    EXPECT_EQ(pageweb::grasdansparagraphes(texte),
              "<P align=\"justify\">a<B>b</B></P>\r\n\r\n\r\n<P align=\"justify\"><B>Ti</B></P>\r\n\r\n\r\n"
              "<P align=\"justify\">cd</P>\r\n\r\n");
}

TEST(NettoyageLivre, LineEndsFoldedByPairs)
{
    // Four line ends become two after one collapse, one after two: the
    // normal set collapses once, then three times at its end.
    EXPECT_EQ(pageweb::nettoyerhtml("a\r\n\r\n\r\n\r\nb", false), "a\r\nb");
    EXPECT_EQ(pageweb::nettoyerhtml("a\r\n\r\n\r\nb", false), "a\r\nb");
}

} // namespace
