#include "tools/web/dialogs/frmtexte6.h"
#include "tools/web/dialogs/frmtexte7.h"

#include "start/textes.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

TEST(Frmtexte7, BlockFragment)
{
    tabtextes = textesfrancais();
    const struct {
        int alignement;
        const char *marge, *id, *attendu;
    } cas[] = {
        {625, "0", "", "<DIV  STYLE=\"MARGIN: 0px\" align=right>DIV</DIV>"},
        {626, "0", "", "<DIV  STYLE=\"MARGIN: 0px\" align=left>DIV</DIV>"},
        {627, "10", " bloc1 ", "<DIV  id=bloc1 STYLE=\"MARGIN: 10px\" align=center>DIV</DIV>"},
        {674, "", "  ", "<DIV  align=justify>DIV</DIV>"},
        {0, "  ", "", "<DIV  STYLE=\"MARGIN: px\" align=justify>DIV</DIV>"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(blocparagraphe(c.alignement ? texte(c.alignement) : "autre", c.marge, c.id), c.attendu)
            << c.attendu;
}

TEST(Frmtexte6, SpecialCharacters)
{
    const struct {
        int bouton;
        const char *espaces, *attendu;
    } cas[] = {
        {3, "", "&cedil;"},
        {7, "", "&prime;"},
        {14, "", "&ordm;"},
        {13, "", "&bull;"},
        {16, "3", "&nbsp;&nbsp;&nbsp;"},
        {16, "1", "&nbsp;"},
        {16, "  ", "&nbsp;"},
        {16, "0", "&nbsp;"},
        {16, "-2", "&nbsp;"},
        {16, "abc", "&nbsp;"},
        {16, "2.5", "&nbsp;&nbsp;"},
        {16, "3.5", "&nbsp;&nbsp;&nbsp;&nbsp;"},
        {16, "40000", "&nbsp;"},
        {17, "", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(caracterespecial(c.bouton, c.espaces), c.attendu) << c.bouton << " " << c.espaces;
}

} // namespace
