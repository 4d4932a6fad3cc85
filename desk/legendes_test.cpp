/*
 * Checks the caption lookup by itself, then the walk over a window that relies on it. Both tests
 * first fill the shared text table with the French entries, because the expected strings come out
 * of it. The second builds a form with controls from both tab-stop groups, gives them captions
 * that do and do not translate, and reads back what the walk changed.
 */
#include "desk/legendes.h"

#include "controls/flatbtn.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "start/textes.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(Legendes, NumberedCaptions)
{
    tabtextes = textesfrancais();
    // An empty caption and none are different results: "!" finds entry 0, whose text is empty,
    // while "-" and "Manager" carry no mark and give none.
    const std::pair<const char*, std::optional<std::string>> cas[] = {
        {"!545", "Concepteur VEXO"},
        {"#9", "BUREAU"},
        {"! 12", texte(12)},
        {"!12.5", texte(12)}, // halves to even
        {"!", ""},            // entry 0
        {"!9999", std::nullopt},
        {"!-1", std::nullopt},
        {"#768", std::nullopt},
        {"-", std::nullopt},
        {"Manager", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [legende, attendu] : cas)
        EXPECT_EQ(legendetraduite(legende), attendu) << legende;
}

TEST(Legendes, WalkCaptionsAndTabOrder)
{
    tabtextes = textesfrancais();
    forms::Form f("Essai");
    forms::Label etiquette(f, "Label2", 42);
    forms::CheckBox case1(f, "Check1");
    forms::Menu menu(f, "mnu");
    forms::Menu article(menu, "mnuArticle");
    controls::FlatBtn bouton(f, "xcomm2", 6);
    forms::TextBox texte1(f, "Text1");
    forms::ComboBox liste(f, "Combo1");
    forms::PictureBox boite(f, "Picture3");
    forms::Image image(f, "Image2");
    forms::Shape forme(f, "Shape1");
    forms::Line ligne(f, "Line3");
    ASSERT_TRUE(f.load());
    etiquette.setCaption("!545");
    case1.setCaption("#9");
    // Number 9999 has no entry, so the walk must leave this caption as designed, mark included.
    menu.setCaption("!9999");
    article.setCaption("-");
    bouton.setCaption("!142");
    traduirelegendes(f);
    EXPECT_EQ(etiquette.caption(), "Concepteur VEXO");
    EXPECT_EQ(case1.caption(), "BUREAU");
    EXPECT_EQ(menu.caption(), "!9999");
    EXPECT_EQ(article.caption(), "-");
    EXPECT_EQ(bouton.Caption(), "Encoder");
    for (forms::Control* c : std::initializer_list<forms::Control*>{&texte1, &liste, &boite, &bouton, &case1})
        EXPECT_FALSE(c->tabStop()) << c->name();
    // The label had its caption translated above and still keeps its tab stop: the two choices use
    // separate lists of types.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&etiquette, &image, &forme, &ligne})
        EXPECT_TRUE(c->tabStop()) << c->name();
    f.unload();
}
