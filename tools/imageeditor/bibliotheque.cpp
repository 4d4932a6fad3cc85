/*
 * Walks picture folders on disk and computes the layout, paging and slide figures of a library
 * view. listerbarres gathers relative lower-case paths through a recursive walk, then groups them
 * by their first folder into bars whose item keys are full paths. lirevignette takes a path of
 * that kind and fits the picture to a box through ajuster. No state is kept between calls, so
 * their order is free.
 */
#include "tools/imageeditor/bibliotheque.h"

#include "common/nompropre.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/images_fichiers.h"
#include "tools/imageeditor/fichiersimage.h"

#include <QFile>
#include <QImageReader>

#include <sys/stat.h>

#include <cmath>

namespace Module1
{

bool estimagebibli(std::string_view nom)
{
    return formatimage(std::string(nom)) != FormatImage::Aucun;
}

// lstat does not follow links, so a link to a folder fails the S_ISDIR test; this also stops the
// recursive walk from looping through one.
static bool dossierlistable(const QByteArray& local)
{
    struct stat st {
    };
    return ::lstat(local.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_IWUSR);
}

static QByteArray local(const std::string& dossier)
{
    return QFile::encodeName(chemins::versLocal(dossier));
}

std::vector<std::string> listerdossiersbibli(const std::string& dossier)
{
    std::vector<std::string> noms;
    const QByteArray d = local(dossier);
    for (const fichiers::Entree& e : fichiers::listerEntrees(d))
        if (e.genre == fichiers::Entree::Genre::Dossier && dossierlistable(d + '/' + e.local))
            noms.push_back(e.nom);
    return noms;
}

std::vector<std::string> listerimagesbibli(const std::string& dossier)
{
    std::vector<std::string> noms;
    for (const fichiers::Entree& e : fichiers::listerEntrees(local(dossier)))
        if (e.genre == fichiers::Entree::Genre::Fichier && estimagebibli(e.nom))
            noms.push_back(e.nom);
    return noms;
}

// The pictures below a folder as paths relative to it, in lower case.
static void parcourir(const QByteArray& d, const std::string& relatif, std::vector<std::string>& images,
                      const std::function<void()>& ceder)
{
    const std::vector<fichiers::Entree> entrees = fichiers::listerEntrees(d);
    // Files go in before any sub-folder is entered, which fixes the order of items in a bar. The
    // relative path is lowered because it becomes a key; the disk path keeps e.local.
    for (const fichiers::Entree& e : entrees)
        if (e.genre == fichiers::Entree::Genre::Fichier && estimagebibli(e.nom))
            images.push_back(relatif + cp1252::lower(e.nom));
    if (ceder)
        ceder();
    for (const fichiers::Entree& e : entrees)
        if (e.genre == fichiers::Entree::Genre::Dossier && dossierlistable(d + '/' + e.local))
            parcourir(d + '/' + e.local, relatif + cp1252::lower(e.nom) + "\\", images, ceder);
}

std::vector<BarreBibli> listerbarres(const std::string& dossierbibli, const std::string& dossiercategorie,
                                     const std::function<void()>& ceder)
{
    std::vector<BarreBibli> barres;
    // A bare "\" would walk the whole library and take its categories for picture folders.
    if (dossierbibli.empty() || dossiercategorie.empty() || dossiercategorie == "\\")
        return barres;
    std::vector<std::string> images;
    parcourir(local(dossierbibli + dossiercategorie), "", images, ceder);
    const std::string racine = dossierbibli + dossiercategorie + "\\";
    for (const std::string& r : images) {
        const std::size_t barre = r.find('\\');
        if (barre == std::string::npos)
            continue; // directly in the category
        const std::string cle = r.substr(0, barre + 1);
        // The last bar is tried first, since the walk finishes one folder before the next. The
        // full search covers folders whose names differ only in case: they share a lower-case key
        // and so one bar.
        if (barres.empty() || barres.back().cle != cle) {
            bool connue = false;
            for (const BarreBibli& b : barres)
                connue = connue || b.cle == cle;
            if (!connue)
                barres.push_back({cle, nompropre(cle.substr(0, barre)), {}});
        }
        const std::string nom = r.substr(r.rfind('\\') + 1);
        for (BarreBibli& b : barres)
            if (b.cle == cle)
                b.articles.push_back({racine + r, nompropre(nom.substr(0, nom.size() - 4))});
    }
    return barres;
}

int debutvignettes(int mode, int numimage)
{
    // Mode 3 gives 25 * 1 + 1 = 26. Zero can come only from mode 1 with numimage 0, and becomes 1.
    const int debut = mode == 1 ? numimage : 25 * (mode - 2) + 1;
    return debut == 0 ? 1 : debut;
}

QSize tailleCellule(double largeur, double hauteur)
{
    return {int(std::nearbyint(largeur)) / 5, int(std::nearbyint(hauteur)) / 5};
}

QPoint coinCellule(int s, QSize cellule)
{
    return {(s % 5) * (cellule.width() + 8) - 8, (s / 5) * (cellule.height() + 8) - 8};
}

QSize ajuster(double w, double h, double largeurboite, double hauteurboite)
{
    // One pass may not be enough: 400x100 in 120x90 exceeds both sides, so the first pass brings
    // it to 360x90 by height and the second to 120x30 by width.
    if (w > largeurboite || h > hauteurboite)
        for (int passe = 0; passe < 2; ++passe) {
            if (w > largeurboite && h > hauteurboite) {
                const double nw = w / (h / hauteurboite);
                h = h / (w / nw);
                w = nw;
            } else if (w > largeurboite) {
                h = h / (w / largeurboite);
                w = largeurboite;
            } else if (h > hauteurboite) {
                w = w / (h / hauteurboite);
                h = hauteurboite;
            }
        }
    return {int(std::nearbyint(w)), int(std::nearbyint(h))};
}

Glisse etapesglisse(int mode, const QRect& cible, const QRect& ancien, QSize aire)
{
    Glisse g;
    if (mode < 1 || mode > 4)
        return g;
    g.vertical = mode >= 3;
    const int pas = mode == 1 || mode == 3 ? 4 : -4;
    const int taille = g.vertical ? cible.height() : cible.width();
    const int bord = g.vertical ? aire.height() : aire.width();
    const int fin = g.vertical ? cible.top() : cible.left();
    int vieux = g.vertical ? ancien.top() : ancien.left();
    // The new picture starts just outside the area and moves by 4 without passing its target, so
    // it may stop short: from -300 towards 50 it ends at 48.
    const int depart = pas > 0 ? -taille : bord;
    for (int v = depart; pas > 0 ? v <= fin : v >= fin; v += pas) {
        g.nouveau.push_back(v);
        vieux += pas;
        g.ancien1.push_back(vieux);
    }
    // The old picture goes on until it has left the area, at half speed
    // for the slide from the left.
    const int pas2 = mode == 1 ? 2 : pas;
    const int limite = pas2 > 0 ? bord : -(g.vertical ? ancien.height() : ancien.width());
    // The test comes before the move, so the last entry lies past the limit; the list stays empty
    // if the first phase already took the old picture out.
    while (pas2 > 0 ? vieux <= limite : vieux >= limite) {
        vieux += pas2;
        g.ancien2.push_back(vieux);
    }
    return g;
}

QImage lirevignette(const std::string& chemin, QSize boite)
{
    if (formatimage(chemin) == FormatImage::Cbm) {
        const QImage image = Vexo::lireimage(chemin);
        if (image.isNull())
            return image;
        const QSize t = ajuster(image.width(), image.height(), boite.width(), boite.height());
        return t == image.size() ? image : image.scaled(t, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImageReader lecteur(chemins::versLocal(chemin));
    lecteur.setAutoTransform(false);
    const QSize taille = lecteur.size();
    // The size is invalid when the file cannot be opened or its format does not tell it; read()
    // then gives the unscaled picture or a null one.
    if (taille.isValid()) {
        const QSize t = ajuster(taille.width(), taille.height(), boite.width(), boite.height());
        // A picture of 1x1000 in 120x90 rounds to 0x90; such an empty size is not set, and the
        // picture is read at full size.
        if (t != taille && !t.isEmpty())
            lecteur.setScaledSize(t);
    }
    return lecteur.read();
}

} // namespace Module1
