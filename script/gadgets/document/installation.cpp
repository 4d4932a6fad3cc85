#include "platform/net/hotes.h"
#include "platform/ocx/codemax.h"
#include "platform/ocx/richtextbox.h"
#include "platform/ocx/web/dhtmledit.h"
#include "platform/ocx/web/webbrowser.h"
#include "script/gadgets/document/document.h"
#include "script/gadgets/fabriquesgadgets.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/frmvexo1.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

// The code editors; a bound string variable reads and writes the whole text.
Fabrique fabriquecodemax()
{
    Fabrique f = gadgets::fabriqueavec<ocx::CodeMax>([](forms::ControlArray<ocx::CodeMax>&) {});
    f.texte = [](forms::Control& c) { return static_cast<ocx::CodeMax&>(c).text(); };
    f.fixertexte = [](forms::Control& c, const std::string& t) { static_cast<ocx::CodeMax&>(c).setText(t); };
    return f;
}

// The help box and its hidden work box, on the window, outside the registry.
TableauFixe boiteaide(const char* nom)
{
    TableauFixe t;
    t.nom = nom;
    t.surface = Surface::Fenetre;
    t.fabrique = gadgets::fabriqueavec<ocx::RichTextBox>([](forms::ControlArray<ocx::RichTextBox>&) {});
    t.conception = [](forms::Control& c) {
        c.setVisible(false);
        c.move(0, 0, 300, 200);
    };
    return t;
}

} // namespace

void installerdocument()
{
    installerhandler(Instr::TEXTBOXRTF, exectextboxrtf);
    installerhandler(Instr::CODEMAX, execcodemax);
    installerhandler(Instr::RTFTOOLS, execrtftools);
    installerhandler(Instr::HELP, exechelp);
    installerhandler(Instr::WEBBROWSER, execwebbrowser);
    for (int genre : {genres::web, genres::wweb})
        installerfabrique(
            genre, gadgets::fabriqueavec<ocx::WebBrowser>([](forms::ControlArray<ocx::WebBrowser>&) {}));
    installerhandler(Instr::DHTMLEDIT, execdhtmledit);
    installerfabrique(genres::dhtml,
                      gadgets::fabriqueavec<ocx::DhtmlEdit>([](forms::ControlArray<ocx::DhtmlEdit>&) {}));
    // Page waits end with the run's escape or the window closing.
    ocx::WebBrowser::interrompre = [] { return escprg == 1 || fenetrechargee() == nullptr; };
    ajouterinitmoteur([] {
        // The host name alone: no address lookup at every run's end.
        adresseweb = "HTTP://" + hotes::nomLocal();
        dossiershtml = {};
    });
    installerfixe(boiteaide("Textdoc"));
    installerfixe(boiteaide("Textdoc1"));
    for (int genre : {genres::codem, genres::fcodem})
        installerfabrique(genre, fabriquecodemax());
}

} // namespace Vexo
