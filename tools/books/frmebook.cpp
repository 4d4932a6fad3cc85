/*
 * Runs the window that turns pages into an .epub file or an .epub file into a book, according to
 * `typ`. The opener fills the public fields before the load, since concevoir already reads `typ`
 * for a caption. A folder chosen in the tree goes to the hidden Dir1, which feeds File1 and
 * dossier(), so both conversions work in that folder. Questions and reports go through
 * `dialogues`, and progress reaches the screen by pumping events during the work.
 */
#include "tools/books/frmebook.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "desk/etatoutils.h"
#include "dialogs/apparence.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "script/runwindow/liensbureau.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"
#include "tools/books/epub/importation.h"
#include "tools/etatcontroles.h"
#include "tools/fenetreoutil.h"

#include <QJsonArray>

namespace Module1
{

namespace ep = tools::livres::epub;

Frmebook::Frmebook() : Form("Frmebook")
{
    Com0.onClick = [this] { Com_Click(0); };
    Com1.onClick = [this] { Com_Click(1); };
    Com2.onClick = [this] { Com_Click(2); };
    Dirbox1.onchoix = [this] { choisirdossier(Dirbox1.cheminfichier); };
    Dir1.onChange = [this] { File1.setPath(Dir1.path()); };
    // The index is ignored: both pictures of the array close the window.
    Image2.on(&forms::Image::onClick, [this](int) {
        forms::doEvents();
        unload();
        forms::doEvents();
    });
    onUnload = [this](int&) { habillage_.reset(); };
}

// Defined here because the header only declares clsRCMCombo, and the unique_ptr needs the complete
// type to delete it.
Frmebook::~Frmebook() = default;

void Frmebook::concevoir()
{
    cadrefenetre(*this, "ePub", 0xFFFFFF, 8.25);
    move(0, 0, 10575, 7065);
    centrerfenetre(*this);
    placerbandeau(Image4, Picture10, Image2[0], Image2[1], 7380, 7270, 0xFFFFFF);
    Picture10.setWidth(3300);
    Picture10.font().setName("Arial");
    Picture10.font().setSize(9);
    Image2[1].move(2840, 70, 420, 360);
    Image2[1].zorder(0);
    Animat1.move(1280, 140, 1320, 195);
    Animat1.setVisible(false);
    Animat1.setFileName(gifoccupe());
    Animat1.zorder(0);
    Dir1.move(0, 4560, 4095, 855);
    Dir1.setVisible(false);
    Dirbox1.move(315, 960, 4800, 5760);
    Dirbox1.setListFile(false);
    Dirbox1.setVexo(true);
    File1.move(5460, 770, 4830, 5880);
    File1.setPattern("*.epub");
    // The bar lies over the row of buttons (tops 6780 and 6720), so it stays hidden until an
    // import has progress to show.
    prgTotal.move(315, 6780, 9975, 240);
    prgTotal.setMin(0);
    prgTotal.setMax(100);
    prgTotal.setValue(0);
    prgTotal.setVisible(false);
    controls::FlatBtn* com[] = {&Com0, &Com1, &Com2};
    const std::string legendes[] = {texte(2), typ != 0 ? texte(3) : texte(398), texte(365)};
    for (int i = 0; i < 3; ++i) {
        // Lefts are 315, 2015 and 3715; with a width of 1500 this leaves 200 twips between
        // buttons.
        com[i]->move(float(315 + i * 1700), 6720, 1500, 300);
        com[i]->setCaption(nompropre(legendes[i]));
    }
    Dirbox1.Refresh();
    choisirdossier(dossierdonnees);
    habillage_ = habillercombos(*this);
    arrondifenetre(*this, 12, 1, couleurbordure);
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
}

void Frmebook::choisirdossier(const std::string& dossier)
{
    std::string d = cp1252::trim(dossier);
    // Trailing backslashes go, but a drive root keeps its own: "C:\Livres\" becomes "C:\Livres",
    // while "C:\" has three characters and stays.
    while (d.size() > 3 && d.back() == '\\')
        d.pop_back();
    // An empty or refused path leaves the previous folder and file list in place.
    if (d.empty() || !Dir1.setPath(d))
        return;
    File1.setPath(Dir1.path());
}

void Frmebook::animation(bool marche)
{
    if (marche) {
        Animat1.setVisible(true);
        Animat1.setFileName(gifoccupe());
        Animat1.play();
    } else {
        cacheranimation(Animat1);
    }
    // The conversion that follows holds the thread, so the change is painted now.
    forms::doEvents();
}

void Frmebook::Com_Click(int index)
{
    forms::doEvents();
    if (index == 0) {
        unload();
        return;
    }
    if (index == 2) {
        // The documentation window is a hook that may be unset; calling an empty std::function
        // would throw.
        if (!Vexo::liensbureau().documentation) {
            if (dialogues)
                dialogues->message("Cet outil n'est pas encore disponible.");
            return;
        }
        Vexo::liensbureau().documentation(*this, dossierdonnees + "\\documentation");
        forms::doEvents();
        return;
    }
    // This test covers both conversions, which use `dialogues` without checking it again.
    if (index != 1 || !dialogues)
        return;
    if (typ != 0)
        creerepub();
    else if (!cp1252::trim(File1.fileName()).empty())
        importerepub();
}

// What the report adds for the protected pages left out of a book.
static std::string pagesprotegees(int n)
{
    if (n <= 0)
        return {};
    // One page gives "1 page n'y figure pas", three give "3 pages n'y figurent pas". The literals
    // are cut after \xE9 because the next letter, e, is a hex digit and would be read as part of
    // the escape.
    return "\r\n" + std::to_string(n) + (n == 1 ? " page n'y figure pas" : " pages n'y figurent pas") +
           " : les pages prot\xE9g\xE9"
           "es par un mot de passe ne sont pas export\xE9"
           "es.";
}

// Asks for a title, then for a confirmation, and writes the file only after both; each refusal
// leaves before anything is written.
void Frmebook::creerepub()
{
    const std::optional<std::string> nom = dialogues->demande(texte(182), nomepub, false, false);
    if (!nom || cp1252::trim(*nom).empty())
        return;
    const std::string titre = cp1252::trim(*nom);
    if (!nomvalide(titre)) {
        dialogues->message(std::string(messagenominvalide));
        return;
    }
    // Only the answer 7 goes on; any other one abandons the export.
    if (dialogues->choix(0, {texte(362) + " : " + titre + ".epub", texte(18)}, "") != 7)
        return;
    const std::string cible = dossier() + "\\" + titre + ".epub";
    animation(true);
    const ep::EcritureEpub r = ep::ecrireepub({auteur, titre, pages}, dossiertemporaire + "\\livre", cible);
    // The animation stops before the report, so it does not run on beneath the message.
    animation(false);
    switch (r.resultat) {
    case ep::ResultatEpub::Ecrit:
        dialogues->message("Fichier cr\xE9\xE9 : " + titre + ".epub" + pagesprotegees(r.protegees));
        break;
    case ep::ResultatEpub::AucunePage:
        dialogues->message(
            "Cette cat\xE9gorie n'a aucune page \xE0 exporter : aucun fichier n'a \xE9t\xE9 cr\xE9\xE9." +
            pagesprotegees(r.protegees));
        break;
    case ep::ResultatEpub::ErreurZip:
        dialogues->message("Le fichier " + titre +
                           ".epub n'a pas pu \xEAtre \xE9"
                           "crit : rien n'a chang\xE9.");
        break;
    }
    // Reached after every outcome, so that the list shows the folder as it now stands.
    Dir1.refresh();
    File1.setPath(dossier());
}

// Converts the selected file in two stages split by the title question: first the bar with the
// window disabled, then the busy animation with the window enabled.
void Frmebook::importerepub()
{
    if (dialogues->choix(0, {texte(398), texte(18)}, "") != 7)
        return;
    const std::string source = dossier() + "\\" + cp1252::trim(File1.fileName());
    prgTotal.setValue(0);
    prgTotal.setVisible(true);
    // The progress callback pumps events, so an enabled window could take clicks, a second import
    // included, during the unpacking.
    setEnabled(false);
    forms::doEvents();
    // Becomes true once the title has been asked for; until then the window is disabled and the
    // bar is showing.
    bool actif = false;
    const ep::Import r = ep::importerepub(
        source, chemin, dossiertemporaire,
        [&](const std::string& defaut) {
            if (!actif) {
                setEnabled(true);
                prgTotal.setVisible(false);
                actif = true;
            }
            // A cancelled question goes back to the importer as an empty optional, and no
            // animation starts.
            const std::optional<std::string> titre = dialogues->demande(texte(190), defaut, false, false);
            // The pages are converted next, under the busy animation.
            if (titre)
                animation(true);
            return titre;
        },
        [&](const ep::Avancement& a) {
            // The unpacking, then the pages of a long book, the title of
            // the page under way beside the bar.
            prgTotal.setValue(float(a.pourcent));
            prgTotal.setToolTipText(a.titre);
            // The title question hid the bar; the first progress after it brings the bar back.
            if (actif)
                prgTotal.setVisible(true);
            forms::doEvents();
        });
    if (Animat1.visible())
        animation(false);
    // An import that ends before asking for a title never ran the block that enables the window,
    // so it is done here for every ending.
    setEnabled(true);
    prgTotal.setVisible(false);
    prgTotal.setToolTipText("");
    switch (r.fin) {
    case ep::FinImport::Reussi:
        dialogues->texte(397);
        // Pages over the size limit do not make the import fail; their number is told after the
        // success.
        if (r.tropgrandes > 0)
            dialogues->message(std::to_string(r.tropgrandes) +
                               " page(s) trop grande(s) pour \xEAtre lue(s) n'ont pas \xE9t\xE9 import\xE9"
                               "e(s).");
        break;
    case ep::FinImport::NonReconnu:
        // When the importer names what is lacking, the name is added to the general text.
        if (r.manque.empty())
            dialogues->texte(395);
        else
            dialogues->message(nompropre(texte(395)) + " : " + r.manque + ".");
        break;
    case ep::FinImport::CategorieExiste:
        dialogues->texte(396);
        break;
    case ep::FinImport::TitreRefuse:
        dialogues->message(std::string(messagenominvalide));
        break;
    case ep::FinImport::Abandon:
        break;
    }
}

// Adds the mode and the folder, then lets completercontroles describe the controls, the callback
// adding the rows of the two lists by control name.
void Frmebook::ecrireetat(QJsonObject& bloc)
{
    bloc["typ"] = typ;
    // The path is held in cp1252 while fromStdString expects UTF-8; without the conversion,
    // accented folders would come out garbled.
    bloc["dossier"] = QString::fromStdString(cp1252::toUtf8(dossier()));
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        if (nom == "Dirbox1")
            c["lignes"] = lignesarbre(Dirbox1, true);
        else if (nom == "File1")
            c["lignes"] = lignesliste(File1);
    });
}

} // namespace Module1
