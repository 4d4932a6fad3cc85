// The viewer's topic tree and video list: the documentation sets in the
// chooser, the chapters and topics in `Docaide`, a clicked topic in the
// text box; the themes and videos in `Listvid`, a clicked video in the
// player.
#include "tools/docviewer/arbredoc.h"
#include "tools/docviewer/frmdoc.h"

#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"

namespace docviewer
{

namespace
{

void remplir(controls::ToolBoxBarCtl& controle, const std::vector<Barre>& barres)
{
    controls::cToolBoxBarCollection collection = controle.Bars();
    for (const Barre& b : barres)
        collection.Add(b.cle, {}, b.legende, -1);
    for (const Barre& b : barres) {
        auto barre = collection.item(b.cle).valeur;
        if (!barre)
            continue;
        auto articles = barre->Items().valeur;
        if (!articles)
            continue;
        for (const Entree& e : b.entrees)
            articles->Add(e.cle, {}, e.legende, 0);
    }
}

} // namespace

void Frmdoc::listerdocs()
{
    Combo1.clear();
    for (const std::string& ensemble : docviewer::listerdocs(Module1::dossierdonnees))
        Combo1.addItem(ensemble);
    Combo1.setText("Tarvo");
}

// The text emptied with the typing style of an empty topic: bold Arial
// black, in size 12 on a full reload.
void Frmdoc::styledefaut(bool taille)
{
    Textaide.setFocus();
    Textaide.setSelStart(0);
    Textaide.setSelLength(int(Textaide.text().size()));
    Textaide.setText("");
    Textaide.setSelItalic(false);
    Textaide.setSelBold(true);
    Textaide.setSelUnderline(false);
    Textaide.setSelBullet(false);
    Textaide.setSelFontName("Arial");
    if (taille)
        Textaide.setSelFontSize(12);
    Textaide.setSelColor(0);
    Textaide.refresh();
}

void Frmdoc::rechargerdoc()
{
    controls::viderbarres(Docaide.Bars());
    styledefaut(true);
    remplirdocaide();
}

void Frmdoc::remplirdocaide()
{
    remplir(Docaide, lirechapitres(dossierdoc));
}

void Frmdoc::Combo1_Click()
{
    const std::string ensemble = cp1252::trim(Combo1.text());
    if (ensemble.empty())
        return;
    const std::string dossier = Module1::dossierdonnees + "\\documentation\\" + ensemble;
    if (cp1252::lower(dossier) == cp1252::lower(dossierdoc))
        return;
    dossierdoc = dossier;
    rechargerdoc();
    Docaide.Refresh();
    Module1::etatachange();
}

void Frmdoc::Docaide_ItemClick(const std::optional<controls::cToolItem>& article)
{
    if (!article || article->Index().valeur == 0)
        return;
    const std::string chemin = cheminsujet(dossierdoc, article->Key().valeur);
    if (fichiers::estFichier(chemin) && Textaide.loadFile(chemin, ocx::rtfRTF)) {
        Textaide.refresh();
        Module1::etatachange();
        return;
    }
    // Nothing of the topic before stays on the screen as if it were this one.
    styledefaut(false);
    Module1::etatachange();
    avertir("Le sujet \xAB " + cp1252::trim(article->Caption().valeur) +
            " \xBB ne peut pas \xEAtre lu : son fichier " + chemin + " est absent ou endommag\xE9.");
}

void Frmdoc::viderlistvid()
{
    controls::viderbarres(Listvid.Bars());
    Listvid.Refresh();
    forms::cederSiSaisie();
}

void Frmdoc::remplirlistvid()
{
    Module1::dossiervideo = Module1::dossierracine + "\\COMMON\\data\\video";
    viderlistvid();
    remplir(Listvid, lirevideos(Module1::dossiervideo));
}

void Frmdoc::Listvid_BarSelected()
{
    Video1.stop();
    Video1.close();
    Video1.setUrl("");
}

void Frmdoc::Listvid_ItemClick(const std::optional<controls::cToolItem>& article)
{
    if (!article)
        return;
    Video1.stop();
    Video1.close();
    Video1.setUrl(article->Key().valeur);
    Module1::etatachange();
}

void Frmdoc::arretersilecture()
{
    if (Video1.playState() != 3)
        return;
    Video1.stop();
    Video1.close();
    Video1.setUrl("");
    forms::cederSiSaisie();
}

} // namespace docviewer
