// The file chooser (COOLWINDOWS F) and the picture chooser (COOLWINDOWS H)
// opened by a program run from the desk, in the tarvo program itself: their
// folder trees offer the running program's "Vexo" folder (its <name>-ddn)
// and the project's "Data"; the user picks a file of "Vexo" with the real
// pointer, and the program hears it as a VEXO:\ path.
#include "tests/xvfb/premiereheure_x.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace premiereheure;

namespace
{

class ChoixFichiers : public EssaiTarvo
{
protected:
    QString projet(const QString& relatif) const
    {
        return donnees.path() + "/Tarvo/data/vexo/vexo3/projet1/" + relatif;
    }

    // The program Essai on the bank's Root, run with one click on the desk,
    // up to its chooser (`forme`) showing the two roots.
    void lancer(Tarvo& t, const std::string& script, const QString& forme)
    {
        auBureau(t);
        ASSERT_FALSE(HasFatalFailure());
        programme(projet("Essai.bin"), script);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QDir().mkpath(projet("essai-ddn")));
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(projet("essai-ddn/note.png")));
        QString debut;
        ASSERT_TRUE(t.attendre([&] {
            for (const char* nom : {"Image4(3)", "Image4(29)"})
                if (t.montre(nom))
                    debut = nom;
            return !debut.isEmpty();
        }));
        ASSERT_TRUE(t.cliquer(debut));
        ASSERT_TRUE(t.cliquerLigne("Bbureau(0)", "Root"));
        ASSERT_TRUE(t.cliquerLigne("Bbureau(1)", "Essai"));
        ASSERT_TRUE(t.attendre([&] { return !t.ligne("Dirbox1", "Data", forme).isEmpty(); }, delaiDemarrage))
            << "no Data root: " << QJsonDocument(t.controle("Dirbox1", forme)).toJson().toStdString();
        EXPECT_FALSE(t.ligne("Dirbox1", "Vexo", forme).isEmpty());
        EXPECT_FALSE(t.ligne("Dirbox1", "Tarvo-A", forme).isEmpty());
        xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), ("arbre-" + forme).toStdString());
        // "Vexo" chosen: its file is listed.
        ASSERT_TRUE(t.cliquerLigne("Dirbox1", "Vexo", forme));
        ASSERT_TRUE(t.attendre([&] { return !t.ligne("File1", "note.png", forme).isEmpty(); }))
            << QJsonDocument(t.controle("File1", forme)).toJson().toStdString();
    }
    // The message boxes the program shows in turn, each closed by its button.
    static void messages(Tarvo& t, const std::vector<QString>& attendus)
    {
        for (const QString& attendu : attendus) {
            QString texte;
            ASSERT_TRUE(t.attendre([&] {
                return (texte = t.bloc("fmsgbox")["texte"].toString()) == attendu;
            })) << attendu.toStdString()
                << " awaited, the box says " << texte.toStdString();
            ASSERT_TRUE(t.cliquer("Bouton1", "fmsgbox"));
        }
        ASSERT_TRUE(t.attendre([&] { return t.bloc("fmsgbox").isEmpty(); }));
    }
};

} // namespace

TEST_F(ChoixFichiers, TheFileChooserOffersTheProgramsFolders)
{
    Tarvo t(donnees.path());
    lancer(t,
           "WINDOW(A, 300, 200)\nCOOLWINDOWS(F,temp:\\,,*.*,, r, d$, n$)\n"
           "COOLWINDOWS(D,d$)\nCOOLWINDOWS(D,n$)\n",
           "Frmchfichier");
    ASSERT_FALSE(HasFatalFailure());
    // A double click on the file confirms it.
    const QRect note = t.ligne("File1", "note.png", "Frmchfichier");
    xvfb::cliquer(note.center());
    xvfb::doubleCliquer(note.center());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmchfichier").isEmpty(); }));
    messages(t, {"VEXO:\\", "note.png"});
}

TEST_F(ChoixFichiers, ThePictureChooserOffersTheProgramsFolders)
{
    Tarvo t(donnees.path());
    lancer(t,
           "WINDOW(A, 300, 200)\nCOOLWINDOWS(H,temp:\\,, r, d$, n$)\n"
           "COOLWINDOWS(D,d$)\nCOOLWINDOWS(D,n$)\n",
           "Frmfichier2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquerLigne("File1", "note.png", "Frmfichier2"));
    ASSERT_TRUE(
        t.attendre([&] { return t.controle("Text1", "Frmfichier2")["text"].toString() == "note.png"; }));
    ASSERT_TRUE(t.cliquer("Label1(2)", "Frmfichier2"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmfichier2").isEmpty(); }));
    messages(t, {"VEXO:\\", "note.png"});
}
