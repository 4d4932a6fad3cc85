// The reader's window: its controls and layout, its two colour schemes, the
// font sizes and the steps by which every command shows a page.
#include "tools/books/frmlecebook.h"

#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/couleurs.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/son/son.h"
#include "start/globales.h"
#include "tools/apparenceoutil.h"
#include "tools/etatcontroles.h"

#include <QJsonArray>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

namespace Module1
{

namespace
{

// Indexed by the FlatBtn2 index, so it must keep as many entries as there are buttons. Captions
// count from 1: the button marked "3" has index 2 and gives size 14.
constexpr int taillesboutons[11] = {11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36};

// sombre and blanc are filled by position, so moving a field here silently swaps colours in both.
// Each value is a grey with three equal bytes, which makes the order of red and blue irrelevant; a
// tinted value would have to respect it.
struct Schema {
    gdi::Couleur fond, bande, bordure, barres, texte, bouton, boutontexte, survol, choisi, cadre;
};
constexpr Schema sombre{0x000000, 0x101010, 0x606060, 0x101010, 0xFFFFFF,
                        0x000000, 0xFFFFFF, 0x0A0A0A, 0xFFFFFF, 0x101010};
constexpr Schema blanc{0xFFFFFF, 0xEEEEEE, 0xC0C0C0, 0xEEEEEE, 0x000000,
                       0xEEEEEE, 0x000000, 0xFAFAFA, 0x000000, 0xF0F0F0};

} // namespace

Frmlecebook::Frmlecebook() : FenetreOutil("Frmlecebook", 0)
{
    // Each handler captures i by value, because it runs long after the loop variable is gone.
    for (int i = 0; i < 11; ++i) {
        FlatBtn2[i] = std::make_unique<controls::FlatBtn>(*this, "FlatBtn2", i);
        FlatBtn2[i]->onClick = [this, i] { FlatBtn2_Click(i); };
    }
    for (int i = 0; i < 8; ++i) {
        FlatBtn5[i] = std::make_unique<controls::FlatBtn>(*this, "FlatBtn5", i);
        FlatBtn5[i]->onClick = [this, i] { FlatBtn5_Click(i); };
    }
    Docfav.onBarSelected = [this](controls::cToolBoxBar& b) { Docfav_BarSelected(b); };
    // The item is optional: a click that carries none is dropped here, so Docfav_ItemClick can
    // take a plain reference.
    Docfav.onItemClick = [this](std::optional<controls::cToolItem>& item, int, int, float, float) {
        if (item)
            Docfav_ItemClick(*item);
    };
    Docmenu.onBarSelected = [this](controls::cToolBoxBar& b) { Docmenu_BarSelected(b); };
    Docmenu.onItemClick = [this](std::optional<controls::cToolItem>& item, int, int, float, float) {
        if (item)
            Docmenu_ItemClick(*item);
    };
    List1.onClick = [this] { List1_Click(); };
    // The int passed by reference is left untouched; closing only runs dechargement.
    onUnload = [this](int&) { dechargement(); };
    texte = [this](int n) { affichetexte(n, this); };
}

// Puts the window in its starting state. Fonts, widths and a few positions are set first, since
// disposefenetre reads them back when it computes the final layout.
void Frmlecebook::concevoir()
{
    // Escape does what the "X" button does.
    echapferme([this] { FlatBtn5_Click(4); });
    cadrefenetre(*this, "Lecteur", 0xFFFFFF, 12);
    // Keys, titles and indexes are emptied together, so nothing chosen in an earlier opening
    // remains when the themes are listed.
    cletheme.clear();
    cleauteur.clear();
    titreauteur.clear();
    clecategorie.clear();
    clepage.clear();
    titrepage.clear();
    dossierlivre.clear();
    indextheme = indexauteur = indexcategorie = indexpage = 0;

    // The second value is the left edge in the top row. Steps of about 410 for a width of 420 make
    // neighbours overlap slightly. Entries 5 and 6 hold 0 because they are side buttons, placed by
    // disposefenetre.
    const std::pair<const char*, float> commandes[] = {{"M", 810}, {"P", 1220}, {"C", 1620}, {"F", 410},
                                                       {"X", 0},   {">", 0},    {">", 0},    {"V", 2030}};
    for (int i = 0; i < 8; ++i) {
        controls::FlatBtn& b = *FlatBtn5[i];
        b.setCaption(commandes[i].first);
        b.font().setName("Arial");
        b.font().setSize(i == 5 || i == 6 ? 9 : 8.25);
        b.font().setBold(true);
        b.settforme(i == 5 || i == 6 ? 4 : 3);
        if (i == 5)
            b.move(0, 0, 260, 1620);
        else if (i == 6)
            b.move(0, 0, 255, 660);
        else
            b.move(commandes[i].second, 0, 420, 405);
        b.setVisible(i != 6);
    }
    for (int i = 0; i < 11; ++i) {
        controls::FlatBtn& b = *FlatBtn2[i];
        b.setCaption(std::to_string(i + 1));
        b.font().setName("Arial");
        b.font().setSize(8.25);
        b.font().setBold(true);
        b.settforme(3);
        b.move(0, 0, 420, 400);
    }
    for (forms::PictureBox* p : {&Picture1, &Picture2})
        p->setBorderStyle(0);
    for (forms::Shape* s : {&Shape1, &Shape2}) {
        s->setFillStyle(0);
        s->move(0, 0, 4760, 1000);
    }
    // The top of 240 and the width given here survive: disposefenetre changes only the left edge
    // and the height.
    Docfav.move(0, 240, 4300, 1000);
    Docmenu.move(0, 240, 4300, 1000);
    Docfav.font().setName("Arial");
    Docfav.font().setSize(9.75);
    Docfav.font().setBold(true);
    Picture2.move(620, 0, 1000, 1000);
    List1.font().setName("Arial");
    List1.font().setSize(12);
    List1.font().setBold(true);
    Textdoc.font().setName("Arial");
    Textdoc.font().setSize(12);
    Textdoc.setBorderStyle(0);
    Textdoc.setScrollBars(2);

    // The window must have its full size before disposefenetre runs, as the whole layout is
    // derived from the scale size.
    move(0, 0, forms::Screen::width(), forms::Screen::height());
    forms::doEvents();
    Picture1.zorder(0);
    FlatBtn5[4]->zorder(0);
    FlatBtn5_Click(2); // the design's white page: every opening starts dark
    disposefenetre();
    listerthemes();
    srf = 0;
    List1_Click();
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
    forms::doEvents();
}

// Computes the layout from the window's inner size. The order matters: Picture1 is sized before
// Shape2, Docfav and Picture2 use it, Docmenu copies Docfav's height, and the font and side
// buttons follow Textdoc.
void Frmlecebook::disposefenetre()
{
    const float w = std::round(scaleWidth()), h = std::round(scaleHeight());
    Picture1.move(0, 0, w, h);
    Shape1.move(w - Shape1.width(), 0, Shape1.width(), h);
    Shape2.move(Picture1.width() - Shape2.width(), 0, Shape2.width(), h);
    Docfav.move(Shape2.left() + 240, Docfav.top(), Docfav.width(), Picture1.height() - Docfav.top() - 180);
    // With a window 15000 wide and Shape1 4760 wide, Shape1 starts at 10240; Picture2 at 620 then
    // gets 10240 - 620 - 440 = 9180.
    const float largeurliste = Shape1.left() - Picture2.left() - 440;
    const float hauteurliste = Picture1.height() - 560 * 2;
    Picture2.move(Picture2.left(), (Picture1.height() - hauteurliste) / 2, largeurliste, hauteurliste);
    List1.move(-10, -10, largeurliste + 30, hauteurliste + 30);
    Docmenu.move(Docfav.left(), Docmenu.top(), Docmenu.width(), Docfav.height());
    // The 440 kept free on the right holds the side buttons: 100 of gap, 260 for FlatBtn5[5], and
    // 80 before Shape1.
    Textdoc.move(160, 740, Shape1.left() - 160 - 440, Picture1.height() - 740 - 40);
    Textdoc.setRightMargin(int(Textdoc.width() - 680));
    // For a Textdoc 9640 wide at 160, x is 2210 + 160 + 120 = 2490, and the last of the eleven
    // buttons starts at 6590.
    const float x = std::round((Textdoc.width() - 5220) / 2 + Textdoc.left() + 120);
    for (int i = 0; i < 11; ++i)
        FlatBtn2[i]->move(x + 410 * i, 0, 420, 400);
    const float cote = Textdoc.left() + Textdoc.width() + 100;
    FlatBtn5[5]->move(cote, Textdoc.top() + (Textdoc.height() - FlatBtn5[5]->height()) / 2, 260, 1620);
    FlatBtn5[6]->move(cote, Textdoc.top() + Textdoc.height() - FlatBtn5[6]->height(), 255, 660);
}

// Scheme 1 is dark and any other number gives white. Text already in Textdoc keeps its colour;
// couleurtexte, which reads the back colour set here, has to run afterwards on a selection.
void Frmlecebook::appliquercouleurs(int schema)
{
    const Schema& s = schema == 1 ? sombre : blanc;
    setBackColor(s.fond);
    Textdoc.setBackColor(s.fond);
    Picture1.setBackColor(s.fond);
    Picture2.setBackColor(s.fond);
    List1.setBackColor(s.fond);
    List1.setForeColor(s.texte);
    for (forms::Shape* f : {&Shape1, &Shape2}) {
        f->setFillColor(s.bande);
        f->setBorderColor(s.bordure);
    }
    for (controls::ToolBoxBarCtl* b : {&Docfav, &Docmenu}) {
        b->setBackColor(s.barres);
        b->setForeColor(s.texte);
    }
    auto peindre = [&s](controls::FlatBtn& b) {
        b.setBackColor(s.bouton);
        b.setForeColor(s.boutontexte);
        b.setMouseOnColor(s.survol);
        b.setSelectedColor(s.choisi);
        b.setColor(s.cadre);
    };
    for (auto& b : FlatBtn5)
        peindre(*b);
    for (auto& b : FlatBtn2)
        peindre(*b);
}

// The page's text colour follows its back colour: black on the white page.
void Frmlecebook::couleurtexte()
{
    Textdoc.setSelColor(Textdoc.backColor() == 0xFFFFFF ? 0x000000 : 0xFFFFFF);
}

// Works on the current selection, so the caller selects the whole page first. A taillepolice of 0
// leaves the sizes as they are.
void Frmlecebook::normaliser()
{
    Textdoc.setSelItalic(false);
    Textdoc.setSelBold(false);
    Textdoc.setSelUnderline(false);
    Textdoc.setSelBullet(false);
    Textdoc.setSelFontName("Arial");
    if (taillepolice > 0)
        Textdoc.setSelFontSize(double(taillepolice));
    couleurtexte();
}

// What `normaliser` does to a whole page, in one change of the document
// instead of one change per property (each change of the shown page lays
// it out again): no list, and every character alike.
void Frmlecebook::uniformiser(QTextDocument& document)
{
    // The edit block opened on this cursor also groups the list removals below, since they change
    // the same document.
    QTextCursor tout(&document);
    tout.beginEditBlock();
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        if (QTextList* liste = b.textList()) {
            liste->remove(b);
            // Read after the removal, which adds the list's indent to the block; setting it to 0
            // brings the line back to the margin. Alignment and spacing stay, being part of the
            // copied format.
            QTextBlockFormat f = b.blockFormat();
            f.setObjectIndex(-1);
            f.setIndent(0);
            tout.setPosition(b.position());
            tout.setBlockFormat(f);
        }
    QTextCharFormat f;
    f.setFontItalic(false);
    f.setFontWeight(QFont::Normal);
    f.setFontUnderline(false);
    f.setFontFamilies(QStringList{QStringLiteral("Arial")});
    if (taillepolice > 0 && taillepolice <= 1638) // the sizes setSelFontSize takes
        f.setFontPointSize(double(taillepolice));
    f.setForeground(gdi::versQColor(Textdoc.backColor() == 0xFFFFFF ? 0x000000 : 0xFFFFFF));
    tout.select(QTextCursor::Document);
    // Merging changes only the properties set in f; others, such as strike-out, are kept.
    tout.mergeCharFormat(f);
    tout.endEditBlock();
}

// A missing file empties the page without hiding it. Otherwise the page is loaded while hidden,
// and the caret is placed before it shows.
void Frmlecebook::afficherpage(const std::string& fichier, int caret)
{
    Textdoc.setFocus();
    Textdoc.setSelStart(0);
    if (!fichiers::estFichier(fichier)) {
        Textdoc.setText("");
        normaliser();
        Textdoc.refresh();
        return;
    }
    // Hidden until the end of the method: a return added in between would leave the page
    // invisible.
    Textdoc.setVisible(false);
    forms::doEvents();
    // The page made uniform as it is read, before it shows. A file that
    // cannot be read leaves the page shown before, and an empty page has
    // no character to change: both made uniform in the box, where an empty
    // page keeps the format for what comes at its start.
    const bool lue = Textdoc.loadFile(fichier, ocx::rtfRTF, [this](QTextDocument& d) { uniformiser(d); });
    if (const QTextDocument* document = Textdoc.document(); !lue || !document || document->isEmpty()) {
        Textdoc.setFocus();
        Textdoc.setSelStart(0);
        Textdoc.setSelLength(int(Textdoc.text().size()));
        normaliser();
    }
    Textdoc.setFocus();
    // A caret beyond the text goes to its end: 350 on a page of 200 characters becomes 200, and -1
    // becomes 0.
    Textdoc.setSelStart(std::clamp(caret, 0, int(Textdoc.text().size())));
    Textdoc.setSelLength(0);
    Textdoc.refresh();
    Textdoc.setVisible(true);
    forms::doEvents();
}

// Resizes the open page and keeps the size in taillepolice, which uniformiser and normaliser apply
// to the pages shown next. The caret goes back to the start.
void Frmlecebook::FlatBtn2_Click(int index)
{
    if (index < 0 || index > 10)
        return;
    taillepolice = taillesboutons[index];
    Textdoc.setVisible(false);
    forms::doEvents();
    Textdoc.setFocus();
    Textdoc.setSelStart(0);
    Textdoc.setSelLength(int(Textdoc.text().size()));
    Textdoc.setSelFontSize(double(taillepolice));
    Textdoc.setSelStart(0);
    Textdoc.setSelLength(0);
    Textdoc.refresh();
    Textdoc.setVisible(true);
    forms::doEvents();
    Textdoc.setFocus();
}

// Fills the window's block of saved state. The strings are held in cp1252 and converted to UTF-8
// first, otherwise accented letters would be misread by QString.
void Frmlecebook::ecrireetat(QJsonObject& bloc)
{
    bloc["dossierlivre"] = QString::fromStdString(cp1252::toUtf8(dossierlivre));
    bloc["clepage"] = QString::fromStdString(cp1252::toUtf8(clepage));
    bloc["taillepolice"] = taillepolice;
    bloc["caret"] = Textdoc.selStart();
    bloc["fond"] = qint64(Textdoc.backColor());
    bloc["bibliotheque"] = Picture1.visible();
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        // lignesde is tried first with the two bars; List1 gets its lines only when that call
        // returns false.
        if (!lignesde(nom, c, {&Docfav, &Docmenu}) && nom == "List1")
            c["lignes"] = lignesliste(List1);
    });
}

void Frmlecebook::dechargement()
{
    arreteparole();
    capturerminiature();
}

} // namespace Module1
