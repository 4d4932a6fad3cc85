// Pictures whose pixel memory comes zeroed from the system: a large one is
// mapped page by page as it is first written, in huge pages where the
// system has them, so that making it costs nothing and filling it takes
// few page faults; a small one comes from the heap. Every byte is 0: black
// for the 24-bit and 32-bit colour forms.
#pragma once

#include <QImage>

namespace gdi
{

// A picture of that size in Format_BGR888, Format_RGB888 or Format_RGB32
// (rows as Qt lays them out); null for another form, a size below 1 or
// when memory runs out.
QImage imageVierge(int largeur, int hauteur, QImage::Format forme);

} // namespace gdi
