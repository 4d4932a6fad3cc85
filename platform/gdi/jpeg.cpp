#include "platform/gdi/jpeg.h"

#include "platform/fs/repartition.h"
#include "platform/gdi/codecjpeg.h"
#include "platform/gdi/imagevierge.h"

#include <QColorSpace>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gdi
{

namespace
{

// A band of rows by a decoder of its own.
bool decoderBande(codecjpeg::Module& m, std::string_view octets, unsigned debut, unsigned fin, uchar* premier,
                  qsizetype pas)
{
    const std::unique_ptr<codecjpeg::Lecture> lecture = m.ouvrir(octets);
    return lecture && lecture->decoder(debut, fin, premier, pas);
}

// The first rows of `n` bands of a baseline file decoded at once. Each
// band's decoder first reads the rows above it through the entropy decoder
// alone, about half of a row's whole decode: the bands shrink down the
// picture so that all end together. Whole rows of MCUs, 16 pixels high.
std::vector<unsigned> bandesDecodage(unsigned hauteur, int n)
{
    constexpr double survol = 0.45;
    const double premiere = hauteur * survol / (1 - std::pow(1 - survol, n));
    std::vector<unsigned> debuts{0};
    for (int k = 1; k < n; ++k) {
        const double y = premiere * (1 - std::pow(1 - survol, k)) / survol;
        const unsigned d = unsigned(std::lround(y / 16)) * 16;
        if (d > debuts.back() && d < hauteur)
            debuts.push_back(d);
    }
    return debuts;
}

// The picture decoded in bands on the processors at hand (`bandes`: 0 as
// many as its size is worth, at most four: past them, the rows passed over
// cost nearly what the bands save), the first by the decoder that read the
// headers.
bool decoderParBandes(codecjpeg::Module& m, codecjpeg::Lecture& lecture, std::string_view octets, int bandes,
                      QImage& image)
{
    constexpr std::int64_t pixelsparbande = 1 << 19;
    const codecjpeg::Entete& entete = lecture.entete();
    const unsigned h = entete.hauteur;
    if (bandes <= 0)
        bandes = int(std::min<std::int64_t>(
            {QThread::idealThreadCount(), 4, std::int64_t(entete.largeur) * h / pixelsparbande}));
    const std::vector<unsigned> debuts =
        entete.progressif || bandes < 2 ? std::vector<unsigned>{0} : bandesDecodage(h, bandes);
    uchar* premier = image.bits();
    const qsizetype pas = image.bytesPerLine();
    const int n = int(debuts.size());
    return repartition::pourchaquereussi(n, 1, n, [&](int k) {
        const unsigned fin = k + 1 < n ? debuts[std::size_t(k) + 1] : h;
        return k == 0 ? lecture.decoder(0, fin, premier, pas)
                      : decoderBande(m, octets, debuts[std::size_t(k)], fin, premier, pas);
    });
}

} // namespace

QImage lireJpeg(std::string_view octets, int bandes)
{
    if (octets.size() < 3 || static_cast<unsigned char>(octets[0]) != 0xFF ||
        static_cast<unsigned char>(octets[1]) != 0xD8)
        return {};
    codecjpeg::Module* m = codecjpeg::module();
    if (!m)
        return {};
    const std::unique_ptr<codecjpeg::Lecture> lecture = m->ouvrir(octets);
    if (!lecture)
        return {};
    const codecjpeg::Entete& entete = lecture->entete();
    QImage image;
    if ((entete.composantes == 3 || entete.composantes == 1) && entete.sansExtras)
        image = imageAEcrire(int(entete.largeur), int(entete.hauteur), QImage::Format_BGR888);
    if (image.isNull() || !decoderParBandes(*m, *lecture, octets, bandes, image))
        return {};
    if (entete.jfif && entete.unite == 1) {
        image.setDotsPerMeterX(int(100. * entete.densiteX / 2.54));
        image.setDotsPerMeterY(int(100. * entete.densiteY / 2.54));
    } else if (entete.jfif && entete.unite == 2) {
        image.setDotsPerMeterX(int(100. * entete.densiteX));
        image.setDotsPerMeterY(int(100. * entete.densiteY));
    }
    return image;
}

namespace
{

// In a file written here: where the segment of marker `code` starts, and
// where it ends (for the start of scan, where its entropy-coded data
// starts); {0, 0} when the headers hold none before the scan.
std::pair<std::size_t, std::size_t> segment(const std::string& f, unsigned char code)
{
    std::size_t i = 2;
    while (i + 4 <= f.size() && static_cast<unsigned char>(f[i]) == 0xFF) {
        const std::size_t longueur =
            std::size_t(static_cast<unsigned char>(f[i + 2])) << 8 | static_cast<unsigned char>(f[i + 3]);
        const unsigned char ici = static_cast<unsigned char>(f[i + 1]);
        if (ici == code)
            return {i, i + 2 + longueur};
        if (ici == 0xDA)
            break;
        i += 2 + longueur;
    }
    return {0, 0};
}

// The picture in bands of rows encoded side by side, one restart interval
// each, joined into one file by restart markers: the coefficients are the
// ones a single pass gives (4:2:0 sampling keeps each 16-row band of MCUs
// to itself, and the prediction of DC starts again at each restart), so
// that the file decodes to the same pixels; only the DRI segment, the
// restart markers and the padding before them are added.
bool encoderParBandes(codecjpeg::Module& m, const QImage& image, int qualite, int hauteurbande,
                      std::string& octets)
{
    const int h = image.height();
    const int n = (h + hauteurbande - 1) / hauteurbande;
    const unsigned intervalle = unsigned((image.width() + 15) / 16) * unsigned(hauteurbande / 16);
    std::vector<std::string> bandes(static_cast<std::size_t>(n));
    const bool fait = repartition::pourchaquereussi(n, 1, n, [&](int k) {
        const int premiere = k * hauteurbande;
        return m.encoder(image, qualite, premiere, std::min(hauteurbande, h - premiere), intervalle,
                         bandes[std::size_t(k)]);
    });
    if (!fait)
        return false;
    // The first band's headers, the whole height in its frame header.
    std::string& tete = bandes[0];
    const std::size_t sof = segment(tete, 0xC0).first;
    if (sof == 0 || segment(tete, 0xDA).first == 0)
        return false;
    tete[sof + 5] = char(h >> 8);
    tete[sof + 6] = char(h & 0xFF);
    octets = std::move(tete);
    octets.resize(octets.size() - 2);
    for (int k = 1; k < n; ++k) {
        const std::string& b = bandes[std::size_t(k)];
        const std::size_t debut = segment(b, 0xDA).second;
        if (debut == 0 || b.size() < debut + 2)
            return false;
        octets += '\xFF';
        octets += char(0xD0 + ((k - 1) & 7));
        octets.append(b, debut, b.size() - 2 - debut);
    }
    octets += "\xFF\xD9";
    return true;
}

} // namespace

bool ecrireJpeg(const QImage& image, int qualite, std::string& octets, int bandes)
{
    const bool forme = image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB888;
    if (image.isNull() || !forme || !image.textKeys().isEmpty() || image.colorSpace().isValid())
        return false;
    codecjpeg::Module* m = codecjpeg::module();
    if (!m)
        return false;
    // Bands of whole MCU rows, large enough to be worth a thread, as many as
    // the processors at hand take (eight at most); a restart interval holds
    // 65,535 MCUs.
    constexpr std::int64_t pixelsparbande = 1 << 19;
    const int h = image.height(), mcuparligne = (image.width() + 15) / 16;
    if (bandes <= 0)
        bandes = int(std::min<std::int64_t>(
            {QThread::idealThreadCount(), 8, std::int64_t(image.width()) * h / pixelsparbande}));
    int hauteurbande = ((h + bandes - 1) / std::max(bandes, 1) + 15) / 16 * 16;
    hauteurbande = std::min(hauteurbande, 65535 / mcuparligne * 16);
    if (bandes < 2 || hauteurbande < 16 || hauteurbande >= h)
        return m->encoder(image, qualite, 0, h, 0, octets);
    return encoderParBandes(*m, image, qualite, hauteurbande, octets);
}

} // namespace gdi
