#include "platform/media/conversionavi.h"

#include <gtest/gtest.h>

using namespace media;

TEST(ConversionAvi, Codec)
{
    const struct {
        const char* liste;
        const char* codec;
    } cas[] = {
        {" V..... libxvid  libxvidcore MPEG-4\n V..... msmpeg4v2 MPEG-4 part 2 MS v2", "libxvid"},
        {" V..... MSMPEG4V2  MPEG-4 part 2 Microsoft variant version 2", "msmpeg4v2"},
        {" V..... mpeg4 MPEG-4 part 2", ""},
        {"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(choisircodec(c.liste), c.codec) << c.liste;
}

TEST(ConversionAvi, Rapport)
{
    const struct {
        const char* nom;
        std::string rapport;
        bool valide;
        int largeur, hauteur;
        const char* aspect;
    } cas[] = {
        {"1280x720",
         "Duration: 00:00:05.00, start: 0.000000, bitrate: 353894 kb/s\n  Stream #0:0: Video: rawvideo "
         "(BGR[24] / 0x18524742), bgr24, 1280x720, 353894 kb/s, 16 fps, 16 tbr, 16 tbn",
         true, 1280, 720, "1.7778"},
        {"854x480 bracketed",
         "DURATION: 00:00:02.50, start: 0.0\n Stream #0:0: VIDEO: mjpeg (MJPG / 0x47504A4D), "
         "yuvj420p(pc, bt470bg/unknown/unknown), 854x480 [SAR 1:1 DAR 427:240], 12000 kb/s, 8 fps, 8 tbr",
         true, 854, 480, "1.7792"},
        {"no duration", "Stream #0:0: Video: rawvideo, bgr24, 1280x720, 1 kb/s, 16 fps", false, 0, 0, ""},
        {"no size", "Duration: 1\n Video: rawvideo, bgr24, 1280by720, 1 kb/s, 16 fps", false, 0, 0, ""},
        {"not a number", "Duration: 1\n Video: a, b, 12a4x720, 1 kb/s, 16 fps", false, 0, 0, ""},
        {"no fields after", "Duration: 1\n Video: a, b, 1280x720", false, 0, 0, ""},
    };
    for (const auto& c : cas) {
        const TailleVideo t = lirerapport(c.rapport);
        EXPECT_EQ(t.valide, c.valide) << c.nom;
        if (!c.valide)
            continue;
        EXPECT_EQ(t.largeur, c.largeur) << c.nom;
        EXPECT_EQ(t.hauteur, c.hauteur) << c.nom;
        EXPECT_EQ(t.aspect, c.aspect) << c.nom;
    }
}

TEST(ConversionAvi, RapportApresEntree)
{
    EXPECT_EQ(rapportapresentree("ffmpeg version 5\nInput #0, avi, from 'a.avi':\n  Duration: 00:00:01"),
              "Duration: 00:00:01");
    EXPECT_EQ(rapportapresentree("ffmpeg version 5\nnothing here"), "");
}

// Paths with spaces and quotes stay whole arguments; the rate is the one
// asked for.
TEST(ConversionAvi, Arguments)
{
    TailleVideo t;
    t.largeur = 1280;
    t.hauteur = 720;
    t.aspect = "1.7778";
    const std::vector<std::string> a =
        argumentsconversion("/tmp/mes \"films\"/video.avi", "/tmp/sortie 1.avi", t, 16, "libxvid");
    const std::vector<std::string> attendu = {"-y",
                                              "-i",
                                              "/tmp/mes \"films\"/video.avi",
                                              "-aspect",
                                              "1.7778",
                                              "-s",
                                              "1280x720",
                                              "-an",
                                              "-r",
                                              "16",
                                              "-qmin",
                                              "1",
                                              "-qmax",
                                              "4",
                                              "-vcodec",
                                              "libxvid",
                                              "/tmp/sortie 1.avi"};
    EXPECT_EQ(a, attendu);
}
