// Pictures whose pixel memory comes zeroed from the system: a large one is
// mapped page by page as it is first written, in huge pages where the
// system has them, so that making it costs nothing and filling it takes
// few page faults; a small one comes from the heap. Every byte is 0: black
// for the 24-bit and 32-bit colour forms.
//
// Pictures that their maker writes whole (a decoded file, a transformed
// copy) may instead take the memory of a large picture freed before: the
// first write to memory just mapped costs page faults, and on some systems
// far more (memory handed back to the host is found again page by page).
// That memory is kept only while a `GarderMemoireImages` lives (the image
// editor holds one while it is open), one buffer at most.
#pragma once

#include <QImage>

#include <chrono>
#include <cstddef>

namespace gdi
{

// A picture of that size in Format_BGR888, Format_RGB888 or Format_RGB32
// (rows as Qt lays them out); null for another form, a size below 1 or
// when memory runs out.
QImage imageVierge(int largeur, int hauteur, QImage::Format forme);

// The same picture for a maker that writes every pixel before any is
// read: its pixels may hold a freed picture's bytes (the kept buffer, when
// it is as large or larger; its part past the picture goes back to the
// system). The bytes past each row's pixels are 0.
QImage imageAEcrire(int largeur, int hauteur, QImage::Format forme);

// While one lives, the memory of the last large picture freed (a mapped
// one, 1 MB or more) is kept for the next `imageAEcrire` instead of going
// back to the system: one buffer at most, the latest freed taking the
// place of the one kept. The buffer goes back to the system when the last
// holder ends, when it has not been taken for `delai` (the latest
// holder's; the application's event loop gives it back, none without an
// application), when a large black picture is made and when a picture
// cannot be mapped.
class GarderMemoireImages
{
public:
    explicit GarderMemoireImages(std::chrono::milliseconds delai = std::chrono::seconds(3));
    ~GarderMemoireImages();
    GarderMemoireImages(const GarderMemoireImages&) = delete;
    GarderMemoireImages& operator=(const GarderMemoireImages&) = delete;
};

// The kept buffer given back to the system now: before a large picture is
// made elsewhere (by Qt), so that the system has its pages at hand.
void rendreMemoireImagesGardee();

// The bytes kept now (0 or one buffer's size).
std::size_t memoireImagesGardee();

} // namespace gdi
