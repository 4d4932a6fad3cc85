// CLIPBOARD: text and picture round trips through the (offscreen) clipboard.
#include <QClipboard>
#include <QGuiApplication>

#include "script/instructions/essaissysteme.h"

namespace
{

using PressePapiers = essaissysteme::Fixture;

// Runs CLIPBOARD scripts and checks the script variables, Qt's own clipboard and the host's
// surfaces. The clipboard is shared by the whole process, so each test first puts it in a known
// state, by A or by copying a picture.
TEST_F(PressePapiers, Texte)
{
    ASSERT_EQ(lancer("CLIPBOARD(A)\nCLIPBOARD(F, f0)\nCLIPBOARD(B,caf\xE9 au lait)\nCLIPBOARD(C, t$)\n"
                     "CLIPBOARD(F, f1)\nCLIPBOARD(B, vide$)\nCLIPBOARD(C, u$)"),
              0);
    EXPECT_EQ(essais::nombre("f0"), 0);
    EXPECT_EQ(essais::texte("t$"), "caf\xE9 au lait");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("café au lait"));
    EXPECT_EQ(essais::nombre("f1"), 1);
    EXPECT_EQ(essais::texte("u$"), "caf\xE9 au lait"); // an empty text leaves the clipboard alone
    // A literal cannot receive the text, so the run ends with status 1.
    EXPECT_EQ(lancer("CLIPBOARD(C, \"x\")"), 1);
}

TEST_F(PressePapiers, Image)
{
    QImage dessin(10, 7, QImage::Format_RGB32);
    dessin.fill(QColor(10, 200, 30));
    // D's 30 is held to 25 and E's -4 to 0, so the picture must travel from surface 25 to surface
    // 0, replacing the 3 by 3 one there.
    hote.surfaces[25] = dessin;
    hote.surfaces[0] = QImage(3, 3, QImage::Format_RGB32);
    ASSERT_EQ(lancer("CLIPBOARD(D, 30)\nCLIPBOARD(F, f)\nCLIPBOARD(C, t$)\nCLIPBOARD(E, -4)"), 0);
    EXPECT_EQ(essais::nombre("f"), 2);
    EXPECT_EQ(essais::texte("t$"), "");
    ASSERT_EQ(hote.surfaces[0].size(), QSize(10, 7));
    EXPECT_EQ(hote.surfaces[0].pixelColor(5, 5), QColor(10, 200, 30));
    // With only text on the clipboard, E changes nothing.
    hote.surfaces[3] = QImage();
    ASSERT_EQ(lancer("CLIPBOARD(B, mot)\nCLIPBOARD(E, 3)\nCLIPBOARD(F, f)"), 0);
    EXPECT_TRUE(hote.surfaces[3].isNull());
    EXPECT_EQ(essais::nombre("f"), 1);
}

} // namespace
