// The documentation viewer on a set of 10 chapters x 20 topics: the tree
// read as the viewer fills its bars, then a topic of about 1 MB read and
// laid out as the viewer shows it, against `unrtf --html` on that topic.
// Prints the times (best of five) and the ratio ours / theirs.
#include "bench/support/chrono.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/rtf_lecteur.h"
#include "tools/docviewer/arbredoc.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>

namespace
{

constexpr int chapitres = 10, sujets = 20;

bool ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

bool construire(const QString& jeu)
{
    const QByteArray sujet("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Un sujet.\\par}");
    for (int c = 0; c < chapitres; ++c) {
        const QString d = QString("%1/Chapitre %2").arg(jeu).arg(c);
        if (!QDir().mkpath(d))
            return false;
        for (int s = 0; s < sujets; ++s)
            if (!ecrire(d + QString("/Sujet %1.rtf").arg(s), sujet))
                return false;
    }
    return true;
}

// A topic of about 1 MB: paragraphs with bold and italic runs.
QByteArray grandsujet()
{
    QByteArray rtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ");
    int n = 0;
    while (rtf.size() < 1000000)
        rtf += QByteArray("Le bureau {\\b Tarvo} lance {\\i chaque programme} de l'ic\\'f4ne ") +
               QByteArray::number(++n) + "\\par\n";
    return rtf + "}";
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dossier;
    const QString jeu = dossier.path() + "/documentation/Tarvo";
    if (!dossier.isValid() || !construire(jeu)) {
        std::fprintf(stderr, "the set could not be made\n");
        return 1;
    }
    std::size_t compte = 0;
    const double arbre = banc::meilleur(5, [&] {
        compte = 0;
        for (const auto& chapitre : docviewer::lirechapitres(chemins::versWindows(jeu)))
            compte += chapitre.entrees.size();
    });
    std::printf("topic tree: %zu topics, ours %.2f ms\n", compte, arbre);

    const QString chemin = jeu + "/Chapitre 0/grand.rtf";
    if (!ecrire(chemin, grandsujet()))
        return 1;
    int blocs = 0;
    const double nous = banc::meilleur(5, [&] {
        std::string octets;
        fichiers::lire(chemins::versWindows(chemin), octets);
        QTextDocument document;
        ocx::rtf::lire(octets, document);
        blocs = document.blockCount();
    });
    const double unrtf = banc::meilleur(5, [&] {
        QProcess p;
        p.start("unrtf", {"--html", chemin});
        p.waitForFinished(-1);
        p.readAllStandardOutput();
    });
    std::printf("1 MB topic: %d paragraphs, ours %.1f ms, unrtf --html %.1f ms, ratio %.2f\n", blocs, nous,
                unrtf, nous / unrtf);
    std::printf("tree and topic: ours %.1f ms, unrtf --html %.1f ms, ratio %.2f\n", arbre + nous, unrtf,
                (arbre + nous) / unrtf);
    return 0;
}
