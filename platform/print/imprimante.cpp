/*
 * Keeps the process's current printer and turns an Imprimante into a device by way of the printing
 * module. Whatever needs the system goes through module(); when that is null the results are an
 * empty list, an empty name, a null device or a page of zeros. formatPage() makes a temporary
 * device through creerPeripherique() just to read its measures.
 */
#include "platform/print/imprimante.h"

#include "platform/fs/chemins.h"
#include "platform/gdi/peripherique.h"
#include "platform/text/cp1252.h"

#include <cmath>

namespace impression
{

namespace
{

Imprimante& courante()
{
    static Imprimante imprimante;
    return imprimante;
}

int enTwips(double pouces)
{
    // Rounds to the nearest twip, 1440 to the inch: 8.27 inches make 11908.8, hence 11909.
    return static_cast<int>(std::lround(pouces * 1440.0));
}

} // namespace

std::vector<std::string> imprimantes()
{
    std::vector<std::string> noms;
    if (Module* m = module())
        for (const QString& nom : m->imprimantes())
            noms.push_back(cp1252::fromUnicode(nom));
    return noms;
}

std::string imprimanteParDefaut()
{
    Module* m = module();
    return m ? cp1252::fromUnicode(m->imprimanteParDefaut()) : std::string();
}

const Imprimante& imprimanteCourante()
{
    return courante();
}

void choisirImprimante(const Imprimante& imprimante)
{
    courante() = imprimante;
    // Corrects the stored copy, not the caller's, so imprimanteCourante() never shows a count
    // below 1.
    if (courante().copies < 1)
        courante().copies = 1;
}

std::unique_ptr<Peripherique> creerPeripherique(const Imprimante& imprimante, const QString& fichierLocal)
{
    Module* m = module();
    if (!m)
        return nullptr;
    // fichierLocal wins and is already a Linux path; only the printer's own Windows-style path
    // needs converting.
    const QString fichier = !fichierLocal.isEmpty()      ? fichierLocal
                            : imprimante.fichier.empty() ? QString()
                                                         : chemins::versLocal(imprimante.fichier);
    return m->creer(cp1252::toUnicode(imprimante.nom), fichier, imprimante.copies);
}

FormatPage formatPage(const Imprimante& imprimante)
{
    std::unique_ptr<Peripherique> p = creerPeripherique(imprimante);
    FormatPage f;
    if (!p)
        return f;
    const QRectF page = p->feuille(QPageLayout::Inch);
    const QRectF zone = p->zone(QPageLayout::Inch);
    f.largeurPage = enTwips(page.width());
    f.hauteurPage = enTwips(page.height());
    f.largeurImprimable = enTwips(zone.width());
    f.hauteurImprimable = enTwips(zone.height());
    f.resolution = p->resolution();
    return f;
}

} // namespace impression
