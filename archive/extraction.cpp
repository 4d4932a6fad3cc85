#include "archive/extraction.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace extraction
{

static bool estSeparateur(QChar c)
{
    return c == u'/' || c == u'\\';
}

bool decouperNom(const QString& nom, QStringList& pieces)
{
    pieces.clear();
    if (nom.isEmpty() || estSeparateur(nom[0]) || nom.contains(QChar(0)))
        return false;
    if (nom.size() >= 2 && nom[1] == u':' && nom[0].unicode() < 128 && nom[0].isLetter())
        return false;
    qsizetype i = 0;
    while (i < nom.size()) {
        qsizetype j = i;
        while (j < nom.size() && !estSeparateur(nom[j]))
            ++j;
        const QString piece = nom.mid(i, j - i);
        i = j + 1;
        if (piece.isEmpty() || piece == u".")
            continue;
        if (piece == u"..")
            return false;
        pieces.push_back(piece);
    }
    return !pieces.isEmpty();
}

void ceder()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

bool Destination::ouvrir(std::string_view dossier)
{
    dossiers_.clear();
    racineWindows_ = std::string(dossier);
    while (!racineWindows_.empty() && (racineWindows_.back() == '\\' || racineWindows_.back() == '/'))
        racineWindows_.pop_back();
    racineLocale_ = chemins::versLocal(racineWindows_.empty() ? std::string_view("\\") : racineWindows_);
    if (racineLocale_.isEmpty())
        return false;
    racineLocale_ = QDir::cleanPath(racineLocale_);
    return QDir().mkpath(racineLocale_) && QFileInfo(racineLocale_).isDir();
}

bool Destination::dedans(const QString& local) const
{
    const QString propre = QDir::cleanPath(local);
    const QString prefixe = racineLocale_.endsWith(u'/') ? racineLocale_ : racineLocale_ + u'/';
    return propre.startsWith(prefixe) && propre.size() > prefixe.size();
}

// The folder made of the first `n` pieces. Names that Windows-1252 can spell
// go through the file-system layer, so that an existing folder is found
// whatever its case; other names (an archive may hold any Unicode name) are
// kept exactly as stored.
QString Destination::dossierLocal(const QStringList& pieces, qsizetype n)
{
    if (n <= 0)
        return racineLocale_;
    const QString cle = pieces.mid(0, n).join(u'/');
    auto it = dossiers_.find(cle);
    if (it != dossiers_.end())
        return it->second;
    const std::string windows = cp1252::fromUnicode(cle);
    QString local;
    if (cp1252::toUnicode(windows) == cle) {
        std::string relatif = windows;
        for (char& c : relatif) {
            if (c == '/')
                c = '\\';
        }
        local = chemins::versLocal(racineWindows_ + "\\" + relatif);
    } else {
        local = racineLocale_ + u'/' + cle;
    }
    if (!dedans(local))
        local.clear();
    dossiers_.emplace(cle, local);
    return local;
}

QString Destination::chemin(const QStringList& pieces)
{
    if (pieces.isEmpty())
        return {};
    const QString dossier = dossierLocal(pieces, pieces.size() - 1);
    if (dossier.isEmpty())
        return {};
    const QString local = dossier + u'/' + pieces.last();
    return dedans(local) ? local : QString();
}

bool Destination::creerDossier(const QStringList& pieces)
{
    const QString local = dossierLocal(pieces, pieces.size());
    if (local.isEmpty())
        return false;
    if (QFileInfo(local).isDir())
        return true;
    return QDir().mkpath(local) && QFileInfo(local).isDir();
}

FichierSortie::~FichierSortie()
{
    abandonner();
}

bool FichierSortie::ouvrir(const QString& cible)
{
    abandonner();
    cible_ = cible;
    const QString dossier = QFileInfo(cible).path();
    for (int essai = 0; essai < 8; ++essai) {
        const QString nom = QStringLiteral("%1/.tarvo-%2~")
                                .arg(dossier, QString::number(QRandomGenerator::global()->generate(), 16));
        fichier_.setFileName(nom);
        if (fichier_.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!QFileInfo::exists(nom))
            return false; // the folder refuses new files
    }
    return false;
}

bool FichierSortie::ecrire(const char* octets, qint64 n)
{
    return n == 0 || fichier_.write(octets, n) == n;
}

bool FichierSortie::terminer(const QDateTime& date)
{
    if (!fichier_.isOpen())
        return false;
    if (!fichier_.flush()) {
        abandonner();
        return false;
    }
    if (date.isValid()) {
        fichier_.setFileTime(date, QFileDevice::FileModificationTime);
        fichier_.setFileTime(date, QFileDevice::FileAccessTime);
    }
    fichier_.close();
    if (fichier_.error() != QFileDevice::NoError) {
        abandonner();
        return false;
    }
    const QByteArray de = QFile::encodeName(fichier_.fileName());
    const QByteArray vers = QFile::encodeName(cible_);
    if (std::rename(de.constData(), vers.constData()) != 0) {
        abandonner();
        return false;
    }
    fichier_.setFileName(QString());
    return true;
}

void FichierSortie::abandonner()
{
    if (fichier_.fileName().isEmpty())
        return;
    if (fichier_.isOpen())
        fichier_.close();
    QFile::remove(fichier_.fileName());
    fichier_.setFileName(QString());
}

} // namespace extraction
