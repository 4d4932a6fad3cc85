#include "platform/media/mp3.h"

#include <lame/lame.h>
#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"

namespace media
{

namespace
{

std::FILE* ouvrir(const std::string& chemin, const char* mode)
{
    return std::fopen(chemins::versLocal(chemin).toLocal8Bit().constData(), mode);
}

struct Mpg123 {
    mpg123_handle* h = nullptr;
    ~Mpg123()
    {
        if (h)
            mpg123_delete(h);
    }
};

bool initialiser()
{
    static const bool fait = mpg123_init() == MPG123_OK;
    return fait;
}

// Takes what the decoder holds for now.
void vider(mpg123_handle* h, std::vector<unsigned char>& sortie, std::vector<int16_t>& echantillons, int etat)
{
    while (etat != MPG123_ERR && etat != MPG123_NEED_MORE) {
        size_t fait = 0;
        etat = mpg123_decode(h, nullptr, 0, sortie.data(), sortie.size(), &fait);
        const auto* p = reinterpret_cast<const int16_t*>(sortie.data());
        echantillons.insert(echantillons.end(), p, p + fait / 2);
        if (fait == 0 && etat != MPG123_NEW_FORMAT)
            break;
    }
}

} // namespace

bool decodermp3(const std::string& chemin, std::vector<int16_t>& echantillons, bool* decodeur,
                const std::function<void()>& ceder)
{
    echantillons.clear();
    if (decodeur)
        *decodeur = false;
    Mpg123 m;
    int err = 0;
    if (!initialiser() || !(m.h = mpg123_new(nullptr, &err)))
        return false;
    // Every stream comes out as 44100 Hz stereo 16-bit.
    mpg123_param(m.h, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_format_none(m.h);
    if (mpg123_format(m.h, 44100, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_open_feed(m.h) != MPG123_OK)
        return false;
    if (decodeur)
        *decodeur = true;
    std::FILE* f = ouvrir(chemin, "rb");
    if (!f)
        return false;
    std::vector<unsigned char> entree(65536), sortie(1 << 20);
    // About four samples a byte of a 192 kbit/s file: one allocation for most files.
    std::fseek(f, 0, SEEK_END);
    echantillons.reserve(std::size_t(std::max(0L, std::ftell(f))) * 4);
    std::fseek(f, 0, SEEK_SET);
    for (;;) {
        // Exactly the bytes read go to the decoder, the last one included.
        const size_t lu = std::fread(entree.data(), 1, entree.size(), f);
        if (lu == 0)
            break;
        size_t fait = 0;
        const int etat = mpg123_decode(m.h, entree.data(), lu, sortie.data(), sortie.size(), &fait);
        const auto* p = reinterpret_cast<const int16_t*>(sortie.data());
        echantillons.insert(echantillons.end(), p, p + fait / 2);
        vider(m.h, sortie, echantillons, etat);
        if (ceder)
            ceder();
    }
    std::fclose(f);
    return !echantillons.empty();
}

// ---- cWavReader.

int16_t cWavReader::OpenFile(const std::string& nom)
{
    CloseFile();
    if (nom.empty() || !(fichier_ = ouvrir(nom, "rb")))
        return 0;
    auto echec = [this] {
        CloseFile();
        return int16_t(0);
    };
    char e[12];
    if (std::fread(e, 1, 12, fichier_) != 12 || std::memcmp(e, "RIFF", 4) != 0 ||
        std::memcmp(e + 8, "WAVE", 4) != 0)
        return echec();
    bool format = false;
    for (;;) {
        char c[8];
        if (std::fread(c, 1, 8, fichier_) != 8)
            return echec();
        uint32_t l;
        std::memcpy(&l, c + 4, 4);
        if (std::memcmp(c, "fmt ", 4) == 0) {
            unsigned char fmt[50] = {};
            const uint32_t n = std::min<uint32_t>(l, 50);
            if (l < 16 || std::fread(fmt, 1, n, fichier_) != n)
                return echec();
            uint16_t canaux, bits;
            std::memcpy(&canaux, fmt + 2, 2);
            std::memcpy(&bits, fmt + 14, 2);
            if (canaux != 2 || bits != 16)
                return echec();
            format = true;
            std::fseek(fichier_, long(int64_t(l) - n + (l & 1)), SEEK_CUR);
            continue;
        }
        if (std::memcmp(c, "data", 4) == 0) {
            if (!format)
                return echec();
            debut_ = std::ftell(fichier_);
            // The chunk's length is a claim: the data ends with the file.
            if (debut_ < 0 || std::fseek(fichier_, 0, SEEK_END) != 0)
                return echec();
            longueur_ = std::min<int64_t>(l, std::ftell(fichier_) - debut_);
            if (longueur_ < 0 || std::fseek(fichier_, long(debut_), SEEK_SET) != 0)
                return echec();
            break;
        }
        std::fseek(fichier_, long(int64_t(l) + (l & 1)), SEEK_CUR);
    }
    tampon_.assign(std::size_t(taille_ / 2), 0);
    nom_ = nom;
    return -1;
}

void cWavReader::CloseFile()
{
    if (fichier_)
        std::fclose(fichier_);
    fichier_ = nullptr;
    dernier_ = 0;
    debut_ = longueur_ = 0;
}

int16_t cWavReader::Read()
{
    if (!fichier_)
        return 0;
    const int64_t reste = debut_ + longueur_ - std::ftell(fichier_);
    if (taille_ < reste) {
        dernier_ = static_cast<int32_t>(std::fread(tampon_.data(), 1, std::size_t(taille_), fichier_));
        return -1;
    }
    dernier_ =
        reste > 0 ? static_cast<int32_t>(std::fread(tampon_.data(), 1, std::size_t(reste), fichier_)) : 0;
    return 0;
}

int32_t cWavReader::BufferStartPosition() const
{
    return fichier_ ? static_cast<int32_t>(std::ftell(fichier_) - debut_) : 0;
}

void cWavReader::SeekAbsolute(int32_t trame)
{
    if (fichier_ && trame >= 0 && int64_t(trame) * 4 <= longueur_)
        std::fseek(fichier_, long(debut_ + int64_t(trame) * 4), SEEK_SET);
}

void cWavReader::SeekRelative(int32_t decalage)
{
    if (!fichier_)
        return;
    const int64_t p = std::ftell(fichier_) + int64_t(decalage) * 4;
    if (p >= debut_ && p <= debut_ + longueur_)
        std::fseek(fichier_, long(p), SEEK_SET);
}

void cWavReader::setReadBufferSize(int32_t trames)
{
    if (!fichier_ && trames > 0)
        taille_ = trames * 4;
}

// ---- cMp3Writer.

void cMp3Writer::setBufferSize(int32_t n)
{
    tampon_.assign(std::size_t(std::max(0, n)), 0);
}

void cMp3Writer::setFileName(const std::string& nom)
{
    CloseFile();
    echec_ = false;
    if (tampon_.empty())
        return;
    fichier_ = ouvrir(nom, "wb");
}

int32_t cMp3Writer::WriteBufferToFile(int32_t n)
{
    if (!fichier_ || n <= 0 || n > BufferSize())
        return 0;
    const std::size_t ecrits = std::fwrite(tampon_.data(), 1, std::size_t(n), fichier_);
    if (ecrits != std::size_t(n))
        echec_ = true;
    return static_cast<int32_t>(ecrits);
}

void cMp3Writer::CloseFile()
{
    if (fichier_ && std::fclose(fichier_) != 0)
        echec_ = true;
    fichier_ = nullptr;
}

// ---- cLameEncoder.

void cLameEncoder::setWavFile(const std::string& nom)
{
    if (fichiers::estFichier(nom))
        wav_ = nom;
}

void cLameEncoder::setMp3File(const std::string& nom)
{
    if (!fichiers::existe(nom))
        mp3_ = nom;
}

bool cLameEncoder::Encode()
{
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> flux(lame_init(), &lame_close);
    if (!flux)
        return false;
    lame_global_flags* l = flux.get();
    lame_set_in_samplerate(l, SampleRate);
    lame_set_num_channels(l, 2);
    lame_set_mode(l, OutputMode == 0 ? STEREO : JOINT_STEREO);
    lame_set_VBR(l, vbr_off);
    lame_set_brate(l, BitRate);
    lame_set_quality(l, EncodingPreset == 0 ? 5 : EncodingPreset == 5 ? 0 : 2);
    lame_set_original(l, 1);
    lame_set_bWriteVbrTag(l, 0);
    if (lame_init_params(l) < 0)
        return false;
    // One chunk: 1152 frames of two 16-bit values.
    const int32_t valeurs = 2 * 1152 * 8;
    cWavReader lecteur;
    lecteur.setReadBufferSize(valeurs / 2);
    lecteur.OpenFile(wav_);
    cMp3Writer ecrivain;
    ecrivain.setBufferSize(valeurs * 5 / 4 + 7200);
    ecrivain.setFileName(mp3_);
    const int32_t total = lecteur.AudioLength() * 2;
    int32_t fait = 0;
    int16_t annuler = 0;
    for (;;) {
        const int16_t suite = lecteur.Read();
        if (lecteur.ReadSize() == 0)
            break;
        const int n =
            lame_encode_buffer_interleaved(l, const_cast<short*>(lecteur.ReadBufferPtr()), lecteur.ReadSize(),
                                           ecrivain.BufferPointer(), ecrivain.BufferSize());
        if (n > 0)
            ecrivain.WriteBufferToFile(n);
        fait += lecteur.ReadSize() * 2;
        if (Progress)
            Progress(fait, total, annuler);
        if (suite == 0 || annuler != 0)
            break;
    }
    if (annuler != 0) {
        ecrivain.CloseFile();
        fichiers::supprimerFichier(mp3_);
        return false;
    }
    const int n = lame_encode_flush(l, ecrivain.BufferPointer(), ecrivain.BufferSize());
    if (n > 0)
        ecrivain.WriteBufferToFile(n);
    if (Progress)
        Progress(total, total, annuler);
    const bool ecrit = ecrivain.ouvert() && lecteur.FileName() == wav_ && !wav_.empty();
    ecrivain.CloseFile();
    return ecrit && !ecrivain.echec();
}

} // namespace media
