#include "designer/elementsliste.h"

#include "platform/forms/form.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace designer;

namespace
{

class Fiche : public forms::Form
{
public:
    Fiche() : Form("Fiche") {}
    ITDriveListbox lecteurs{*this, "Drive"};
    ITListViewList liste{*this, "ListV"};
    ITTreeView arbre{*this, "Tree"};
};

class ElementsListe : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(f.load()); }
    Fiche f;
};

} // namespace

TEST_F(ElementsListe, TheInnerControlStaysDisabledWithOrWithoutTheFocus)
{
    for (ElementListe* e : std::initializer_list<ElementListe*>{&f.lecteurs, &f.liste, &f.arbre}) {
        ASSERT_NE(e->interieur(), nullptr);
        EXPECT_FALSE(e->interieur()->isEnabled()) << e->typeName();
        QFocusEvent entree(QEvent::FocusIn), sortie(QEvent::FocusOut);
        e->evenementWidget(&entree);
        e->evenementWidget(&sortie);
        EXPECT_FALSE(e->interieur()->isEnabled()) << e->typeName();
        // A press over the inner control reaches the element.
        int boutons = 0;
        e->onMouseDown = [&](int b, int, float, float) { boutons += b; };
        const QPointF p(3, 3);
        QMouseEvent presse(QEvent::MouseButtonPress, p, e->interieur()->mapToGlobal(p), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(e->interieur(), &presse);
        QMouseEvent relache(QEvent::MouseButtonRelease, p, e->interieur()->mapToGlobal(p), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(e->interieur(), &relache);
        EXPECT_EQ(boutons, 1) << e->typeName();
        e->onMouseDown = nullptr;
    }
}

TEST_F(ElementsListe, StartingValuesAndWhatTheyReach)
{
    ITDriveListbox& d = f.lecteurs;
    EXPECT_EQ(d.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(d.FontName(), "Arial");
    EXPECT_EQ(d.Tag(), "0:0");
    auto* boite = qobject_cast<QComboBox*>(d.interieur());
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(boite->itemText(0), "c:"); // C: is the root
    // A height from outside does not hold; a larger font makes it taller.
    const int hauteur = d.pixels().height();
    d.setHeight(float(hauteur * 4));
    EXPECT_EQ(d.pixels().height(), hauteur);
    d.setFontSize(24);
    EXPECT_GT(d.pixels().height(), hauteur);
    // Any look is kept; the list takes 0 and 1 only.
    d.setAppearance(7);
    EXPECT_EQ(d.Appearance(), 7);

    for (ITVue* v : std::initializer_list<ITVue*>{&f.liste, &f.arbre}) {
        EXPECT_EQ(v->Borderstyle(), 1);
        EXPECT_EQ(v->Icones(), 0);
        auto* vue = qobject_cast<QTreeWidget*>(v->interieur());
        ASSERT_NE(vue, nullptr);
        // The tree has the run-time tree's border and a few sample nodes.
        const bool arbre = v == &f.arbre;
        EXPECT_EQ(vue->frameShape(), arbre ? QFrame::StyledPanel : QFrame::Box);
        EXPECT_EQ(vue->topLevelItemCount() > 0, arbre);
        v->setBorderstyle(0);
        EXPECT_EQ(vue->frameShape(), QFrame::NoFrame);
        // The icon size is kept and saved, and reaches nothing.
        v->setIcones(1);
        controls::SacProprietes sac;
        v->WriteProperties(sac);
        v->InitProperties();
        v->ReadProperties(sac);
        EXPECT_EQ(v->Icones(), 1);
        EXPECT_EQ(v->Borderstyle(), 0);
        // A height from outside holds.
        v->setHeight(900); // twips
        EXPECT_EQ(v->pixels().height(), 60);
    }
}
