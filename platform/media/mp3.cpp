/*
 * Decodes MP3 files to samples through libmpg123 and encodes WAV files to MP3 through LAME, both
 * reached by tables of function pointers filled at run time. Decoding feeds the file piece by
 * piece to a handle and drains the samples after each piece. Encoding is a loop in which the
 * reader fills its buffer, LAME encodes from it straight into the writer's buffer, and the writer
 * puts those bytes in the file. Both buffers must be sized before their files are opened.
 */
#include "platform/media/mp3.h"

#include "platform/shell/bibliotheque.h"

#include <lame/lame.h>
#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/fs/cheminlocal.h"
#include "platform/fs/fichiers.h"

namespace media
{

namespace
{

std::FILE* ouvrir(const std::string& chemin, const char* mode)
{
    return std::fopen(chemins::octetslocaux(chemin).c_str(), mode);
}

// The name a function of the library is exported under: its header may
// rename it (mpg123_param is mpg123_param2).
#define TARVO_NOM_(f) #f
// The extra level lets the argument be macro-expanded before it is turned into a string. With #f
// applied directly, a renamed function would be looked up under its old name and bound to a
// different signature.
#define TARVO_NOM(f) TARVO_NOM_(f)

// The decoder, loaded at the first MP3 decoded, and the encoder, at the
// first MP3 encoded: a program that does neither maps neither.
struct Decodeur {
    // decltype does not evaluate its operand, so the signatures come from the header without the
    // program having to link to the library.
    decltype(&::mpg123_decode) decode = nullptr;
    decltype(&::mpg123_delete) delete_ = nullptr;
    decltype(&::mpg123_format) format = nullptr;
    decltype(&::mpg123_format_none) format_none = nullptr;
    decltype(&::mpg123_init) init = nullptr;
    decltype(&::mpg123_new) new_ = nullptr;
    decltype(&::mpg123_open_feed) open_feed = nullptr;
    decltype(&::mpg123_param) param = nullptr;
};

// Null when the library is missing, lacks a function or does not start.
const Decodeur* chargerDecodeur()
{
    // Runs once, even with several threads calling; a failure is kept too, so a missing library is
    // not looked for again.
    static const Decodeur* const charge = [] {
        const Decodeur* d = bibliotheque::charger<Decodeur>("libmpg123.so.0", [](void* b, Decodeur& f) {
            using bibliotheque::trouver;
            return trouver(b, TARVO_NOM(mpg123_decode), f.decode) &&
                   trouver(b, TARVO_NOM(mpg123_delete), f.delete_) &&
                   trouver(b, TARVO_NOM(mpg123_format), f.format) &&
                   trouver(b, TARVO_NOM(mpg123_format_none), f.format_none) &&
                   trouver(b, TARVO_NOM(mpg123_init), f.init) && trouver(b, TARVO_NOM(mpg123_new), f.new_) &&
                   trouver(b, TARVO_NOM(mpg123_open_feed), f.open_feed) &&
                   trouver(b, TARVO_NOM(mpg123_param), f.param);
        });
        return d && d->init() == MPG123_OK ? d : nullptr;
    }();
    return charge;
}

struct Lame {
    decltype(&::lame_close) close = nullptr;
    decltype(&::lame_encode_buffer_interleaved) encode_buffer_interleaved = nullptr;
    decltype(&::lame_encode_flush) encode_flush = nullptr;
    decltype(&::lame_init) init = nullptr;
    decltype(&::lame_init_params) init_params = nullptr;
    decltype(&::lame_set_VBR) set_VBR = nullptr;
    decltype(&::lame_set_bWriteVbrTag) set_bWriteVbrTag = nullptr;
    decltype(&::lame_set_brate) set_brate = nullptr;
    decltype(&::lame_set_in_samplerate) set_in_samplerate = nullptr;
    decltype(&::lame_set_mode) set_mode = nullptr;
    decltype(&::lame_set_num_channels) set_num_channels = nullptr;
    decltype(&::lame_set_original) set_original = nullptr;
    decltype(&::lame_set_quality) set_quality = nullptr;
};

// Null when the library or one of its functions is missing.
const Lame* chargerEncodeur()
{
    static const Lame* const charge = bibliotheque::charger<Lame>("libmp3lame.so.0", [](void* b, Lame& f) {
        using bibliotheque::trouver;
        return trouver(b, "lame_close", f.close) &&
               trouver(b, "lame_encode_buffer_interleaved", f.encode_buffer_interleaved) &&
               trouver(b, "lame_encode_flush", f.encode_flush) && trouver(b, "lame_init", f.init) &&
               trouver(b, "lame_init_params", f.init_params) && trouver(b, "lame_set_VBR", f.set_VBR) &&
               trouver(b, "lame_set_bWriteVbrTag", f.set_bWriteVbrTag) &&
               trouver(b, "lame_set_brate", f.set_brate) &&
               trouver(b, "lame_set_in_samplerate", f.set_in_samplerate) &&
               trouver(b, "lame_set_mode", f.set_mode) &&
               trouver(b, "lame_set_num_channels", f.set_num_channels) &&
               trouver(b, "lame_set_original", f.set_original) &&
               trouver(b, "lame_set_quality", f.set_quality);
    });
    return charge;
}

// Frees the handle on every way out of decodermp3. `d` must be set before `h`, since the
// destructor goes through it.
struct Mpg123 {
    const Decodeur* d = nullptr;
    mpg123_handle* h = nullptr;
    ~Mpg123()
    {
        if (h)
            d->delete_(h);
    }
};

// Takes what the decoder holds for now.
void vider(const Decodeur& d, mpg123_handle* h, std::vector<unsigned char>& sortie,
           std::vector<int16_t>& echantillons, int etat)
{
    // `etat` starts as the answer to the call that fed the bytes; the calls here feed nothing and
    // only collect output, until the decoder asks for more input or fails.
    while (etat != MPG123_ERR && etat != MPG123_NEED_MORE) {
        size_t fait = 0;
        etat = d.decode(h, nullptr, 0, sortie.data(), sortie.size(), &fait);
        const auto* p = reinterpret_cast<const int16_t*>(sortie.data());
        echantillons.insert(echantillons.end(), p, p + fait / 2);
        // A call that announces a new format may give no bytes although samples follow, so it does
        // not end the loop. Any other empty answer does, or the loop could spin for ever.
        if (fait == 0 && etat != MPG123_NEW_FORMAT)
            break;
    }
}

} // namespace

bool decodermp3(const std::string& chemin, std::vector<int16_t>& echantillons, bool* decodeur,
                const std::function<void()>& ceder)
{
    echantillons.clear();
    // Stays false until the decoder is fully set up, so a false return with `decodeur` true means
    // that the file is at fault.
    if (decodeur)
        *decodeur = false;
    Mpg123 m;
    int err = 0;
    if (!(m.d = chargerDecodeur()) || !(m.h = m.d->new_(nullptr, &err)))
        return false;
    const Decodeur& d = *m.d;
    // Every stream comes out as 44100 Hz stereo 16-bit.
    d.param(m.h, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET | MPG123_GAPLESS, 0);
    // Drops the formats accepted by default, which leaves the one added next as the only possible
    // output.
    d.format_none(m.h);
    if (d.format(m.h, 44100, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        d.open_feed(m.h) != MPG123_OK)
        return false;
    if (decodeur)
        *decodeur = true;
    std::FILE* f = ouvrir(chemin, "rb");
    if (!f)
        return false;
    std::vector<unsigned char> entree(65536), sortie(1 << 20);
    // About four samples a byte of a 192 kbit/s file: one allocation for most files.
    std::fseek(f, 0, SEEK_END);
    // 192 kbit/s is 24000 bytes a second for 88200 values, about 3.7 a byte. ftell gives -1 on
    // failure, which without the max would become an enormous size.
    echantillons.reserve(std::size_t(std::max(0L, std::ftell(f))) * 4);
    std::fseek(f, 0, SEEK_SET);
    for (;;) {
        // Exactly the bytes read go to the decoder, the last one included.
        const size_t lu = std::fread(entree.data(), 1, entree.size(), f);
        // Zero is the end of the file or a read error; either way the samples decoded so far are
        // kept.
        if (lu == 0)
            break;
        size_t fait = 0;
        const int etat = d.decode(m.h, entree.data(), lu, sortie.data(), sortie.size(), &fait);
        const auto* p = reinterpret_cast<const int16_t*>(sortie.data());
        echantillons.insert(echantillons.end(), p, p + fait / 2);
        // One piece may decode to more than `sortie` holds, so the rest is taken before the next
        // piece is fed.
        vider(d, m.h, sortie, echantillons, etat);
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
    // Closing resets the lengths, so after a failed opening AudioLength is 0 and Read gives
    // nothing. `nom_` is not touched, and Encode relies on that.
    auto echec = [this] {
        CloseFile();
        return int16_t(0);
    };
    char e[12];
    if (std::fread(e, 1, 12, fichier_) != 12 || std::memcmp(e, "RIFF", 4) != 0 ||
        std::memcmp(e + 8, "WAVE", 4) != 0)
        return echec();
    bool format = false;
    // Walks the chunks in file order until "data"; running out of file before it is a failure.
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
            // Skips what was not read of the chunk, plus the padding byte that follows an odd
            // length: for 51 bytes, 50 are read and 1 + 1 skipped.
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
            // With 4000 bytes left in the file, a claim of 40000 gives 4000 and a claim of 2000
            // gives 2000.
            longueur_ = std::min<int64_t>(l, std::ftell(fichier_) - debut_);
            if (longueur_ < 0 || std::fseek(fichier_, long(debut_), SEEK_SET) != 0)
                return echec();
            break;
        }
        std::fseek(fichier_, long(int64_t(l) + (l & 1)), SEEK_CUR);
    }
    // `taille_` is in bytes and the buffer in 16-bit values, hence the half. It is allocated here,
    // which is why the size cannot change while a file is open.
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
    // Measured from the file's own position, so a seek between two reads is taken into account.
    const int64_t reste = debut_ + longueur_ - std::ftell(fichier_);
    // Strictly less: a chunk that ends exactly with the data is already the last. With 300000
    // bytes and the default size, two reads of 131072 answer -1, then one of 37856 answers 0.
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
    // Counted in bytes from the start of the data, whereas the seeks count in frames of 4 bytes.
    return fichier_ ? static_cast<int32_t>(std::ftell(fichier_) - debut_) : 0;
}

void cWavReader::SeekAbsolute(int32_t trame)
{
    // The very end of the data is accepted, and the next Read then gives nothing; a frame outside
    // the data leaves the position as it was.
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
    // Cleared after CloseFile, which may itself have set it for the previous file.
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
    // fclose writes out what stdio still buffers, so a full disk may show only here; echec() is
    // final only after the closing.
    if (fichier_ && std::fclose(fichier_) != 0)
        echec_ = true;
    fichier_ = nullptr;
}

// ---- cLameEncoder.

void cLameEncoder::setWavFile(const std::string& nom)
{
    // A name that is not a file leaves the earlier one in place.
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
    const Lame* e = chargerEncodeur();
    if (!e)
        return false;
    // lame_close runs on every return below, and is not called for a null pointer.
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> flux(e->init(), e->close);
    if (!flux)
        return false;
    lame_global_flags* l = flux.get();
    e->set_in_samplerate(l, SampleRate);
    e->set_num_channels(l, 2);
    e->set_mode(l, OutputMode == 0 ? STEREO : JOINT_STEREO);
    e->set_VBR(l, vbr_off);
    e->set_brate(l, BitRate);
    // LAME's scale runs backwards, 0 being the slowest and best: preset 0 gives 5, preset 5 gives
    // 0 and any other 2.
    e->set_quality(l, EncodingPreset == 0 ? 5 : EncodingPreset == 5 ? 0 : 2);
    e->set_original(l, 1);
    // That tag would have to be filled in at the head of the file once encoding is over, and the
    // writer only appends.
    e->set_bWriteVbrTag(l, 0);
    if (e->init_params(l) < 0)
        return false;
    // One chunk: 1152 frames of two 16-bit values.
    const int32_t valeurs = 2 * 1152 * 8;
    cWavReader lecteur;
    // `valeurs` is 18432, so a chunk is 9216 stereo frames, or eight MP3 frames of 1152.
    lecteur.setReadBufferSize(valeurs / 2);
    // A failed opening is not tested here: the first Read gives nothing, the loop ends, and the
    // name comparison below makes the result false.
    lecteur.OpenFile(wav_);
    cMp3Writer ecrivain;
    // 30240 bytes, above LAME's worst case of 1.25 bytes a frame plus 7200, which also covers the
    // final flush.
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
            e->encode_buffer_interleaved(l, const_cast<short*>(lecteur.ReadBufferPtr()), lecteur.ReadSize(),
                                         ecrivain.BufferPointer(), ecrivain.BufferSize());
        // Zero is normal: LAME keeps samples back until it has enough for a whole frame.
        if (n > 0)
            ecrivain.WriteBufferToFile(n);
        fait += lecteur.ReadSize() * 2;
        if (Progress)
            Progress(fait, total, annuler);
        if (suite == 0 || annuler != 0)
            break;
    }
    // The file is closed before it is deleted, so a cancelled encoding leaves no partial MP3
    // behind.
    if (annuler != 0) {
        ecrivain.CloseFile();
        fichiers::supprimerFichier(mp3_);
        return false;
    }
    // Gets out the samples LAME still holds; without it the end of the sound would be lost.
    const int n = e->encode_flush(l, ecrivain.BufferPointer(), ecrivain.BufferSize());
    if (n > 0)
        ecrivain.WriteBufferToFile(n);
    if (Progress)
        Progress(total, total, annuler);
    // Taken before CloseFile, which makes ouvert() false. The reader has the name `wav_` only if
    // its opening succeeded, except when both are empty, hence the last test.
    const bool ecrit = ecrivain.ouvert() && lecteur.FileName() == wav_ && !wav_.empty();
    ecrivain.CloseFile();
    return ecrit && !ecrivain.echec();
}

} // namespace media
