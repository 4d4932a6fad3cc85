// The book library of 20 themes x 10 authors x 10 books x 5 categories x 20
// pages listed level by level as the editor fills its bars, against
// `find ROOT -iname '*.rtf'` on the same tree; then a 1 MB page read and
// laid out as the editor opens it, against `unrtf --text` on the same file.
// Prints both times of each (best of five) and the ratios ours / theirs.
#include "bench/support/chrono.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/rtf_lecteur.h"
#include "start/globales.h"
#include "tools/books/bibliotheque.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{

// The product is 200,000 pages in 10,000 category folders, the count the listing should print.
constexpr int themes = 20, auteurs = 10, livres = 10, categories = 5, pages = 20;

// Building stops with false at the first folder or page that fails, a short write included. mkpath
// makes the missing parent levels too, so only the deepest path is named.
bool construire(const QString& racine)
{
    const QByteArray page("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Une page.\\par}");
    for (int t = 0; t < themes; ++t)
        for (int a = 0; a < auteurs; ++a)
            for (int l = 0; l < livres; ++l)
                for (int c = 0; c < categories; ++c) {
                    const QString d = QString("%1/Theme %2/Auteur %3/Livre %4/Partie %5")
                                          .arg(racine)
                                          .arg(t)
                                          .arg(a)
                                          .arg(l)
                                          .arg(c);
                    if (!QDir().mkpath(d))
                        return false;
                    for (int p = 0; p < pages; ++p) {
                        QFile f(d + QString("/Page %1.rtf").arg(p));
                        if (!f.open(QIODevice::WriteOnly) || f.write(page) != page.size())
                            return false;
                    }
                }
    return true;
}

// A page of about 1 MB: paragraphs with bold and italic runs.
QByteArray grandepage()
{
    QByteArray rtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ");
    int n = 0;
    // The size is tested before each line is added, so the page ends less than one line past
    // 1,000,000 bytes, plus the closing brace. Accents are written as \'e9 escapes, which keeps
    // the file plain ASCII.
    while (rtf.size() < 1000000)
        rtf +=
            QByteArray("Il \\'e9tait une fois {\\b un mot gras} et {\\i un mot pench\\'e9} dans la ligne ") +
            QByteArray::number(++n) + "\\par\n";
    return rtf + "}";
}

// Starting the program, waiting for its end without a limit and collecting its output all belong
// to the measured work. octets is overwritten by each run and so holds the output size of the last
// one.
double externe(const QString& programme, const QStringList& arguments, qsizetype& octets)
{
    return banc::meilleur(5, [&] {
        QProcess p;
        p.start(programme, arguments);
        p.waitForFinished(-1);
        octets = p.readAllStandardOutput().size();
    });
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets this run without a display; Qt picks its platform while the
    // application is built, so the variable is set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dossier;
    const QString racine = dossier.path() + "/COMMON/data/rtfbook";
    if (!dossier.isValid() || !construire(racine)) {
        std::fprintf(stderr, "the library could not be made\n");
        return 1;
    }
    // The library code finds its root through this global, while find is given racine directly;
    // both have to lead to the same tree for the ratio to mean anything.
    Module1::dossierracine = chemins::versWindows(dossier.path());
    using namespace tools::livres;

    std::size_t compte = 0;
    const double nous = banc::meilleur(5, [&] {
        // Without this reset the count would add up over the five runs and print 1,000,000 instead
        // of 200,000.
        compte = 0;
        const std::string r = racinebibliotheque();
        // Each level needs the full path of the one above, so the loops go theme, author, book,
        // category, and only the number of pages in each category is kept.
        for (const std::string& t : sousdossiers(r))
            for (const std::string& a : sousdossiers(r + "\\" + t))
                for (const std::string& l : sousdossiers(r + "\\" + t + "\\" + a))
                    for (const std::string& c : sousdossiers(r + "\\" + t + "\\" + a + "\\" + l))
                        compte += pagesdecategorie(r + "\\" + t + "\\" + a + "\\" + l + "\\" + c).size();
    });
    qsizetype sortie = 0;
    const double find = externe("find", {racine, "-iname", "*.rtf"}, sortie);
    // A ratio below 1 means our listing was the faster: 50 ms against 100 ms prints 0.50.
    std::printf("library listing: %zu pages, ours %.1f ms, find %.1f ms, ratio %.2f\n", compte, nous, find,
                nous / find);

    const QString chemin = dossier.path() + "/grande.rtf";
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(grandepage()) < 0)
        return 1;
    // Closing flushes the buffered bytes to disk; both readers open the file by its path and could
    // otherwise see it cut short.
    f.close();
    int blocs = 0;
    const double ouverture = banc::meilleur(5, [&] {
        std::string octets;
        fichiers::lire(chemins::versWindows(chemin), octets);
        // A new document in each run makes every run start empty, and its construction counts in
        // the time, as does reading the file.
        QTextDocument document;
        ocx::rtf::lire(octets, document);
        blocs = document.blockCount();
    });
    // sortie is reused here only because externe needs somewhere to put the size; it is not
    // printed.
    const double unrtf = externe("unrtf", {"--text", chemin}, sortie);
    std::printf("1 MB page: %d paragraphs, ours %.1f ms, unrtf --text %.1f ms, ratio %.2f\n", blocs,
                ouverture, unrtf, ouverture / unrtf);
    return 0;
}
