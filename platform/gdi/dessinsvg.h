// SVG drawn by QtSvg behind a small interface (for the metafiles of
// metafichiers.h). The library stays out of the executables and loads with
// the first metafile drawn, from the module built in svg/
// (lib/tarvo/libtarvo_svg.so).
#pragma once

#include "platform/shell/modules.h"

#include <QByteArray>
#include <QImage>

namespace gdi::dessinsvg
{

class Module
{
public:
    // The SVG drawn at its own size (cut to 8192 x 8192) on white, in
    // Format_RGB32; null when it is not valid or has no size.
    virtual QImage dessiner(const QByteArray& svg) = 0;

protected:
    ~Module() = default;
};

// The name of the function, exported by the module, that answers its Module.
inline constexpr const char* fabriquesvg = "tarvo_module_svg";

// The module, loaded at the first call; null (and a message on the
// standard error, once) when it cannot be loaded.
inline Module* module()
{
    return modules::charge<Module>("libtarvo_svg.so", fabriquesvg, "Dessin des m\303\251tafichiers");
}

} // namespace gdi::dessinsvg
