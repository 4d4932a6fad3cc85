// The instructions that reach outside the run-time window: EXECUTE,
// DOWNLOAD, FTPFILES, SYSTEM, CLIPBOARD, TRANSMIT and CARDS, with the
// confinement of programs fetched from the web and the confirmation asked
// before acts the user must agree to. What they ask of the window goes
// through the host (Vexo::Hote, hote.h).
//
// The engine's start-up installs them with installerinstructionssysteme().
#pragma once

#include <QImage>
#include <QLocale>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "script/instructions/hote.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

// Installs the handlers and their reset steps; later calls do nothing.
void installerinstructionssysteme();

// ---- Handlers: exec<keyword> runs the instruction of that keyword.
void execexecute();
void execdownload();
void execftpfiles();
void execsystem();
void execclipboard();
void exectransmit();
void execcards();

// ---- Programs fetched from the web run confined: once the user confirmed
// the program in its choice box, the run-time window sets this flag for the
// run. EXECUTE, FTPFILES, SYSTEM's shutdown, trash and temporary-folder
// letters then answer failure, and files are written only inside the
// virtual drives' folders.
extern bool programmeconfine;
// True when the real (Windows-style) path lies inside a folder a confined
// program may write: the virtual drives' folders, the temporary and download
// folders and the program's own data folder. Always true when not confined.
bool cheminpermis(const std::string& reel);
// True when `chemin` is `dossier` or lies under it (no case, no "..").
bool dansdossier(const std::string& chemin, const std::string& dossier);

// ---- Acts the user must agree to first: asked through the host
// (Hote::confirmer); refused while no window hosts the run.
bool demanderaccord(Demande d);

// ---- EXECUTE: the stop request of the console capture (0 or -1).
extern int16_t arretconsole;

// ---- DOWNLOAD: the computers of the last network listing.
extern std::array<std::string, 51> tabordinateurs;
extern int16_t nbordinateurs;

// ---- CARDS: the deck and the discard pile (slot 1 the top; slot 0 unused).
extern std::array<int16_t, 53> paquetcartes, defausse;
extern int16_t nbcartes, nbdefausse;
// The 71 x 96 picture of card 1..52 (suit x 13 + rank + 1) or of the back (53).
QImage imagecarte(int carte);

// ---- FTPFILES: the lists of the last listing.
extern std::vector<std::string> listeftpfichiers, listeftptailles, listeftpdossiers;
bool ftpconnecte();
void fermerftp();

} // namespace Vexo

namespace Module1
{
// The computer's name and address, found at the first need.
extern std::string nomhotelocal;
extern std::string adresseiplocale;
void adresselocale();
// The address of the program the site browser fetched from a page and runs;
// "" otherwise.
extern std::string adresseprogweb;
} // namespace Module1

namespace Vexo2
{
// The printers (entries 1..20; entry 0 empty), their count and the one in use.
extern std::array<std::string, 21> tabimprimantes;
extern int16_t nbimprimantes;
extern std::string imprimantecourante;
// Fills the printer table from the print system (CUPS' lpstat); done once
// when first needed.
void listerimprimantes();
// The Windows language number of a locale as four hexadecimal digits
// ("040C" for French (France)); the language's primary number when the
// country is not in the table, "0409" for an unknown language.
std::string identifiantlangue(const QLocale& locale);
// The number SYSTEM B draws from a volume serial number.
int32_t nombreserie(uint32_t serie);
// -1 when a printer has exactly that name (it becomes the one in use), else 0.
int16_t choisirimprimante(const std::string& nom);
} // namespace Vexo2
