#include "platform/print/imprimante.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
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
    return static_cast<int>(std::lround(pouces * 1440.0));
}

} // namespace

std::vector<std::string> imprimantes()
{
    std::vector<std::string> noms;
    for (const QString& nom : QPrinterInfo::availablePrinterNames())
        noms.push_back(cp1252::fromUnicode(nom));
    return noms;
}

std::string imprimanteParDefaut()
{
    return cp1252::fromUnicode(QPrinterInfo::defaultPrinterName());
}

const Imprimante& imprimanteCourante()
{
    return courante();
}

void choisirImprimante(const Imprimante& imprimante)
{
    courante() = imprimante;
    if (courante().copies < 1)
        courante().copies = 1;
}

std::unique_ptr<QPrinter> creerPeripherique(const Imprimante& imprimante, const QString& fichierLocal)
{
    auto peripherique = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QString nom = cp1252::toUnicode(imprimante.nom);
    const bool systeme = !QPrinterInfo::availablePrinterNames().isEmpty();
    if (systeme && !nom.isEmpty())
        peripherique->setPrinterName(nom);
    const QString fichier = !fichierLocal.isEmpty()      ? fichierLocal
                            : imprimante.fichier.empty() ? QString()
                                                         : chemins::versLocal(imprimante.fichier);
    if (!fichier.isEmpty() || !systeme) {
        // A file keeps the sheet of the printer it stands for, A4 without one.
        const QPageLayout feuille = peripherique->pageLayout();
        peripherique->setOutputFormat(QPrinter::PdfFormat);
        peripherique->setOutputFileName(fichier);
        if (systeme)
            peripherique->setPageLayout(feuille);
        else
            peripherique->setPageSize(QPageSize(QPageSize::A4));
    }
    peripherique->setCopyCount(std::max(1, imprimante.copies));
    return peripherique;
}

FormatPage formatPage(const Imprimante& imprimante)
{
    std::unique_ptr<QPrinter> p = creerPeripherique(imprimante);
    FormatPage f;
    const QRectF page = p->paperRect(QPrinter::Inch);
    const QRectF zone = p->pageRect(QPrinter::Inch);
    f.largeurPage = enTwips(page.width());
    f.hauteurPage = enTwips(page.height());
    f.largeurImprimable = enTwips(zone.width());
    f.hauteurImprimable = enTwips(zone.height());
    f.resolution = p->resolution();
    return f;
}

} // namespace impression
