/*
 * Runs the picture manager's window, where three lists narrow from category to picture folder to
 * picture and the buttons act on the folder that these choices spell out. Selecting a row fires
 * its click handler, which refills the next list, so filling the first one sets off the whole
 * chain. Paths are rebuilt from dossierimages, categoriecourante and the text of List1 whenever
 * they are needed. After a change on disk the lists are read again instead of being edited row by
 * row. Questions, prompts and messages go through the replaceable functions in dialogues.
 */
#include "tools/imageeditor/frmgestimg.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "desk/etatoutils.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "dialogs/signets.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/fenetreoutil.h"
#include "tools/imageeditor/bibliotheque.h"
#include "tools/imageeditor/conception_frmgestimg.h"
#include "tools/imageeditor/suppression.h"
#include "tools/questions.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QListWidget>
#include <QStorageInfo>

namespace Module1
{

namespace
{

constexpr const char* filtresource = "*.jpg;*.png;*.bmp;*.gif;*.cbm";
constexpr const char* pasdeplace = "Pas assez de place sur le disque.";

// Trims the path and makes it end in one backslash so that a file name can be appended:
// "C:\Images" becomes "C:\Images\", while "C:\" stays as it is. An empty path gives "\".
std::string avecbarre(std::string d)
{
    d = cp1252::trim(d);
    if (d.empty() || d.back() != '\\')
        d += '\\';
    return d;
}

// Two folders are one when their paths resolve to the same folder (the
// file system's names are matched without regard to case).
bool memedossier(const std::string& a, const std::string& b)
{
    // The spelling alone settles the common case without touching the disk.
    if (cp1252::lower(a) == cp1252::lower(b))
        return true;
    // canonicalFilePath is empty for a path that does not exist. Without the isEmpty test, two
    // missing folders would count as the same one.
    const QString ra = QFileInfo(chemins::versLocal(a)).canonicalFilePath();
    return !ra.isEmpty() && ra == QFileInfo(chemins::versLocal(b)).canonicalFilePath();
}

// A copy over an existing picture: the new one is complete beside it
// before the old one goes to the trash (replaced in place where the trash
// cannot take it); a failed copy leaves the old picture whole.
void copierimage(const std::string& source, const std::string& cible)
{
    // Where no old picture exists there is nothing to preserve, so the copy goes straight to its
    // final name.
    if (!fichiers::existe(cible) || !verscorbeille(cible)) {
        fichiers::copier(source, cible);
        return;
    }
    // The working copy lies in the target folder, so the last step is a rename within one
    // directory and not a second copy. With "a.jpg.copie" as its name it matches no picture
    // pattern.
    const std::string travail = cible + ".copie";
    if (!fichiers::copier(source, travail)) {
        // A copy that failed halfway may have left a partial file behind.
        fichiers::supprimerFichier(travail);
        return;
    }
    // The order of the two calls matters: the rename is tried only once the old picture has freed
    // its name. If the trash refuses it, the old picture stays and the working copy is removed.
    if (!corbeille::deplacer(cible) || !fichiers::renommer(travail, cible))
        fichiers::supprimerFichier(travail);
}

} // namespace

// Only wires events and default dialogues; layout and contents wait for concevoir. A caller can
// therefore replace the dialogues between construction and showing. No default is set for
// dialogues.espacelibre, which makes the espacelibre method ask the disk.
FrmGestimg::FrmGestimg() : Form("FrmGestimg")
{
    Image1.onClick = [this] { unload(); };
    // Dir1 is hidden but still a link in the chain: Dirbox1 sets its path, and its change event
    // passes the folder on to File1.
    Dirbox1.onchoix = [this] { Dir1.setPath(Dirbox1.cheminfichier); };
    Dir1.onChange = [this] { File1.setPath(Dir1.path()); };
    Combo2.onClick = [this] { Combo2_Click(); };
    List1.onClick = [this] { remplirimages(); };
    Label1.on(&controls::FlatBtn::onClick, [this](int i) { Label1_Click(i); });
    Combo1.onClick = [this] { Combo1_Click(); };
    Command4.onClick = [this] {
        gerersignet(*this, Combo1, File1.path(), fichiersignetsimages(), true);
        etatachange();
    };
    onUnload = [this](int&) {
        forms::doEvents();
        // Undoes the registration made at the end of concevoir, whose callback holds this form's
        // pointer and must not be called once the form has closed.
        retirerblocoutil(*this);
        habillage_.reset();
    };
    dialogues.confirmer = [this](const std::string& bouton, const std::string& question) {
        return confirmer(bouton, this, question, textepropre(18));
    };
    dialogues.demande = [this](const std::string& titre, const std::string& depart) {
        return reponse(titre, depart, this);
    };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
}

// Defined here and not in the header, because destroying habillage_ needs the complete clsRCMCombo
// type, which the header only declares.
FrmGestimg::~FrmGestimg() = default;

void FrmGestimg::placer()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(0xFFFFFF);
    setForeColor(0x808080);
    font().setName("Arial");
    font().setSize(9);
    setWidth(float(largeurgestimg));
    setHeight(float(hauteurgestimg));
    centrerfenetre(*this);
    placerbandeau(Image4, Picture10, Image2, Image1, 13020, 12140, 0xFFFFFF);
    for (controls::FlatBtn* b : {&Label1[0], &Label1[1], &Label1[2], &Label1[3], &Label1[4], &Command4})
        boutonplat(*b);
    // Each row of the layout table is matched by name and index together, since the five Label1
    // buttons share one name. A row that matches no control is passed over silently.
    for (const ConceptionGestimg& c : conceptionfrmgestimg())
        for (forms::Control* controle : controls()) {
            if (controle->name() != c.nom || controle->index() != c.index)
                continue;
            // For a line, the four numbers are its two end points and not a position and a size,
            // whatever the field names say.
            if (auto* l = dynamic_cast<forms::Line*>(controle)) {
                l->setX1(float(c.gauche));
                l->setY1(float(c.haut));
                l->setX2(float(c.largeur));
                l->setY2(float(c.hauteur));
                l->setBorderColor(0xB0B0B0);
                l->setBorderStyle(3);
            } else {
                controle->move(float(c.gauche), float(c.haut), float(c.largeur), float(c.hauteur));
            }
        }
    // Comes after the table has been applied, so this width wins over one set there.
    Picture10.setWidth(3300);
    Animat3.setVisible(false);
    Dirbox1.setBackColor(0xFFFFFF);
    Dirbox1.setListFile(false);
    Dirbox1.setVexo(true);
    Dirbox1.setListDrive(true);
    Dirbox1.setCommon(true);
    Dir1.setVisible(false);
    for (forms::PictureBox* p : {&Picture2, &Picture3, &Picture4}) {
        p->setBorderStyle(0);
        p->setBackColor(0xFFFFFF);
    }
    File1.setMultiSelect(2);
    Combo1.setSorted(true);
    Combo1.setTag("e");
    Command4.setCaption("F");
    Combo2.setStyle(2);
    Combo2.font().setName("Segoe UI");
    Combo2.font().setSize(9);
    // Several pictures can be marked for supprimerimages, which tests every row, while
    // renommerimage works on the list's single current text.
    List2.setMultiSelect(1);
    for (forms::ListBox* l : {&List1, &List2}) {
        l->font().setName("Arial");
        l->font().setSize(8.25);
    }
}

void FrmGestimg::concevoir()
{
    placer();
    tabulationsoff(*this);
    habillage_ = habillercombos(*this);
    Animat3.setFileName(gifoccupe());
    // Pairs a button's index with the number of its caption text. Buttons 0 and 3 share text 25
    // because both delete, one pictures and the other a folder.
    const struct {
        int index, numero;
    } legendes[] = {{0, 25}, {1, 191}, {2, 361}, {3, 25}, {4, 37}};
    for (const auto& l : legendes) {
        Label1[l.index].setCaption(textepropre(l.numero));
        Label1[l.index].setTag("b");
    }
    File1.setPattern(filtresource);
    forms::doEvents();
    // Must be set before remplircategories, which leaves all lists empty when the picture tree is
    // unknown.
    dossierimages = dossierimagescommun();
    remplircategories();
    remplirfavoris();
    arrondifenetre(*this, 12, 1, couleurbordure);
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
}

// Resets everything that depends on a category before reading the tree. A lone "\" in
// categoriecourante means that none is chosen, and Label1_Click and dossierimage both test for it.
void FrmGestimg::remplircategories()
{
    Combo2.clear();
    List1.clear();
    List2.clear();
    categoriecourante = "\\";
    if (dossierimages.empty())
        return;
    for (const std::string& nom : listerdossiersbibli(dossierimages))
        Combo2.addItem(nompropre(nom));
    // Selecting the first row fires Combo2_Click, which fills the other two lists. With no
    // category this is skipped and categoriecourante stays "\".
    if (Combo2.listCount() > 0)
        Combo2.setListIndex(0);
    etatachange();
}

void FrmGestimg::Combo2_Click()
{
    const std::string nom = cp1252::trim(Combo2.text());
    if (nom.empty())
        return;
    // The leading backslash lets paths be built by plain joining: dossierimages + "\Nature" + "\"
    // + "Fleurs".
    categoriecourante = "\\" + nom;
    remplirdossiers();
}

void FrmGestimg::remplirdossiers()
{
    List1.clear();
    // Cleared here because a category without picture folders triggers no refill, and the pictures
    // of the previous category would stay on show.
    List2.clear();
    if (dossierimages.empty()) {
        categoriecourante = "\\";
        return;
    }
    if (categoriecourante.empty())
        return;
    for (const std::string& nom : listerdossiersbibli(dossierimages + categoriecourante))
        List1.addItem(nompropre(nom));
    if (List1.listCount() > 0)
        List1.setListIndex(0);
    etatachange();
}

// The chosen picture folder (empty when none is chosen).
std::string FrmGestimg::dossierimage() const
{
    const std::string nom = cp1252::trim(const_cast<forms::ListBox&>(List1).text());
    // Each part has to be present; a missing one would yield the path of a parent folder, and the
    // deletions would then act on that.
    if (dossierimages.empty() || categoriecourante.empty() || categoriecourante == "\\" || nom.empty())
        return {};
    return dossierimages + categoriecourante + "\\" + nom;
}

void FrmGestimg::remplirimages()
{
    const std::string dossier = dossierimage();
    if (dossier.empty())
        return;
    List2.clear();
    // The list shows names as nompropre writes them, so "a.JPG" appears as "A.JPG". Paths are
    // later built from these shown names, which relies on file names being matched without regard
    // to case.
    for (const std::string& nom : listerimagesbibli(dossier))
        List2.addItem(nompropre(nom));
    etatachange();
}

void FrmGestimg::remplirfavoris()
{
    chargeradresses(Combo1, fichiersignetsimages());
}

void FrmGestimg::Combo1_Click()
{
    if (montrersignet(Combo1, fichiersignetsimages(), Dir1, File1))
        etatachange();
}

double FrmGestimg::espacelibre()
{
    if (dialogues.espacelibre)
        return dialogues.espacelibre();
    const QStorageInfo disque(chemins::versLocal(dossierimages));
    // With 0 free bytes copierimages refuses its first file whatever its length, so an unknown
    // disk counts as full.
    if (!disque.isValid())
        return 0;
    return double(disque.bytesAvailable());
}

void FrmGestimg::Label1_Click(int index)
{
    // Every button needs a category, even the one that makes a folder, since the new folder goes
    // inside it.
    if (dossierimages.empty() || categoriecourante.empty() || categoriecourante == "\\")
        return;
    switch (index) {
    case 0:
        supprimerimages();
        break;
    case 1:
        copierimages();
        break;
    case 2:
        creerdossier();
        break;
    case 3:
        supprimerdossier();
        break;
    case 4:
        renommerimage();
        break;
    default:
        return;
    }
    etatachange();
}

std::string FrmGestimg::dossierconfirme()
{
    const std::string dossier = dossierimage();
    // The question is put only when a folder is chosen. An empty result covers both refusal and
    // lack of choice, so callers have one case to test.
    if (dossier.empty() || !dialogues.confirmer(textepropre(25), avertissementsuppression(dossier)))
        return {};
    return dossier;
}

void FrmGestimg::supprimerimages()
{
    const std::string dossier = dossierconfirme();
    if (dossier.empty() || List2.listCount() == 0)
        return;
    forms::Screen::setMousePointer(11);
    // The deletions touch the disk and not the list, so row numbers stay valid during the loop;
    // remplirimages brings the list up to date afterwards.
    for (int i = 0; i < List2.listCount(); ++i)
        if (List2.selected(i))
            supprimerdans(dossier + "\\" + List2.list(i), dossierimages);
    remplirimages();
    forms::Screen::setMousePointer(0);
}

void FrmGestimg::copierimages()
{
    // Read once and then counted down in the loop, so the limit does not depend on how soon the
    // disk reports the space taken.
    double libre = espacelibre();
    const std::string dossier = dossierimage();
    if (dossier.empty())
        return;
    const std::string cible = dossier + "\\";
    if (!dialogues.confirmer(textepropre(191), ""))
        return;
    if (File1.listCount() == 0)
        return;
    const std::string source = avecbarre(File1.path());
    // Copying a folder onto itself would only replace each picture with its own copy and fill the
    // trash with the originals.
    if (memedossier(source, cible))
        return;
    forms::Screen::setMousePointer(11);
    montreranimation(Animat3, gifoccupe());
    forms::doEvents();
    for (int i = 0; i < File1.listCount(); ++i) {
        if (!File1.selected(i))
            continue;
        const std::string nom = File1.list(i);
        const long long longueur = fichiers::taille(source + nom);
        // A negative size marks a file that could not be measured, for instance one deleted since
        // the list was read; the others are still copied.
        if (longueur < 0)
            continue;
        // A file that would fill the disk exactly is refused as well. With 500 bytes free, a file
        // of 100 leaves 400 and a following one of 1000 ends the loop, even if a later one would
        // fit.
        if (double(longueur) >= libre) {
            forms::Screen::setMousePointer(0);
            forms::doEvents();
            dialogues.message(pasdeplace);
            break;
        }
        // copierimage reports no result, so the length is deducted whether or not the copy
        // succeeded.
        libre -= double(longueur);
        copierimage(source + nom, cible + nom);
    }
    // Reached after an early stop too, so the pictures copied before the disk ran short appear and
    // the animation and pointer are put back.
    remplirimages();
    Animat3.stop();
    Animat3.setVisible(false);
    forms::Screen::setMousePointer(0);
    forms::doEvents();
}

void FrmGestimg::creerdossier()
{
    if (!dialogues.confirmer(textepropre(172), ""))
        return;
    // This local hides the function reponse that the constructor uses. Cancelling and a blank
    // answer both end quietly, while a name that breaks the rules gets a message.
    const std::optional<std::string> reponse = dialogues.demande(textepropre(440), "");
    if (!reponse || cp1252::trim(*reponse).empty())
        return;
    if (!nomvalide(*reponse)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    const std::string dossier = dossierimages + categoriecourante + "\\" + cp1252::trim(*reponse);
    // A name that differs only in case counts as existing: "FLEURS" is not created beside
    // "Fleurs".
    if (fichiers::existe(dossier))
        return;
    fichiers::creerDossier(dossier);
    forms::doEvents();
    // The refill selects the first row, which need not be the new folder.
    remplirdossiers();
}

void FrmGestimg::supprimerdossier()
{
    const std::string dossier = dossierconfirme();
    if (dossier.empty())
        return;
    forms::Screen::setMousePointer(11);
    forms::doEvents();
    // The current folder must not lie inside the folder that goes.
    QDir::setCurrent(QDir::homePath());
    supprimerdans(dossier, dossierimages);
    forms::doEvents();
    remplirdossiers();
    forms::Screen::setMousePointer(0);
}

void FrmGestimg::renommerimage()
{
    const std::string dossier = dossierimage();
    if (dossier.empty())
        return;
    const std::string ancien = cp1252::trim(List2.text());
    if (ancien.empty())
        return;
    if (!dialogues.confirmer(textepropre(22), ""))
        return;
    const std::optional<std::string> reponse = dialogues.demande(textepropre(440), ancien);
    if (!reponse)
        return;
    const std::string nouveau = cp1252::trim(*reponse);
    // A change of case alone is treated as no change, so "ROSE.JPG" typed for "Rose.jpg" does
    // nothing.
    if (nouveau.empty() || cp1252::lower(nouveau) == cp1252::lower(ancien))
        return;
    if (!nomvalide(nouveau)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    fichiers::renommer(dossier + "\\" + ancien, dossier + "\\" + nouveau);
    forms::doEvents();
    // Reads the folder again, so the list shows what is really on disk whether or not the rename
    // went through.
    remplirimages();
}

void FrmGestimg::ecrireetat(QJsonObject& bloc)
{
    // The source files' rows where they show, as the lists give theirs.
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        QWidget* hote = File1.widgetQt();
        if (nom != "File1" || !hote)
            return;
        // The control's widget may be the list itself or a host with the list inside, so both are
        // tried.
        auto* w = qobject_cast<QListWidget*>(hote);
        if (!w)
            w = hote->findChild<QListWidget*>();
        if (!w)
            return;
        QJsonArray lignes;
        for (int i = 0; i < w->count(); ++i) {
            // visualItemRect answers in viewport coordinates; only the corner needs mapping to the
            // screen, as the size stays the same. Row i must mean the same file in the widget and
            // in File1.
            const QRect r = w->visualItemRect(w->item(i));
            QJsonObject o =
                ligneetat(File1.list(i), QRect(w->viewport()->mapToGlobal(r.topLeft()), r.size()));
            o["choisie"] = w->item(i)->isSelected() ? 1 : 0;
            lignes.append(o);
        }
        c["lignes"] = lignes;
    });
    // The form keeps its strings in code page 1252, while JSON values need Unicode.
    bloc["dossierimages"] = cp1252::toUnicode(dossierimages);
    bloc["categoriecourante"] = cp1252::toUnicode(categoriecourante);
    bloc["source"] = cp1252::toUnicode(File1.path());
    QJsonArray images;
    for (int i = 0; i < List2.listCount(); ++i)
        images.append(cp1252::toUnicode(List2.list(i)));
    bloc["images"] = images;
}

} // namespace Module1
