// Frmsit1: the site browser. A borderless window with the page, four
// navigation buttons (back, forward, stop, close) and, when the page shown
// carries a page script or a list of programs published beside it, a page
// menu from which those programs run in the run-time window, modal over
// the browser.
//
// Opened by the main window for a desk (`nvtp` 1..12, `nvtp1` 0) it is tool
// window 20: it starts on the desk's local site and offers the twelve
// desks. Opened by a script or another window (`nvtp` 0, `nvtp1` 1) it sits
// at the place given and is modal over its opener.
//
// Programs fetched from the web are asked for first, before anything is
// downloaded, and run confined; every archive goes through the .tarvo
// reader, refused whole when one of its names would leave the work folder.
#pragma once

#include "controls/listeimages.h"
#include "platform/forms/combobox.h"
#include "platform/forms/picturebox.h"
#include "platform/media/gif89.h"
#include "platform/ocx/toolbar.h"
#include "platform/ocx/web/webbrowser.h"
#include "tools/fenetreoutil.h"

#include <QJsonObject>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace skin
{
class clsRCMCombo;
}

namespace docviewer
{

class Frmsit1 : public Module1::FenetreOutil
{
public:
    Frmsit1();
    ~Frmsit1() override;

    // Set by the opener before the show.
    int16_t nvtp = 0;  // 0: placed at Px, py, lg, ht; 1..12: the desk shown
    int16_t nvtp1 = 0; // 0: tool window of the main window; 1: outside the protocol
    std::string adresse;
    float Px = 0, py = 0, lg = 0, ht = 0; // twips

    // 1 from a page-menu choice until its runner ends.
    int16_t menuoccupe = 0;
    // 1 when entry 1 of the page menu is the page's own script.
    int16_t entreescript = 0;
    // The program entries as shown (1..50; 0 unused).
    std::array<std::string, 51> nomsentrees;
    // Where the last page-menu choice ran from, the page that "stopper"
    // goes to once the load is stopped: the folder of a published program
    // (on the web or beside a local page) or the page of the script; empty
    // before any choice.
    std::string pagetravail;

    // What the user answers; tests put their own answers in. `accord`
    // asks whether a program or a page script from the web may run.
    std::function<bool(const std::string& adresse)> accord;
    std::function<void(int n)> message;

    // The handlers, as the user reaches them.
    void Toolbar1_ButtonClick(int bouton);
    void MMenub1_ButtonMenuClick(int entree);
    void Combo1_Click();
    // Closes the window (the main window's protocol).
    void decharger();

    // The runners of the page menu.
    void lancerscriptpage(const std::string& titre);
    void lancerprogramme(int i);
    void lancerprogrammeweb(const std::string& dossier, const std::string& fichier);

    // The work folder of the page programs: <download folder>\vexo.
    static std::string dossiertravail();

    forms::PictureBox Picture3{*this, "Picture3"};
    ocx::WebBrowser Web1{Picture3, "Web1"};
    ocx::Toolbar Toolbar1{*this, "Toolbar1"};
    ocx::Toolbar MMenub1{*this, "MMenub1"};
    forms::ComboBox Combo1{*this, "Combo1"};
    media::Gif89 Animat1{*this, "Animat1"};
    controls::ListeImages ImageList2;

protected:
    void concevoir() override;

private:
    void placercontroles();
    void placerfenetre();
    void naviguer(const std::string& a);
    std::optional<std::string> htmlpage(const std::string& adresse = {});
    class Attente
    {
    public:
        explicit Attente(Frmsit1& f);
        ~Attente();

    private:
        Frmsit1& f_;
        bool englobante_; // a wait was already in progress
        std::function<bool()> garde_;
    };
    // The page at `adresse` (the one shown when none is given) examined for
    // its mark and its menu.
    void verifierpage(bool apreschargement, const std::string& adresse = {});
    // The page menu for the page `html`, shown when it carries a mark.
    void montrermenu(std::string html);
    void documentcomplet(const std::string& chargee);
    void construiremenu();
    void cachermenu();
    void animation(bool marche);
    bool restaurer(const std::string& archive);
    bool executer(bool web);
    void finchoix();
    void dechargement();
    void ecrireetat(QJsonObject& bloc);

    std::string derniereadresse_, dernierhtml_;
    bool premiere_ = false;
    // Page-menu choices handled to their end since the load (for the state
    // block: a test tells one choice's end from the next choice).
    int choixfinis_ = 0;
    bool echap_ = false;   // Escape ends the wait in progress
    bool attente_ = false; // a wait is in progress
    std::unique_ptr<skin::clsRCMCombo> habillage_;
};

// The desk project's start page, or "about:blank" without one.
std::string pagebureau(int bureau);

// Opens the browser at a place (twips) on an address, modal over `proprietaire`.
void ouvrirnavigateur(forms::Form* proprietaire, int gauche, int haut, int largeur, int hauteur,
                      const std::string& adresse);

} // namespace docviewer
