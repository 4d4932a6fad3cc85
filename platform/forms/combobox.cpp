/*
 * Wraps a QComboBox and keeps its own record of the chosen index and of the text, against which
 * each change is compared to decide whether Click or Change is due. Changes made by code run with
 * silence_ raised, so that Qt signals they cause are not taken for the user's, and the record is
 * then brought up to date by hand. The user's choices and typing come in through the activated and
 * textEdited signals.
 */
#include "platform/forms/combobox.h"

#include "platform/forms/listbox.h"
#include "platform/text/cp1252.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace forms
{

namespace
{
// An editable box shows its text from the start, as a chosen entry or a
// text set by the program reads: its line scrolled to the end would show a
// long entry's last letters only. The caret is put back at the end before
// the next key (typing adds to the text as before); a click places it
// where it falls.
constexpr const char* debutmontre = "tarvoDebutMontre";

// Filter on the edit line and its child, so it goes with the line. The property set by
// debutvisible is the only state the two share, kept on the line itself; every path returns false,
// so the line still handles the event.
class CaretFin : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        auto* ligne = qobject_cast<QLineEdit*>(objet);
        if (!ligne || !ligne->property(debutmontre).toBool())
            return false;
        if (e->type() == QEvent::MouseButtonPress)
            ligne->setProperty(debutmontre, false);
        if (e->type() == QEvent::KeyPress) {
            ligne->setProperty(debutmontre, false);
            // The filter runs before the line handles the key, so the typed character lands after
            // the last one.
            ligne->setCursorPosition(int(ligne->text().size()));
        }
        return false;
    }
};

void debutvisible(QComboBox* boite)
{
    if (!boite || !boite->lineEdit())
        return;
    boite->lineEdit()->setCursorPosition(0);
    boite->lineEdit()->setProperty(debutmontre, true);
}

// QComboBox sends no signal when its list opens. The callback runs before the list is shown, so
// entries a handler adds there appear in it.
class BoiteCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> ouverture;
    void showPopup() override
    {
        if (ouverture)
            ouverture();
        QComboBox::showPopup();
    }
};
} // namespace

void ComboBox::reinitialiser()
{
    boite_ = nullptr;
    enordre_ = false;
    dernierIndex_ = nouvelIndex_ = -1;
    dernierTexte_.clear();
    silence_ = 0;
    // During setStyle's remake, style, sorting and lock outlive the reset; the chosen index and
    // text do not.
    if (garder_)
        return;
    style_ = 0;
    trie_ = verrou_ = false;
}

QWidget* ComboBox::construireWidget(QWidget* parent)
{
    auto* b = new BoiteCombo(parent);
    boite_ = b;
    enordre_ = false;
    suivreOrdre(boite_->model(), enordre_);
    b->ouverture = [this] { onDropDown.raise(); };
    boite_->setEditable(style_ != 2);
    // Keeps Qt from adding typed text to the list when Enter is pressed.
    boite_->setInsertPolicy(QComboBox::NoInsert);
    boite_->setMaxVisibleItems(8);
    QObject::connect(boite_, &QComboBox::activated, [this](int i) {
        if (silence_ == 0)
            choixUtilisateur(i);
    });
    if (boite_->lineEdit()) {
        boite_->lineEdit()->clear();
        boite_->lineEdit()->installEventFilter(new CaretFin(boite_->lineEdit()));
        QObject::connect(boite_->lineEdit(), &QLineEdit::textEdited, [this] {
            if (silence_ == 0)
                texteUtilisateur();
        });
    }
    boite_->setCurrentIndex(-1);
    return boite_;
}

void ComboBox::choixUtilisateur(int index)
{
    if (!boite_)
        return;
    dernierTexte_ = cp1252::fromUnicode(boite_->currentText());
    debutvisible(boite_);
    // Picking the entry already chosen refreshes the text but raises no Click. Typing sets
    // dernierIndex_ to -1, so entry 2, some typing, then entry 2 again gives two Clicks.
    if (index == dernierIndex_)
        return;
    dernierIndex_ = index;
    onClick.raise();
}

void ComboBox::texteUtilisateur()
{
    if (!boite_)
        return;
    const std::string t = cp1252::fromUnicode(boite_->currentText());
    if (t == dernierTexte_)
        return;
    dernierTexte_ = t;
    // Typing leaves no entry chosen.
    dernierIndex_ = -1;
    {
        ++silence_;
        // Setting the index to -1 empties the edit line, so the typed text and the caret are kept
        // aside and put back.
        const QString garde = boite_->currentText();
        const int curseur = boite_->lineEdit()->cursorPosition();
        boite_->setCurrentIndex(-1);
        boite_->setEditText(garde);
        boite_->lineEdit()->setCursorPosition(curseur);
        --silence_;
    }
    onChange.raise();
}

void ComboBox::appliquerApparence()
{
    Control::appliquerApparence();
    if (boite_ && boite_->lineEdit())
        boite_->lineEdit()->setReadOnly(verrou_);
}

bool ComboBox::indexValide(int index)
{
    // False also when no widget was built, so callers need no null test of their own.
    return boite_ && index >= 0 && index < boite_->count();
}

void ComboBox::addItem(std::string_view texte, int index)
{
    if (!assurer() || !boite_)
        return;
    const int n = boite_->count();
    // A sorted box ignores the index given. Otherwise a negative index appends and one past the
    // end is refused: with 3 entries, 3 still appends and 4 does nothing.
    if (trie_) {
        index = positionTriee(n, texte, enordre_, [this](int i, std::string& tampon) -> std::string_view {
            // The converted text is a temporary; held in tampon, it outlives the callback, as the
            // returned view needs.
            tampon = cp1252::fromUnicode(boite_->itemText(i));
            return tampon;
        });
    } else if (index < 0) {
        index = n;
    } else if (index > n) {
        return;
    }
    ++silence_;
    const QString garde = boite_->currentText();
    // Put in its place, the entry leaves a list in order as it was.
    const bool enordre = trie_ && enordre_;
    boite_->insertItem(index, cp1252::toUnicode(texte), 0);
    enordre_ = enordre;
    // Qt chooses the first entry put into an empty list by itself. Where nothing was chosen, that
    // is undone and the field's text restored.
    if (dernierIndex_ < 0) {
        boite_->setCurrentIndex(-1);
        if (boite_->isEditable())
            boite_->setEditText(garde);
    }
    --silence_;
    nouvelIndex_ = index;
    // Read back from Qt, which follows the chosen entry as it moves: with entry 1 chosen, an
    // insertion at 0 makes it 2.
    dernierIndex_ = boite_->currentIndex();
}

void ComboBox::addItems(const std::vector<std::string>& textes)
{
    if (trie_) {
        for (const std::string& t : textes)
            addItem(t);
        return;
    }
    if (textes.empty() || !assurer() || !boite_)
        return;
    const QStringList liste = cp1252::toUnicode(textes);
    ++silence_;
    const QString garde = boite_->currentText();
    const int n = boite_->count();
    // These entries carry no data, where addItem stores 0; itemData reads both as 0.
    boite_->insertItems(n, liste);
    if (dernierIndex_ < 0) {
        boite_->setCurrentIndex(-1);
        if (boite_->isEditable())
            boite_->setEditText(garde);
    }
    --silence_;
    // The last one added: 2 texts after 3 entries give 4.
    nouvelIndex_ = n + static_cast<int>(liste.size()) - 1;
    dernierIndex_ = boite_->currentIndex();
}

void ComboBox::removeItem(int index)
{
    if (!assurer() || !indexValide(index))
        return;
    ++silence_;
    boite_->removeItem(index);
    // Qt would choose a neighbour of the removed entry; here losing the chosen entry leaves no
    // choice and no text. Removing one above it only shifts the index, from 3 to 2 for instance.
    if (index == dernierIndex_) {
        boite_->setCurrentIndex(-1);
        dernierTexte_.clear();
        if (boite_->isEditable())
            boite_->setEditText(QString());
    }
    --silence_;
    dernierIndex_ = boite_->currentIndex();
}

void ComboBox::clear()
{
    if (!assurer() || !boite_)
        return;
    ++silence_;
    boite_->clear();
    if (boite_->isEditable())
        boite_->setEditText(QString());
    --silence_;
    dernierIndex_ = nouvelIndex_ = -1;
    dernierTexte_.clear();
}

std::string ComboBox::list(int index)
{
    if (!assurer() || !indexValide(index))
        return {};
    return cp1252::fromUnicode(boite_->itemText(index));
}

void ComboBox::setList(int index, std::string_view texte)
{
    if (!assurer() || !indexValide(index))
        return;
    ++silence_;
    boite_->setItemText(index, cp1252::toUnicode(texte));
    --silence_;
}

int ComboBox::listCount()
{
    return assurer() && boite_ ? boite_->count() : 0;
}

int ComboBox::listIndex()
{
    assurer();
    return dernierIndex_;
}

void ComboBox::setListIndex(int index)
{
    if (!assurer() || !boite_ || index < -1 || index >= boite_->count())
        return;
    ++silence_;
    boite_->setCurrentIndex(index);
    if (index < 0 && boite_->isEditable())
        boite_->setEditText(QString());
    debutvisible(boite_);
    --silence_;
    dernierTexte_ = cp1252::fromUnicode(boite_->currentText());
    // After typing, dernierIndex_ is already -1, so setting -1 empties the field and raises
    // nothing.
    if (index == dernierIndex_)
        return;
    // Recorded before Click, so a handler reads the new choice, and one that sets the same index
    // again stops at the test above.
    dernierIndex_ = index;
    onClick.raise();
}

std::string ComboBox::text()
{
    assurer();
    return dernierTexte_;
}

void ComboBox::setText(std::string_view t)
{
    if (!assurer() || !boite_)
        return;
    // The first entry that matches without regard to case is chosen; without a match the choice
    // stays. The other styles, below, want an exact match and take the last: with A, B, A, the
    // text A gives index 2.
    if (style_ == 2) {
        for (int i = 0; i < boite_->count(); ++i)
            if (cp1252::equalsNoCase(cp1252::fromUnicode(boite_->itemText(i)), t)) {
                setListIndex(i);
                return;
            }
        return;
    }
    ++silence_;
    // The last entry of that text (entries are all code-page texts, so
    // they compare as they read in Unicode).
    const QString u = cp1252::toUnicode(t);
    int trouve = boite_->count() - 1;
    while (trouve >= 0 && boite_->itemText(trouve) != u)
        --trouve;
    boite_->setCurrentIndex(trouve);
    // Set after the index, which would leave the field empty when no entry has this text.
    boite_->setEditText(u);
    debutvisible(boite_);
    --silence_;
    dernierIndex_ = trouve;
    if (dernierTexte_ == t)
        return;
    dernierTexte_ = std::string(t);
    onChange.raise();
}

int ComboBox::itemData(int index)
{
    if (!assurer() || !indexValide(index))
        return 0;
    return boite_->itemData(index).toInt();
}

void ComboBox::setItemData(int index, int valeur)
{
    if (assurer() && indexValide(index))
        boite_->setItemData(index, valeur);
}

int ComboBox::newIndex()
{
    assurer();
    return nouvelIndex_;
}
bool ComboBox::sorted()
{
    assurer();
    return trie_;
}
void ComboBox::setSorted(bool v)
{
    if (assurer())
        trie_ = v;
}
int ComboBox::style()
{
    assurer();
    return style_;
}

void ComboBox::setStyle(int v)
{
    if (!assurer() || v < 0 || v > 2 || v == style_ || !boite_)
        return;
    // Remake the box with the same entries and settings.
    std::vector<std::pair<QString, QVariant>> entrees;
    for (int i = 0; i < boite_->count(); ++i)
        entrees.emplace_back(boite_->itemText(i), boite_->itemData(i));
    const QRect geo = px_;
    const bool vis = visible_;
    const std::string tag = this->tag();
    // creer reads style_ when it builds the box and garder_ when it resets the fields, so both are
    // set before it. It also resets tag, place and visibility, hence the copies above.
    style_ = v;
    garder_ = true;
    creer();
    garder_ = false;
    setTag(tag);
    setPixels(geo);
    ++silence_;
    for (const auto& [t, d] : entrees)
        boite_->addItem(t, d);
    // Undoes Qt's own choice of the first entry added, to agree with the record creer has reset.
    boite_->setCurrentIndex(-1);
    --silence_;
    setVisible(vis);
}

bool ComboBox::locked()
{
    assurer();
    return verrou_;
}
void ComboBox::setLocked(bool v)
{
    if (!assurer())
        return;
    verrou_ = v;
    appliquerApparence();
}

void ComboBox::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<ComboBox*>(&modele); m && assurer() && m->assurer()) {
        trie_ = m->trie_;
        verrou_ = m->verrou_;
        // Comes before the base class copies its part: the remake resets the enabled state, the
        // tooltip and the look, which Control::copierReglages then sets.
        setStyle(m->style_);
    }
    Control::copierReglages(modele);
}

} // namespace forms
