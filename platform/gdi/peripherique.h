// The printing system behind a small interface: printer devices (a system
// printer, or a PDF file), the system's printers and the print dialogs.
// Qt's printing library is heavy and most sessions never print: it stays
// out of the executables and loads with the first device, printer list or
// dialog asked for, from the module built in platform/print/module/
// (lib/tarvo/libtarvo_impression.so).
#pragma once

#include "platform/shell/modules.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPageSize;
class QWidget;

namespace impression
{

// One device: where the pages of a job go.
class Peripherique
{
public:
    virtual ~Peripherique() = default;

    // What a painter draws on and what fonts are measured against.
    virtual QPagedPaintDevice* device() = 0;
    // Whether the pages are written as PDF, and into which file (a Linux
    // path; empty while none is named, when nothing can be written).
    virtual bool pdf() = 0;
    virtual QString fichier() = 0;
    // The system printer's name, and the copies asked for.
    virtual QString nom() = 0;
    virtual int copies() = 0;
    // Dots per inch.
    virtual int resolution() = 0;
    // The printable area (whose origin is the drawing's) and the whole
    // sheet, in that unit.
    virtual QRectF zone(QPageLayout::Unit unite) = 0;
    virtual QRectF feuille(QPageLayout::Unit unite) = 0;

    virtual void setTaille(const QPageSize& taille) = 0;
    virtual void setOrientation(QPageLayout::Orientation orientation) = 0;
    virtual void setGris() = 0;
    // The job's name, as the printing system shows it.
    virtual void setTitre(const QString& titre) = 0;
    virtual bool nouvellePage() = 0;
    // Drops the job under way.
    virtual bool abandonner() = 0;
};

// What the user of a print dialog asked for.
struct Choix {
    bool accepte = false; // false: the dialog was cancelled
    // A page range (from `dePage` to `aPage`), or the selection; neither:
    // every page.
    bool plage = false, selection = false;
    int dePage = 0, aPage = 0;
};

class Module
{
public:
    // The system's printers, in its order, and its default one.
    virtual QStringList imprimantes() = 0;
    virtual QString imprimanteParDefaut() = 0;
    // A high-resolution device for the system printer `nom` (empty: the
    // default one), `copies` copies (at least one). Into the PDF file
    // `fichier` when one is given, on the printer's sheet; also when the
    // system has no printer, on A4 paper (a file still to be named when
    // `fichier` is empty).
    virtual std::unique_ptr<Peripherique> creer(const QString& nom, const QString& fichier, int copies) = 0;
    // The print dialog, set on `peripherique` (which takes the choice),
    // modal over `parent`, titled `titre`: page ranges, printing into a
    // file and, when `selectionPossible`, the selection.
    virtual Choix dialogue(Peripherique& peripherique, QWidget* parent, const QString& titre,
                           bool selectionPossible) = 0;

    // The web pages' dialogs, each on a device of its own at screen
    // resolution, forgotten once closed: the page set-up; the preview,
    // which has `peindre` print on the device it shows; the print dialog,
    // whose device comes back when validated (null when cancelled).
    virtual void miseEnPage(QWidget* parent) = 0;
    virtual void apercu(QWidget* parent, std::function<void(Peripherique&)> peindre) = 0;
    virtual std::unique_ptr<Peripherique> choisir(QWidget* parent) = 0;

protected:
    ~Module() = default;
};

// The name of the function, exported by the module, that answers its Module.
inline constexpr const char* fabriqueimpression = "tarvo_module_impression";

// The module, loaded at the first call; null (and a message on the
// standard error, once) when it cannot be loaded.
inline Module* module()
{
    return modules::charge<Module>("libtarvo_impression.so", fabriqueimpression, "Impression");
}

} // namespace impression
