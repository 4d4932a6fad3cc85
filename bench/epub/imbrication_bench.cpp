// An ePub of 6 KB whose one page nests 100,000 <div> around its text,
// imported as a book (its deeper tags taken out before the page is read:
// the import must end within a second), against libxml2's parser reading
// the same page (`xmllint --huge --noout`; pandoc needs minutes on it).
// Prints both times (best of three) and the ratio ours / theirs.
#include "archive/libzip_charge.h"
#include "bench/support/chrono.h"
#include "platform/fs/chemins.h"
#include "tools/books/epub/importation.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// Each level costs 11 bytes, 5 for the opening tag and 6 for the closing one, so the page is about
// 1.1 MB before compression.
constexpr int profondeur = 100000;

// Writes the entries, in the order given, into a new archive. Returns false as soon as the archive
// cannot be opened or an entry cannot be added.
bool fairezip(const QString& chemin, const std::vector<std::pair<std::string, std::string>>& entrees)
{
    int erreur = 0;
    zip_t* za = libzip::open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (!za)
        return false;
    for (const auto& [nom, octets] : entrees) {
        // The last argument, 0, leaves the bytes owned by the caller: libzip neither copies nor
        // frees them. The strings must therefore live until close, which is when they are read.
        zip_source_t* s = libzip::source_buffer(za, octets.data(), zip_uint64_t(octets.size()), 0);
        if (libzip::file_add(za, nom.c_str(), s, ZIP_FL_ENC_UTF_8) < 0)
            return false;
    }
    // The archive is written to disk only here, so this result tells whether the file was really
    // made.
    return libzip::close(za) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dossier;
    std::string page =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
        "<head><title>p</title></head><body>";
    for (int i = 0; i < profondeur; ++i)
        page += "<div>";
    page += "<p>au fond</p>";
    // As many closing tags as opening ones: the page stays well formed, and xmllint can end with
    // exit code 0.
    for (int i = 0; i < profondeur; ++i)
        page += "</div>";
    page += "</body></html>";
    // The manifest lists a single item and the spine names it, which is why the import is expected
    // to give exactly one page.
    const std::string opf =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><package "
        "xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"id\">"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:identifier "
        "id=\"id\">x</dc:identifier><dc:title>t</dc:title><dc:language>fr</dc:language>"
        "</metadata><manifest><item id=\"p\" href=\"p.xhtml\" "
        "media-type=\"application/xhtml+xml\"/></manifest><spine><itemref idref=\"p\"/></spine>"
        "</package>";
    // Leads the reader to p.opf; the path is counted from the root of the archive and must match
    // the entry name used below.
    const std::string conteneur =
        "<?xml version=\"1.0\"?><container version=\"1.0\" "
        "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
        "full-path=\"p.opf\" media-type=\"application/oebps-package+xml\"/></rootfiles>"
        "</container>";
    const QString epub = dossier.path() + "/profond.epub";
    if (!fairezip(epub, {{"mimetype", "application/epub+zip"},
                         {"META-INF/container.xml", conteneur},
                         {"p.opf", opf},
                         {"p.xhtml", page}}))
        return 1;
    const std::string temp = chemins::versWindows(dossier.path() + "/temp");
    QDir().mkpath(dossier.path() + "/temp");
    int tour = 0, lues = 0;
    const double nous = banc::meilleur(3, [&] {
        // A new folder for each round, so that no import finds the book left by an earlier one.
        const QString auteur = dossier.path() + QString("/auteur%1").arg(++tour);
        QDir().mkpath(auteur);
        lues = tools::livres::epub::importerepub(
                   chemins::versWindows(epub), chemins::versWindows(auteur), temp,
                   [](const std::string&) { return std::optional<std::string>("P"); })
                   .pages;
    });
    // Holds the count of the last round only.
    bool bon = lues == 1;
    QFile xhtml(dossier.path() + "/p.xhtml");
    // xmllint gets the bare page, so its time covers starting the process and parsing, while ours
    // also covers opening the archive and making the book.
    bon = bon && xhtml.open(QIODevice::WriteOnly) &&
          xhtml.write(page.data(), qint64(page.size())) == qint64(page.size());
    // QFile buffers its writes: without this close, xmllint could read a page cut short.
    xhtml.close();
    const double eux = banc::meilleur(3, [&] {
        QProcess p;
        // Without --huge the parser's built-in depth limit would reject this nesting; --noout
        // keeps it from printing the parsed page.
        p.start("xmllint", {"--huge", "--noout", xhtml.fileName()});
        bon = bon && p.waitForFinished(-1) && p.exitCode() == 0;
    });
    if (!bon) {
        std::fprintf(stderr, "a run failed (%d pages read)\n", lues);
        return 1;
    }
    // The size printed is that of the compressed archive, not of the page. The one-second limit is
    // only reported here: "BEYOND" does not change the exit code.
    std::printf("ePub of %lld bytes nesting %d <div>: ours %.1f ms (%s one second), xmllint (the page "
                "parsed) %.1f ms, "
                "ratio %.2f (nproc %d)\n",
                QFile(epub).size(), profondeur, nous, nous < 1000 ? "within" : "BEYOND", eux, nous / eux,
                QThread::idealThreadCount());
    return 0;
}
