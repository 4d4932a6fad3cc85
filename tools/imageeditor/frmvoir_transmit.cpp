// The editor as TRANSMIT reaches it while it is open: the exchange files,
// the selection frame and the chooser's folder and name.
#include "tools/imageeditor/frmvoir.h"

#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "script/instructions/transmit.h"
#include "start/globales.h"
#include "tools/imageeditor/fichiersimage.h"
#include "tools/transmission.h"

namespace Module1
{

namespace
{

std::string fichierechange(int16_t a)
{
    return dossiertemporaire + (a != 0 ? "\\image.bmp" : "\\transmit.bmp");
}

class Transmission : public Vexo::EditeurImage
{
public:
    explicit Transmission(Frmvoir& f) : f_(f) {}
    void opimage5(int16_t a) override { f_.opimage5(a); }
    void opimage3(int16_t a) override { f_.opimage3(a); }
    bool cadre(double& gauche, double& haut, double& largeur, double& hauteur) override
    {
        gauche = f_.cadre.gauche;
        haut = f_.cadre.haut;
        largeur = f_.cadre.largeur;
        hauteur = f_.cadre.hauteur;
        return f_.cadre.visible;
    }
    std::string vimage1() override { return f_.vimage1; }
    std::string vimage2() override { return f_.vimage2; }

private:
    Frmvoir& f_;
};

} // namespace

// A program's picture in place of the edited one: no question, the old
// picture kept for undo; the current file stays the one storing writes.
void Frmvoir::opimage5(int16_t a)
{
    const std::string chemin = fichierechange(a);
    if (!fichiers::existe(chemin))
        return;
    const QImage image = lireimageediteur(chemin);
    if (image.isNull())
        return;
    cadre.raz();
    Shape1.setVisible(false);
    remplacer(image, false);
}

void Frmvoir::opimage3(int16_t a)
{
    cadre.raz();
    Shape1.setVisible(false);
    const std::string chemin = fichierechange(a);
    if (fichiers::existe(chemin))
        fichiers::supprimerFichier(chemin);
    opimageb(chemin);
    forms::cederSiSaisie();
}

void Frmvoir::installertransmission(bool oui)
{
    branchertransmission<Transmission>(transmission_, oui, *this, Vexo::fixerediteurimage);
}

} // namespace Module1
