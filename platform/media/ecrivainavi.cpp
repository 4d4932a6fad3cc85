/*
 * Builds the film front to back in one file: a 224-byte header, one chunk per frame, then the
 * index. ouvrir writes the header with placeholders for what is not yet known, ajouter appends
 * chunks and notes the place and size of each in memory, and fermer turns those notes into the
 * index and patches the header. qualite_, fixed at opening, chooses raw or JPEG frames and so the
 * chunk names, which must agree between frames and index.
 */
#include "platform/media/ecrivainavi.h"

#include <QBuffer>
#include <QPainter>
#include <cstring>

#include "platform/fs/chemins.h"

namespace media
{

namespace
{

// Offsets in the file of the fields patched when the film ends.
constexpr qint64 tailleriff = 4, imagesavih = 48, tampavih = 60, longueurstrh = 140, tampstrh = 144,
                 taillemovi = 216;

void mot(QByteArray& b, uint32_t v)
{
    b.append(reinterpret_cast<const char*>(&v), 4);
}
void mot16(QByteArray& b, uint16_t v)
{
    b.append(reinterpret_cast<const char*>(&v), 2);
}
void code(QByteArray& b, const char* c)
{
    b.append(c, 4);
}

void patcher(QFile& f, qint64 p, uint32_t v)
{
    f.seek(p);
    f.write(reinterpret_cast<const char*>(&v), 4);
}

// The image must be in a 32-bit format and at least largeur by hauteur, since its rows are read as
// QRgb without a check.
QByteArray trame24(const QImage& image, int largeur, int hauteur)
{
    // Rows of a DIB are padded to a multiple of 4 bytes: a width of 5 gives 15, rounded up to 16.
    const int ligne = (largeur * 3 + 3) & ~3;
    QByteArray d(ligne * hauteur, '\0');
    for (int y = 0; y < hauteur; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // A DIB of positive height is stored bottom row first, so source row 0 lands in the last
        // row.
        char* dst = d.data() + qsizetype(hauteur - 1 - y) * ligne;
        for (int x = 0; x < largeur; ++x) {
            dst[3 * x] = char(qBlue(src[x]));
            dst[3 * x + 1] = char(qGreen(src[x]));
            dst[3 * x + 2] = char(qRed(src[x]));
        }
    }
    return d;
}

} // namespace

bool EcrivainAvi::ouvrir(const std::string& chemin, int largeur, int hauteur, int imagesparseconde,
                         int qualite)
{
    // Finishes a film still open before the fields below are reset, because fermer needs its index
    // and quality.
    fermer();
    if (largeur <= 0 || hauteur <= 0)
        return false;
    largeur_ = largeur;
    hauteur_ = hauteur;
    cadence_ = std::max(1, imagesparseconde);
    qualite_ = qualite;
    images_ = 0;
    plusgrande_ = 0;
    index_.clear();
    fichier_.setFileName(chemins::versLocal(chemin));
    if (!fichier_.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    const bool mjpg = qualite_ != 0;
    const uint32_t image = uint32_t((largeur * 3 + 3) & ~3) * uint32_t(hauteur);
    QByteArray h;
    code(h, "RIFF");
    mot(h, 0);
    code(h, "AVI ");
    code(h, "LIST");
    mot(h, 192);
    code(h, "hdrl");
    code(h, "avih");
    mot(h, 56);
    // Microseconds per frame: 25 images a second give 40000.
    mot(h, 1000000u / uint32_t(cadence_));
    mot(h, image * uint32_t(cadence_));
    mot(h, 0);
    mot(h, 0x10); // has an index
    mot(h, 0);    // frames (patched)
    mot(h, 0);
    mot(h, 1);
    mot(h, 0); // largest frame (patched)
    mot(h, uint32_t(largeur));
    mot(h, uint32_t(hauteur));
    for (int i = 0; i < 4; ++i)
        mot(h, 0);
    code(h, "LIST");
    mot(h, 116);
    code(h, "strl");
    code(h, "strh");
    mot(h, 56);
    code(h, "vids");
    code(h, mjpg ? "MJPG" : "DIB ");
    mot(h, 0);
    mot(h, 0);
    mot(h, 0);
    mot(h, 1);                  // scale
    mot(h, uint32_t(cadence_)); // rate
    mot(h, 0);
    mot(h, 0); // length (patched)
    mot(h, 0); // largest frame (patched)
    mot(h, mjpg ? uint32_t(qualite_) * 100 : 0xFFFFFFFFu);
    mot(h, 0);
    mot16(h, 0);
    mot16(h, 0);
    mot16(h, uint16_t(largeur));
    mot16(h, uint16_t(hauteur));
    code(h, "strf");
    mot(h, 40);
    mot(h, 40);
    mot(h, uint32_t(largeur));
    mot(h, uint32_t(hauteur));
    mot16(h, 1);
    mot16(h, 24);
    if (mjpg)
        code(h, "MJPG");
    else
        mot(h, 0);
    mot(h, image);
    for (int i = 0; i < 4; ++i)
        mot(h, 0);
    code(h, "LIST");
    mot(h, 4); // patched
    code(h, "movi");
    // Position of the "movi" word, 220. Index offsets count from it, so the first frame's offset
    // is 4.
    debutmovi_ = h.size() - 4;
    if (fichier_.write(h) != h.size()) {
        fichier_.close();
        return false;
    }
    return true;
}

bool EcrivainAvi::ajouter(const QImage& source)
{
    if (!fichier_.isOpen())
        return false;
    QImage image(largeur_, hauteur_, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The block ends the painter before the image's pixels are read or encoded.
        QPainter p(&image);
        p.drawImage(0, 0, source);
    }
    QByteArray donnees;
    if (qualite_ == 0) {
        donnees = trame24(image, largeur_, hauteur_);
    } else {
        QBuffer b(&donnees);
        b.open(QIODevice::WriteOnly);
        image.save(&b, "JPG", qualite_);
    }
    QByteArray c;
    code(c, qualite_ == 0 ? "00db" : "00dc");
    mot(c, uint32_t(donnees.size()));
    c.append(donnees);
    // RIFF chunks are aligned to even lengths: 1001 bytes of data get one pad byte, which neither
    // the chunk's size nor the index counts.
    if (donnees.size() & 1)
        c.append('\0');
    const qint64 ou = fichier_.size();
    fichier_.seek(ou);
    if (fichier_.write(c) != c.size())
        return false;
    index_.push_back({uint32_t(ou - debutmovi_), uint32_t(donnees.size())});
    plusgrande_ = std::max(plusgrande_, uint32_t(donnees.size()));
    ++images_;
    return true;
}

void EcrivainAvi::fermer()
{
    if (!fichier_.isOpen())
        return;
    // Taken before the index is written, since the "movi" list ends where the index starts.
    const qint64 finmovi = fichier_.size();
    QByteArray idx;
    code(idx, "idx1");
    mot(idx, uint32_t(index_.size() * 16));
    for (const Entree& e : index_) {
        code(idx, qualite_ == 0 ? "00db" : "00dc");
        mot(idx, 0x10);
        mot(idx, e.decalage);
        mot(idx, e.taille);
    }
    fichier_.seek(finmovi);
    fichier_.write(idx);
    const uint32_t total = uint32_t(fichier_.size());
    // A RIFF size leaves out the 8 bytes of its own name and size field.
    patcher(fichier_, tailleriff, total - 8);
    patcher(fichier_, imagesavih, uint32_t(images_));
    // The 8 bytes added are the name and size that precede the largest frame's data.
    patcher(fichier_, tampavih, plusgrande_ + 8);
    patcher(fichier_, longueurstrh, uint32_t(images_));
    patcher(fichier_, tampstrh, plusgrande_ + 8);
    patcher(fichier_, taillemovi, uint32_t(finmovi - debutmovi_ - 4 + 4));
    fichier_.close();
}

} // namespace media
