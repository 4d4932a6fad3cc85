// Made-up folder trees for the benchmarks that pack them: records of
// numbers, photograph-like JPEG pictures and texts in nested folders.
#pragma once

#include "bench/support/contenus.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cmath>
#include <random>

namespace banc
{

// Records of numbers and a little noise: compressible, less than text.
inline QByteArray binaire(std::mt19937& alea, qint64 taille)
{
    QByteArray b;
    b.reserve(taille + 16);
    while (b.size() < taille) {
        const quint32 v = alea() % 5000;
        b.append(reinterpret_cast<const char*>(&v), 4);
        b.append(static_cast<char>(alea()));
    }
    b.truncate(taille);
    return b;
}

// A photograph-like picture: gradients and noise, saved as JPEG.
inline QByteArray jpeg(std::mt19937& alea, int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    const int a = static_cast<int>(alea() % 255), b = static_cast<int>(alea() % 255);
    for (int y = 0; y < hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < largeur; ++x) {
            const int bruit = static_cast<int>(alea() % 64);
            ligne[x] = qRgb((x + a + bruit) % 256, (y + b + bruit) % 256, (x * y / 64 + bruit) % 256);
        }
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPG", 85);
    return octets;
}

inline void ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(octets);
}

// `nombre` files in nested folders (12 projects of 5 folders), a third of
// each kind (text, JPEG pictures, binary records), to about `cible` bytes
// in all, and 20 empty folders.
inline qint64 genererArbre(const QString& racine, qint64 cible, int nombre = 3000)
{
    std::mt19937 alea(42);
    qint64 total = 0;
    const qint64 parFichier = cible / nombre;
    for (int n = 0; n < nombre; ++n) {
        const QString dossier = QStringLiteral("%1/projet-%2/%3").arg(racine).arg(n % 12).arg(n % 5);
        QByteArray octets;
        QString nom;
        switch (n % 3) {
        case 0:
            octets = texte(alea, parFichier / 2 + alea() % parFichier);
            nom = QStringLiteral("note-%1.txt").arg(n);
            break;
        case 1: {
            // Pictures of about parFichier bytes.
            const int cote = static_cast<int>(std::sqrt(static_cast<double>(parFichier) * 1.6));
            octets = jpeg(alea, cote + static_cast<int>(alea() % 40), cote);
            nom = QStringLiteral("photo-%1.jpg").arg(n);
            break;
        }
        default:
            octets = binaire(alea, parFichier / 2 + alea() % parFichier);
            nom = QStringLiteral("table-%1.dat").arg(n);
            break;
        }
        ecrire(dossier + "/" + nom, octets);
        total += octets.size();
    }
    for (int i = 0; i < 20; ++i)
        QDir().mkpath(QStringLiteral("%1/vides/dossier-%2").arg(racine).arg(i));
    return total;
}

} // namespace banc
