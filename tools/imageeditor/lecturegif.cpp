#include "tools/imageeditor/lecturegif.h"

#include "platform/gdi/imagevierge.h"

#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Module1
{

namespace
{

int lire16(const uint8_t* p)
{
    return p[0] | (p[1] << 8);
}

// Skips the sub-blocks from `i` up to and past their empty terminator;
// false when the file ends first.
bool sautersousblocs(const uint8_t* d, std::size_t n, std::size_t& i)
{
    for (;;) {
        if (i >= n)
            return false;
        const std::size_t t = d[i++];
        if (t == 0)
            return true;
        if (n - i < t)
            return false;
        i += t;
    }
}

// The frame's compressed stream, its sub-blocks put end to end. `coupe`
// when the file ends before their terminator.
std::vector<uint8_t> flux(const uint8_t* d, std::size_t n, std::size_t i, bool& coupe)
{
    std::vector<uint8_t> f;
    f.reserve(n - i);
    coupe = false;
    for (;;) {
        if (i >= n) {
            coupe = true;
            return f;
        }
        const std::size_t t = d[i++];
        if (t == 0)
            return f;
        const std::size_t pris = std::min(t, n - i);
        f.insert(f.end(), d + i, d + i + pris);
        i += pris;
        if (pris < t) {
            coupe = true;
            return f;
        }
    }
}

// The LZW stream of `taillemin`-bit colour indices decoded into `sortie`,
// the first `capacite` of them kept; the number decoded (kept or not), or
// -1 for a damaged stream. The decoding stops at the end code or where the
// data ends, a code cut in two being dropped.
int64_t decompresser(const std::vector<uint8_t>& f, int taillemin, uint8_t* sortie, std::size_t capacite)
{
    static constexpr int maxcodes = 4096;
    uint16_t prefixe[maxcodes];
    uint8_t suffixe[maxcodes], premier[maxcodes];
    uint16_t longueur[maxcodes];
    const int effacer = 1 << taillemin, fin = effacer + 1;
    for (int c = 0; c < effacer; ++c) {
        suffixe[c] = premier[c] = uint8_t(c);
        longueur[c] = 1;
        prefixe[c] = 0;
    }
    int taille = taillemin + 1, suivant = effacer + 2, ancien = -1;
    uint64_t accu = 0;
    int bits = 0;
    std::size_t lu = 0, ecrits = 0;
    const std::size_t total = f.size();
    for (;;) {
        if (bits < taille) {
            // Up to seven bytes at once where the stream holds them.
            if (total - lu >= 8) {
                uint64_t mot;
                std::memcpy(&mot, f.data() + lu, 8);
                const int pris = (63 - bits) >> 3;
                accu |= (pris == 8 ? mot : mot & ((uint64_t(1) << (pris * 8)) - 1)) << bits;
                bits += pris * 8;
                lu += std::size_t(pris);
            } else {
                while (bits < taille && lu < total) {
                    accu |= uint64_t(f[lu++]) << bits;
                    bits += 8;
                }
                if (bits < taille)
                    return int64_t(ecrits);
            }
        }
        const int code = int(accu & ((uint64_t(1) << taille) - 1));
        accu >>= taille;
        bits -= taille;
        if (code == effacer) {
            taille = taillemin + 1;
            suivant = effacer + 2;
            ancien = -1;
            continue;
        }
        if (code == fin)
            return int64_t(ecrits);
        if (ancien < 0) {
            if (code > effacer)
                return -1;
            if (ecrits < capacite)
                sortie[ecrits] = uint8_t(code);
            ++ecrits;
            ancien = code;
            continue;
        }
        if (code > suivant || (code == suivant && suivant >= maxcodes))
            return -1;
        const int source = code < suivant ? code : ancien;
        const std::size_t l = longueur[source], lt = l + (code == suivant ? 1 : 0);
        const uint8_t tete = premier[source];
        // A string past the kept indices is only counted; one across their
        // end is written aside, then its kept part copied.
        uint8_t aside[maxcodes + 1];
        const std::size_t place = ecrits < capacite ? capacite - ecrits : 0;
        if (place > 0) {
            uint8_t* const debut = place >= lt ? sortie + ecrits : aside;
            uint8_t* p = debut + l - 1;
            int c = source;
            while (c >= effacer) {
                *p-- = suffixe[c];
                c = prefixe[c];
            }
            *p = uint8_t(c);
            if (code == suivant)
                debut[l] = tete;
            if (debut == aside)
                std::memcpy(sortie + ecrits, aside, place);
        }
        ecrits += lt;
        if (suivant < maxcodes) {
            prefixe[suivant] = uint16_t(ancien);
            suffixe[suivant] = tete;
            premier[suivant] = premier[ancien];
            longueur[suivant] = uint16_t(longueur[ancien] + 1);
            if (++suivant == (1 << taille) && taille < 12)
                ++taille;
        }
        ancien = code;
    }
}

struct Bgr {
    uint8_t b, g, r;
};

} // namespace

QImage liregifdirect(std::string_view o)
{
    const auto* d = reinterpret_cast<const uint8_t*>(o.data());
    const std::size_t n = o.size();
    if (n < 13 || (std::memcmp(d, "GIF87a", 6) != 0 && std::memcmp(d, "GIF89a", 6) != 0))
        return {};
    int ecranl = lire16(d + 6), ecranh = lire16(d + 8);
    const bool globale = d[10] & 0x80;
    const int couleursglobales = 2 << (d[10] & 7);
    const int fond = globale ? d[11] : -1;
    std::size_t i = 13;
    const uint8_t* carteglobale = nullptr;
    if (globale) {
        if (n - i < std::size_t(couleursglobales) * 3)
            return {};
        carteglobale = d + i;
        i += std::size_t(couleursglobales) * 3;
    }
    // The extensions before the first frame: only the graphic control one
    // matters (its transparent colour), the others are passed over.
    int transparente = -1;
    for (;;) {
        if (i >= n)
            return {};
        const uint8_t introducteur = d[i++];
        if (introducteur == ',')
            break;
        if (introducteur != '!' || i >= n)
            return {};
        const uint8_t etiquette = d[i++];
        if (etiquette == 0xf9) {
            if (n - i < 5 || d[i] != 4)
                return {};
            transparente = d[i + 1] & 1 ? d[i + 4] : -1;
            i += 5;
        } else if (etiquette == 0xff && (i >= n || d[i] == 0)) {
            return {};
        }
        if (!sautersousblocs(d, n, i))
            return {};
    }
    if (n - i < 9)
        return {};
    const int gauche = lire16(d + i), haut = lire16(d + i + 2);
    const int largeur = lire16(d + i + 4), hauteur = lire16(d + i + 6);
    const uint8_t drapeaux = d[i + 8];
    i += 9;
    // A screen out of all proportion to the frame is not believed.
    if (ecranl / 10 > std::max(largeur, 16384))
        ecranl = -1;
    if (ecranh / 10 > std::max(hauteur, 16384))
        ecranh = -1;
    if (ecranl <= 0)
        ecranl = gauche + largeur;
    if (ecranh <= 0)
        ecranh = haut + hauteur;
    const uint64_t pixels = uint64_t(ecranl) * uint64_t(ecranh);
    const uint64_t limite = uint64_t(std::max(0, QImageReader::allocationLimit())) * 1024 * 1024;
    if (ecranl <= 0 || ecranh <= 0 || largeur == 0 || hauteur == 0 || pixels >= 16384ull * 16384ull ||
        (limite != 0 && pixels * 4 >= limite))
        return {};
    const bool locale = drapeaux & 0x80, entrelacee = drapeaux & 0x40;
    const int couleurs = locale ? 2 << (drapeaux & 7) : couleursglobales;
    const bool pleine = gauche == 0 && haut == 0 && largeur >= ecranl && hauteur >= ecranh;
    // Qt's reader fills the screen around a frame before it reads the
    // frame's own table, from that table: nothing to follow there.
    if (locale && !pleine && (transparente >= 0 || fond >= 0))
        return {};
    const uint8_t* carte = carteglobale;
    if (locale) {
        if (n - i < std::size_t(couleurs) * 3)
            return {};
        carte = d + i;
        i += std::size_t(couleurs) * 3;
    }
    if (carte == nullptr || i >= n)
        return {};
    const int taillemin = d[i++];
    if (taillemin < 2 || taillemin > 8)
        return {};
    bool coupe = false;
    const std::vector<uint8_t> donnees = flux(d, n, i, coupe);
    // Cut short before any of the frame's data, Qt's reader gives nothing.
    if (coupe && donnees.empty())
        return {};

    // The colours by index: past the table's end white, as Qt's reader
    // draws them (its transparent white losing its alpha in 24 bits).
    Bgr palette[256];
    for (int c = 0; c < 256; ++c)
        palette[c] =
            c < couleurs ? Bgr{carte[c * 3 + 2], carte[c * 3 + 1], carte[c * 3]} : Bgr{255, 255, 255};
    Bgr autour{0, 0, 0};
    if (!pleine) {
        if (transparente >= 0)
            autour = palette[transparente];
        else if (fond >= 0)
            autour = palette[fond];
    }

    const std::size_t parligne = std::size_t(largeur);
    std::vector<uint8_t> indices(parligne * std::size_t(hauteur));
    const int64_t decodes = decompresser(donnees, taillemin, indices.data(), indices.size());
    if (decodes < 0)
        return {};
    const int64_t lus = std::min(decodes, int64_t(indices.size()));

    // Which row of the frame each screen row shows at the end, as Qt's
    // reader goes through the rows: every row read in turn, in its pass for
    // an interlaced frame, each row of the first three passes also copied
    // down over the rows of later passes when nothing is transparent.
    const int droite = std::max(0, std::min(gauche + largeur, ecranl) - 1);
    const int bas = std::max(0, std::min(haut + hauteur, ecranh) - 1);
    std::vector<int32_t> montree(std::size_t(ecranh), -1);
    const int64_t entieres = lus / largeur;
    const int reste = int(lus % largeur);
    int y = haut, passe = entrelacee ? 1 : 0;
    bool dehors = gauche >= ecranl || haut >= ecranh;
    const auto copier = [&](int32_t ligne, int jusqua) {
        if (transparente < 0)
            for (int k = 1; k <= jusqua; ++k)
                montree[std::size_t(y + k)] = ligne;
    };
    for (int64_t j = 0; j < entieres && !dehors; ++j) {
        montree[std::size_t(y)] = int32_t(j);
        switch (passe) {
        case 0:
            ++y;
            break;
        case 1:
            copier(int32_t(j), std::min(7, bas - y));
            y += 8;
            if (y > bas) {
                passe = 2;
                y = haut + 4;
                if (y > bas) {
                    y = haut + 2;
                    if (y > bas) {
                        passe = 0;
                        y = haut + 1;
                    }
                }
            }
            break;
        case 2:
            copier(int32_t(j), std::min(3, bas - y));
            y += 8;
            if (y > bas) {
                passe = 3;
                y = haut + 2;
            }
            break;
        case 3:
            copier(int32_t(j), std::min(1, bas - y));
            y += 4;
            if (y > bas) {
                passe = 4;
                y = haut + 1;
            }
            break;
        default:
            y += 2;
        }
        dehors = y >= ecranh;
    }
    // Indices past the frame's, Qt's reader draws below it while the screen
    // goes on: left to it.
    if (decodes > lus && !dehors)
        return {};
    // A row read in part, over what its screen row showed.
    const int lignepartielle = reste > 0 && !dehors ? y : -1;

    // Fresh memory, in large pages where the system has them: a picture
    // freed before, taken here, leaves the picture's later stores slower.
    QImage image = gdi::imageVierge(ecranl, ecranh, QImage::Format_BGR888);
    if (image.isNull())
        return {};
    const QImage modele(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(modele.dotsPerMeterX());
    image.setDotsPerMeterY(modele.dotsPerMeterY());
    const int vues = gauche < ecranl ? droite - gauche + 1 : 0;
    const auto peindre = [&](uint8_t* p, int de, int a, const uint8_t* src) {
        for (int x = de; x < a; ++x) {
            const Bgr c = palette[src[x - de]];
            p[x * 3] = c.b;
            p[x * 3 + 1] = c.g;
            p[x * 3 + 2] = c.r;
        }
    };
    const auto remplir = [&](uint8_t* p, int de, int a) {
        for (int x = de; x < a; ++x) {
            p[x * 3] = autour.b;
            p[x * 3 + 1] = autour.g;
            p[x * 3 + 2] = autour.r;
        }
    };
    for (int r = 0; r < ecranh; ++r) {
        uint8_t* p = image.scanLine(r);
        const int32_t m = montree[std::size_t(r)];
        if (m < 0 || vues == 0) {
            remplir(p, 0, ecranl);
        } else {
            remplir(p, 0, gauche);
            peindre(p, gauche, gauche + vues, indices.data() + std::size_t(m) * parligne);
            remplir(p, gauche + vues, ecranl);
        }
        if (r == lignepartielle && vues > 0)
            peindre(p, gauche, gauche + std::min(reste, vues),
                    indices.data() + std::size_t(entieres) * parligne);
    }
    return image;
}

} // namespace Module1
