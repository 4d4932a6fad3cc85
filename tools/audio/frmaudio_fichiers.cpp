// The library's searches (the search box's text, a name of the name list)
// and its file commands on the chosen row: delete (to the trash) and
// rename, the grid brought up to date in place.
#include "tools/audio/frmaudio.h"

#include "common/nompropre.h"
#include "common/operationfichiers.h"
#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "start/textes.h"
#include "tools/audio/bibliothequemp3.h"
#include "tools/audio/suppression.h"

namespace Module1
{

void FrmAudio::rechercher()
{
    arreterlecture();
    const std::string t = cp1252::trim(Text13.text());
    if (!t.empty())
        listermp3(0, t);
}

void FrmAudio::recherchernom()
{
    const std::string entree = Combo27.text();
    if (cp1252::trim(entree).empty())
        return;
    arreterlecture();
    const std::string t = nomdentree(entree);
    if (!t.empty())
        listermp3(1, t);
}

// The library's chosen row, its file (still there, the playback stopped,
// its drive ready) and the name it shows as; false when there is none.
bool FrmAudio::fichierchoisi(int& r, std::string& p, std::string& d)
{
    r = Listemp3.row();
    if (r < 1 || r >= Listemp3.rows())
        return false;
    p = Listemp3.textMatrix(r, 3);
    if (p.empty() || !fichiers::estFichier(p))
        return false;
    arreterlecture();
    if (Vexo2::testerlecteur(p) == 0)
        return false;
    d = affichageligne(Listemp3.textMatrix(r, 1), Listemp3.textMatrix(r, 2));
    return true;
}

void FrmAudio::supprimerfichier()
{
    int r = 0;
    std::string p, d;
    if (!fichierchoisi(r, p, d))
        return;
    if (!dialogues.confirmer(texte(25) + " : " + d + audio::sanscorbeille(p)))
        return;
    if (!audio::supprimer(p, false) && fichiers::existe(p)) {
        dialogues.message("Le fichier n'a pas pu \xEAtre supprim\xE9.");
        return;
    }
    forms::doEvents();
    // A file named after the library's pattern: its folder goes too once
    // empty.
    const std::string f = cp1252::replaceAll(cp1252::lower(p), cp1252::lower(d) + ".mp3", "");
    if (f != cp1252::lower(p) && f.size() > 3 && f.back() == '\\')
        fichiers::supprimerDossierVide(f.substr(0, f.size() - 1));
    forms::doEvents();
    if (Listemp3.rows() <= 2) {
        listermp3();
        return;
    }
    // The row taken out; the numbers of the others stay as they were.
    for (int k = r; k < Listemp3.rows() - 1; ++k)
        for (int c = 0; c < 4; ++c) {
            Listemp3.setRow(k);
            Listemp3.setCol(c);
            Listemp3.setText(Listemp3.textMatrix(k + 1, c));
        }
    Listemp3.setRows(Listemp3.rows() - 1);
    Listemp3.setRow(std::min(r, Listemp3.rows() - 1));
    Listemp3.setCol(0);
    etatachange();
}

void FrmAudio::renommerfichier()
{
    int r = 0;
    std::string p, d;
    if (!fichierchoisi(r, p, d))
        return;
    if (!dialogues.confirmer(texte(37) + " : " + d))
        return;
    const std::string n = cp1252::lower(cp1252::trim(dialogues.renommer(d)));
    if (n.empty() || n == cp1252::lower(d))
        return;
    const NomTitre nt = separerrenommage(n);
    const std::string q = cheminrenomme(p, d, nt);
    if (fichiers::existe(q) || cp1252::lower(q) == cp1252::lower(p)) {
        dialogues.message(texte(183));
        return;
    }
    if (renommefichier(p, q) != 0) {
        dialogues.message("Le fichier n'a pas pu \xEAtre renomm\xE9.");
        return;
    }
    const std::string cellules[] = {nompropre(nt.nom), nompropre(nt.titre), q};
    for (int c = 1; c <= 3; ++c) {
        Listemp3.setRow(r);
        Listemp3.setCol(c);
        Listemp3.setText(cellules[c - 1]);
    }
    forms::doEvents();
    etatachange();
}

} // namespace Module1
