// One load of a design section of 1,000 elements (200 each of the first
// five element types, on the surface) into the window designer, from a
// reset design, against QUiLoader building a .ui form of 1,000 widgets of
// the same kinds (Qt's own button, tab, label, editable combo and list
// widgets) at the same places. The best of [runs] runs each (5 unless
// told), the two in turns; the times and their ratio are printed. Run on
// an X server, for instance:
//
//   Xvfb :77 -screen 0 1920x1080x24 & DISPLAY=:77 build/bin/bench_concepteur [runs]
#include "designer/concepteur.h"
#include "designer/module2.h"
#include "designer/section.h"
#include "desk/frmvexo.h"
#include "platform/forms/combobox.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/proprietes.h"
#include "start/textes.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUiLoader>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{

constexpr int partype = 200, nbtypesbanc = 5;

// The section: each type's first record, its index rewritten 1..200.
std::string section(designer::Concepteur& d)
{
    Module1::FrmVexo& f = d.f;
    std::array<std::string, nbtypesbanc> modeles;
    for (int t = 0; t < nbtypesbanc; ++t) {
        f.combo("Combo21").setListIndex(t);
        d.Combo22(0).setListIndex(1);
        const int i = Module2::creeelement(t, 100, 100);
        Module2::gereelement(t, 2, 1, i);
        modeles[std::size_t(t)] = Module2::fichesortie;
    }
    designer::razfenetre(d, 0);
    std::string s = " 0 \r\n";
    const std::string entete = "0|500|500|15658734||0|0|0|0|1||15658734|16777215|0|0|0|0|0|480|0|0|0|0|||0|";
    s += designer::lignenombre((long long)entete.size()) + entete + "\r\n";
    std::string menus;
    for (int m = 0; m < 6; ++m) {
        menus += "0|Menu";
        for (int j = 0; j < 20; ++j)
            menus += "|--|0|0:0";
        menus += "|";
    }
    s += designer::lignenombre((long long)menus.size()) + menus + "\r\n";
    for (int t = 0; t < designer::nbtypes; ++t)
        for (int c : {0, 1}) {
            if (!designer::aconteneur(t, c))
                continue;
            if (t >= nbtypesbanc || c == 0) {
                s += designer::lignenombre(0);
                continue;
            }
            s += designer::lignenombre(partype);
            const std::string& m = modeles[std::size_t(t)];
            const std::size_t a = m.find('|'), b = m.find('|', a + 1);
            for (int i = 1; i <= partype; ++i) {
                std::string r = m.substr(0, a + 1) + std::to_string(i) + m.substr(b);
                s += designer::lignenombre((long long)r.size()) + r + "\r\n";
            }
        }
    for (int k = 0; k < 90; ++k)
        s += designer::lignenombre(0);
    return s;
}

// The same kinds of widgets: buttons, two-tab strips, labels, editable
// combo boxes and list boxes.
QByteArray formulaire()
{
    static const char* classes[nbtypesbanc] = {"QPushButton", "QTabWidget", "QLabel", "QComboBox",
                                               "QListWidget"};
    QByteArray ui =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\"><class>Banc</class>"
        "<widget class=\"QWidget\" name=\"Banc\"><property name=\"geometry\"><rect><x>0</x><y>0</y>"
        "<width>500</width><height>500</height></rect></property>";
    for (int t = 0; t < nbtypesbanc; ++t)
        for (int i = 1; i <= partype; ++i) {
            QString w =
                QString("<widget class=\"%1\" name=\"w%2_%3\"><property name=\"geometry\"><rect><x>%4</x>"
                        "<y>%5</y><width>80</width><height>24</height></rect></property>")
                    .arg(classes[t])
                    .arg(t)
                    .arg(i)
                    .arg(i % 400)
                    .arg(t * 80 + i % 50);
            if (t == 1)
                w += QString(
                         "<widget class=\"QWidget\" name=\"o%1a\"><attribute name=\"title\"><string>Onglet "
                         "1</string></attribute></widget><widget class=\"QWidget\" name=\"o%1b\"><attribute "
                         "name=\"title\"><string>Onglet 2</string></attribute></widget>")
                         .arg(i);
            else if (t == 3)
                w += "<property name=\"editable\"><bool>true</bool></property>";
            else if (t != 4)
                w += QString("<property name=\"text\"><string>Texte %1</string></property>").arg(i);
            ui += (w + "</widget>").toUtf8();
        }
    ui += "</widget><resources/><connections/></ui>\n";
    return ui;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dossier;
    using namespace Module1;
    fixerdossiers(dossier.path());
    dossierprogramme = chemins::versWindows(dossier.path() + "/programme");
    projetcourant = "vexo3\\projet1";
    for (const char* d : {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1", "\\documentation\\Tarvo"})
        fichiers::creerChemin(dossierdonnees + d);
    tabtextes = textesfrancais();
    remplirproprietes();
    FrmVexo& f = forms::instance<FrmVexo>();
    if (!f.load())
        return 1;
    designer::installer(f);
    designer::Concepteur& d = *designer::actif();
    const std::string texte = section(d);

    const QByteArray ui = formulaire();
    QUiLoader chargeur;
    bool lu = true, fait = true;
    double concepteur = 1e18, qt = 1e18;
    // In turns, so that both see the same load of the machine; the design
    // is reset and the form deleted between the runs, untimed.
    for (int k = 0; k < runs; ++k) {
        if (k > 0)
            designer::razfenetre(d, 0);
        QApplication::processEvents();
        // The widgets of the elements unloaded go now, not at the end.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer chrono;
        chrono.start();
        std::size_t p = 0;
        lu = designer::chargeitf(d, texte, p) && lu;
        QApplication::processEvents();
        concepteur = std::min(concepteur, double(chrono.nsecsElapsed()) / 1e6);

        QBuffer tampon;
        tampon.setData(ui);
        tampon.open(QIODevice::ReadOnly);
        chrono.restart();
        std::unique_ptr<QWidget> forme(chargeur.load(&tampon));
        QApplication::processEvents();
        qt = std::min(qt, double(chrono.nsecsElapsed()) / 1e6);
        fait = fait && forme;
    }

    std::printf("designer section (%d elements, %s): %.1f ms (best of %d)\n", partype * nbtypesbanc,
                lu ? "read" : "REFUSED", concepteur, runs);
    std::printf("QUiLoader .ui (%d widgets): %.1f ms (best of %d)\n", partype * nbtypesbanc, qt, runs);
    std::printf("ratio: %.2f (aim: 1 or less)\n", qt > 0 ? concepteur / qt : 0.0);
    designer::desinstaller();
    return lu && fait ? 0 : 1;
}
