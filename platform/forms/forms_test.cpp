// Forms and standard controls: the order of events on user input and on
// changes from code, control arrays, the life of forms, modal shows and
// yielding waits.
#include "platform/forms/application.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/menu.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/text/cp1252.h"
#include "platform/text/ordre.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include <random>
#include <sys/resource.h>

using namespace forms;

namespace
{

// What the handlers saw, in order, joined by commas.
struct Journal {
    std::vector<std::string> lignes;
    void operator()(const std::string& s) { lignes.push_back(s); }
    std::string texte() const
    {
        std::string r;
        for (const auto& l : lignes)
            r += (r.empty() ? "" : ",") + l;
        return r;
    }
    std::string vider()
    {
        const std::string r = texte();
        lignes.clear();
        return r;
    }
};

void suivre(Control& c, Journal& j)
{
    c.onClick = [&j] { j("Click"); };
    c.onDblClick = [&j] { j("DblClick"); };
    c.onMouseDown = [&j](int, int, float, float) { j("MouseDown"); };
    c.onMouseUp = [&j](int, int, float, float) { j("MouseUp"); };
    c.onKeyDown = [&j](int&, int) { j("KeyDown"); };
    c.onKeyPress = [&j](int&) { j("KeyPress"); };
    c.onKeyUp = [&j](int&, int) { j("KeyUp"); };
}

void souris(QWidget* w, QEvent::Type type, QPoint p)
{
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void cliquer(QWidget* w, QPoint p)
{
    souris(w, QEvent::MouseButtonPress, p);
    souris(w, QEvent::MouseButtonRelease, p);
}

void doubleCliquer(QWidget* w, QPoint p)
{
    cliquer(w, p);
    souris(w, QEvent::MouseButtonDblClick, p);
    souris(w, QEvent::MouseButtonRelease, p);
}

void taper(QWidget* w, int touche, const QString& texte)
{
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &relache);
}

QWidget* surface(Control& c)
{
    auto* zone = qobject_cast<QAbstractScrollArea*>(c.widgetQt());
    return zone ? zone->viewport() : c.widgetQt();
}

// Where a list box's row shows on the list's surface.
QRect rangee(ListBox& l, int i)
{
    const QRect r = l.rectLigne(i);
    return QRect(surface(l)->mapFromGlobal(r.topLeft()), r.size());
}

// A list box's row as its view reads it.
QModelIndex indexRangee(ListBox& l, int i)
{
    auto* vue = qobject_cast<QAbstractItemView*>(l.widgetQt());
    return vue ? vue->model()->index(i, 0) : QModelIndex();
}

class FormEssai : public Form
{
public:
    FormEssai() : Form("FormEssai")
    {
        onLoad = [this] { ++chargements; };
    }
    CommandButton bouton{*this, "Command1"};
    CheckBox coche{*this, "Check1"};
    OptionButton option1{*this, "Option1"};
    OptionButton option2{*this, "Option2"};
    TextBox texte{*this, "Text1"};
    ListBox liste{*this, "List1"};
    ComboBox combo{*this, "Combo1"};
    HScrollBar barre{*this, "HScroll1"};
    Label etiquette{*this, "Label1"};
    Frame cadre{*this, "Frame1"};
    Label dansCadre{cadre, "Label3"};
    ControlArray<Label> etiquettes{*this, "Label2"};
    ControlArray<CommandButton> boutons{*this, "Command2"};
    Timer minuterie{*this, "Timer1"};
    Menu fichier{*this, "mnuFichier"};
    Menu quitter{fichier, "mnuQuitter"};
    int chargements = 0;
    int resultat = 0;

protected:
    void concevoir() override
    {
        bouton.move(0, 0, 1500, 450); // 100 x 30 pixels
        coche.move(0, 600, 1500, 300);
        option1.move(0, 900, 1500, 300);
        option2.move(0, 1200, 1500, 300);
        texte.move(1800, 0, 1500, 300);
        liste.move(1800, 450, 1500, 1500);
        combo.move(3600, 0, 1500, 300);
        barre.move(3600, 450, 1500, 255);
        etiquette.move(0, 1800, 1500, 300);
        etiquette.setCaption("Nom");
        cadre.move(3600, 1200, 1200, 900);
        dansCadre.move(150, 300, 600, 300);
        etiquettes[0].move(0, 2400, 1500, 300);
        etiquettes[0].setCaption("Modèle");
        minuterie.setInterval(0);
    }
};

} // namespace

TEST(Forms, ReferenceLoadsTheFormOnceAndDesignRuns)
{
    FormEssai f;
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.etiquette.caption(), "Nom"); // reaching a control loads the form
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.chargements, 1);
    EXPECT_EQ(f.bouton.pixels(), QRect(0, 0, 100, 30));
    EXPECT_FLOAT_EQ(f.bouton.width(), 1500);
    EXPECT_EQ(f.dansCadre.pixels().topLeft(), QPoint(10, 20)); // from the frame's corner
    EXPECT_STREQ(f.controls().front()->typeName(), "CommandButton");
    f.load();
    EXPECT_EQ(f.chargements, 1);
}

TEST(Forms, CommandButtonEvents)
{
    FormEssai f;
    f.show();
    Journal j;
    suivre(f.bouton, j);
    cliquer(f.bouton.widgetQt(), QPoint(5, 5));
    EXPECT_EQ(j.vider(), "MouseDown,MouseUp,Click");
    doubleCliquer(f.bouton.widgetQt(), QPoint(5, 5));
    EXPECT_EQ(j.vider(), "MouseDown,MouseUp,Click,MouseDown,MouseUp,Click");
    f.bouton.setValue(true);
    EXPECT_EQ(j.vider(), "Click");
    f.bouton.setCaption("&OK");
    EXPECT_EQ(j.vider(), "");
}

TEST(Forms, CheckBoxEvents)
{
    FormEssai f;
    f.show();
    Journal j;
    suivre(f.coche, j);
    int valeurAuClic = -1;
    f.coche.onClick = [&] {
        valeurAuClic = f.coche.value();
        j("Click");
    };
    cliquer(f.coche.widgetQt(), QPoint(5, 5));
    EXPECT_EQ(j.vider(), "MouseDown,MouseUp,Click");
    EXPECT_EQ(valeurAuClic, 1);
    cliquer(f.coche.widgetQt(), QPoint(5, 5));
    EXPECT_EQ(f.coche.value(), 0);
    j.vider();
    f.coche.setValue(0); // same value: nothing
    EXPECT_EQ(j.vider(), "");
    f.coche.setValue(2);
    EXPECT_EQ(j.vider(), "Click");
    f.coche.setValue(7); // refused
    EXPECT_EQ(f.coche.value(), 2);
    cliquer(f.coche.widgetQt(), QPoint(5, 5)); // greyed becomes checked
    EXPECT_EQ(f.coche.value(), 1);
}

TEST(Forms, OptionButtonEvents)
{
    FormEssai f;
    f.show();
    Journal j1, j2;
    suivre(f.option1, j1);
    suivre(f.option2, j2);
    cliquer(f.option2.widgetQt(), QPoint(5, 5));
    EXPECT_EQ(j2.vider(), "MouseDown,MouseUp,Click");
    EXPECT_TRUE(f.option2.value());
    cliquer(f.option2.widgetQt(), QPoint(5, 5)); // already chosen
    EXPECT_EQ(j2.vider(), "MouseDown,MouseUp");
    EXPECT_TRUE(f.option2.value());
    f.option1.setValue(true);
    EXPECT_EQ(j1.vider(), "Click");
    EXPECT_FALSE(f.option2.value());
    EXPECT_EQ(j2.vider(), ""); // the one that lost the choice raises nothing
}

// A box wider than its caption takes a click anywhere in its rectangle,
// past the end of the caption too.
TEST(Forms, BoxesTakeAClickPastTheirCaption)
{
    FormEssai f;
    f.show();
    f.coche.move(0, 0, 2300, 330);
    f.coche.setCaption("a");
    f.option2.move(0, 400, 2300, 330);
    f.option2.setCaption("b");
    const QPoint aDroite(f.coche.widgetQt()->width() - 4, f.coche.widgetQt()->height() / 2);
    cliquer(f.coche.widgetQt(), aDroite);
    EXPECT_EQ(f.coche.value(), 1);
    cliquer(f.option2.widgetQt(), aDroite);
    EXPECT_TRUE(f.option2.value());
}

TEST(Forms, TextBoxEvents)
{
    FormEssai f;
    f.show();
    Journal j;
    suivre(f.texte, j);
    f.texte.onChange = [&] { j("Change:" + f.texte.text()); };
    QWidget* w = f.texte.widgetQt();
    w->setFocus();
    taper(w, Qt::Key_A, "a");
    EXPECT_EQ(j.vider(), "KeyDown,KeyPress,Change:a,KeyUp");
    // KeyPress may drop the character or replace it.
    f.texte.onKeyPress = [&](int& k) {
        j("KeyPress");
        if (k == 'x')
            k = 0;
        else if (k == 'e')
            k = 0xE9; // é
    };
    taper(w, Qt::Key_X, "x");
    EXPECT_EQ(j.vider(), "KeyDown,KeyPress,KeyUp");
    taper(w, Qt::Key_E, "e");
    EXPECT_EQ(j.vider(), "KeyDown,KeyPress,Change:a\xE9,KeyUp");
    f.texte.setText("a\xE9");
    EXPECT_EQ(j.vider(), "");
    f.texte.setText("Bonjour");
    EXPECT_EQ(j.vider(), "Change:Bonjour");
    f.texte.setSelStart(3);
    f.texte.setSelLength(4);
    EXPECT_EQ(f.texte.selText(), "jour");
    f.texte.setSelText("soir");
    EXPECT_EQ(j.vider(), "Change:Bonsoir");
    // A multi-line box keeps CR LF between lines.
    f.texte.setMultiLine(true);
    EXPECT_EQ(f.texte.text(), "Bonsoir");
    f.texte.setText("un\r\ndeux");
    EXPECT_EQ(f.texte.text(), "un\r\ndeux");
    f.texte.setSelStart(4);
    f.texte.setSelLength(4);
    EXPECT_EQ(f.texte.selText(), "deux");
}

TEST(Forms, ListBoxEvents)
{
    FormEssai f;
    f.show();
    Journal j;
    suivre(f.liste, j);
    for (const char* t : {"un", "deux", "trois"})
        f.liste.addItem(t);
    EXPECT_EQ(j.vider(), "");
    QWidget* vue = f.liste.widgetQt();
    const QPoint ligne1 = rangee(f.liste, 1).center();
    cliquer(surface(f.liste), ligne1);
    EXPECT_EQ(j.vider(), "MouseDown,Click,MouseUp");
    EXPECT_EQ(f.liste.listIndex(), 1);
    EXPECT_EQ(f.liste.text(), "deux");
    cliquer(surface(f.liste), ligne1); // same item: no Click
    EXPECT_EQ(j.vider(), "MouseDown,MouseUp");
    souris(surface(f.liste), QEvent::MouseButtonDblClick, ligne1);
    souris(surface(f.liste), QEvent::MouseButtonRelease, ligne1);
    EXPECT_EQ(j.vider(), "DblClick,MouseUp");
    f.liste.setListIndex(1);
    EXPECT_EQ(j.vider(), "");
    f.liste.setListIndex(2);
    EXPECT_EQ(j.vider(), "Click");
    f.liste.setListIndex(3); // no such item: refused
    EXPECT_EQ(f.liste.listIndex(), 2);
    EXPECT_EQ(j.vider(), "");
    vue->setFocus();
    taper(vue, Qt::Key_Up, "");
    EXPECT_EQ(j.vider(), "KeyDown,Click,KeyUp");
    EXPECT_EQ(f.liste.listIndex(), 1);
    f.liste.removeItem(0);
    EXPECT_EQ(f.liste.listCount(), 2);
    EXPECT_EQ(f.liste.list(5), "");
    // Sorted lists place new items without regard to case.
    f.liste.clear();
    f.liste.setSorted(true);
    for (const char* t : {"poire", "Abricot", "cerise"})
        f.liste.addItem(t);
    EXPECT_EQ(f.liste.list(0), "Abricot");
    EXPECT_EQ(f.liste.list(2), "poire");
    EXPECT_EQ(f.liste.newIndex(), 1);
    // Numbers in names by their value, as people read them.
    f.liste.clear();
    for (const char* t : {"Projet10", "Projet2", "projet11", "Projet1"})
        f.liste.addItem(t);
    EXPECT_EQ(f.liste.list(0), "Projet1");
    EXPECT_EQ(f.liste.list(1), "Projet2");
    EXPECT_EQ(f.liste.list(2), "Projet10");
    EXPECT_EQ(f.liste.list(3), "projet11");
    // Check-box style: Selected is the box.
    f.liste.setStyle(1);
    std::vector<int> coches;
    f.liste.onItemCheck = [&](int i) { coches.push_back(i); };
    f.liste.setSelected(2, true);
    f.liste.setSelected(2, true);
    EXPECT_EQ(coches, std::vector<int>{2});
    EXPECT_TRUE(f.liste.selected(2));
}

TEST(Forms, ComboBoxEvents)
{
    FormEssai f;
    f.show();
    Journal j;
    suivre(f.combo, j);
    f.combo.onChange = [&] { j("Change:" + f.combo.text()); };
    f.combo.addItem("rouge");
    f.combo.addItem("vert");
    EXPECT_EQ(f.combo.listIndex(), -1);
    EXPECT_EQ(f.combo.text(), "");
    f.combo.setListIndex(1);
    EXPECT_EQ(j.vider(), "Click");
    EXPECT_EQ(f.combo.text(), "vert");
    f.combo.setListIndex(5); // refused, choice unchanged
    EXPECT_EQ(f.combo.listIndex(), 1);
    EXPECT_EQ(j.vider(), "");
    f.combo.setText("bleu"); // not an entry: shown as it is
    EXPECT_EQ(j.vider(), "Change:bleu");
    EXPECT_EQ(f.combo.text(), "bleu");
    EXPECT_EQ(f.combo.listIndex(), -1);
    auto* edition = f.combo.widgetQt()->findChild<QLineEdit*>();
    ASSERT_NE(edition, nullptr);
    edition->setFocus();
    taper(edition, Qt::Key_S, "s");
    EXPECT_EQ(j.vider(), "KeyDown,KeyPress,Change:bleus,KeyUp");
    // A drop-down list takes only its entries.
    f.combo.setStyle(2);
    EXPECT_EQ(f.combo.listCount(), 2);
    f.combo.setText("ROUGE");
    EXPECT_EQ(j.vider(), "Click");
    EXPECT_EQ(f.combo.listIndex(), 0);
    f.combo.setText("jaune");
    EXPECT_EQ(f.combo.listIndex(), 0);
}

// Entries added at once leave the box as the same entries added one by one:
// the list, the choice, the text shown, the new index and the data, with no
// event, whatever the box held and showed before.
TEST(Forms, ComboBoxEntriesAddedAtOnceAsOneByOne)
{
    const std::vector<std::string> ajouts = {"vert", "\xe9t\xe9", "", "bleu", "vert"};
    const struct {
        const char* nom;
        int style;
        bool trie;
        bool entrees;      // two entries before
        int choix;         // entry chosen before, or -1
        const char* ecrit; // text set before, or nullptr
    } cas[] = {
        {"empty", 0, false, false, -1, nullptr},
        {"empty drop-down list", 2, false, false, -1, nullptr},
        {"empty, a text typed", 0, false, false, -1, "gris"},
        {"two entries", 0, false, true, -1, nullptr},
        {"a text typed", 0, false, true, -1, "rouge"},
        {"an entry chosen", 0, false, true, 1, nullptr},
        {"drop-down list", 2, false, true, 0, nullptr},
        {"sorted", 0, true, true, -1, "jaune"},
    };
    const auto apres = [&](const auto& c, bool ensemble) {
        FormEssai f;
        f.show();
        f.combo.setStyle(c.style);
        f.combo.setSorted(c.trie);
        if (c.entrees) {
            f.combo.addItem("rouge");
            f.combo.addItem("noir");
        }
        if (c.choix >= 0)
            f.combo.setListIndex(c.choix);
        if (c.ecrit)
            f.combo.setText(c.ecrit);
        Journal j;
        suivre(f.combo, j);
        f.combo.onChange = [&] { j("Change"); };
        if (ensemble)
            f.combo.addItems(ajouts);
        else
            for (const std::string& a : ajouts)
                f.combo.addItem(a);
        std::string etat = j.texte() + "|" + std::to_string(f.combo.listIndex()) + "|" + f.combo.text() +
                           "|" + std::to_string(f.combo.newIndex()) + "|";
        for (int i = 0; i < f.combo.listCount(); ++i)
            etat += f.combo.list(i) + ":" + std::to_string(f.combo.itemData(i)) + ",";
        return etat;
    };
    for (const auto& c : cas)
        EXPECT_EQ(apres(c, true), apres(c, false)) << c.nom;
    // A text set that names entries chooses the last of them.
    FormEssai f;
    f.show();
    f.combo.addItems(ajouts);
    f.combo.setText("vert");
    EXPECT_EQ(f.combo.listIndex(), 4);
    f.combo.setText("\xe9t\xe9");
    EXPECT_EQ(f.combo.listIndex(), 1);
    f.combo.setText("\xc9t\xe9");
    EXPECT_EQ(f.combo.listIndex(), -1);
    EXPECT_EQ(f.combo.text(), "\xc9t\xe9");
}

// A sorted list puts each new entry before the first entry that comes after
// it, whether the list is in order or was put out of order by changes of
// entries, adds at a given place while unsorted, removals and clears.
template <class Liste> void placeTriee(Liste& liste, const char* nom)
{
    const std::vector<std::string> textes = {"poire",   "Abricot",  "cerise",    "Projet10",
                                             "projet2", "",         "\xe9t\xe9", "Zinc",
                                             "abricot", "Projet02", "[x]",       "m\xfbre"};
    std::mt19937 alea(7);
    const auto tirer = [&](std::size_t n) { return static_cast<int>(alea() % n); };
    std::vector<std::string> attendu;
    liste.setSorted(true);
    for (int pas = 0; pas < 600; ++pas) {
        const std::string& t = textes[static_cast<std::size_t>(tirer(textes.size()))];
        const int n = static_cast<int>(attendu.size());
        const int quoi = tirer(20);
        if (quoi == 0 && n > 0) { // an entry changed in place
            const int i = tirer(static_cast<std::size_t>(n));
            liste.setList(i, t);
            attendu[static_cast<std::size_t>(i)] = t;
        } else if (quoi == 1) { // put at a place while unsorted
            const int i = tirer(static_cast<std::size_t>(n) + 1);
            liste.setSorted(false);
            liste.addItem(t, i);
            liste.setSorted(true);
            attendu.insert(attendu.begin() + i, t);
        } else if (quoi == 2 && n > 0) {
            const int i = tirer(static_cast<std::size_t>(n));
            liste.removeItem(i);
            attendu.erase(attendu.begin() + i);
        } else if (quoi == 3 && n > 30) {
            liste.clear();
            attendu.clear();
        } else {
            liste.addItem(t);
            auto p = attendu.begin();
            while (p != attendu.end() && cp1252::compareNatural(*p, t, true) <= 0)
                ++p;
            attendu.insert(p, t);
        }
        std::vector<std::string> vu;
        for (int i = 0; i < liste.listCount(); ++i)
            vu.push_back(liste.list(i));
        ASSERT_EQ(vu, attendu) << nom << ", step " << pas;
    }
}

TEST(Forms, SortedListsPlaceEntriesAfterThoseThatDoNotComeAfter)
{
    FormEssai f;
    f.show();
    placeTriee(f.liste, "ListBox");
    placeTriee(f.combo, "ComboBox");
}

// An entry whose text the user edits in place (through the list's model)
// is compared by its new text by the sorted adds that follow.
TEST(Forms, SortedListComparesEditedEntriesByTheirNewText)
{
    FormEssai f;
    f.show();
    f.liste.setSorted(true);
    std::vector<std::string> attendu = {"b", "d", "f"};
    for (const std::string& t : attendu)
        f.liste.addItem(t);
    QAbstractItemModel* modele = qobject_cast<QAbstractItemView*>(f.liste.widgetQt())->model();
    const struct {
        int ligne;
        const char* nouveau;
        const char* ajout;
    } cas[] = {{0, "z", "c"}, {3, "a", "e"}, {1, "\xe9t\xe9", "\xc9t\xe9"}, {2, "", "b"}, {0, "m", "m"}};
    for (const auto& c : cas) {
        modele->setData(modele->index(c.ligne, 0), cp1252::toUnicode(c.nouveau), Qt::EditRole);
        attendu[static_cast<std::size_t>(c.ligne)] = c.nouveau;
        f.liste.addItem(c.ajout);
        auto p = attendu.begin();
        while (p != attendu.end() && cp1252::compareNatural(*p, c.ajout, true) <= 0)
            ++p;
        attendu.insert(p, c.ajout);
        std::vector<std::string> vu;
        for (int i = 0; i < f.liste.listCount(); ++i)
            vu.push_back(f.liste.list(i));
        EXPECT_EQ(vu, attendu) << c.nouveau << " then " << c.ajout;
    }
}

TEST(Forms, ScrollBarEvents)
{
    FormEssai f;
    f.show();
    Journal j;
    f.barre.onChange = [&] { j("Change:" + std::to_string(f.barre.value())); };
    f.barre.onScroll = [&] { j("Scroll"); };
    f.barre.setMax(10);
    f.barre.setLargeChange(5);
    f.barre.setValue(3);
    EXPECT_EQ(j.vider(), "Change:3");
    f.barre.setValue(3);
    f.barre.setValue(11); // outside: refused
    EXPECT_EQ(j.vider(), "");
    // A press on the track at the far end moves one page.
    QWidget* w = f.barre.widgetQt();
    cliquer(w, QPoint(w->width() - 25, w->height() / 2));
    EXPECT_EQ(j.vider(), "Change:8");
    f.barre.setMax(5); // the value follows the range without an event
    EXPECT_EQ(f.barre.value(), 5);
    EXPECT_EQ(j.vider(), "");
}

// Every scroll bar, a control's own or a list's, draws its thumb where its
// value puts it, and the track elsewhere.
TEST(Forms, ScrollBarsDrawTheirThumbWhereTheValueIs)
{
    FormEssai f;
    f.show();
    f.barre.setMax(10);
    f.barre.setLargeChange(5);
    for (int i = 0; i < 40; ++i)
        f.liste.addItem("ligne " + std::to_string(i));
    forms::doEvents();
    QScrollBar* barres[] = {qobject_cast<QScrollBar*>(f.barre.widgetQt()),
                            static_cast<QAbstractScrollArea*>(f.liste.widgetQt())->verticalScrollBar()};
    for (QScrollBar* barre : barres) {
        ASSERT_NE(barre, nullptr);
        ASSERT_GT(barre->maximum(), barre->minimum());
        for (const bool debut : {true, false}) {
            barre->setValue(debut ? barre->minimum() : barre->maximum());
            QStyleOptionSlider option;
            option.initFrom(barre);
            option.subControls = QStyle::SC_All;
            option.orientation = barre->orientation();
            option.minimum = barre->minimum();
            option.maximum = barre->maximum();
            option.sliderPosition = option.sliderValue = barre->value();
            option.pageStep = barre->pageStep();
            option.singleStep = barre->singleStep();
            if (barre->orientation() == Qt::Horizontal)
                option.state |= QStyle::State_Horizontal;
            const QRect pouce = barre->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                               QStyle::SC_ScrollBarSlider, barre);
            const QRect piste = barre->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                               QStyle::SC_ScrollBarGroove, barre);
            ASSERT_TRUE(pouce.isValid());
            const QImage image = barre->grab().toImage();
            // The far end of the track, away from the thumb.
            const QPoint loin =
                barre->orientation() == Qt::Horizontal
                    ? QPoint(debut ? piste.right() - 2 : piste.left() + 2, piste.center().y())
                    : QPoint(piste.center().x(), debut ? piste.bottom() - 2 : piste.top() + 2);
            ASSERT_FALSE(pouce.contains(loin));
            EXPECT_EQ(image.pixelColor(pouce.center()), barre->palette().color(QPalette::Button))
                << barre->objectName().toStdString() << (debut ? " at the start" : " at the end");
            EXPECT_NE(image.pixelColor(loin), image.pixelColor(pouce.center()));
        }
    }
}

TEST(Forms, WindowlessLabelGetsTheMouseThroughItsContainer)
{
    FormEssai f;
    f.show();
    Journal j;
    suivre(f.etiquette, j);
    Journal jf;
    f.onClick = [&] { jf("Click"); };
    f.onMouseDown = [&](int, int, float, float) { jf("MouseDown"); };
    f.etiquette.onChange = [&] { j("Change"); };
    QWidget* hote = f.widgetHote();
    const QPoint dedans = f.etiquette.pixels().center();
    cliquer(hote, dedans);
    EXPECT_EQ(j.vider(), "MouseDown,MouseUp,Click");
    EXPECT_EQ(jf.vider(), "");
    souris(hote, QEvent::MouseButtonDblClick, dedans);
    souris(hote, QEvent::MouseButtonRelease, dedans);
    EXPECT_EQ(j.vider(), "DblClick,MouseUp");
    cliquer(hote, QPoint(150, 200)); // the bare form
    EXPECT_EQ(jf.vider(), "MouseDown,Click");
    f.etiquette.setCaption("Nom");
    EXPECT_EQ(j.vider(), "");
    f.etiquette.setCaption("Prénom");
    EXPECT_EQ(j.vider(), "Change");
    // A hidden label lets the press through to the form.
    f.etiquette.setVisible(false);
    cliquer(hote, dedans);
    EXPECT_EQ(j.vider(), "");
    EXPECT_EQ(jf.vider(), "MouseDown,Click");
}

TEST(Forms, MenuItemsRaiseClick)
{
    FormEssai f;
    f.show();
    int clics = 0;
    f.quitter.onClick = [&] { ++clics; };
    f.quitter.setCaption("&Quitter");
    ASSERT_NE(f.fichier.sousMenu(), nullptr);
    f.fichier.sousMenu()->actions().front()->trigger();
    EXPECT_EQ(clics, 1);
    f.quitter.setChecked(true);
    EXPECT_TRUE(f.quitter.checked());
}

TEST(Forms, ControlArraysLoadCloneAndUnload)
{
    FormEssai f;
    auto& t = f.etiquettes;
    EXPECT_EQ(t.ubound(), 0);
    EXPECT_TRUE(t.load(1));
    EXPECT_FALSE(t.load(1)); // already there
    EXPECT_EQ(t[1].caption(), "Modèle");
    EXPECT_EQ(t[1].pixels(), t[0].pixels());
    EXPECT_FALSE(t[1].visible());
    EXPECT_EQ(t[1].index(), 1);
    EXPECT_EQ(t[1].name(), "Label2");
    EXPECT_TRUE(t.load(4)); // gaps are allowed
    EXPECT_FALSE(t.exists(2));
    EXPECT_EQ(t.ubound(), 4);
    EXPECT_EQ(t.count(), 3);
    EXPECT_EQ(t.indices(), (std::vector<int>{0, 1, 4}));
    // A missing member is an inert stand-in.
    t[2].setCaption("rien");
    t[2].move(1, 2, 3, 4);
    t[2].zorder(0);
    EXPECT_EQ(t[2].caption(), "");
    EXPECT_FALSE(t[2].exists());
    EXPECT_EQ(t.get(2), nullptr);
    EXPECT_FALSE(t.unload(0)); // design members stay
    EXPECT_TRUE(t.unload(4));
    EXPECT_FALSE(t.unload(4));
    EXPECT_EQ(t.ubound(), 1);
    EXPECT_FALSE(t.load(-1));
    EXPECT_FALSE(t.load(40000));
}

namespace
{
// A control that makes controls of its own, as a user control does.
class AvecEnfant : public PictureBox
{
public:
    using PictureBox::PictureBox;
    Label enfant{*this, "Enfant"};
};

class AvecComposes : public Form
{
public:
    AvecComposes() : Form("AvecComposes") {}
    ControlArray<AvecEnfant> composes{*this, "Compose"};
};
} // namespace

// A member loaded at run time makes its own controls with itself, and
// takes them along when the form unloads: the next load neither reaches
// them nor crashes (the sanitized build sees a freed control reached).
TEST(Forms, UnloadedMembersTakeTheirOwnControlsAlong)
{
    AvecComposes f;
    f.show();
    ASSERT_TRUE(f.composes.load(1));
    EXPECT_TRUE(f.composes[1].enfant.exists());
    f.composes[1].enfant.setCaption("a");
    EXPECT_TRUE(f.unload());
    doEvents();
    f.show();
    ASSERT_TRUE(f.composes.load(1));
    EXPECT_TRUE(f.composes[1].exists());
    EXPECT_TRUE(f.unload());
    doEvents();
}

TEST(Forms, ArrayHandlersGetTheIndexAndMayUnloadTheirMember)
{
    FormEssai f;
    f.show();
    auto& b = f.boutons;
    std::vector<int> vus;
    b.on(&Control::onClick, [&](int index) {
        vus.push_back(index);
        b.unload(index); // a member unloading itself from its own event
    });
    b[0].setCaption("zéro");
    ASSERT_TRUE(b.load(3));
    b[3].setVisible(true);
    cliquer(b[3].widgetQt(), QPoint(3, 3));
    EXPECT_EQ(vus, std::vector<int>{3});
    EXPECT_FALSE(b.exists(3));
    doEvents();
    EXPECT_FALSE(b.exists(3));
    // Handlers set before a load reach the new member too.
    ASSERT_TRUE(b.load(2));
    b[2].setValue(true);
    EXPECT_EQ(vus, (std::vector<int>{3, 2}));
}

TEST(Forms, UnloadDropsRuntimeMembersAndKeepsPublicState)
{
    FormEssai f;
    ASSERT_TRUE(f.etiquettes.load(5));
    f.resultat = 42;
    f.show();
    EXPECT_TRUE(f.unload());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.resultat, 42);
    EXPECT_FALSE(f.etiquettes.exists(5));
    doEvents();
    // A later reference loads the form afresh, with its design.
    f.etiquette.setCaption("autre");
    EXPECT_EQ(f.chargements, 2);
    EXPECT_EQ(f.etiquettes.ubound(), 0);
    EXPECT_EQ(f.etiquettes[0].caption(), "Modèle");
    EXPECT_TRUE(f.unload());
    EXPECT_TRUE(f.unload()); // already unloaded: fine
}

TEST(Forms, QueryUnloadAndUnloadMayCancel)
{
    FormEssai f;
    std::vector<int> modes;
    int refus = 1;
    f.onQueryUnload = [&](int& annuler, int mode) {
        modes.push_back(mode);
        annuler = refus;
    };
    f.show();
    EXPECT_FALSE(f.unload());
    EXPECT_TRUE(f.isLoaded());
    refus = 0;
    f.onUnload = [](int& annuler) { annuler = 1; };
    EXPECT_FALSE(f.unload());
    f.onUnload = [](int&) {};
    f.fenetreQt()->close(); // the window's close button
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(modes, (std::vector<int>{vbFormCode, vbFormCode, vbFormControlMenu}));
}

TEST(Forms, EventsOfFirstShow)
{
    FormEssai f;
    Journal j;
    f.onLoad = [&] { j("Load"); };
    f.onResize = [&] { j("Resize"); };
    f.onActivate = [&] { j("Activate"); };
    f.show();
    EXPECT_EQ(j.vider(), "Load,Resize,Activate");
    f.move(0, 0, 6000, 4500);
    doEvents();
    EXPECT_EQ(j.vider(), "Resize");
}

namespace
{
class Dialogue : public Form
{
public:
    Dialogue() : Form("Dialogue") {}
    CommandButton ok{*this, "Bouton1"};
    int reponse = 0;
};

class SeDechargeAuChargement : public Form
{
public:
    SeDechargeAuChargement() : Form("Vide")
    {
        onLoad = [this] { unload(); };
    }
    Label l{*this, "Label1"};
};
} // namespace

TEST(Forms, ModalShowReturnsAfterUnloadWithPublicMembersReadable)
{
    FormEssai proprietaire;
    proprietaire.show();
    Dialogue d;
    d.ok.onClick = [&] {
        d.reponse = 7;
        d.unload();
    };
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(d.visible());
        d.ok.setValue(true); // as if the user pressed it
    });
    d.show(Modal, &proprietaire);
    EXPECT_FALSE(d.isLoaded());
    EXPECT_EQ(d.reponse, 7);
    EXPECT_EQ(d.fenetreQt(), nullptr);

    // Modal shows nest.
    Dialogue d2;
    int profondeur = 0;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            profondeur = 2;
            d2.hide(); // a hidden modal form ends its show too
        });
        d2.show(Modal, &d);
        // Hidden, it ended its show and stays loaded.
        profondeur = profondeur == 2 && d2.isLoaded() ? 3 : -1;
        d.unload();
    });
    d.show(Modal, &proprietaire);
    EXPECT_EQ(profondeur, 3);
    EXPECT_FALSE(d2.isLoaded()); // owned by d, it went before it
}

TEST(Forms, FormUnloadingItselfDuringLoadIsNotShown)
{
    SeDechargeAuChargement f;
    f.show(Modal); // must not block
    EXPECT_FALSE(f.isLoaded());
}

TEST(Forms, WaitUntilEndsOnConditionTimeOutOrClosedWindow)
{
    bool drapeau = false;
    QTimer::singleShot(20, [&] { drapeau = true; });
    EXPECT_EQ(waitUntil([&] { return drapeau; }, 10000), FinAttente::Condition);
    EXPECT_TRUE(drapeau);

    EXPECT_EQ(waitUntil([] { return false; }, 30), FinAttente::DelaiEcoule);

    FormEssai f;
    f.show();
    QTimer::singleShot(20, [&] { f.unload(); });
    EXPECT_EQ(waitUntil([] { return false; }, -1, &f), FinAttente::FenetreFermee);
    // A condition already true ends the wait before anything else.
    EXPECT_EQ(waitUntil([] { return true; }, 0, &f), FinAttente::Condition);
}

// A wait sleeps in the event loop: 200 ms of waiting, with a condition or
// without, leave the processor nearly idle (a wait that spun took all of
// it), and a wait of a millisecond still ends.
TEST(Forms, WaitUntilSleepsInsteadOfSpinning)
{
    const auto processeur = [] {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 +
               (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
    };
    const double avant = processeur();
    EXPECT_EQ(waitUntil({}, 100), FinAttente::DelaiEcoule);
    EXPECT_EQ(waitUntil([] { return false; }, 100), FinAttente::DelaiEcoule);
    EXPECT_LT(processeur() - avant, 100.0);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(waitUntil({}, 1), FinAttente::DelaiEcoule);
}

TEST(Forms, TimerTicksWhileEnabledAndNeverReenters)
{
    FormEssai f;
    int tics = 0, profondeur = 0, pire = 0;
    f.minuterie.onTimer = [&] {
        ++tics;
        ++profondeur;
        pire = std::max(pire, profondeur);
        waitUntil([] { return false; }, 30); // yields: later ticks are dropped meanwhile
        --profondeur;
    };
    f.minuterie.setInterval(5);
    EXPECT_EQ(waitUntil([&] { return tics >= 3; }, 10000), FinAttente::Condition);
    EXPECT_EQ(pire, 1);
    f.minuterie.setEnabled(false);
    const int avant = tics;
    waitUntil([] { return false; }, 40);
    EXPECT_EQ(tics, avant);
    f.minuterie.setInterval(70000); // refused
    EXPECT_EQ(f.minuterie.interval(), 5);
}

TEST(Forms, KeyPreviewGivesTheFormKeysFirst)
{
    FormEssai f;
    f.show();
    f.setKeyPreview(true);
    Journal j;
    f.onKeyDown = [&](int& code, int) { j("Form:KeyDown:" + std::to_string(code)); };
    f.onKeyPress = [&](int&) { j("Form:KeyPress"); };
    f.texte.onKeyDown = [&](int&, int) { j("KeyDown"); };
    f.texte.onKeyPress = [&](int&) { j("KeyPress"); };
    taper(f.texte.widgetQt(), Qt::Key_Z, "z");
    EXPECT_EQ(j.vider(), "Form:KeyDown:90,KeyDown,Form:KeyPress,KeyPress");
}

TEST(Forms, NothingCrashesOnMissingControlsOrClosedForms)
{
    Label inerte;
    inerte.setCaption("x");
    inerte.move(1, 2);
    inerte.setVisible(true);
    inerte.refresh();
    inerte.setFocus();
    EXPECT_EQ(inerte.caption(), "");
    EXPECT_EQ(inerte.form(), nullptr);
    TextBox t;
    t.setText("x");
    t.setSelStart(4);
    EXPECT_EQ(t.selText(), "");
    PictureBox p;
    p.line(0, 0, 10, 10);
    p.cls();
    EXPECT_EQ(p.point(1, 1), -1);
    EXPECT_FALSE(p.hDC().valide());

    {
        // A form destroyed while shown, with a member loaded at run time.
        FormEssai f;
        f.show();
        f.etiquettes.load(2);
        f.liste.addItem("a");
    }
    doEvents();

    FormEssai g;
    g.show();
    QWidget* ancien = g.bouton.widgetQt();
    EXPECT_NE(ancien, nullptr);
    g.unload();
    doEvents();
    EXPECT_EQ(g.bouton.widgetQt(), nullptr);
    g.unload();
    g.hide();
    EXPECT_EQ(g.chargements, 1);
}

// Forms and controls keep their colours, font and pointer alike: reaching
// one loads the owner, a change reaches the window, a member loaded at run
// time copies the look of member 0, and every load starts from the defaults
// with the font still followed.
TEST(Forms, LookShowsCopiesAndStartsAfreshAtEachLoad)
{
    FormEssai f;
    struct Cas {
        const char* nom;
        Apparence& apparence;
        std::function<QWidget*()> fenetre;
    };
    const Cas cas[] = {
        {"form", f, [&f] { return f.fenetreQt(); }},
        {"text box", f.texte, [&f] { return f.texte.widgetQt(); }},
        {"button", f.bouton, [&f] { return f.bouton.widgetQt(); }},
    };
    for (const Cas& c : cas) {
        f.unload();
        doEvents();
        const gdi::Couleur fond = c.apparence.backColor(), encre = c.apparence.foreColor();
        ASSERT_TRUE(f.isLoaded()) << c.nom;
        c.apparence.setBackColor(0x0000FF);
        c.apparence.setForeColor(0x00FF00);
        c.apparence.font().setBold(true);
        c.apparence.setMousePointer(11);
        EXPECT_EQ(c.apparence.backColor(), 0x0000FFu) << c.nom;
        EXPECT_EQ(c.apparence.foreColor(), 0x00FF00u) << c.nom;
        EXPECT_TRUE(c.fenetre()->font().bold()) << c.nom;
        EXPECT_EQ(c.fenetre()->cursor().shape(), Qt::WaitCursor) << c.nom;

        f.unload();
        doEvents();
        EXPECT_EQ(c.apparence.backColor(), fond) << c.nom;
        EXPECT_EQ(c.apparence.foreColor(), encre) << c.nom;
        EXPECT_FALSE(c.apparence.font().bold()) << c.nom;
        EXPECT_EQ(c.fenetre()->cursor().shape(), Qt::ArrowCursor) << c.nom;
        c.apparence.font().setItalic(true);
        EXPECT_TRUE(c.fenetre()->font().italic()) << c.nom;
    }
    EXPECT_EQ(f.mousePointer(), 0);

    auto& b = f.boutons;
    b[0].setBackColor(0x123456);
    b[0].font().setUnderline(true);
    b[0].setMousePointer(3);
    ASSERT_TRUE(b.load(1));
    EXPECT_EQ(b[1].backColor(), 0x123456u);
    EXPECT_TRUE(b[1].font().underline());
    EXPECT_TRUE(b[1].widgetQt()->font().underline());
    EXPECT_EQ(b[1].mousePointer(), 3);
    EXPECT_EQ(b[1].widgetQt()->cursor().shape(), Qt::IBeamCursor);

    // An inert control keeps nothing.
    CommandButton inerte;
    inerte.setBackColor(0x0000FF);
    inerte.setMousePointer(11);
    EXPECT_EQ(inerte.backColor(), 0u);
    EXPECT_EQ(inerte.mousePointer(), 0);
}

TEST(Forms, WalkingTheControlsByTypeAndCaption)
{
    FormEssai f;
    f.load();
    int traduits = 0;
    for (Control* c : f.controls()) {
        c->setTabStop(false); // every control takes it
        if (auto legende = c->captionIfAny(); legende && c->setCaptionIfAny("!" + *legende))
            ++traduits;
    }
    EXPECT_EQ(f.etiquette.caption(), "!Nom");
    EXPECT_EQ(f.bouton.caption(), "!Command1");
    EXPECT_FALSE(f.texte.setCaptionIfAny("x"));
    EXPECT_FALSE(f.texte.tabStop());
    // Label, Label3, Label2(0), Command1, Command2(0), Check1, Option1, Option2, Frame1, two menus.
    EXPECT_EQ(traduits, 11);
}

TEST(Forms, ListBoxCheckStyleUserToggle)
{
    FormEssai f;
    f.show();
    f.liste.setStyle(1);
    f.liste.addItem("un");
    f.liste.addItem("deux");
    Journal j;
    suivre(f.liste, j);
    f.liste.onItemCheck = [&](int i) { j("ItemCheck:" + std::to_string(i)); };
    const QRect r = rangee(f.liste, 1);
    const QPoint caseACocher(r.left() + 10, r.center().y());
    cliquer(surface(f.liste), caseACocher);
    EXPECT_EQ(j.vider(), "MouseDown,MouseUp,ItemCheck:1,Click");
    EXPECT_EQ(f.liste.listIndex(), 1);
    EXPECT_TRUE(f.liste.selected(1));
}

// Texts added in one go end as the same texts added one by one: each row,
// its box, its data, its order, the chosen row and the last added index,
// without an event; the boxes then take the user's and the code's ticks.
TEST(Forms, ListBoxAddItemsEndsAsAddItemOneByOne)
{
    struct Cas {
        int style;
        bool trie;
        std::vector<std::string> avant, ajouts;
    };
    const Cas cas[] = {
        {0, false, {}, {"b", "a", "c"}},
        {1, false, {}, {"b", "a", "c"}},
        {1, false, {"z", "y"}, {"b", "", "\xE9t\xE9", "b"}},
        {0, false, {"z"}, {}},
        {1, true, {"m", "d"}, {"B", "a", "zz", "e"}},
        {0, true, {}, {"b", "A", "a"}},
    };
    for (const Cas& c : cas) {
        FormEssai un, lot;
        for (FormEssai* f : {&un, &lot}) {
            f->show();
            f->liste.setStyle(c.style);
            f->liste.setSorted(c.trie);
            for (const std::string& t : c.avant)
                f->liste.addItem(t);
            if (!c.avant.empty())
                f->liste.setListIndex(0);
        }
        Journal j;
        suivre(lot.liste, j);
        lot.liste.onItemCheck = [&](int i) { j("ItemCheck:" + std::to_string(i)); };
        for (const std::string& t : c.ajouts)
            un.liste.addItem(t);
        lot.liste.addItems(c.ajouts);
        const std::string quoi =
            std::to_string(c.style) + (c.trie ? " sorted " : " ") + std::to_string(c.ajouts.size());
        EXPECT_EQ(j.vider(), "") << quoi;
        ASSERT_EQ(lot.liste.listCount(), un.liste.listCount()) << quoi;
        EXPECT_EQ(lot.liste.newIndex(), un.liste.newIndex()) << quoi;
        EXPECT_EQ(lot.liste.listIndex(), un.liste.listIndex()) << quoi;
        for (int i = 0; i < un.liste.listCount(); ++i) {
            EXPECT_EQ(lot.liste.list(i), un.liste.list(i)) << quoi << " " << i;
            EXPECT_EQ(lot.liste.itemData(i), un.liste.itemData(i)) << quoi << " " << i;
            const QModelIndex ilot = indexRangee(lot.liste, i), iun = indexRangee(un.liste, i);
            EXPECT_EQ(ilot.data(Qt::CheckStateRole), iun.data(Qt::CheckStateRole)) << quoi << " " << i;
            EXPECT_EQ(ilot.flags(), iun.flags()) << quoi << " " << i;
        }
        if (c.style != 1 || lot.liste.listCount() < 2)
            continue;
        const int dernier = lot.liste.listCount() - 1;
        lot.liste.setSelected(dernier, true);
        EXPECT_EQ(j.vider(), "ItemCheck:" + std::to_string(dernier)) << quoi;
        EXPECT_TRUE(lot.liste.selected(dernier));
        QApplication::processEvents();
        const QRect r = rangee(lot.liste, 1);
        ASSERT_EQ(r, rangee(un.liste, 1)) << quoi;
        cliquer(surface(lot.liste), QPoint(r.left() + 10, r.center().y()));
        EXPECT_EQ(j.vider(), "MouseDown,MouseUp,ItemCheck:1,Click") << quoi;
        EXPECT_TRUE(lot.liste.selected(1)) << quoi;
    }
}

// An empty sorted list given texts in one go ends as the same texts added
// one by one, whatever their order (already in order, reversed, ties of
// case, numbers with and without leading zeros, accents, empty texts), and
// the adds that follow go to the same places.
TEST(Forms, ListBoxSortedBatchEndsAsAddItemOneByOne)
{
    struct Cas {
        int style;
        std::vector<std::string> ajouts, puis;
    };
    const Cas cas[] = {
        {0, {"a", "b", "c"}, {"bb", "0"}},
        {0, {"c", "b", "a"}, {"b"}},
        {0, {"B", "b", "A", "a", "b"}, {"a", "B"}},
        {0, {"f10", "f9", "F09", "f010", "f1", "f"}, {"f9", "f011"}},
        {1,
         {"\xE9t\xE9", "ete", "Et\xE9", "", "zz", "", "\x80uro",
          "c\x9C"
          "ur"},
         {"", "\xC9t\xE9",
          "c\x8C"
          "ur"}},
        {0, {"seul"}, {"avant", "zapres"}},
        {0, {"Orage (3)", "Orage (12)", "orage (3)", "Neige (1)"}, {"Orage (4)"}},
    };
    for (const Cas& c : cas) {
        FormEssai un, lot;
        for (FormEssai* f : {&un, &lot}) {
            f->show();
            f->liste.setStyle(c.style);
            f->liste.setSorted(true);
        }
        for (const std::string& t : c.ajouts)
            un.liste.addItem(t);
        lot.liste.addItems(c.ajouts);
        const std::string quoi = c.ajouts.front() + " .. " + c.ajouts.back();
        const auto pareilles = [&](const std::string& etape) {
            ASSERT_EQ(lot.liste.listCount(), un.liste.listCount()) << quoi << etape;
            EXPECT_EQ(lot.liste.newIndex(), un.liste.newIndex()) << quoi << etape;
            for (int i = 0; i < un.liste.listCount(); ++i) {
                EXPECT_EQ(lot.liste.list(i), un.liste.list(i)) << quoi << etape << " " << i;
                EXPECT_EQ(lot.liste.itemData(i), un.liste.itemData(i)) << quoi << etape << " " << i;
                EXPECT_EQ(lot.liste.selected(i), un.liste.selected(i)) << quoi << etape << " " << i;
            }
        };
        pareilles(" batch");
        QApplication::processEvents();
        EXPECT_EQ(surface(lot.liste)->grab().toImage(), surface(un.liste)->grab().toImage()) << quoi;
        for (const std::string& t : c.puis) {
            un.liste.addItem(t);
            lot.liste.addItem(t);
            pareilles(" then " + t);
        }
    }
}

// Texts added ticked in one go end as each text added and then given
// Selected = True: the same rows, boxes or chosen rows, the same notices in
// the same order, and what the list shows painted.
TEST(Forms, ListBoxAddItemsTickedEndsAsAddItemThenSetSelected)
{
    struct Cas {
        int style, multi;
        bool trie;
        std::vector<std::string> avant, ajouts;
    };
    const Cas cas[] = {
        {1, 0, false, {}, {"b", "a", "c"}}, {1, 0, false, {"z", "y"}, {"b", "", "b"}},
        {1, 0, false, {"z"}, {}},           {1, 0, true, {"m", "d"}, {"B", "a", "zz"}},
        {0, 1, false, {"z"}, {"b", "a"}},   {0, 0, false, {}, {"b", "a"}},
    };
    for (const Cas& c : cas) {
        FormEssai un, lot;
        Journal ju, jl;
        for (FormEssai* f : {&un, &lot}) {
            f->show();
            f->liste.setStyle(c.style);
            f->liste.setMultiSelect(c.multi);
            f->liste.setSorted(c.trie);
            for (const std::string& t : c.avant)
                f->liste.addItem(t);
            Journal& j = f == &un ? ju : jl;
            suivre(f->liste, j);
            f->liste.onItemCheck = [&j](int i) { j("ItemCheck:" + std::to_string(i)); };
        }
        for (const std::string& t : c.ajouts) {
            un.liste.addItem(t);
            un.liste.setSelected(un.liste.newIndex(), true);
        }
        lot.liste.addItems(c.ajouts, true);
        const std::string quoi = std::to_string(c.style) + " " + std::to_string(c.multi) +
                                 (c.trie ? " sorted " : " ") + std::to_string(c.ajouts.size());
        EXPECT_EQ(jl.vider(), ju.vider()) << quoi;
        ASSERT_EQ(lot.liste.listCount(), un.liste.listCount()) << quoi;
        EXPECT_EQ(lot.liste.newIndex(), un.liste.newIndex()) << quoi;
        EXPECT_EQ(lot.liste.listIndex(), un.liste.listIndex()) << quoi;
        for (int i = 0; i < un.liste.listCount(); ++i) {
            EXPECT_EQ(lot.liste.list(i), un.liste.list(i)) << quoi << " " << i;
            EXPECT_EQ(lot.liste.selected(i), un.liste.selected(i)) << quoi << " " << i;
        }
        QApplication::processEvents();
        EXPECT_EQ(surface(lot.liste)->grab().toImage(), surface(un.liste)->grab().toImage()) << quoi;
        // A new row's text and box changed afterwards show as any row's.
        const int i = lot.liste.listCount() - 1;
        if (i < 0 || c.ajouts.empty())
            continue;
        for (FormEssai* f : {&un, &lot}) {
            f->liste.setList(i, "neuf");
            f->liste.setSelected(i, false);
        }
        EXPECT_EQ(jl.vider(), ju.vider()) << quoi;
        EXPECT_EQ(lot.liste.list(i), "neuf") << quoi;
        EXPECT_FALSE(lot.liste.selected(i)) << quoi;
        QApplication::processEvents();
        EXPECT_EQ(surface(lot.liste)->grab().toImage(), surface(un.liste)->grab().toImage()) << quoi;
    }
}

// Rows added in one go to a list scrolled down, a row chosen, leave the
// chosen row, the first row shown and what the list shows as the same rows
// added one by one, and the list scrolls on as far.
TEST(Forms, ListBoxAddItemsKeepTheChosenRowAndTheScroll)
{
    struct Cas {
        int style;
        bool coches;
        int choisi, haut;
    };
    const Cas cas[] = {{0, false, 12, 10}, {1, false, 12, 10}, {1, true, 25, 20}, {1, false, -1, 0}};
    std::vector<std::string> avant, ajouts;
    for (int i = 0; i < 40; ++i)
        avant.push_back("avant" + std::to_string(i));
    for (int i = 0; i < 30; ++i)
        ajouts.push_back("ajout" + std::to_string(i));
    for (const Cas& c : cas) {
        FormEssai un, lot;
        for (FormEssai* f : {&un, &lot}) {
            f->show();
            f->liste.setStyle(c.style);
            f->liste.addItems(avant);
            f->liste.setListIndex(c.choisi);
            f->liste.setTopIndex(c.haut);
            QApplication::processEvents();
        }
        for (const std::string& t : ajouts) {
            un.liste.addItem(t);
            if (c.coches)
                un.liste.setSelected(un.liste.newIndex(), true);
        }
        lot.liste.addItems(ajouts, c.coches);
        QApplication::processEvents();
        const std::string quoi = std::to_string(c.style) + (c.coches ? " ticked" : "");
        EXPECT_EQ(lot.liste.listIndex(), un.liste.listIndex()) << quoi;
        EXPECT_EQ(lot.liste.topIndex(), un.liste.topIndex()) << quoi;
        EXPECT_EQ(lot.liste.topIndex(), c.haut) << quoi;
        EXPECT_EQ(surface(lot.liste)->grab().toImage(), surface(un.liste)->grab().toImage()) << quoi;
        for (FormEssai* f : {&un, &lot})
            f->liste.setTopIndex(65);
        QApplication::processEvents();
        EXPECT_EQ(lot.liste.topIndex(), un.liste.topIndex()) << quoi;
        EXPECT_GT(lot.liste.topIndex(), 40) << quoi;
        EXPECT_EQ(surface(lot.liste)->grab().toImage(), surface(un.liste)->grab().toImage()) << quoi;
    }
}

// Every item ticked or cleared in one go ends as setSelected on each in
// turn: the same boxes or chosen rows, the same notices in the same order,
// and what the list shows painted.
TEST(Forms, ListBoxSetSelectedTousEndsAsSetSelectedOneByOne)
{
    struct Cas {
        int style, multi;
        std::vector<int> cochesavant;
        bool v;
    };
    const Cas cas[] = {
        {1, 0, {}, true},  {1, 0, {0, 2}, true}, {1, 0, {1, 3}, false},
        {1, 0, {}, false}, {0, 1, {1}, true},    {0, 0, {}, true},
    };
    for (const Cas& c : cas) {
        FormEssai un, lot;
        Journal ju, jl;
        for (FormEssai* f : {&un, &lot}) {
            f->show();
            f->liste.setStyle(c.style);
            f->liste.setMultiSelect(c.multi);
            f->liste.addItems({"a", "b", "c", "d"});
            for (const int i : c.cochesavant)
                f->liste.setSelected(i, true);
            Journal& j = f == &un ? ju : jl;
            suivre(f->liste, j);
            f->liste.onItemCheck = [&j](int i) { j("ItemCheck:" + std::to_string(i)); };
        }
        for (int i = 0; i < un.liste.listCount(); ++i)
            un.liste.setSelected(i, c.v);
        lot.liste.setSelectedTous(c.v);
        const std::string quoi =
            std::to_string(c.style) + " " + std::to_string(c.cochesavant.size()) + (c.v ? " tick" : " clear");
        EXPECT_EQ(jl.vider(), ju.vider()) << quoi;
        EXPECT_EQ(lot.liste.listIndex(), un.liste.listIndex()) << quoi;
        for (int i = 0; i < un.liste.listCount(); ++i)
            EXPECT_EQ(lot.liste.selected(i), un.liste.selected(i)) << quoi << " " << i;
        QApplication::processEvents();
        EXPECT_EQ(surface(lot.liste)->grab().toImage(), surface(un.liste)->grab().toImage()) << quoi;
    }
}

namespace
{

// Counts the paintings of a widget.
struct PeinturesListe : QObject {
    explicit PeinturesListe(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        n += e->type() == QEvent::Paint;
        return false;
    }
    int n = 0;
};

} // namespace

// Texts given in one go end as setList on each in turn: rows put in one by
// one or in a batch, texts alike or new, a row given two texts, rows
// outside the list, a text wider than the list; the same texts, boxes,
// chosen row, no notice, what the list shows painted, and a sorted list's
// next adds going to the same places.
TEST(Forms, ListBoxRemplacerTextesEndsAsSetListOneByOne)
{
    struct Cas {
        int style;
        bool trie, lot;
        std::vector<std::pair<int, std::string>> textes;
        std::vector<std::string> puis;
    };
    const std::string large(300, 'w');
    const Cas cas[] = {
        {1, false, true, {{0, "z"}, {2, "c"}, {3, "\xE9t\xE9"}}, {}},
        {0, false, false, {{1, "b"}, {1, "bb"}, {-1, "x"}, {9, "y"}}, {}},
        {1, false, true, {{2, "c"}, {0, "a"}}, {}},
        {0, false, true, {{1, large}}, {}},
        {0, true, true, {{0, "zz"}, {3, "0"}}, {"b", "zzz", "00"}},
        {0, true, false, {{1, "e"}}, {"c", "f"}},
        {1, false, true, {}, {}},
    };
    const std::vector<std::string> depart = {"a", "b", "c", "d"};
    for (const Cas& c : cas) {
        FormEssai un, lot;
        Journal ju, jl;
        for (FormEssai* f : {&un, &lot}) {
            f->show();
            f->liste.setStyle(c.style);
            f->liste.setSorted(c.trie);
            if (c.lot)
                f->liste.addItems(depart);
            else
                for (const std::string& t : depart)
                    f->liste.addItem(t);
            f->liste.setListIndex(2);
            if (c.style == 1)
                f->liste.setSelected(1, true);
            f->liste.setList(3, "d3"); // one row holding a text set anew
            Journal& j = f == &un ? ju : jl;
            suivre(f->liste, j);
            f->liste.onItemCheck = [&j](int i) { j("ItemCheck:" + std::to_string(i)); };
        }
        QApplication::processEvents();
        PeinturesListe peint(surface(lot.liste));
        bool change = false;
        for (const auto& [i, t] : c.textes) {
            const std::string avant = un.liste.list(i);
            un.liste.setList(i, t);
            change = change || un.liste.list(i) != avant;
        }
        lot.liste.remplacerTextes(c.textes);
        const std::string quoi = std::to_string(c.style) + (c.trie ? " sorted" : "") +
                                 (c.lot ? " batch " : " ") + std::to_string(c.textes.size());
        EXPECT_EQ(jl.vider(), "") << quoi;
        EXPECT_EQ(ju.vider(), "") << quoi;
        // The list shows its new texts of itself, as after setList.
        QApplication::processEvents();
        EXPECT_EQ(peint.n > 0, change) << quoi;
        const auto pareilles = [&](const std::string& etape) {
            ASSERT_EQ(lot.liste.listCount(), un.liste.listCount()) << quoi << etape;
            EXPECT_EQ(lot.liste.listIndex(), un.liste.listIndex()) << quoi << etape;
            EXPECT_EQ(lot.liste.newIndex(), un.liste.newIndex()) << quoi << etape;
            for (int i = 0; i < un.liste.listCount(); ++i) {
                EXPECT_EQ(lot.liste.list(i), un.liste.list(i)) << quoi << etape << " " << i;
                EXPECT_EQ(lot.liste.selected(i), un.liste.selected(i)) << quoi << etape << " " << i;
            }
            QApplication::processEvents();
            EXPECT_EQ(surface(lot.liste)->grab().toImage(), surface(un.liste)->grab().toImage())
                << quoi << etape;
        };
        pareilles("");
        for (const std::string& t : c.puis) {
            un.liste.addItem(t);
            lot.liste.addItem(t);
            pareilles(" then " + t);
        }
        // A row given a new text afterwards reads and shows as any row's.
        for (FormEssai* f : {&un, &lot})
            f->liste.setList(0, "neuf");
        pareilles(" then neuf");
    }
}

TEST(Forms, PositionsInTwipsAndCentringAtFirstShow)
{
    FormEssai centre;
    centre.show();
    // 4800 x 3600 twips (320 x 240 pixels) in the middle of a 1920 x 1080 screen.
    EXPECT_FLOAT_EQ(centre.width(), 4800);
    EXPECT_FLOAT_EQ(centre.left(), (960 - 160) * 15);
    EXPECT_FLOAT_EQ(centre.top(), (540 - 120) * 15);

    FormEssai place;
    place.move(0, 0, 6000, 4500);
    place.show();
    EXPECT_FLOAT_EQ(place.left(), 0);
    EXPECT_FLOAT_EQ(place.height(), 4500);
    EXPECT_FLOAT_EQ(place.scaleWidth(), 6000); // no border, no menu shown
    place.setScaleMode(ScaleMode::Pixels);
    EXPECT_FLOAT_EQ(place.scaleWidth(), 400);
    EXPECT_FLOAT_EQ(place.bouton.width(), 100); // children now measure in pixels
    place.bouton.setLeft(7.5f);                 // to whole pixels, halves to even
    EXPECT_FLOAT_EQ(place.bouton.left(), 8);
    place.scale(0, 0, 100, 100);
    EXPECT_FLOAT_EQ(place.bouton.width(), 25);
}

namespace
{
class AvecImage : public Form
{
public:
    AvecImage() : Form("AvecImage") {}
    PictureBox boite{*this, "Picture1"};
    Label dedans{boite, "Label1"};
    Image vignette{boite, "Image1"};
    Shape forme{boite, "Shape1"};

protected:
    void concevoir() override
    {
        setScaleMode(ScaleMode::Pixels);
        boite.setBorderStyle(0);
        boite.move(10, 10, 200, 100);
        boite.setScaleMode(ScaleMode::Pixels);
        dedans.move(5, 5, 50, 20);
        vignette.move(0, 50, 20, 20);
        forme.move(100, 0, 100, 100);
    }
};
} // namespace

TEST(Forms, WindowlessControlsInsideAPictureBox)
{
    AvecImage f;
    f.show();
    Journal jl, jb;
    suivre(f.dedans, jl);
    suivre(f.boite, jb);
    EXPECT_EQ(f.dedans.pixels(), QRect(5, 5, 50, 20));
    QWidget* hote = f.boite.widgetHote();
    cliquer(hote, QPoint(10, 10));
    EXPECT_EQ(jl.vider(), "MouseDown,MouseUp,Click");
    EXPECT_EQ(jb.vider(), "");
    // A shape lets the press through to the box underneath.
    float x = -1;
    f.boite.onMouseDown = [&](int, int, float px, float) {
        x = px;
        jb("MouseDown");
    };
    cliquer(hote, QPoint(150, 50));
    EXPECT_EQ(jb.vider(), "MouseDown,MouseUp,Click");
    EXPECT_FLOAT_EQ(x, 150);
    // An image takes the size of its picture.
    QImage img(16, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    f.vignette.setPicture(img);
    EXPECT_EQ(f.vignette.pixels().size(), QSize(16, 8));
    f.vignette.setStretch(true);
    f.vignette.move(0, 50, 40, 40);
    EXPECT_EQ(f.vignette.pixels().size(), QSize(40, 40));
}

namespace
{
class DeuxSurfaces : public Form
{
public:
    DeuxSurfaces() : Form("DeuxSurfaces") {}
    PictureBox feuille{*this, "Feuille"};
    ControlArray<PictureBox> volets{"Strimage", {this, &feuille, &feuille}};
};
} // namespace

TEST(Forms, ArrayMembersDesignedInSeveralContainers)
{
    DeuxSurfaces f;
    f.load();
    EXPECT_EQ(f.volets[0].container(), static_cast<Conteneur*>(&f));
    EXPECT_EQ(f.volets[2].container(), static_cast<Conteneur*>(&f.feuille));
    EXPECT_EQ(f.volets.ubound(), 2);
    EXPECT_FALSE(f.volets.unload(1));
    ASSERT_TRUE(f.volets.load(3));
    EXPECT_EQ(f.volets[3].container(), static_cast<Conteneur*>(&f));
}

TEST(Forms, DefaultInstanceShownAtProgramEndIsHarmless)
{
    // The instance outlives the application object: its end must not touch Qt.
    auto& d = instance<Dialogue>();
    d.ok.setCaption("Fin");
    d.show();
    EXPECT_TRUE(d.isLoaded());
    EXPECT_EQ(&instance<Dialogue>(), &d);
}

TEST(Forms, KeysTheControlLeavesDoNotReachTheFormTwice)
{
    FormEssai f;
    f.show();
    f.setKeyPreview(true);
    int formeBas = 0;
    f.onKeyDown = [&](int&, int) { ++formeBas; };
    QWidget* b = f.bouton.widgetQt();
    b->setFocus();
    taper(b, Qt::Key_Q, "q"); // a button does not use letters: the key travels up
    EXPECT_EQ(formeBas, 1);
    f.setKeyPreview(false);
    taper(b, Qt::Key_Q, "q");
    EXPECT_EQ(formeBas, 1);
}

TEST(Forms, ComboBoxUserChoiceRaisesClick)
{
    FormEssai f;
    f.show();
    f.combo.setStyle(2);
    f.combo.addItem("un");
    f.combo.addItem("deux");
    f.combo.setListIndex(0);
    Journal j;
    suivre(f.combo, j);
    f.combo.onChange = [&] { j("Change"); };
    QWidget* w = f.combo.widgetQt();
    w->setFocus();
    taper(w, Qt::Key_Down, "");
    EXPECT_EQ(j.vider(), "KeyDown,Click,KeyUp");
    EXPECT_EQ(f.combo.listIndex(), 1);
    EXPECT_EQ(f.combo.text(), "deux");
    taper(w, Qt::Key_Down, ""); // already the last entry: nothing changes
    EXPECT_EQ(j.vider(), "KeyDown,KeyUp");
}

// The window manager's title: the caption once given, the application's
// name while the caption is empty or still the form's own name.
TEST(Forms, WindowTitleIsTheCaptionOrTheApplicationNeverTheFormName)
{
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("Tarvo");
    FormEssai f;
    ASSERT_TRUE(f.load());
    const struct {
        const char* legende; // null: never set
        const char* titre;
    } cas[] = {
        {nullptr, "Tarvo"},     {"Recherche", "Recherche"},     {"", "Tarvo"},
        {"FormEssai", "Tarvo"}, {"Fen\xEAtre", "Fen\u00eatre"},
    };
    for (const auto& c : cas) {
        if (c.legende)
            f.setCaption(c.legende);
        EXPECT_EQ(f.fenetreQt()->windowTitle(), QString::fromUtf8(c.titre))
            << (c.legende ? c.legende : "(none)");
    }
    EXPECT_EQ(f.caption(), "Fen\xEAtre"); // the caption itself reads as it was given
    f.unload();
    QCoreApplication::setApplicationName(application);
}

// A long entry in a narrow editable box reads from its start, chosen by the
// program, set as its text or picked in the list: not its last letters.
TEST(Forms, NarrowComboShowsTheStartOfALongEntry)
{
    FormEssai f;
    ASSERT_TRUE(f.load());
    f.combo.move(0, 0, 1590, 330);
    for (const char* t : {"CHECKBOX", "COMMANDBUTTON"})
        f.combo.addItem(t);
    f.show();
    auto* boite = qobject_cast<QComboBox*>(f.combo.widgetQt());
    ASSERT_NE(boite, nullptr);
    ASSERT_NE(boite->lineEdit(), nullptr);
    f.combo.setListIndex(1);
    EXPECT_EQ(boite->lineEdit()->cursorPosition(), 0) << "chosen by the program";
    f.combo.setText("COMMANDBUTTON");
    EXPECT_EQ(boite->lineEdit()->cursorPosition(), 0) << "set as its text";
    f.combo.setListIndex(0);
    boite->activated(1); // a pick in the list
    EXPECT_EQ(boite->lineEdit()->cursorPosition(), 0) << "picked in the list";
}
