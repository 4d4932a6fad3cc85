// The drawing stage: each render mode's pen and brush and where each face's
// colour comes from, the faces painted back to front, then the marker
// objects (points, labels, segments, curves) on top.
//
//   mode 0 wire frame        copy pen, solid pen, hollow brush, outline colour
//   mode 1 plain colours     copy pen, solid pen, solid brush, outline colour, face colours
//   mode 2 flat shading      copy pen, no pen, solid brush, lit face centres
//   mode 3 merged shading    merge pen (fills combine with the picture bit by bit), as mode 2
//   mode 4 inverted wires    invert pen, solid pen, hollow brush (drawn twice, restores)
//   mode 5 smooth shading    copy pen; vertex colours graded across each triangle
#include <optional>
#include <vector>

#include "graphics/3d/rendu3d.h"
#include "graphics/3d/triangles3d.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/texte.h"

namespace Moteur3D
{

namespace
{

QPoint ecran(int32_t s)
{
    if (s < 0 || std::size_t(s) >= sommetsecran3d.size())
        return {};
    const auto p = pointecran(sommetsecran3d[std::size_t(s)]);
    return p ? QPoint(p->x, p->y) : QPoint();
}

// Walks the face list up to its end (the first slot holding 0).
template <class Action> void parcourir(Action action)
{
    for (int32_t f : listefaces3d) {
        if (f == 0)
            return;
        if (face(f))
            action(f, faces3d[std::size_t(f)]);
    }
}

void regler(Surface3D& s, int mode, int style, int remplissage)
{
    s.fixermodetrait(mode);
    if (style >= 0)
        s.fixerstyletrait(style);
    if (remplissage >= 0)
        s.fixerstyleremplissage(remplissage);
}

// Mode 5: each vertex's normal summed over the listed faces that use it,
// then its colour lit with the last of them in list order (the front-most).
void couleurssommets(int32_t camera)
{
    auto normale = [](int32_t s) -> Vecteur3* {
        return s >= 0 && std::size_t(s) < normalessommets3d.size() ? &normalessommets3d[std::size_t(s)]
                                                                   : nullptr;
    };
    parcourir([&](int32_t, const Face3D& fa) {
        for (int32_t s : {fa.s1, fa.s2, fa.s3})
            if (Vecteur3* n = normale(s))
                *n = Vecteur3{};
    });
    parcourir([&](int32_t f, const Face3D& fa) {
        const Vecteur3 n = normaleface(f);
        for (int32_t s : {fa.s1, fa.s2, fa.s3})
            if (Vecteur3* v = normale(s))
                *v = sommevecteurs(*v, n);
    });
    parcourir([&](int32_t f, const Face3D& fa) {
        for (int32_t s : {fa.s1, fa.s2, fa.s3})
            if (normale(s) && std::size_t(s) < couleurssommets3d.size())
                couleurssommets3d[std::size_t(s)] = couleureclairee(
                    sommetsmonde3d[std::size_t(s)], normalessommets3d[std::size_t(s)], f, camera);
    });
}

void dessinermarqueurs(Surface3D& surface)
{
    const gdi::Dc dc = surface.dc();
    for (int32_t o = premierobjet; o <= dernierobjet(); ++o) {
        const Objet3D* ob = objet(o);
        if (!ob || ob->visible != -1 || ob->nbfaces != 1)
            continue;
        const int32_t s = ob->premiersommet;
        if (s < 0 || std::size_t(s) >= sommetsecran3d.size())
            continue;
        const float z = sommetsecran3d[std::size_t(s)].z;
        if (!(z > 0 && z < 1))
            continue;
        const Face3D* fa = face(ob->premiereface);
        const int32_t couleur = valeurcouleur(fa ? fa->couleur : Couleur3D{});
        const QPoint a = ecran(s);
        switch (ob->nbsommets) {
        case 1:
            if (ob->nom.empty())
                break;
            if (ob->nom[0] == '-') {
                surface.fixermodetrait(gdi::R2_COPYPEN);
                gdi::SetPixel(dc, a.x(), a.y(), static_cast<gdi::Couleur>(couleur));
            } else {
                surface.fixerencre(couleur);
                gdi::TextOut(dc, a.x(), a.y(), ob->nom);
            }
            break;
        case 2:
            regler(surface, gdi::R2_COPYPEN, 0, -1);
            surface.fixerencre(couleur);
            gdi::MoveToEx(dc, a.x(), a.y());
            gdi::LineTo(dc, ecran(s + 1).x(), ecran(s + 1).y());
            break;
        case 4:
            regler(surface, gdi::R2_COPYPEN, 0, -1);
            surface.fixerencre(couleur);
            gdi::PolyBezier(dc, {a, ecran(s + 1), ecran(s + 2), ecran(s + 3)});
            break;
        default:
            break;
        }
    }
}

} // namespace

void rendremaillage(Surface3D& surface, int32_t camera)
{
    if (!tablespresentes())
        return;
    transformerobjets();
    transformervue(camera);
    projetersommets(surface, camera);
    listerfaces(camera);
    dessinerscene(surface, camera);
}

void remplirface(Surface3D& surface, int32_t f, const Couleur3D& couleur)
{
    const Face3D* fa = face(f);
    if (!fa)
        return;
    surface.fixerremplissage(valeurcouleur(couleur));
    gdi::Polygon(surface.dc(), {ecran(fa->s1), ecran(fa->s2), ecran(fa->s3)});
}

void remplirtriangle(Surface3D& surface, int32_t f, const Couleur3D& c1, const Couleur3D& c2,
                     const Couleur3D& c3)
{
    const Face3D* fa = face(f);
    if (!fa)
        return;
    const std::array<QPoint, 3> coins{ecran(fa->s1), ecran(fa->s2), ecran(fa->s3)};
    // Channels of 16 bits: a component c of 0..255 gives c * 256.
    auto canaux = [](const Couleur3D& c) {
        return std::array<uint16_t, 3>{static_cast<uint16_t>(c.rouge * 256),
                                       static_cast<uint16_t>(c.vert * 256),
                                       static_cast<uint16_t>(c.bleu * 256)};
    };
    const std::array<std::array<uint16_t, 3>, 3> couleurs{canaux(c1), canaux(c2), canaux(c3)};
    const gdi::Dc dc = surface.dc();
    if (remplirgradue(dc, coins, couleurs))
        return;
    std::vector<gdi::TRIVERTEX> sommets(3);
    for (std::size_t k = 0; k < 3; ++k) {
        sommets[k].x = coins[k].x();
        sommets[k].y = coins[k].y();
        sommets[k].Red = couleurs[k][0];
        sommets[k].Green = couleurs[k][1];
        sommets[k].Blue = couleurs[k][2];
    }
    gdi::GradientFill(dc, sommets, std::vector<gdi::GRADIENT_TRIANGLE>{{0, 1, 2}});
}

void dessinerscene(Surface3D& surface, int32_t camera)
{
    const Camera3D* cam = Moteur3D::camera(camera);
    if (!cam)
        return;
    const int mode = cam->mode;
    auto colorer = [&](auto couleur) {
        parcourir([&](int32_t f, const Face3D& fa) {
            if (std::size_t(f) < couleursfaces3d.size())
                couleursfaces3d[std::size_t(f)] = couleur(f, fa);
        });
    };
    auto eclairee = [camera](int32_t f, const Face3D&) {
        return couleureclairee(centreface(f), normaleface(f), f, camera);
    };
    switch (mode) {
    case 0:
        regler(surface, gdi::R2_COPYPEN, 0, 1);
        surface.fixerencre(couleurtraits3d);
        break;
    case 1:
        regler(surface, gdi::R2_COPYPEN, 0, 0);
        surface.fixerencre(couleurtraits3d);
        colorer([](int32_t, const Face3D& fa) { return fa.couleur; });
        break;
    case 2:
        regler(surface, gdi::R2_COPYPEN, 5, 0);
        colorer(eclairee);
        break;
    case 3:
        regler(surface, gdi::R2_MERGEPEN, 5, 0);
        colorer(eclairee);
        break;
    case 4:
        regler(surface, gdi::R2_NOT, 0, 1);
        break;
    default:
        regler(surface, gdi::R2_COPYPEN, -1, -1);
        couleurssommets(camera);
        break;
    }
    // Copied solid fills go straight into the picture; the outline of mode 1
    // is the polygon's own, and the surface keeps the last face's colour.
    const gdi::Dc dc = surface.dc();
    const bool direct = mode != 5 && remplissagedirect(dc);
    const bool contour = direct && dc.pen().style != gdi::PS_NULL;
    std::optional<int32_t> derniere;
    parcourir([&](int32_t f, const Face3D& fa) {
        if (mode == 5) {
            auto c = [](int32_t s) {
                return s >= 0 && std::size_t(s) < couleurssommets3d.size() ? couleurssommets3d[std::size_t(s)]
                                                                           : Couleur3D{};
            };
            remplirtriangle(surface, f, c(fa.s1), c(fa.s2), c(fa.s3));
            return;
        }
        const Couleur3D couleur =
            std::size_t(f) < couleursfaces3d.size() ? couleursfaces3d[std::size_t(f)] : Couleur3D{};
        if (!direct) {
            remplirface(surface, f, couleur);
            return;
        }
        const std::array<QPoint, 3> coins{ecran(fa.s1), ecran(fa.s2), ecran(fa.s3)};
        derniere = valeurcouleur(couleur);
        remplirplat(dc, coins, *derniere);
        if (contour)
            gdi::Polyline(dc, {coins[0], coins[1], coins[2], coins[0]});
    });
    if (derniere)
        surface.fixerremplissage(*derniere);
    dessinermarqueurs(surface);
}

} // namespace Moteur3D
