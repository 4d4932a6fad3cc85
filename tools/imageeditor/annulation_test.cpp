#include "tools/imageeditor/annulation.h"
#include "tools/imageeditor/tampondib.h"
#include "tools/outils_test.h"

#include <gtest/gtest.h>

#include <string>

using namespace Module1;

namespace
{

QImage feuille(int l, int h, QRgb couleur)
{
    return outilstest::uni(l, h, couleur, QImage::Format_BGR888);
}

std::string decrire(const QImage& i)
{
    return std::to_string(i.width()) + "x" + std::to_string(i.height()) + " " + empreinte(i);
}

} // namespace

// Each step on the shown picture, with what is shown afterwards.
TEST(Annulation, OneLevelOfUndoAndRedoKeepsPicturesAndSizes)
{
    const QImage a = feuille(4, 3, qRgb(255, 0, 0)), b = feuille(6, 2, qRgb(0, 255, 0)),
                 c = feuille(5, 5, qRgb(0, 0, 255));
    Annulation h;
    QImage montree = a;
    enum Pas { Changer, Annuler, Refaire };
    const struct {
        Pas pas;
        QImage nouvelle;
        bool agit;
        QImage attendue;
    } pas[] = {
        {Annuler, {}, false, a},                         // nothing kept yet
        {Refaire, {}, false, a}, {Changer, b, true, b},  // a kept, at its own size
        {Annuler, {}, true, a},                          // size and pixels back
        {Annuler, {}, true, a},                          // a second undo keeps the redo copy
        {Refaire, {}, true, b},  {Refaire, {}, true, b}, // a second redo keeps the undo copy
        {Annuler, {}, true, a},  {Changer, c, true, c},  // a new change empties redo
        {Refaire, {}, false, c}, {Annuler, {}, true, a}, {Refaire, {}, true, c},
    };
    int n = 0;
    for (const auto& p : pas) {
        bool agit = true;
        if (p.pas == Changer) {
            ASSERT_TRUE(h.prendre(montree));
            montree = p.nouvelle;
        } else if (p.pas == Annuler) {
            agit = h.annuler(montree);
        } else {
            agit = h.refaire(montree);
        }
        EXPECT_EQ(agit, p.agit) << "step " << n;
        EXPECT_EQ(decrire(montree), decrire(p.attendue)) << "step " << n;
        ++n;
    }
}

TEST(Annulation, TheKeptCopyIsNotTheShownPicture)
{
    QImage montree = feuille(2, 2, qRgb(1, 1, 1));
    Annulation h;
    ASSERT_TRUE(h.prendre(montree));
    montree.setPixel(0, 0, qRgb(9, 9, 9)); // drawing on the shown picture
    ASSERT_TRUE(h.annuler(montree));
    EXPECT_EQ(montree.pixel(0, 0), qRgb(1, 1, 1));
}
