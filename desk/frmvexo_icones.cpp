// The icon gallery: one set of icons in the list view `Vueicone`, either a
// built-in icon list or the pictures of a size folder of the program
// folder's "data\icon".
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/fichiers_etat.h"
#include "start/globales.h"

#include <QImage>

namespace Module1
{

namespace
{

// Sets 3 to 10 read this table at jeu - 3, so its eight entries and the limit of 10 in
// affichericones must change together.
constexpr int taillesjeux[] = {16, 22, 24, 32, 48, 64, 96, 128};

bool estimage(const std::string& nom)
{
    // Only the last four characters count, in any case: "b.JPG" passes, but "photo.jpeg" ends in
    // "jpeg" and doesn't.
    const std::string fin = cp1252::lower(nom.size() >= 4 ? nom.substr(nom.size() - 4) : nom);
    return fin == ".jpg" || fin == ".ico" || fin == ".bmp" || fin == ".gif";
}

std::string sansextensions(std::string nom)
{
    for (const char* ext : {".jpg", ".ico", ".bmp", ".gif"}) {
        // The extension is erased wherever it stands in the name, not just at the end.
        for (std::size_t p = nom.find(ext); p != std::string::npos; p = nom.find(ext))
            nom.erase(p, 4);
        nom = nompropre(nom);
    }
    return nom;
}

} // namespace

void FrmVexo::affichericones(int jeu)
{
    VueListe& vue = this->vue("Vueicone");
    vue.vider();
    // The view lets go of its icons before ImageL is replaced, as it may still point to it from
    // the previous set.
    vue.setIcones(nullptr);
    std::string dossier = dossierprogramme + "\\data\\icon";
    if (jeu <= 2) {
        const controls::ListeImages* listes[] = {&ImageList1, &ImageList8, &ImageList3};
        // A negative set has no list, so the gallery just stays empty.
        const controls::ListeImages* liste = jeu >= 0 ? listes[jeu] : nullptr;
        ImageL = controls::ListeImages();
        vue.setIcones(liste);
        for (int n = 1; liste && n <= liste->nombre(); ++n)
            vue.ajouter({"ico" + std::to_string(n), std::to_string(n), n});
        vue.redessiner();
        return;
    }
    // By now the view has been emptied, so an unknown set leaves nothing on show.
    if (jeu > 10)
        return;
    const int taille = taillesjeux[jeu - 3];
    ImageL = controls::ListeImages();
    ImageL.setImageHeight(taille);
    dossier += "\\" + std::to_string(taille) + "\\";
    forms::doEvents();
    animer("Animat2");
    Vexo2::listefichiers.clear();
    for (const std::string& nom : fichiers::lister(dossier, "*.*", fichiers::Sorte::Fichiers, false))
        if (estimage(nom))
            Vexo2::listefichiers.push_back(nom);
    if (!Vexo2::listefichiers.empty()) {
        // Each picture at its own place, so that every item shows its own.
        for (const std::string& nom : Vexo2::listefichiers) {
            const QImage image(chemins::versLocal(dossier + nom));
            // An unreadable file still adds an empty picture; skipping it would shift the later
            // pictures against listefichiers.
            ImageL.ajouter(image.isNull() ? QImage() : image.scaled(taille, taille, Qt::KeepAspectRatio));
        }
        vue.setIcones(&ImageL);
        std::vector<std::string> cles;
        for (int i = 1; i <= ImageL.nombre(); ++i) {
            const std::string texte = sansextensions(Vexo2::listefichiers[std::size_t(i - 1)]);
            const std::string cle = "ico" + texte;
            // Keys must not repeat. With "x.bmp" and "x.ico" both giving "icoX", the first is
            // kept; i still advances, so later items keep their own picture.
            if (std::find(cles.begin(), cles.end(), cle) != cles.end())
                continue;
            cles.push_back(cle);
            vue.ajouter({cle, texte, i});
        }
    }
    Vexo2::listefichiers.clear();
    arreteranimation("Animat2");
    vue.redessiner();
    forms::doEvents();
}

} // namespace Module1
