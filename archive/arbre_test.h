// Test helpers shared by the archive tests: a folder tree read into a map
// (relative path -> bytes, folders marked), to compare trees byte for byte.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <map>

namespace arbretest
{

inline const QByteArray MarqueDossier = QByteArrayLiteral("<dossier>");

inline std::map<QString, QByteArray> lireArbre(const QString& racine)
{
    std::map<QString, QByteArray> arbre;
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString rel = QDir(racine).relativeFilePath(it.filePath());
        if (it.fileInfo().isDir()) {
            arbre[rel] = MarqueDossier;
            continue;
        }
        QFile f(it.filePath());
        arbre[rel] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("<illisible>");
    }
    return arbre;
}

} // namespace arbretest
