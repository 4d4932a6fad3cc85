// Sound files made by the tests of the media layer: a 16-bit stereo 44100 Hz
// WAV file of a tone, and the same encoded as MP3.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/fs/chemins.h"
#include "platform/media/mp3.h"

namespace essaissons
{

inline void poser(std::string& s, std::size_t ou, uint32_t v, int octets)
{
    for (int i = 0; i < octets; ++i)
        s[ou + std::size_t(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// `trames` frames of a 440 Hz tone behind the 44-byte header; `avantdonnees`
// bytes (whole chunks) stand between the format chunk and "data".
inline std::string wav(int trames, const std::string& avantdonnees = {})
{
    std::string s(36, '\0');
    std::memcpy(s.data(), "RIFF", 4);
    std::memcpy(s.data() + 8, "WAVEfmt ", 8);
    poser(s, 16, 16, 4);
    poser(s, 20, 1, 2);
    poser(s, 22, 2, 2);
    poser(s, 24, 44100, 4);
    poser(s, 28, 176400, 4);
    poser(s, 32, 4, 2);
    poser(s, 34, 16, 2);
    s += avantdonnees;
    s += "data";
    s += std::string(4, '\0');
    poser(s, s.size() - 4, uint32_t(trames) * 4, 4);
    for (int k = 0; k < trames; ++k) {
        const auto v = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * k / 44100.0));
        s.append(reinterpret_cast<const char*>(&v), 2);
        s.append(reinterpret_cast<const char*>(&v), 2);
    }
    poser(s, 4, uint32_t(s.size() - 8), 4);
    return s;
}

inline bool ecrire(const QString& chemin, const std::string& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(octets.data(), qint64(octets.size())) == qint64(octets.size()) && f.flush();
}

inline std::string lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Encodes the WAV file at `wav` (a local path) into `mp3`: true when written whole.
inline bool encoder(const QString& wav, const QString& mp3)
{
    media::cLameEncoder e;
    e.setWavFile(chemins::versWindows(wav));
    e.setMp3File(chemins::versWindows(mp3));
    e.BitRate = 128;
    return e.Encode();
}

} // namespace essaissons
