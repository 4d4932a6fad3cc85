/*
 * Checks the check-box skin at two levels: the static cell and position arithmetic on plain
 * numbers, then real widgets on a small form, captured as images. The widget tests show the form
 * before skinning it, and compare captures with the strip, with counted caption colours or with
 * the native look.
 */
#include "skin/clsrcmchkbox.h"
#include "skin/images_habillage.h"

#include "platform/forms/checkbox.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QEnterEvent>
#include <gtest/gtest.h>

using skin::clsRCMChkBox;

namespace
{

class FormCases : public forms::Form
{
public:
    FormCases() : forms::Form("FormCases") {}
    forms::CheckBox une{*this, "Check1"};
    forms::CheckBox deux{*this, "Check2"};
    forms::CheckBox exclue{*this, "Check3"};

protected:
    void concevoir() override
    {
        une.move(150, 150, 2250, 315); // 150 x 21 pixels
        // The escape ends at E8 because r is not a hexadecimal digit; a letter from a to f there
        // would be read as part of it.
        une.setCaption("Premi\xE8re");
        deux.move(150, 600, 2250, 315);
        deux.setCaption("Seconde");
        exclue.move(150, 1050, 2250, 315);
        exclue.setCaption("Native");
        exclue.setTag("NO");
    }
};

void habiller(clsRCMChkBox& skin, forms::Form& f)
{
    // Form and strip come first: Attatch_ChkBox returns without doing anything if either is
    // missing.
    skin.p_OParentObj(&f);
    skin.p_IChkImg(imageHabillage(118));
    skin.Attatch_ChkBox();
}

QImage capture(QWidget* w)
{
    // grab() makes the widget paint at once, through the skin's filter if it has one; the fixed
    // pixel format lets captures be compared directly.
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(CaseHabillee, CelluleSelonEtat)
{
    struct Cas {
        int valeur;
        bool actif, enfonce, chaud;
        int cellule;
    };
    // The rows with several flags set fix the priority: pressed and hot gives 2, disabled and hot
    // 3, checked, disabled and pressed 7.
    for (const Cas& c :
         {Cas{0, true, false, false, 0}, Cas{0, true, false, true, 1}, Cas{0, true, true, true, 2},
          Cas{0, false, false, true, 3}, Cas{1, true, false, false, 4}, Cas{1, true, false, true, 5},
          Cas{1, true, true, false, 6}, Cas{1, false, true, false, 7}, Cas{2, true, false, false, 8},
          Cas{2, true, false, true, 9}, Cas{2, true, true, false, 10}, Cas{2, false, false, false, 11}})
        EXPECT_EQ(clsRCMChkBox::celluleEtat(c.valeur, c.actif, c.enfonce, c.chaud), c.cellule)
            << c.valeur << c.actif << c.enfonce << c.chaud;
}

TEST(CaseHabillee, PlaceDeLImage)
{
    struct Cas {
        int hauteur, y;
    };
    // Heights 14 and 16 pin the rounding of halves to even: 0.5 becomes 0 and 1.5 becomes 2.
    for (const Cas& c : {Cas{21, 4}, Cas{13, 0}, Cas{14, 0}, Cas{16, 2}, Cas{15, 1}})
        EXPECT_EQ(clsRCMChkBox::hauteurImage(c.hauteur), c.y) << c.hauteur;
}

TEST(CaseHabillee, DessineLaCelluleDeSonEtat)
{
    FormCases f;
    f.show();
    const QImage natif = capture(f.exclue.widgetQt());
    clsRCMChkBox skin;
    habiller(skin, f);
    EXPECT_EQ(skin.largeurCellule(), 13);
    const auto habilles = skin.controlesHabilles();
    ASSERT_EQ(habilles.size(), 2u);
    EXPECT_EQ(skin.GetStateCell(f.exclue.widgetQt()), -1);
    EXPECT_EQ(capture(f.exclue.widgetQt()), natif);

    QWidget* w = f.deux.widgetQt();
    const QImage bande = imageHabillage(118);
    const auto verifier = [&](int cellule, const char* quand) {
        EXPECT_EQ(skin.GetStateCell(w), cellule) << quand;
        // Row 4 is hauteurImage(21), for a box 21 pixels high; cell 5 is read from column 65 of
        // the strip.
        EXPECT_EQ(capture(w).copy(0, 4, 13, 13), bande.copy(cellule * 13, 0, 13, 13)) << quand;
    };
    // Holds only while the box lacks the focus, since a focused box shows its hot cell, 1.
    verifier(0, "unchecked");
    QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(w, &entree);
    verifier(1, "unchecked under the pointer");
    // No Leave has been sent, so the hover flag is still set and the cell is 4 + 1.
    f.deux.setValue(1);
    verifier(5, "checked under the pointer");
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(w, &sortie);
    verifier(4, "checked");
    f.deux.setValue(2);
    verifier(8, "mixed");
    f.deux.setValue(1);
    f.deux.setEnabled(false);
    verifier(7, "checked, disabled");
    f.unload();
}

TEST(CaseHabillee, LegendeInactiveDoublee)
{
    FormCases f;
    f.show();
    f.une.setForeColor(0x000000);
    clsRCMChkBox skin;
    habiller(skin, f);
    const auto compter = [](const QImage& im, QRgb c) {
        int n = 0;
        // Counting starts at column 17, after the 13-pixel cell and the 4-pixel gap, so pixels of
        // the box picture are not counted.
        for (int y = 0; y < im.height(); ++y)
            for (int x = 17; x < im.width(); ++x)
                n += im.pixel(x, y) == c;
        return n;
    };
    const QImage actif = capture(f.une.widgetQt());
    EXPECT_GT(compter(actif, qRgb(0, 0, 0)), 10);
    EXPECT_EQ(compter(actif, qRgb(0xCC, 0xCC, 0xCC)), 0);
    f.une.setEnabled(false);
    const QImage inactif = capture(f.une.widgetQt());
    EXPECT_GT(compter(inactif, qRgb(0xCC, 0xCC, 0xCC)), 10);
    // Some black must remain: the grey copy is drawn over the normal caption and does not replace
    // it.
    EXPECT_GT(compter(inactif, qRgb(0, 0, 0)), 0);
    f.unload();
}

TEST(CaseHabillee, FinRendLeurAspect)
{
    FormCases f;
    f.show();
    QWidget* w = f.une.widgetQt();
    const QImage natif = capture(w);
    {
        clsRCMChkBox skin;
        habiller(skin, f);
        // Without this check the final comparison would also pass for a skin that never drew
        // anything.
        EXPECT_NE(capture(w), natif);
        skin.Redraw_All();
    }
    // The skin's destructor has run at the closing brace, while the form is still loaded, so this
    // capture shows the box's own painting again.
    EXPECT_EQ(capture(w), natif);
    f.unload();
}
