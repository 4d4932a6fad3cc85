// Times the WAV editor's work for compare.sh: "son_compare wav10 wav5 mp35
// [runs]" prints one line per operation, "name seconds", the best of the
// runs: WAV E (normalise) and WAV F (fade out over the whole buffer) on the
// 10-minute stereo WAV held in memory (loaded once, restored before each
// run, outside the timing), the MP3 load of the 5-minute MP3 file into a
// buffer, and the MP3 save of the 5-minute WAV file at 192 kbit/s, preset 2.
#include <QApplication>
#include <QDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/fs/chemins.h"
#include "platform/media/mp3.h"
#include "script/gadgets/son/tamponsson.h"

namespace
{

double meilleur(int runs, const std::function<void()>& avant, const std::function<void()>& travail)
{
    double m = 1e9;
    for (int i = 0; i < runs; ++i) {
        avant();
        const auto debut = std::chrono::steady_clock::now();
        travail();
        m = std::min(m, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    return m;
}

std::string windows(const char* local)
{
    return chemins::versWindows(QDir::current().absoluteFilePath(QString::fromLocal8Bit(local)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: son_compare wav10 wav5 mp35 [runs]\n");
        return 2;
    }
    QApplication app(argc, argv);
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 3;
    Vexo::TamponSon source, t;
    if (!Vexo::lirewav(windows(argv[1]), source)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const int32_t n = Vexo::hautson(source);
    auto restaurer = [&] { t = source; };
    std::printf("norm %.4f\n", meilleur(runs, restaurer, [&] { Vexo::normaliser(t); }));
    std::printf("fade %.4f\n", meilleur(runs, restaurer, [&] { Vexo::fondu(t, 1, 0, n / 2 * 2); }));
    std::vector<int16_t> decode;
    std::printf("mp3load %.4f\n", meilleur(
                                      runs, [] {}, [&] { media::decodermp3(windows(argv[3]), decode); }));
    const std::string sortie = windows("son_compare.mp3");
    std::printf("mp3save %.4f\n", meilleur(
                                      runs, [&] { QFile::remove("son_compare.mp3"); },
                                      [&] {
                                          media::cLameEncoder e;
                                          e.setWavFile(windows(argv[2]));
                                          e.setMp3File(sortie);
                                          e.Encode();
                                      }));
    QFile::remove("son_compare.mp3");
    return 0;
}
