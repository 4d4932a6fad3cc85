/*
 * Renders SVG bytes to an opaque picture with QSvgRenderer, behind the Module interface, and hands
 * that module out through one exported C function. A null image means the data was invalid or had
 * no size.
 */
#include "platform/gdi/dessinsvg.h"

#include <QPainter>
#include <QSvgRenderer>

namespace gdi::dessinsvg
{

namespace
{

class ModuleQtSvg : public Module
{
public:
    QImage dessiner(const QByteArray& svg) override
    {
        QSvgRenderer rendu(svg);
        if (!rendu.isValid())
            return {};
        QSize taille = rendu.defaultSize();
        if (taille.isEmpty())
            return {};
        // A picture of reasonable size, whatever the file claims.
        taille = taille.boundedTo(QSize(8192, 8192));
        QImage image(taille, QImage::Format_RGB32);
        // A new image is uninitialised and RGB32 has no transparency, so undrawn areas need a
        // colour.
        image.fill(Qt::white);
        QPainter p(&image);
        rendu.render(&p);
        return image;
    }
};

} // namespace

} // namespace gdi::dessinsvg

extern "C" Q_DECL_EXPORT void* tarvo_module_svg()
{
    static gdi::dessinsvg::ModuleQtSvg module;
    // Cast to the base before becoming `void*`, so callers must cast back to exactly `Module*`.
    // The object is static: they must not delete it.
    return static_cast<gdi::dessinsvg::Module*>(&module);
}
