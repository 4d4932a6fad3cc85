// MP3 decoding and encoding.
//
// decodermp3: the whole file decoded to interleaved 16-bit stereo at
// 44100 Hz (the decoder resamples and duplicates a mono channel).
//
// cLameEncoder: encodes a 16-bit stereo WAV file (read chunk by chunk by
// cWavReader) into a constant-bit-rate MP3 file (written by cMp3Writer),
// raising Progress after every chunk with the 16-bit values done and in
// total. An MP3 file of that name must not exist yet (Mp3File keeps its
// earlier value otherwise).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace media
{

// False when the decoder cannot start ("Codec audio ACM introuvable") or
// the file cannot be read; `decodeur` then tells which.
bool decodermp3(const std::string& chemin, std::vector<int16_t>& echantillons, bool* decodeur = nullptr,
                const std::function<void()>& ceder = {});

class cWavReader
{
public:
    ~cWavReader() { CloseFile(); }
    // -1 when the file is a 16-bit stereo RIFF WAVE file, opened on its data
    // (a data chunk that claims more bytes than the file holds ends with it).
    int16_t OpenFile(const std::string& nom);
    void CloseFile();
    // Reads one chunk: -1 while more data follows, 0 for the last.
    int16_t Read();
    int32_t AudioLength() const { return longueur_ / 4; }
    int32_t BufferStartPosition() const;
    void SeekAbsolute(int32_t trame);
    void SeekRelative(int32_t decalage);
    int32_t ReadBufferSize() const { return taille_ / 4; }
    void setReadBufferSize(int32_t trames);
    int32_t ReadSize() const { return dernier_ / 4; }
    const int16_t* ReadBufferPtr() const { return tampon_.data(); }
    const std::string& FileName() const { return nom_; }

private:
    std::string nom_;
    std::FILE* fichier_ = nullptr;
    int64_t debut_ = 0, longueur_ = 0;
    int32_t taille_ = 131072, dernier_ = 0;
    std::vector<int16_t> tampon_;
};

class cMp3Writer
{
public:
    ~cMp3Writer() { CloseFile(); }
    void setBufferSize(int32_t n);
    int32_t BufferSize() const { return static_cast<int32_t>(tampon_.size()); }
    unsigned char* BufferPointer() { return tampon_.data(); }
    // Creates the file anew; a file that cannot be created writes nothing.
    void setFileName(const std::string& nom);
    int32_t WriteBufferToFile(int32_t n);
    void CloseFile();
    bool ouvert() const { return fichier_ != nullptr; }
    // True once a write or the closing of the file has failed (a full disk).
    bool echec() const { return echec_; }

private:
    std::FILE* fichier_ = nullptr;
    bool echec_ = false;
    std::vector<unsigned char> tampon_ = std::vector<unsigned char>(8192);
};

class cLameEncoder
{
public:
    std::string WavFile() const { return wav_; }
    void setWavFile(const std::string& nom);
    std::string Mp3File() const { return mp3_; }
    void setMp3File(const std::string& nom);
    int32_t EncodingPreset = 2; // 0, 2 or 5
    int32_t BitRate = 192;      // kbit/s
    int32_t SampleRate = 44100;
    int32_t OutputMode = 0; // stereo
    // True when the MP3 file was written whole.
    bool Encode();
    std::function<void(int32_t fait, int32_t total, int16_t& annuler)> Progress;

private:
    std::string wav_, mp3_;
};

} // namespace media
