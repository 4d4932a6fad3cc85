// The one-tool-window protocol as the tool windows see the main window:
// at most one tool window stands beside it, numbered 1 to 21 in its
// `tictac`. A tool window tells the main window two things only: that it
// has unloaded (255, the end of its `decharger`), and that the user closed
// it by its own close (the main window then runs that tool's close
// callback and records that no tool window is open, as the protocol does).
// Tool windows that need nothing else of the main window include this
// header rather than desk/frmvexo.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace forms
{
class Form;
}

namespace Module1
{

class FrmVexo; // the main window (desk/frmvexo.h)

// The tool windows that the protocol closes, numbered 1 to 21.
inline constexpr int nombreoutils = 21;

extern int16_t verrououtil;   // 1 while a tool window loads
extern int16_t modeaffichage; // the display mode, read once by the main window's load

// When the main window runs a tool's close callback: before it records that
// no tool window is open, or after.
enum class Ordre : uint8_t { rappelpuisfin, finpuisrappel };

// A tool window as the protocol knows it. The tool installs its own part:
// its `decharger`, which unloads it and reports 255 as its last step, and its
// window (unloaded by force when `decharger` does not report in time).
// Until then each tool is a stub that reports 255 at once.
struct Outil {
    std::function<void()> decharger;
    forms::Form* fenetre = nullptr;
    // Shows the tool beside the main window once the launcher set its
    // number and lock; none: the tool is not there yet.
    std::function<void()> ouvrir{};
    // After `decharger`: true when the tool stayed open at the user's
    // word (work not stored); the protocol then leaves it open.
    std::function<bool()> restee{};
    // Shows the tool over the whole screen, modal (the side bar's entry).
    std::function<void()> pleinecran{};
    // The main window's part, set by the main window for every number and
    // kept when the tool installs itself: its close callback for the tool
    // (none for some), and when it runs.
    std::function<void()> rappel{};
    Ordre ordre = Ordre::rappelpuisfin;
};

// The main window, or none while it is not loaded.
forms::Form* fenetreprincipale();

// True while the main window holds tool `numero` as the open tool window.
bool outilouvert(int numero);

// The tool window has unloaded: the end of its `decharger` (tictac 255).
void signalerdechargement();

// The user closed tool `numero` by its own close, its window unloaded: the
// main window runs that tool's close callback and, when the tool was the
// open one, records that no tool window is open, in the tool's order.
void signalerfermeture(int numero);

// The open tool window closed as a press on the desk beside it closes it
// (the way out of the pages that have no close of their own).
void fermerparlebureau();

// The main window's busy animation that a tool's opener started (by name:
// "Animat2" the launcher's, "Animat1" the side bar's), hidden once the tool
// has loaded.
void cacheranimationprincipale(const char* nom);

// The file a tool window's unload captures its window into, from which the
// main window makes its thumbnail.
std::string fichiercapture();

// Before the program ends, each tool window still loaded is asked once
// whether its unsaved work may go: `garder` asks its own question
// (« Enregistrer les modifications ? », Oui storing, Non dropping) and
// answers false for Annuler or for a store that failed. The tool windows
// enrol themselves as they are made (FenetreOutil does it for every one).
void inscrireoutil(forms::Form* fenetre, std::function<bool()> garder);
void desinscrireoutil(forms::Form* fenetre);
// Asks them in the order they were made; false at the first that keeps the
// program open (the later ones are not asked).
bool outilsgardenttravail();

} // namespace Module1
