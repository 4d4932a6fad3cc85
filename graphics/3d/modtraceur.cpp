/*
 * Renders a scene by following rays from the eye or from a parallel image plane. rendrescene fixes
 * the camera once, then rows are computed on the calling thread or by workers, and each pixel
 * starts one ray in tracerrayon. That function finds the nearest object, calls itself for
 * refracted and reflected rays, and adds the local light from eclairer, all into the same three
 * accumulators. The depth limit and weight threshold are globals that must be set before the first
 * ray is traced.
 */
#include "graphics/3d/modtraceur.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "graphics/3d/cmodmaths.h"

namespace modTraceur
{

std::unique_ptr<SceneTraceur> scene;
int16_t sceneprete = 0;
int16_t profmax = 0;
double seuilpoids = 0;

namespace
{

double dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double signe(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// A channel made a byte (rounded, ties to even); false below 0.
bool octet(double v, uint32_t& sortie)
{
    const double r = std::nearbyint(v);
    // The test is written in the negative so that a not-a-number value is refused too.
    if (!(r >= 0 && r <= 255))
        return false;
    sortie = static_cast<uint32_t>(r);
    return true;
}

// Values above 255 are cut first, so only a negative or not-a-number channel loses its flag. With
// green at -3 the flags are 1 + 4, the top byte is 0x05 and the green byte is 0.
uint32_t pixel(double r, double g, double b)
{
    uint32_t rouge = 0, vert = 0, bleu = 0, drapeaux = 0;
    if (octet(std::min(b, 255.0), bleu))
        drapeaux |= 1;
    if (octet(std::min(g, 255.0), vert))
        drapeaux |= 2;
    if (octet(std::min(r, 255.0), rouge))
        drapeaux |= 4;
    const uint32_t haut = drapeaux == 7 ? 0xFFu : drapeaux;
    return (haut << 24) | (rouge << 16) | (vert << 8) | bleu;
}

// The camera and the image plane of a render, computed once.
struct Projection {
    const SceneTraceur* scene = nullptr;
    Vec3 oeil, d0, centre, u, v;
    double perspective = 0, echelle = 1;
    int32_t demilargeur = 0, demihauteur = 0, largeur = 0;

    void rangee(int32_t y, uint32_t* sortie) const
    {
        for (int32_t x = 1; x <= largeur; ++x) {
            // Offsets are counted from the middle pixel: for a width of 640, x = 320 gives 0 and
            // the row runs from -319 to 320 pixels before the scale is applied.
            const double pu = double(int16_t(x - demilargeur)) / echelle;
            const double pv = double(int16_t(y - demihauteur)) / echelle;
            const Vec3 q{centre.x + pu * u.x + pv * v.x, centre.y + pu * u.y + pv * v.y,
                         centre.z + pu * u.z + pv * v.z};
            // With parallel rays the origin moves over the plane and the direction stays fixed; in
            // perspective it is the other way round.
            Vec3 origine = q, direction = d0;
            if (perspective > 0) {
                origine = oeil;
                direction = {q.x - oeil.x, q.y - oeil.y, q.z - oeil.z};
                CmodMaths::normaliservecteur(direction.x, direction.y, direction.z);
            }
            // tracerrayon only adds, so the sums must start at 0; a ray that hits nothing leaves
            // the pixel black.
            double r = 0, g = 0, b = 0;
            tracerrayon(*scene, origine, direction, 1.0, 0, r, g, b);
            sortie[x - 1] = pixel(r, g, b);
        }
    }
};

void rendreunfil(const Projection& p, int32_t hauteur, const Sortie& sortie)
{
    // One buffer serves all rows, so the receiver must use or copy the pixels before it returns.
    std::vector<uint32_t> rangee(std::size_t(std::max(p.largeur, 1)));
    for (int32_t y = 1; y <= hauteur; ++y) {
        p.rangee(y, rangee.data());
        if (!sortie.ligne(y, rangee.data()))
            return;
    }
}

// Workers take rows from a shared counter and mark them done; the calling
// thread hands the finished rows on in order.
void rendreplusieurs(const Projection& p, int32_t hauteur, int fils, const Sortie& sortie)
{
    const auto largeur = std::size_t(std::max(p.largeur, 1));
    // The whole picture is kept because rows may finish out of order; each worker writes only to
    // the rows it has taken.
    std::vector<uint32_t> image(largeur * std::size_t(hauteur));
    std::unique_ptr<std::atomic<bool>[]> faites(new std::atomic<bool>[std::size_t(hauteur) + 1]);
    // Before C++20 a new array of atomics holds no defined values, so each flag is cleared before
    // a worker starts.
    for (int32_t y = 0; y <= hauteur; ++y)
        faites[std::size_t(y)].store(false);
    std::atomic<int32_t> suivante{1};
    std::atomic<bool> arret{false};
    std::mutex verrou;
    std::condition_variable signal;
    std::vector<std::thread> ouvriers;
    for (int i = 0; i < fils; ++i)
        ouvriers.emplace_back([&] {
            for (;;) {
                // The atomic increment gives each row to exactly one worker. The stop flag is
                // tested only between rows, so a row already begun is completed.
                const int32_t y = suivante.fetch_add(1);
                if (y > hauteur || arret.load())
                    return;
                p.rangee(y, image.data() + std::size_t(y - 1) * largeur);
                // The release store pairs with the acquire loads below: once the caller sees the
                // flag, it also sees the pixels of the row.
                faites[std::size_t(y)].store(true, std::memory_order_release);
                // Taking the lock after setting the flag prevents a lost wake-up: the caller
                // either sees the flag in its test or is already waiting when the signal comes.
                std::lock_guard<std::mutex> g(verrou);
                signal.notify_one();
            }
        });
    for (int32_t y = 1; y <= hauteur && !arret.load(); ++y) {
        for (;;) {
            {
                std::unique_lock<std::mutex> g(verrou);
                // The time limit lets patienter run even while no row finishes. A signal for some
                // other row fails the test and the wait goes on.
                signal.wait_for(g, std::chrono::milliseconds(20),
                                [&] { return faites[std::size_t(y)].load(std::memory_order_acquire); });
            }
            if (faites[std::size_t(y)].load(std::memory_order_acquire))
                break;
            if (sortie.patienter && !sortie.patienter()) {
                arret = true;
                break;
            }
        }
        // The stop flag is tested again because the inner loop may have ended through patienter,
        // with this row still unfinished.
        if (!arret.load() && !sortie.ligne(y, image.data() + std::size_t(y - 1) * largeur))
            arret = true;
    }
    // Workers use this function's local variables by reference, so they must all be joined before
    // it returns.
    arret = true;
    for (std::thread& t : ouvriers)
        t.join();
}

} // namespace

void basecamera(const Vec3& direction, double roulis, Vec3& U, Vec3& V)
{
    double theta = 0, phi = 0;
    CmodMaths::calculerangles(direction.x, direction.y, direction.z, theta, phi);
    const CmodMaths::Matrice3 m = CmodMaths::calculermatricerotation(theta, phi, roulis);
    // The axes are the first two rows of the matrix because, with row vectors, those rows are the
    // images of the local X and Y axes.
    U = {m[0][0], m[0][1], m[0][2]};
    V = {m[1][0], m[1][1], m[1][2]};
}

void eclairer(const SceneTraceur& s, const Vec3& P, const Vec3& N, double& lr, double& lg, double& lb)
{
    lr = lg = lb = 0;
    for (const auto& lumiere : s.scenelumieres) {
        const CLumiere& l = *lumiere;
        Vec3 L{l.cx - P.x, l.cy - P.y, l.Cz - P.z};
        // For a unit normal this is the distance times the cosine. Skipping small and negative
        // values drops lights behind or grazing the surface, and also a light lying on the point
        // itself, so d is not zero in the division below.
        const double produit = dot(N, L);
        if (produit <= 0.0001)
            continue;
        const double d = CmodMaths::normaliservecteur(L.x, L.y, L.z);
        const double cosinus = produit / d;
        // Stopping just short of the point keeps the lit surface from casting a shadow on itself.
        const double portee = d - 0.0001;
        bool ombre = false;
        if (!l.Transparent) {
            // The shadow ray runs from the light towards the point, with the shortened distance as
            // its starting tmin. The first hit ends the search, since one obstacle is enough.
            const Vec3 source{l.cx, l.cy, l.Cz}, vers{-L.x, -L.y, -L.z};
            for (const auto& objet : s.sceneobjets) {
                Vec3 p, n;
                double tmin = portee;
                Impact impact;
                if (objet->TrouveT(source, vers, p, n, tmin, impact)) {
                    ombre = true;
                    break;
                }
            }
        }
        if (ombre)
            continue;
        // The light fades exponentially with distance: with k = 0.1 and a range of 10 the factor
        // is e^-1, about 0.37, times the cosine. A k of 0 means no fading.
        const double f = std::exp(-l.k * portee) * cosinus;
        lr += l.Ir * f;
        lg += l.Ig * f;
        lb += l.Ib * f;
    }
    lr = std::min(lr, 1.0);
    lg = std::min(lg, 1.0);
    lb = std::min(lb, 1.0);
}

void tracerrayon(const SceneTraceur& s, const Vec3& O, const Vec3& D, double poids, int16_t profondeur,
                 double& r, double& g, double& b)
{
    // -1 means that nothing has been hit yet. tmin, P, N and impact carry over from object to
    // object, so the loop relies on TrouveT returning true only for a hit nearer than the current
    // one; the last true is then the nearest.
    double tmin = -1;
    Vec3 P, N;
    Impact impact;
    const CObjet* proche = nullptr;
    for (const auto& objet : s.sceneobjets)
        if (objet->TrouveT(O, D, P, N, tmin, impact))
            proche = objet.get();
    if (tmin <= 0 || !proche)
        return;
    const CMateriau* m = proche->Materiau();
    double cr = m ? m->Coef_R : 0, ct = m ? m->Coef_T : 0;
    uint8_t tr = 0, tg = 0, tb = 0;
    // The texture's colour comes first; the material's colour is used only when MapTexture answers
    // false.
    if (!proche->MapTexture(impact, tr, tg, tb) && m) {
        tr = m->r;
        tg = m->g;
        tb = m->B;
    }
    if (profondeur < profmax) {
        // The weight is the product of the shares along the path, so with shares of 0.5 it falls
        // to 0.25 after two steps, and weak branches end before the depth limit.
        if (poids * ct > seuilpoids) {
            // sigma is 1 when the ray meets the front of the surface and -1 when it comes from
            // behind; multiplying by it turns N against the ray.
            const double sigma = -signe(dot(N, D));
            N = {N.x * sigma, N.y * sigma, N.z * sigma};
            const Vec3 C{D.y * N.z - D.z * N.y, D.z * N.x - D.x * N.z, D.x * N.y - D.y * N.x};
            // nRefrac multiplies the sine on entry and divides it on leaving. With 0.5 and an
            // incidence sine of 0.6, entry gives a squared sine of 0.09, while leaving gives 1.44,
            // above 1, so no ray can pass.
            const double eta = std::pow(m ? m->nRefrac : 0, sigma);
            const double sinus2 = eta * eta * dot(C, C);
            if (sinus2 > 1) {
                cr += ct; // total internal reflection: the transmitted share is reflected
                ct = 0;
            } else {
                const double c = std::sqrt(1 - sinus2);
                // N x C is the part of D along the surface; scaled by eta it gives the new sine,
                // and -c N adds the part that goes through the surface.
                const Vec3 T{eta * (N.y * C.z - N.z * C.y) - c * N.x, eta * (N.z * C.x - N.x * C.z) - c * N.y,
                             eta * (N.x * C.y - N.y * C.x) - c * N.z};
                // The start is moved to the far side of the surface so that the new ray does not
                // hit it again at once.
                const Vec3 depart{P.x - 0.0001 * N.x, P.y - 0.0001 * N.y, P.z - 0.0001 * N.z};
                tracerrayon(s, depart, T, poids * ct, int16_t(profondeur + 1), r, g, b);
            }
            // A second multiplication by a sigma of 1 or -1 restores the original normal, which
            // the reflection and the lighting below need.
            N = {N.x * sigma, N.y * sigma, N.z * sigma};
        }
        if (poids * cr > seuilpoids) {
            const double d = dot(D, N);
            // With D = (0.6, -0.8, 0) and N = (0, 1, 0), d is -0.8 and R is (0.6, 0.8, 0).
            const Vec3 R{D.x - 2 * d * N.x, D.y - 2 * d * N.y, D.z - 2 * d * N.z};
            const Vec3 depart{P.x + 0.0001 * N.x, P.y + 0.0001 * N.y, P.z + 0.0001 * N.z};
            tracerrayon(s, depart, R, poids * cr, int16_t(profondeur + 1), r, g, b);
        }
    }
    // What is neither reflected nor transmitted is lit locally: shares of 0.3 and 0.2 leave 0.5.
    // Shares whose rays were cut by the depth or the threshold are not given back.
    const double part = (1 - cr - ct) * poids;
    const Vec3 vue{P.x - O.x, P.y - O.y, P.z - O.z};
    // Only the front of a surface receives local light; seen from behind, it adds nothing beyond
    // its secondary rays.
    if (!(part > 0) || !(dot(vue, N) < 0))
        return;
    double lr = 0, lg = 0, lb = 0;
    eclairer(s, P, N, lr, lg, lb);
    // A channel of 200 under light 0.5 gives 110 before weighting. The sum can pass 255, and pixel
    // cuts it.
    r += (tr * lr + 10) * part;
    g += (tg * lg + 10) * part;
    b += (tb * lb + 10) * part;
}

void rendrescene(const SceneTraceur& s, const Vue& vue, int32_t largeur, int32_t hauteur, int fils,
                 const Sortie& sortie)
{
    // Both limits are written before any worker starts, and the workers only read them. They
    // change even when the size is refused just below.
    profmax = vue.profondeur;
    seuilpoids = vue.seuil;
    if (largeur <= 0 || hauteur <= 0)
        return;
    Projection p;
    p.scene = &s;
    p.largeur = largeur;
    p.demilargeur = largeur / 2;
    p.demihauteur = hauteur / 2;
    p.oeil = vue.oeil;
    p.echelle = vue.echelle;
    p.perspective = vue.perspective;
    p.d0 = {vue.cible.x - vue.oeil.x, vue.cible.y - vue.oeil.y, vue.cible.z - vue.oeil.z};
    CmodMaths::normaliservecteur(p.d0.x, p.d0.y, p.d0.z);
    p.centre = p.oeil;
    // A perspective of 0.01 puts the plane 100 units from the eye; a larger value brings it nearer
    // and widens the view.
    if (p.perspective > 0)
        p.centre = {p.oeil.x + p.d0.x / p.perspective, p.oeil.y + p.d0.y / p.perspective,
                    p.oeil.z + p.d0.z / p.perspective};
    // This must follow the normalisation of d0, since basecamera expects a unit direction.
    basecamera(p.d0, vue.roulis, p.u, p.v);
    // On the single-thread path patienter is not called; only ligne can stop the render.
    if (fils <= 1)
        rendreunfil(p, hauteur, sortie);
    else
        rendreplusieurs(p, hauteur, fils, sortie);
}

} // namespace modTraceur
