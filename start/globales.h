// The module-level state that start-up sets and every subsystem reads.
// Folders are Windows-style paths without a trailing "\" (see platform/fs).
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Module1
{

// Per-user folders under the application-data folder.
extern std::string dossierdonnees;        // <AppData>\Tarvo\data
extern std::string dossierracine;         // <AppData>\Tarvo\Root
extern std::string dossiersauvegarde;     // <AppData>\Tarvo\Backup
extern std::string dossiertemporaire;     // <AppData>\Tarvo\Temp
extern std::string dossiertelechargement; // <AppData>\Tarvo\Download
extern std::string dossierexterne;        // "" at start; FILETOOLS Q sets it
extern std::string dossiervideo;          // the current video folder (full path), shared by the video lists
extern std::string lecteurdonnees;        // first three characters of dossierdonnees, upper case ("C:\")
extern std::string dossierprogramme;      // the program folder (assets staged by the build)

extern std::string nomutilisateur;
extern int16_t droitadmin;        // -1 administrator, else 0
extern std::string languesysteme; // English name of the session language
extern bool premierdemarrage;     // the data tree's root had to be made

extern const std::array<std::string, 16> tabpolices; // font sizes "8" .. "72"
// Tables that the desk's start fills (start/tables.h, start/proprietes.h),
// made at their first use: a program that never fills nor reads them, the
// run-time window's, builds none of their texts at its start.
std::array<std::string, 45>& tabproprietes(); // property-list templates, tokens replaced
std::array<std::string, 296>& tabcouleurs();  // colour name, "&hRRGGBB", ... (148 pairs)
std::array<std::string, 126>& tabgenres();    // MP3 genres in the ID3v1 order
extern std::string imprimantedefaut;
extern std::string imprimantescript;

extern std::string adresseserveur; // data-server base, ends in "/data/"
extern int16_t serveurenligne;     // 1 after a check answered "BIN"

// Colours fixed at start-up.
inline constexpr int32_t couleurfond = 0xEEEEEE;
inline constexpr int32_t couleurfenetre = 0xEEEEEE;
inline constexpr int32_t couleurbarre = 0xC0C0C0;
extern int32_t couleurbordure; // &HB8B8B8 at start

inline const std::string retourligne = "\r\n";
inline constexpr double valeurpi = 3.14159265358979323846; // 4 * Atn(1)

// Border colour of the drawn frames, set once (&HB8B8B8).
inline constexpr int32_t couleurcadre = 0xB8B8B8;
// Flat-button colours: frame, white background (close button), hover, face,
// button background.
inline constexpr std::array<int32_t, 5> couleursboutons = {0xC0C0C0, 0xFFFFFF, 0xFAFAFA, 0xEEEEEE, 0xEEEEEE};

// Print margins in twips (left, right, top, bottom) and their factors.
extern std::array<int32_t, 4> margesimpression; // 820, 480, 480, 480
extern std::array<int16_t, 4> facteursmarges;   // 1, 1, 1, 1

extern int16_t modesaisie;                     // 0, never changed
extern int16_t habillageencours;               // 1 while a window skin is being applied
extern std::string projetcourant;              // current bank or project under data\vexo\: "vexo3\projet1"
extern int16_t portftp;                        // 21
extern std::array<std::string, 3> textesinfos; // downloaded information texts, kinds 0..2

// The per-user root of the data tree: <AppData>\Tarvo.
extern std::string dossiertarvo;

// Sets the per-user folders (and `lecteurdonnees`) from the application-data
// folder, given as a Linux path (utilisateur::dossierDonneesApplication()).
void fixerdossiers(const QString& dossierapplicationlocal);

// The program folder of an executable that lives in <prefix>/bin: the folder
// <prefix>/share/tarvo, as a Windows-style path. Start-up takes it unless
// `dossierprogramme` was set before (tests set it to their own folder).
std::string dossierprogrammepardefaut(const QString& dossierexecutablelocal);

// The printer that the system offers by default at start-up; also the first
// printer of the script engine.
void fixerimprimantes(const std::string& nomimprimante);

} // namespace Module1
