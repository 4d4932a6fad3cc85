// EcrivainAvi: writes a RIFF AVI film of one video stream, frame by frame:
// uncompressed 24-bit frames, or Motion JPEG at a quality 1..100. The
// headers' counts are written when the film ends.
#pragma once

#include <QFile>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace media
{

class EcrivainAvi
{
public:
    ~EcrivainAvi() { fermer(); }
    // A Windows-style path; qualite 0 for uncompressed frames. False when
    // the file cannot be created or the size is empty.
    bool ouvrir(const std::string& chemin, int largeur, int hauteur, int imagesparseconde, int qualite);
    // Appends a frame (the image's top-left corner at the film's size).
    bool ajouter(const QImage& image);
    // Writes the index and the counts, and closes the file.
    void fermer();
    bool ouvert() const { return fichier_.isOpen(); }
    int32_t images() const { return images_; }

private:
    struct Entree {
        uint32_t decalage, taille;
    };
    QFile fichier_;
    int largeur_ = 0, hauteur_ = 0, cadence_ = 1, qualite_ = 0;
    int32_t images_ = 0;
    uint32_t plusgrande_ = 0;
    qint64 debutmovi_ = 0;
    std::vector<Entree> index_;
};

} // namespace media
