// A category of 300 RTF pages (a few paragraphs each, bold runs among them)
// exported as an ePub and imported back as a new book, against
// `pandoc -t epub2` on the same 300 pages as HTML and `pandoc -f epub` on
// its result. Prints both times (best of three) and the ratio ours / theirs.
#include "bench/epub/pandoc.h"
#include "bench/support/chrono.h"
#include "platform/fs/chemins.h"
#include "tools/books/epub/ecriture.h"
#include "tools/books/epub/importation.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace
{

// Both sides get this many pages, and the run counts only if the writer reports this number and
// the importer reads the same number back.
constexpr int pages = 300;

bool ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// Paragraph n of a page in RTF, word for word the text of paragraphehtml so that both sides
// convert the same content. The accented letter is the escape \'e9, and the space after \par ends
// that control word without becoming text.
QByteArray paragraphe(int page, int n)
{
    return QByteArray("Il \\'e9tait une fois, page ") + QByteArray::number(page) +
           ", {\\b un mot gras} au milieu du paragraphe " + QByteArray::number(n) +
           " et une longue suite de mots pour remplir la ligne.\\par ";
}

// The HTML twin of paragraphe; a change to one sentence must be made in the other. The accented
// letter is written as its two UTF-8 bytes. The second hex escape stops at the t because t is no
// hex digit; a letter from a to f there would be read into the escape.
QByteArray paragraphehtml(int page, int n)
{
    return QByteArray("<p>Il \xC3\xA9tait une fois, page ") + QByteArray::number(page) +
           ", <b>un mot gras</b> au milieu du paragraphe " + QByteArray::number(n) +
           " et une longue suite de mots pour remplir la ligne.</p>\n";
}

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the application object is built, so this must come
    // first; the bench then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dossier;
    const QString cat = dossier.path() + "/categorie", html = dossier.path() + "/html";
    QDir().mkpath(cat);
    QDir().mkpath(html);
    tools::livres::epub::LivreEpub livre{"Auteur", "Essai", {}};
    QStringList pagesHtml;
    for (int p = 1; p <= pages; ++p) {
        QByteArray rtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ");
        QByteArray h("<html><head><title>Page</title></head><body>\n");
        for (int n = 0; n < 8; ++n) {
            rtf += paragraphe(p, n);
            h += paragraphehtml(p, n);
        }
        // Padded to three digits, so page 7 is "page 007" and the names sort in page order.
        const QString nom = QString("page %1").arg(p, 3, 10, QChar('0'));
        // The closing brace and closing tags are added only here, once the eight paragraphs are
        // in.
        if (!ecrire(cat + "/" + nom + ".rtf", rtf + "}") ||
            !ecrire(html + "/" + nom + ".html", h + "</body></html>\n"))
            return 1;
        livre.pages.push_back({"Page " + std::to_string(p), chemins::versWindows(cat + "/" + nom + ".rtf")});
        pagesHtml << html + "/" + nom + ".html";
    }
    const std::string epub = chemins::versWindows(dossier.path() + "/essai.epub");
    const std::string temp = chemins::versWindows(dossier.path() + "/temp");
    QDir().mkpath(dossier.path() + "/temp");
    int tour = 0, lues = 0;
    bool bon = true;
    const double nous = banc::meilleur(3, [&] {
        // A new folder for each round (auteur1, auteur2, auteur3), so that an import never meets
        // the book of the round before.
        const QString auteur = dossier.path() + QString("/auteur%1").arg(++tour);
        QDir().mkpath(auteur);
        // The import below reads the file written here, so the order matters. After a failure the
        // && skips further writing, and bon stays false until the check at the end.
        bon = bon && tools::livres::epub::ecrireepub(livre, temp + "\\livre", epub).pages == pages;
        const auto r = tools::livres::epub::importerepub(
            epub, chemins::versWindows(auteur), temp,
            [](const std::string&) { return std::optional<std::string>("Retour"); });
        lues = r.pages;
    });
    const QString sortie = dossier.path() + "/pandoc.epub";
    const double pandoc = banc::meilleur(3, [&] {
        bon = bon && banc::pandoc(QStringList{"-f", "html", "-t", "epub2", "-o", sortie} + pagesHtml);
        // Reads back the ePub that the first run has just made; it is skipped if that run failed.
        bon =
            bon && banc::pandoc({"-f", "epub", "-t", "html", "-o", dossier.path() + "/pandoc.html", sortie});
    });
    // The page count is that of the last import; a failure in either program's rounds ends the
    // bench without printing a ratio.
    if (!bon || lues != pages) {
        std::fprintf(stderr, "a run failed (%d pages read back)\n", lues);
        return 1;
    }
    std::printf("300-page category out and back: ours %.1f ms, pandoc (html to epub2, epub to html) %.1f ms, "
                "ratio %.2f (nproc %d)\n",
                nous, pandoc, nous / pandoc, QThread::idealThreadCount());
    return 0;
}
