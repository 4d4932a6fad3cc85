/*
 * Runs a modal chooser in which a folder picked in the tree passes through the hidden Dir1 to the
 * file list File1, narrowed by the pattern of Combo2. The caller's fields are read at load, and
 * the same fields carry the answer back. Confirming fills them and sets valide before unloading;
 * the closing handler turns any unconfirmed close into fopt 0. choisirdossier wraps this exchange
 * for callers that want a folder.
 */
#include "dialogs/frmchfichier.h"

#include "common/nompropre.h"
#include "dialogs/apparence.h"
#include "dialogs/fenetres.h"
#include "dialogs/signets.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{
constexpr float largeurfenetre = 10485;
constexpr float hauteurfenetre = 6675;
constexpr gdi::Couleur couleurlignes = 0xB0B0B0;
constexpr int lignepointillee = 3;
const std::string toutfichier = "*.*";

} // namespace

Frmchfichier::Frmchfichier() : Form("Frmchfichier")
{
    // First link of the chain: setting Dir1's path raises its onChange, and dossierchange then
    // moves File1 to the same folder.
    Dirbox1.onchoix = [this] { Dir1.setPath(Dirbox1.cheminfichier); };
    Dir1.onChange = [this] { dossierchange(); };
    Combo2.onClick = [this] { filtrechoisi(); };
    File1.onClick = [this] { Text1.setText(File1.fileName()); };
    File1.onDblClick = [this] { confirmer(); };
    FlatBtn1.onClick = [this] { confirmer(); };
    Combo1.onClick = [this] { signetchoisi(); };
    Command4.onClick = [this] { gerersignet(*this, Combo1, File1.path(), fichiersignetsfichiers(), false); };
    Image2.on(&forms::Image::onClick, [this](int) { unload(); });
    onQueryUnload = [this](int&, int) { avantfermeture(); };
    onUnload = [this](int&) {
        habillage_.reset();
        forms::doEvents();
    };
}

Frmchfichier::~Frmchfichier() = default;

void Frmchfichier::placer()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(0xFFFFFF);
    font().setName("Segoe UI");
    font().setSize(9);
    setWidth(largeurfenetre);
    setHeight(hauteurfenetre);
    centrerfenetre(*this);

    placerbandeau(Image4, Picture10, Image2[1], Image2[0], 9435, 9280, 0xEEEEEE);
    Image2[0].zorder(0);

    Dirbox1.setBackColor(0xFFFFFF);
    Dirbox1.setListFile(false);
    Dirbox1.setVexo(true);
    Dirbox1.move(315, 640, 4740, 5720);
    Combo2.move(4320, 640, 790, 345);
    Combo2.setText(toutfichier);
    Line1.setX1(5240);
    Line1.setX2(5240);
    Line1.setY1(640);
    Line1.setY2(6330);
    Combo1.setSorted(true);
    Combo1.move(5400, 640, 4365, 345);
    boutonplat(FlatBtn1);
    FlatBtn1.setCaption("Importer");
    FlatBtn1.move(5400, 640, 1395, 345);
    FlatBtn1.setVisible(false);
    boutonplat(Command4);
    Command4.setCaption("F");
    Command4.move(9840, 640, 340, 340);
    Line2.setX1(5400);
    Line2.setX2(10170);
    Line2.setY1(1110);
    Line2.setY2(1110);
    for (forms::Line* l : {&Line1, &Line2}) {
        l->setBorderColor(couleurlignes);
        l->setBorderStyle(lignepointillee);
    }
    Picture2.setBorderStyle(0);
    Picture2.setBackColor(0xFFFFFF);
    Picture2.move(5400, 1310, 4760, 5040);
    File1.font().setName("Arial");
    File1.font().setSize(8.25);
    File1.move(-10, -10, 4780, 5070);
    // Stays hidden: it only holds the current folder and passes its changes on.
    Dir1.move(120, 3360, 4245, 600);
    Dir1.setVisible(false);
    Text1.setAlignment(2);
    Text1.move(315, 5860, 4740, 330);
    Text1.setVisible(false);
}

// The filter combo from ffiltre: "*.*" first, then each pattern of the list
// but "*.*", in their order.
void Frmchfichier::remplirfiltres()
{
    if (ffiltre.empty())
        ffiltre = toutfichier;
    Combo2.clear();
    Combo2.addItem(toutfichier);
    std::string reste = ffiltre;
    // Takes one pattern off the front at each turn: " *.rtf ; *.jpg " adds "*.rtf" and leaves
    // "*.jpg", which has no ";" and is added after the loop.
    for (std::size_t pv = reste.find(';'); pv != std::string::npos; pv = reste.find(';')) {
        const std::string motif = cp1252::trim(reste.substr(0, pv));
        if (motif != toutfichier)
            Combo2.addItem(motif);
        reste = cp1252::trim(reste.substr(pv + 1));
    }
    if (reste != toutfichier)
        Combo2.addItem(reste);
    Combo2.setText(ffiltre1.empty() ? toutfichier : ffiltre1);
    if (Combo2.listCount() == 1 && Combo2.list(0) == toutfichier)
        Combo2.setVisible(false);
    // From here ffiltre holds the single pattern in use, no longer the caller's list.
    ffiltre = Combo2.text();
    File1.setPattern(ffiltre);
}

void Frmchfichier::concevoir()
{
    // Escape does what the close picture does.
    clavierboutons(*this, {}, [this] { unload(); });
    placer();
    tabulationsoff(*this);
    forms::cederSiSaisie();
    // Reset at every load, or a choice confirmed earlier would make a later cancel pass for a
    // confirmation.
    valide = 0;
    remplirfiltres();
    Dir1.setPath(fchemin);
    File1.setPath(fchemin);
    if (fopt == 0)
        Text1.setText(ffichier);
    if (!titfc.empty()) {
        FlatBtn1.setCaption(nompropre(titfc));
        FlatBtn1.setVisible(true);
        // Makes room for the confirm button, which ends at 5400 + 1395 = 6795; the right edge
        // hardly moves, from 9765 to 9760.
        Combo1.setLeft(6880);
        Combo1.setWidth(2880);
        // The tree now ends at 640 + 5160 = 5800, just above the name box at 5860.
        Dirbox1.setHeight(5160);
        Text1.setVisible(true);
        Dirbox1.setListDrive(true);
    }
    chargeradresses();
    forms::cederSiSaisie();
    habillage_ = habillercombos(*this);
    arrondifenetre(*this, 12, 1, couleurbordure);
}

void Frmchfichier::chargeradresses()
{
    // The qualification is needed: inside the class, the bare name finds the member without
    // parameters, which hides the free function.
    Module1::chargeradresses(Combo1, fichiersignetsfichiers());
}

void Frmchfichier::dossierchange()
{
    File1.setPath(Dir1.path());
    if (fopt == 1)
        Text1.setText("");
}

void Frmchfichier::filtrechoisi()
{
    ffiltre = cp1252::trim(Combo2.text());
    File1.setPattern(ffiltre);
    File1.refresh();
}

void Frmchfichier::signetchoisi()
{
    montrersignet(Combo1, fichiersignetsfichiers(), Dir1, File1);
    if (fopt == 1)
        Text1.setText("");
}

void Frmchfichier::confirmer()
{
    // A confirmation that comes once the form is unloaded must not overwrite the results.
    if (!isLoaded())
        return;
    // The selected file wins over a typed name; with no selection the name is empty, which is how
    // a folder is chosen.
    Text1.setText(File1.fileName());
    ffichier = Text1.text();
    fchemin = File1.path();
    fopt = 2;
    // Has to be set before unload, whose closing handler would otherwise put fopt back to 0.
    valide = 1;
    forms::cederSiSaisie();
    unload();
}

void Frmchfichier::avantfermeture()
{
    forms::doEvents();
    // Covers every way out but confirmer, whatever value the caller had put in fopt.
    if (valide == 0)
        fopt = 0;
    forms::doEvents();
}

std::optional<std::string> choisirdossier(forms::Form& proprietaire, const std::string& depart)
{
    Frmchfichier& choix = forms::instance<Frmchfichier>();
    // The instance is shared; unloading it makes show load it again and read the fields set below.
    if (choix.isLoaded())
        choix.unload();
    choix.fchemin = depart;
    choix.ffichier.clear();
    choix.ffiltre = choix.ffiltre1 = "*.*";
    choix.titfc = texte(175);
    choix.fopt = 0;
    choix.show(forms::Modal, &proprietaire);
    // Only confirmer leaves 2 here; fchemin still holds `depart` after a cancel, so it cannot tell
    // the two cases apart.
    if (choix.fopt != 2)
        return std::nullopt;
    return cp1252::trim(choix.fchemin);
}

} // namespace Module1
