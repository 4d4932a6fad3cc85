// The printing system's side of peripherique.h: devices, printers and
// dialogs over Qt PrintSupport.
#include "platform/gdi/peripherique.h"

#include "platform/forms/boites.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace
{

QPrinter::Unit unite(QPageLayout::Unit u)
{
    // The same units in the same order; the printer's adds device pixels.
    return static_cast<QPrinter::Unit>(u);
}

// One face for two kinds of ownership: each method works through p_, whether the QPrinter belongs
// to this object or to someone else. A borrowed printer must outlive the wrapper.
class PeripheriqueQt final : public impression::Peripherique
{
public:
    // The parameter is empty once moved from, so p_ binds to *possede_. This relies on possede_
    // being declared before p_, since members are initialised in declaration order.
    explicit PeripheriqueQt(std::unique_ptr<QPrinter> possede) : possede_(std::move(possede)), p_(*possede_)
    {
    }
    // A device that someone else owns (a preview's).
    explicit PeripheriqueQt(QPrinter& emprunte) : p_(emprunte) {}

    QPagedPaintDevice* device() override { return &p_; }
    bool pdf() override { return p_.outputFormat() == QPrinter::PdfFormat; }
    QString fichier() override { return p_.outputFileName(); }
    QString nom() override { return p_.printerName(); }
    int copies() override { return p_.copyCount(); }
    int resolution() override { return p_.resolution(); }
    QRectF zone(QPageLayout::Unit u) override { return p_.pageRect(unite(u)); }
    QRectF feuille(QPageLayout::Unit u) override { return p_.paperRect(unite(u)); }
    void setTaille(const QPageSize& taille) override { p_.setPageSize(taille); }
    void setOrientation(QPageLayout::Orientation o) override { p_.setPageOrientation(o); }
    void setGris() override { p_.setColorMode(QPrinter::GrayScale); }
    void setTitre(const QString& titre) override { p_.setDocName(titre); }
    bool nouvellePage() override { return p_.newPage(); }
    bool abandonner() override { return p_.abort(); }

    QPrinter& imprimante() { return p_; }

private:
    // Null for a borrowed printer; keep it declared ahead of p_.
    std::unique_ptr<QPrinter> possede_;
    QPrinter& p_;
};

class ModuleQt final : public impression::Module
{
public:
    QStringList imprimantes() override { return QPrinterInfo::availablePrinterNames(); }
    QString imprimanteParDefaut() override { return QPrinterInfo::defaultPrinterName(); }

    std::unique_ptr<impression::Peripherique> creer(const QString& nom, const QString& fichier,
                                                    int copies) override
    {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const bool systeme = !QPrinterInfo::availablePrinterNames().isEmpty();
        // An empty name leaves the QPrinter on the system's default; without system printers the
        // name is ignored.
        if (systeme && !nom.isEmpty())
            p->setPrinterName(nom);
        // With printers and no file the job goes to the printer; a file makes it PDF. With no
        // printer it is PDF even when fichier is empty, and the caller has to notice the missing
        // file name, as Printer::ouvrir() does.
        if (!fichier.isEmpty() || !systeme) {
            // A file keeps the sheet of the printer it stands for, A4 without one.
            const QPageLayout feuille = p->pageLayout();
            // Changing the format changes the print engine, so the sheet is read before this call
            // and put back after it.
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(fichier);
            if (systeme)
                p->setPageLayout(feuille);
            else
                p->setPageSize(QPageSize(QPageSize::A4));
        }
        // The count can come from an Imprimante that never went through choisirImprimante(), so 0
        // or less becomes 1 here too.
        p->setCopyCount(std::max(1, copies));
        return std::make_unique<PeripheriqueQt>(std::move(p));
    }

    impression::Choix dialogue(impression::Peripherique& peripherique, QWidget* parent, const QString& titre,
                               bool selectionPossible) override
    {
        // The cast is unchecked: the device must be a PeripheriqueQt. The dialog writes the user's
        // settings straight into its QPrinter, so the caller's device is already set up on return.
        QPrinter& p = static_cast<PeripheriqueQt&>(peripherique).imprimante();
        // Over the parent, never its child: the parent (a form's window, a
        // page's frame) may go by a deferred delete while the box is up.
        QPrintDialog dialogue(&p);
        forms::placerDessus(dialogue, parent);
        dialogue.setWindowTitle(titre);
        QAbstractPrintDialog::PrintDialogOptions options =
            QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile;
        if (selectionPossible)
            options |= QAbstractPrintDialog::PrintSelection;
        // Replaces the dialog's default options, so whatever is not listed above is off.
        dialogue.setOptions(options);
        impression::Choix choix;
        if (dialogue.exec() != QDialog::Accepted)
            return choix;
        choix.accepte = true;
        // Printing everything leaves both plage and selection false. Pages 2 to 5 give plage true,
        // dePage 2 and aPage 5; the bounds are filled in only for a range.
        choix.plage = p.printRange() == QPrinter::PageRange;
        choix.selection = p.printRange() == QPrinter::Selection;
        if (choix.plage) {
            choix.dePage = p.fromPage();
            choix.aPage = p.toPage();
        }
        return choix;
    }

    void miseEnPage(QWidget* parent) override
    {
        QPrinter p;
        QPageSetupDialog boite(&p);
        forms::placerDessus(boite, parent);
        boite.exec();
    }

    void apercu(QWidget* parent, std::function<void(impression::Peripherique&)> peindre) override
    {
        QPrinter p;
        QPrintPreviewDialog apercu(&p);
        forms::placerDessus(apercu, parent);
        // The signal comes each time the preview needs its pages, so peindre can run several times
        // and must draw everything anew. Capturing it by reference holds because exec() returns
        // only once the preview is closed.
        QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested, [&peindre](QPrinter* montre) {
            // Borrows the preview's printer for this one call; peindre must not keep the
            // reference.
            PeripheriqueQt peripherique(*montre);
            peindre(peripherique);
        });
        apercu.exec();
    }

    std::unique_ptr<impression::Peripherique> choisir(QWidget* parent) override
    {
        auto p = std::make_unique<QPrinter>();
        QPrintDialog dialogue(p.get());
        forms::placerDessus(dialogue, parent);
        if (dialogue.exec() != QDialog::Accepted)
            return nullptr;
        // Moving the pointer leaves the QPrinter at the same address, so the dialog, destroyed
        // after this, still points to a live printer. The caller owns the result; a cancelled
        // dialog gives null.
        return std::make_unique<PeripheriqueQt>(std::move(p));
    }
};

} // namespace

// C linkage keeps the symbol's name unmangled, so it can be looked up by that name.
extern "C" Q_DECL_EXPORT void* tarvo_module_impression()
{
    static ModuleQt module;
    // Converted to the interface before it becomes void*, so the receiver must cast back to
    // exactly impression::Module*. The object is static: it must not be deleted.
    return static_cast<impression::Module*>(&module);
}
