// The run-time window's load (the load run) and its first activation.
#include <QPainter>
#include <malloc.h>

#include "dialogs/fenetres.h"
#include "graphics/mfilterg.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/archive_instr.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/hote.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/transmit.h"
#include "script/instructions/zim.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/dessinscadre.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/hotefenetre.h"
#include "script/runwindow/lancement.h"
#include "script/runwindow/registre.h"
#include "script/runwindow/touches.h"
#include "skin/clsrcmcombo.h"
#include "skin/images_habillage.h"
#include "skin/skwop.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Vexo
{

namespace
{

// The bar that ARCHIVE E shows (nine numbers: left, top, width, height,
// appearance, border, scrolling, back colour, bar colour).
void montrerbarrearchive(const std::array<double, 9>& v)
{
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    forms::ProgressBar& b = f->XArchiv;
    b.setAppearance(static_cast<int>(numtext::roundHalfEven(v[4])));
    b.move(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
           static_cast<float>(v[3]));
    b.setMax(1);
    b.setMin(0);
    b.setValue(0);
    b.setBackColor(static_cast<gdi::Couleur>(static_cast<int32_t>(numtext::roundHalfEven(v[7]))));
    b.setBarColor(static_cast<gdi::Couleur>(static_cast<int32_t>(numtext::roundHalfEven(v[8]))));
    b.zorder(0);
    b.setVisible(true);
    b.refresh();
}

void masquerbarrearchive()
{
    if (FrmVexo1* f = fenetrechargee())
        f->XArchiv.setVisible(false);
}

void deplacerbarrezip(int16_t, int16_t, int32_t pourcent)
{
    if (FrmVexo1* f = fenetrechargee())
        f->MZip_Progress(pourcent);
}

void avancerzim(int32_t valeur, int32_t maximum)
{
    FrmVexo1* f = fenetrechargee();
    if (!f || !f->XArchiv.visible())
        return;
    f->XArchiv.setMax(static_cast<float>(maximum));
    f->XArchiv.setValue(static_cast<float>(valeur));
}

// The program's data folder beside its file: prog.bin -> prog-ddn.
void creerdossierdonnees()
{
    const std::string prog = cp1252::trim(Module1::progcourant);
    if (prog.size() <= 4)
        return;
    const std::string dossier = prog.substr(0, prog.size() - 4) + "-ddn";
    if (!fichiers::estDossier(dossier))
        fichiers::creerDossier(dossier);
}

} // namespace

void FrmVexo1::installercrochets()
{
    hote_ = std::make_unique<HoteFenetre>(*this);
    fixerhote(hote_.get());
    filtre_ = std::make_unique<FiltreTouches>(*this);
    afficherbarrearchive = montrerbarrearchive;
    cacherbarrearchive = masquerbarrearchive;
    avancerbarrezip = deplacerbarrezip;
    Vexo2::progressionzim = avancerzim;
    mFilterG::fixerbarre({[this] { return XFiltre.visible(); }, [this](float m) { XFiltre.setMax(m); },
                          [this](float v) { XFiltre.setValue(v); }});
}

void FrmVexo1::retirercrochets()
{
    mFilterG::fixerbarre({});
    Vexo2::progressionzim = nullptr;
    avancerbarrezip = nullptr;
    cacherbarrearchive = nullptr;
    afficherbarrearchive = nullptr;
    filtre_.reset();
    if (&hote() == hote_.get())
        fixerhote(nullptr);
    hote_.reset();
}

// The load run: script 10 with the window's argument. A program from the
// web runs only once the user agreed, confined.
bool FrmVexo1::executerchargement()
{
    if (!origineweb.empty()) {
        const bool accord =
            demanderchoix("Ex\351cuter le programme venu de " + origineweb, "Ne pas l'ex\351cuter", nullptr);
        if (!accord) {
            etatexec = etaterreur;
            return false;
        }
        programmeconfine = true;
    }
    drapoccupe = 1;
    executer(10, tstit);
    onFinExecution.raise();
    drapoccupe = 0;
    return true;
}

void FrmVexo1::Form_Load()
{
    installeretatfenetre();
    installerregistre();
    escprg = 0;
    cadrefenetre = 0;
    activee_ = controlespreparees_ = toucheencours_ = fermeturedemandee_ = placee = false;
    // Each run starts on the default printer: the one scripts print on and
    // the one in use.
    Module1::imprimantescript = Module1::imprimantedefaut;
    Vexo2::imprimantecourante = Module1::imprimantedefaut;
    marquescripts = {nbscripts, finscripts};
    drapfenetre = 0;
    drapfin = 0;
    drapoccupe = 0;
    drapexec = 1;
    modesaisieexec = Module1::modesaisie;
    origineweb = cp1252::trim(origineweb);
    m_wop1 = std::make_unique<skin::Skwop>();
    installercrochets();
    ouvrirhorloges();
    com.setCaption(Module1::texte(1));
    Module1::retourtexte.clear();
    Module1::retourmode = 0;
    forms::doEvents();
    const bool lance = executerchargement();
    if (!lance || drapfenetre == 0 || etatexec != 0 || drapfin == 1 || ptrinstr == 0 || escprg == 1) {
        etatexec = etaterreur;
        drapoccupe = 0;
        nettoyerexecution();
        forms::doEvents();
        unload();
        return;
    }
    habillercombos();
    if (!placee)
        Module1::centrerfenetre(*this);
    dessinercadre();
    if (arreteranimationouvreur)
        arreteranimationouvreur(Module1::origineexec);
    creerdossierdonnees();
    placerfermeture();
}

// A frame picture laid on the window's colour (the picture boxes show no
// transparency).
static QImage surfond(const QImage& image, gdi::Couleur fond)
{
    QImage r(image.size(), QImage::Format_RGB32);
    r.fill(gdi::versQColor(fond));
    QPainter p(&r);
    p.drawImage(0, 0, image);
    return r;
}

// The combo boxes drawn flat: in the chosen skin's look, or with the
// window's own button picture when no skin was chosen.
void FrmVexo1::habillercombos()
{
    forms::doEvents();
    if (peaufenetre >= 2) {
        m_wop1->Combo(0, *this);
        return;
    }
    habillagecombos_ = std::make_unique<skin::clsRCMCombo>();
    habillagecombos_->p_OParentObj(this);
    habillagecombos_->p_IComboImg(116);
    habillagecombos_->p_FrameColor(0x909090);
    habillagecombos_->p_FrameHighLite(0x909090);
    habillagecombos_->p_FrameStyle(1);
    habillagecombos_->Attatch_ComboBox();
}

// The window's shape by frame mode: rounded for 1..3, square with a
// drawn border for 4 and 5.
void FrmVexo1::dessinercadre()
{
    switch (cadrefenetre) {
    case 1:
    case 2:
    case 3:
        Module1::arrondifenetre(*this, 16, 2, Module1::couleurbordure);
        break;
    case 4:
    case 5:
        Module1::arrondifenetre(*this, 1, 2, Module1::couleurbordure);
        break;
    default:
        break;
    }
}

// The close controls of the frame modes, at the window's top right.
void FrmVexo1::placerfermeture()
{
    const int w = static_cast<int>(width()) / 15;
    const int h = static_cast<int>(height()) / 15;
    if (cadrefenetre == 1 || cadrefenetre == 5) {
        TTCom2.setbcouleur(gdi::Couleur(Module1::couleursboutons[0]));
        TTCom2.setBackColor(gdi::Couleur(Module1::couleursboutons[1]));
        TTCom2.setColor(gdi::Couleur(Module1::couleursboutons[3]));
        TTCom2.setForeColor(0);
        TTCom2.setMouseOnColor(gdi::Couleur(Module1::couleursboutons[2]));
        TTCom2.settforme(3);
        TTCom2.move(static_cast<float>(w - 47), 18);
        static constexpr int16_t outils[] = {2, 4, 6, 9, 10, 12};
        const bool outil =
            std::find(std::begin(outils), std::end(outils), Module1::origineexec) != std::end(outils);
        if (outil && cadrefenetre == 5)
            TTCom2.move(static_cast<float>(w - 27), 2);
        TTCom2.setVisible(true);
        TTCom2.zorder(0);
        return;
    }
    if (cadrefenetre != 2 && cadrefenetre != 3)
        return;
    const bool blanc = (static_cast<uint32_t>(backColor()) & 0xFFFFFF) == 0xFFFFFF;
    forms::PictureBox& coin = Image24[blanc ? 1 : 0];
    coin.setPicture(surfond(dessinscadre::coinhaut(blanc), backColor()));
    coin.move(static_cast<float>(w - 220), 0);
    Image23.setPicture(surfond(dessinscadre::barrehaut(std::max(1, w - 220)), backColor()));
    Image23.move(0, 0);
    ImageP.setPicture(surfond(dessinscadre::fermeture(), backColor()));
    ImageP.move(static_cast<float>(w - 32), 6);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&coin, &Image23, &ImageP}) {
        c->setVisible(true);
        c->zorder(0);
    }
    TTCom2.setVisible(false);
    if (cadrefenetre != 3)
        return;
    forms::PictureBox& gauche = Image26[blanc ? 1 : 0];
    forms::PictureBox& droite = Image26[blanc ? 2 : 3];
    gauche.setPicture(surfond(dessinscadre::coinbas(blanc, false), backColor()));
    droite.setPicture(surfond(dessinscadre::coinbas(blanc, true), backColor()));
    gauche.move(0, static_cast<float>(h - 31));
    droite.move(static_cast<float>(w - 220), static_cast<float>(h - 31));
    const float debut = gauche.width();
    Image25.setPicture(surfond(
        dessinscadre::barrebas(std::max(1, static_cast<int>(w - debut - droite.width()))), backColor()));
    Image25.move(debut, static_cast<float>(h - 9));
    for (forms::Control* c : std::initializer_list<forms::Control*>{&gauche, &droite, &Image25}) {
        c->setVisible(true);
        c->zorder(0);
    }
}

// What the first activation sets on every control but the menus (and on
// those of an element array made afterwards): out of the tab order but for
// the kinds that have none, the flat buttons in the window's colours.
void FrmVexo1::preparercontrole(forms::Control& c)
{
    static const char* const sansarret[] = {"WebBrowser",   "Cadres",    "ScriptControl", "Shape", "Label",
                                            "Timer",        "ImageList", "Toolbar",       "Frame", "Line",
                                            "Image",        "Adodc",     "ProgressBar",   "Form",  "Menu",
                                            "CommonDialog", "Substitut"};
    const std::string type = c.typeName();
    if (std::none_of(std::begin(sansarret), std::end(sansarret), [&](const char* s) { return type == s; }))
        c.setTabStop(false);
    if (auto* b = dynamic_cast<controls::FlatBtn*>(&c)) {
        b->setbcouleur(gdi::Couleur(Module1::couleursboutons[0]));
        b->setBackColor(gdi::Couleur(Module1::couleursboutons[4]));
        b->setColor(gdi::Couleur(Module1::couleursboutons[3]));
        b->setForeColor(0);
        b->setMouseOnColor(gdi::Couleur(Module1::couleursboutons[2]));
        b->settforme(3);
    }
}

// A menu's caption "!n" (n 0..767, the "!" left out wherever they stand)
// becomes text n.
void FrmVexo1::textemenu(forms::Menu& m)
{
    const std::string t = m.caption();
    if (t.empty() || t[0] != '!')
        return;
    std::string chiffres;
    for (char ch : t)
        if (ch != '!')
            chiffres += ch;
    const double n = numtext::val(chiffres);
    if (n >= 0 && n <= 767)
        m.setCaption(Module1::texte(static_cast<int>(n)));
}

void FrmVexo1::Form_Activate()
{
    if (activee_)
        return;
    activee_ = true;
    forms::doEvents();
    // The window may have closed meanwhile (Escape, END): nothing more to set.
    if (!isLoaded() || drapfenetre != 1 || etatexec != 0 || drapfin != 0)
        return;
    controlespreparees_ = true;
    for (forms::Control* c : controls()) {
        if (auto* m = dynamic_cast<forms::Menu*>(c)) {
            textemenu(*m);
            continue;
        }
        preparercontrole(*c);
    }
    bureau.Titsys1.setbcouleur(0);
    bureau.Titsys1.setBackColor(0xFFFFFF);
    bureau.Titsys1.setColor(0xFF8080);
    bureau.Titsys1.setMouseOnColor(0xFF8080);
    bureau.Titsys1.setSelectedColor(0xFAFAFA);
    bureau.Titsys1.settforme(0);
    forms::doEvents();
    if (!isLoaded())
        return;
    setFocus();
    // The menu bar takes its height now that the window is shown.
    menusChanges();
    forms::doEvents();
    // The load's passing blocks go back to the system, now that the window
    // stands.
    malloc_trim(0);
    if (isLoaded())
        onAffichee.raise();
}

} // namespace Vexo
