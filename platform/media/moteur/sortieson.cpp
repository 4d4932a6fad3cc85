// The sound outputs.
#include "platform/media/moteur/moteurqt.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace media::moteur
{

namespace
{

class SortieQt : public SortieSon
{
public:
    explicit SortieQt(const QAudioFormat& format) : sortie_(QMediaDevices::defaultAudioOutput(), format) {}
    // The source given to demarrer is not owned here: it must last until the output is stopped.
    ~SortieQt() override { sortie_.stop(); }

    bool demarrer(QIODevice* source) override
    {
        sortie_.start(source);
        // Read straight after the start, so it tells of a failure to open the output, not of one
        // later in playing.
        return sortie_.error() == QAudio::NoError;
    }
    void arreter() override { sortie_.stop(); }
    // False as well while the output idles because its source has run dry.
    bool active() const override { return sortie_.state() == QAudio::ActiveState; }
    int64_t entendu() const override { return sortie_.processedUSecs(); }
    // At 44100 Hz, two channels of 16 bits make 4 bytes a frame: 17640 bytes give 100000.
    int64_t dureeTampon() const override { return sortie_.format().durationForBytes(sortie_.bufferSize()); }

private:
    QAudioSink sortie_;
};

QAudioFormat::SampleFormat formatechantillon(int bits)
{
    switch (bits) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    case 32:
        return QAudioFormat::Int32;
    default:
        // Any other size, 24 for one, leaves the format invalid.
        return QAudioFormat::Unknown;
    }
}

} // namespace

std::unique_ptr<SortieSon> MoteurQt::creerSortie(int frequence, int canaux, int bits)
{
    QAudioFormat format;
    format.setSampleRate(frequence);
    format.setChannelCount(canaux);
    format.setSampleFormat(formatechantillon(bits));
    return std::make_unique<SortieQt>(format);
}

} // namespace media::moteur
