// Rich text boxes and code editors of a running program under a real X
// server, used as a person would: text typed on the keyboard, a word
// selected with shift and the arrows, made bold by a label, exported as a
// web page, printed to a PDF file through the print preview and its print
// dialog; code typed into an editor and saved.
#include "tests/xvfb/programme_x.h"

#include "platform/fs/chemins.h"

namespace
{

class Document : public xvfb::Programme
{
protected:
    QByteArray lire(const char* nom) const
    {
        QFile f(dossier.filePath(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::string cheminwindows(const char* nom) const { return chemins::versWindows(dossier.filePath(nom)); }
};

TEST_F(Document, TextTypedIsMadeBoldExportedAndPrintedThroughThePreview)
{
    // The print dialog offers a PDF file in the home folder when the
    // system has no printer: the harness gets the test folder as its home.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", dossier.path().toLocal8Bit());
    lancer({"WINDOW(A, 600, 400)\nWINDOW(D,Notes)\n"
            "TEXTBOXRTF(A, 0, 1, 10, 60, 560, 250, Arial, 14, 1, 16777215, 0, 0)\n"
            "LABEL(A, 0, 1, 10, 10, 100, 24, Arial, 10,Gras, 2, 1, 1, 14737632, 0, 20, 1)\n"
            "LABEL(A, 0, 2, 120, 10, 100, 24, Arial, 10,Exporter, 2, 1, 1, 14737632, 0, 20, 2)\n"
            "LABEL(A, 0, 3, 230, 10, 100, 24, Arial, 10,Apercu, 2, 1, 1, 14737632, 0, 20, 3)\n",
            "SUBROUTINE(1)\nRTFTOOLS(B, 1, 0, 1, 1)\nRTFTOOLS(N, 1, 0, 1, gras)\nENDSUB(A)\n"
            "SUBROUTINE(2)\nRTFTOOLS(X, 1, 0," +
                cheminwindows("notes.htm") +
                ", r)\nRTFTOOLS(R, 1, 0, rtf$, l)\nENDSUB(A)\n"
                "SUBROUTINE(3)\nRTFTOOLS(D, 1, 0)\nvu = 1\nENDSUB(A)\n"},
           120);
    qputenv("HOME", home);
    const QJsonObject e = attendrefenetre();
    const QJsonObject boite = element(e, "TEXTBOXRTF", 1);
    ASSERT_FALSE(boite.isEmpty());
    xvfb::cliquer({boite["x"].toInt() + 30, boite["y"].toInt() + 30});
    taper("Bonjour le monde");
    for (int i = 0; i < 5; ++i)
        xvfb::toucheAvec("Shift_L", "Left");
    xvfb::cliquer(centre(e, "LABEL", 1));
    ASSERT_TRUE(attendrevar("gras", 1));
    xvfb::garder(xvfb::capturer(QRect(boite["x"].toInt() - 10, boite["y"].toInt() - 60, 600, 330)),
                 "texte_gras");
    xvfb::cliquer(centre(e, "LABEL", 2));
    ASSERT_TRUE(attendrevar("r", 1));
    const QJsonObject exporte = lireetat();
    EXPECT_NE(vartexte(exporte, "rtf$").find("Bonjour le \\b monde"), std::string::npos)
        << vartexte(exporte, "rtf$");
    EXPECT_NE(vartexte(exporte, "rtf$").find("\\fs28\\"), std::string::npos) << vartexte(exporte, "rtf$");
    const QByteArray page = lire("notes.htm");
    EXPECT_TRUE(page.contains("Bonjour le <b>monde</b>")) << page.constData();

    // The preview, its print button, then the dialog's own print button
    // (Enter) with the PDF file it offers.
    xvfb::cliquer(centre(e, "LABEL", 3));
    unsigned long apercu = 0;
    ASSERT_TRUE(xvfb::attendre([&] { return (apercu = xvfb::fenetreNommee("Frmimp")) != 0; }));
    const QRect g = xvfb::geometrieX(apercu);
    // Painted (no longer the bare black screen) and given the keyboard.
    auto peint = [](const QImage& i) {
        int noirs = 0;
        for (int y = 0; y < i.height(); y += 4)
            for (int x = 0; x < i.width(); x += 4)
                noirs += (i.pixel(x, y) & 0xFFFFFFu) == 0;
        return noirs * 16 < i.width() * i.height() / 4;
    };
    xvfb::garder(xvfb::capturerQuand(g, peint), "apercu");
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::aLeClavier(apercu); }));
    xvfb::cliquer(g.topLeft() + QPoint(85, 48)); // "Imprimer", the top left button
    // The print dialog: a window of its own over the preview, which takes
    // the keyboard.
    unsigned long dialogue = 0;
    ASSERT_TRUE(xvfb::attendre([&] {
        const auto v = xvfb::fenetresMontrees();
        dialogue = v.empty() ? 0 : v.back();
        return dialogue != apercu && xvfb::aLeClavier(dialogue);
    })) << "no print dialog";
    xvfb::garder(xvfb::capturer(xvfb::geometrieX(dialogue)), "dialogue_impression");
    xvfb::touche("Return");
    const QString pdf = dossier.filePath("print.pdf");
    // The file is whole once it ends with its trailer.
    ASSERT_TRUE(xvfb::attendre([&] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) && f.readAll().trimmed().endsWith("%%EOF");
    }));
    QProcess texte;
    texte.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(texte.waitForFinished(10000));
    EXPECT_TRUE(texte.readAllStandardOutput().simplified().contains("Bonjour le monde"));
    xvfb::cliquer({g.right() - 16, g.top() + 12}); // the preview's close box
    ASSERT_TRUE(attendrevar("vu", 1));
    // Without a window manager the keyboard goes back to no window: a
    // click on the sheet gives it to the program's window again.
    xvfb::cliquer(centre(e, "LABEL", 3) + QPoint(150, 0));
    xvfb::touche("Escape"); // closes the window
    const QJsonObject f = fin();
    EXPECT_EQ(var(f, "vu"), 1);
}

TEST_F(Document, CodeTypedIntoAnEditorIsSaved)
{
    lancer(
        {"WINDOW(A, 600, 400)\nWINDOW(D,Code)\nCODEMAX(A, 0, 1, 10, 60, 560, 250, 1)\nCODEMAX(U, 0, 1, 1)\n"
         "LABEL(A, 0, 1, 10, 10, 100, 24, Arial, 10,Enregistrer, 2, 1, 1, 14737632, 0, 20, 1)\n"
         "CODEMAX(W, 0, 1)\n",
         "SUBROUTINE(1)\nCODEMAX(R, 0, 1," + cheminwindows("essai.c") +
             ")\nCODEMAX(M, 0, 1, n)\nfini = 1\nENDSUB(A)\n"},
        120);
    const QJsonObject e = attendrefenetre();
    const QJsonObject editeur = element(e, "CODEMAX", 1);
    ASSERT_FALSE(editeur.isEmpty());
    xvfb::cliquer({editeur["x"].toInt() + 100, editeur["y"].toInt() + 20});
    taper("int x");
    xvfb::touche("Return");
    taper("return x");
    xvfb::cliquer(centre(e, "LABEL", 1));
    ASSERT_TRUE(attendrevar("fini", 1));
    xvfb::garder(xvfb::capturer(QRect(editeur["x"].toInt() - 10, editeur["y"].toInt() - 60, 600, 330)),
                 "code");
    EXPECT_EQ(var(lireetat(), "n"), 15); // "int x", CR LF, "return x"
    EXPECT_EQ(lire("essai.c"), QByteArray("int x\r\nreturn x\r\n"));
    xvfb::touche("Escape");
    fin();
}

} // namespace
