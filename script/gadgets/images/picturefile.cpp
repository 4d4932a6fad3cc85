// PICTUREFILE: converts picture files between .bmp, .jpg, .png, .gif and
// the packed bitmap .cbm (a BMP file packed whole), sets the JPEG quality
// of those conversions, and saves or loads the picture of a drawing
// surface or the sheet as .bmp or .cbm. Every written file replaces its
// target only once complete: a refused or failed conversion leaves an
// older target as it was and answers 0.
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include <array>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/images/sauveurimages.h"
#include "script/gadgets/outilsimages.h"
#include "script/instructions/images_fichiers.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

// How a conversion writes its target.
enum class Maniere { Encoder, Deballer, Emballer, EncoderEmballer };

struct Conversion {
    const char* source;
    const char* cible;
    Maniere maniere;
    int16_t format; // of Encoder: 1 BMP, 2 JPEG, 3 PNG, 4 GIF
};

// The conversions by code; PICTUREFILE E chooses among 0..15 by extensions.
constexpr std::array<Conversion, 20> conversions = {{
    {".jpg", ".bmp", Maniere::Encoder, 1},         {".png", ".bmp", Maniere::Encoder, 1},
    {".gif", ".bmp", Maniere::Encoder, 1},         {".cbm", ".bmp", Maniere::Deballer, 1},
    {".bmp", ".jpg", Maniere::Encoder, 2},         {".png", ".jpg", Maniere::Encoder, 2},
    {".gif", ".jpg", Maniere::Encoder, 2},         {".cbm", ".jpg", Maniere::Encoder, 2},
    {".bmp", ".png", Maniere::Encoder, 3},         {".jpg", ".png", Maniere::Encoder, 3},
    {".gif", ".png", Maniere::Encoder, 3},         {".cbm", ".png", Maniere::Encoder, 3},
    {".bmp", ".gif", Maniere::Encoder, 4},         {".jpg", ".gif", Maniere::Encoder, 4},
    {".png", ".gif", Maniere::Encoder, 4},         {".cbm", ".gif", Maniere::Encoder, 4},
    {".bmp", ".cbm", Maniere::Emballer, 0},        {".jpg", ".cbm", Maniere::EncoderEmballer, 0},
    {".png", ".cbm", Maniere::EncoderEmballer, 0}, {".gif", ".cbm", Maniere::EncoderEmballer, 0},
}};

// A picture as the bytes of a BMP file.
std::string octetsbmp(const QImage& image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "BMP");
    if (image.isNull() || !ecrivain.write(image.convertToFormat(QImage::Format_RGB32)))
        return {};
    return std::string(octets.constData(), static_cast<std::size_t>(octets.size()));
}

// Packs a picture as .cbm into the target.
bool emballer(const QImage& image, const std::string& cible)
{
    const std::string bmp = octetsbmp(image);
    std::string paquet;
    return !bmp.empty() && packer::compresserOctets(bmp, paquet) && fichiers::ecrire(cible, paquet);
}

bool convertir(const Conversion& c, const std::string& source, const std::string& cible)
{
    std::string octets, sortie;
    switch (c.maniere) {
    case Maniere::Encoder:
        return sauveimage(lireimage(source), cible, c.format, qualitejpeg);
    case Maniere::Deballer:
        return fichiers::lire(source, octets) && packer::decompresserOctets(octets, sortie) &&
               fichiers::ecrire(cible, sortie);
    case Maniere::Emballer:
        return fichiers::lire(source, octets) && packer::compresserOctets(octets, sortie) &&
               fichiers::ecrire(cible, sortie);
    case Maniere::EncoderEmballer:
        return emballer(lireimage(source), cible);
    }
    return false;
}

bool correspond(const Conversion& c, const std::string& source, const std::string& cible)
{
    return images::extension(source) == c.source && images::extension(cible) == c.cible;
}

// Whether two paths name one file (as the file system resolves them).
bool memefichier(const std::string& a, const std::string& b)
{
    const QFileInfo fa(chemins::versLocal(a)), fb(chemins::versLocal(b));
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

// B: the conversion of the code, when the extensions are those of its row.
void parcode()
{
    std::string source, cible;
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    const auto code = static_cast<std::size_t>(borner(std::trunc(valnum), 0, 19));
    if (!gadgets::texte(source) || !gadgets::texte(cible) || !gadgets::nombres(1))
        return;
    const bool supprimer = gadgets::drapeau(tabargs[0]);
    source = images::chemin(source);
    cible = images::chemin(cible);
    bool fait = false;
    if (cheminpermis(source) && cheminpermis(cible) && images::estfichier(source) &&
        correspond(conversions[code], source, cible))
        fait = convertir(conversions[code], source, cible);
    if (fait && supprimer)
        fichiers::supprimerFichier(source);
    gadgets::rendre(gadgets::oui(fait));
}

// E: the conversion the pair of extensions names, or a copy between equal
// extensions. A source that is its own target is refused.
void parextensions()
{
    std::string source, cible;
    if (!gadgets::texte(source) || !gadgets::texte(cible))
        return;
    source = images::chemin(source);
    cible = images::chemin(cible);
    bool fait = false;
    if (cheminpermis(source) && cheminpermis(cible) && images::estfichier(source) &&
        !memefichier(source, cible)) {
        ceder(0);
        bool trouve = false;
        for (std::size_t i = 0; i < 16 && !trouve; ++i) {
            if (!correspond(conversions[i], source, cible))
                continue;
            trouve = true;
            fait = convertir(conversions[i], source, cible);
        }
        if (!trouve && images::extension(source) == images::extension(cible))
            fait = fichiers::copier(source, cible);
        ceder(0);
    }
    gadgets::rendre(gadgets::oui(fait));
}

// C and F read a target and a path; the target's picture with what was
// drawn on it is written as .bmp (C) or .cbm (F).
void sauver(bool paquet)
{
    std::string chemin;
    if (!gadgets::nombres(1) || !gadgets::texte(chemin))
        return;
    const int cible = static_cast<int>(borner(tabargs[0], 0, 25));
    chemin = images::chemin(chemin, true);
    bool fait = false;
    forms::DrawSurface* s = images::surface(cible);
    if (s && cheminpermis(chemin) && images::extension(chemin) == (paquet ? ".cbm" : ".bmp")) {
        const QImage image = s->image();
        fait = paquet ? emballer(image, chemin) : sauveimage(image, chemin, 1, 75);
        if (paquet)
            ceder(0);
    }
    gadgets::rendre(gadgets::oui(fait));
}

// D and G: a .bmp or a .cbm file becomes the target's picture.
void charger(bool paquet)
{
    std::string chemin;
    if (!gadgets::nombres(1) || !gadgets::texte(chemin))
        return;
    const int cible = static_cast<int>(borner(tabargs[0], 0, 25));
    chemin = images::chemin(chemin, true);
    forms::DrawSurface* s = images::surface(cible);
    if (!s || !cheminpermis(chemin) || images::extension(chemin) != (paquet ? ".cbm" : ".bmp") ||
        !images::estfichier(chemin))
        return;
    const QImage image = images::charger(chemin);
    if (paquet)
        ceder(0);
    if (!image.isNull())
        images::fixerimage(*s, image);
}

} // namespace

void execpicturefile()
{
    switch (lirelettre()) {
    case 'A':
        lireoperande(modenombre);
        if (etatexec == 0)
            qualitejpeg = static_cast<int16_t>(borner(std::trunc(valnum), 10, 100));
        break;
    case 'B':
        parcode();
        break;
    case 'C':
        sauver(false);
        break;
    case 'D':
        charger(false);
        break;
    case 'E':
        parextensions();
        break;
    case 'F':
        sauver(true);
        break;
    case 'G':
        charger(true);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
