/*
 * Synthesises a whole text into memory with espeak-ng, then plays it through the media backend's
 * output. dire stops the previous speech, lets recevoir gather the samples, waits for the last of
 * them, and hands a copy to the output as a stream. All state sits in one Voix, whose lock covers
 * only the gathered samples.
 */
#include "platform/media/parole.h"

#include "platform/media/moteurmedia.h"
#include "platform/shell/bibliotheque.h"

#include <espeak-ng/speak_lib.h>

#include <QBuffer>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/text/cp1252.h"

namespace parole
{

namespace
{

// The synthesiser, loaded by the first thing said: a program that never
// speaks maps neither it nor its sound libraries.
struct Espeak {
    decltype(&::espeak_Cancel) Cancel = nullptr;
    decltype(&::espeak_Initialize) Initialize = nullptr;
    decltype(&::espeak_SetSynthCallback) SetSynthCallback = nullptr;
    decltype(&::espeak_SetVoiceByName) SetVoiceByName = nullptr;
    decltype(&::espeak_Synchronize) Synchronize = nullptr;
    decltype(&::espeak_Synth) Synth = nullptr;
};

// Null when the library or one of its functions is missing.
const Espeak* chargerEspeak()
{
    static const Espeak* const charge =
        bibliotheque::charger<Espeak>("libespeak-ng.so.1", [](void* b, Espeak& f) {
            using bibliotheque::trouver;
            return trouver(b, "espeak_Cancel", f.Cancel) && trouver(b, "espeak_Initialize", f.Initialize) &&
                   trouver(b, "espeak_SetSynthCallback", f.SetSynthCallback) &&
                   trouver(b, "espeak_SetVoiceByName", f.SetVoiceByName) &&
                   trouver(b, "espeak_Synchronize", f.Synchronize) && trouver(b, "espeak_Synth", f.Synth);
        });
    return charge;
}

struct Voix {
    const Espeak* espeak = nullptr; // set by the first initialisation
    // Sample rate in Hz; above zero it also means that espeak is loaded and initialised.
    int frequence = 0;
    std::mutex verrou;
    std::vector<short> echantillons; // filled by the synthesis thread
    // The bytes `flux` reads in place, so they may change only once arreter has dropped it.
    QByteArray octets;
    std::unique_ptr<QBuffer> flux;
    std::unique_ptr<media::moteur::SortieSon> sortie;
};

// Kept to the end of the process: its output belongs to the backend's
// module, loaded later, whose own statics go first at exit.
Voix& voix()
{
    static Voix* const v = new Voix;
    return *v;
}

// Called by espeak with each block of samples; a null block marks the end of the synthesis.
// Returning 0 lets it go on.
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
    // Only success is remembered here, so an initialisation that failed is tried again at the next
    // text.
    if (v.frequence > 0)
        return true;
    v.espeak = chargerEspeak();
    if (!v.espeak)
        return false;
    // Retrieval mode sends the samples to the callback instead of a sound device.
    v.frequence = v.espeak->Initialize(AUDIO_OUTPUT_RETRIEVAL, 0, nullptr, 0);
    if (v.frequence <= 0)
        return false;
    v.espeak->SetSynthCallback(recevoir);
    v.espeak->SetVoiceByName("fr");
    return true;
}

} // namespace

void arreter()
{
    Voix& v = voix();
    if (v.frequence > 0)
        v.espeak->Cancel();
    // The output goes before the stream, because it reads from it.
    if (v.sortie)
        v.sortie->arreter();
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
    // The size counts the terminating zero.
    if (v.espeak->Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                        nullptr) != EE_OK)
        return false;
    // Waits for the synthesis, not the playback: past this point recevoir has delivered
    // everything.
    v.espeak->Synchronize();
    {
        std::lock_guard<std::mutex> g(v.verrou);
        // A deep copy, with the length in bytes: 1000 samples make 2000.
        v.octets = QByteArray(reinterpret_cast<const char*>(v.echantillons.data()),
                              qsizetype(v.echantillons.size() * sizeof(short)));
    }
    media::moteur::Moteur* moteur = media::moteurmedia();
    if (!moteur)
        return false;
    v.flux = std::make_unique<QBuffer>(&v.octets);
    v.flux->open(QIODevice::ReadOnly);
    v.sortie = moteur->creerSortie(v.frequence, 1, 16);
    return v.sortie->demarrer(v.flux.get());
}

bool encours()
{
    const Voix& v = voix();
    return v.sortie && v.sortie->active();
}

} // namespace parole
