/*
 * Builds Qt preview widgets for the list elements and dresses them from the values each element
 * stores. `construireinterieur` makes the widget, `valeursinitiales` sets the fields, and `cles`
 * ties the same fields to their saved names. `appliquerinterieur` pushes the fields onto the
 * widget. The widget is disabled, so each apply also copies its enabled colours over the disabled
 * ones.
 */
#include "designer/elementsliste.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>

namespace designer
{

namespace
{

using V = controls::SacProprietes::Valeur;

constexpr long long fondliste = 0xEEEEEE; // the surface's own background

// The inner control is disabled for good: it shows in its enabled colours.
void sansgris(QWidget& w)
{
    QPalette p = w.palette();
    // Copies each role from the Active group to the Disabled one, as they are now; a colour set
    // later needs another call.
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = QPalette::ColorRole(r);
        p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    }
    w.setPalette(p);
}

} // namespace

// ---- The frame of the list elements.

QWidget* ElementListe::construireWidget(QWidget* parent)
{
    // The base call comes first: `interieur_` is read only after it, and may be null.
    QWidget* hote = ElementTexte::construireWidget(parent);
    if (interieur_)
        interieur_->setEnabled(false);
    return hote;
}

// Names `ControleUtilisateur` directly, so no focus handling of `ElementTexte` runs and nothing
// there can enable the inner control again.
bool ElementListe::evenementWidget(QEvent* e)
{
    // No focus states: the inner control stays disabled.
    return ControleUtilisateur::evenementWidget(e);
}

// ---- ITDriveListbox.

ITDriveListbox::ITDriveListbox(forms::Conteneur& conteneur, std::string nom, int index)
    : ElementListe(conteneur, std::move(nom), index)
{
}

std::vector<ElementTexte::Cle> ITDriveListbox::cles()
{
    // Each key points at either a text field or a number field, the other pointer being null. The
    // pointers lead into this element, so the list must not outlive it.
    return {
        {"ToolTipText1", &ToolTipText1_, nullptr, V(std::string())},
        {"Tag", &Tag_, nullptr, V(std::string("0:0"))},
        {"BackColor", nullptr, &BackColor_, V(fondliste)},
        {"ForeColor", nullptr, &ForeColor_, V(0LL)},
        {"FontName", &FontName_, nullptr, V(std::string("Arial"))},
        {"FontSize", nullptr, &FontSize_, V(9LL)},
        {"Appearance", nullptr, &Appearance_, V(0LL)},
    };
}

void ITDriveListbox::valeursinitiales()
{
    ElementTexte::valeursinitiales();
    ToolTipText1_.clear();
    Tag_ = "0:0";
    Appearance_ = 0;
}

QWidget* ITDriveListbox::construireinterieur(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    for (const chemins::Lecteur& l : chemins::lecteurs())
        c->addItem(cp1252::toUnicode(std::string(1, cp1252::lower(l.lettre)) + ":"));
    // With no drive to list, -1 leaves the box without a selection.
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    return c;
}

// The order matters: colours go on before `sansgris`, which copies them, and the font before the
// height, which follows from it.
void ITDriveListbox::appliquerinterieur()
{
    auto* c = static_cast<QComboBox*>(interieur_);
    appliquerpolice(*c);
    // The drive list takes the low 16 bits of the look: 0 flat, 1 sunken.
    const auto look = int16_t(Appearance_);
    // A stored 65537 (0x10001) has low bits 1 and gives a frame; 7 leaves the frame as it was. The
    // stored value is not changed.
    if (look == 0 || look == 1)
        c->setFrame(look == 1);
    appliquercouleurs(*c, true);
    sansgris(*c);
    prendrehauteur(*c);
    c->update();
}

// ---- ITListViewList and ITTreeView.

std::vector<ElementTexte::Cle> ITVue::cles()
{
    return {
        {"ToolTipText", &ToolTipText_, nullptr, V(std::string())},
        {"Tag", &Tag_, nullptr, V(std::string("0:0"))},
        {"FontName", &FontName_, nullptr, V(std::string("Arial"))},
        {"FontSize", nullptr, &FontSize_, V(9LL)},
        {"Icones", nullptr, &Icones_, V(0LL)},
        {"BorderStyle", nullptr, &Borderstyle_, V(1LL)},
    };
}

void ITVue::valeursinitiales()
{
    ElementTexte::valeursinitiales();
    ToolTipText_.clear();
    Tag_ = "0:0";
    Icones_ = 0;
    Borderstyle_ = 1;
}

void ITVue::appliquerinterieur()
{
    // The cast holds because both view types build a `QTreeWidget`; a new subclass must do the
    // same.
    auto* v = static_cast<QTreeWidget*>(interieur_);
    appliquerpolice(*v);
    // Any other value keeps the current frame: 2 set after 0 still shows none.
    if (Borderstyle_ == 0 || Borderstyle_ == 1)
        v->setFrameShape(Borderstyle_ == 1 ? QFrame::Box : QFrame::NoFrame);
    sansgris(*v);
    // The search is recursive, so the viewport and header are recoloured along with the view.
    for (QWidget* w : v->findChildren<QWidget*>())
        sansgris(*w);
    v->update();
}

ITListViewList::ITListViewList(forms::Conteneur& conteneur, std::string nom, int index)
    : ITVue(conteneur, std::move(nom), index)
{
}

QWidget* ITListViewList::construireinterieur(QWidget* parent)
{
    // A report list: a header of three empty columns over an empty list.
    auto* v = new QTreeWidget(parent);
    v->setRootIsDecorated(false);
    v->setColumnCount(3);
    // Without the empty labels Qt would show the column numbers 1, 2 and 3.
    v->setHeaderLabels({QString(), QString(), QString()});
    v->header()->setDefaultSectionSize(60);
    return v;
}

ITTreeView::ITTreeView(forms::Conteneur& conteneur, std::string nom, int index)
    : ITVue(conteneur, std::move(nom), index)
{
}

// The run-time tree's widget settings, with a few sample nodes opened so
// that the element reads as a tree.
QWidget* ITTreeView::construireinterieur(QWidget* parent)
{
    auto* v = new QTreeWidget(parent);
    v->setHeaderHidden(true);
    v->setColumnCount(1);
    v->setRootIsDecorated(true);
    v->setUniformRowHeights(true);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Items made with a parent belong to it, so the view frees the whole tree.
    auto* racine = new QTreeWidgetItem(v, {QStringLiteral("Racine")});
    for (const char* texte : {"N\u0153ud 1", "N\u0153ud 2"})
        new QTreeWidgetItem(racine, {QString::fromUtf8(texte)});
    new QTreeWidgetItem(v, {QStringLiteral("Autre racine")});
    v->expandItem(racine);
    return v;
}

// The base sets a plain box for 1, so the styled panel must come after it; for 0 the base's result
// stands.
void ITTreeView::appliquerinterieur()
{
    ITVue::appliquerinterieur();
    // The run-time tree's border.
    if (Borderstyle_ == 1)
        static_cast<QTreeWidget*>(interieur_)->setFrameShape(QFrame::StyledPanel);
}

} // namespace designer
