// What a statement the passes stop before leaves, for the passes of
// vexo_passes.cpp compiled again (vexo_controleselements.cpp,
// vexo_passesfiltrees.cpp, vexo_passeslongues.cpp): the other passes' own
// (laisserappeltests, in vexo_passes.cpp's own compilation). Included by
// each of those files once, right after vexo_passes.cpp.
namespace Vexo::rapide
{

const Enonce* laisserappeltests(const Forme& f, const Enonce& e, int32_t base, double v, const double* plan);

namespace
{

[[VEXO_ICI]] const Enonce* laisserappel(const Forme& f, const Enonce& e, int32_t base, double v,
                                        const double* plan)
{
    return laisserappeltests(f, e, base, v, plan);
}

} // namespace

} // namespace Vexo::rapide
