// The icons of the current desk from its entry files: the desktop's icon
// view with the recycle bin first, the system bar's sixteen slots, and the
// icon chooser that writes a new entry for the program selected in the
// desk lists. Entries whose program is gone are removed as they are met.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "desk/bureau_aides.h"
#include "desk/fichiers/entreeicone.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QPainter>

namespace Module1
{

namespace
{

constexpr int iconecorbeille = 138;

// An entry's program when the entry is to be shown; none when it cannot
// be (unreadable, short, or leaving the program tree): such an entry is
// left on disk. An entry whose program file is gone is removed.
std::optional<std::string> programmeaffichable(const std::string& dossier, const std::string& etiquette)
{
    const auto entree = lireentree(dossier + etiquette + ".dat");
    if (!entree)
        return std::nullopt;
    auto programme = programmeentree(dossierdonnees, *entree);
    if (!programme)
        return std::nullopt;
    if (fichiers::estFichier(*programme))
        return programme;
    bureau::supprimer(dossier + etiquette + ".dat");
    bureau::supprimer(dossier + etiquette + ".bmp");
    return std::nullopt;
}

// The picture of a slot whose icon number is not in the list: a plain
// frame, the picture of no program.
QImage iconeinconnue()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(70, 70, 70));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(2, 2, 11, 11);
    return image;
}

} // namespace

void FrmVexo::afficherbureau(int mode)
{
    const bool bureau = mode == 1 || mode == 2 || ((mode == 0 || mode == 3) && cibleicone == 0);
    const bool barre = mode == 1 || mode == 3 || (mode == 0 && cibleicone != 0);
    if (bureau) {
        forms::doEvents();
        const std::string dossier = dossiericones(dossierdonnees, bpgbur, Barre::Bureau);
        const std::vector<std::string> etiquettes = etiquettesicones(dossier);
        ocx::VueIcones& vue = ListView1();
        vue.clear();
        forms::doEvents();
        const std::string poubelle = nompropre(texte(16));
        const int corbeille = vue.add("ico0", poubelle, iconecorbeille);
        if (auto* a = vue.item(corbeille))
            a->ToolTipText = poubelle;
        vue.setPosition(corbeille, int(vue.width()) - 90, int(vue.height()) - 100);
        forms::doEvents();
        // Eight to a row from (60, 50), every 100 pixels across and 90 down.
        int x = -40, y = 50, colonne = 0;
        for (const std::string& etiquette : etiquettes) {
            if (const auto programme = programmeaffichable(dossier, etiquette)) {
                if (++colonne == 9) {
                    colonne = 1;
                    x = 60;
                    y += 90;
                } else {
                    x += 100;
                }
                const int icone = lireentree(dossier + etiquette + ".dat")->icone;
                const int k =
                    vue.add(programme->substr(0, programme->size() - 4), nompropre(etiquette), icone);
                vue.setPosition(k, x, y);
            }
            forms::doEvents();
        }
        if (mode == 2)
            return;
    }
    if (!barre)
        return;
    const std::string dossier = dossiericones(dossierdonnees, bpgbur, Barre::Systeme);
    const std::vector<std::string> etiquettes = etiquettesicones(dossier);
    if (etiquettes.empty()) {
        for (int i = 10; i <= 25; ++i)
            Image1(i).setVisible(false);
        return;
    }
    int emplacement = 10;
    for (const std::string& etiquette : etiquettes) {
        if (emplacement > 25)
            break;
        if (programmeaffichable(dossier, etiquette)) {
            const EntreeIcone e = *lireentree(dossier + etiquette + ".dat");
            forms::Image& image = Image1(emplacement);
            image.setPicture(ImageList1.image(e.icone).value_or(iconeinconnue()));
            image.setTag(std::to_string(e.icone) + "|" + nompropre(etiquette) + "|" +
                         cp1252::trim(e.dossier));
            image.setToolTipText(nompropre(etiquette));
            image.setVisible(true);
            ++emplacement;
        }
        forms::doEvents();
    }
    for (int i = emplacement; i <= 25; ++i) {
        Image1(i).setVisible(false);
        Image1(i).setTag("");
    }
    placericones();
}

// The visible program icons of the system bar, 32 pixels apart: from 44
// with the bar at the top, centred after a 72-pixel margin with the bar at
// the bottom.
void FrmVexo::placericones()
{
    int visibles = 0;
    for (int i = 10; i <= 25; ++i)
        visibles += Image1(i).visible() ? 1 : 0;
    int x = 44;
    if (modeaffichage == 0)
        x = int(numtext::roundHalfEven(Barsys1().width() - 72 - visibles * 32)) / 2 + 72;
    for (int i = 10; i <= 25; ++i) {
        if (!Image1(i).visible())
            continue;
        Image1(i).setLeft(float(x));
        x += 32;
    }
}

// The chooser's icons: the desktop's (cible 0) or the system bar's (1).
void FrmVexo::remplirchoixicones(int cible)
{
    ocx::VueIcones& choix = Bvueicone();
    choix.clear();
    const controls::ListeImages& liste = cible == 0 ? ImageList3 : ImageList1;
    choix.setIcons([&liste](int n) { return liste.image(n).value_or(QImage()); });
    forms::doEvents();
    for (int n = 1; n <= liste.nombre(); ++n)
        choix.add("ico" + std::to_string(n), std::to_string(n), n);
    forms::doEvents();
    cibleicone = int16_t(cible);
}

void FrmVexo::Bvueicone_ItemClick(int article)
{
    const ocx::VueIcones::ListItem* item = Bvueicone().item(article);
    const std::string nom = cp1252::lower(cp1252::trim(bureau::selection(Bbureau(1))));
    if (!item || Bbureau(1).ListIndex() < 0 || nom.empty() || nom == cp1252::lower(texte(9))) {
        Picture3(45).setVisible(false);
        return;
    }
    const int icone = int(numtext::val(item->Text));
    const std::string dossier = cp1252::lower(cp1252::trim(bureau::selection(Bbureau(0))));
    const std::string fichier =
        dossiericones(dossierdonnees, bpgbur, cibleicone != 0 ? Barre::Systeme : Barre::Bureau) + nom +
        ".dat";
    if (fichiers::existe(fichier)) {
        Picture3(45).setVisible(false);
        return;
    }
    ecrireentree(fichier, {nom, dossier, projetbureau, icone, 4});
    forms::doEvents();
    afficherbureau(0);
    Picture3(45).setVisible(false);
    Picture3(42).setVisible(false);
}

} // namespace Module1
