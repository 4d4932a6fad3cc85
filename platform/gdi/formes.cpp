#include "platform/gdi/formes.h"

#include "platform/fs/repartition.h"
#include "platform/gdi/raster.h"

#include <QPainterPath>
#include <cmath>
#include <functional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gdi
{

using raster::Masque;
using raster::Peintre;

static QPen plumeQt(const Pen& pen)
{
    QPen p(Qt::white);
    p.setWidth(std::max(1, pen.largeur));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    if (pen.largeur <= 1) {
        switch (pen.style) {
        case PS_DASH:
            p.setDashPattern({18, 6});
            break;
        case PS_DOT:
            p.setDashPattern({3, 3});
            break;
        case PS_DASHDOT:
            p.setDashPattern({9, 6, 3, 6});
            break;
        case PS_DASHDOTDOT:
            p.setDashPattern({9, 3, 3, 3, 3, 3});
            break;
        default:
            break;
        }
        p.setCapStyle(Qt::FlatCap);
    }
    return p;
}

// The zone of a shape with its pen, clipped to the bitmap.
static QRect zoneDe(const Peintre& peintre, QRect boite, int largeurPlume)
{
    const int marge = largeurPlume / 2 + 2;
    return boite.adjusted(-marge, -marge, marge, marge).intersected(peintre.limites());
}

// The walk of a one-pixel solid line from `debut`, `n` pixels: each step
// goes along the longer side (`pasA`) and, when the 40-bit fraction carries,
// along the shorter one (`pasB`). A copy writes the pen's pixel; the other
// raster operations, bitwise, come down to (pixel & garde) ^ pose.
template <bool copie>
static void marcherLigne(std::uint32_t* ligne0, std::ptrdiff_t debut, std::ptrdiff_t pasA,
                         std::ptrdiff_t pasB, std::uint64_t fraction, std::uint64_t pente, long long n,
                         std::uint32_t garde, std::uint32_t pose)
{
    // The fraction in the word's top 40 bits: its carry out is the step. A
    // slope of one (2^40) steps at every pixel: all ones, added to a
    // fraction that starts at one half and loses one a pixel, always carry.
    std::uint64_t f = fraction << 24;
    const std::uint64_t p = pente >> 40 ? ~std::uint64_t(0) : pente << 24;
    std::ptrdiff_t i = debut;
    for (; n > 0; --n) {
        if constexpr (copie)
            ligne0[i] = pose;
        else
            ligne0[i] = 0xFF000000u | ((ligne0[i] & garde) ^ pose);
        const bool retenue = __builtin_add_overflow(f, p, &f);
        i += pasA + (pasB & -std::ptrdiff_t(retenue));
    }
}

// The longest line the walk below draws.
constexpr long long LONGUEUR_UNIE = 1 << 16;

// A one-pixel solid line, the last pixel left out, with the pixels of the
// error walk: the j-th of max(dx, dy) pixels lies j steps along the longer
// side and floor(j * shorter / longer + 1/2) along the shorter one (in 40-bit
// fixed point rounded up, exact for up to 2^16 pixels). Only its part in
// rows haut .. bas - 1 is drawn, found before the walk, which then checks
// nothing. False for longer lines, left to the general walk.
static bool ligneUnie(Peintre& peintre, int rop, std::uint32_t couleur, int x0, int y0, int x1, int y1,
                      int haut, int bas)
{
    y0 -= haut;
    y1 -= haut;
    const long long dx = std::abs((long long)x1 - x0), dy = std::abs((long long)y1 - y0);
    const bool horizontale = dx >= dy;
    const long long n = horizontale ? dx : dy, m = horizontale ? dy : dx;
    if (n > LONGUEUR_UNIE)
        return false;
    if (n == 0)
        return true;
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const long long a0 = horizontale ? x0 : y0, b0 = horizontale ? y0 : x0;
    const int sa = horizontale ? sx : sy, sb = horizontale ? sy : sx;
    const long long la = horizontale ? peintre.largeur() : bas - haut;
    const long long lb = horizontale ? bas - haut : peintre.largeur();
    constexpr std::uint64_t demi = std::uint64_t(1) << 39;
    const std::uint64_t pente = ((std::uint64_t(m) << 40) + std::uint64_t(n) - 1) / std::uint64_t(n);
    // Steps j whose longer coordinate a0 + sa * j is inside.
    long long jdebut = 0, jfin = n;
    if (sa > 0) {
        jdebut = std::max(jdebut, -a0);
        jfin = std::min(jfin, la - a0);
    } else {
        jdebut = std::max(jdebut, a0 - la + 1);
        jfin = std::min(jfin, a0 + 1);
    }
    // Steps whose shorter offset q(j) = (j * pente + demi) >> 40, which
    // grows with j from 0 to m, keeps b0 + sb * q inside.
    long long qmin = sb > 0 ? -b0 : b0 - lb + 1, qmax = sb > 0 ? lb - 1 - b0 : b0;
    qmin = std::max(qmin, 0LL);
    qmax = std::min(qmax, m);
    if (qmin > qmax)
        return true;
    auto premier = [&](long long q) { // the first step j with q(j) >= q, for q > 0
        return (long long)(((std::uint64_t(q) << 40) - demi + pente - 1) / pente);
    };
    if (qmin > 0)
        jdebut = std::max(jdebut, premier(qmin));
    if (qmax < m)
        jfin = std::min(jfin, premier(qmax + 1));
    if (jdebut >= jfin)
        return true;
    const std::uint64_t v = std::uint64_t(jdebut) * pente + demi;
    const long long q = (long long)(v >> 40);
    const long long x = horizontale ? a0 + sa * jdebut : b0 + sb * q;
    const long long y = horizontale ? b0 + sb * q : a0 + sa * jdebut;
    const std::ptrdiff_t pas = peintre.pas();
    const std::ptrdiff_t pasA = horizontale ? sx : sy * pas, pasB = horizontale ? sy * pas : sx;
    const std::ptrdiff_t debut = std::ptrdiff_t(y) * pas + std::ptrdiff_t(x);
    const std::uint64_t fraction = v & ((std::uint64_t(1) << 40) - 1);
    std::uint32_t* const ligne0 = peintre.pixel(0, haut);
    if (rop == R2_COPYPEN) {
        marcherLigne<true>(ligne0, debut, pasA, pasB, fraction, pente, jfin - jdebut, 0,
                           0xFF000000u | couleur);
    } else {
        const std::uint32_t pose = raster::rop2(rop, couleur, 0);
        const std::uint32_t garde = raster::rop2(rop, couleur, 0xFFFFFFu) ^ pose;
        marcherLigne<false>(ligne0, debut, pasA, pasB, fraction, pente, jfin - jdebut, garde, pose);
    }
    return true;
}

static bool styleUni(int style)
{
    return style != PS_DASH && style != PS_DOT && style != PS_DASHDOT && style != PS_DASHDOTDOT;
}

// Lines put off at most, before they are drawn anyway.
constexpr std::size_t LIGNES_EN_ATTENTE = 1 << 16;

void tracerLignesEnAttente(Dc::Etat& e, std::vector<Dc::LigneEnAttente>& lignes)
{
    // The list stays empty while it is drawn, and keeps its room after.
    std::vector<Dc::LigneEnAttente> liste;
    liste.swap(lignes);
    Peintre peintre(&e);
    if (peintre.pret()) {
        const int hauteur = int(peintre.hauteur());
        // Bands of rows of about 256 KB, so that the lines crossing a band
        // write into pixels the cache already holds; a few lines go whole.
        const int bande =
            liste.size() < 64
                ? hauteur
                : std::max(8, int((std::ptrdiff_t(1) << 16) / std::max<std::ptrdiff_t>(1, peintre.pas())));
        // A band writes only its own rows, each line's pixels in the
        // lines' order: the bands are drawn on a few threads at once.
        const auto tracerbande = [&](int b) {
            const int haut = b * bande, bas = std::min(hauteur, haut + bande);
            for (const Dc::LigneEnAttente& l : liste)
                if (std::max(l.y0, l.y1) >= haut && std::min(l.y0, l.y1) < bas)
                    ligneUnie(peintre, l.rop, l.pixel, l.x0, l.y0, l.x1, l.y1, haut, bas);
        };
        const int bandes = (hauteur + bande - 1) / bande;
        if (bandes <= 1 || liste.size() < 1024) {
            for (int b = 0; b < bandes; ++b)
                tracerbande(b);
        } else {
            repartition::pourchaque(bandes, 4, 4, tracerbande);
        }
    }
    liste.clear();
    if (lignes.empty())
        lignes.swap(liste);
}

bool LineTo(const Dc& dc, int x, int y)
{
    auto* e = dc.etatSeul();
    if (!e)
        return false;
    const QPoint depart = e->position;
    // A surface's one-pixel solid lines wait to be drawn together.
    if (auto* attente = dc.attente(); attente && e->pen.largeur <= 1 && e->pen.style != PS_NULL &&
                                      styleUni(e->pen.style) && e->bitmap.valide() &&
                                      std::abs((long long)x - depart.x()) <= LONGUEUR_UNIE &&
                                      std::abs((long long)y - depart.y()) <= LONGUEUR_UNIE) {
        e->position = QPoint(x, y);
        attente->push_back(
            {depart.x(), depart.y(), x, y, raster::pixelPour(e->bitmap, e->pen.couleur), e->rop2});
        if (attente->size() >= LIGNES_EN_ATTENTE)
            dc.terminer();
        return true;
    }
    e = dc.etat();
    Peintre peintre(e);
    e->position = QPoint(x, y);
    if (!peintre.pret() || e->pen.style == PS_NULL)
        return true;
    if (e->pen.largeur <= 1) {
        if (!styleUni(e->pen.style) || !ligneUnie(peintre, e->rop2, peintre.pixelPlume(), depart.x(),
                                                  depart.y(), x, y, 0, int(peintre.hauteur())))
            raster::ligneFine(peintre, e->pen.style, depart.x(), depart.y(), x, y);
        return true;
    }
    Masque m(zoneDe(peintre, QRect(depart, QPoint(x, y)).normalized(), e->pen.largeur));
    if (m.vide())
        return true;
    QPainter p(&m.image());
    m.commencer(p);
    p.setPen(plumeQt(e->pen));
    p.drawLine(depart, QPoint(x, y));
    p.end();
    raster::appliquerPlume(peintre, m);
    return true;
}

bool Polyline(const Dc& dc, const std::vector<QPoint>& points)
{
    if (!dc || points.empty())
        return false;
    const QPoint garde = dc.position();
    MoveToEx(dc, points[0].x(), points[0].y());
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(dc, points[i].x(), points[i].y());
    MoveToEx(dc, garde.x(), garde.y());
    return true;
}

bool PolyBezier(const Dc& dc, const std::vector<QPoint>& points)
{
    auto* e = dc.etat();
    if (!e || points.size() < 4 || (points.size() - 1) % 3 != 0)
        return false;
    Peintre peintre(e);
    QPainterPath chemin(points[0]);
    for (std::size_t i = 1; i + 2 < points.size(); i += 3)
        chemin.cubicTo(points[i], points[i + 1], points[i + 2]);
    Masque m(zoneDe(peintre, chemin.boundingRect().toAlignedRect(), e->pen.largeur));
    if (m.vide() || e->pen.style == PS_NULL)
        return true;
    QPainter p(&m.image());
    m.commencer(p);
    p.setPen(plumeQt(e->pen));
    p.drawPath(chemin);
    p.end();
    raster::appliquerPlume(peintre, m);
    return true;
}

bool Rectangle(const Dc& dc, int left, int top, int right, int bottom)
{
    auto* e = dc.etat();
    if (!e)
        return false;
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    Peintre peintre(e);
    if (!peintre.pret())
        return true;
    const bool sansPlume = e->pen.style == PS_NULL;
    if (sansPlume) {
        // Without a pen the filled area is one pixel smaller each way.
        for (int y = top; y < bottom - 1; ++y)
            peintre.ligneBrosse(y, left, right - 1);
        return true;
    }
    const int w = std::max(1, e->pen.largeur);
    if (w == 1 || e->pen.style == PS_INSIDEFRAME) {
        for (int y = top + w; y < bottom - w; ++y)
            peintre.ligneBrosse(y, left + w, right - w);
        const int style = w == 1 ? e->pen.style : PS_SOLID;
        for (int k = 0; k < w; ++k) {
            const int l = left + k, t = top + k, r = right - 1 - k, b = bottom - 1 - k;
            if (l > r || t > b)
                break;
            raster::ligneFine(peintre, style, l, t, r, t);
            raster::ligneFine(peintre, style, r, t, r, b);
            raster::ligneFine(peintre, style, r, b, l, b);
            raster::ligneFine(peintre, style, l, b, l, t);
            if (l == r && t == b)
                peintre.plume(l, t, peintre.pixelPlume());
        }
        return true;
    }
    // A wide pen is centred on the outline.
    for (int y = top + 1; y < bottom - 1; ++y)
        peintre.ligneBrosse(y, left + 1, right - 1);
    Masque m(zoneDe(peintre, QRect(left, top, right - left, bottom - top), w));
    if (m.vide())
        return true;
    QPainter p(&m.image());
    m.commencer(p);
    QPen qp = plumeQt(e->pen);
    qp.setJoinStyle(Qt::MiterJoin);
    p.setPen(qp);
    p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    p.end();
    raster::appliquerPlume(peintre, m);
    return true;
}

// The pixels of a shape drawn by Qt, as runs of rows: its interior where the
// outline does not pass, and its outline.
struct Couverture {
    struct Trace {
        int y, x0, x1;
    };
    std::vector<Trace> interieur, contour;
    // Both together, row by row, runs that meet joined: for a brush and a
    // pen of one colour, the pixels they take (the two never overlap).
    std::vector<Trace> ensemble;
};

// The runs of `a` and of `b` (each in rows from the top, left to right) in
// that order, a run that meets or overlaps the one before it on its row
// joined to it.
static std::vector<Couverture::Trace> reunir(const std::vector<Couverture::Trace>& a,
                                             const std::vector<Couverture::Trace>& b)
{
    std::vector<Couverture::Trace> r;
    r.reserve(a.size() + b.size());
    auto avant = [](const Couverture::Trace& u, const Couverture::Trace& v) {
        return u.y != v.y ? u.y < v.y : u.x0 < v.x0;
    };
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        const Couverture::Trace& t = j == b.size() || (i < a.size() && avant(a[i], b[j])) ? a[i++] : b[j++];
        if (!r.empty() && r.back().y == t.y && t.x0 <= r.back().x1)
            r.back().x1 = std::max(r.back().x1, t.x1);
        else
            r.push_back(t);
    }
    return r;
}

// Draws the shape with `dessiner` on masks over `zone` (the interior on one,
// the outline on another) and reads their runs; without `interieur`, the
// outline's alone.
static Couverture couvrir(const Pen& pen, QRect zone, const std::function<void(QPainter&, bool)>& dessiner,
                          bool interieur)
{
    Couverture c;
    Masque contour(zone);
    if (contour.vide())
        return c;
    const bool avecPlume = pen.style != PS_NULL;
    if (avecPlume) {
        QPainter p(&contour.image());
        contour.commencer(p);
        p.setPen(plumeQt(pen));
        p.setBrush(Qt::NoBrush);
        dessiner(p, true);
        raster::traces(contour, [&](int y, int x0, int x1) { c.contour.push_back({y, x0, x1}); });
    }
    if (!interieur)
        return c;
    Masque dedans(zone);
    {
        QPainter p(&dedans.image());
        dedans.commencer(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        dessiner(p, false);
    }
    if (avecPlume) {
        QPainter p(&dedans.image());
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.drawImage(0, 0, contour.image());
    }
    raster::traces(dedans, [&](int y, int x0, int x1) { c.interieur.push_back({y, x0, x1}); });
    c.ensemble = reunir(c.interieur, c.contour);
    return c;
}

// What the pixels of a shape drawn by Qt depend on, its place apart: Qt's
// aliased drawing of a shape with whole coordinates moves with it pixel for
// pixel, so the runs of a shape drawn at the origin serve at every place.
struct ClefForme {
    int sorte, largeur, hauteur, coinX, coinY, largeurPlume, stylePlume;
    bool interieur = true;
    bool operator==(const ClefForme&) const = default;
};

// The runs of the last shapes drawn (scripts draw the same shapes again and
// again), relative to the top-left corner of their box.
static const Couverture& couvertureEnCache(const ClefForme& clef, const Pen& pen, QRect zone,
                                           const std::function<void(QPainter&, bool)>& dessiner)
{
    thread_local std::vector<std::pair<ClefForme, Couverture>> cache;
    for (const auto& [k, c] : cache)
        if (k == clef)
            return c;
    if (cache.size() >= 64)
        cache.clear();
    cache.emplace_back(clef, couvrir(pen, zone, dessiner, clef.interieur));
    return cache.back().second;
}

// The pixel copied over the runs moved by (dx, dy), clipped to the bitmap:
// four pixels at a time, the last four of a run of four or more written
// again in place of a tail.
static void copierTraces(const Peintre& peintre, const std::vector<Couverture::Trace>& traces, int dx, int dy,
                         std::uint32_t pixel)
{
    const int largeur = int(peintre.largeur());
    const unsigned hauteur = peintre.hauteur();
#if defined(__SSE2__)
    const __m128i quatre = _mm_set1_epi32(int(pixel));
#endif
    for (const auto& t : traces) {
        const int y = t.y + dy;
        const int x0 = std::max(t.x0 + dx, 0), n = std::min(t.x1 + dx, largeur) - x0;
        if (unsigned(y) >= hauteur || n <= 0)
            continue;
        std::uint32_t* p = peintre.pixel(x0, y);
#if defined(__SSE2__)
        if (n >= 4) {
            for (int i = 0; i + 4 <= n; i += 4)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), quatre);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + n - 4), quatre);
            continue;
        }
#endif
        for (int i = 0; i < n; ++i)
            p[i] = pixel;
    }
}

// Fills and outlines a shape drawn by Qt in `boite`: `dessiner(p, contour)`
// draws it with the box's top-left corner at the origin. The interior takes
// the brush where the outline does not pass, then the outline the pen.
static bool formeQt(const Dc& dc, QRect boite, ClefForme clef,
                    const std::function<void(QPainter&, bool)>& dessiner)
{
    auto* e = dc.etat();
    if (!e)
        return false;
    Peintre peintre(e);
    if (!peintre.pret())
        return true;
    const QRect zone = zoneDe(peintre, boite, e->pen.largeur);
    if (zone.isEmpty())
        return true;
    const int marge = e->pen.largeur / 2 + 2;
    const QRect entiere = QRect(QPoint(0, 0), boite.size()).adjusted(-marge, -marge, marge, marge);
    // A shape without brush needs only its outline.
    clef.interieur = !peintre.brosseVide();
    Couverture propre;
    const Couverture* c = &propre;
    const int dx = boite.left(), dy = boite.top();
    // Qt leaves out dashes of a shape partly outside the bitmap in its own
    // way: such a shape, and a large one, is drawn where it stands and only
    // where it meets the bitmap.
    const bool tirets = e->pen.largeur <= 1 && e->pen.style >= PS_DASH && e->pen.style <= PS_DASHDOTDOT;
    const bool entre = zone == entiere.translated(dx, dy);
    if (std::int64_t(entiere.width()) * entiere.height() <= (1 << 18) && (entre || !tirets)) {
        clef.largeur = boite.width();
        clef.hauteur = boite.height();
        clef.largeurPlume = e->pen.largeur;
        clef.stylePlume = e->pen.style == PS_NULL || e->pen.largeur <= 1 ? e->pen.style : PS_SOLID;
        c = &couvertureEnCache(clef, e->pen, entiere, dessiner);
    } else {
        propre = couvrir(e->pen, zone.translated(-dx, -dy), dessiner, clef.interieur);
    }
    std::uint32_t unie = 0;
    const std::uint32_t plume = peintre.pixelPlume();
    if (peintre.brosseUnie(unie) && unie == plume && peintre.copieSimple()) {
        copierTraces(peintre, c->ensemble, dx, dy, 0xFF000000u | unie);
        return true;
    }
    if (peintre.brosseUnie(unie))
        for (const auto& t : c->interieur)
            peintre.ligneCouleur(t.y + dy, t.x0 + dx, t.x1 + dx, unie);
    else if (!peintre.brosseVide())
        for (const auto& t : c->interieur)
            peintre.ligneBrosse(t.y + dy, t.x0 + dx, t.x1 + dx);
    for (const auto& t : c->contour)
        peintre.ligneCouleur(t.y + dy, t.x0 + dx, t.x1 + dx, plume);
    return true;
}

bool Ellipse(const Dc& dc, int left, int top, int right, int bottom)
{
    const QRect b = QRect(QPoint(left, top), QPoint(right, bottom)).normalized();
    const int w = b.width(), h = b.height();
    return formeQt(dc, b, {0, 0, 0, 0, 0, 0, 0}, [w, h](QPainter& p, bool contour) {
        if (contour)
            p.drawEllipse(QRect(0, 0, w - 2, h - 2));
        else
            p.drawEllipse(QRectF(0, 0, w - 1, h - 1));
    });
}

bool RoundRect(const Dc& dc, int left, int top, int right, int bottom, int largeurCoin, int hauteurCoin)
{
    const QRect b = QRect(QPoint(left, top), QPoint(right, bottom)).normalized();
    const int w = b.width(), h = b.height();
    const int cx = std::min(std::abs(largeurCoin), w - 1), cy = std::min(std::abs(hauteurCoin), h - 1);
    const double rx = cx / 2.0, ry = cy / 2.0;
    return formeQt(dc, b, {1, 0, 0, cx, cy, 0, 0}, [w, h, rx, ry](QPainter& p, bool contour) {
        if (contour)
            p.drawRoundedRect(QRect(0, 0, w - 2, h - 2), rx, ry);
        else
            p.drawRoundedRect(QRectF(0, 0, w - 1, h - 1), rx, ry);
    });
}

void rasteriserPolygone(const std::vector<QPoint>& points, bool enroulement,
                        const std::function<void(int, int, int)>& rangee)
{
    if (points.size() < 3)
        return;
    int ymin = points[0].y(), ymax = points[0].y();
    for (const auto& pt : points) {
        ymin = std::min(ymin, pt.y());
        ymax = std::max(ymax, pt.y());
    }
    struct Croisement {
        double x;
        int sens;
    };
    std::vector<Croisement> croisements;
    for (int y = ymin; y < ymax; ++y) {
        const double yc = y + 0.5;
        croisements.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const QPoint a = points[i], b = points[(i + 1) % points.size()];
            if (a.y() == b.y())
                continue;
            const bool monte = a.y() < b.y();
            const double y0 = monte ? a.y() : b.y(), y1 = monte ? b.y() : a.y();
            if (yc < y0 || yc >= y1)
                continue;
            const double x = a.x() + (yc - a.y()) * double(b.x() - a.x()) / double(b.y() - a.y());
            croisements.push_back({x, monte ? 1 : -1});
        }
        std::sort(croisements.begin(), croisements.end(),
                  [](const Croisement& u, const Croisement& v) { return u.x < v.x; });
        int compte = 0;
        for (std::size_t i = 0; i + 1 < croisements.size(); ++i) {
            compte += enroulement ? croisements[i].sens : 1;
            const bool dedans = enroulement ? compte != 0 : (compte % 2) != 0;
            if (!dedans)
                continue;
            // Pixels whose centre lies inside [x_i, x_i+1).
            const int x0 = int(std::ceil(croisements[i].x - 0.5));
            const int x1 = int(std::ceil(croisements[i + 1].x - 0.5));
            if (x1 > x0)
                rangee(y, x0, x1);
        }
    }
}

bool Polygon(const Dc& dc, const std::vector<QPoint>& points)
{
    auto* e = dc.etat();
    if (!e || points.size() < 2)
        return false;
    Peintre peintre(e);
    if (!peintre.pret())
        return true;
    if (!peintre.brosseVide())
        rasteriserPolygone(points, e->remplissage == WINDING,
                           [&](int y, int x0, int x1) { peintre.ligneBrosse(y, x0, x1); });
    if (e->pen.style == PS_NULL)
        return true;
    if (e->pen.largeur <= 1) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const QPoint a = points[i], b = points[(i + 1) % points.size()];
            raster::ligneFine(peintre, e->pen.style, a.x(), a.y(), b.x(), b.y());
        }
        return true;
    }
    QPolygon poly;
    for (const auto& pt : points)
        poly << pt;
    Masque m(zoneDe(peintre, poly.boundingRect(), e->pen.largeur));
    if (m.vide())
        return true;
    QPainter p(&m.image());
    m.commencer(p);
    p.setPen(plumeQt(e->pen));
    p.drawPolygon(poly);
    p.end();
    raster::appliquerPlume(peintre, m);
    return true;
}

static double angleVers(const QRect& b, int x, int y)
{
    const double cx = b.left() + (b.width() - 1) / 2.0, cy = b.top() + (b.height() - 1) / 2.0;
    return std::atan2(-(y - cy), x - cx) * 180.0 / M_PI;
}

static QPoint pointSurEllipse(const QRect& b, double degres)
{
    const double cx = b.left() + (b.width() - 1) / 2.0, cy = b.top() + (b.height() - 1) / 2.0;
    const double a = degres * M_PI / 180.0;
    return QPoint(int(std::lround(cx + (b.width() - 1) / 2.0 * std::cos(a))),
                  int(std::lround(cy - (b.height() - 1) / 2.0 * std::sin(a))));
}

static bool arcCommun(const Dc& dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye,
                      bool versArc)
{
    auto* e = dc.etat();
    if (!e)
        return false;
    const QRect b = QRect(QPoint(left, top), QPoint(right, bottom)).normalized();
    const double debut = angleVers(b, xs, ys);
    double etendue = angleVers(b, xe, ye) - debut;
    while (etendue <= 0)
        etendue += 360.0;
    if (versArc) {
        const QPoint p0 = pointSurEllipse(b, debut);
        LineTo(dc, p0.x(), p0.y());
    }
    Peintre peintre(e);
    if (peintre.pret() && e->pen.style != PS_NULL) {
        Masque m(zoneDe(peintre, b, e->pen.largeur));
        if (!m.vide()) {
            QPainter p(&m.image());
            m.commencer(p);
            p.setPen(plumeQt(e->pen));
            p.drawArc(QRect(b.left(), b.top(), b.width() - 2, b.height() - 2), int(std::lround(debut * 16)),
                      int(std::lround(etendue * 16)));
            p.end();
            raster::appliquerPlume(peintre, m);
        }
    }
    if (versArc)
        e->position = pointSurEllipse(b, debut + etendue);
    return true;
}

bool Arc(const Dc& dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye)
{
    return arcCommun(dc, left, top, right, bottom, xs, ys, xe, ye, false);
}

bool ArcTo(const Dc& dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye)
{
    return arcCommun(dc, left, top, right, bottom, xs, ys, xe, ye, true);
}

bool FillRect(const Dc& dc, const Rect& r, const Brush& brush)
{
    auto* e = dc.etat();
    if (!e)
        return false;
    const QSize taille = e->bitmap.taille();
    if (brush.style == BS_SOLID && e->bitmap.valide() && r.left <= 0 && r.top <= 0 &&
        r.right >= taille.width() && r.bottom >= taille.height()) {
        // The whole picture in one colour: no pixel memory until drawn into.
        e->bitmap.remplir(raster::pixelPour(e->bitmap, brush.couleur));
        return true;
    }
    const Brush garde = std::exchange(e->brush, brush);
    Peintre peintre(e);
    for (int y = r.top; y < r.bottom; ++y)
        peintre.ligneBrosse(y, r.left, r.right, true);
    e->brush = garde;
    return true;
}

bool FrameRect(const Dc& dc, const Rect& r, const Brush& brush)
{
    if (!dc || r.right <= r.left || r.bottom <= r.top)
        return false;
    FillRect(dc, {r.left, r.top, r.right, r.top + 1}, brush);
    FillRect(dc, {r.left, r.bottom - 1, r.right, r.bottom}, brush);
    FillRect(dc, {r.left, r.top, r.left + 1, r.bottom}, brush);
    FillRect(dc, {r.right - 1, r.top, r.right, r.bottom}, brush);
    return true;
}

bool DrawFocusRect(const Dc& dc, const Rect& r)
{
    auto* e = dc.etat();
    if (!e || !e->bitmap.valide())
        return false;
    QImage& img = e->bitmap.image();
    auto inverser = [&](int x, int y) {
        if (!img.rect().contains(x, y) || ((x + y) & 1))
            return;
        auto* ligne = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
        ligne[x] ^= 0xFFFFFFu;
    };
    for (int x = r.left; x < r.right; ++x) {
        inverser(x, r.top);
        if (r.bottom - 1 > r.top)
            inverser(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        inverser(r.left, y);
        if (r.right - 1 > r.left)
            inverser(r.right - 1, y);
    }
    return true;
}

// One ring of an edge: top-left colour, bottom-right colour.
static void anneau(const Dc& dc, const Rect& r, unsigned cotes, Couleur hautGauche, Couleur basDroite)
{
    const Brush hg = CreateSolidBrush(hautGauche), bd = CreateSolidBrush(basDroite);
    if (cotes & BF_TOP)
        FillRect(dc, {r.left, r.top, r.right, r.top + 1}, hg);
    if (cotes & BF_LEFT)
        FillRect(dc, {r.left, r.top, r.left + 1, r.bottom}, hg);
    if (cotes & BF_BOTTOM)
        FillRect(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bd);
    if (cotes & BF_RIGHT)
        FillRect(dc, {r.right - 1, r.top, r.right, r.bottom}, bd);
}

bool DrawEdge(const Dc& dc, const Rect& r, unsigned bord, unsigned cotes)
{
    if (!dc)
        return false;
    Rect ext = r;
    if (bord & BDR_RAISEDOUTER)
        anneau(dc, ext, cotes, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    else if (bord & BDR_SUNKENOUTER)
        anneau(dc, ext, cotes, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    Rect in{ext.left + ((cotes & BF_LEFT) ? 1 : 0), ext.top + ((cotes & BF_TOP) ? 1 : 0),
            ext.right - ((cotes & BF_RIGHT) ? 1 : 0), ext.bottom - ((cotes & BF_BOTTOM) ? 1 : 0)};
    if (bord & BDR_RAISEDINNER)
        anneau(dc, in, cotes, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    else if (bord & BDR_SUNKENINNER)
        anneau(dc, in, cotes, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    if (cotes & BF_MIDDLE) {
        const Rect mil{in.left + 1, in.top + 1, in.right - 1, in.bottom - 1};
        FillRect(dc, mil, CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
    }
    return true;
}

Couleur SetPixel(const Dc& dc, int x, int y, Couleur couleur)
{
    auto* e = dc.etat();
    if (!e || !e->bitmap.valide() || !e->bitmap.image().rect().contains(x, y))
        return CLR_INVALID;
    const std::uint32_t p = raster::pixelPour(e->bitmap, couleur);
    reinterpret_cast<std::uint32_t*>(e->bitmap.image().scanLine(y))[x] = 0xFF000000u | p;
    return depuisPixel(p);
}

bool SetPixelV(const Dc& dc, int x, int y, Couleur couleur)
{
    return SetPixel(dc, x, y, couleur) != CLR_INVALID;
}

Couleur GetPixel(const Dc& dc, int x, int y)
{
    auto* e = dc.etat();
    if (!e || !e->bitmap.valide() || !QRect(QPoint(0, 0), e->bitmap.taille()).contains(x, y))
        return CLR_INVALID;
    if (const auto uni = e->bitmap.pixelUni())
        return depuisPixel(*uni); // reading a pixel does not make them all
    return depuisPixel(reinterpret_cast<const std::uint32_t*>(e->bitmap.image().constScanLine(y))[x]);
}

bool ExtFloodFill(const Dc& dc, int x, int y, Couleur couleur, int type)
{
    auto* e = dc.etat();
    if (!e || !e->bitmap.valide())
        return false;
    QImage& img = e->bitmap.image();
    if (!img.rect().contains(x, y))
        return false;
    const std::uint32_t cible = raster::pixelPour(e->bitmap, couleur);
    const int w = img.width(), h = img.height();
    auto valeur = [&](int px, int py) {
        return reinterpret_cast<const std::uint32_t*>(img.constScanLine(py))[px] & 0xFFFFFFu;
    };
    auto aRemplir = [&](int px, int py) {
        const bool egal = valeur(px, py) == cible;
        return type == FLOODFILLSURFACE ? egal : !egal;
    };
    if (!aRemplir(x, y))
        return false;
    // Find the area first, then paint it: a hatched brush must not change
    // what the search sees.
    std::vector<std::uint8_t> vu(std::size_t(w) * std::size_t(h), 0);
    std::vector<QPoint> pile{QPoint(x, y)};
    while (!pile.empty()) {
        const QPoint pt = pile.back();
        pile.pop_back();
        int gauche = pt.x();
        const int py = pt.y();
        if (vu[std::size_t(py) * w + gauche] || !aRemplir(gauche, py))
            continue;
        while (gauche > 0 && !vu[std::size_t(py) * w + gauche - 1] && aRemplir(gauche - 1, py))
            --gauche;
        int droite = pt.x();
        while (droite + 1 < w && !vu[std::size_t(py) * w + droite + 1] && aRemplir(droite + 1, py))
            ++droite;
        for (int px = gauche; px <= droite; ++px) {
            vu[std::size_t(py) * w + px] = 1;
            for (int dy : {-1, 1}) {
                const int ny = py + dy;
                if (ny >= 0 && ny < h && !vu[std::size_t(ny) * w + px] && aRemplir(px, ny))
                    pile.push_back(QPoint(px, ny));
            }
        }
    }
    Peintre peintre(e);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            if (vu[std::size_t(py) * w + px])
                peintre.brosse(px, py, true);
    return true;
}

bool GradientFill(const Dc& dc, const std::vector<TRIVERTEX>& sommets,
                  const std::vector<GRADIENT_RECT>& rects, int mode)
{
    if (!dc || (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V))
        return false;
    for (const auto& gr : rects) {
        if (gr.UpperLeft >= sommets.size() || gr.LowerRight >= sommets.size())
            return false;
        TRIVERTEX a = sommets[gr.UpperLeft], b = sommets[gr.LowerRight];
        const int l = std::min(a.x, b.x), r = std::max(a.x, b.x);
        const int t = std::min(a.y, b.y), bo = std::max(a.y, b.y);
        const bool horizontal = mode == GRADIENT_FILL_RECT_H;
        // Colours run from the upper-left vertex's side to the other.
        if ((horizontal && a.x > b.x) || (!horizontal && a.y > b.y))
            std::swap(a, b);
        const int n = horizontal ? r - l : bo - t;
        for (int i = 0; i < n; ++i) {
            const double f = n > 1 ? double(i) / double(n) : 0.0;
            auto canal = [f](int u, int v) { return int((u + (v - u) * f)) >> 8; };
            const Couleur c = RGB(canal(a.Red, b.Red), canal(a.Green, b.Green), canal(a.Blue, b.Blue));
            const Rect bande = horizontal ? Rect{l + i, t, l + i + 1, bo} : Rect{l, t + i, r, t + i + 1};
            FillRect(dc, bande, CreateSolidBrush(c));
        }
    }
    return true;
}

bool GradientFill(const Dc& dc, const std::vector<TRIVERTEX>& sommets,
                  const std::vector<GRADIENT_TRIANGLE>& triangles)
{
    auto* e = dc.etat();
    if (!e)
        return false;
    if (!e->bitmap.valide())
        return true;
    QImage& img = e->bitmap.image();
    for (const auto& tr : triangles) {
        if (tr.Vertex1 >= sommets.size() || tr.Vertex2 >= sommets.size() || tr.Vertex3 >= sommets.size())
            return false;
        const TRIVERTEX &a = sommets[tr.Vertex1], &b = sommets[tr.Vertex2], &c = sommets[tr.Vertex3];
        const double aire = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
        if (aire == 0)
            continue;
        const std::vector<QPoint> pts{QPoint(a.x, a.y), QPoint(b.x, b.y), QPoint(c.x, c.y)};
        rasteriserPolygone(pts, false, [&](int y, int x0, int x1) {
            if (y < 0 || y >= img.height())
                return;
            auto* ligne = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
            for (int x = std::max(0, x0); x < std::min(x1, img.width()); ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double wa = (double(b.x - px) * (c.y - py) - double(c.x - px) * (b.y - py)) / aire;
                const double wb = (double(c.x - px) * (a.y - py) - double(a.x - px) * (c.y - py)) / aire;
                const double wc = 1.0 - wa - wb;
                auto canal = [&](int u, int v, int w) {
                    return std::clamp(int(u * wa + v * wb + w * wc) >> 8, 0, 255);
                };
                const Couleur col = RGB(canal(a.Red, b.Red, c.Red), canal(a.Green, b.Green, c.Green),
                                        canal(a.Blue, b.Blue, c.Blue));
                ligne[x] = 0xFF000000u | raster::pixelPour(e->bitmap, col);
            }
        });
    }
    return true;
}

} // namespace gdi
