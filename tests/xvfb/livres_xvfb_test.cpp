// The book editor in the tarvo program itself, opened from launcher icon 12
// and driven with the real pointer and keyboard through the state file's
// FrmEpub block: a theme, an author and a book made from the menu, a page
// typed, a word made bold with the toolbar and stored, the editor closed by
// a click on the main window and opened again.
#include "tests/xvfb/premiereheure_x.h"

#include "platform/fs/chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace premiereheure;

namespace
{

// Words typed with the real keyboard, blanks included.
void saisir(const std::string& texte)
{
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        const std::size_t blanc = std::min(texte.find(' ', debut), texte.size());
        taper(texte.substr(debut, blanc - debut));
        if (blanc < texte.size())
            xvfb::touche("space");
        debut = blanc + 1;
    }
}

class Livres : public EssaiTarvo
{
protected:
    // A path of the library as the program resolves it (its folders'
    // letter case is the data tree's).
    QString bibliotheque(const QString& relatif) const
    {
        QString windows = relatif;
        windows.replace('/', '\\');
        return chemins::versLocal(chemins::versWindows(donnees.path()) +
                                  "\\Tarvo\\Root\\COMMON\\data\\rtfbook\\" + windows.toStdString());
    }
    static QJsonArray lignes(Tarvo& t, const QString& nom)
    {
        return t.controle(nom, "FrmEpub")["lignes"].toArray();
    }
    static QRect ligne(Tarvo& t, const QString& nom, const QString& cle, const char* champ = "text")
    {
        for (const QJsonValue v : lignes(t, nom))
            if (v.toObject()[champ].toString() == cle)
                return rectangle(v.toObject());
        return {};
    }
    static void cliquerligne(Tarvo& t, const QString& nom, const QString& cle, const char* champ = "text")
    {
        QRect r;
        ASSERT_TRUE(t.attendre([&] { return !(r = ligne(t, nom, cle, champ)).isEmpty(); }))
            << nom.toStdString() << " " << cle.toStdString() << " "
            << QJsonDocument(lignes(t, nom)).toJson().toStdString();
        xvfb::cliquer(r.center());
    }
    static void ouvrir(Tarvo& t)
    {
        ASSERT_TRUE(t.cliquer("Image2(12)"));
        ASSERT_TRUE(t.attendre([&] { return t.montre("Docfav", "FrmEpub"); }))
            << "the book editor did not open";
        EXPECT_EQ(t.bloc("FrmEpub")["outilactif"].toInt(), 5);
    }
    // An entry of the editor's menu.
    static void menu(Tarvo& t, const QString& entree)
    {
        ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmEpub")["menu"].toArray().isEmpty(); }));
        cliquerligne(t, "MMenub1", "Edition", "tooltip");
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        QRect r;
        ASSERT_TRUE(t.attendre([&] {
            for (const QJsonValue v : t.bloc("FrmEpub")["menu"].toArray())
                if (v.toObject()["text"].toString() == entree)
                    r = rectangle(v.toObject());
            return !r.isEmpty();
        })) << entree.toStdString();
        xvfb::cliquer(r.center());
    }
    // The prompt answered: its text typed, then Enter.
    static void repondre(Tarvo& t, const std::string& reponse)
    {
        ASSERT_TRUE(t.cliquer("Text1", "Frmrequete")) << "no prompt";
        xvfb::toucheAvec("Control_L", "a");
        saisir(reponse);
        xvfb::touche("Return");
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmrequete").isEmpty(); }));
    }
};

} // namespace

TEST_F(Livres, LibraryMadeFromTheMenuAndAPageStoredInBold)
{
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "livres-bibliotheque");

    menu(t, QString::fromUtf8("Créer un theme"));
    ASSERT_FALSE(HasFatalFailure());
    repondre(t, "Romans");
    ASSERT_FALSE(HasFatalFailure());
    cliquerligne(t, "Docfav", "ROMANS", "key");
    ASSERT_FALSE(HasFatalFailure());
    menu(t, "Creer un auteur");
    ASSERT_FALSE(HasFatalFailure());
    repondre(t, "Hugo");
    ASSERT_FALSE(HasFatalFailure());
    cliquerligne(t, "Docfav", "Hugo");
    ASSERT_FALSE(HasFatalFailure());
    menu(t, "Creer un livre");
    ASSERT_FALSE(HasFatalFailure());
    repondre(t, "mon Livre");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        t.attendre([&] { return QFileInfo(bibliotheque("Romans/Hugo/Mon livre/Mon livre")).isDir(); }));
    cliquerligne(t, "Bbureau3", "Mon livre");
    ASSERT_FALSE(HasFatalFailure());
    menu(t, "Editeur Epub");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.montre("Textdoc", "FrmEpub"); }));

    // A page typed, its last word made bold, stored as a plain page.
    ASSERT_TRUE(t.cliquer("Textdoc", "FrmEpub"));
    saisir("Un mot gras");
    for (int i = 0; i < 4; ++i)
        xvfb::toucheAvec("Shift_L", "Left");
    cliquerligne(t, "Toolbar11", "gras", "tooltip");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] {
        for (const QJsonValue v : lignes(t, "Toolbar11"))
            if (v.toObject()["tooltip"].toString() == "gras")
                return v.toObject()["presse"].toInt() == 1;
        return false;
    }));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "livres-page");
    ASSERT_TRUE(t.cliquer("xvoc(6)", "FrmEpub"));
    repondre(t, "Chapitre");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmopt1").isEmpty(); }));
    ASSERT_TRUE(t.cliquer("bouton3", "Frmopt1")); // "Fichier normal"
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("fmsgbox").isEmpty(); }));
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return t.bloc("fmsgbox").isEmpty(); }));
    QFile page(bibliotheque("Romans/Hugo/Mon livre/Mon livre/Chapitre.rtf"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray rtf = page.readAll();
    const qsizetype gras = QString::fromLatin1(rtf).indexOf(QRegularExpression("\\\\b[^a-z0]"));
    ASSERT_GE(gras, 0) << rtf.toStdString();
    EXPECT_LT(rtf.indexOf("mot"), gras);
    EXPECT_GT(rtf.indexOf("gras"), gras);

    // A click on the main window closes the editor and gives the tool back.
    const QRect onglets = t.rect("Onglet");
    ASSERT_FALSE(onglets.isEmpty());
    xvfb::cliquer({onglets.x() + 60, onglets.center().y()}); // the first tab
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmEpub").isEmpty(); }));
    EXPECT_TRUE(t.attendre([&] { return t.bloc("")["tictac"].toInt() == 0; }));

    // Opened again: the stored page reads back.
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    cliquerligne(t, "Docfav", "Hugo");
    ASSERT_FALSE(HasFatalFailure());
    cliquerligne(t, "Bbureau3", "Mon livre");
    ASSERT_FALSE(HasFatalFailure());
    menu(t, "Editeur Epub");
    ASSERT_FALSE(HasFatalFailure());
    cliquerligne(t, "Docmenu", "MON LIVRE:CHAPITRE", "key");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] {
        return t.controle("Textdoc", "FrmEpub")["text"].toString() == "Un mot gras";
    })) << t.controle("Textdoc", "FrmEpub")["text"].toString().toStdString();
    EXPECT_EQ(t.bloc("FrmEpub")["dmt3"].toString(), "Chapitre");
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "livres-relue");
    ASSERT_TRUE(t.cliquer("xvoc(9)", "FrmEpub"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmEpub").isEmpty(); }));
}
