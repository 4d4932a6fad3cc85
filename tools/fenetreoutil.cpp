#include "tools/fenetreoutil.h"

#include "desk/fichiers/programme.h"
#include "desk/frmvexo.h"
#include "dialogs/frmopt1.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/forms/evenement.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/media/gif89.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

namespace Module1
{

bool placeouverture(int ouverture, int modeaffichage, int32_t largeur, int32_t hauteur, int32_t taches,
                    PlaceOutil& place)
{
    const int mode = modeaffichage == 0 || modeaffichage == 1 ? modeaffichage : 2;
    if (ouverture == 1) {
        const int32_t bas[] = {960, 480, 480 + taches};
        place = {0, 480, largeur, hauteur - bas[mode]};
        return true;
    }
    if (ouverture == 0) {
        const int32_t hauts[] = {1110, 1590, 1590};
        const int32_t bas[] = {1600, 1620, 1620 + taches};
        place = {820, hauts[mode], largeur - 840, hauteur - bas[mode]};
        return true;
    }
    return false;
}

std::string gifoccupe()
{
    return dossierprogramme + "\\data\\gif\\ani3.gif";
}

void montreranimation(media::Gif89& animation, const std::string& fichier)
{
    animation.stop();
    animation.zorder(0);
    animation.setVisible(true);
    if (!fichier.empty())
        animation.setFileName(fichier);
    animation.play();
}

void cacheranimation(media::Gif89& animation)
{
    animation.stop();
    animation.setVisible(false);
}

FenetreOutil::FenetreOutil(std::string nom, int numero) : Form(std::move(nom)), numero_(numero)
{
    inscrireoutil(this, [this] { return garderavantdequitter(); });
}

FenetreOutil::~FenetreOutil()
{
    desinscrireoutil(this);
}

void FenetreOutil::placerdocke(int32_t taches)
{
    placerouverture(0, taches);
}

void FenetreOutil::placerouverture(int ouverture, int32_t taches)
{
    PlaceOutil p;
    if (!placeouverture(ouverture, modeaffichage, int32_t(forms::Screen::width()),
                        int32_t(forms::Screen::height()), taches, p))
        return;
    move(float(p.gauche), float(p.haut), float(p.largeur), float(p.hauteur));
}

void FenetreOutil::finirdechargement(bool rapport)
{
    if (isLoaded())
        unload();
    if (rapport)
        signalerdechargement();
}

void FenetreOutil::echapferme(std::function<void()> fermer)
{
    echap_ = std::move(fermer);
    brancherclavier();
}

void FenetreOutil::annulerrefaire(std::function<void()> annuler, std::function<void()> refaire)
{
    annuler_ = std::move(annuler);
    refaire_ = std::move(refaire);
    brancherclavier();
}

void FenetreOutil::enregistrerouvrir(std::function<void()> enregistrer, std::function<void()> ouvrir)
{
    enregistrer_ = std::move(enregistrer);
    ouvrir_ = std::move(ouvrir);
    brancherclavier();
}

// A drop-down list that is open, or a combo box that has the focus, takes
// Escape for itself (its list closes): the window stays.
static bool echapducombo()
{
    if (QApplication::activePopupWidget())
        return true;
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QComboBox*>(w))
            return true;
    return false;
}

void FenetreOutil::brancherclavier()
{
    setKeyPreview(true);
    onKeyDown = [this](int& touche, int maj) {
        constexpr int toucheechap = 27;
        const bool controle = (maj & forms::vbCtrlMask) != 0;
        const std::function<void()>* action = nullptr;
        if (touche == toucheechap && !controle && !echapducombo())
            action = &echap_;
        // An open drop-down list keeps the keys while it is shown.
        else if (controle && !QApplication::activePopupWidget())
            switch (touche) {
            case 'Z':
                action = &annuler_;
                break;
            case 'Y':
                action = &refaire_;
                break;
            case 'S':
                action = &enregistrer_;
                break;
            case 'O':
                action = &ouvrir_;
                break;
            default:
                break;
            }
        if (!action || !*action)
            return;
        touche = 0;
        (*action)();
    };
}

void FenetreOutil::prendreoutilactif(int16_t outil)
{
    outilprecedent = outilactif;
    outilactif = outil;
}

void FenetreOutil::rendreoutilactif()
{
    outilactif = outilprecedent;
}

void FenetreOutil::fermerparlutilisateur()
{
    signalerfermeture(numero_);
}

void FenetreOutil::capturerminiature()
{
    if (Vexo::faireminiature != 1)
        return;
    if (QWidget* w = fenetreQt())
        w->grab().save(chemins::versLocal(fichiercapture()), "BMP");
    forms::doEvents();
}

bool FenetreOutil::installerprogrammebanque(const std::string& chemin)
{
    fichiers::creerChemin(dossiertemporaire);
    progcourant = chemin;
    const Installation installation = installerprogramme(chemin);
    forms::cederSiSaisie();
    return installation.issue == Installation::Installe;
}

void FenetreOutil::finirprogrammebanque()
{
    FrmVexo& principal = forms::instance<FrmVexo>();
    if (principal.isLoaded())
        principal.razlpa0();
    principal.gti = 1;
}

Vexo::FinExecution FenetreOutil::executerprogrammebanque(media::Gif89& animation, int16_t origine)
{
    origineexec = origine;
    montreranimation(animation);
    forms::cederSiSaisie();
    const auto cacher = [this, &animation] {
        if (isLoaded())
            cacheranimation(animation);
    };
    const int16_t nombre = Vexo::nbscripts;
    // The run-time window stops the animation once it shows.
    Vexo::arreteranimationouvreur = [origine, &cacher](int16_t o) {
        if (o == origine)
            cacher();
    };
    const Vexo::FinExecution fin = Vexo::executerprogramme(this, 1);
    Vexo::arreteranimationouvreur = nullptr;
    cacher();
    origineexec = 0;
    Vexo::nbscripts = nombre;
    return fin;
}

int16_t FenetreOutil::choisir(int16_t typ, const std::vector<std::string>& legendes,
                              const std::string& question)
{
    Frmopt1& choix = forms::instance<Frmopt1>();
    if (choix.isLoaded())
        choix.unload();
    choix.typ = typ;
    // Layout 2 answers 6, 7, 8 from Bouton2, bouton5, bouton3.
    controls::FlatBtn* boutons[] = {&choix.Bouton2,
                                    typ == 2 ? &choix.bouton5 : &choix.bouton3,
                                    typ == 2 ? &choix.bouton3 : &choix.bouton5,
                                    &choix.bouton6,
                                    &choix.bouton7,
                                    &choix.bouton8};
    for (std::size_t i = 0; i < legendes.size() && i < std::size(boutons); ++i)
        boutons[i]->setCaption(legendes[i]);
    choix.question = question;
    choix.show(forms::Modal, this);
    return choix.result9;
}

} // namespace Module1
