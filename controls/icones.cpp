#include "controls/icones.h"

#include "controls/icones_dessins.h"

#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <array>
#include <map>

namespace controls
{

int tailleIcones(ListeIcones liste)
{
    switch (liste) {
    case ListeIcones::Petites:
        return 16;
    case ListeIcones::Moyennes:
        return 24;
    case ListeIcones::Grandes:
        return 32;
    }
    return 16;
}

int nombreIcones(ListeIcones liste)
{
    switch (liste) {
    case ListeIcones::Petites:
        return 377;
    case ListeIcones::Moyennes:
        return 225;
    case ListeIcones::Grandes:
        return 150;
    }
    return 0;
}

namespace
{

const std::array<QColor, 10> teintes = {
    QColor(52, 120, 200), QColor(220, 160, 40), QColor(60, 160, 80),  QColor(200, 60, 60),
    QColor(130, 80, 180), QColor(40, 150, 160), QColor(230, 110, 40), QColor(90, 100, 120),
    QColor(200, 70, 140), QColor(120, 150, 40),
};

// Icons 1..150: the first fifteen symbols in the ten colours, symbol
// first; icons 151..377: the next twenty-three the same way.
QImage dessinerIcone(int taille, int numero)
{
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(taille / 32.0, taille / 32.0);
    constexpr int anciennes = icones::SYMBOLES_ANCIENS * 10;
    const bool ancienne = numero <= anciennes;
    const int i = ancienne ? numero - 1 : numero - anciennes - 1;
    const int symboles = ancienne ? icones::SYMBOLES_ANCIENS : icones::SYMBOLES_NOUVEAUX;
    const int premier = ancienne ? 0 : icones::SYMBOLES_ANCIENS;
    icones::dessinerSymbole(p, premier + i % symboles,
                            teintes[static_cast<std::size_t>((i / symboles) % 10)]);
    return image;
}

// The icons whose meaning the desk gives them, by the standard names of
// the freedesktop icon themes. The 16- and 32-pixel lists share them.
struct NomStandard {
    int numero;
    const char* nom;
};
constexpr NomStandard nomsPetitesGrandes[] = {
    {5, "go-home"},                    // back to the desk
    {12, "changes-allow"},             // the side bar unlocked (client mode)
    {14, "start-here"},                // the side-bar menu button
    {24, "system-log-out"},            // side bar: back to the start chooser
    {37, "preferences-desktop"},       // rename a desk of the desk sub-menu
    {40, "preferences-system"},        // the managers' tool bar
    {41, "applications-utilities"},    // the editor's tools
    {46, "go-up"},                     // desk lists: previous page
    {47, "go-down"},                   // desk lists: next page
    {56, "face-smile"},                // desk: the greeting example
    {57, "x-office-drawing"},          // desk: the drawing example
    {58, "x-office-spreadsheet"},      // desk: the list example
    {59, "text-x-generic"},            // the memo notes button
    {71, "audio-x-generic"},           // side bar: audio player
    {73, "accessories-calculator"},    // designer: the calculator
    {72, "video-x-generic"},           // side bar: video player
    {97, "help-contents"},             // side bar: documentation
    {138, "user-trash"},               // the desk's recycle bin
    {153, "x-office-document"},        // side bar: the rich-text reader
    {154, "go-bottom"},                // designer: send the element to the back
    {157, "go-top"},                   // designer: bring the element to the front
    {206, "user-desktop"},             // side bar: the desks
    {235, "applications-internet"},    // side bar: the desk's site
    {238, "user-home"},                // desk lists: the project's own folder ("Root")
    {249, "accessories-text-editor"},  // side bar: the program editor
    {262, "format-justify-fill"},      // designer: the list of commands
    {283, "applications-system"},      // side bar: the managers
    {288, "go-previous"},              // desk lists: back to the folders
    {335, "text-x-script"},            // designer: the window's script
    {349, "folder"},                   // desk lists: a folder
    {357, "application-x-executable"}, // desk lists: a program
};
// The launcher's icons (24 pixels), one per command.
constexpr NomStandard nomsMoyennes[] = {
    {20, "system-file-manager"},    // the program manager
    {21, "dialog-information"},     // the about page
    {22, "document-save-as"},       // store a program
    {23, "view-refresh"},           // reload
    {24, "document-save"},          // update the stored program
    {25, "system-run"},             // compile
    {26, "media-playback-start"},   // run
    {27, "video-x-generic"},        // videos
    {28, "applications-internet"},  // the browser
    {29, "system-log-out"},         // back to the start chooser
    {30, "text-html"},              // the HTML editor
    {31, "image-x-generic"},        // the image editor
    {32, "accessories-dictionary"}, // the ePub editor
    {33, "help-browser"},           // help
    {34, "folder"},                 // file management
    {35, "audio-x-generic"},        // the audio player
};

const char* nomStandard(ListeIcones liste, int numero)
{
    const auto chercher = [numero](const auto& table) -> const char* {
        for (const NomStandard& n : table)
            if (n.numero == numero)
                return n.nom;
        return nullptr;
    };
    return liste == ListeIcones::Moyennes ? chercher(nomsMoyennes) : chercher(nomsPetitesGrandes);
}

// The theme's picture of that name, brought to the size: from the size's
// own picture when the theme has one, else from the nearest larger one.
QImage imageTheme(const char* nom, int taille)
{
    static const QStringList racines = [] {
        QStringList r;
        for (const QString& d : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                          "icons/Adwaita", QStandardPaths::LocateDirectory))
            r << d;
        if (r.isEmpty() && QFileInfo("/usr/share/icons/Adwaita").isDir())
            r << "/usr/share/icons/Adwaita";
        return r;
    }();
    static const char* const sortes[] = {"legacy", "places",  "mimetypes", "devices",
                                         "apps",   "actions", "status",    "categories"};
    std::vector<int> tailles = {taille};
    for (int t : {16, 22, 24, 32, 48, 64, 96, 256})
        if (t > taille)
            tailles.push_back(t);
    for (int t : tailles)
        for (const QString& racine : racines)
            for (const char* sorte : sortes) {
                const QString chemin = QString("%1/%2x%2/%3/%4.png").arg(racine).arg(t).arg(sorte).arg(nom);
                const QImage image(chemin);
                if (image.isNull())
                    continue;
                // One pixel of clear ground all round, as our own icons have.
                QImage cadre(taille, taille, QImage::Format_ARGB32_Premultiplied);
                cadre.fill(Qt::transparent);
                QPainter p(&cadre);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(QRect(1, 1, taille - 2, taille - 2), image);
                return cadre;
            }
    return {};
}

} // namespace

std::optional<QImage> icone(ListeIcones liste, int numero)
{
    if (numero < 1 || numero > nombreIcones(liste))
        return std::nullopt;
    static std::map<std::pair<int, int>, QImage> cache;
    const int taille = tailleIcones(liste);
    auto& image = cache[{int(liste), numero}];
    if (!image.isNull())
        return image;
    if (const char* nom = nomStandard(liste, numero))
        image = imageTheme(nom, taille);
    // Our own drawing where no standard picture fits (or the theme is missing).
    if (image.isNull())
        image = dessinerIcone(taille, numero);
    return image;
}

} // namespace controls
