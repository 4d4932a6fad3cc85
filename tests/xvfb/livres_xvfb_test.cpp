// The book editor in the tarvo program itself, opened from launcher icon 12
// and driven with the real pointer and keyboard through the state file's
// FrmEpub block: a theme, an author and a book made from the menu, a page
// typed, a word made bold with the toolbar and stored, the editor closed by
// a click on the main window and opened again; a bad name refused, a
// bank-B program rewriting the page through TRANSMIT, a page stored under a
// pass word and opened again, and the page printed to PDF.
#include "tests/xvfb/premiereheure_x.h"

#include "platform/fs/chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace premiereheure;

namespace
{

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
    // Hugo's book "Mon livre" opened from the library, its theme's bar
    // opened first (the documentation's theme may stand before it).
    static void livre(Tarvo& t)
    {
        cliquerligne(t, "Docfav", "ROMANS", "key");
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        cliquerligne(t, "Docfav", "Hugo");
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        cliquerligne(t, "Bbureau3", "Mon livre");
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        menu(t, "Editeur Epub");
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
        taper(reponse);
        xvfb::touche("Return");
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmrequete").isEmpty(); }));
    }
    // A pass word typed into both boxes of the prompt, then Enter.
    static void motdepasse(Tarvo& t, const std::string& mdp, bool deuxfois)
    {
        for (const char* boite : {"Text1", "Text2"}) {
            if (!deuxfois && std::string(boite) == "Text2")
                break;
            ASSERT_TRUE(t.cliquer(boite, "Frmrequete")) << "no pass word prompt";
            taper(mdp);
        }
        xvfb::touche("Return");
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmrequete").isEmpty(); }));
    }
    // The message box shown and taking the keys, then closed with Enter;
    // answers its texts.
    static QString message(Tarvo& t)
    {
        QString textes;
        EXPECT_TRUE(t.attendre([&] { return !t.bloc("fmsgbox").isEmpty() && t.aLeClavier("fmsgbox"); }))
            << "no message";
        for (const QJsonValue v : t.bloc("fmsgbox")["controles"].toArray())
            textes += v.toObject()["text"].toString() + v.toObject()["caption"].toString() + "|";
        xvfb::touche("Return");
        EXPECT_TRUE(t.attendre([&] { return t.bloc("fmsgbox").isEmpty(); }));
        return textes;
    }
    void ecrire(const QString& relatif, const QByteArray& contenu)
    {
        QDir().mkpath(QFileInfo(donnees.path() + "/Tarvo/" + relatif).path());
        QFile f(donnees.path() + "/Tarvo/" + relatif);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    QString texte(Tarvo& t) { return t.controle("Textdoc", "FrmEpub")["text"].toString(); }
    // Pages of a category, each a bold first line and a plain second one.
    void pagesgrasses(const QString& categorie, std::initializer_list<const char*> pages)
    {
        for (const char* page : pages)
            ecrire("Root/COMMON/data/rtfbook/" + categorie + "/" + page + ".rtf",
                   QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\b Le texte de ") + page +
                       "\\b0\\par Une seconde ligne assez longue pour la page.\\par}");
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
    const int outil = t.bloc("")["outilactif"].toInt();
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
    taper("Un mot gras");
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
    EXPECT_EQ(t.bloc("")["outilactif"].toInt(), outil) << "the tool found at the opening";

    // Opened again: the stored page reads back.
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    livre(t);
    ASSERT_FALSE(HasFatalFailure());
    cliquerligne(t, "Docmenu", "MON LIVRE:CHAPITRE", "key");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] {
        return t.controle("Textdoc", "FrmEpub")["text"].toString() == "Un mot gras";
    })) << t.controle("Textdoc", "FrmEpub")["text"].toString().toStdString();
    EXPECT_EQ(t.bloc("FrmEpub")["dmt3"].toString(), "Chapitre");
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "livres-relue");
    // The image editor opened over the book editor gives it back when it
    // closes: the book editor stays open with its page.
    menu(t, "Editeur graphique");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.montre("btoolbar17", "Frmvoir"); }));
    ASSERT_TRUE(t.cliquer("btoolbar17", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmvoir").isEmpty(); }));
    EXPECT_TRUE(t.montre("Textdoc", "FrmEpub"));
    EXPECT_EQ(t.controle("Textdoc", "FrmEpub")["text"].toString(), "Un mot gras");
    ASSERT_TRUE(t.cliquer("xvoc(9)", "FrmEpub"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmEpub").isEmpty(); }));
}

TEST_F(Livres, BadNameBankProgramProtectedPageAndPrinting)
{
    ecrire("Root/COMMON/data/rtfbook/Romans/Hugo/Mon livre/Mon livre/Chapitre.rtf",
           "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Une page}");
    ASSERT_FALSE(HasFatalFailure());
    // The page's name read through H written as the whole page through M.
    programme(donnees.path() + "/Tarvo/data/vexo/vexo2/Bank-B/reecrire.bin",
              "TRANSMIT(H, d$, c$, p$)\nTRANSMIT(M, 2, 1, 0, p$)\n");
    ASSERT_FALSE(HasFatalFailure());
    // The print dialog offers a PDF file in the home folder.
    QTemporaryDir atelier;
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", atelier.path().toLocal8Bit());
    Tarvo t(donnees.path());
    qputenv("HOME", home);
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());

    // A theme name holding "/" is refused with a message; nothing is made.
    menu(t, QString::fromUtf8("Créer un theme"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Text1", "Frmrequete"));
    taper("a");
    xvfb::touche("slash");
    taper("b");
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmrequete").isEmpty(); }));
    EXPECT_TRUE(message(t).contains("Ce nom ne peut pas servir de nom de fichier."));
    EXPECT_EQ(QDir(bibliotheque("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Romans"});
    EXPECT_FALSE(QFileInfo::exists(bibliotheque("a")));

    livre(t);
    ASSERT_FALSE(HasFatalFailure());
    cliquerligne(t, "Docmenu", "MON LIVRE:CHAPITRE", "key");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return texte(t) == "Une page"; })) << texte(t).toStdString();

    // The bank-B program from the menu rewrites the page with what H read.
    menu(t, "Reecrire");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return texte(t) == "Chapitre.rtf"; }, 60000)) << texte(t).toStdString();
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmEpub")["outilactif"].toInt() == 5; }));

    // Stored under a pass word: the file holds none of the page.
    ASSERT_TRUE(t.cliquer("xvoc(6)", "FrmEpub"));
    repondre(t, "Cachee");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmopt1").isEmpty(); }));
    ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1")); // "Fichier encodé"
    motdepasse(t, "ete 2024", true);
    ASSERT_FALSE(HasFatalFailure());
    message(t);
    QFile cachee(bibliotheque("Romans/Hugo/Mon livre/Mon livre/Cachee.rtf"));
    ASSERT_TRUE(t.attendre([&] { return cachee.exists(); }));
    ASSERT_TRUE(cachee.open(QIODevice::ReadOnly));
    const QByteArray octets = cachee.readAll();
    EXPECT_EQ(octets.left(2), QByteArray("\x78\xDA"));
    EXPECT_FALSE(octets.contains("Chapitre")) << "the file holds the page";

    // A wrong pass word opens nothing; the right one in other case does.
    cliquerligne(t, "Docmenu", "MON LIVRE:CACHEE", "key");
    ASSERT_FALSE(HasFatalFailure());
    motdepasse(t, "ete 2025", false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(message(t).contains("Mot de passe incorrect"));
    ASSERT_TRUE(t.attendre([&] { return texte(t).isEmpty(); }));
    cliquerligne(t, "Docmenu", "MON LIVRE:CACHEE", "key");
    ASSERT_FALSE(HasFatalFailure());
    motdepasse(t, "ETE 2024", false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return texte(t) == "Chapitre.rtf"; })) << texte(t).toStdString();
    EXPECT_EQ(t.bloc("FrmEpub")["dmt3"].toString(), "Cachee");
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "livres-protegee");

    // Printed through the preview to the PDF file the print dialog offers.
    menu(t, "Imprimer");
    ASSERT_FALSE(HasFatalFailure());
    const QString pdf = atelier.filePath("print.pdf");
    imprimerdepuislapercu(pdf);
    ASSERT_FALSE(HasFatalFailure());
    QProcess pdftotext;
    pdftotext.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString imprime = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    EXPECT_TRUE(imprime.contains("Chapitre.rtf")) << imprime.toStdString();

    // A page of spaces: text 118 and no preview.
    menu(t, "Nouveau");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Textdoc", "FrmEpub"));
    for (int i = 0; i < 3; ++i)
        xvfb::touche("space");
    ASSERT_TRUE(t.attendre([&] { return texte(t) == "   "; }));
    menu(t, "Imprimer");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(message(t).contains(QString::fromUtf8("La zone d'édition est vide")));
    EXPECT_EQ(xvfb::fenetreNommee("Frmimp"), 0ul);

    // Closed with the page unsaved: the question, "Non", and the tool back.
    ASSERT_TRUE(t.cliquer("xvoc(9)", "FrmEpub"));
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmopt1").isEmpty(); }));
    ASSERT_TRUE(t.cliquer("bouton5", "Frmopt1")); // "Non"
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmEpub").isEmpty(); }));
    EXPECT_TRUE(t.attendre([&] { return t.bloc("")["tictac"].toInt() == 0; }));
}

// A category exported from the "EPUB" button into a folder chosen in the
// converter's tree passes epubcheck and comes back under a new title.
TEST_F(Livres, ACategoryOutAsEpubAndBackAsANewBook)
{
    pagesgrasses("Romans/Hugo/Mon livre/Mon livre", {"Chapitre un", "Chapitre deux"});
    ASSERT_FALSE(HasFatalFailure());
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    livre(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.montre("Textdoc", "FrmEpub"); }));

    // Export: the book menu's ePub entry, the COMMON drive chosen in the tree.
    ASSERT_TRUE(t.cliquer("xvoc(3)", "FrmEpub"));
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmopt1").isEmpty(); }));
    ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1")); // "Creer un livre"
    ASSERT_TRUE(t.attendre([&] { return t.montre("Dirbox1", "Frmebook"); })) << "no converter";
    QString noeud;
    ASSERT_TRUE(t.attendre([&] {
        for (const QJsonValue v : t.controle("Dirbox1", "Frmebook")["lignes"].toArray())
            if (v.toObject()["text"].toString().contains("COMMON", Qt::CaseInsensitive))
                noeud = v.toObject()["text"].toString();
        return !noeud.isEmpty();
    })) << QJsonDocument(t.bloc("Frmebook")).toJson().toStdString();
    const QString depart = t.bloc("Frmebook")["dossier"].toString();
    ASSERT_TRUE(t.cliquerLigne("Dirbox1", noeud, "Frmebook"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmebook")["dossier"].toString() != depart; }))
        << QJsonDocument(t.bloc("Frmebook")).toJson().toStdString();
    const QString dossier = chemins::versLocal(t.bloc("Frmebook")["dossier"].toString().toStdString());
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "livres-convertisseur");
    ASSERT_TRUE(t.cliquer("Com(1)", "Frmebook"));
    repondre(t, "Mon export");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmopt1").isEmpty(); }));
    ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1")); // "Creer : Mon export.epub"
    EXPECT_TRUE(message(t).contains("Mon export.epub"));
    const QString epub = dossier + "/Mon export.epub";
    ASSERT_TRUE(QFileInfo::exists(epub)) << epub.toStdString();
    ASSERT_TRUE(t.attendre([&] { return !t.ligne("File1", "Mon export.epub", "Frmebook").isEmpty(); }));
    QProcess verif;
    verif.start("java", {"-jar", "/usr/bin/epubcheck", epub});
    ASSERT_TRUE(verif.waitForFinished(240000));
    EXPECT_EQ(verif.exitCode(), 0) << verif.readAllStandardOutput().toStdString();
    ASSERT_TRUE(t.cliquer("Com(0)", "Frmebook"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmebook").isEmpty(); }));

    // Import: back to the library, the author chosen, the menu's import.
    menu(t, "Mes Documents"); // back to the library
    ASSERT_FALSE(HasFatalFailure());
    cliquerligne(t, "Docfav", "Hugo");
    ASSERT_FALSE(HasFatalFailure());
    menu(t, "Importer un fichier epub");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.montre("Dirbox1", "Frmebook"); }));
    ASSERT_TRUE(t.cliquerLigne("Dirbox1", noeud, "Frmebook"));
    ASSERT_TRUE(t.cliquerLigne("File1", "Mon export.epub", "Frmebook"));
    ASSERT_TRUE(t.cliquer("Com(1)", "Frmebook"));
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmopt1").isEmpty(); }));
    ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1")); // "Conversion"
    repondre(t, "Retour");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(message(t).contains(QString::fromUtf8("Conversion réussi"), Qt::CaseInsensitive));
    EXPECT_TRUE(QFileInfo::exists(bibliotheque("Romans/Hugo/Retour/Retour/e-book 001.rtf")));
    EXPECT_TRUE(QFileInfo::exists(bibliotheque("Romans/Hugo/Retour/Retour/e-book 002.rtf")));
    ASSERT_TRUE(t.cliquer("Com(0)", "Frmebook"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmebook").isEmpty(); }));
    ASSERT_TRUE(t.cliquer("xvoc(9)", "FrmEpub"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmEpub").isEmpty(); }));
}

// The reader from the side bar: the library, a book, a page, a size, the
// white scheme and a bookmark; a second opening brings them back.
TEST_F(Livres, TheReaderFromTheSideBarKeepsItsBookmark)
{
    pagesgrasses("Romans/Hugo/Retour/Retour", {"E-book 001", "E-book 002"});
    ASSERT_FALSE(HasFatalFailure());
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    auto lire = [&](bool premiere) {
        ASSERT_TRUE(t.cliquer("Image4(30)"));
        ASSERT_TRUE(t.cliquer("Label2(13)")); // "Lecteur RTF"
        ASSERT_TRUE(t.attendre([&] { return t.montre("Docfav", "Frmlecebook"); })) << "no reader";
        EXPECT_TRUE(t.bloc("Frmlecebook")["bibliotheque"].toBool());
        ASSERT_TRUE(t.cliquerLigne("Docfav", "Hugo", "Frmlecebook"));
        ASSERT_TRUE(t.cliquerLigne("List1", "Retour", "Frmlecebook"));
        ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmlecebook")["bibliotheque"].toBool(); }));
        if (!premiere)
            return;
        ASSERT_TRUE(t.cliquerLigne("Docmenu", "E-book 002", "Frmlecebook"));
        ASSERT_TRUE(
            t.attendre([&] { return t.bloc("Frmlecebook")["clepage"].toString() == "RETOUR:E-BOOK 002"; }));
    };
    lire(true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(t.bloc("Frmlecebook")["fond"].toInt(), 0x000000);
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "lecteur-sombre");
    ASSERT_TRUE(t.cliquer("FlatBtn2(4)", "Frmlecebook"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmlecebook")["taillepolice"].toInt() == 18; }));
    ASSERT_TRUE(t.cliquer("FlatBtn5(2)", "Frmlecebook")); // "C"
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmlecebook")["fond"].toInt() == 0xFFFFFF; }));
    const QRect page = t.rect("Textdoc", "Frmlecebook");
    xvfb::cliquer({page.x() + 60, page.y() + 12}); // the caret into the first line
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmlecebook")["caret"].toInt() > 0; }));
    const int caret = t.bloc("Frmlecebook")["caret"].toInt();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "lecteur-blanc");
    ASSERT_TRUE(t.cliquer("FlatBtn5(0)", "Frmlecebook")); // "M"
    EXPECT_TRUE(message(t).contains("Marque page", Qt::CaseInsensitive));
    ASSERT_TRUE(t.cliquer("FlatBtn5(4)", "Frmlecebook")); // "X"
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmlecebook").isEmpty(); }));

    lire(false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        t.attendre([&] { return t.bloc("Frmlecebook")["clepage"].toString() == "RETOUR:E-BOOK 002"; }));
    EXPECT_EQ(t.bloc("Frmlecebook")["taillepolice"].toInt(), 18);
    EXPECT_EQ(t.bloc("Frmlecebook")["fond"].toInt(), 0xFFFFFF);
    EXPECT_EQ(t.bloc("Frmlecebook")["caret"].toInt(), caret);
    ASSERT_TRUE(t.cliquer("FlatBtn5(4)", "Frmlecebook"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmlecebook").isEmpty(); }));

    // From the editor: a double click on the book opens it at its position;
    // "F" then closes the reader and gives the editor back.
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    cliquerligne(t, "Docfav", "Hugo");
    ASSERT_FALSE(HasFatalFailure());
    QRect rangee;
    ASSERT_TRUE(t.attendre([&] { return !(rangee = ligne(t, "Bbureau3", "Retour")).isEmpty(); }));
    xvfb::doubleCliquer(rangee.center());
    ASSERT_TRUE(t.attendre([&] {
        return t.bloc("Frmlecebook")["clepage"].toString() == "RETOUR:E-BOOK 002";
    })) << "no reader on the book";
    EXPECT_FALSE(t.bloc("Frmlecebook")["bibliotheque"].toBool());
    EXPECT_EQ(t.bloc("Frmlecebook")["taillepolice"].toInt(), 18);
    // Next page on the last page of the category changes nothing.
    ASSERT_TRUE(t.cliquer("FlatBtn5(6)", "Frmlecebook"));
    ASSERT_TRUE(t.cliquer("FlatBtn2(0)", "Frmlecebook")); // a later input, so that the state is written anew
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmlecebook")["taillepolice"].toInt() == 11; }));
    EXPECT_EQ(t.bloc("Frmlecebook")["clepage"].toString(), "RETOUR:E-BOOK 002");
    ASSERT_TRUE(t.cliquer("FlatBtn5(3)", "Frmlecebook")); // "F"
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmlecebook").isEmpty(); }));
    EXPECT_TRUE(t.montre("Docfav", "FrmEpub"));

    // A page shortened below the caret: the caret at its end.
    const QString fichier = bibliotheque("Romans/Hugo/Retour/Retour/E-book 002.rtf");
    ecrire("Root/COMMON/data/rtfbook/Romans/Hugo/Retour/Retour/E-book 002.rtf", "{\\rtf1\\ansi Co\\par}");
    ASSERT_FALSE(HasFatalFailure());
    xvfb::doubleCliquer(rangee.center());
    ASSERT_TRUE(
        t.attendre([&] { return t.bloc("Frmlecebook")["clepage"].toString() == "RETOUR:E-BOOK 002"; }));
    EXPECT_EQ(t.bloc("Frmlecebook")["caret"].toInt(), 2);
    ASSERT_TRUE(t.cliquer("FlatBtn5(3)", "Frmlecebook"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmlecebook").isEmpty(); }));

    // The page renamed: the position is dropped with its file.
    ASSERT_TRUE(QFile::rename(fichier, bibliotheque("Romans/Hugo/Retour/Retour") + "/Autre.rtf"));
    xvfb::doubleCliquer(rangee.center());
    ASSERT_TRUE(t.attendre([&] { return t.montre("Textdoc", "Frmlecebook"); }));
    ASSERT_TRUE(t.cliquer("FlatBtn2(1)", "Frmlecebook"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmlecebook")["taillepolice"].toInt() == 12; }));
    EXPECT_EQ(t.bloc("Frmlecebook")["clepage"].toString(), "");
    EXPECT_FALSE(QFileInfo::exists(bibliotheque("Romans/Hugo/Retour/-position.dat")));
    ASSERT_TRUE(t.cliquer("FlatBtn5(3)", "Frmlecebook"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmlecebook").isEmpty(); }));
}
