// vexo-harness --designer: opens the main window on the window designer's
// page and lets it run until it is closed or the time runs out. After every
// designer handler that changed something, the designer's state goes, as
// one JSON object, to the file named by VEXO_ETAT (safe replacement): the
// panel (type, container, current index, the sixteen rows, the index
// list), the screen rectangles of the panel's named controls, every
// element with its record, the two selection frames, the block that the
// "Script" command generated last (`generated`) and the program editor's
// script and text (`editor`). The same object is printed at the end.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <ostream>

#include "designer/concepteur.h"
#include "designer/ecriture.h"
#include "designer/module2.h"
#include "designer/proprietes.h"
#include "designer/reglages.h"
#include "designer/section.h"
#include "desk/fichiers/programme.h"
#include "desk/frmvexo.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/listbox.h"
#include "platform/forms/scrollbar.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/updown.h"
#include "platform/text/cp1252.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "start/proprietes.h"
#include "start/textes.h"
#include "tests/harness/etat.h"
#include "tests/harness/harness.h"

namespace harness
{

namespace
{

using designer::Concepteur;

// A control's rectangle on the screen, in pixels.
QRect surlecran(forms::Control& c)
{
    if (QWidget* w = c.widgetQt())
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    QRect r = c.pixels();
    if (QWidget* hote = c.container() ? c.container()->widgetHote() : nullptr)
        r.moveTopLeft(hote->mapToGlobal(r.topLeft()));
    return r;
}

// Whether the user sees the control: it and every container up to the window.
bool vu(forms::Control& c)
{
    if (QWidget* w = c.widgetQt())
        return w->isVisible();
    QWidget* hote = c.container() ? c.container()->widgetHote() : nullptr;
    return c.visible() && hote && hote->isVisible();
}

std::string rectangle(const QRect& r)
{
    return "\"x\":" + std::to_string(r.x()) + ",\"y\":" + std::to_string(r.y()) +
           ",\"w\":" + std::to_string(r.width()) + ",\"h\":" + std::to_string(r.height());
}

std::string controle(const std::string& nom, forms::Control& c)
{
    return "{\"name\":" + chaine(nom) + ",\"visible\":" + (vu(c) ? "true" : "false") + "," +
           rectangle(surlecran(c)) + "}";
}

std::string nomindex(const char* nom, int i)
{
    return std::string(nom) + "(" + std::to_string(i) + ")";
}

std::string panneau(Concepteur& d)
{
    const int t = d.Combo21().listIndex(), c = d.Combo22(0).listIndex();
    int courant = 0;
    if (t >= 0 && t < designer::nbtypes && (c == 0 || c == 1))
        courant = Module1::indexcourant[std::size_t(t)][std::size_t(c)];
    std::string o = "{\"type\":" + std::to_string(t) + ",\"container\":" + std::to_string(c) +
                    ",\"index\":" + std::to_string(courant) + ",\"rows\":[";
    for (int i = 0; i < 16; ++i) {
        // A row's text is that of the editor it shows.
        std::string texte = d.Combo22(i).text();
        if (d.Text11(i).visible())
            texte = d.Text11(i).text();
        else if (d.Combo23().visible() && d.Combo23().top() == d.Combo22(i).top())
            texte = d.Combo23().text();
        o += std::string(i ? "," : "") + "{\"caption\":" + chaine(d.Label4(i).caption()) +
             ",\"text\":" + chaine(texte) + ",\"visible\":" + (d.Label4(i).visible() ? "true" : "false") +
             "}";
    }
    o += "],\"indexes\":[";
    for (int i = 0; i < d.Combo25.listCount(); ++i)
        o += std::string(i ? "," : "") + chaine(d.Combo25.list(i));
    return o + "],\"indextext\":" + chaine(d.Combo25.text()) + "}";
}

std::string controles(Concepteur& d)
{
    std::vector<std::string> l;
    l.push_back(controle("Combo21", d.Combo21()));
    l.push_back(controle("Combo23", d.Combo23()));
    l.push_back(controle("Combo25", d.Combo25));
    for (int i = 0; i < 16; ++i) {
        l.push_back(controle(nomindex("Label4", i), d.Label4(i)));
        l.push_back(controle(nomindex("Text11", i), d.Text11(i)));
        l.push_back(controle(nomindex("Combo22", i), d.Combo22(i)));
    }
    for (int k = 0; k < 4; ++k)
        l.push_back(controle(nomindex("Label5", k), d.Label5(k)));
    for (int n : {9, 10, 11, 46})
        l.push_back(controle(nomindex("btoolbar17", n), d.f.btoolbar17(n)));
    l.push_back(controle("Combo26", d.f.combo("Combo26")));
    l.push_back(controle("Combo14", d.f.combo("Combo14")));
    l.push_back(controle("Combo18", d.f.combo("Combo18")));
    for (int n = 0; n < 28; ++n)
        l.push_back(controle(nomindex("Text4", n), d.f.Text4(n)));
    for (int n : {0, 1, 2, 3, 4, 6})
        l.push_back(controle(nomindex("Check1", n), d.f.controle<forms::CheckBox>("Check1", n)));
    l.push_back(controle("Selpage", d.f.controle<ocx::UpDown>("Selpage")));
    l.push_back(controle("KFeuille", d.KFeuille));
    l.push_back(controle("VisuBase", d.VisuBase));
    l.push_back(controle("VexoDesk", d.VexoDesk));
    l.push_back(controle("FlatScrollBar2", d.f.controle<forms::VScrollBar>("FlatScrollBar2")));
    l.push_back(controle("Combo30", d.f.combo("Combo30")));
    l.push_back(controle("Image18", d.VexoDesk.Image18));
    l.push_back(controle("StartPanel", d.VexoDesk.Picture3));
    l.push_back(controle("StartList", d.VexoDesk.Bbureau2));
    l.push_back(controle("Onglet3", d.f.onglets("Onglet3")));
    l.push_back(controle("Picture2", d.Picture2));
    l.push_back(controle("Visual", d.Visual));
    l.push_back(controle("Picture3(58)", d.boiteoutils));
    // The program view strip's tabs (1 the script page, 5 the designer).
    Module1::OngletsDroits& vues = d.f.TabStrip2();
    for (int n = 1; n <= 5; ++n) {
        const QRect r = vues.placeOnglet(n).translated(surlecran(vues).topLeft());
        l.push_back("{\"name\":" + chaine(nomindex("TabStrip2", n)) +
                    ",\"visible\":" + (vu(vues) ? "true" : "false") + "," + rectangle(r) + "}");
    }
    for (designer::BarreBoutons* barre : {&d.Toolbar7, &d.Toolbar8}) {
        const QRect b = surlecran(*barre);
        for (int i = 0; i < int(barre->liste().size()); ++i) {
            const std::string& cle = barre->liste()[std::size_t(i)].cle;
            if (cle.empty())
                continue;
            const QRect r = barre->placeBouton(i).translated(b.topLeft());
            l.push_back("{\"name\":" + chaine(barre->name() + "(" + cle + ")") +
                        ",\"visible\":" + (vu(*barre) ? "true" : "false") + "," + rectangle(r) + "}");
        }
    }
    std::string o = "[";
    for (std::size_t i = 0; i < l.size(); ++i)
        o += (i ? "," : "") + l[i];
    return o + "]";
}

std::string elements(Concepteur& d)
{
    std::string o = "[";
    bool premier = true;
    for (int t = 0; t < designer::nbtypes; ++t) {
        for (int c : {0, 1}) {
            for (int i = 1; i <= d.elements.bornesup(t, c); ++i) {
                forms::Control* m = d.elements.membre(t, c, i);
                if (!m)
                    continue;
                Module2::gereelement(t, 2, c, i);
                o += std::string(premier ? "" : ",") + "{\"type\":" + std::to_string(t) +
                     ",\"keyword\":" + chaine(std::string(designer::typeelement(t)->motcle)) +
                     ",\"container\":" + std::to_string(c) + ",\"index\":" + std::to_string(i) +
                     ",\"visible\":" + (m->visible() ? "true" : "false") + "," + rectangle(surlecran(*m)) +
                     ",\"Left\":" + nombrejson(d.elements.gauche(*m)) +
                     ",\"Top\":" + nombrejson(d.elements.haut(*m)) +
                     ",\"Width\":" + nombrejson(d.elements.largeur(*m)) +
                     ",\"Height\":" + nombrejson(d.elements.hauteur(*m)) +
                     ",\"record\":" + chaine(Module2::fichesortie) + "}";
                premier = false;
            }
        }
    }
    return o + "]";
}

std::string cadres(Concepteur& d)
{
    std::string o = "[";
    for (int c : {0, 1}) {
        forms::Shape& s = d.Shape1(c);
        o += std::string(c ? "," : "") + "{\"container\":" + std::to_string(c) +
             ",\"visible\":" + (s.visible() ? "true" : "false") + "," + rectangle(surlecran(s)) + "}";
    }
    return o + "]";
}

// The designed window as the window page sets it.
std::string fenetre(Concepteur& d)
{
    designer::ReglagesFenetre r(d.f);
    std::string o = "{\"kind\":" + std::to_string(r.genre().listIndex()) +
                    ",\"style\":" + std::to_string(r.style().listIndex()) + ",\"cells\":[";
    for (int n = 0; n < 28; ++n)
        o += std::string(n ? "," : "") + chaine(r.cellule(n).text());
    o += "],\"boxes\":{";
    bool premier = true;
    for (int n : {0, 1, 2, 3, 4, 6}) {
        o += std::string(premier ? "" : ",") + "\"" + std::to_string(n) +
             "\":" + std::to_string(r.option(n).value());
        premier = false;
    }
    auto& sel = d.f.controle<ocx::UpDown>("Selpage");
    auto& verticale = d.f.controle<forms::VScrollBar>("FlatScrollBar2");
    o += "},\"scroll\":{\"v\":" + std::to_string(verticale.value()) +
         ",\"vmax\":" + std::to_string(verticale.max()) + ",\"top\":" + std::to_string(int(d.VisuBase.top()));
    return o + "},\"page\":" + std::to_string(d.pagevue()) + ",\"pages\":" + std::to_string(sel.max()) +
           ",\"selector\":" + (vu(d.f.controle<ocx::UpDown>("Selpage")) ? "true" : "false") +
           ",\"largeurpage\":" + std::to_string(d.largeurfixee) +
           ",\"tabs\":" + std::to_string(d.KFeuille.Tabs()) +
           ",\"tab\":" + std::to_string(d.KFeuille.CurrentTab()) +
           ",\"sheetleft\":" + std::to_string(int(d.Feuille.left())) + "}";
}

// The program editor: the script it shows (its number, 0 when none is
// installed) and its text.
std::string editeur(Concepteur& d)
{
    return "{\"script\":" + std::to_string(Vexo::scriptedite) + ",\"text\":" + chaine(d.f.Text1().text()) +
           "}";
}

// The whole state; the designer's flag and last record are left as they were.
std::string etat(Concepteur& d)
{
    const int16_t ggl = d.f.ggl;
    const std::string fiche = Module2::fichesortie;
    std::string o = "{\"panel\":" + panneau(d) + ",\"controls\":" + controles(d) +
                    ",\"elements\":" + elements(d) + ",\"frames\":" + cadres(d) +
                    ",\"window\":" + fenetre(d) + ",\"section\":" + chaine(designer::stockeitf(d)) +
                    ",\"generated\":" + chaine(designer::dernierbloc()) + ",\"editor\":" + editeur(d) + "}\n";
    d.f.ggl = ggl;
    Module2::fichesortie = fiche;
    return o;
}

// A fresh data tree in the folder: the French texts and the templates.
void preparerdonnees(const QString& dossier)
{
    using namespace Module1;
    fixerdossiers(dossier);
    dossierprogramme = chemins::versWindows(dossier + "/programme");
    projetcourant = "vexo3\\projet1";
    for (const char* d : {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1", "\\documentation\\Tarvo"})
        fichiers::creerChemin(dossierdonnees + d);
    fichiers::creerChemin(dossierprogramme);
    copierfrancais(tabtextes);
    remplirproprietes();
}

// The design of FILE: a program file (packed, or its unpacked text) with
// its design section, or a design section alone.
bool chargerdessin(Concepteur& d, const std::string& fichier)
{
    const std::string chemin = chemins::versWindows(QString::fromStdString(fichier));
    std::string texte;
    if (!Module1::deballer(chemin, texte) && !fichiers::lire(chemin, texte))
        return false;
    const Module1::ContenuProgramme contenu = Module1::lirecontenu(texte);
    if (contenu.avecinterface)
        return designer::chargerlignes(d, contenu.interface);
    // A section alone, cut into its lines as a program file keeps them.
    const std::string_view fin = texte.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t f; (f = texte.find(fin, debut)) != std::string::npos; debut = f + fin.size())
        lignes.push_back(texte.substr(debut, f - debut));
    if (debut < texte.size())
        lignes.push_back(texte.substr(debut));
    return designer::chargerlignes(d, lignes);
}

// A packed program file with scripts opens in the program editor as a
// double click in the bank's program list opens it (its design section
// comes with it): it is copied into the current bank first. False when
// FILE is no such file.
bool ouvrirprogramme(Module1::FrmVexo& f, const std::string& fichier)
{
    const std::string chemin = chemins::versWindows(QString::fromStdString(fichier));
    std::string texte;
    if (!Module1::deballer(chemin, texte) || Module1::lirecontenu(texte).scripts.empty())
        return false;
    std::string nom = QFileInfo(QString::fromStdString(fichier)).completeBaseName().toLower().toStdString();
    std::string paquet;
    if (!fichiers::lire(chemin, paquet) ||
        !fichiers::ecrire(Module1::dossierdonnees + "\\vexo\\" + Module1::projetcourant + "\\" + nom + ".bin",
                          paquet))
        return false;
    f.combolpa();
    forms::ListBox& programmes = f.liste("Combo2");
    programmes.clear();
    programmes.addItem(nom);
    programmes.setListIndex(0);
    f.Combo2_DblClick();
    return cp1252::trim(f.nomprogcourant) == nom;
}

} // namespace

int lancerconcepteur(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs)
{
    const OptionsFenetre options = lireoptions(arguments);
    QString dossier = QString::fromStdString(options.dossier);
    const int delai = options.delai;
    const std::vector<std::string>& fichiers = options.fichiers;
    if (fichiers.size() > 1) {
        erreurs << "usage: vexo-harness --designer [--dir DIR] [--timeout S] [FILE]\n";
        return 2;
    }
    char** argv = preparerplateforme();
    QApplication application(argcfenetre(), argv);

    QTemporaryDir temporaire;
    if (dossier.isEmpty())
        dossier = temporaire.path();
    QDir().mkpath(dossier);
    preparerdonnees(QDir(dossier).absolutePath());

    Module1::FrmVexo& f = forms::instance<Module1::FrmVexo>();
    if (!f.load()) {
        erreurs << "--designer: the main window did not load\n";
        return 1;
    }
    f.montrer();
    designer::installer(f);
    Concepteur& d = *designer::actif();
    const bool programme = !fichiers.empty() && ouvrirprogramme(f, fichiers.front());
    designer::afficherpage();
    if (!fichiers.empty() && !programme && !chargerdessin(d, fichiers.front())) {
        erreurs << "--designer: the design of " << fichiers.front() << " could not be read\n";
        designer::desinstaller();
        return 1;
    }
    std::string dernier = etat(d);
    d.onChangement = [&] {
        dernier = etat(d);
        ecrireetat(dernier);
    };
    ecrireetat(dernier);
    // Once the window has taken its place on the screen, the places again.
    for (int ms : {300, 1000})
        QTimer::singleShot(ms, [&] {
            dernier = etat(d);
            ecrireetat(dernier);
        });

    QTimer fin;
    QObject::connect(&fin, &QTimer::timeout, [&] {
        if (!f.isLoaded() || !f.visible())
            QApplication::quit();
    });
    fin.start(200);
    QTimer::singleShot(delai * 1000, [] { QApplication::quit(); });
    QApplication::exec();

    // A closed main window is not reloaded to be read: its last state stands.
    if (f.isLoaded())
        dernier = etat(d);
    sortie << dernier;
    ecrireetat(dernier);
    designer::desinstaller();
    return 0;
}

} // namespace harness
