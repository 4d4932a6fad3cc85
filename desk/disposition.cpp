/*
 * Builds the named places from the design table and finds them again by name. The constructor
 * walks the table in order, so a container already has its own entry and pixel flag when the
 * controls inside it look for them. Parent pointers, the ordered list and the references handed
 * out all point into map nodes, which stay put when entries are added.
 */
#include "desk/disposition.h"

#include "platform/text/numbers.h"

namespace Module1
{

namespace
{
constexpr double twipsParPixel = 15;
} // namespace

long divi(double a, long n)
{
    return long(numtext::roundHalfEven(a)) / n;
}

void Place::setWidth(double v)
{
    if (v >= 0)
        c_ = v;
}

void Place::setHeight(double v)
{
    if (v < 0)
        return;
    if (genre_ == Genre::ListBox && disposition_ && disposition_->hauteurliste)
        v = disposition_->hauteurliste(*this, v);
    d_ = v;
}

// The own size in pixels, then in the units of what the control holds.
double Place::scaleWidth() const
{
    // The division undoes twips only when the container measures in twips: a width of 300 there is
    // 20 pixels, answered as 20 to a pixel interior and as 300 to a twip one.
    const double px = pixelsAutour() ? c_ : c_ / twipsParPixel;
    return pixels_ ? px : px * twipsParPixel;
}

double Place::scaleHeight() const
{
    const double px = pixelsAutour() ? d_ : d_ / twipsParPixel;
    return pixels_ ? px : px * twipsParPixel;
}

Disposition::Disposition()
{
    for (const MembreConception& m : membresConception()) {
        const ConceptionControle& l = *m.ligne;
        Place& p = places_[nomcomplet(l.nom, m.index)];
        p.nom_ = nomcomplet(l.nom, m.index);
        p.genre_ = l.genre;
        p.disposition_ = this;
        p.visible_ = (l.drapeaux & Visible) != 0;
        p.pixels_ = (l.drapeaux & Pixels) != 0;
        if (*l.parent) {
            auto it = places_.find(std::string_view(l.parent));
            p.parent_ = it == places_.end() ? nullptr : &it->second;
        }
        // Design values are twips; inside a pixel container they are read
        // as that many twips turned into pixels.
        const double f = p.pixelsAutour() ? 1 / twipsParPixel : 1;
        p.a_ = m.a * f;
        p.b_ = m.b * f;
        p.c_ = m.c * f;
        p.d_ = m.d * f;
        p.legende = l.legende;
        ordre_.push_back(&p);
    }
}

Place& Disposition::operator[](std::string_view nom)
{
    auto it = places_.find(nom);
    if (it != places_.end())
        return it->second;
    // An unknown name is noted on its first request only; later requests find the same entry, with
    // the values set on it.
    auto [inconnue, nouvelle] = inconnues_.try_emplace(std::string(nom));
    if (nouvelle) {
        absents_.emplace_back(nom);
        inconnue->second.nom_ = std::string(nom);
    }
    return inconnue->second;
}

Place& Disposition::operator()(std::string_view nom, int index)
{
    return (*this)[nomcomplet(nom, index)];
}

bool Disposition::existe(std::string_view nom) const
{
    return places_.find(nom) != places_.end();
}

} // namespace Module1
