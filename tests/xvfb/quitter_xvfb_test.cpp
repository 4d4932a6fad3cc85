// Leaving the tarvo program with a line typed into the editor and not
// stored, as a user does: the start chooser's "Quitter", the window's close
// request (what a window manager sends for its close box and Alt+F4, and
// Alt+F4 itself under openbox where it is installed), and the session's end
// (SIGTERM). Every way asks « Enregistrer les modifications ? »; Annuler
// keeps the program open; the session's end keeps a recovery copy that the
// next open of the program offers.
#include "tests/xvfb/livres_x.h"

#include "desk/fichiers/programme.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <csignal>

using namespace premiereheure;

namespace
{

const QString question = QString::fromUtf8("Enregistrer les modifications ?");

class Quitter : public EssaiTarvo
{
protected:
    QString programme() const { return donnees.path() + "/Tarvo/data/vexo/vexo3/projet1/essai.bin"; }
    QString copie() const { return donnees.path() + "/Tarvo/data/vexo/vexo3/projet1/essai.secours"; }

    // The desk, the editor, a new program "Essai" stored from the bank's
    // skeleton, then a line typed at its end and not stored.
    void preparer(Tarvo& t)
    {
        auBureau(t);
        ASSERT_FALSE(HasFatalFailure());
        alEditeur(t);
        ASSERT_FALSE(HasFatalFailure());
        nouveauprogramme(t, "Essai");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.attendre([&] { return !t.bloc("fmsgbox").isEmpty(); }));
        xvfb::touche("Return");
        ASSERT_TRUE(t.attendre([&] { return t.bloc("fmsgbox").isEmpty() && QFile::exists(programme()); }));
        ASSERT_TRUE(t.cliquer("Text1"));
        xvfb::toucheAvec("Control_L", "End");
        xvfb::touche("Return");
        for (const char* touche : {"x", "space", "equal", "space", "1"})
            xvfb::touche(touche);
        ASSERT_TRUE(t.attendre([&] { return t.controle("Text1")["text"].toString().contains("x = 1"); }))
            << t.controle("Text1")["text"].toString().toStdString();
        stocke = octets(programme());
    }
    // The choice box whose question (or, without one, first caption)
    // begins so, answered by the button of that caption.
    static void repondre(Tarvo& t, const QString& debut, const QString& legende)
    {
        const bool pose = t.attendre([&] {
            const QJsonObject b = t.bloc("Frmopt1");
            return b["titre"].toString().startsWith(debut) || b["texte"].toString().startsWith(debut);
        });
        if (!pose)
            xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "quitter-sans-question");
        ASSERT_TRUE(pose) << QJsonDocument(t.bloc("Frmopt1")).toJson().toStdString();
        QString nom;
        for (const QJsonValue v : t.bloc("Frmopt1")["controles"].toArray())
            if (v.toObject()["text"].toString() == legende)
                nom = v.toObject()["nom"].toString();
        if (nom.isEmpty())
            nom = legende; // a button named so
        ASSERT_TRUE(t.cliquer(nom, "Frmopt1")) << legende.toStdString();
        // The box goes, or the program with it once it may end.
        const bool ferme = xvfb::attendre([&] { return !t.enCours() || t.bloc("Frmopt1").isEmpty(); });
        if (!ferme)
            xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "quitter-" + legende.toStdString());
        ASSERT_TRUE(ferme) << legende.toStdString() << " " << nom.toStdString() << " "
                           << QJsonDocument(t.bloc("Frmopt1")).toJson().toStdString();
    }
    static QByteArray octets(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The scripts of the stored program.
    std::vector<std::string> scripts() const
    {
        std::string travail;
        if (!Module1::deballer(chemins::versWindows(programme()), travail))
            return {};
        return Module1::lirecontenu(travail).scripts;
    }
    // The main window on the X server: the one under the editor.
    static unsigned long principale(Tarvo& t) { return xvfb::fenetreSous(t.rect("Text1").center()); }

    QByteArray stocke;
};

bool contient(const std::vector<std::string>& scripts, const char* texte)
{
    for (const std::string& s : scripts)
        if (s.find(texte) != std::string::npos)
            return true;
    return false;
}

} // namespace

// The chooser's "Quitter": Annuler keeps the chooser and the text; Oui
// stores the line, then the program ends with status 0.
TEST_F(Quitter, TheChoosersQuitAsksAndOuiStoresTheLine)
{
    Tarvo t(donnees.path());
    preparer(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Image2(9)"));
    ASSERT_TRUE(t.cliquer("Bouton4", "Frmgadget"));
    repondre(t, question, "Annuler");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(t.attendre([&] { return t.montre("Bouton4", "Frmgadget"); })) << "the chooser went";
    EXPECT_EQ(octets(programme()), stocke);

    ASSERT_TRUE(t.cliquer("Bouton4", "Frmgadget"));
    repondre(t, question, "Oui");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(t.fin(delai), std::optional<int>(0));
    EXPECT_TRUE(contient(scripts(), "x=1")) << "the typed line was not stored";
    EXPECT_FALSE(QFile::exists(copie()));
}

// The window's close request asks as well: Annuler keeps the program and
// its text; Non ends it with the stored program as it was. Under openbox,
// Alt+F4 is that same request.
TEST_F(Quitter, TheCloseRequestAndAltF4AskAndNonDropsTheLine)
{
    Tarvo t(donnees.path());
    preparer(t);
    ASSERT_FALSE(HasFatalFailure());
    xvfb::demanderfermeture(principale(t));
    repondre(t, question, "Annuler");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(t.enCours());
    EXPECT_TRUE(t.attendre([&] { return t.controle("Text1")["text"].toString().contains("x = 1"); }));
    QProcess gestionnaire;
    if (!QStandardPaths::findExecutable("openbox").isEmpty()) {
        gestionnaire.start("openbox", {"--sm-disable"});
        gestionnaire.waitForStarted(10000);
    }
    if (gestionnaire.state() == QProcess::Running) {
        // The window manager takes the windows over, then Alt+F4 on the
        // main window.
        xvfb::attendre([&] { return xvfb::aLeClavier(principale(t)); }, 5000);
        xvfb::cliquer(t.rect("Text1").center());
        xvfb::toucheAvec("Alt_L", "F4");
    } else {
        xvfb::demanderfermeture(principale(t));
    }
    repondre(t, question, "Non");
    if (!HasFatalFailure()) {
        EXPECT_EQ(t.fin(delai), std::optional<int>(0));
        EXPECT_EQ(octets(programme()), stocke) << "the stored program changed";
    }
    if (gestionnaire.state() == QProcess::Running) {
        gestionnaire.terminate();
        gestionnaire.waitForFinished(10000);
    }
}

// The session's end: the copy is on the disk while the question waits;
// nobody answers (the session takes the program away), the next start's
// open of the program offers the copy, and Oui brings the line back.
TEST_F(Quitter, TheSessionsEndKeepsACopyThatTheNextOpenOffers)
{
    {
        Tarvo t(donnees.path());
        preparer(t);
        ASSERT_FALSE(HasFatalFailure());
        ::kill(pid_t(t.pid()), SIGTERM);
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1")["titre"].toString() == question; }));
        EXPECT_TRUE(QFile::exists(copie()));
        ::kill(pid_t(t.pid()), SIGKILL);
        ASSERT_TRUE(xvfb::attendre([&] { return !t.enCours(); }));
    }
    EXPECT_EQ(octets(programme()), stocke);
    ASSERT_TRUE(QFile::exists(copie()));

    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Image2(0)"));
    QRect ligne;
    ASSERT_TRUE(t.attendre([&] { return !(ligne = t.ligne("Combo2", "Essai")).isEmpty(); }));
    xvfb::doubleCliquer(ligne.center());
    repondre(t, QString::fromUtf8("Une copie de secours"), "Oui");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(t.attendre([&] { return t.controle("Text1")["text"].toString().contains("x = 1"); }))
        << t.controle("Text1")["text"].toString().toStdString();
    EXPECT_FALSE(QFile::exists(copie()));
    // Nothing asked yet is stored: the session's end with the line back in
    // the editor asks again.
    ::kill(pid_t(t.pid()), SIGTERM);
    repondre(t, question, "Non");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(t.fin(delai), std::optional<int>(0));
    EXPECT_EQ(octets(programme()), stocke);
    EXPECT_FALSE(QFile::exists(copie()));
}

// Unsaved work in the editor and in two tools (a book page typed in the
// book editor, a new sheet in the image editor opened over it): the
// session's end asks once for each piece of work, and Non to each ends the
// program with nothing stored.
TEST_F(Quitter, TheEditorAndTwoToolsAreAskedOnceEach)
{
    const QString page =
        donnees.path() + "/Tarvo/Root/COMMON/data/rtfbook/Romans/Hugo/Mon livre/Mon livre/page.rtf";
    Tarvo t(donnees.path());
    preparer(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ecrirefichier(page, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Une page}"));
    // The book editor, Hugo's book, its page changed and not stored.
    ASSERT_TRUE(t.cliquer("Image2(12)"));
    livres::cliquerligne(t, "Docfav", "Hugo");
    livres::cliquerligne(t, "Bbureau3", "Mon livre");
    livres::menu(t, "Editeur Epub");
    livres::cliquerligne(t, "Docmenu", "MON LIVRE:PAGE", "key");
    ASSERT_TRUE(
        t.attendre([&] { return t.controle("Textdoc", "FrmEpub")["text"].toString() == "Une page"; }));
    ASSERT_TRUE(t.cliquer("Textdoc", "FrmEpub"));
    xvfb::toucheAvec("Control_L", "End");
    taper(" de plus");
    ASSERT_TRUE(
        t.attendre([&] { return t.controle("Textdoc", "FrmEpub")["text"].toString().endsWith("de plus"); }));
    // The image editor over it, a new sheet not stored.
    livres::menu(t, "Editeur graphique");
    ASSERT_TRUE(t.attendre([&] { return t.montre("Picimage", "Frmvoir"); }));
    QRect r;
    ASSERT_TRUE(t.attendre([&] {
        return !(r = rectangle(t.controle("MMenub", "Frmvoir")["lignes"].toArray()[0].toObject())).isEmpty();
    }));
    xvfb::cliquer(r.center());
    QRect entree;
    ASSERT_TRUE(t.attendre([&] {
        for (const QJsonValue v : t.bloc("Frmvoir")["menu"].toArray())
            if (v.toObject()["cle"].toString() == "nouveau")
                entree = rectangle(v.toObject());
        return !entree.isEmpty();
    }));
    xvfb::cliquer(entree.center());
    repondre(t, "Nouvelle feuille", "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmvoir")["modifiee"].toInt() == 1; }));

    // The session's end: each question answered Non, as each comes.
    ::kill(pid_t(t.pid()), SIGTERM);
    int questions = 0;
    unsigned long precedente = 0;
    while (questions < 5) {
        unsigned long boite = 0;
        if (!xvfb::attendre([&] {
                return !t.enCours() || ((boite = xvfb::fenetreNommee(question.toStdString())) != 0 &&
                                        boite != precedente && !t.rect("bouton5", "Frmopt1").isEmpty());
            }))
            break;
        if (!t.enCours())
            break;
        xvfb::pauseDoubleClic();
        xvfb::cliquer(t.rect("bouton5", "Frmopt1").center()); // "Non"
        precedente = boite;
        ++questions;
    }
    EXPECT_EQ(questions, 3);
    EXPECT_EQ(t.fin(delai), std::optional<int>(0));
    EXPECT_EQ(octets(programme()), stocke);
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("de plus"));
}
