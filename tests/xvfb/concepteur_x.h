// The window designer under a real X server: vexo-harness --designer
// started on the test's display, its state file read, its controls found
// and clicked by name.
#pragma once

#include "tests/xvfb/programme_x.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <functional>

namespace xvfb
{

class ConcepteurX : public Programme
{
protected:
    void SetUp() override
    {
        Programme::SetUp();
        if (IsSkipped())
            return;
        etat = dossier.filePath("etat.json");
        processus.setProcessEnvironment(environnement(etat));
        processus.start(QStringLiteral(TARVO_BINARY_DIR "/bin/vexo-harness"),
                        {"--designer", "--timeout", "600", "--dir", dossier.filePath("donnees")});
        ASSERT_TRUE(processus.waitForStarted(10000));
        attendreconcepteur();
    }
    // Waits until the designer stands where its state says: a window the X
    // server shows holds its first control, and the keyboard goes to it.
    void attendreconcepteur()
    {
        pagecourante = 1;
        ASSERT_TRUE(xvfb::attendre(
            [&] {
                for (const QJsonValue v : lire()["controls"].toArray()) {
                    const QJsonObject o = v.toObject();
                    if (o["w"].toInt() <= 0 || o["h"].toInt() <= 0)
                        continue;
                    const unsigned long f = xvfb::fenetreSous(
                        {o["x"].toInt() + o["w"].toInt() / 2, o["y"].toInt() + o["h"].toInt() / 2});
                    return f != 0 && xvfb::aLeClavier(f);
                }
                return false;
            },
            120000))
            << "the designer did not show";
    }

    QJsonObject lire() const { return lireetat(); }
    // The state file's identity: each write replaces the file with a new
    // one, so that a test sees that the designer has written its state
    // again (after every handler that changed something, and at each tick
    // of its drag tracker that followed the pointer). Two quick writes can
    // hand the first file's inode back to the second: its time tells them
    // apart.
    std::array<qint64, 3> ecriture() const
    {
        struct stat s {
        };
        if (::stat(QFile::encodeName(etat).constData(), &s) != 0)
            return {};
        return {qint64(s.st_ino), qint64(s.st_mtim.tv_sec), qint64(s.st_mtim.tv_nsec)};
    }
    // Does the action, then waits until the designer has written its state.
    bool puis(const std::function<void()>& action)
    {
        const auto avant = ecriture();
        action();
        return xvfb::attendre([&] { return ecriture() != avant; });
    }
    bool controlevu(const QString& nom) const
    {
        for (const QJsonValue v : lire()["controls"].toArray())
            if (v.toObject()["name"].toString() == nom)
                return v.toObject()["visible"].toBool();
        return false;
    }
    // A click that changes what the zone shows, done once the screen shows
    // the change whole (two pictures in a row that agree). The designer does
    // not write its state when it only turns a page.
    void cliqueretvoir(QPoint p, const QRect& zone)
    {
        const QImage avant = xvfb::capturer(zone);
        xvfb::cliquer(p);
        QImage vue;
        EXPECT_TRUE(xvfb::attendre([&] {
            const QImage derniere = vue;
            vue = xvfb::capturer(zone);
            return vue != avant && vue == derniere;
        })) << "the screen did not change";
    }
    // The designer's tab bar: its window page (0) or its elements (1), where
    // it opens.
    void pageconcepteur(int page)
    {
        const QRect o = controle("Onglet3");
        const QPoint p(o.left() + o.width() * (2 * page + 1) / 4, o.center().y());
        if (page == pagecourante) {
            xvfb::cliquer(p);
            return;
        }
        cliqueretvoir(p, QRect(o.left(), o.bottom() + 1, o.width(), 500));
        pagecourante = page;
    }
    int pagecourante = 1;
    // A drop-down list of the panel moved by some entries with the arrow
    // keys, each key once the designer has dealt with the one before.
    void liste(const QString& nom, int pas)
    {
        const QRect r = controle(nom);
        xvfb::cliquer(QPoint(r.left() + r.width() / 3, r.center().y()));
        for (int i = 0; i < std::abs(pas); ++i)
            EXPECT_TRUE(puis([&] { xvfb::touche(pas < 0 ? "Up" : "Down"); }))
                << nom.toStdString() << " " << i;
    }
    static bool cadremontre(const QJsonObject& e)
    {
        for (const QJsonValue v : e["frames"].toArray())
            if (v.toObject()["visible"].toBool())
                return true;
        return false;
    }
    // A drag at the pace of the designer's tracker, which follows the
    // pointer on a tick of its own: the press, each move and the release
    // once the tracker has dealt with the step before. Its first tick takes
    // the grab where the pointer stands and shows the selection frame.
    // `suit`, when given, tells from the state that the tracker has followed
    // the pointer that far from `depuis` (a write of the state alone may come
    // from a tick that read the pointer before it moved); without it the
    // steps wait only for a write, as the release itself takes the pointer's
    // last position.
    void glisser(QPoint depuis, QPoint vers, int bouton,
                 const std::function<bool(const QJsonObject&, QPoint)>& suit = {})
    {
        xvfb::deplacer(depuis);
        xvfb::appuyer(bouton);
        EXPECT_TRUE(attendre(cadremontre)) << "the tracker did not take the element";
        constexpr int pas = 2;
        for (int i = 1; i <= pas; ++i) {
            const QPoint d = (vers - depuis) * i / pas;
            if (suit) {
                xvfb::deplacer(depuis + d);
                EXPECT_TRUE(attendre([&](const QJsonObject& e) { return suit(e, d); })) << "step " << i;
            } else {
                EXPECT_TRUE(puis([&] { xvfb::deplacer(depuis + d); })) << "step " << i;
            }
        }
        EXPECT_TRUE(puis([&] { xvfb::relacher(bouton); })) << "the release";
    }
    // The x of an end point of line `index` in its record: the first (left
    // button) or the second.
    static double boutx(const QJsonObject& e, int index, int bouton)
    {
        return element(e, 44, index)["record"].toString().split('|').value(bouton == 1 ? 2 : 4).toDouble();
    }
    // A drag of an end point of line `index` (the left button holds the
    // first, any other the second) to the right. A line shows no
    // frame, and the tracker's first tick takes the grab wherever the pointer
    // then stands (a write of the state alone may come from elsewhere): the
    // pointer goes on a pixel at a time until a tick has moved the end with
    // it. Then each step goes once the end has followed the one before, and
    // the release once the end has reached the last.
    void glisserligne(int index, QPoint depuis, QPoint vers, int bouton)
    {
        const double x0 = boutx(lire(), index, bouton);
        xvfb::deplacer(depuis);
        xvfb::appuyer(bouton);
        int k = 0;
        while (boutx(lire(), index, bouton) == x0 && k < 20) {
            ++k;
            EXPECT_TRUE(puis([&] { xvfb::deplacer(depuis + QPoint(k, 0)); })) << "nudge " << k;
        }
        // How far the end trails the pointer (at most a pixel more than it
        // will: the tick seen may have read the pointer before the last nudge).
        const double retard = k - (boutx(lire(), index, bouton) - x0);
        ASSERT_LT(retard, k) << "the tracker did not follow the pointer";
        constexpr int pas = 2;
        for (int i = 1; i <= pas; ++i) {
            const QPoint p = depuis + (vers - depuis) * i / pas;
            xvfb::deplacer(p);
            EXPECT_TRUE(attendre([&](const QJsonObject& e) {
                return boutx(e, index, bouton) >= x0 + (p.x() - depuis.x()) - retard;
            })) << "step "
                << i;
        }
        EXPECT_TRUE(puis([&] { xvfb::relacher(bouton); })) << "the release";
    }
    // Waits until a window of its own opens over the designer (there were
    // `avant` windows; `sauf` is one that is closing) and takes the
    // keyboard; its place.
    QRect attendredialogue(std::size_t avant, unsigned long sauf = 0)
    {
        unsigned long f = 0;
        EXPECT_TRUE(xvfb::attendre([&] {
            const auto v = xvfb::fenetresMontrees();
            f = v.size() > avant ? v.back() : 0;
            return f != 0 && f != sauf && xvfb::aLeClavier(f);
        })) << "no dialog";
        dernierdialogue = f;
        return f ? xvfb::geometrieX(f) : QRect();
    }
    unsigned long dernierdialogue = 0;
    // Waits until the state says what the test expects.
    // Stops at once when the designer has ended: nothing will come then.
    bool attendre(const std::function<bool(const QJsonObject&)>& condition, int ms = 60000)
    {
        bool fini = false;
        const bool vu = xvfb::attendre(
            [&] {
                fini = processus.state() == QProcess::NotRunning || processus.waitForFinished(0);
                return fini || condition(lire());
            },
            ms);
        if (!fini)
            return vu;
        ADD_FAILURE() << "the designer ended while the test waited (exit status " << processus.exitCode()
                      << ")";
        return false;
    }
    QRect controle(const QString& nom)
    {
        for (const QJsonValue v : lire()["controls"].toArray()) {
            const QJsonObject o = v.toObject();
            if (o["name"].toString() == nom)
                return QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
        }
        ADD_FAILURE() << "no control " << nom.toStdString();
        return {};
    }
    void cliquer(const QString& nom) { xvfb::cliquer(controle(nom).center()); }
    // "Creer" clicked; true once the designer lists the element made and is
    // back at rest. The state is read then: the one written while the
    // element is being made (its events run between its load and its
    // place, showing and record) does not show it as made.
    bool creerelement(int type, int index)
    {
        cliquer("btoolbar17(10)");
        return xvfb::attendre(
            [&] { return xvfb::auRepos(processus.processId()) && !element(lire(), type, index).isEmpty(); });
    }
    static QJsonObject element(const QJsonObject& e, int type, int index)
    {
        for (const QJsonValue v : e["elements"].toArray()) {
            const QJsonObject o = v.toObject();
            if (o["type"].toInt() == type && o["index"].toInt() == index)
                return o;
        }
        return {};
    }
};

} // namespace xvfb
