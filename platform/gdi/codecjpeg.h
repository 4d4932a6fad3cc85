// libjpeg-turbo's decoder and encoder behind a small interface (for jpeg.h,
// which shares the work among threads). The library stays out of the
// executables and loads with the first JPEG file read or written, from the
// module built in jpeg/ (lib/tarvo/libtarvo_jpeg.so).
#pragma once

#include "platform/shell/modules.h"

#include <QImage>

#include <memory>
#include <string>
#include <string_view>

namespace gdi::codecjpeg
{

// What a file's headers tell.
struct Entete {
    unsigned largeur = 0, hauteur = 0;
    int composantes = 0;
    bool progressif = false;
    // Whether its markers are only those Qt's reader gives nothing of: the
    // JFIF header, the Adobe marker, Exif data (see jpeg.h).
    bool sansExtras = false;
    // The JFIF header's resolution; unit 1 per inch, 2 per centimetre,
    // anything else none.
    bool jfif = false;
    int unite = 0;
    int densiteX = 0, densiteY = 0;
};

// The decoder of one file, its headers read.
class Lecture
{
public:
    virtual ~Lecture() = default;
    virtual const Entete& entete() const = 0;
    // Rows `debut` to `fin` (cut to the picture) into the rows of a 24-bit
    // picture (blue, green, red bytes; row y at `premier + y * pas`), as
    // Qt's reader decodes them: the rows above go through the entropy
    // decoder alone, the rows below are left. Once per decoder.
    virtual bool decoder(unsigned debut, unsigned fin, uchar* premier, qsizetype pas) = 0;
};

class Module
{
public:
    // The decoder of the bytes, which must outlive it; null when its
    // headers cannot be read.
    virtual std::unique_ptr<Lecture> ouvrir(std::string_view octets) = 0;
    // Rows `premiere` to `premiere + lignes` of the picture (Format_BGR888
    // or Format_RGB888) as a JPEG file of their own, as Qt's writer encodes
    // it (see jpeg.h), `intervalle` MCUs between restarts (0: none).
    virtual bool encoder(const QImage& image, int qualite, int premiere, int lignes, unsigned intervalle,
                         std::string& octets) = 0;

protected:
    ~Module() = default;
};

// The name of the function, exported by the module, that answers its Module.
inline constexpr const char* fabriquejpeg = "tarvo_module_jpeg";

// The module, loaded at the first call; null (and a message on the
// standard error, once) when it cannot be loaded.
inline Module* module()
{
    return modules::charge<Module>("libtarvo_jpeg.so", fabriquejpeg, "Codec JPEG");
}

} // namespace gdi::codecjpeg
