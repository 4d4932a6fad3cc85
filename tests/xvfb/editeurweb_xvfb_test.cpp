// The web editor in the tarvo program itself, opened from launcher icon 10
// and driven with the real pointer and keyboard through the state file's
// FrmDhtml block: a theme and a page made from the menu, the page typed, a
// word made bold and saved, its tidied source edited and shown in the
// preview, one step undone, a page model stored, and the questions that
// keep an unsaved page.
#include "tests/xvfb/premiereheure_x.h"

#include "archive/tarvo.h"
#include "platform/fs/chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace premiereheure;

namespace
{

class EditeurWebX : public EssaiTarvo
{
protected:
    // Every test starts with the caret put at the page's end.
    void TearDown() override { curseur = QPoint(); }
    static QJsonObject bloc(Tarvo& t) { return t.bloc("FrmDhtml"); }
    static QRect trouver(const QJsonArray& lignes, const char* champ, const QJsonValue& valeur)
    {
        for (const QJsonValue v : lignes)
            if (v.toObject()[champ] == valeur)
                return rectangle(v.toObject());
        return {};
    }
    static QJsonArray lignes(Tarvo& t, const char* controle)
    {
        return t.controle(controle, "FrmDhtml")["lignes"].toArray();
    }
    // A button of one of the editor's tool bars, by index.
    static void bouton(Tarvo& t, const char* barre, int index)
    {
        QRect r;
        ASSERT_TRUE(t.attendre([&] { return !(r = trouver(lignes(t, barre), "index", index)).isEmpty(); }))
            << barre << " " << index;
        xvfb::cliquer(r.center());
    }
    // An entry of a drop-down menu of a tool bar, by key (`texte` gets its
    // caption), clicked once the menu shows; back once it has gone
    // (cliquermenu).
    static void menu(Tarvo& t, const char* barre, int index, const char* cle, QString* texte = nullptr)
    {
        ASSERT_TRUE(t.attendre([&] { return bloc(t)["menu"].toArray().isEmpty(); }));
        const std::vector<unsigned long> avant = xvfb::fenetresMontrees();
        bouton(t, barre, index);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(cliquermenu(
            t,
            [&] {
                const QJsonArray entrees = bloc(t)["menu"].toArray();
                if (texte)
                    for (const QJsonValue v : entrees)
                        if (v.toObject()["cle"] == cle)
                            *texte = v.toObject()["text"].toString();
                return trouver(entrees, "cle", cle);
            },
            avant))
            << cle << " " << QJsonDocument(bloc(t)).toJson().toStdString();
    }
    // A row of Bur1 or Bur2, by caption.
    static void ligne(Tarvo& t, const char* boite, const QString& texte)
    {
        ASSERT_TRUE(t.cliquerLigne(boite, texte, "FrmDhtml"))
            << boite << " " << texte.toStdString() << " "
            << QJsonDocument(lignes(t, boite)).toJson().toStdString();
    }
    // The choice box's button.
    static void choisir(Tarvo& t, const char* nom)
    {
        ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmopt1").isEmpty(); })) << "no choice box";
        ASSERT_TRUE(t.cliquer(nom, "Frmopt1"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1").isEmpty(); }));
    }
    static void repondre(Tarvo& t, const std::string& reponse)
    {
        ASSERT_TRUE(t.cliquer("Text1", "Frmrequete")) << "no prompt";
        xvfb::toucheAvec("Control_L", "a");
        taper(reponse);
        // Return confirms what the box holds: only once the typing has landed.
        ASSERT_TRUE(t.attendre([&] {
            return t.controle("Text1", "Frmrequete")["text"].toString() == QString::fromStdString(reponse);
        })) << QJsonDocument(t.bloc("Frmrequete")).toJson().toStdString();
        xvfb::touche("Return");
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmrequete").isEmpty(); }));
    }
    static QString page(Tarvo& t) { return bloc(t)["page"].toString(); }
    // The engine takes typed keys in after the state was written for
    // them: a Shift key, which changes nothing, has it written again.
    static bool relire(Tarvo& t, const std::function<bool()>& condition)
    {
        return t.attendre([&] {
            if (condition())
                return true;
            xvfb::touche("Shift_L");
            return condition();
        });
    }
    // The editor opened from the launcher.
    static void ouvrirEditeur(Tarvo& t)
    {
        ASSERT_TRUE(t.cliquer("Image2(10)"));
        ASSERT_TRUE(t.attendre([&] {
            return bloc(t)["vuecourante"].toInt() == 1 && t.montre("DHTMLEdit1", "FrmDhtml");
        })) << "the web editor did not open";
        ASSERT_EQ(t.bloc("")["tictac"].toInt(), 19);
    }
    // The theme « Voyages » made and its home site chosen.
    static void themeVoyages(Tarvo& t)
    {
        menu(t, "MMenub", 3, "crtheme");
        ASSERT_FALSE(HasFatalFailure());
        choisir(t, "Bouton2");
        ASSERT_FALSE(HasFatalFailure());
        repondre(t, "Voyages");
        ASSERT_FALSE(HasFatalFailure());
        ligne(t, "Bur1", "Voyages");
        ASSERT_FALSE(HasFatalFailure());
        ligne(t, "Bur1", "Site Accueil");
    }
    // From the desk (where `avant` writes its fixtures once the data tree is
    // made), the editor opened, the theme made and its home site's index
    // page opened.
    static void indexOuvert(Tarvo& t, const std::function<void()>& avant = {})
    {
        auBureau(t);
        ASSERT_FALSE(HasFatalFailure());
        if (avant)
            avant();
        ASSERT_FALSE(HasFatalFailure());
        alEditeur(t);
        ASSERT_FALSE(HasFatalFailure());
        ouvrirEditeur(t);
        ASSERT_FALSE(HasFatalFailure());
        themeVoyages(t);
        ASSERT_FALSE(HasFatalFailure());
        ligne(t, "Bur2", "Index");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.attendre([&] { return bloc(t)["fichierpage"].toString() == "index.html"; }));
    }
    // An entry of the editing view's context menu, opened by a right click
    // in the view.
    static void contexte(Tarvo& t, const QString& entree)
    {
        const QRect vue = t.rect("DHTMLEdit1", "FrmDhtml");
        ASSERT_FALSE(vue.isEmpty());
        const std::vector<unsigned long> avant = xvfb::fenetresMontrees();
        xvfb::deplacer(vue.topLeft() + QPoint(120, 20));
        xvfb::appuyer(3);
        xvfb::relacher(3);
        bool vu = false;
        ASSERT_TRUE(cliquermenu(
            t,
            [&] {
                const QRect r = trouver(lignes(t, "DHTMLEdit1"), "text", entree);
                if (!r.isEmpty() && !std::exchange(vu, true))
                    ecran("editeurweb-contexte");
                return r;
            },
            avant))
            << entree.toStdString() << " " << QJsonDocument(bloc(t)).toJson().toStdString();
        ASSERT_TRUE(t.attendre([&] { return lignes(t, "DHTMLEdit1").isEmpty(); }));
    }
    // The page saved by tool bar button 5, confirmed.
    static void enregistrer(Tarvo& t)
    {
        bouton(t, "Toolbar2", 5);
        ASSERT_FALSE(HasFatalFailure());
        choisir(t, "Bouton2");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.attendre([&] { return !bloc(t)["modifie"].toBool(); }));
    }
    // What tidy says of the file beyond the gate's notices (nothing
    // without tidy).
    static QStringList horsregle(const QString& fichier)
    {
        QStringList reste;
        const QString tidy = QStandardPaths::findExecutable("tidy");
        if (tidy.isEmpty())
            return reste;
        QProcess p;
        p.start(tidy, {"-q", "-e", "--input-encoding", "win1252", fichier});
        if (!p.waitForFinished(60000))
            return {"tidy did not end"};
        for (const QString& l :
             QString::fromLocal8Bit(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
            if (!l.contains("proprietary attribute") && !l.contains("lacks \"summary\""))
                reste << l;
        return reste;
    }
    // A text box of a dialog filled by a click and typing.
    static void remplir(Tarvo& t, const char* forme, const char* nom, const std::string& texte)
    {
        ASSERT_TRUE(t.cliquer(nom, forme)) << forme << " " << nom;
        xvfb::toucheAvec("Control_L", "a");
        taper(texte);
        ASSERT_TRUE(t.attendre([&] {
            return t.controle(nom, forme)["text"].toString() == QString::fromStdString(texte);
        })) << forme
            << " " << nom;
    }
    static void ecran(const std::string& nom) { xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), nom); }
    // Sampled points of the picture's blue, and of ink (anything dark).
    static int bleu(const QImage& i)
    {
        int n = 0;
        for (int y = 0; y < i.height(); y += 4)
            for (int x = 0; x < i.width(); x += 4) {
                const QColor c = i.pixelColor(x, y);
                n += c.blue() > 120 && c.red() < 80;
            }
        return n;
    }
    static int encre(const QImage& i)
    {
        int n = 0;
        for (int y = 0; y < i.height(); y += 2)
            for (int x = 0; x < i.width(); x += 2)
                n += qGray(i.pixel(x, y)) < 200;
        return n;
    }
    // Where the insertions of the helpers below put the caret: none, the
    // page's end (Ctrl+End); else a click at that point of the editing view.
    static inline QPoint curseur;
    // An entry of the insertion menu, the caret at the page's end (or at
    // `curseur`).
    static void aufond(Tarvo& t, const char* cle)
    {
        if (curseur.isNull()) {
            ASSERT_TRUE(t.cliquer("DHTMLEdit1", "FrmDhtml"));
            xvfb::toucheAvec("Control_L", "End");
        } else {
            const QRect vue = t.rect("DHTMLEdit1", "FrmDhtml");
            ASSERT_FALSE(vue.isEmpty());
            xvfb::cliquer(vue.topLeft() + curseur);
        }
        menu(t, "MMenub", 1, cle);
    }
    // The book page « Intro » of the shared library's « Rome » imported.
    static void livre(Tarvo& t)
    {
        const QString racine = chemins::versLocal(bloc(t)["chemin2"].toString().toStdString());
        const QString rome =
            racine.left(racine.indexOf("/data/vexo/")) + "/Root/COMMON/data/rtfbook/histoire/antiquite/rome";
        ASSERT_TRUE(
            ecrirefichier(rome + "/partie1/intro.rtf",
                          "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\pard\\qc\\b Titre romain\\b0\\par"
                          "\\pard Un mot \\i penche\\i0 .\\par}"));
        aufond(t, "importer");
        ASSERT_FALSE(HasFatalFailure());
        for (const auto& [liste, ligne] : {std::pair{"Docfav", "Histoire"},
                                           {"Docfav", "Antiquite"},
                                           {"Bbureau3", "Rome"},
                                           {"Docmenu", "Partie1"},
                                           {"Docmenu", "Intro"}})
            ASSERT_TRUE(t.cliquerLigne(liste, ligne, "FrmRTFhtm"))
                << ligne << " " << QJsonDocument(t.bloc("FrmRTFhtm")).toJson().toStdString();
        ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmRTFhtm").isEmpty(); }));
        ASSERT_TRUE(relire(t, [&] { return page(t).contains("penche"); })) << page(t).toStdString();
    }
    // A fixture file written, with its folders.
    static bool ecrirefichier(const QString& chemin, const QByteArray& octets)
    {
        QFile f(chemin);
        return QDir().mkpath(QFileInfo(chemin).path()) && f.open(QIODevice::WriteOnly) &&
               f.write(octets) == octets.size();
    }
    // The site's folder.
    static QString dossiersite(Tarvo& t)
    {
        return chemins::versLocal(bloc(t)["chemin1"].toString().toStdString());
    }
    // The page saved, then its file read in lower case.
    static void enregistrerlire(Tarvo& t, QByteArray& octets)
    {
        enregistrer(t);
        ASSERT_FALSE(HasFatalFailure());
        QFile fichier(dossiersite(t) + "/index.html");
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        octets = fichier.readAll().toLower();
    }
    // A picture of the data folder imported through Frmedi and Frmfichier2
    // (it becomes objet01.jpg) and inserted at half the width.
    static void image(Tarvo& t)
    {
        const QString racine = chemins::versLocal(bloc(t)["chemin2"].toString().toStdString());
        const QString site = chemins::versLocal(bloc(t)["chemin1"].toString().toStdString());
        // The data folder holds the web root: its pictures folder is where the
        // file chooser opens.
        const QString images = racine.left(racine.indexOf("/vexo/vexo3/")) + "/image";
        ASSERT_TRUE(QDir().mkpath(images));
        QImage vue(640, 480, QImage::Format_RGB32);
        vue.fill(QColor(20, 40, 160));
        ASSERT_TRUE(vue.save(images + "/vue.jpg"));

        aufond(t, "image");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.cliquer("Label1(6)", "Frmedi")) << "no picture chooser";
        ASSERT_TRUE(t.attendre([&] { return t.montre("Text1", "Frmfichier2"); }));
        ASSERT_TRUE(t.cliquer("Text1", "Frmfichier2"));
        xvfb::toucheAvec("Control_L", "a");
        taper("vue.jpg");
        ASSERT_TRUE(t.cliquer("Label1(2)", "Frmfichier2"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmfichier2").isEmpty(); }));
        ASSERT_TRUE(t.cliquerLigne("Lesmaps", "Objet01.jpg", "Frmedi"))
            << QJsonDocument(t.bloc("Frmedi")).toJson().toStdString();
        EXPECT_TRUE(QFileInfo::exists(site + "/objet01.jpg"));
        ecran("editeurweb-choixim");
        ASSERT_TRUE(t.cliquer("Label1(5)", "Frmedi"));

        // Half the width: the width typed, then "%".
        ASSERT_TRUE(t.attendre(
            [&] { return t.controle("Text1", "FrmDhtml").isEmpty() && t.montre("Text1", "FrmDim"); }));
        ASSERT_TRUE(t.attendre([&] { return t.controle("Text1", "FrmDim")["text"].toString() == "640"; }));
        ASSERT_TRUE(t.cliquer("Text1", "FrmDim"));
        xvfb::toucheAvec("Control_L", "a");
        taper("50");
        ASSERT_TRUE(t.cliquer("Check1", "FrmDim"));
        ASSERT_TRUE(t.attendre([&] { return t.controle("Text1", "FrmDim")["text"].toString() == "50"; }));
        ecran("editeurweb-dim");
        ASSERT_TRUE(t.cliquer("Label8", "FrmDim"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmDim").isEmpty(); }));
        ASSERT_TRUE(relire(t, [&] { return page(t).contains("objet01.jpg"); })) << page(t).toStdString();
        EXPECT_TRUE(page(t).contains("WIDTH: 50%", Qt::CaseInsensitive)) << page(t).toStdString();
    }
    // The open layer dialog filled (its name, then size, border and place)
    // and confirmed.
    static void calque(Tarvo& t, const std::string& nom)
    {
        const std::pair<const char*, std::string> champs[] = {{"Text1", nom},   {"Text2", "200"},
                                                              {"Text3", "80"},  {"Text4", "2"},
                                                              {"Text5", "300"}, {"Text6", "40"}};
        for (const auto& [champ, valeur] : champs) {
            remplir(t, "Frmlayer", champ, valeur);
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_TRUE(t.cliquer("Label8", "Frmlayer"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmlayer").isEmpty(); }));
    }
    // A layer « Menu » at 300, 40, and at the page's start a button showing it.
    static void calqueEtBouton(Tarvo& t)
    {
        ASSERT_TRUE(t.cliquer("DHTMLEdit1", "FrmDhtml"));
        xvfb::toucheAvec("Control_L", "End");

        menu(t, "MMenub", 1, "calque");
        ASSERT_FALSE(HasFatalFailure());
        calque(t, "Menu");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(relire(t, [&] { return page(t).contains("id=\"menu\""); })) << page(t).toStdString();

        ASSERT_TRUE(t.cliquer("DHTMLEdit1", "FrmDhtml"));
        xvfb::toucheAvec("Control_L", "Home");
        menu(t, "MMenub", 1, "liaison");
        ASSERT_FALSE(HasFatalFailure());
        remplir(t, "FrmLiaison", "Text1", "Montrer");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.cliquer("Check1", "FrmLiaison"));
        ASSERT_TRUE(t.cliquer("Option1(1)", "FrmLiaison"));
        remplir(t, "FrmLiaison", "Text6", "Menu");
        ASSERT_FALSE(HasFatalFailure());
        ecran("editeurweb-liaison");
        ASSERT_TRUE(t.cliquer("FlatBtn2", "FrmLiaison"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmLiaison").isEmpty(); }));
        ASSERT_TRUE(relire(t, [&] { return page(t).contains("clicklayer('menu')"); }))
            << page(t).toStdString();
    }
    // An inline frame on the site's docs/aide.html.
    static void cadre(Tarvo& t)
    {
        const QString site = dossiersite(t);
        ASSERT_TRUE(ecrirefichier(site + "/docs/aide.html", "<HTML><BODY>Aide</BODY></HTML>\r\n"));
        aufond(t, "frame");
        ASSERT_FALSE(HasFatalFailure());
        remplir(t, "Frmtexte3", "Text1", "cadre1");
        ASSERT_FALSE(HasFatalFailure());
        // The folder, then its first file, chosen with the arrow key.
        ASSERT_TRUE(t.cliquer("Combo3", "Frmtexte3"));
        xvfb::touche("Escape");
        xvfb::touche("Down");
        ASSERT_TRUE(t.attendre([&] {
            return t.controle("Combo2", "Frmtexte3")["lignes"].toArray().size() == 1;
        })) << QJsonDocument(t.bloc("Frmtexte3")).toJson().toStdString();
        ASSERT_TRUE(t.cliquer("Combo2", "Frmtexte3"));
        xvfb::touche("Escape");
        xvfb::touche("Down");
        ASSERT_TRUE(
            t.attendre([&] { return t.controle("Combo2", "Frmtexte3")["text"].toString() == "aide.html"; }));
        ecran("editeurweb-cadre");
        ASSERT_TRUE(t.cliquer("Label6", "Frmtexte3"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmtexte3").isEmpty(); }));
        ASSERT_TRUE(relire(t, [&] { return page(t).contains("<iframe"); })) << page(t).toStdString();
    }
    // A table of three columns and two rows designed with its preset and
    // exported; the designer's files gone.
    static void tableau(Tarvo& t, const std::string& bordure = {})
    {
        const QString site = dossiersite(t);
        aufond(t, "tableau");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.cliquer("Command13", "Frmtb1")) << "no table designer";
        ASSERT_TRUE(t.attendre([&] { return t.controle("Text14", "Frmtb1")["text"].toString() == "33"; }));
        remplir(t, "Frmtb1", "Text1", "2");
        ASSERT_FALSE(HasFatalFailure());
        if (!bordure.empty()) {
            remplir(t, "Frmtb1", "Text4", bordure);
            ASSERT_FALSE(HasFatalFailure());
        }
        ecran("editeurweb-tableau");
        ASSERT_TRUE(t.cliquer("Label1(4)", "Frmtb1"));
        choisir(t, "Bouton2");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmtb1").isEmpty(); }));
        ASSERT_TRUE(relire(t, [&] { return page(t).contains("<table"); })) << page(t).toStdString();
        EXPECT_EQ(page(t).count("<td"), 6) << page(t).toStdString();
        EXPECT_FALSE(QFileInfo::exists(site + "/tableau.tab"));
        EXPECT_FALSE(QFileInfo::exists(site + "/testtableau.htm"));
    }
    // A video of the shared library copied into the page's folder as
    // ma_video.avi and inserted; `bibliotheque` is the library's folder.
    static void video(Tarvo& t, QString& bibliotheque)
    {
        const QString racine = chemins::versLocal(bloc(t)["chemin2"].toString().toStdString());
        const QString site = dossiersite(t);
        // The data folder's root holds the shared library.
        bibliotheque = racine.left(racine.indexOf("/data/vexo/")) + "/Root/COMMON/data/video/vacances";
        ASSERT_TRUE(ecrirefichier(bibliotheque + "/Plage.avi", "RIFF"));
        aufond(t, "video");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.cliquerLigne("Listvid", "Vacances", "FrmVideo1"))
            << QJsonDocument(t.bloc("FrmVideo1")).toJson().toStdString();
        ASSERT_TRUE(t.cliquerLigne("Listvid", "Plage", "FrmVideo1"))
            << QJsonDocument(t.bloc("FrmVideo1")).toJson().toStdString();
        ASSERT_TRUE(t.cliquer("FlatBtn1(2)", "FrmVideo1"));
        choisir(t, "Bouton2");
        ASSERT_FALSE(HasFatalFailure());
        repondre(t, "Ma video");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.attendre([&] { return QFileInfo::exists(site + "/ma_video.avi"); }));
        ASSERT_TRUE(t.cliquerLigne("List1", "ma video", "FrmVideo1"));
        ecran("editeurweb-video");
        ASSERT_TRUE(t.cliquer("FlatBtn1(1)", "FrmVideo1"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmVideo1").isEmpty(); }));
        ASSERT_TRUE(relire(t, [&] { return page(t).contains("data=\"ma_video.avi\""); }))
            << page(t).toStdString();
    }
    // The data folder of the program under test.
    QString data() const { return donnees.path() + "/Tarvo/data"; }
    QString travail() const { return donnees.path() + "/Tarvo/Download/vexo"; }
    // The run-time window's labels that show, by index.
    static QMap<int, QString> etiquettes(Tarvo& t)
    {
        QMap<int, QString> l;
        for (const QJsonValue v : t.etat()["elements"].toArray())
            if (v.toObject()["kind"].toString() == "LABEL" && v.toObject()["visible"].toBool())
                l[v.toObject()["index"].toInt()] = v.toObject()["text"].toString();
        return l;
    }
    // A label of the run-time window's sheet (where a person sees it)
    // showing `texte`, the n-th down it.
    static std::string fenetre(const std::string& texte, int n = 1)
    {
        return "LABEL(A, 0, " + std::to_string(n) + ", 10, " + std::to_string(10 + 40 * (n - 1)) +
               ", 400, 30, Arial, 10," + texte + ", 0, 0, 0, 255, 16777215, 0, 0)\r\n";
    }
    // The run-time window closed by Escape, its run ended: the editor's
    // flags down and the work folder gone.
    void fermerexecution(Tarvo& t)
    {
        xvfb::touche("Escape");
        ASSERT_TRUE(t.attendre([&] {
            return etiquettes(t).isEmpty() && bloc(t)["lancementencours"].toInt() == 0 &&
                   bloc(t)["operationencours"].toInt() == 0 && !QDir(travail()).exists();
        })) << QJsonDocument(t.etat()).toJson().toStdString();
    }
    // The library panel opened on the script « De » of « Jeux ».
    static void bibliotheque(Tarvo& t)
    {
        menu(t, "MMenub", 3, "scrvexo");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.attendre([&] { return t.montre("Bur4", "FrmDhtml"); }));
        ASSERT_TRUE(t.attendre([&] { return !t.ligne("Bur4", "De", "FrmDhtml").isEmpty(); }))
            << QJsonDocument(t.controle("Bur4", "FrmDhtml")).toJson().toStdString();
    }
};

} // namespace

TEST_F(EditeurWebX, APageMadeTypedBoldedSavedEditedInItsSourceAndKeptWhenUnsaved)
{
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ouvrirEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ecran("editeurweb-ouvert");

    // A theme, its home site, a page in it.
    themeVoyages(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return !bloc(t)["htxbur5"].toString().isEmpty(); }));
    const QString site = chemins::versLocal(bloc(t)["htxbur5"].toString().toStdString());
    menu(t, "MMenub", 3, "crpage");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    repondre(t, "Essai");
    ASSERT_FALSE(HasFatalFailure());
    ligne(t, "Bur2", "Essai");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return bloc(t)["fichierpage"].toString() == "essai.html"; }));

    // Typed, its last word bolded, saved.
    ASSERT_TRUE(t.cliquer("DHTMLEdit1", "FrmDhtml"));
    xvfb::toucheAvec("Control_L", "End"); // into the page's block
    taper("Un mot gras");
    ASSERT_TRUE(relire(t, [&] { return page(t).contains("Un mot gras"); })) << page(t).toStdString();
    EXPECT_TRUE(bloc(t)["modifie"].toBool());
    for (int i = 0; i < 4; ++i)
        xvfb::toucheAvec("Shift_L", "Left");
    bouton(t, "Toolbar2", 24);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return page(t).contains("<b>gras</b>"); })) << page(t).toStdString();
    ecran("editeurweb-gras");
    enregistrer(t);
    ASSERT_FALSE(HasFatalFailure());
    QFile fichier(site + "/essai.html");
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    fichier.close();
    EXPECT_TRUE(octets.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"))
        << octets.toStdString();
    EXPECT_TRUE(octets.contains("Un mot <b>gras</b>")) << octets.toStdString();
    EXPECT_TRUE(octets.endsWith("\r\n"));
    EXPECT_EQ(octets.count("\n"), octets.count("\r\n")) << "every line ends with CR LF";
    EXPECT_EQ(horsregle(site + "/essai.html"), QStringList());

    // The tidied source: one tag a line; an edit there reaches the
    // preview and the editing view, a character outside the code page as
    // its numeric reference.
    bouton(t, "Toolbar2", 2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return bloc(t)["vuecourante"].toInt() == 2; }));
    const QString source = bloc(t)["source"].toString();
    EXPECT_TRUE(source.contains("<html>\r\n<head>")) << source.toStdString();
    EXPECT_TRUE(source.contains("\r\n</body>\r\n</html>")) << source.toStdString();
    ASSERT_TRUE(t.cliquer("Text1", "FrmDhtml"));
    xvfb::toucheAvec("Control_L", "End");
    xvfb::touche("Up");
    xvfb::touche("Home");
    taper("Ajout");
    xvfb::touche("space");
    xvfb::toucheAvec("Shift_L", "7");
    xvfb::toucheAvec("Shift_L", "3");
    taper("8594");
    xvfb::touche("semicolon");
    ASSERT_TRUE(relire(t, [&] { return bloc(t)["source"].toString().contains("Ajout &#8594;</body>"); }))
        << bloc(t)["source"].toString().toStdString();
    ecran("editeurweb-source");
    bouton(t, "Toolbar2", 3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return bloc(t)["vuecourante"].toInt() == 3; }));
    QFile travail(site + "/edition.htm");
    ASSERT_TRUE(t.attendre([&] { return travail.exists(); }));
    ASSERT_TRUE(travail.open(QIODevice::ReadOnly));
    EXPECT_TRUE(travail.readAll().contains("Ajout &#8594;"));
    travail.close();
    const QRect apercu = t.rect("Web1", "FrmDhtml");
    ASSERT_FALSE(apercu.isEmpty());
    // Drawn: the line of text shows in the preview's top left.
    auto encre = [](const QImage& i) {
        int n = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                n += qGray(i.pixel(x, y)) < 100;
        return n;
    };
    const QRect haut(apercu.x(), apercu.y(), 400, 60);
    EXPECT_GT(encre(xvfb::capturerQuand(
                  haut, [&](const QImage& i) { return encre(i) > 100; }, 60000)),
              100)
        << "the preview shows nothing";
    ecran("editeurweb-apercu");
    bouton(t, "Toolbar2", 1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return bloc(t)["vuecourante"].toInt() == 1; }));
    ASSERT_TRUE(t.attendre([&] { return page(t).contains("Ajout &#8594;"); })) << page(t).toStdString();
    EXPECT_FALSE(QFileInfo::exists(site + "/edition.htm"));
    EXPECT_TRUE(bloc(t)["modifie"].toBool());

    // A word typed, then undone: the page as it came from the source.
    ASSERT_TRUE(t.cliquer("DHTMLEdit1", "FrmDhtml"));
    xvfb::toucheAvec("Control_L", "End");
    taper(" Efface");
    ASSERT_TRUE(relire(t, [&] { return page(t).contains("Efface"); })) << page(t).toStdString();
    bouton(t, "Toolbar1", 8);
    ASSERT_FALSE(HasFatalFailure());
    ecran("editeurweb-annuler");
    ASSERT_TRUE(relire(t, [&] { return !page(t).contains("Efface") && page(t).contains("Ajout"); }))
        << page(t).toStdString();

    // The page kept as the model Accueil.
    menu(t, "Toolbar1", 2, "cfonc2");
    ASSERT_FALSE(HasFatalFailure());
    repondre(t, "Accueil");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return QFileInfo::exists(site + "/accueil.mdl"); }));

    // Unsaved: another page asks first, and Annuler keeps this one.
    ligne(t, "Bur2", "Index");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "bouton3");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bloc(t)["fichierpage"].toString(), "essai.html");
    EXPECT_TRUE(page(t).contains("Ajout")) << page(t).toStdString();
    // Closing asks too; Annuler keeps the editor, Oui saves and closes.
    ASSERT_TRUE(t.cliquer("TTCom2", "FrmDhtml"));
    choisir(t, "bouton3");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(bloc(t).isEmpty());
    EXPECT_EQ(t.bloc("")["tictac"].toInt(), 19);
    ASSERT_TRUE(t.cliquer("TTCom2", "FrmDhtml"));
    choisir(t, "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmDhtml").isEmpty(); }));
    EXPECT_TRUE(t.attendre([&] { return t.bloc("")["tictac"].toInt() == 0; }));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray enregistre = fichier.readAll();
    EXPECT_TRUE(enregistre.contains("Ajout &#8594;")) << enregistre.toStdString();
    EXPECT_FALSE(enregistre.contains("Efface"));
}

// The main window closes the editor through its protocol (a launcher icon:
// Form_Click, then the editor's decharger): an unsaved page is asked about
// first; Annuler keeps the editor open as the open tool, Oui saves the page
// and closes it.
TEST_F(EditeurWebX, TheMainWindowClosingTheEditorAsksAboutTheUnsavedPage)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());

    // The index page typed into.
    const QString fichier = chemins::versLocal(bloc(t)["chemin1"].toString().toStdString()) + "/index.html";
    QFile avant(fichier);
    ASSERT_TRUE(avant.open(QIODevice::ReadOnly));
    const QByteArray octetsavant = avant.readAll();
    avant.close();
    ASSERT_TRUE(t.cliquer("DHTMLEdit1", "FrmDhtml"));
    xvfb::toucheAvec("Control_L", "End");
    taper("Carnet");
    ASSERT_TRUE(relire(t, [&] { return bloc(t)["modifie"].toBool(); })) << page(t).toStdString();

    // The web icon again: the protocol first closes the open tool.
    ASSERT_TRUE(t.cliquer("Image2(10)"));
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmopt1").isEmpty(); })) << "no question";
    ecran("editeurweb-question");
    choisir(t, "bouton3");
    ASSERT_FALSE(HasFatalFailure());
    // Kept, and not unloaded by force once the protocol's wait is over.
    ASSERT_TRUE(t.attendre([&] { return t.bloc("")["tictac"].toInt() == 19; }));
    ASSERT_TRUE(t.montre("DHTMLEdit1", "FrmDhtml"));
    ASSERT_TRUE(relire(t, [&] { return page(t).contains("Carnet"); })) << page(t).toStdString();
    QFile inchange(fichier);
    ASSERT_TRUE(inchange.open(QIODevice::ReadOnly));
    EXPECT_EQ(inchange.readAll(), octetsavant);
    inchange.close();

    // Another launcher icon, answered Oui.
    ASSERT_TRUE(t.cliquer("Image2(0)"));
    choisir(t, "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmDhtml").isEmpty(); }));
    EXPECT_TRUE(t.attendre([&] { return t.bloc("")["tictac"].toInt() == 0; }));
    QFile enregistre(fichier);
    ASSERT_TRUE(enregistre.open(QIODevice::ReadOnly));
    EXPECT_TRUE(enregistre.readAll().contains("Carnet"));
}

// The editing view's context menu, clicked where the state shows its
// entries: the whole page selected, cut, then pasted back.
TEST_F(EditeurWebX, TheEditingViewsContextMenuCutsAndPastesThePage)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("DHTMLEdit1", "FrmDhtml"));
    xvfb::toucheAvec("Control_L", "End");
    taper("Carnet de route");
    ASSERT_TRUE(relire(t, [&] { return page(t).contains("Carnet de route"); })) << page(t).toStdString();

    contexte(t, "Selectionne tout");
    ASSERT_FALSE(HasFatalFailure());
    contexte(t, "Couper");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(relire(t, [&] { return !page(t).contains("Carnet de route"); })) << page(t).toStdString();
    contexte(t, "Coller");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(relire(t, [&] { return page(t).contains("Carnet de route"); })) << page(t).toStdString();
    EXPECT_TRUE(bloc(t)["modifie"].toBool());
}

// A picture imported through the chooser and the file chooser into the
// page's folder, inserted at half the page's width, saved; the preview
// shows it.
TEST_F(EditeurWebX, APictureImportedAndInsertedAtHalfTheWidth)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    const QString site = chemins::versLocal(bloc(t)["chemin1"].toString().toStdString());
    image(t);
    ASSERT_FALSE(HasFatalFailure());

    // Saved: the file holds the picture, and passes the gate.
    enregistrer(t);
    ASSERT_FALSE(HasFatalFailure());
    QFile fichier(site + "/index.html");
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    EXPECT_TRUE(octets.contains("src=\"objet01.jpg\"")) << octets.toStdString();
    EXPECT_EQ(horsregle(site + "/index.html"), QStringList());

    // The preview draws the picture's blue.
    bouton(t, "Toolbar2", 3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return bloc(t)["vuecourante"].toInt() == 3; }));
    const QRect apercu = t.rect("Web1", "FrmDhtml");
    EXPECT_GT(bleu(xvfb::capturerQuand(
                  apercu, [&](const QImage& i) { return bleu(i) > 500; }, 60000)),
              500);
    ecran("editeurweb-image");
}

// A layer, a button showing it and an inline frame made through their
// dialogs with the real keyboard and pointer, then saved: the page holds
// each, and refers to the site's layers script.
TEST_F(EditeurWebX, ALayerItsButtonAndAFrameThroughTheirDialogs)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    const QString site = chemins::versLocal(bloc(t)["chemin1"].toString().toStdString());
    calqueEtBouton(t);
    ASSERT_FALSE(HasFatalFailure());
    cadre(t);
    ASSERT_FALSE(HasFatalFailure());

    QByteArray octets;
    enregistrerlire(t, octets);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(octets.contains("position: absolute; left: 300px; z-index: 2; top: 40px"))
        << octets.toStdString();
    EXPECT_TRUE(octets.contains("clicklayer('menu')")) << octets.toStdString();
    EXPECT_TRUE(octets.contains("src=\"docs/aide.html\"")) << octets.toStdString();
    EXPECT_EQ(octets.count("src=\"layer.js\""), 1) << octets.toStdString();
    EXPECT_TRUE(QFileInfo(site + "/layer.js").size() > 0);
    EXPECT_EQ(horsregle(site + "/index.html"), QStringList());
    bouton(t, "Toolbar2", 3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return bloc(t)["vuecourante"].toInt() == 3; }));
    // Drawn: the button and the frame show in the preview.
    const QRect apercu = t.rect("Web1", "FrmDhtml");
    EXPECT_GT(encre(xvfb::capturerQuand(
                  apercu, [&](const QImage& i) { return encre(i) > 60; }, 60000)),
              60);
    ecran("editeurweb-calque");
}

// A table of three columns designed with its preset, exported and
// inserted: the page holds it, the designer's files are gone.
TEST_F(EditeurWebX, AThreeColumnTableThroughTheDesigner)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    const QString site = chemins::versLocal(bloc(t)["chemin1"].toString().toStdString());
    tableau(t);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(QFileInfo::exists(site + "/tableau.tab"));
    EXPECT_FALSE(QFileInfo::exists(site + "/testtableau.htm"));
    enregistrer(t);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(horsregle(site + "/index.html"), QStringList());
}

// A video of the shared library copied into the page's folder under a
// typed name and inserted.
TEST_F(EditeurWebX, ALibraryVideoCopiedAndInserted)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    QString bibliotheque;
    video(t, bibliotheque);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QFileInfo::exists(bibliotheque + "/Plage.avi"));
}

// A page of a book of the shared library imported in each mode: bold,
// italics and the centred title arrive (the text mode keeps the bold
// title only), and the clipboard holds what it held before.
TEST_F(EditeurWebX, ABookPageImportedInBothModesLeavesTheClipboardAlone)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    const QString racine = chemins::versLocal(bloc(t)["chemin2"].toString().toStdString());
    const QString livre =
        racine.left(racine.indexOf("/data/vexo/")) + "/Root/COMMON/data/rtfbook/histoire/antiquite/rome";
    ASSERT_TRUE(ecrirefichier(livre + "/partie1/intro.rtf",
                              "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\pard\\qc\\b Titre romain\\b0\\par"
                              "\\pard Un mot \\i penche\\i0  et \\b gras\\b0 .\\par}"));
    const auto pressepapiers = [](const QByteArray* mettre) {
        QProcess p;
        p.start("xclip", mettre ? QStringList{"-selection", "clipboard"}
                                : QStringList{"-o", "-selection", "clipboard"});
        if (mettre) {
            p.waitForStarted(60000);
            p.write(*mettre);
            p.closeWriteChannel();
        }
        p.waitForFinished(60000);
        return p.readAllStandardOutput();
    };
    const QByteArray garde = "rien a voir";
    pressepapiers(&garde);
    // (xclip serves the selection from a process of its own, which may not
    // hold it yet when the first read runs.)
    ASSERT_TRUE(t.attendre([&] { return pressepapiers(nullptr) == garde; }));

    for (const bool modetexte : {false, true}) {
        aufond(t, "importer");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.cliquerLigne("Docfav", "Histoire", "FrmRTFhtm"))
            << QJsonDocument(t.bloc("FrmRTFhtm")).toJson().toStdString();
        ASSERT_TRUE(t.cliquerLigne("Docfav", "Antiquite", "FrmRTFhtm"))
            << QJsonDocument(t.bloc("FrmRTFhtm")).toJson().toStdString();
        ASSERT_TRUE(t.cliquerLigne("Bbureau3", "Rome", "FrmRTFhtm"))
            << QJsonDocument(t.bloc("FrmRTFhtm")).toJson().toStdString();
        ASSERT_TRUE(t.cliquerLigne("Docmenu", "Partie1", "FrmRTFhtm"))
            << QJsonDocument(t.bloc("FrmRTFhtm")).toJson().toStdString();
        if (modetexte) {
            const QRect boite = t.rect("Check1", "FrmRTFhtm");
            ASSERT_FALSE(boite.isEmpty());
            xvfb::cliquer({boite.left() + 7, boite.center().y()});
        }
        ecran(modetexte ? "editeurweb-livre-texte" : "editeurweb-livre");
        ASSERT_TRUE(t.cliquerLigne("Docmenu", "Intro", "FrmRTFhtm"))
            << QJsonDocument(t.bloc("FrmRTFhtm")).toJson().toStdString();
        ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmRTFhtm").isEmpty(); }));
        if (!modetexte) {
            ASSERT_TRUE(relire(t, [&] { return page(t).contains("penche"); })) << page(t).toStdString();
            const QString p = page(t).toLower();
            EXPECT_TRUE(p.contains("<b>titre romain</b>")) << p.toStdString();
            EXPECT_TRUE(p.contains("<i>penche</i>")) << p.toStdString();
            EXPECT_TRUE(p.contains("<b>gras</b>")) << p.toStdString();
            EXPECT_TRUE(p.contains("align=\"center\"") || p.contains("align=center")) << p.toStdString();
            // Saved, the page passes the gate.
            enregistrer(t);
            ASSERT_FALSE(HasFatalFailure());
            const QString enregistre =
                chemins::versLocal(bloc(t)["chemin1"].toString().toStdString()) + "/index.html";
            const QStringList gate = horsregle(enregistre);
            QFile fichier(enregistre);
            fichier.open(QIODevice::ReadOnly);
            EXPECT_EQ(gate, QStringList()) << gate.join("\n").toStdString() << "\n"
                                           << fichier.readAll().toStdString();
        } else {
            // Italics and the alignment gone, the title bold as a whole.
            ASSERT_TRUE(relire(t, [&] { return page(t).count("penche") == 2; })) << page(t).toStdString();
            const QString p = page(t).toLower();
            EXPECT_EQ(p.count("<i>penche</i>"), 1) << p.toStdString();
            EXPECT_EQ(p.count("<b>titre romain</b>"), 2) << p.toStdString();
            EXPECT_EQ(p.count("<b>gras</b>"), 1) << p.toStdString();
        }
    }
    EXPECT_EQ(pressepapiers(nullptr), garde);
    enregistrer(t);
    ASSERT_FALSE(HasFatalFailure());
    ecran("editeurweb-livre-page");
}

// A table, a video, a frame, a book page and a layer inserted with the caret
// inside a paragraph: none lands inside it, the paragraph's text stays
// whole, and the saved page passes tidy with no error and no implicit
// paragraph.
TEST_F(EditeurWebX, BlocksInsertedInsideAParagraphKeepThePageValid)
{
    Tarvo t(donnees.path());
    // The index page opened once (its site folder known), rewritten with a
    // paragraph, then opened again.
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    const QString site = dossiersite(t);
    ASSERT_TRUE(
        ecrirefichier(site + "/index.html",
                      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                      "<HTML>\r\n<HEAD>\r\n<META http-equiv=\"Content-Type\" content=\"text/html; "
                      "charset=ISO-8859-1\">\r\n<TITLE>Vexo</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
                      "<P style=\"font-size: 32px\">Bonjour tout le monde</P>\r\n</BODY>\r\n</HTML>\r\n"));
    ligne(t, "Bur2", "Index");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return page(t).contains("Bonjour tout le monde"); }))
        << page(t).toStdString();
    // Inside « Bonjour », on the paragraph's first line.
    curseur = QPoint(40, 58);
    tableau(t);
    ASSERT_FALSE(HasFatalFailure());
    QString bibliotheque;
    video(t, bibliotheque);
    ASSERT_FALSE(HasFatalFailure());
    cadre(t);
    ASSERT_FALSE(HasFatalFailure());
    livre(t);
    ASSERT_FALSE(HasFatalFailure());
    aufond(t, "calque");
    ASSERT_FALSE(HasFatalFailure());
    // A name that could not be an id: the id is made of it, the name kept.
    calque(t, "Mon Menu");
    ASSERT_FALSE(HasFatalFailure());
    curseur = QPoint();
    ASSERT_TRUE(relire(t, [&] { return page(t).contains("id=\"mon_menu\""); })) << page(t).toStdString();
    ecran("editeurweb-paragraphe");
    QByteArray octets;
    enregistrerlire(t, octets);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(octets.contains(">bonjour tout le monde</p>")) << octets.toStdString();
    EXPECT_TRUE(octets.contains("title=\"mon menu\"")) << octets.toStdString();
    for (const char* morceau : {"<table", "data=\"ma_video.avi\"", "<iframe", "penche", "id=\"mon_menu\""})
        EXPECT_TRUE(octets.contains(morceau)) << morceau << "\n" << octets.toStdString();
    QProcess p;
    p.start("tidy", {"-e", "-q", "--input-encoding", "win1252", site + "/index.html"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString dit = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_FALSE(dit.contains("Error:")) << dit.toStdString();
    EXPECT_FALSE(dit.contains("implicit")) << dit.toStdString();
    EXPECT_EQ(horsregle(site + "/index.html"), QStringList()) << octets.toStdString();
}

// Ctrl+End after a video leaves the caret inside its object: the frame and
// the book page that come next go after it, never into the video's content.
TEST_F(EditeurWebX, AfterCtrlEndBehindAVideoTheNextInsertionsGoAfterIt)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    QString bibliotheque;
    video(t, bibliotheque);
    ASSERT_FALSE(HasFatalFailure());
    cadre(t);
    ASSERT_FALSE(HasFatalFailure());
    livre(t);
    ASSERT_FALSE(HasFatalFailure());
    QByteArray octets;
    enregistrerlire(t, octets);
    ASSERT_FALSE(HasFatalFailure());
    const QRegularExpression objet("<object[^>]*>([^<]*)</object>");
    const QRegularExpressionMatch m = objet.match(QString::fromLatin1(octets));
    ASSERT_TRUE(m.hasMatch()) << octets.toStdString();
    EXPECT_EQ(m.captured(1).trimmed(), "ma_video.avi") << octets.toStdString();
    EXPECT_GT(octets.indexOf("<iframe"), octets.indexOf("</object>")) << octets.toStdString();
    EXPECT_GT(octets.indexOf("penche"), octets.indexOf("</object>")) << octets.toStdString();
    EXPECT_EQ(horsregle(dossiersite(t) + "/index.html"), QStringList()) << octets.toStdString();
}

// Every insertion on one page: a picture imported at half the width, a
// layer and its button, an inline frame, a library video and a table of
// three columns with a border, the layer last; saved, the file holds each
// and passes the gate, and the preview draws the picture and the table.
TEST_F(EditeurWebX, EveryFragmentOnOnePageSavedAndPreviewed)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    const QString site = dossiersite(t);
    image(t);
    ASSERT_FALSE(HasFatalFailure());
    cadre(t);
    ASSERT_FALSE(HasFatalFailure());
    QString bibliotheque;
    video(t, bibliotheque);
    ASSERT_FALSE(HasFatalFailure());
    tableau(t, "4");
    ASSERT_FALSE(HasFatalFailure());
    // Last: the layer goes at the body's end, where the caret would go next.
    calqueEtBouton(t);
    ASSERT_FALSE(HasFatalFailure());
    // A word typed into the layer, at its place in the editing view.
    const QRect edition = t.rect("DHTMLEdit1", "FrmDhtml");
    xvfb::cliquer(edition.topLeft() + QPoint(320, 60));
    taper("Carte");
    ASSERT_TRUE(relire(t, [&] { return page(t).contains("Carte"); })) << page(t).toStdString();
    QByteArray octets;
    enregistrerlire(t, octets);
    ASSERT_FALSE(HasFatalFailure());
    for (const char* morceau :
         {"src=\"objet01.jpg\"", "width: 50%", "position: absolute; left: 300px; z-index: 2; top: 40px",
          "clicklayer('menu')", "src=\"docs/aide.html\"", "data=\"ma_video.avi\"", "<table"})
        EXPECT_TRUE(octets.contains(morceau)) << morceau << "\n" << octets.toStdString();
    EXPECT_EQ(octets.count("<td"), 6) << octets.toStdString();
    EXPECT_EQ(octets.count("src=\"layer.js\""), 1) << octets.toStdString();
    EXPECT_TRUE(QFileInfo(site + "/layer.js").size() > 0);
    EXPECT_TRUE(
        QRegularExpression("<div id=\"menu\"[^>]*>[^<]*carte").match(QString::fromLatin1(octets)).hasMatch())
        << octets.toStdString();
    EXPECT_FALSE(QFileInfo::exists(site + "/tableau.tab"));
    EXPECT_FALSE(QFileInfo::exists(site + "/testtableau.htm"));
    EXPECT_EQ(horsregle(site + "/index.html"), QStringList());

    bouton(t, "Toolbar2", 3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return bloc(t)["vuecourante"].toInt() == 3; }));
    const QRect apercu = t.rect("Web1", "FrmDhtml");
    const QImage vue = xvfb::capturerQuand(
        apercu, [&](const QImage& i) { return bleu(i) > 500 && encre(i) > 200; }, 60000);
    EXPECT_GT(bleu(vue), 500);
    EXPECT_GT(encre(vue), 200);
    ecran("editeurweb-tout");
    // The table's black borders: dark points that are neither the picture's
    // blue nor the grey of the frame.
    const auto noir = [](const QImage& i) {
        int n = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                n += qGray(i.pixel(x, y)) < 60 && qBlue(i.pixel(x, y)) < 60;
        return n;
    };
    // The table stands at the right, away from the texts at the left.
    const auto droite = [&](const QImage& i) {
        return i.isNull() ? 0 : noir(i.copy(i.width() * 2 / 3, 0, i.width() - i.width() * 2 / 3, i.height()));
    };
    EXPECT_GT(droite(xvfb::capturerQuand(
                  apercu, [&](const QImage& i) { return droite(i) > 300; }, 60000)),
              300);
    // The layer's word at its place (300, 40), black on the picture's blue.
    const auto calque = [&](const QImage& i) { return i.isNull() ? 0 : noir(i.copy(300, 40, 200, 80)); };
    EXPECT_GT(calque(xvfb::capturerQuand(
                  apercu, [&](const QImage& i) { return calque(i) > 20; }, 60000)),
              20);
}

TEST_F(EditeurWebX, ALibraryScriptPutIntoThePageRunsFromThePreviewMenu)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    const QString racine = chemins::versLocal(bloc(t)["chemin2"].toString().toStdString());
    const QString data = racine.left(racine.indexOf("/vexo/vexo3/"));
    QDir().mkpath(data + "/vexo/vexo4/jeux");
    QFile script(data + "/vexo/vexo4/jeux/de.dat");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("! Lancer ! le jeu\r\nA = 1\r\n");
    script.close();
    menu(t, "MMenub", 3, "scrvexo");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.montre("Bur4", "FrmDhtml"); }));
    ASSERT_TRUE(t.cliquerLigne("Bur4", "De", "FrmDhtml"))
        << QJsonDocument(t.controle("Bur4", "FrmDhtml")).toJson().toStdString();
    ASSERT_TRUE(t.attendre([&] { return bloc(t)["fichierbiblio"].toString().endsWith("de.dat"); }));
    ASSERT_TRUE(t.cliquer("Xcomm1(12)", "FrmDhtml"));
    choisir(t, "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Bouton1", "fmsgbox"));
    ASSERT_TRUE(relire(t, [&] { return page(t).toLower().contains("vexoscript"); })) << page(t).toStdString();
    enregistrer(t);
    ASSERT_FALSE(HasFatalFailure());
    bouton(t, "Toolbar2", 3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] {
        return bloc(t)["scriptmenu"].toInt() == 1 && t.montre("MMenub1", "FrmDhtml");
    })) << QJsonDocument(bloc(t)).toJson().toStdString();
    ecran("editeurweb-menuprogrammes");
    QString entree;
    menu(t, "MMenub1", 1, "a1", &entree);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(entree, "Lancer") << "the page's script comes first";
    // Asked about as a program from the web, then run; the work folder goes.
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmopt1").isEmpty(); }));
    ecran("editeurweb-question");
    choisir(t, "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    // The flags read 0 before the run starts too: the run's end is the work
    // folder gone with them.
    const QString travail = racine.left(racine.indexOf("/data/vexo/")) + "/Download/vexo";
    EXPECT_TRUE(t.attendre([&] {
        return bloc(t)["lancementencours"].toInt() == 0 && bloc(t)["operationencours"].toInt() == 0 &&
               !QDir(travail).exists();
    }));
}

// A program of bank K, chosen in the first menu, works on the open page
// through TRANSMIT: it reads where the editor is (E 0, 1, 2) and the page
// (D 0), pastes into it (D 2), switches to the source view (F 1), finds,
// selects and replaces a word there (K, J, M of mode 1), switches back
// (F 0), reads the page again and replaces it (D 1); its labels show what
// it read, and the page keeps the last change once the run is over.
TEST_F(EditeurWebX, ABankProgramWorksOnTheOpenPageThroughTransmit)
{
    Tarvo t(donnees.path());
    indexOuvert(t, [&] {
        programme(data() + "/vexo/vexo2/Bank-K/Transmet.bin",
                  "TRANSMIT(E, 0, d0$, n0$)\r\nTRANSMIT(E, 1, d1$, n1$)\r\nTRANSMIT(E, 2, d2$, n2$)\r\n"
                  "TRANSMIT(D, 0, a$)\r\nTRANSMIT(D, 2,<b>colle</b>)\r\nTRANSMIT(D, 2,n1$)\r\n"
                  "TRANSMIT(F, 1)\r\nTRANSMIT(K, 1, 0,COLLE, k)\r\nTRANSMIT(J, 1, k - 1, 5)\r\n"
                  "TRANSMIT(M, 1, 1, 1,remplace)\r\nTRANSMIT(F, 0)\r\nTRANSMIT(D, 0, b$)\r\n"
                  "TRANSMIT(D, 1,<html><body><p>Importe</p></body></html>)\r\nTRANSMIT(D, 0, c$)\r\n"
                  "WINDOW(A, 420, 280)\r\n" +
                      fenetre("n0$", 1) + fenetre("n1$", 2) + fenetre("d2$", 3) + fenetre("a$", 4) +
                      fenetre("b$", 5) + fenetre("c$", 6));
    });
    ASSERT_FALSE(HasFatalFailure());
    menu(t, "MMenub", 1, "n1");
    ASSERT_FALSE(HasFatalFailure());
    QMap<int, QString> l;
    ASSERT_TRUE(t.attendre([&] { return (l = etiquettes(t)).size() == 6; }))
        << QJsonDocument(t.etat()).toJson().toStdString();
    ecran("editeurweb-transmit");
    EXPECT_EQ(l[1], "Voyages");
    EXPECT_EQ(l[2], "Site_Accueil.html");
    EXPECT_TRUE(l[3].contains("htdocs") && l[3].contains(":\\") && !l[3].startsWith("/"))
        << l[3].toStdString();
    EXPECT_TRUE(l[4].contains("<body", Qt::CaseInsensitive)) << l[4].toStdString();
    EXPECT_FALSE(l[4].contains("colle", Qt::CaseInsensitive)) << l[4].toStdString();
    EXPECT_TRUE(l[5].contains("<b>remplace</b>", Qt::CaseInsensitive)) << l[5].toStdString();
    EXPECT_TRUE(l[5].contains("Site_Accueil.html")) << l[5].toStdString();
    EXPECT_TRUE(l[6].contains("<p>Importe</p>", Qt::CaseInsensitive)) << l[6].toStdString();
    EXPECT_FALSE(l[6].contains("remplace")) << l[6].toStdString();
    fermerexecution(t);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bloc(t)["vuecourante"].toInt(), 1);
    ASSERT_TRUE(relire(t, [&] { return page(t).contains("Importe"); })) << page(t).toStdString();
    EXPECT_FALSE(page(t).contains("remplace")) << page(t).toStdString();
    EXPECT_TRUE(bloc(t)["modifie"].toBool());
}

// Desk 2's program published beside the page through the publication
// panel, named in the page's mark; the preview's program menu lists it,
// a click asks the question of programs from the web, and the program runs
// with its data folder's files; afterwards the work folder is gone.
TEST_F(EditeurWebX, ADeskProgramPublishedBesideThePageRunsFromThePreviewMenu)
{
    Tarvo t(donnees.path());
    const QString jeux = data() + "/vexo/vexo3/projet2/Jeux";
    indexOuvert(t, [&] {
        programme(jeux + "/jeu de des.bin", "WINDOW(A, 420, 280)\r\n" + fenetre("Des"));
        ASSERT_TRUE(ecrirefichier(jeux + "/jeu de des-ddn/scores.txt", "10\r\n"));
    });
    ASSERT_FALSE(HasFatalFailure());
    const QString site = dossiersite(t);
    menu(t, "MMenub", 3, "vexo");
    ASSERT_FALSE(HasFatalFailure());
    // Desk 2 in the first list, by the keyboard.
    ASSERT_TRUE(t.cliquer("Combo1", "FrmDhtml"));
    xvfb::touche("Escape");
    for (int i = 0; i < 3 && !t.controle("Combo1", "FrmDhtml")["text"].toString().endsWith(" 2"); ++i) {
        const QString avant = t.controle("Combo1", "FrmDhtml")["text"].toString();
        xvfb::touche("Down");
        ASSERT_TRUE(t.attendre([&] { return t.controle("Combo1", "FrmDhtml")["text"].toString() != avant; }));
    }
    ASSERT_TRUE(t.cliquerLigne("List2", "Jeux", "FrmDhtml"))
        << QJsonDocument(t.bloc("FrmDhtml")).toJson().toStdString();
    ASSERT_TRUE(t.cliquerLigne("List4", "Jeu de des", "FrmDhtml"))
        << QJsonDocument(t.controle("List4", "FrmDhtml")).toJson().toStdString();
    ASSERT_TRUE(t.cliquer("Xcomm1(9)", "FrmDhtml"));
    choisir(t, "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquerLigne("List3", "Jeu de des", "FrmDhtml"))
        << QJsonDocument(t.controle("List3", "FrmDhtml")).toJson().toStdString();
    // The archive holds the packed program and the data folder's files.
    std::vector<tarvo::Entree> entrees;
    ASSERT_TRUE(tarvo::lister(chemins::versWindows(site + "/jeu_de_des.bin"), entrees).ok());
    QStringList noms;
    for (const tarvo::Entree& e : entrees)
        noms << QString::fromStdString(e.nom).toLower();
    noms.sort();
    EXPECT_EQ(noms, (QStringList{"scores.txt", "vexo.bin"}));
    ASSERT_TRUE(t.cliquer("Xcomm1(4)", "FrmDhtml"));
    choisir(t, "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquerLigne("List1", "Jeu de des", "FrmDhtml"));
    QFile fichier(site + "/index.html");
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichier.readAll().contains("<META content=vexo-jeu_de_des->"));
    ecran("editeurweb-publication");
    ASSERT_TRUE(t.cliquer("Xcomm1(8)", "FrmDhtml"));
    ASSERT_TRUE(t.attendre([&] { return !t.montre("List1", "FrmDhtml"); }));

    bouton(t, "Toolbar2", 3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        t.attendre([&] { return bloc(t)["vuecourante"].toInt() == 3 && t.montre("MMenub1", "FrmDhtml"); }));
    EXPECT_EQ(bloc(t)["scriptmenu"].toInt(), 0);
    QString entree;
    menu(t, "MMenub1", 1, "a1", &entree);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(entree, "Jeu de des");
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmopt1").isEmpty(); })) << "no question";
    EXPECT_TRUE(t.controle("Bouton2", "Frmopt1")["text"].toString().startsWith(
        QString::fromUtf8("Exécuter le programme venu de ")))
        << QJsonDocument(t.bloc("Frmopt1")).toJson().toStdString();
    ecran("editeurweb-question-programme");
    choisir(t, "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return etiquettes(t).value(1) == "Des"; }))
        << QJsonDocument(t.etat()).toJson().toStdString();
    EXPECT_TRUE(QFileInfo::exists(travail() + "/fichier-ddn/scores.txt"));
    ecran("editeurweb-programme-publie");
    fermerexecution(t);
}

// A library script runs on a double click of its entry; put into the page
// as its block, then taken out, the page holds no block, saved too.
TEST_F(EditeurWebX, ALibraryScriptRunsOnADoubleClickAndItsBlockComesOut)
{
    Tarvo t(donnees.path());
    indexOuvert(t, [&] {
        ASSERT_TRUE(ecrirefichier(
            data() + "/vexo/vexo4/jeux/de.dat",
            QByteArray::fromStdString("! Lancer ! le jeu\r\nWINDOW(A, 420, 280)\r\n" + fenetre("Biblio"))));
    });
    ASSERT_FALSE(HasFatalFailure());
    bibliotheque(t);
    ASSERT_FALSE(HasFatalFailure());
    xvfb::doubleCliquer(t.ligne("Bur4", "De", "FrmDhtml").center());
    ASSERT_TRUE(t.attendre([&] { return etiquettes(t).value(1) == "Biblio"; }))
        << QJsonDocument(t.etat()).toJson().toStdString();
    EXPECT_TRUE(t.bloc("Frmopt1").isEmpty()) << "the user's own script is not asked about";
    ecran("editeurweb-biblio-double");
    fermerexecution(t);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(t.attendre([&] { return bloc(t)["fichierbiblio"].toString().endsWith("de.dat"); }));
    xvfb::pauseDoubleClic();
    ASSERT_TRUE(t.cliquer("Xcomm1(12)", "FrmDhtml"));
    choisir(t, "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Bouton1", "fmsgbox"));
    ASSERT_TRUE(relire(t, [&] { return page(t).toLower().contains("vexoscript"); })) << page(t).toStdString();
    ASSERT_TRUE(t.cliquer("Xcomm1(13)", "FrmDhtml"));
    choisir(t, "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Bouton1", "fmsgbox"));
    ASSERT_TRUE(relire(t, [&] { return !page(t).toLower().contains("vexoscript"); }))
        << page(t).toStdString();
    ecran("editeurweb-bloc-retire");
    QByteArray octets;
    enregistrerlire(t, octets);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(octets.contains("<script")) << octets.toStdString();
}

// The image editor and the documentation from the sites menu, each over
// the editor, which stands again with its page once they are closed.
TEST_F(EditeurWebX, TheImageEditorAndTheDocumentationOpenOverTheEditor)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    menu(t, "MMenub", 3, "graphique");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.montre("Picimage", "Frmvoir"); })) << "no image editor";
    ecran("editeurweb-editeurimage");
    ASSERT_TRUE(t.cliquer("btoolbar17", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmvoir").isEmpty(); }));
    EXPECT_EQ(t.bloc("")["tictac"].toInt(), 19);

    menu(t, "MMenub", 3, "doc");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmdoc").isEmpty(); })) << "no documentation";
    ecran("editeurweb-documentation");
    ASSERT_TRUE(t.cliquer("Image2(0)", "Frmdoc"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmdoc").isEmpty(); }));
    EXPECT_TRUE(t.montre("DHTMLEdit1", "FrmDhtml"));
    EXPECT_EQ(bloc(t)["fichierpage"].toString(), "index.html");
    EXPECT_EQ(t.bloc("")["tictac"].toInt(), 19);
}

// The web roots' backup page from the sites menu, over the editor; once
// closed with its own button, the editor has closed its page and read its
// tree again, and stays the open tool.
TEST_F(EditeurWebX, TheWebRootsBackupPageOpensOverTheEditor)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    menu(t, "MMenub", 3, "archive");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.montre("Bur5", "FrmConf15"); })) << "no backup page";
    ecran("editeurweb-sauvegardes");
    ASSERT_TRUE(t.cliquer("xLabel2(3)", "FrmConf15"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmConf15").isEmpty(); }));
    ASSERT_TRUE(t.attendre([&] { return bloc(t)["fichierpage"].toString().isEmpty(); }))
        << QJsonDocument(bloc(t)).toJson().toStdString();
    EXPECT_TRUE(t.montre("Bur1", "FrmDhtml"));
    EXPECT_EQ(t.bloc("")["tictac"].toInt(), 19);
}

// A page of the site showing « Été à la plage.png » (made by ImageMagick),
// its name written in the page as the editor keeps it (Windows-1252): the
// preview draws the picture.
TEST_F(EditeurWebX, APictureWithAnAccentedNamePreviews)
{
    Tarvo t(donnees.path());
    indexOuvert(t);
    ASSERT_FALSE(HasFatalFailure());
    const QString site = dossiersite(t);
    QProcess convert;
    convert.start("convert",
                  {"-size", "400x300", "xc:#1428A0", site + QString::fromUtf8("/Été à la plage.png")});
    ASSERT_TRUE(convert.waitForFinished(60000) && convert.exitCode() == 0) << "no ImageMagick";
    QFile index(site + "/index.html");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    index.write("<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">"
                "<TITLE>Plage</TITLE></HEAD><BODY><P>L'\xE9t\xE9</P><IMG src=\"\xC9t\xE9 \xE0 la plage.png\">"
                "</BODY></HTML>\r\n");
    index.close();
    ligne(t, "Bur2", "Index");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return page(t).contains("plage.png"); })) << page(t).toStdString();
    bouton(t, "Toolbar2", 3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return bloc(t)["vuecourante"].toInt() == 3; }));
    const QRect apercu = t.rect("Web1", "FrmDhtml");
    EXPECT_GT(bleu(xvfb::capturerQuand(
                  apercu, [&](const QImage& i) { return bleu(i) > 1000; }, 60000)),
              1000);
    ecran("editeurweb-image-accentuee");
}
