// Helpers of the tool windows' tests: the program's folders pointed into a
// fresh folder, a tool window closed after each test as its owner closes
// it, the user's answers taken from a queue, a step run once a modal window
// shows, the entries of a list and the captions of a tool-box bar control,
// a picture of one colour, a folder of files.
#pragma once

#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace outilstest
{

// The French texts, the data folder `base`/data and the temporary folder
// `base`/Temp of a fresh folder `base`, which is answered; making them is
// left to the test.
inline QString dossiersneufs()
{
    Module1::tabtextes = Module1::textesfrancais();
    const QString base = testenv::freshDir();
    Module1::dossierdonnees = chemins::versWindows(base + "/data");
    Module1::dossiertemporaire = chemins::versWindows(base + "/Temp");
    return base;
}

// The next answer of a queue, or `sinon` once it is empty.
template <class T> T suivante(std::deque<T>& file, T sinon = T())
{
    if (file.empty())
        return sinon;
    T r = std::move(file.front());
    file.pop_front();
    return r;
}

// The next answer of a queue put into `dans` (left as it was once the
// queue is empty); whether there was one.
template <class T, class Dans> bool prendre(std::deque<T>& file, Dans&& dans)
{
    if (file.empty())
        return false;
    dans = std::move(file.front());
    file.pop_front();
    return true;
}

// Runs `pas` once `fenetre` shows (a modal window's loop running), looking
// again every few milliseconds; after a minute, a failure saying that
// `quoi` never showed.
template <class Fenetre>
void quandouverte(Fenetre& fenetre, std::function<void()> pas, std::string quoi,
                  QDeadlineTimer limite = QDeadlineTimer(60000))
{
    QTimer::singleShot(5, [&fenetre, pas = std::move(pas), quoi = std::move(quoi), limite]() mutable {
        if (fenetre.isLoaded() && fenetre.visible())
            pas();
        else if (!limite.hasExpired())
            quandouverte(fenetre, std::move(pas), std::move(quoi), limite);
        else
            ADD_FAILURE() << quoi << " never showed";
    });
}

// The entries of a list or combo box, in order.
template <class Liste> std::vector<std::string> lignes(Liste& liste)
{
    std::vector<std::string> l;
    for (int i = 0; i < liste.listCount(); ++i)
        l.push_back(liste.list(i));
    return l;
}

// The captions of a tool-box bar control: each bar's as "[caption]", then
// its items', in order.
template <class Boite> std::vector<std::string> legendes(Boite& boite)
{
    std::vector<std::string> l;
    auto barres = boite.Bars();
    for (int b = 1; b <= barres.Count(); ++b) {
        auto barre = barres.item(double(b)).valeur;
        l.push_back(std::string("[").append(barre->Caption().valeur).append("]"));
        auto articles = barre->Items().valeur;
        for (int i = 1; articles && i <= articles->Count().valeur; ++i)
            l.push_back(articles->item(double(i)).valeur->Caption().valeur);
    }
    return l;
}

// A picture of one colour.
inline QImage uni(int largeur, int hauteur, QRgb couleur, QImage::Format format = QImage::Format_RGB32)
{
    QImage i(largeur, hauteur, format);
    i.fill(couleur);
    return i;
}

// A folder holding the files `noms` (one byte each), as a program path.
inline std::string banque(const QString& dossier, const std::vector<QString>& noms)
{
    QDir().mkpath(dossier);
    for (const QString& n : noms)
        testenv::writeFile(dossier + "/" + n, "x");
    return chemins::versWindows(dossier);
}

// A test over fresh folders (see dossiersneufs).
class EssaiDossiers : public ::testing::Test
{
protected:
    QString base;

    void SetUp() override { base = dossiersneufs(); }
};

// A window under test over fresh folders, closed after each test as its
// owner closes it: by its decharger when it has one, else unloaded.
template <class Fenetre> class EssaiFenetre : public EssaiDossiers
{
protected:
    Fenetre& f = forms::instance<Fenetre>();

    void TearDown() override
    {
        if (!f.isLoaded())
            return;
        if constexpr (requires { f.decharger(); })
            f.decharger();
        else
            f.unload();
    }
};

} // namespace outilstest
