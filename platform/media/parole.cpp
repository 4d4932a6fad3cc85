#include "platform/media/parole.h"

#include <espeak-ng/speak_lib.h>

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/text/cp1252.h"

namespace parole
{

namespace
{

struct Voix {
    int frequence = 0;
    std::mutex verrou;
    std::vector<short> echantillons; // filled by the synthesis thread
    QByteArray octets;
    std::unique_ptr<QBuffer> flux;
    std::unique_ptr<QAudioSink> sortie;
};

Voix& voix()
{
    static Voix v;
    return v;
}

int recevoir(short* donnees, int n, espeak_EVENT*)
{
    Voix& v = voix();
    if (donnees && n > 0) {
        std::lock_guard<std::mutex> g(v.verrou);
        v.echantillons.insert(v.echantillons.end(), donnees, donnees + n);
    }
    return 0;
}

bool initialiser()
{
    Voix& v = voix();
    if (v.frequence > 0)
        return true;
    v.frequence = espeak_Initialize(AUDIO_OUTPUT_RETRIEVAL, 0, nullptr, 0);
    if (v.frequence <= 0)
        return false;
    espeak_SetSynthCallback(recevoir);
    espeak_SetVoiceByName("fr");
    return true;
}

} // namespace

void arreter()
{
    Voix& v = voix();
    if (v.frequence > 0)
        espeak_Cancel();
    if (v.sortie)
        v.sortie->stop();
    v.sortie.reset();
    v.flux.reset();
}

bool dire(const std::string& texte)
{
    arreter();
    if (!initialiser())
        return false;
    Voix& v = voix();
    {
        std::lock_guard<std::mutex> g(v.verrou);
        v.echantillons.clear();
    }
    const std::string utf8 = cp1252::toUtf8(texte);
    if (espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     nullptr) != EE_OK)
        return false;
    espeak_Synchronize();
    {
        std::lock_guard<std::mutex> g(v.verrou);
        v.octets = QByteArray(reinterpret_cast<const char*>(v.echantillons.data()),
                              qsizetype(v.echantillons.size() * sizeof(short)));
    }
    QAudioFormat f;
    f.setSampleRate(v.frequence);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    v.flux = std::make_unique<QBuffer>(&v.octets);
    v.flux->open(QIODevice::ReadOnly);
    v.sortie = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), f);
    v.sortie->start(v.flux.get());
    return v.sortie->error() == QAudio::NoError;
}

bool encours()
{
    const Voix& v = voix();
    return v.sortie && v.sortie->state() == QAudio::ActiveState;
}

} // namespace parole
