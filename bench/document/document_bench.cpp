// Converts a 1 MB chapter of rich text (paragraphs with bold, italic,
// colours, fonts, sizes, accented letters, centred titles and list items)
// to HTML with Tarvo's converter and with unrtf --html, best of the runs
// each, and prints both times and the ratio (Tarvo / unrtf; below 1 means
// Tarvo is faster).
//
//   bench_document [runs]
#include "bench/support/chrono.h"
#include "script/instructions/document/rtfhtml/rtfhtml.h"

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace
{

std::string chapitre()
{
    std::string s =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 "
        "Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red160\\green0\\blue0;}\r\n";
    const std::string phrase =
        "Il \\'e9tait une fois, dans une ville au bord de la mer, un marchand qui "
        "\\b vendait\\b0  des \\i cartes anciennes\\i0  et des \\cf2 boussoles\\cf1 . ";
    int n = 0;
    while (s.size() < 1'000'000) {
        if (n % 40 == 0)
            s += "\\pard\\qc\\f1\\fs32\\b Chapitre " + std::to_string(n / 40 + 1) + "\\b0\\par\r\n";
        if (n % 13 == 0)
            s += "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}\\f0\\fs24 Un point "
                 "\\ul important\\ulnone .\\par\r\n";
        s += "\\pard\\f0\\fs24 ";
        for (int k = 0; k < 6; ++k)
            s += phrase;
        s += "\\par\r\n";
        ++n;
    }
    return s + "}";
}

} // namespace

int main(int argc, char** argv)
{
    const int essais = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string rtf = chapitre();
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("chapitre.rtf");
    std::ofstream(fichier.toStdString(), std::ios::binary) << rtf;

    std::size_t taille = 0;
    const double tarvo = banc::meilleur(essais, [&] {
        // Read from the file, as a script's box would hand it over.
        std::ifstream f(fichier.toStdString(), std::ios::binary);
        const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        Module3::Convertisseur c;
        taille = c.rtfenhtml(texte, "+CR").size();
    });
    bool lance = true;
    const double unrtf = banc::meilleur(essais, [&] {
        if (!lance)
            return;
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start("unrtf", {"--html", fichier});
        lance = p.waitForFinished(120000) && p.exitCode() == 0;
    });
    if (!lance) {
        std::fprintf(stderr, "unrtf did not run (package unrtf)\n");
        return 1;
    }
    std::printf("RTF to HTML, %zu bytes in, %zu bytes out\n", rtf.size(), taille);
    std::printf("Tarvo %8.1f ms   unrtf --html %8.1f ms   ratio (Tarvo / unrtf) %.2f\n", tarvo, unrtf,
                tarvo / unrtf);
    return 0;
}
