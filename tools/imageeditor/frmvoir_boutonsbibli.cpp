// The picture library's buttons Scom(0..9): load the picture shown large,
// step through pictures and pages, thumbnails on and off, keep the library
// folders and the categories, rebuild the bars, the picture manager, back
// to the editor.
#include "tools/imageeditor/frmvoir.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "desk/etatoutils.h"
#include "dialogs/signets.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/imageeditor/suppression.h"

#include <QDir>

#include <cmath>

namespace Module1
{

namespace
{

std::string sansbarrefinale(std::string chemin)
{
    while (chemin.size() > 3 && chemin.back() == '\\')
        chemin.pop_back();
    return chemin;
}

// Where the folder chooser starts: the user's home folder.
std::string dossierpersonnel()
{
    return chemins::versWindows(QDir::homePath());
}

constexpr const char* nonenregistre = "La liste des dossiers n'a pas pu \xEAtre enregistr\xE9"
                                      "e.";

} // namespace

void Frmvoir::Scom_Click(int index)
{
    // A rebuild yielding to the event loop finishes before another starts.
    if (reconstruction_)
        return;
    switch (index) {
    case 0:
        chargerbibli();
        break;
    case 1:
        precedentbibli();
        break;
    case 2:
        suivantbibli();
        break;
    case 3:
        quadrillage();
        break;
    case 4:
        gereradresses();
        break;
    case 5:
        creercategorie();
        break;
    case 6:
        supprimercategorie();
        break;
    case 7:
        if (dialogues.choix(0, {textepropre(442), textepropre(18)}, "") == 7)
            reconstruirebarres();
        break;
    case 8:
        forms::doEvents();
        if (dialoguesbibli.gestion)
            dialoguesbibli.gestion();
        forms::doEvents();
        reconstruirebarres();
        break;
    case 9:
        Picture26.setVisible(false);
        Animat3.setTop(260);
        Animat3.setLeft(float(int(std::nearbyint(Shape4[0].left() - Animat3.width())) / 2));
        Animat3.zorder(0);
        forms::doEvents();
        break;
    default:
        return;
    }
    etatachange();
}

// The picture shown large into the editor, by the editor's own load: the
// changes not stored are asked about first, and undo brings the previous
// picture back. The editor's file follows only once the picture is in.
void Frmvoir::chargerbibli()
{
    const std::string p = znimage.tag();
    if (p.empty() || !fichiers::estFichier(p))
        return;
    const std::size_t barre = p.rfind('\\');
    const std::string dossier = p.substr(0, barre + 1), nom = p.substr(barre + 1);
    if (!garderchangements())
        return;
    Picture26.setVisible(false);
    forms::doEvents();
    razcadre();
    razascenseurs();
    Picimage.setVisible(true);
    if (!chargerimage(p))
        return;
    vimage1 = dossier;
    vimage2 = nom;
    fichierimage = p;
    inirepere();
}

// The current bar, the first one when none is chosen; false without bars.
bool Frmvoir::barrecourante()
{
    if (numbarre != 0)
        return true;
    if (barres_.empty())
        return false;
    numbarre = 1;
    return true;
}

void Frmvoir::precedentbibli()
{
    if (modevignettes == 0) {
        if (!barrecourante() || numimage <= 1)
            return;
        --numimage;
        const std::vector<ArticleBibli>& articles = articlesbarre();
        if (std::size_t(numimage) <= articles.size())
            afficherimagebibli(2, articles[std::size_t(numimage - 1)].cle);
        return;
    }
    if (pagevignettes != 0 && numbarre != 0)
        affichervignettes(int16_t(pagevignettes + 1));
}

void Frmvoir::suivantbibli()
{
    if (modevignettes == 0) {
        if (!barrecourante())
            return;
        const std::vector<ArticleBibli>& articles = articlesbarre();
        if (numimage == 0 || std::size_t(numimage) >= articles.size())
            return;
        ++numimage;
        afficherimagebibli(1, articles[std::size_t(numimage - 1)].cle);
        return;
    }
    if (numbarre == 0)
        return;
    const int c = int(articlesbarre().size());
    const int m = (c + 24) / 25 * 25;
    if ((pagevignettes + 1) * 25 > m)
        return;
    affichervignettes(int16_t(pagevignettes + 3));
}

void Frmvoir::quadrillage()
{
    if (!barrecourante()) {
        viderzoom();
        affichervignettes(0);
        numimage = 0;
        return;
    }
    const int n = numimage;
    const std::vector<ArticleBibli>& articles = articlesbarre();
    modevignettes = modevignettes == 0 ? 1 : 0;
    if (modevignettes == 1) {
        affichervignettes(1);
        return;
    }
    viderzoom();
    forms::doEvents();
    if (n != 0 && std::size_t(n) <= articles.size()) {
        afficherimagebibli(0, articles[std::size_t(n - 1)].cle);
    } else {
        affichervignettes(0);
        numimage = 0;
    }
}

// Button 4: a library folder added (chosen, then labelled) or the chosen one
// removed. A label is kept in lower case and must read back whole.
void Frmvoir::gereradresses()
{
    const int16_t r = dialogues.choix(2, {textepropre(438), textepropre(439), textepropre(18)}, "");
    if (r == 6) {
        if (!dialoguesbibli.dossier)
            return;
        const std::optional<std::string> choisi = dialoguesbibli.dossier(dossierpersonnel());
        if (!choisi)
            return;
        const std::string dossier = cp1252::trim(*choisi);
        if (dossier.size() <= 3) {
            dialogues.message(textepropre(304));
            return;
        }
        const std::optional<std::string> reponse = dialoguesbibli.demande(textepropre(440));
        if (!reponse)
            return;
        const std::string nom = cp1252::lower(cp1252::trim(*reponse));
        if (nom.empty())
            return;
        if (!valeursignet(nom) || !valeursignet(dossier)) {
            dialogues.message(
                "Ce nom ne peut pas \xEAtre m\xE9moris\xE9 : le nom et le r\xE9pertoire ne doivent "
                "pas contenir de guillemet.");
            return;
        }
        for (int i = 0; i < Combo23.listCount(); ++i)
            if (cp1252::lower(cp1252::trim(Combo23.list(i))) == nom) {
                dialogues.message(textepropre(115));
                return;
            }
        Combo23.addItem(nom);
        adrimages.resize(std::size_t(Combo23.listCount()));
        adrimages.back() = sansbarrefinale(dossier);
        if (!ecrireadrimage()) {
            Combo23.removeItem(Combo23.listCount() - 1);
            adrimages.pop_back();
            dialogues.message(nonenregistre);
        }
        return;
    }
    if (r != 7)
        return;
    const int i = Combo23.listIndex();
    if (i < 0 || std::size_t(i) >= adrimages.size())
        return;
    const std::string ancien = adrimages[std::size_t(i)];
    adrimages[std::size_t(i)] = "--";
    if (!ecrireadrimage()) {
        adrimages[std::size_t(i)] = ancien;
        dialogues.message(nonenregistre);
        return;
    }
    // Reading the list again chooses its first folder, whose first
    // category then fills the bars.
    if (!lireadrimage())
        reconstruirebarres();
}

void Frmvoir::creercategorie()
{
    if (dossierbibli.empty())
        return;
    if (dialogues.choix(0, {textepropre(172), textepropre(18)}, "") != 7)
        return;
    const std::optional<std::string> reponse = dialoguesbibli.demande(textepropre(172));
    if (!reponse || cp1252::trim(*reponse).empty())
        return;
    if (!nomvalide(*reponse)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    std::string f = dossierbibli;
    if (f.back() != '\\')
        f += '\\';
    f += cp1252::trim(*reponse);
    if (!fichiers::existe(f))
        fichiers::creerDossier(f);
    forms::doEvents();
    Combo23_Click();
}

// The chosen category goes to the trash (for good only where the trash
// cannot take it, as the question then says).
void Frmvoir::supprimercategorie()
{
    if (dossierbibli.empty())
        return;
    if (cp1252::trim(Picliste.text()).empty() || dossiercategorie == "\\" || dossiercategorie.empty())
        return;
    const std::string f = dossierbibli + dossiercategorie;
    if (dialogues.choix(0, {textepropre(25), textepropre(18)}, avertissementsuppression(f)) != 7)
        return;
    forms::Screen::setMousePointer(13);
    forms::doEvents();
    supprimerdans(f, dossierbibli);
    forms::doEvents();
    forms::Screen::setMousePointer(0);
    Combo23_Click();
}

} // namespace Module1
