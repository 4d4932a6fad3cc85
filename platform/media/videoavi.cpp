/*
 * Records a film frame by frame, then converts it with an outside encoder. Init sizes the film
 * from a bitmap header and prepares two pictures: `cible_` receives the grab or the caller's
 * drawing, and AddFrame copies it into `trame_`, the film-sized frame handed to the AVI writer.
 * Conversion runs the encoder three times, to list its codecs, to describe the source and to
 * produce the film. The flag `cpm` links these parts: the Escape filter and Fileclose set it to
 * -1, and each encoder run is given a test of it.
 */
#include "platform/media/videoavi.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/media/conversionavi.h"
#include "platform/shell/processus.h"
#include "platform/text/cp1252.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

namespace media
{

namespace
{

// Width and height from the template's BITMAPINFOHEADER; false when the
// file is not a bitmap.
bool lireentetebmp(const std::string& modele, int& largeur, int& hauteur)
{
    QFile f(chemins::versLocal(modele));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The 14-byte file header and the 40-byte info header; a shorter file is refused before the
    // fields at 18 and 22 are read.
    const QByteArray o = f.read(14 + 40);
    if (o.size() < 54 || o[0] != 'B' || o[1] != 'M')
        return false;
    // A bitmap stored top-down has a negative height, so only the magnitude counts.
    largeur = std::abs(qFromLittleEndian<qint32>(o.constData() + 18));
    hauteur = std::abs(qFromLittleEndian<qint32>(o.constData() + 22));
    return largeur > 0 && hauteur > 0 && largeur <= 16384 && hauteur <= 16384;
}

// The 32 x 32 pointer picture: a dark grey arrow outline, white inside and
// around, its tip at the top-left pixel.
const QImage& fleche()
{
    // Drawn once, on first use, then shared by every frame.
    static const QImage image = [] {
        QImage i(32, 32, QImage::Format_RGB32);
        i.fill(Qt::white);
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(64, 64, 64));
        p.setBrush(Qt::white);
        const QPoint contour[] = {{0, 0}, {0, 16}, {4, 12}, {7, 18}, {9, 17}, {6, 11}, {10, 11}};
        p.drawPolygon(contour, 7);
        return i;
    }();
    return image;
}

std::string local(const std::string& chemin)
{
    return cp1252::fromUnicode(chemins::versLocal(chemin));
}

// The encoder's work file: a hidden name beside the destination, ending
// in ".avi" as the encoder chooses its format by the ending.
std::string travailconversion(const std::string& destination)
{
    // The folder is kept and a dot put before the name: "C:\films\a.avi" gives
    // "C:\films\.a.avi.partiel.avi". Staying in the same folder lets the later rename replace the
    // film without copying data.
    const std::size_t barre = destination.rfind('\\');
    const std::string dossier = barre == std::string::npos ? std::string() : destination.substr(0, barre + 1);
    const std::string nom = barre == std::string::npos ? destination : destination.substr(barre + 1);
    return dossier + "." + nom + ".partiel.avi";
}

// Escape pressed while the encoder runs asks it to stop.
class FiltreEchap : public QObject
{
public:
    // The filter sits on the application object, so it sees key presses for any window. It holds a
    // reference to the caller's flag, which must outlive it.
    explicit FiltreEchap(int16_t& cpm) : cpm_(cpm)
    {
        if (QCoreApplication* a = QCoreApplication::instance())
            a->installEventFilter(this);
    }
    ~FiltreEchap() override
    {
        if (QCoreApplication* a = QCoreApplication::instance())
            a->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
            cpm_ = -1;
        // The event is passed on, so Escape keeps its usual effect in the window that receives it.
        return false;
    }

private:
    int16_t& cpm_;
};

} // namespace

bool VideoAvi::grabpossible()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void VideoAvi::dessinerfleche(QImage& image, QPoint pointe)
{
    QPainter p(&image);
    // With a bitwise AND, white (255) leaves a pixel as it is, while the outline (64, 64, 64)
    // turns (200, 100, 50) into (64, 64, 0).
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(pointe, fleche());
}

bool VideoAvi::Init(const std::string& fichier, int32_t cadence)
{
    Fileclose();
    int largeur = 0, hauteur = 0;
    if (!lireentetebmp(modele, largeur, hauteur) || cadence <= 0)
        return false;
    // The writer is given 0 for raw frames, so a quality of 100 or more is mapped to it.
    if (!ecrivain_.ouvrir(fichier, largeur, hauteur, cadence, qualitevideo >= 100 ? 0 : qualitevideo))
        return false;
    // The frame starts black; in 1:1 mode, whatever a smaller grab does not cover stays black.
    trame_ = QImage(largeur, hauteur, QImage::Format_RGB32);
    trame_.fill(Qt::black);
    // The grab picture is replaced only when too small, so it may be larger than the grab and keep
    // its earlier content.
    if (cible_.width() < GrabWindowW || cible_.height() < GrabWindowH)
        cible_ = QImage(std::max(1, GrabWindowW), std::max(1, GrabWindowH), QImage::Format_RGB32);
    return true;
}

bool VideoAvi::AddFrame(int16_t mode)
{
    if (!ecrivain_.ouvert())
        return false;
    if (mode == 1) {
        if (!grabpossible())
            return false;
        if (QScreen* ecran = QGuiApplication::primaryScreen()) {
            // The pointer is made relative to the primary screen's corner, where the grab starts;
            // on a second monitor the arrow falls outside and is clipped.
            const QPoint pointe = QCursor::pos(ecran) - ecran->geometry().topLeft();
            cible_ = ecran->grabWindow(0, 0, 0, GrabWindowW, GrabWindowH)
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
            dessinerfleche(cible_, pointe);
        }
    }
    if (mode != 2 && !cible_.isNull()) {
        // Cuts the picture to the grab's size, since `cible_` may be larger. Mode 2 skips this
        // step and appends `trame_` unchanged.
        const QImage zone = cible_.copy(0, 0, GrabWindowW, GrabWindowH);
        QPainter p(&trame_);
        if (AviHD == 0)
            p.drawImage(QPoint(0, 0), zone);
        else
            p.drawImage(QPoint(0, 0),
                        zone.scaled(trame_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return ecrivain_.ajouter(trame_);
}

void VideoAvi::Fileclose()
{
    cpm = -1;
    ecrivain_.fermer();
}

bool VideoAvi::ConvertAvi(const std::string& source, const std::string& destination, int32_t cadence)
{
    // The flag rests at -1 after Fileclose and in a new object; without this reset the first
    // encoder run would be told to stop at once.
    cpm = 0;
    if (!fichiers::estFichier(source) || cadence <= 0)
        return false;
    // An older destination goes even if the encoder then proves missing, which is why
    // ConvertirOuCopier passes a work file here.
    if (fichiers::estFichier(destination))
        fichiers::supprimerFichier(destination);
    if (!QFileInfo(QString::fromStdString(encodeur)).isExecutable())
        return false;
    const FiltreEchap echap(cpm);
    processus::Options options;
    options.arreter = [this] { return cpm == -1; };
    options.delaiMs = 10000;
    const processus::Resultat liste = processus::executer(encodeur, {"-hide_banner", "-encoders"}, options);
    const std::string codec = choisircodec(liste.sortie);
    if (codec.empty())
        return false;
    // Only the text of this run is used, not its exit code: no output file is named, and the size
    // is read from the report.
    const processus::Resultat description =
        processus::executer(encodeur, {"-hide_banner", "-i", local(source)}, options);
    const TailleVideo taille = lirerapport(rapportapresentree(description.sortie));
    if (!taille.valide)
        return false;
    // The two queries had 10 seconds each; the conversion itself gets 10 minutes.
    options.delaiMs = 10 * 60 * 1000;
    const processus::Resultat conversion = processus::executer(
        encodeur, argumentsconversion(local(source), local(destination), taille, cadence, codec), options);
    cpm = 0;
    // An encoder that ended on an error (a full disk among others) made no film.
    return conversion.fin == processus::Fin::Terminee && conversion.codeSortie == 0;
}

bool VideoAvi::ConvertirOuCopier(const std::string& source, const std::string& destination, int32_t cadence,
                                 bool* copie)
{
    if (copie)
        *copie = false;
    // The encoder writes beside the destination; the film takes the older
    // one's place only once it is whole.
    const std::string travail = travailconversion(destination);
    // The order matters: the rename comes last, so a failed or empty conversion never touches the
    // existing film.
    const bool converti = ConvertAvi(source, travail, cadence) && fichiers::taille(travail) > 0 &&
                          std::rename(QFile::encodeName(chemins::versLocal(travail)).constData(),
                                      QFile::encodeName(chemins::versLocal(destination)).constData()) == 0;
    // Clears what a failed run left; after a successful rename the work name no longer exists.
    fichiers::supprimerFichier(travail);
    if (converti)
        return true;
    const bool fait = fichiers::copier(source, destination);
    if (copie)
        *copie = fait;
    return false;
}

} // namespace media
