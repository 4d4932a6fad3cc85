// A program run by vexo-harness --window under the private X server: its
// scripts written to files, the harness started on them, its state file
// read (where the elements stand, the variables after each run), and the
// JSON it prints when it ends.
#pragma once

#include "desk/fichiers/programme.h"
#include "platform/fs/packer.h"
#include "tests/xvfb/serveur_x.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xvfb
{

// The first script of a program file, its keywords spelled out (empty when
// the file is missing or no packed program).
inline std::string premierscript(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray paquet = f.readAll();
    std::string travail;
    if (!packer::decompresserOctets(std::string_view(paquet.constData(), std::size_t(paquet.size())),
                                    travail))
        return {};
    const Module1::ContenuProgramme c = Module1::lirecontenu(travail);
    return c.scripts.empty() ? std::string() : c.scripts.front();
}

// The first element a state lists as shown with a size (empty when there
// is none).
inline QJsonObject premiervisible(const QJsonObject& e)
{
    for (const QJsonValue v : e["elements"].toArray()) {
        const QJsonObject o = v.toObject();
        if (o["visible"].toBool() && o["w"].toInt() > 0 && o["h"].toInt() > 0)
            return o;
    }
    return {};
}

// Whether the program's window shows as its state says: the X server shows
// a window where the state's first shown element stands (the state of the
// load run may come before the window does), and the keyboard goes to it.
inline bool fenetremontree(const QJsonObject& e)
{
    unsigned long fenetre = 0;
    const QJsonObject o = premiervisible(e);
    if (!o.isEmpty())
        fenetre = fenetreSous({o["x"].toInt() + o["w"].toInt() / 2, o["y"].toInt() + o["h"].toInt() / 2});
    else if (const auto montrees = fenetresMontrees(); !montrees.empty())
        fenetre = montrees.back(); // a program without elements: its window
    return fenetre != 0 && aLeClavier(fenetre);
}

// The harness's environment: its state file `etat`, the private X server,
// and its temporary folders inside the test's folder, which go with the
// test even when the test kills the harness.
inline QProcessEnvironment environnementharness(const QTemporaryDir& dossier, const QString& etat)
{
    const QString temporaire = dossier.filePath("tmp");
    QDir().mkpath(temporaire);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VEXO_ETAT", etat);
    env.insert("TMPDIR", temporaire);
    env.remove("QT_QPA_PLATFORM");
    return env;
}

// A tool run to its end: true when it ends by itself with status 0.
inline bool outil(const char* nom, const QStringList& arguments)
{
    QProcess p;
    p.start(nom, arguments);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class Programme : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    QProcess processus;
    QString etat;

    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
    }
    void TearDown() override
    {
        if (processus.state() != QProcess::NotRunning) {
            processus.kill();
            processus.waitForFinished(3000);
        }
    }
    QProcessEnvironment environnement(const QString& fichieretat) const
    {
        return environnementharness(dossier, fichieretat);
    }

    // Writes the scripts and starts the harness on them. The state file goes
    // into `dossieretat` when given.
    void lancer(const std::vector<std::string>& sources, int delai = 120, const QString& dossieretat = {})
    {
        QStringList arguments = {"--window", "--dir", dossier.path(), "--timeout", QString::number(delai)};
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const QString nom = dossier.filePath(QString("s%1.vx").arg(i));
            QFile f(nom);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(sources[i].data(), static_cast<qint64>(sources[i].size()));
            arguments << nom;
        }
        etat = (dossieretat.isEmpty() ? dossier.path() : dossieretat) + "/etat.json";
        QFile::remove(etat); // a program run before in the same folder
        processus.setProcessEnvironment(environnement(etat));
        processus.start(QStringLiteral(TARVO_BINARY_DIR "/bin/vexo-harness"), arguments);
        ASSERT_TRUE(processus.waitForStarted(60000));
    }
    QJsonObject lireetat() const
    {
        QFile f(etat);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    // Waits until the window shows (fenetremontree) and the harness is
    // back in its event loop: it has then written the state of the window
    // as shown (the places the user sees, below the menu bar); that state.
    // A program that gets busy at once (a clock's long work) is never at
    // rest: `repos` false waits for the window alone.
    QJsonObject attendrefenetre(int ms = 90000, bool repos = true)
    {
        EXPECT_TRUE(xvfb::attendre(
            [&] {
                const QJsonObject e = lireetat();
                return !e.isEmpty() && fenetremontree(e) && (!repos || xvfb::auRepos(processus.processId()));
            },
            ms))
            << "the window did not show";
        return lireetat();
    }
    // The centre of an element on the screen.
    static QPoint centre(const QJsonObject& e, const char* genre, int index)
    {
        const QJsonObject o = element(e, genre, index);
        if (o.isEmpty())
            return {};
        return {o["x"].toInt() + o["w"].toInt() / 2, o["y"].toInt() + o["h"].toInt() / 2};
    }
    // Waits for the harness to end. The events processed while the test
    // waits or acts may already have seen it end, and waitForFinished()
    // answers false for a process that is no longer running.
    bool termine(int ms)
    {
        return processus.state() == QProcess::NotRunning || processus.waitForFinished(ms);
    }
    // Waits for the program's end; its printed state.
    QJsonObject fin(int ms = 90000)
    {
        EXPECT_TRUE(termine(ms));
        return QJsonDocument::fromJson(processus.readAllStandardOutput()).object();
    }
    // An element of the state (empty when it is not listed).
    static QJsonObject element(const QJsonObject& e, const char* genre, int index)
    {
        for (const QJsonValue v : e["elements"].toArray()) {
            const QJsonObject o = v.toObject();
            if (o["kind"].toString() == genre && o["index"].toInt() == index)
                return o;
        }
        return {};
    }
    static std::string texte(const QJsonObject& e, const char* genre, int index)
    {
        return element(e, genre, index)["text"].toString().toStdString();
    }
    static std::string vartexte(const QJsonObject& e, const char* nom)
    {
        return e["vars"].toObject()[nom].toString().toStdString();
    }
    // Types a text of letters, digits, blanks and points on the real keyboard.
    static void taper(const std::string& texte)
    {
        for (char c : texte) {
            const std::string nom = c == ' ' ? "space" : c == '.' ? "period" : std::string(1, c);
            if (c >= 'A' && c <= 'Z')
                toucheAvec("Shift_L", std::string(1, static_cast<char>(c - 'A' + 'a')).c_str());
            else
                touche(nom.c_str());
        }
    }
    static double var(const QJsonObject& e, const char* nom)
    {
        return e["vars"].toObject()[nom].toDouble(-1);
    }
    // Waits until the state file shows a variable at a value, and the run
    // that wrote it is over (the harness back in its event loop), so that
    // the test's next input is not taken for input during that run.
    bool attendrevar(const char* nom, double valeur, int ms = 60000)
    {
        return xvfb::attendre([&] { return var(lireetat(), nom) == valeur; }, ms) && auRepos();
    }
    bool auRepos()
    {
        return xvfb::attendre([&] { return xvfb::auRepos(processus.processId()); });
    }
};

} // namespace xvfb
