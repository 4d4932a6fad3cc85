#include "tools/web/dialogs/frmedi.h"

#include "common/nompropre.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/frmfichier2.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/questions.h"
#include "tools/web/dialogs/presentation.h"
#include "tools/web/page/images.h"

#include <QImage>

#include <algorithm>

namespace Module1
{

namespace
{

// The filter buttons (Label1 index, extension; empty: the four types).
constexpr std::pair<int, const char*> filtres[] = {
    {0, ".jpg"}, {1, ".gif"}, {2, ".png"}, {8, ".bmp"}, {3, ""}};

const std::string plusdenumero = "Plus de num\xE9ro libre.";

} // namespace

Frmedi::Frmedi() : Form("Frmedi")
{
    Label1.on(&controls::FlatBtn::onClick, [this](int i) {
        for (const auto& [index, extension] : filtres)
            if (i == index)
                return filtrer(extension);
        if (i == 4) {
            forms::cederSiSaisie();
            unload();
        } else if (i == 5) {
            exporter();
        } else if (i == 6) {
            importer();
        } else if (i == 7) {
            supprimerimage();
        }
    });
    Lesmaps.onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        if (article)
            choisir(article->Caption().valeur);
    };
    HscScroll.onChange = HscScroll.onScroll = [this] {
        Picimage.move(float(-HscScroll.value() * forms::Screen::twipsPerPixelX()), Picimage.top());
    };
    VscScroll.onChange = VscScroll.onScroll = [this] {
        Picimage.move(Picimage.left(), float(-VscScroll.value() * forms::Screen::twipsPerPixelY()));
    };
    dialogues.fichier = [this](std::string& dossier, std::string& nom) {
        Frmfichier2& choix = forms::instance<Frmfichier2>();
        if (choix.isLoaded())
            choix.unload();
        choix.fchemin = dossier;
        choix.ffichier = nom;
        choix.ffiltre = "*.jpg;*.gif;*.png;*.bmp";
        choix.fopt = 0;
        choix.show(forms::Modal, this);
        if (choix.fopt != 2)
            return false;
        dossier = choix.fchemin;
        nom = choix.ffichier;
        return true;
    };
    dialogues.confirmer = [this](const std::string& premier) { return Module1::confirmer(premier, this); };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
}

std::string Frmedi::dossier() const
{
    std::string d = cp1252::trim(dossier_);
    while (!d.empty() && d.back() == '\\')
        d.pop_back();
    return d;
}

void Frmedi::concevoir()
{
    presenterdialogue(*this, 13995, 6600, ancredroite, ancrehaut);
    Lesmaps.move(315, 795, 4065, 4935);
    picScrollbox.setBorderStyle(0);
    picScrollbox.setBackColor(0);
    picScrollbox.move(4560, 795, 9105, 5440);
    Picimage.setBorderStyle(0);
    Picimage.setBackColor(0);
    Picimage.setAutoSize(true);
    Picimage.move(0, 0, 1000, 1000);
    HscScroll.move(0, 5260, 8900, 180);
    VscScroll.move(8920, 0, 180, 5260);
    struct Bouton {
        int index;
        float gauche, haut, largeur;
    };
    constexpr Bouton boutons[] = {{0, 315, 5910, 615},  {1, 1035, 5910, 615},  {2, 1755, 5910, 615},
                                  {8, 2480, 5910, 615}, {3, 3195, 5910, 1185}, {4, 315, 360, 1980},
                                  {5, 2385, 360, 1980}, {6, 4560, 360, 4510},  {7, 9150, 360, 4510}};
    for (const Bouton& b : boutons) {
        boutonplat(Label1[b.index]);
        Label1[b.index].move(b.gauche, b.haut, b.largeur, 330);
    }
    for (const auto& [index, legende] :
         {std::pair{0, "JPG"}, {1, "GIF"}, {2, "PNG"}, {8, "BMP"}, {3, "----"}})
        Label1[index].setCaption(legende);
    for (const auto& [index, n] : {std::pair{4, 2}, {5, 3}, {6, 171}, {7, 25}})
        Label1[index].setCaption(nompropre(texte(n)));
    tabulationsoff(*this);
    forms::cederSiSaisie();
    imagechoisie_.clear();
    Lesmaps.setImageList(&images_);
    okk5 = 0;
    dossier_ = ochemin;
    filtre_.clear();
    forms::cederSiSaisie();
    disposerdefilement();
    HscScroll.setVisible(false);
    VscScroll.setVisible(false);
    remplirbarres();
}

void Frmedi::remplirbarres()
{
    Lesmaps.setVisible(false);
    auto barres = Lesmaps.Bars();
    while (barres.Count() > 0)
        barres.Remove(1.0);
    imagechoisie_.clear();
    const std::string index = texte(306);
    auto barre = barres.Add(index, {}, index, -1).valeur;
    if (auto articles = barre ? barre->Items().valeur : std::nullopt)
        for (const std::string& nom : pageweb::imagesdossier(dossier(), filtre_))
            articles->Add(nom, {}, nompropre(nom), 0);
    Lesmaps.setVisible(true);
    Lesmaps.Refresh();
}

void Frmedi::filtrer(const std::string& extension)
{
    filtre_ = extension;
    remplirbarres();
}

void Frmedi::choisir(const std::string& nom)
{
    imagechoisie_ = nom;
    const QImage image(chemins::versLocal(chemins::joindre(dossier(), cp1252::trim(nom))));
    if (image.isNull())
        return;
    Picimage.setPicture(image);
    forms::cederSiSaisie();
    const float tx = float(forms::Screen::twipsPerPixelX()), ty = float(forms::Screen::twipsPerPixelY());
    const float w = float(image.width()) * tx, h = float(image.height()) * ty;
    const float W = picScrollbox.width() - 195, H = picScrollbox.height() - 195;
    HscScroll.setValue(0);
    VscScroll.setValue(0);
    Picimage.move(w < W ? float(int((W - w) / 2)) : 0, h < H ? float(int((H - h) / 2)) : 0, w, h);
    HscScroll.setVisible(w >= W);
    VscScroll.setVisible(h >= H);
    Picimage.setVisible(true);
    disposerdefilement();
}

void Frmedi::disposerdefilement()
{
    const float tx = float(forms::Screen::twipsPerPixelX()), ty = float(forms::Screen::twipsPerPixelY());
    const float vw = picScrollbox.width(), vh = picScrollbox.height();
    const bool h = HscScroll.visible(), v = VscScroll.visible();
    if (h) {
        const float depasse = Picimage.width() - vw + (v ? VscScroll.width() : 0);
        HscScroll.setMax(std::max(0, int(depasse / tx)));
        HscScroll.setSmallChange(32);
        HscScroll.move(0, vh - HscScroll.height(), vw - (v ? VscScroll.width() : 0), HscScroll.height());
    }
    if (v) {
        const float depasse = Picimage.height() - vh + (h ? HscScroll.height() : 0);
        VscScroll.setMax(std::max(0, int(depasse / ty)));
        VscScroll.setSmallChange(32);
        VscScroll.move(vw - VscScroll.width(), 0, VscScroll.width(), vh - (h ? HscScroll.height() : 0));
    }
}

void Frmedi::viderapercu()
{
    Picimage.setPicture(QImage());
    Picimage.move(0, 0, 1000, 1000);
    HscScroll.setVisible(false);
    VscScroll.setVisible(false);
    disposerdefilement();
}

void Frmedi::exporter()
{
    ochemin = cp1252::trim(imagechoisie_);
    okk5 = 1;
    forms::cederSiSaisie();
    unload();
}

void Frmedi::importer()
{
    // Every file of the folder counts, whatever the list shows: an import
    // never takes a name already there.
    const auto numero = pageweb::numerolibre(fichiers::lister(dossier(), "*", fichiers::Sorte::Fichiers));
    if (!numero) {
        dialogues.message(plusdenumero);
        return;
    }
    std::string source = dossierdonnees + "\\image\\", nom;
    if (!dialogues.fichier(source, nom))
        return;
    nom = cp1252::lower(cp1252::trim(nom));
    const std::string extension = nom.size() >= 4 ? nom.substr(nom.size() - 4) : std::string();
    const std::string cible = pageweb::nomimport(*numero, extension);
    if (cible.empty())
        return;
    const std::string chemin = chemins::joindre(dossier(), cible);
    if (fichiers::existe(chemin) || !fichiers::copier(chemins::joindre(cp1252::trim(source), nom), chemin))
        return;
    remplirbarres();
    viderapercu();
}

void Frmedi::supprimerimage()
{
    const std::string nom = cp1252::trim(imagechoisie_);
    if (jkk1 != 1000 && !cp1252::equalsNoCase(nom.substr(0, std::min<std::size_t>(5, nom.size())), "objet"))
        return;
    if (nom.empty())
        return;
    const std::string chemin = chemins::joindre(dossier(), nom);
    const std::string definitif = corbeille::peutRecevoir(chemin) ? ""
                                                                  : " (d\xE9"
                                                                    "finitif)";
    if (!dialogues.confirmer(texte(25) + " : " + nompropre(nom).substr(0, 5) + definitif))
        return;
    if (fichiers::estFichier(chemin)) {
        if (corbeille::peutRecevoir(chemin))
            corbeille::deplacer(chemin);
        else
            fichiers::supprimerFichier(chemin);
    }
    remplirbarres();
    viderapercu();
}

} // namespace Module1
