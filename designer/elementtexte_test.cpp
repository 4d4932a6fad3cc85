#include "designer/elementtexte.h"

#include "platform/forms/form.h"
#include "platform/text/cp1252.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace designer;

namespace
{

class Fiche : public forms::Form
{
public:
    Fiche() : Form("Fiche") {}
    ITLabel label{*this, "Label"};
    ITcombo combo{*this, "Combo"};
    ITTextBox saisie{*this, "Saisie"};
};

class ElementsTexte : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(f.load()); }
    Fiche f;
};

} // namespace

TEST_F(ElementsTexte, ANewLabelStartsWithItsInitialValues)
{
    ITLabel& l = f.label;
    EXPECT_EQ(l.Caption(), "Label");
    EXPECT_EQ(l.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(l.ForeColor(), 0u);
    EXPECT_EQ(l.FontName(), "Arial");
    EXPECT_EQ(l.FontSize(), 9);
    EXPECT_EQ(l.Alignment(), 0);
    EXPECT_EQ(l.Borderstyle(), 0);
    EXPECT_EQ(l.BackStyle(), 1);
    EXPECT_EQ(l.Tag(), "0:0");
    EXPECT_EQ(l.ToolTipText(), "");
    auto* interieur = qobject_cast<QLabel*>(l.interieur());
    ASSERT_NE(interieur, nullptr);
    EXPECT_EQ(interieur->text(), "Label");
    EXPECT_TRUE(interieur->alignment() & Qt::AlignLeft);
    // Every let applies everything again; a value outside its range is kept.
    l.setAlignment(7);
    EXPECT_EQ(l.Alignment(), 7);
    EXPECT_TRUE(interieur->alignment() & Qt::AlignLeft);
    l.setAlignment(1);
    EXPECT_TRUE(interieur->alignment() & Qt::AlignRight);
    l.setCaption("Nom\xE9");
    EXPECT_EQ(interieur->text(), cp1252::toUnicode("Nom\xE9"));
}

TEST_F(ElementsTexte, SavedStateAndItsDefaults)
{
    controls::SacProprietes seul;
    seul.ecrire("BackColor", 0xFFFFFFLL);
    f.label.ReadProperties(seul);
    EXPECT_EQ(f.label.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(f.label.Caption(), "Label");
    // Without BackColor the bag gives the surface's own colour, not white.
    f.label.ReadProperties(controls::SacProprietes());
    EXPECT_EQ(f.label.BackColor(), 0xEEEEEEu);
    // Saved and read back, an unusual value stays.
    f.label.setAlignment(7);
    f.label.setFontName(" Tahoma ");
    controls::SacProprietes sac;
    f.label.WriteProperties(sac);
    f.label.InitProperties();
    f.label.ReadProperties(sac);
    EXPECT_EQ(f.label.Alignment(), 7);
    EXPECT_EQ(f.label.FontName(), " Tahoma ");
    // A value equal to its bag default is not written (the back colour is the surface's).
    EXPECT_EQ(sac.cles(), (std::vector<std::string>{"fontname", "alignment"}));
}

TEST_F(ElementsTexte, TheComboTakesTheHeightOfItsList)
{
    ITcombo& c = f.combo;
    EXPECT_EQ(c.Caption(), "ComboBox");
    EXPECT_EQ(c.Tag1(), "0:0");
    EXPECT_EQ(c.ToolTipText1(), "");
    auto* boite = qobject_cast<QComboBox*>(c.interieur());
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(boite->currentText(), "ComboBox");
    EXPECT_TRUE(boite->lineEdit()->isReadOnly());
    const int hauteur = c.pixels().height();
    c.setHeight(float(hauteur * 3));
    EXPECT_EQ(c.pixels().height(), hauteur);
    c.setFontSize(20);
    EXPECT_GT(c.pixels().height(), hauteur);
}

// The first font comes before the drop-down list is made: the list, when it
// opens, shows that font, and the height is the one an editable combo box
// in that font asks for; so it stays through a later change of font.
TEST_F(ElementsTexte, TheComboListAndHeightFollowTheElementsFont)
{
    ITcombo& c = f.combo;
    auto* boite = qobject_cast<QComboBox*>(c.interieur());
    ASSERT_NE(boite, nullptr);
    for (int taille : {0, 18}) {
        if (taille > 0) {
            c.setFontName("Courier New");
            c.setFontSize(taille);
        }
        QComboBox temoin;
        temoin.setEditable(true);
        temoin.setFont(boite->font());
        EXPECT_EQ(c.pixels().height(), temoin.sizeHint().height()) << taille;
        boite->showPopup();
        EXPECT_EQ(boite->view()->font(), boite->font()) << taille;
        boite->hidePopup();
    }
}

TEST_F(ElementsTexte, TheInnerControlIsDisabledWhileTheElementHasTheFocus)
{
    bool recu = false;
    f.saisie.onGotFocus = [&] { recu = true; };
    QFocusEvent entree(QEvent::FocusIn);
    f.saisie.evenementWidget(&entree);
    EXPECT_FALSE(f.saisie.interieur()->isEnabled());
    EXPECT_TRUE(recu);
    f.saisie.setCaption("autre");
    EXPECT_FALSE(f.saisie.interieur()->isEnabled());
    QFocusEvent sortie(QEvent::FocusOut);
    f.saisie.evenementWidget(&sortie);
    EXPECT_TRUE(f.saisie.interieur()->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.saisie.interieur())->text(), "autre");
}
