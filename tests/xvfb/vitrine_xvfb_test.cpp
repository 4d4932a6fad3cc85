// Every look of the text, button and frame gadgets on a real X server,
// kept as screenshots in TARVO_CAPTURES for a person to look at: the ten
// command button styles with icons, frames, check boxes and option buttons
// checked, unchecked and disabled on both surfaces, input boxes, a
// multi-line text, the calculator, the forty border kinds in their three
// colour sets, and the balloon in its six kinds.
#include "tests/xvfb/programme_x.h"

#include <QImage>
#include <QPainter>

namespace
{

class Vitrine : public xvfb::Programme
{
protected:
    // Waits for the window, keeps it as <nom>.png, and checks that every
    // element the program made is shown.
    QJsonObject photographier(const char* titre, const std::string& nom)
    {
        const QJsonObject e = attendrefenetre();
        const unsigned long fenetre = xvfb::fenetreNommee(titre);
        EXPECT_NE(fenetre, 0u) << titre;
        xvfb::garder(xvfb::capturer(xvfb::geometrieX(fenetre)), nom);
        for (const QJsonValue v : e["elements"].toArray()) {
            const QJsonObject o = v.toObject();
            if (o["index"].toInt() > 0 || o["kind"].toString() == "CALCULATOR" ||
                o["kind"].toString() == "BULLET") {
                EXPECT_TRUE(o["visible"].toBool())
                    << o["kind"].toString().toStdString() << o["index"].toInt();
            }
        }
        return e;
    }
};

const char* const gadgets =
    "WINDOW(A, 760, 600)\n"
    "WINDOW(D,Vitrine)\n"
    "COMMANDBUTTON(A, 0, 1, 10, 10, 138, 34, 0, 15790320, 16771280, Arial, 0, 0, 9,Style 0, 0, 0)\n"
    "COMMANDBUTTON(U, 0, 1, 0, 151, 1)\n"
    "COMMANDBUTTON(A, 0, 2, 158, 10, 138, 34, 1, 15790320, 16771280, Arial, 0, 0, 9,Style 1, 0, 0)\n"
    "COMMANDBUTTON(U, 0, 2, 0, 168, 1)\n"
    "COMMANDBUTTON(A, 0, 3, 306, 10, 138, 34, 2, 15790320, 16771280, Arial, 0, 0, 9,Style 2, 0, 0)\n"
    "COMMANDBUTTON(U, 0, 3, 0, 185, 1)\n"
    "COMMANDBUTTON(A, 0, 4, 454, 10, 138, 34, 3, 15790320, 16771280, Arial, 0, 0, 9,Style 3, 0, 0)\n"
    "COMMANDBUTTON(U, 0, 4, 0, 202, 1)\n"
    "COMMANDBUTTON(A, 0, 5, 602, 10, 138, 34, 4, 15790320, 16771280, Arial, 0, 0, 9,Style 4, 0, 0)\n"
    "COMMANDBUTTON(U, 0, 5, 0, 219, 1)\n"
    "COMMANDBUTTON(A, 0, 6, 10, 54, 138, 34, 5, 15790320, 16771280, Arial, 0, 0, 9,Style 5, 0, 0)\n"
    "COMMANDBUTTON(U, 0, 6, 0, 236, 1)\n"
    "COMMANDBUTTON(A, 0, 7, 158, 54, 138, 34, 6, 15790320, 16771280, Arial, 0, 0, 9,Style 6, 0, 0)\n"
    "COMMANDBUTTON(U, 0, 7, 0, 253, 1)\n"
    "COMMANDBUTTON(A, 0, 8, 306, 54, 138, 34, 7, 15790320, 16771280, Arial, 0, 0, 9,Style 7, 0, 0)\n"
    "COMMANDBUTTON(U, 0, 8, 0, 270, 1)\n"
    "COMMANDBUTTON(A, 0, 9, 454, 54, 138, 34, 8, 15790320, 16771280, Arial, 0, 0, 9,Style 8, 0, 0)\n"
    "COMMANDBUTTON(U, 0, 9, 0, 287, 1)\n"
    "COMMANDBUTTON(A, 0, 10, 602, 54, 138, 34, 9, 15790320, 16771280, Arial, 0, 0, 9,Style 9, 0, 0)\n"
    "COMMANDBUTTON(U, 0, 10, 0, 304, 1)\n"
    "COMMANDBUTTON(D, 0, 10, 0)\n"
    "FRAME(A, 0, 1, 10, 110, 230, 150, 1, 1, 15658734, 0,Arial, 9,Cases \xE0"
    " cocher)\n"
    "FRAME(A, 0, 2, 250, 110, 230, 150, 1, 0, 16777215, 8388608,Arial, 9,Options)\n"
    "FRAME(A, 0, 3, 490, 110, 260, 150, 0, 1, 15395562, 0,Arial, 10,)\n"
    "CHECKBOX(A, 0, 1, 24, 136, 200, 22, Arial, 9,Coch\xE9"
    "e, 1, 15658734, 0, 0, 0)\n"
    "CHECKBOX(A, 0, 2, 24, 164, 200, 22, Arial, 9,Non coch\xE9"
    "e, 0, 15658734, 0, 0, 0)\n"
    "CHECKBOX(A, 0, 3, 24, 192, 200, 22, Arial, 9,Coch\xE9"
    "e inactive, 1, 15658734, 0, 0, 0)\n"
    "CHECKBOX(B, 0, 3, 0)\n"
    "CHECKBOX(A, 0, 4, 24, 220, 200, 22, Arial, 9,Inactive, 0, 15658734, 0, 0, 0)\n"
    "CHECKBOX(B, 0, 4, 0)\n"
    "OPTIONBUTTON(A, 0, 1, 264, 136, 200, 22, Arial, 9,Choisie, 1, 16777215, 8388608, 0, 0)\n"
    "OPTIONBUTTON(A, 0, 2, 264, 164, 200, 22, Arial, 9,Non choisie, 0, 16777215, 8388608, 0, 0)\n"
    "OPTIONBUTTON(A, 0, 3, 264, 192, 200, 22, Arial, 9,Inactive, 0, 16777215, 8388608, 0, 0)\n"
    "OPTIONBUTTON(B, 0, 3, 0)\n"
    "OPTIONBUTTON(A, 1, 1, 504, 136, 200, 22, Arial, 9,Sur la fen\xEA"
    "tre, 1, 15395562, 0, 0, 0)\n"
    "OPTIONBUTTON(A, 1, 2, 504, 164, 200, 22, Arial, 9,Autre groupe, 0, 15395562, 0, 0, 0)\n"
    "CHECKBOX(A, 1, 1, 504, 192, 220, 22, Arial, 9,Case de la fen\xEA"
    "tre, 1, 15395562, 0, 0, 0)\n"
    "TEXTBOX(A, 0, 1, 10, 276, 230, 24, Arial, 10,Texte saisi, 0, 1, 1, 16777215, 0, 0, 0)\n"
    "TEXTBOX(A, 0, 2, 10, 308, 230, 24, Arial, 10,motdepasse, 0, 1, 1, 16777215, 0, 0, 0)\n"
    "TEXTBOX(R, 0, 2, 1)\n"
    "TEXTBOX(A, 0, 3, 10, 340, 230, 24, Arial, 10,Inactif, 0, 0, 1, 16777215, 0, 0, 0)\n"
    "TEXTBOX(Q, 0, 3, 0)\n"
    "TEXTBOXTEXT(A, 0, 1, 250, 276, 230, 120, Arial, 9,Premi\xE8"
    "re ligne, 0, 1, 1, 16777215, 0, 0, 0)\n"
    "CALCULATOR(A, 490, 276, 260, 120, 16777215, 4210752)\n"
    "BORDER(A, 0, 1, 0, 0, 0, 10, 410, 360, 170)\n"
    "BORDER(I, 0, 1, 150, 0,R\xE9"
    "glages)\n"
    "BORDER(A, 0, 2, 0, 1, 0, 390, 410, 360, 170)\n"
    "BORDER(I, 0, 2, 150, 2,Aper\xE7"
    "u)\n";

TEST_F(Vitrine, ButtonsFramesAndBoxes)
{
    lancer({gadgets});
    const QJsonObject e = photographier("Vitrine", "vitrine_gadgets");
    EXPECT_EQ(element(e, "COMMANDBUTTON", 10)["visible"].toBool(), true);
    EXPECT_EQ(element(e, "OPTIONBUTTON", 1)["value"].toDouble(), 1);
    xvfb::touche("Escape");
    EXPECT_EQ(fin()["status"].toInt(), 0);
}

// The forty kinds in grey, white and black, each with its title.
TEST_F(Vitrine, TheFortyBorderKinds)
{
    std::string source = "WINDOW(A, 1180, 830)\nWINDOW(D,Cadres)\n";
    for (int n = 0; n < 120; ++n) {
        const int k = n % 40, jeu = n / 40, x = 10 + k % 10 * 116, y = 10 + (jeu * 4 + k / 10) * 68;
        source += "BORDER(A, 0, " + std::to_string(n) + ", " + std::to_string(k) + ", " +
                  std::to_string(jeu) + ", 0, " + std::to_string(x) + ", " + std::to_string(y) +
                  ", 108, 62)\nBORDER(I, 0, " + std::to_string(n) + ", 80, 2,Type " + std::to_string(k) +
                  ")\n";
    }
    lancer({source});
    photographier("Cadres", "vitrine_cadres");
    xvfb::touche("Escape");
    EXPECT_EQ(fin()["status"].toInt(), 0);
}

// The balloon in each kind, with its list, its picture and its text file;
// a click in the list of kind 1 runs the block, which reads the choice.
TEST_F(Vitrine, TheBalloonInItsKinds)
{
    QImage photo(120, 80, QImage::Format_RGB32);
    photo.fill(QColor(74, 144, 217));
    QPainter(&photo).fillRect(40, 20, 40, 40, Qt::white);
    ASSERT_TRUE(photo.save(dossier.filePath("photo.png")));
    QFile fichier(dossier.filePath("texte.txt"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("Ce texte vient d'un fichier.\r\nDeuxi\xE8me ligne.\r\n");
    fichier.close();
    for (int k = 0; k < 6; ++k) {
        const std::string titre = "Bulle " + std::to_string(k);
        lancer({"WINDOW(A, 560, 360)\nWINDOW(D," + titre + ")\nBULLET(A, " + std::to_string(k) +
                    ")\nBULLET(C, 15)\nBULLET(D, 0,Astuce du jour)\nBULLET(D, 1,Choisissez une couleur.)\n"
                    "BULLET(J,Rouge)\nBULLET(J,Vert)\nBULLET(J,Bleu)\nBULLET(I, 1200, 1800)\n"
                    "BULLET(L,TEMP:\\photo.png, 1)\nBULLET(M, 2400, 1200)\nBULLET(N,TEMP:\\texte.txt)\n"
                    "BULLET(F, 0, 20, 1)\nBULLET(E, 2)\nBULLET(P, 2)\nBULLET(B, 1, 440, 60)\nBULLET(B, 0, "
                    "20, 30)\n"
                    "BULLET(Q, 0)\nBULLET(P, 1)\n",
                "SUBROUTINE(1)\nBULLET(K, choix, couleur$)\nENDSUB(A)\n"});
        const QJsonObject e = photographier(titre.c_str(), "vitrine_bulle" + std::to_string(k));
        EXPECT_EQ(texte(e, "BULLET", 0), "Astuce du jour") << k;
        if (k == 1) {
            // The second entry of the list: the list stands 920 twips down,
            // 180 more for the tail at the top, entries about 15 pixels high.
            const QJsonObject b = element(e, "BULLET", 0);
            xvfb::cliquer(QPoint(b["x"].toInt() + 50, b["y"].toInt() + 61 + 12 + 22));
            ASSERT_TRUE(attendrevar("choix", 1));
            EXPECT_EQ(vartexte(lireetat(), "couleur$"), "Vert");
            EXPECT_FALSE(element(lireetat(), "BULLET", 0)["visible"].toBool());
        }
        xvfb::touche("Escape");
        EXPECT_EQ(fin()["status"].toInt(), 0) << k;
    }
}

} // namespace
