/*
 * Turns colours, MIME types, GUID text, paths and picture files into the forms that drawing and
 * saving code needs. The conversions of plain values work on their arguments alone. The encoder
 * lookup reads a list built once per run, and the path lookup walks the disk folder by folder. The
 * packed route chains three steps that must stay in order: clear the work file, write the picture
 * there as BMP, pack it. That route depends on the temporary folder held in Module1 and leaves its
 * work file on disk.
 */
#include "graphics/gdiplusapi.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <vector>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"

namespace GDIPlusAPI
{

// Empty until the first sauvecbm that has a temporary folder; that call sets the path again each
// time, and the file stays after packing.
std::string fichiertravail;

namespace
{

// Lets queued window events and timers run once before the caller goes on.
void traiterMessages()
{
    // Skipped when no application object exists. Otherwise queued handlers run before the caller
    // returns, so shared state such as fichiertravail may have changed by then.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The encoders in their usual order, those the platform can write.
const std::vector<Encodeur>& encodeurs()
{
    // Built on the first call and kept, so the positions stay the same for the rest of the run.
    static const std::vector<Encodeur> liste = [] {
        const std::pair<const char*, const char*> connus[] = {{"image/bmp", "bmp"},
                                                              {"image/jpeg", "jpeg"},
                                                              {"image/gif", "gif"},
                                                              {"image/tiff", "tiff"},
                                                              {"image/png", "png"}};
        const QList<QByteArray> ecrits = QImageWriter::supportedImageFormats();
        std::vector<Encodeur> l;
        // Formats that cannot be written leave no gap: were gif and tiff both absent, png would
        // move from position 5 to 3.
        for (const auto& [mime, format] : connus)
            if (ecrits.contains(QByteArray(format)))
                l.push_back({mime, format});
        return l;
    }();
    return liste;
}

} // namespace

uint32_t convertitargb(int32_t couleur, uint8_t alpha)
{
    const uint32_t c = static_cast<uint32_t>(couleur);
    // The masks swap the lowest and third bytes and leave green in place; the top byte is picked
    // by none of them. With alpha 255, &H00FF8040 gives FF4080FF.
    return (uint32_t(alpha) << 24) | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

int32_t chercheencodeur(std::string_view mime, Encodeur& encodeur)
{
    const std::string voulu = cp1252::lower(mime);
    const auto& liste = encodeurs();
    for (size_t i = 0; i < liste.size(); ++i)
        if (cp1252::lower(liste[i].mime) == voulu) {
            encodeur = liste[i];
            return static_cast<int32_t>(i + 1);
        }
    return -1;
}

std::array<uint8_t, 16> lireclsid(std::string_view texte)
{
    // Stays all zero until the whole text has been read, so a failure halfway never returns a
    // partly filled GUID.
    std::array<uint8_t, 16> guid{};
    // {8-4-4-4-12}: 38 characters.
    if (texte.size() != 38 || texte.front() != '{' || texte.back() != '}' || texte[9] != '-' ||
        texte[14] != '-' || texte[19] != '-' || texte[24] != '-')
        return guid;
    std::array<uint8_t, 16> octets{}; // in text order
    size_t n = 0;
    for (size_t i = 1; i + 1 < texte.size(); ++i) {
        if (texte[i] == '-')
            continue;
        const int haut = numtext::chiffreHexa(texte[i]),
                  bas = i + 1 < texte.size() ? numtext::chiffreHexa(texte[i + 1]) : -1;
        // Both digits of a pair must lie in the same group; a pair cut by a hyphen rejects the
        // text.
        if (haut < 0 || bas < 0 || texte[i + 1] == '-' || n >= 16)
            return guid;
        octets[n++] = uint8_t(haut * 16 + bas);
        // Steps over the second digit of the pair; the loop's own increment then moves to the next
        // pair.
        ++i;
    }
    if (n != 16)
        return guid;
    // The first group is a 32-bit number, the next two 16-bit ones.
    const int ordre[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    // For a first group 1D5BE4B5 the text bytes are 1D 5B E4 B5; positions 3, 2, 1, 0 store B5 E4
    // 5B 1D. The last eight bytes keep their text order.
    for (int i = 0; i < 16; ++i)
        guid[size_t(i)] = octets[size_t(ordre[i])];
    return guid;
}

int32_t bornerentier(int32_t valeur, int32_t bas, int32_t haut)
{
    // The low bound is tested first, which decides the result when the bounds are crossed: with
    // 100 and 99, 50 gives 100 and 150 gives 99.
    if (valeur < bas)
        return bas;
    if (valeur > haut)
        return haut;
    return valeur;
}

std::string allongechemin(std::string& chemin)
{
    std::erase(chemin, '"');
    // The first two characters, such as a drive "C:", are taken as given and not looked up.
    std::string resultat = chemin.substr(0, 2);
    size_t separateur = 2; // position 3, counted from 0
    // The name stored on disk of the first entry matching `nom` in `dossier`.
    auto chercher = [](const std::string& dossier, std::string_view nom,
                       fichiers::Sorte sorte) -> std::string {
        if (nom.empty())
            return {};
        const auto trouves = fichiers::lister(dossier, nom, sorte, true);
        return trouves.empty() ? std::string() : trouves.front();
    };
    for (size_t i = 3; i < chemin.size(); ++i) {
        if (chemin[i] != '\\')
            continue;
        // The text between two separators: in "C:\ab\c", separateur 2 and i 5 give "ab". A doubled
        // backslash gives an empty name, which ends in "".
        const std::string_view composant =
            std::string_view(chemin).substr(separateur + 1, i - separateur - 1);
        const std::string trouve = chercher(resultat + "\\", composant, fichiers::Sorte::Tout);
        // A name that exists but is a file cannot have anything below it, so the search stops here
        // too.
        if (trouve.empty() || !fichiers::estDossier(resultat + "\\" + trouve))
            return {};
        resultat += "\\" + trouve;
        separateur = i;
    }
    // The last component may be a file or a folder. The min keeps substr in range for a path under
    // three characters; such a path, or one ending in a backslash, has an empty last name and
    // returns "".
    const std::string trouve =
        chercher(resultat + "\\", std::string_view(chemin).substr(std::min(separateur + 1, chemin.size())),
                 fichiers::Sorte::Tout);
    if (trouve.empty())
        return {};
    return cp1252::lower(resultat + "\\" + trouve);
}

void sauvebmp(std::string_view source, std::string_view cible)
{
    QImageReader lecteur(chemins::versLocal(source));
    // The pixels are taken as stored, with no rotation or mirroring from the picture's metadata.
    lecteur.setAutoTransform(false);
    const QImage image = lecteur.read();
    if (image.isNull())
        return;
    // The BMP is encoded in memory first, so a failed encoding leaves the target untouched.
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!QImageWriter(&tampon, "bmp").write(image))
        return;
    fichiers::ecrire(cible, std::string_view(octets.constData(), size_t(octets.size())));
}

void decompressecbm(std::string_view entree, std::string_view sortie)
{
    packer::decompresser(entree, sortie);
    traiterMessages();
}

void sauvecbm(std::string_view source, std::string_view cible)
{
    // Without a temporary folder nothing is done: neither fichiertravail nor the target changes.
    if (Module1::dossiertemporaire.empty())
        return;
    fichiertravail = Module1::dossiertemporaire + "\\image.bmp";
    // sauvebmp writes nothing for an unreadable source. Without this removal the picture of an
    // earlier call would still be there and be packed under the new name.
    if (fichiers::existe(fichiertravail))
        fichiers::supprimerFichier(fichiertravail);
    sauvebmp(source, fichiertravail);
    packer::compresser(fichiertravail, cible);
    traiterMessages();
}

} // namespace GDIPlusAPI
