// The program mark of a page, in the pages' form and in the editing
// engine's, and the preview's program menu.
#include "tools/web/page/marqueprogrammes.h"

#include <gtest/gtest.h>

namespace
{

using pageweb::ajouterprogramme;
using pageweb::programmesmarque;
using pageweb::retirerprogramme;

const std::string Tete = "<HTML>\r\n<HEAD>\r\n<TITLE>x</TITLE>\r\n</HEAD>\r\n<BODY>\r\n</BODY>\r\n</HTML>";

TEST(MarqueProgrammes, ReadFromBothForms)
{
    const struct {
        const char* page;
        std::vector<std::string> noms;
    } cas[] = {
        {"<HEAD>\r\n<META content=vexo-jeu_de_des--agenda->\r\n", {"Jeu de des", "Agenda"}},
        {"<head><meta content=\"vexo-jeu_de_des--agenda-\"></head>", {"Jeu de des", "Agenda"}},
        {"<META content=vexo-a->", {}},
        {"<META content=vexo-a--b->", {"A", "B"}},
        {"<META content=vexo>", {}},
        {"<META content=vexo-jeu-", {}},
        {"<p>vexo-jeu-</p>", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(programmesmarque(c.page), c.noms) << c.page;
}

TEST(MarqueProgrammes, AddedRemovedAndCleaned)
{
    // A page without a mark takes one after its head tag, whatever its case.
    for (const char* tete : {"<HEAD>", "<head>", "<Head>"}) {
        const std::string page = std::string("<HTML>") + tete + "</HEAD></HTML>";
        EXPECT_EQ(ajouterprogramme(page, "Jeu de des").value_or("(rien)"),
                  std::string("<HTML>") + tete + "\r\n<META content=vexo-jeu_de_des-></HEAD></HTML>");
    }
    EXPECT_FALSE(ajouterprogramme("<HTML><BODY></BODY></HTML>", "jeu").has_value());
    // The name's token anywhere in the page counts as present.
    EXPECT_FALSE(ajouterprogramme(Tete + "<!-- -jeu- -->", "Jeu").has_value());

    std::string page = ajouterprogramme(Tete, "jeu").value();
    page = ajouterprogramme(page, "Mon agenda").value();
    EXPECT_NE(page.find("<HEAD>\r\n<META content=vexo-jeu--mon_agenda->\r\n<TITLE>"), std::string::npos);
    page = retirerprogramme(page, "jeu").value();
    EXPECT_NE(page.find("<HEAD>\r\n<META content=vexo-mon_agenda->\r\n<TITLE>"), std::string::npos);
    // The last name takes the mark's line with it.
    EXPECT_EQ(retirerprogramme(page, "mon agenda").value(), Tete);
    EXPECT_FALSE(retirerprogramme(Tete, "jeu").has_value());

    // The engine's form is read, updated and written back in the pages' form.
    const std::string moteur = "<html><head>\n<meta content=\"vexo-jeu-\"><title>x</title></head></html>";
    EXPECT_EQ(ajouterprogramme(moteur, "agenda").value(),
              "<html><head>\n<META content=vexo-jeu--agenda-><title>x</title></head></html>");
    EXPECT_EQ(retirerprogramme(moteur, "jeu").value(), "<html><head><title>x</title></head></html>");

    // Cleaning keeps the given names only; with none, an empty mark.
    const std::string deux = "<HEAD>\r\n<META content=vexo-a1--b2->\r\n</HEAD>";
    EXPECT_EQ(pageweb::nettoyermarque(deux, {"b2"}).value(), "<HEAD>\r\n<META content=vexo-b2->\r\n</HEAD>");
    EXPECT_EQ(pageweb::nettoyermarque(deux, {}).value(), "<HEAD>\r\n<META content=vexo>\r\n</HEAD>");
    EXPECT_EQ(pageweb::nettoyermarque("<HEAD></HEAD>", {"Un jeu"}).value(),
              "<HEAD>\r\n<META content=vexo-un_jeu-></HEAD>");
    EXPECT_FALSE(pageweb::nettoyermarque("<BODY></BODY>", {"x"}).has_value());
}

TEST(MarqueProgrammes, PreviewMenu)
{
    std::string marque = "<META content=vexo";
    for (int i = 0; i < 60; ++i)
        marque += "-p" + std::to_string(10 + i) + "-";
    marque += ">";
    const std::string page =
        "<HEAD>\r\n" + marque +
        "\r\n<SCRIPT language=vexoscript>\r\n! le jeu\t!\r\nx = 1\r\n</SCRIPT>\r\n</HEAD>";
    const pageweb::MenuProgrammes menu = pageweb::menuprogrammes(page);
    EXPECT_EQ(menu.script.value_or("(rien)"), "Le jeu");
    ASSERT_EQ(menu.programmes.size(), 49u);
    EXPECT_EQ(menu.programmes.front(), "P10");

    const pageweb::MenuProgrammes seul = pageweb::menuprogrammes("<head><meta content=\"vexo\"></head>");
    EXPECT_FALSE(seul.script.has_value());
    EXPECT_TRUE(seul.programmes.empty());
    // The engine's block, with a lone line feed after its tag.
    EXPECT_EQ(
        pageweb::menuprogrammes("<script language=\"vexoscript\">\n!Menu!\n</script>").script.value_or(""),
        "Menu");
}

} // namespace
