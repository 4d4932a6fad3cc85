// The file finder in the tarvo program itself, opened from launcher icon
// 23 and driven with the real pointer through the state file's
// FrmRecherche block: a folder chosen in the search tree, Collecter, a
// batch rename from the panel, an
// entry unticked, a copy into the target tree's folder, a
// delete to the trash; previews, ticked sounds played in turn; a bank
// program.
#include "tests/xvfb/premiereheure_x.h"
#include "tests/xvfb/serveurson_x.h"

#include "platform/fs/chemins.h"
#include "start/globales.h"

#include <QImage>
#include <QtEndian>
#include <cmath>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace premiereheure;

namespace
{

class Recherche : public EssaiTarvo
{
protected:
    QString racine(const QString& relatif) const { return donnees.path() + "/Tarvo/Root/" + relatif; }
    static bool ecrire(const QString& chemin, const QByteArray& octets)
    {
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
    }

    // Start, "Bureau" in the start chooser, then the finder from icon 23.
    static void ouvrir(Tarvo& t)
    {
        auBureau(t);
        alEditeur(t);
        ASSERT_TRUE(t.cliquer("Image2(23)"));
        ASSERT_TRUE(t.attendre([&] { return t.montre("List1", "FrmRecherche"); }))
            << "the finder did not open";
    }
    static QJsonArray lignes(Tarvo& t, const QString& nom)
    {
        return t.controle(nom, "FrmRecherche")["lignes"].toArray();
    }
    static QRect ligne(Tarvo& t, const QString& nom, const QString& texte)
    {
        for (const QJsonValue v : lignes(t, nom))
            if (v.toObject()["text"].toString() == texte)
                return rectangle(v.toObject());
        return {};
    }
    // A tree's node opened by its box, then chosen.
    static void deplier(Tarvo& t, const QString& arbre, const QString& noeud)
    {
        QRect r;
        ASSERT_TRUE(t.attendre([&] { return !(r = ligne(t, arbre, noeud)).isEmpty(); }))
            << noeud.toStdString();
        xvfb::cliquer(QPoint(r.x() - 8, r.center().y()));
    }
    static void choisir(Tarvo& t, const QString& arbre, const QString& noeud)
    {
        QRect r;
        ASSERT_TRUE(t.attendre([&] { return !(r = ligne(t, arbre, noeud)).isEmpty(); }))
            << noeud.toStdString();
        xvfb::cliquer(r.center());
    }
    // The target tree's folder « cible » chosen, then « Copier vers » pressed.
    static void copiervers(Tarvo& t)
    {
        deplier(t, "Dirbox2", "Tarvo-B");
        ASSERT_FALSE(HasFatalFailure());
        choisir(t, "Dirbox2", "cible");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.attendre(
            [&] { return t.controle("Text7", "FrmRecherche")["text"].toString().contains("cible"); }));
        ASSERT_TRUE(t.cliquer("Label1(2)", "FrmRecherche"));
    }
    // The choice box answered with its first button.
    static void accepter(Tarvo& t, const QString& premier)
    {
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1")["texte"].toString().startsWith(premier); }))
            << premier.toStdString();
        ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1").isEmpty(); }));
    }
    static QStringList entrees(Tarvo& t)
    {
        QStringList l;
        for (const QJsonValue v : lignes(t, "List1"))
            l << v.toObject()["text"].toString() + (v.toObject()["coche"].toInt() ? "+" : "");
        return l;
    }
    QStringList corbeille() const
    {
        return QDir(donnees.path() + "/Trash/files").entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    }

    // A WAV file of a tone (16-bit mono, 8000 Hz).
    static bool wav(const QString& chemin, double secondes)
    {
        const int n = int(8000 * secondes);
        QByteArray pcm;
        for (int i = 0; i < n; ++i) {
            const qint16 v = qint16(8000 * std::sin(i * 2 * M_PI * 440 / 8000));
            pcm.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
        }
        QByteArray o;
        const auto u32 = [&o](quint32 v) {
            o.append(char(v & 0xFF))
                .append(char((v >> 8) & 0xFF))
                .append(char((v >> 16) & 0xFF))
                .append(char(v >> 24));
        };
        const auto u16 = [&o](quint16 v) { o.append(char(v & 0xFF)).append(char(v >> 8)); };
        o.append("RIFF");
        u32(quint32(36 + pcm.size()));
        o.append("WAVEfmt ");
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(16000);
        u16(2);
        u16(16);
        o.append("data");
        u32(quint32(pcm.size()));
        o.append(pcm);
        return ecrire(chemin, o);
    }
    static QString texte(Tarvo& t, const QString& nom)
    {
        return t.controle(nom, "FrmRecherche")["text"].toString();
    }
    // A toolbar button's drop-down menu opened, then one of its entries
    // clicked (cliquermenu: once the menu shows, and until it has gone).
    static void menu(Tarvo& t, const QString& bouton, const QString& entree)
    {
        QRect b;
        ASSERT_TRUE(t.attendre([&] {
            for (const QJsonValue v : lignes(t, "MMenub4"))
                if (v.toObject()["text"].toString() == bouton)
                    b = rectangle(v.toObject());
            return !b.isEmpty();
        })) << QJsonDocument(lignes(t, "MMenub4")).toJson().toStdString();
        const std::vector<unsigned long> avant = xvfb::fenetresMontrees();
        xvfb::cliquer(b.center());
        ASSERT_TRUE(cliquermenu(
            t,
            [&] {
                for (const QJsonValue v : t.bloc("FrmRecherche")["menu"].toArray())
                    if (v.toObject()["text"].toString() == entree)
                        return rectangle(v.toObject());
                return QRect();
            },
            avant))
            << entree.toStdString() << " "
            << QJsonDocument(t.bloc("FrmRecherche")["menu"].toArray()).toJson().toStdString();
    }
};

} // namespace

TEST_F(Recherche, CollectUntickRenameCopyAndDeleteWithTheRealPointer)
{
    Tarvo t(donnees.path());
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    for (const char* nom :
         {"photos/Photo.JPG", "photos/plage.png", "photos/notes.txt", "photos/sous/photo2.jpg"})
        ASSERT_TRUE(ecrire(racine(QString("a/") + nom), nom));
    ASSERT_TRUE(QDir().mkpath(racine("b/cible")));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "recherche-ouverte");

    // The search tree's folder: its own files, unticked.
    deplier(t, "Dirbox1", "Tarvo-A");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "Dirbox1", "photos");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] {
        return entrees(t) == QStringList{"notes.txt", "Photo.JPG", "plage.png"};
    })) << entrees(t).join(",").toStdString();

    // Collecter walks the tree and ticks every entry.
    ASSERT_TRUE(t.cliquer("Label1(1)", "FrmRecherche"));
    accepter(t, "Collecter");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] {
        return entrees(t) == QStringList{"notes.txt+", "Photo.JPG+", "plage.png+", "photo2.jpg+"};
    })) << entrees(t).join(",").toStdString();
    EXPECT_EQ(t.bloc("FrmRecherche")["nbfichiers"].toInt(), 4);
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "recherche-collecte");

    // Renommer with several ticked entries opens the panel: "Ajouter au
    // début" ticked by a click on its caption's row, "v" typed, then the
    // panel's Renommer renames every ticked file in place.
    ASSERT_TRUE(t.cliquer("Label1(8)", "FrmRecherche"));
    ASSERT_TRUE(t.attendre([&] { return t.montre("Check1(1)", "FrmRecherche"); }));
    ASSERT_TRUE(t.cliquer("Check1(1)", "FrmRecherche"));
    ASSERT_TRUE(t.attendre([&] { return t.controle("Check1(1)", "FrmRecherche")["value"].toInt() == 1; }));
    ASSERT_TRUE(t.cliquer("Text2", "FrmRecherche"));
    xvfb::touche("v");
    ASSERT_TRUE(t.attendre([&] { return texte(t, "Text2") == "v"; })) << texte(t, "Text2").toStdString();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "recherche-renommage");
    ASSERT_TRUE(t.cliquer("Label1(9)", "FrmRecherche"));
    accepter(t, "Renommer");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] {
        return entrees(t) == QStringList{"vnotes.txt+", "vPhoto.JPG+", "vplage.png+", "vphoto2.jpg+"};
    })) << entrees(t).join(",").toStdString();
    EXPECT_EQ(QDir(racine("a/photos")).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
              (QStringList{"vnotes.txt", "vPhoto.JPG", "vplage.png"}));
    EXPECT_TRUE(QFileInfo::exists(racine("a/photos/sous/vphoto2.jpg")));
    // Annuler puts the panel away and shows the list again.
    ASSERT_TRUE(t.cliquer("Label1(10)", "FrmRecherche"));
    ASSERT_TRUE(t.attendre([&] { return !t.montre("Check1(1)", "FrmRecherche"); }));

    // vnotes.txt unticked by its box.
    const QRect notes = ligne(t, "List1", "vnotes.txt");
    xvfb::cliquer(QPoint(notes.x() + 9, notes.center().y()));
    ASSERT_TRUE(t.attendre([&] { return entrees(t).first() == "vnotes.txt"; }))
        << entrees(t).join(",").toStdString();

    // The target tree's folder, then Copier vers: the ticked files only.
    copiervers(t);
    ASSERT_FALSE(HasFatalFailure());
    accepter(t, "Copier vers");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("fmsgbox").isEmpty(); }));
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return t.bloc("fmsgbox").isEmpty(); }));
    EXPECT_EQ(QDir(racine("b/cible")).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
              (QStringList{"vPhoto.JPG", "vphoto2.jpg", "vplage.png"}));

    // Supprimer: the ticked files go to the trash and leave the list.
    ASSERT_TRUE(t.cliquer("Label1(5)", "FrmRecherche"));
    accepter(t, "Supprimer");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return entrees(t) == QStringList{"vnotes.txt"}; }))
        << entrees(t).join(",").toStdString();
    EXPECT_FALSE(QFileInfo::exists(racine("a/photos/vPhoto.JPG")));
    EXPECT_FALSE(QFileInfo::exists(racine("a/photos/sous/vphoto2.jpg")));
    EXPECT_TRUE(QFileInfo::exists(racine("a/photos/vnotes.txt")));
    EXPECT_EQ(corbeille(), (QStringList{"vPhoto.JPG", "vphoto2.jpg", "vplage.png"}));

    // "X" closes the window and gives the main window back.
    ASSERT_TRUE(t.cliquer("Label1(0)", "FrmRecherche"));
    EXPECT_TRUE(t.attendre([&] { return t.bloc("FrmRecherche").isEmpty(); }));
}

// "Copier vers" onto a folder that holds the same four names asks for each
// file what to do, with the real choice box: leave it, replace it, keep both
// under a new name; the report counts what was done.
TEST_F(Recherche, CopierVersOverExistingFilesAsksAndDoesTheAnswer)
{
    Tarvo t(donnees.path());
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    for (const char* n : {"a", "b", "c", "d"}) {
        ASSERT_TRUE(ecrire(racine(QString("a/source/") + n + ".txt"), QByteArray("neuf ") + n));
        ASSERT_TRUE(ecrire(racine(QString("b/cible/") + n + ".txt"), QByteArray("ancien ") + n));
    }
    deplier(t, "Dirbox1", "Tarvo-A");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "Dirbox1", "source");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return entrees(t).size() == 4; })) << entrees(t).join(",").toStdString();
    ASSERT_TRUE(t.cliquer("Label1(1)", "FrmRecherche"));
    accepter(t, "Collecter");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] {
        return entrees(t) == QStringList{"a.txt+", "b.txt+", "c.txt+", "d.txt+"};
    })) << entrees(t).join(",").toStdString();
    copiervers(t);
    ASSERT_FALSE(HasFatalFailure());
    // The copy confirmed: the same box comes back at once with the first
    // question.
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1")["texte"].toString().startsWith("Copier vers"); }));
    ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1"));

    // One question per file, in the list's order, answered by its button.
    const std::pair<const char*, const char*> reponses[] = {
        {"a.txt", "Bouton2"}, // Ignorer
        {"b.txt", "bouton5"}, // Remplacer
        {"c.txt", "bouton7"}, // Garder les deux
        {"d.txt", "bouton5"}, // Remplacer
    };
    for (const auto& [fichier, bouton] : reponses) {
        ASSERT_TRUE(t.attendre([&] {
            const QJsonObject b = t.bloc("Frmopt1");
            return b["titre"].toString().contains(fichier) && b["texte"].toString().startsWith("Ignorer|");
        })) << fichier
            << " " << QJsonDocument(t.bloc("Frmopt1")).toJson().toStdString();
        if (std::string(fichier) == "a.txt")
            xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "recherche-conflit");
        ASSERT_TRUE(t.cliquer(bouton, "Frmopt1")) << bouton;
        ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmopt1")["titre"].toString().contains(fichier); }));
    }
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("fmsgbox").isEmpty(); }));
    EXPECT_EQ(t.bloc("fmsgbox")["texte"].toString(),
              QString::fromUtf8("Effectué avec succés : 1 copié, 2 remplacés, 1 ignoré."));
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return t.bloc("fmsgbox").isEmpty(); }));
    const auto lire = [&](const char* nom) {
        QFile f(racine(QString("b/cible/") + nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    };
    EXPECT_EQ(lire("a.txt"), "ancien a");
    EXPECT_EQ(lire("b.txt"), "neuf b");
    EXPECT_EQ(lire("c.txt"), "ancien c");
    EXPECT_EQ(lire("c (2).txt"), "neuf c");
    EXPECT_EQ(lire("d.txt"), "neuf d");
    EXPECT_EQ(QDir(racine("b/cible")).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
              (QStringList{"a.txt", "b.txt", "c (2).txt", "c.txt", "d.txt"}));
}

// A double click previews a picture, a text file and ticked sounds one after
// the other; a bank J program
// reads the list (S, T), ticks and unticks entries (W) and adds one (V).
TEST_F(Recherche, PreviewsAndABankProgram)
{
    // The sounds go to a sound server of the test's own.
    const ServeurSon son(donnees.path() + "/son");
    ASSERT_TRUE(son.pret()) << "pulseaudio did not start";
    qputenv("PULSE_SERVER", son.adresse().toUtf8());
    Tarvo t(donnees.path());
    qunsetenv("PULSE_SERVER");
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    QImage image(1600, 1200, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    ASSERT_TRUE(QDir().mkpath(racine("a/medias")));
    ASSERT_TRUE(image.save(racine("a/medias/image.png")));
    ASSERT_TRUE(ecrire(racine("a/medias/lettre.txt"), "Bonjour du chercheur\r\n"));
    ASSERT_TRUE(wav(racine("a/medias/son1.wav"), 1.5));
    ASSERT_TRUE(wav(racine("a/medias/son2.wav"), 1.5));
    Module1::dossiertemporaire = chemins::versWindows(donnees.path());
    programme(donnees.path() + "/Tarvo/data/vexo/vexo2/Bank-J/liste.bin",
              "TRANSMIT(S, n)\nTRANSMIT(T, 0, 0, t$)\nk = n - 1\nTRANSMIT(W, 0, 1)\nTRANSMIT(W, k, "
              "0)\nTRANSMIT(V, t$)\n");
    ASSERT_FALSE(HasFatalFailure());

    deplier(t, "Dirbox1", "Tarvo-A");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "Dirbox1", "medias");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return entrees(t).size() == 4; })) << entrees(t).join(",").toStdString();

    xvfb::doubleCliquer(ligne(t, "List1", "image.png").center());
    ASSERT_TRUE(t.attendre([&] { return t.montre("Picscrollbox", "FrmRecherche"); }));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "recherche-image");
    // The panels stand over the list: "X" closes one preview per click.
    ASSERT_TRUE(t.cliquer("Label1(0)", "FrmRecherche"));
    ASSERT_TRUE(t.attendre([&] { return !t.montre("Picscrollbox", "FrmRecherche"); }));
    xvfb::doubleCliquer(ligne(t, "List1", "lettre.txt").center());
    ASSERT_TRUE(t.attendre([&] { return texte(t, "Textdoc").startsWith("Bonjour du chercheur"); }));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "recherche-texte");
    ASSERT_TRUE(t.cliquer("Label1(0)", "FrmRecherche"));
    ASSERT_TRUE(t.attendre([&] { return !t.montre("Textdoc", "FrmRecherche"); }));
    EXPECT_TRUE(t.montre("List1", "FrmRecherche"));

    // The bank J menu listed anew, then its program run.
    menu(t, "J", "Recharger");
    ASSERT_FALSE(HasFatalFailure());
    menu(t, "J", "Liste");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(t.attendre([&] { return entrees(t).size() == 5; }, delaiDemarrage))
        << entrees(t).join(",").toStdString();
    const QStringList l = entrees(t);
    EXPECT_EQ(l, (QStringList{"image.png+", "lettre.txt", "son1.wav", "son2.wav", "image.png"}));

    // Both sounds ticked by their boxes, then a double click on the first:
    // the audio panel plays it to its end, then the second; after the last
    // ticked sound the panel closes.
    for (const char* nom : {"son1.wav", "son2.wav"}) {
        const QRect r = ligne(t, "List1", nom);
        ASSERT_FALSE(r.isEmpty()) << nom;
        xvfb::cliquer(QPoint(r.x() + 9, r.center().y()));
        ASSERT_TRUE(t.attendre([&] { return entrees(t).contains(QString(nom) + "+"); }))
            << entrees(t).join(",").toStdString();
    }
    xvfb::doubleCliquer(ligne(t, "List1", "son1.wav").center());
    ASSERT_TRUE(t.attendre([&] { return t.montre("Picture2", "FrmRecherche"); }));
    EXPECT_TRUE(
        t.attendre([&] { return t.controle("Label23", "FrmRecherche")["text"].toString() == "son1"; }));
    EXPECT_TRUE(t.attendre([&] { return t.controle("Label23", "FrmRecherche")["text"].toString() == "son2"; },
                           delaiDemarrage))
        << t.controle("Label24", "FrmRecherche")["text"].toString().toStdString();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "recherche-son");
    EXPECT_TRUE(t.attendre([&] { return !t.montre("Picture2", "FrmRecherche"); }, delaiDemarrage))
        << t.controle("Label24", "FrmRecherche")["text"].toString().toStdString();

    // The file menu's "Documentation" opens the viewer over the finder,
    // which is back once the viewer closes.
    menu(t, "Menu", "Documentation");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.montre("Image2(0)", "Frmdoc"); }));
    ASSERT_TRUE(t.cliquer("Image2(0)", "Frmdoc"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmdoc").isEmpty(); }));
    EXPECT_TRUE(t.montre("List1", "FrmRecherche"));
}

// The main window's launcher closes the finder in the middle of a walk:
// the walk stops, the finder's block goes and the tool clicked opens.
TEST_F(Recherche, TheLauncherClosesTheFinderDuringAWalk)
{
    // A tree of 20,000 folders: its walk lasts far longer than a click.
    for (int i = 0; i < 1000; ++i)
        for (int j = 0; j < 20; ++j)
            ASSERT_TRUE(ecrire(racine(QString("a/arbre/d%1/e%2/f.txt").arg(i).arg(j)), "x"));
    Tarvo t(donnees.path());
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    deplier(t, "Dirbox1", "Tarvo-A");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "Dirbox1", "arbre");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return texte(t, "Text6").contains("arbre"); }));
    ASSERT_TRUE(t.cliquer("Label1(1)", "FrmRecherche"));
    accepter(t, "Collecter");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmRecherche")["recherche"].toInt() == 1; }));
    ASSERT_TRUE(t.cliquer("Image2(11)")) << QJsonDocument(t.bloc("FrmRecherche")).toJson().toStdString();
    EXPECT_TRUE(t.attendre([&] { return t.bloc("FrmRecherche").isEmpty(); }));
    EXPECT_TRUE(t.attendre([&] { return !t.bloc("Frmvoir").isEmpty(); }));
}

// A web page of the list opens in the site browser over the finder; its
// close gives the finder back, still the open tool.
TEST_F(Recherche, AWebPageOpensInTheSiteBrowserOverTheFinder)
{
    ASSERT_TRUE(
        ecrire(racine("a/web/page.html"),
               "<html><head><title>Essai</title></head><body><p>Une page du chercheur</p></body></html>"));
    Tarvo t(donnees.path());
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    deplier(t, "Dirbox1", "Tarvo-A");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "Dirbox1", "web");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return entrees(t) == QStringList{"page.html"}; }))
        << entrees(t).join(",").toStdString();
    xvfb::doubleCliquer(ligne(t, "List1", "page.html").center());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmsit1")["adresse"].toString().endsWith("page.html"); }))
        << QJsonDocument(t.bloc("Frmsit1")).toJson().toStdString();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "recherche-page");
    QRect fermer;
    ASSERT_TRUE(t.attendre([&] {
        for (const QJsonValue v : t.controle("Toolbar1", "Frmsit1")["lignes"].toArray())
            if (v.toObject()["tooltip"].toString() == "Fermer")
                fermer = rectangle(v.toObject());
        return !fermer.isEmpty();
    }));
    xvfb::cliquer(fermer.center());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmsit1").isEmpty(); }));
    EXPECT_TRUE(t.montre("List1", "FrmRecherche"));
    EXPECT_EQ(t.bloc("")["tictac"].toInt(), 18);
}

// A program open in the editor: the finder's tree offers "Vexo", the
// program's data folder (made when missing), and "Data", the project's;
// the keys move the choice through a tree taller than its frame.
TEST_F(Recherche, TheTreeShowsTheProgramsFoldersAndMovesWithTheKeys)
{
    for (int i = 1; i <= 150; ++i)
        QDir().mkpath(racine(QString("a/dossier%1").arg(i, 3, 10, QChar('0'))));
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    // The program manager's "Projet Vexo", "Nouveau": a program named Essai.
    ASSERT_TRUE(t.cliquer("Image2(0)"));
    ASSERT_TRUE(t.cliquer("xLabel3(2)"));
    accepter(t, "Nouveau");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmrequete").isEmpty(); }));
    for (int i = 0; i < 20; ++i)
        xvfb::touche("BackSpace");
    taper("Essai");
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("fmsgbox").isEmpty(); }));
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return t.bloc("fmsgbox").isEmpty(); }));
    // Opened from the manager's list by a double click.
    ASSERT_TRUE(t.cliquer("Image2(0)"));
    QRect essai;
    ASSERT_TRUE(t.attendre([&] { return !(essai = t.ligne("Combo2", "Essai")).isEmpty(); }));
    xvfb::cliquer(essai.center());
    xvfb::doubleCliquer(essai.center());
    ASSERT_TRUE(t.attendre([&] { return !t.montre("Picture3(21)"); }))
        << QJsonDocument(t.controle("Combo2")).toJson().toStdString();
    const QString projet = donnees.path() + "/Tarvo/data/vexo/vexo3/projet1/";
    QDir(projet + "essai-ddn").removeRecursively();

    ASSERT_TRUE(t.cliquer("Image2(23)"));
    ASSERT_TRUE(t.attendre([&] { return t.montre("List1", "FrmRecherche"); })) << "the finder did not open";
    ASSERT_TRUE(t.attendre([&] { return !ligne(t, "Dirbox1", "Data").isEmpty(); }))
        << QJsonDocument(lignes(t, "Dirbox1")).toJson().toStdString();
    EXPECT_FALSE(ligne(t, "Dirbox1", "Vexo").isEmpty());
    EXPECT_TRUE(QFileInfo(projet + "essai-ddn").isDir()) << "the program's data folder was not made";
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "arbre-vexo-data");

    // Each root, as the search folder names it (the script's virtual path).
    const auto dossier = [&] { return QString(texte(t, "Text6")).replace('\\', '/').toLower(); };
    choisir(t, "Dirbox1", "Vexo");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return dossier() == "vexo:/"; })) << dossier().toStdString();
    xvfb::touche("Down");
    ASSERT_TRUE(t.attendre([&] { return dossier() == "data:/"; })) << dossier().toStdString();

    // Tarvo-A opened: its hundred and fifty folders pass the frame; End reaches the
    // last row, Home the first, Return closes the branch again.
    deplier(t, "Dirbox1", "Tarvo-A");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return !ligne(t, "Dirbox1", "dossier001").isEmpty(); }));
    ASSERT_TRUE(ligne(t, "Dirbox1", "dossier150").isEmpty()) << "the tree fits its frame: nothing to scroll";
    choisir(t, "Dirbox1", "dossier001");
    ASSERT_FALSE(HasFatalFailure());
    xvfb::touche("End");
    ASSERT_TRUE(t.attendre([&] { return ligne(t, "Dirbox1", "dossier001").isEmpty(); }))
        << "End did not scroll";
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "arbre-fin");
    xvfb::touche("Home");
    ASSERT_TRUE(t.attendre([&] { return !ligne(t, "Dirbox1", "Tarvo-A").isEmpty(); }));
    choisir(t, "Dirbox1", "Tarvo-A");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return dossier() == "tarvo-a:/"; })) << dossier().toStdString();
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return ligne(t, "Dirbox1", "dossier001").isEmpty(); }))
        << "Return left it open";
}
