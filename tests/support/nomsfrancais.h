// The names French users give their folders and files, as the tests of each
// library that opens a file by name use them: accented capitals and small
// letters, "œ", "€", the en dash, blanks and apostrophes, in a folder and in
// the file's own name. Most of them cannot be spelt in Latin-1 ("œ", "€",
// "–"), and every one differs between its UTF-8 and Windows-1252 bytes.
#pragma once

#include <QDir>
#include <QString>

#include <vector>

namespace testenv
{

struct NomFrancais {
    QString dossier; // relative to the test's folder, "/" between levels
    QString fichier; // without its extension
};

inline const std::vector<NomFrancais>& nomsfrancais()
{
    static const std::vector<NomFrancais> noms = {
        {QStringLiteral(u"vidéos/voyages"), QStringLiteral(u"clip")},
        {QStringLiteral(u"Mes films"), QStringLiteral(u"forêt")},
        {QStringLiteral(u"Été à la plage"), QStringLiteral(u"Édith – Café à l'été")},
        {QStringLiteral(u"Cœur d'artichaut"), QStringLiteral(u"Leçon 5 € œuvre")},
    };
    return noms;
}

// The file's Linux path below `racine` with the extension, its folder made.
inline QString cheminfrancais(const QString& racine, const NomFrancais& n, const QString& extension)
{
    const QString dossier = racine + QLatin1Char('/') + n.dossier;
    QDir().mkpath(dossier);
    return dossier + QLatin1Char('/') + n.fichier + extension;
}

} // namespace testenv
