// The printers of the system and the program's current printer.
//
// A printer is named by its system name (Windows-1252), or stands for a PDF
// file when `fichier` is set: every job then writes that file (the "print
// to file" of the print dialog, and what tests use). With no printer on the
// system, the current printer is a PDF printer on A4 paper whose file is
// chosen per job.
#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace impression
{

class Peripherique;

struct Imprimante {
    std::string nom;     // system printer name; "" = the system's default
    std::string fichier; // Windows-style path of a PDF file; "" = the printer itself
    int copies = 1;
};

// The system's printers, in its order, and its default one ("" when none).
std::vector<std::string> imprimantes();
std::string imprimanteParDefaut();

// The printer that jobs go to until another is chosen (the print dialog's
// choice becomes the current printer).
const Imprimante& imprimanteCourante();
void choisirImprimante(const Imprimante& imprimante);

// Page facts of a printer, in twips. The printable area is where the
// printer can draw (what a layout measures against); its origin is the
// origin of the drawing on each page.
struct FormatPage {
    int largeurPage = 0, hauteurPage = 0;             // the whole sheet
    int largeurImprimable = 0, hauteurImprimable = 0; // the printable area
    int resolution = 0;                               // dots per inch
};
FormatPage formatPage(const Imprimante& imprimante);

// A printer device set up for the printer (internal to the printing layer
// and its tests; see platform/gdi/peripherique.h). `fichierLocal` overrides the PDF
// file (Linux path). Null when the printing system cannot be loaded.
std::unique_ptr<Peripherique> creerPeripherique(const Imprimante& imprimante,
                                                const QString& fichierLocal = {});

} // namespace impression
