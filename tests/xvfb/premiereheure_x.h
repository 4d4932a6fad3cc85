// The tarvo program itself on the private X server, as a newcomer meets
// it: started on a data folder of its own, read through its state file
// (TARVO_ETAT) and driven with the real pointer and keyboard.
#pragma once

#include "desk/fichiers/programme.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "tests/xvfb/serveur_x.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace premiereheure
{

// A first start builds the whole data tree and loads every table.
constexpr int delaiDemarrage = 180000;
constexpr int delai = 60000;

inline QRect rectangle(const QJsonObject& o)
{
    return QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
}

// One run of the program on a data folder (kept across runs).
class Tarvo
{
public:
    explicit Tarvo(const QString& donnees) : etat_(runtime_.path() + "/etat.json")
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", donnees);
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("TARVO_ETAT", etat_);
        p_.setProcessEnvironment(env);
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~Tarvo()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(5000);
        }
    }
    // The program runs under a file-size limit (as `ulimit -f`): a write
    // past that many bytes of any file fails.
    void limiterTaille(rlim_t octets)
    {
        p_.setChildProcessModifier([octets] {
            const rlimit l{octets, octets};
            setrlimit(RLIMIT_FSIZE, &l);
        });
    }
    bool lancer()
    {
        p_.start(TARVO_BINAIRE, {});
        return p_.waitForStarted(60000);
    }
    bool enCours() const { return p_.state() != QProcess::NotRunning; }
    qint64 pid() const { return p_.processId(); }
    // Ended by itself within the time: its exit status (-1 for a crash).
    std::optional<int> fin(int ms)
    {
        if (!xvfb::attendre([&] { return p_.state() == QProcess::NotRunning; }, ms))
            return std::nullopt;
        if (p_.exitStatus() != QProcess::NormalExit)
            return -1;
        return p_.exitCode();
    }

    QJsonObject etat() const
    {
        QFile f(etat_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    // The block of a dialog (empty when it does not show) or, for "", the
    // main window's state.
    QJsonObject bloc(const QString& forme) const
    {
        const QJsonObject e = etat();
        return forme.isEmpty() ? e : e[forme].toObject();
    }
    QJsonObject controle(const QString& nom, const QString& forme = {}) const
    {
        for (const QJsonValue v : bloc(forme)["controles"].toArray())
            if (v.toObject()["nom"].toString() == nom)
                return v.toObject();
        return {};
    }
    QRect rect(const QString& nom, const QString& forme = {}) const
    {
        return rectangle(controle(nom, forme));
    }
    QRect ligne(const QString& nom, const QString& texte, const QString& forme = {}) const
    {
        for (const QJsonValue v : controle(nom, forme)["lignes"].toArray())
            if (v.toObject()["text"].toString() == texte)
                return rectangle(v.toObject());
        return {};
    }
    bool montre(const QString& nom, const QString& forme = {}) const { return !rect(nom, forme).isEmpty(); }
    // Whether the keys go to the form's window (the one where its first
    // shown control stands): the state lists a box before the X server
    // gives it the keyboard.
    bool aLeClavier(const QString& forme) const
    {
        for (const QJsonValue v : bloc(forme)["controles"].toArray()) {
            const QRect r = rectangle(v.toObject());
            if (r.isEmpty())
                continue;
            const unsigned long f = xvfb::fenetreSous(r.center());
            return f != 0 && xvfb::aLeClavier(f);
        }
        return false;
    }

    // Waits until the control shows, then clicks its middle.
    bool cliquer(const QString& nom, const QString& forme = {}, int ms = delai)
    {
        QRect r;
        if (!attendre([&] { return !(r = rect(nom, forme)).isEmpty(); }, ms))
            return false;
        xvfb::cliquer(r.center());
        return true;
    }
    bool cliquerLigne(const QString& nom, const QString& texte, const QString& forme = {}, int ms = delai)
    {
        QRect r;
        if (!attendre([&] { return !(r = ligne(nom, texte, forme)).isEmpty(); }, ms))
            return false;
        xvfb::cliquer(r.center());
        return true;
    }
    // Waits until the condition holds while the program runs. A program
    // that ends meanwhile ends the wait at once, and the test says how it
    // ended: a crash is not mistaken for input that did nothing.
    bool attendre(const std::function<bool()>& condition, int ms = delai)
    {
        if (xvfb::attendre([&] { return !enCours() || condition(); }, ms) && enCours())
            return true;
        if (!enCours())
            ADD_FAILURE() << "tarvo ended while the test waited: "
                          << (p_.exitStatus() == QProcess::CrashExit
                                  ? "it crashed (signal " + std::to_string(p_.exitCode()) + ")"
                                  : "it exited with code " + std::to_string(p_.exitCode()));
        return false;
    }

private:
    QTemporaryDir runtime_;
    QString etat_;
    QProcess p_;
};

// Types a text with the real keyboard (upper-case letters with Shift,
// blanks and points by their keys' names).
inline void taper(const std::string& texte)
{
    for (char c : texte) {
        const std::string touche(1, char(std::tolower(static_cast<unsigned char>(c))));
        if (c == ' ')
            xvfb::touche("space");
        else if (c == '.')
            xvfb::touche("period");
        else if (std::isupper(static_cast<unsigned char>(c)))
            xvfb::toucheAvec("Shift_L", touche.c_str());
        else
            xvfb::touche(touche.c_str());
    }
}

// The program manager's "Projet Vexo", "Nouveau": the bank's skeleton named
// `nom` in the prompt, then Enter; what the program says comes next.
inline void nouveauprogramme(Tarvo& t, const std::string& nom)
{
    ASSERT_TRUE(t.cliquer("Image2(0)"));
    ASSERT_TRUE(t.cliquer("xLabel3(2)"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1")["texte"].toString().startsWith("Nouveau"); }));
    ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1").isEmpty(); }));
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmrequete").isEmpty(); }));
    for (int i = 0; i < 20; ++i)
        xvfb::touche("BackSpace");
    taper(nom);
    xvfb::touche("Return");
}

// A bank program from its script text, packed as the desk keeps it.
inline void programme(const QString& chemin, const std::string& script)
{
    const std::string c = chemins::versWindows(chemin);
    fichiers::creerChemin(chemins::dossierParent(c));
    const std::string travail = c + ".tmp";
    ASSERT_TRUE(fichiers::ecrire(travail, Module1::textetravail(0, {script}, nullptr)));
    ASSERT_TRUE(packer::compresser(travail, c));
    fichiers::supprimerFichier(travail);
}

// A file written with these bytes, its folders made.
inline bool ecrirefichier(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// A test-card AVI clip (Microsoft Video 1) of that many seconds, made with
// FFmpeg; false where FFmpeg is missing.
inline bool clipavi(const QString& chemin, int secondes)
{
    QProcess p;
    p.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-t",
                       QString::number(secondes), "-c:v", "msvideo1", chemin});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A PDF file written to its end (its trailer).
inline bool pdfentier(const QString& pdf)
{
    QFile f(pdf);
    return f.open(QIODevice::ReadOnly) && f.readAll().trimmed().endsWith("%%EOF");
}

// An entry of a drop-down or context menu clicked, `entree` giving its
// place from the state (empty while the state lists no such entry); the
// windows shown before the menu opened are `avant`. The state lists a menu
// once Qt shows it, which may be before the X server does: the click goes
// once a window the server shows, and that was not shown before, holds the
// entry. While the menu shows it holds the pointer, and the server gives it
// every click until the program has read the click on the entry and let
// go: the call returns once the menu has left the screen, so that the next
// click reaches what it aims at. False when either never comes.
inline bool cliquermenu(Tarvo& t, const std::function<QRect()>& entree,
                        const std::vector<unsigned long>& avant)
{
    QRect r;
    unsigned long menu = 0;
    if (!t.attendre([&] {
            r = entree();
            menu = r.isEmpty() ? 0 : xvfb::fenetreSous(r.center());
            return menu != 0 && std::find(avant.begin(), avant.end(), menu) == avant.end();
        }))
        return false;
    xvfb::cliquer(r.center());
    return t.attendre([&] {
        const std::vector<unsigned long> montrees = xvfb::fenetresMontrees();
        return std::find(montrees.begin(), montrees.end(), menu) == montrees.end();
    });
}

// The topmost window shown that takes the keyboard and is none of `sauf`,
// once there is one; 0 when none comes.
inline unsigned long fenetredevant(std::initializer_list<unsigned long> sauf)
{
    unsigned long devant = 0;
    xvfb::attendre([&] {
        const auto v = xvfb::fenetresMontrees();
        devant = v.empty() ? 0 : v.back();
        return devant != 0 && std::find(sauf.begin(), sauf.end(), devant) == sauf.end() &&
               xvfb::aLeClavier(devant);
    });
    return devant;
}

// The print preview on the screen, then its "Imprimer": the preview's
// window and place, and the print dialog that came in front of it.
struct Impression {
    unsigned long apercu = 0, dialogue = 0;
    QRect g;
};
inline void ouvrirdialogueimpression(Impression& i)
{
    ASSERT_TRUE(xvfb::attendre([&] { return (i.apercu = xvfb::fenetreNommee("Frmimp")) != 0; }));
    i.g = xvfb::geometrieX(i.apercu);
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::aLeClavier(i.apercu); }));
    xvfb::cliquer(i.g.topLeft() + QPoint(85, 48)); // "Imprimer", the top left button
    ASSERT_NE(i.dialogue = fenetredevant({i.apercu}), 0ul) << "no print dialog";
}

// The print preview's "Imprimer", then Enter in the print dialog (it offers
// the PDF file `pdf` when there is no printer); once the file is whole, the
// preview's close box.
inline void imprimerdepuislapercu(const QString& pdf)
{
    Impression i;
    ouvrirdialogueimpression(i);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    xvfb::touche("Return");
    ASSERT_TRUE(xvfb::attendre([&] { return pdfentier(pdf); })) << "nothing printed";
    xvfb::cliquer({i.g.right() - 16, i.g.top() + 12}); // the preview's close box
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::fenetreNommee("Frmimp") == 0; }));
}

// A test of the program over a data folder of its own, the pointer parked in
// the screen's corner.
class EssaiTarvo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        ASSERT_TRUE(donnees.isValid());
        xvfb::deplacer({5, 1075});
    }

    QTemporaryDir donnees;
};

// Start, then "Bureau" in the start chooser: the desk shows.
inline void auBureau(Tarvo& t)
{
    ASSERT_TRUE(t.lancer());
    ASSERT_TRUE(t.cliquer("Bouton1", "Frmgadget", delaiDemarrage)) << "no start chooser";
    ASSERT_TRUE(t.attendre([&] { return t.montre("Barsys1") && t.bloc("Frmgadget").isEmpty(); }));
}
// The side bar's "Editeur Vexo": the program editor shows.
inline void alEditeur(Tarvo& t)
{
    ASSERT_TRUE(t.cliquer("Image4(30)"));
    ASSERT_TRUE(t.cliquer("Label2(12)"));
    ASSERT_TRUE(t.attendre([&] { return !t.montre("Picture3(41)") && t.montre("Text1"); }));
}

} // namespace premiereheure
