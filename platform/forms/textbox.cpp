/*
 * Wraps one of two Qt editors, a QLineEdit or a QPlainTextEdit depending on multi_, behind one set
 * of text and selection calls. The text is held in dernier_ as Windows-1252 bytes, and positions
 * and lengths given to callers count those bytes, so multi-line calls convert to and from Qt's
 * positions. Typing arrives through texteModifie() and code through setText(); both store the new
 * text before raising onChange. Most setters store a field and let appliquerApparence() push it to
 * the widget, while a change of multi_ goes through refaire(), which builds the other editor.
 */
#include "platform/forms/textbox.h"

#include "platform/forms/conteneur.h"
#include "platform/text/cp1252.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

namespace forms
{

namespace
{

// Between the system's CR LF lines and Qt's LF lines.
std::string versSysteme(const QString& t)
{
    QString s = t;
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return cp1252::fromUnicode(s);
}

// The pair is replaced before the lone CR; the other way round, each CR LF would become two line
// breaks.
QString versQt(std::string_view t)
{
    QString s = cp1252::toUnicode(t);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return s;
}

// Positions: the system counts CR LF as two characters.
int versPositionSysteme(const QString& t, int pos)
{
    // Each line feed before pos adds one: in "ab\ncd", Qt's position 3 (the c) is the system's 4.
    return pos + int(t.left(pos).count(u'\n'));
}

// Walks the text until the next character would pass pos. In "ab\ncd", 4 gives 3 (the c), while 3,
// between CR and LF, gives 2, just before the break. A pos past the end gives the text's length.
int versPositionQt(const QString& t, int pos)
{
    int sys = 0;
    for (int i = 0; i < t.size(); ++i) {
        const int pas = t[i] == u'\n' ? 2 : 1;
        if (sys + pas > pos)
            return i;
        sys += pas;
    }
    return int(t.size());
}

} // namespace

void TextBox::reinitialiser()
{
    ligne_ = nullptr;
    zone_ = nullptr;
    dernier_.clear();
    // garder_ is up while refaire() recreates the box: the pointers and the text are cleared, but
    // the settings stay for the new widget.
    if (garder_)
        return;
    multi_ = verrou_ = false;
    barres_ = maximum_ = alignement_ = 0;
    bordure_ = 1;
    motDePasse_.clear();
}

QWidget* TextBox::construireWidget(QWidget* parent)
{
    // A box that waited gets the text it was given meanwhile.
    if (multi_) {
        zone_ = new QPlainTextEdit(parent);
        zone_->setTabChangesFocus(true);
        if (!dernier_.empty())
            zone_->setPlainText(versQt(dernier_));
        // Connected after the waiting text is put in, so that filling a new box raises no Change.
        // The same holds for the one-line box below.
        QObject::connect(zone_, &QPlainTextEdit::textChanged, [this] { texteModifie(); });
        return zone_;
    }
    ligne_ = new QLineEdit(parent);
    if (!dernier_.empty())
        ligne_->setText(cp1252::toUnicode(dernier_));
    QObject::connect(ligne_, &QLineEdit::textChanged, [this] { texteModifie(); });
    return ligne_;
}

void TextBox::refaire()
{
    // A new widget of the other kind, with the same text and settings.
    const std::string texte = dernier_;
    // Everything to be carried over is copied before recreer(), since a reset empties dernier_
    // whatever garder_ says.
    const QRect geo = px_;
    const bool vis = visible_, act = enabled_;
    const std::string tag = this->tag(), info = toolTipText();
    const gdi::Couleur fond = backColor(), encre = foreColor();
    const Font police = font();
    garder_ = true;
    recreer();
    garder_ = false;
    setTag(tag);
    setToolTipText(info);
    setBackColor(fond);
    setForeColor(encre);
    setFont(police);
    setEnabled(act);
    setPixels(geo);
    if (ligne_) {
        QSignalBlocker b(ligne_);
        ligne_->setText(cp1252::toUnicode(texte));
    } else if (zone_) {
        QSignalBlocker b(zone_);
        zone_->setPlainText(versQt(texte));
    }
    // Stored directly, and the widget filled with its signals blocked: the text is the same as
    // before, so no Change is due.
    dernier_ = texte;
    setVisible(vis);
    appliquerApparence();
}

void TextBox::appliquerApparence()
{
    Control::appliquerApparence();
    if (ligne_) {
        ligne_->setReadOnly(verrou_);
        // 32767 is QLineEdit's own default limit; a 0 passed on would let nothing be typed.
        ligne_->setMaxLength(maximum_ > 0 ? maximum_ : 32767);
        // Only whether motDePasse_ is empty counts here; the masking character drawn is the one
        // Qt's style chooses.
        ligne_->setEchoMode(motDePasse_.empty() ? QLineEdit::Normal : QLineEdit::Password);
        ligne_->setFrame(bordure_ == 1);
        ligne_->setAlignment((alignement_ == 1   ? Qt::AlignRight
                              : alignement_ == 2 ? Qt::AlignHCenter
                                                 : Qt::AlignLeft) |
                             Qt::AlignVCenter);
    }
    if (zone_) {
        zone_->setReadOnly(verrou_);
        zone_->setFrameShape(bordure_ == 0     ? QFrame::NoFrame
                             : apparence_ == 0 ? QFrame::Box
                                               : QFrame::StyledPanel);
        zone_->setFrameShadow(apparence_ == 0 ? QFrame::Plain : QFrame::Sunken);
        // barres_ is a pair of bits, 1 for horizontal and 2 for vertical, so 3 shows both.
        zone_->setHorizontalScrollBarPolicy((barres_ & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        zone_->setVerticalScrollBarPolicy((barres_ & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // A horizontal scroll bar turns word wrap off, as in the framework.
        zone_->setLineWrapMode((barres_ & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    }
}

std::string TextBox::texteSysteme() const
{
    if (ligne_)
        return cp1252::fromUnicode(ligne_->text());
    if (zone_)
        return versSysteme(zone_->toPlainText());
    return {};
}

// Runs on the editor's textChanged, so for changes that setText() did not make, as its signals are
// blocked.
void TextBox::texteModifie()
{
    std::string t = texteSysteme();
    // An edit that goes over the limit is undone whole, not cut: with a limit of 10 and 8
    // characters present, pasting 5 leaves the 8. A line break counts as two here.
    if (zone_ && maximum_ > 0 && int(t.size()) > maximum_) {
        // The multi-line box has no length limit of its own.
        QSignalBlocker b(zone_);
        zone_->setPlainText(versQt(dernier_));
        zone_->moveCursor(QTextCursor::End);
        return;
    }
    if (t == dernier_)
        return;
    dernier_ = std::move(t);
    onChange.raise();
}

// Answers from dernier_, so a box whose widget is still waiting to be made can be read without
// making it.
std::string TextBox::text()
{
    assurer();
    return dernier_;
}

void TextBox::setText(std::string_view t)
{
    if (!assurer())
        return;
    std::string nouveau(t);
    // Text from code is cut to the limit, unlike typed text: "abcdefg" with a limit of 5 becomes
    // "abcde".
    if (maximum_ > 0 && int(nouveau.size()) > maximum_)
        nouveau.resize(std::size_t(maximum_));
    if (ligne_) {
        QSignalBlocker b(ligne_);
        ligne_->setText(cp1252::toUnicode(nouveau));
    } else if (zone_) {
        QSignalBlocker b(zone_);
        zone_->setPlainText(versQt(nouveau));
    }
    // Compared after the cut, so text that differs only beyond the limit raises no Change.
    if (nouveau == dernier_)
        return;
    dernier_ = nouveau;
    onChange.raise();
}

int TextBox::selStart()
{
    if (!assurerAvecWidget())
        return 0;
    // QLineEdit gives -1 as the selection start when nothing is selected, hence the cursor
    // position in that case.
    if (ligne_)
        return ligne_->hasSelectedText() ? ligne_->selectionStart() : ligne_->cursorPosition();
    if (zone_) {
        const QTextCursor c = zone_->textCursor();
        return versPositionSysteme(zone_->toPlainText(), c.selectionStart());
    }
    return 0;
}

// Moves the caret and drops any selection; a value outside the text is brought to its nearest end.
void TextBox::setSelStart(int v)
{
    if (!assurerAvecWidget())
        return;
    const int n = int(dernier_.size());
    v = std::clamp(v, 0, n);
    if (ligne_) {
        ligne_->deselect();
        ligne_->setCursorPosition(v);
    } else if (zone_) {
        QTextCursor c = zone_->textCursor();
        c.setPosition(versPositionQt(zone_->toPlainText(), v));
        zone_->setTextCursor(c);
    }
}

int TextBox::selLength()
{
    if (!assurerAvecWidget())
        return 0;
    if (ligne_)
        return int(ligne_->selectedText().size());
    if (zone_) {
        const QTextCursor c = zone_->textCursor();
        const QString t = zone_->toPlainText();
        return versPositionSysteme(t, c.selectionEnd()) - versPositionSysteme(t, c.selectionStart());
    }
    return 0;
}

void TextBox::setSelLength(int v)
{
    if (!assurerAvecWidget())
        return;
    const int debut = selStart();
    // Keeps the selection inside the text: in "hello" from 3, a length of 10 becomes 2.
    v = std::clamp(v, 0, int(dernier_.size()) - debut);
    if (ligne_) {
        ligne_->setSelection(debut, v);
    } else if (zone_) {
        const QString t = zone_->toPlainText();
        QTextCursor c = zone_->textCursor();
        // The first call sets the anchor and the second drags the caret from it. In "ab\r\ncd",
        // start 1 and length 4 become Qt's 1 to 4: the b, the break and the c.
        c.setPosition(versPositionQt(t, debut));
        c.setPosition(versPositionQt(t, debut + v), QTextCursor::KeepAnchor);
        zone_->setTextCursor(c);
    }
}

std::string TextBox::selText()
{
    if (!assurer())
        return {};
    const int d = selStart(), l = selLength();
    // substr() throws when its start lies past the end; a length that runs over is simply cut.
    if (d < 0 || d > int(dernier_.size()))
        return {};
    return dernier_.substr(std::size_t(d), std::size_t(l));
}

// Replaces the selection, or inserts at the caret when there is none. In "abcdef" with start 2 and
// length 3, "XY" gives "abXYf" and the caret at 4. Going through setText() applies the limit and
// raises Change; setSelStart() then clamps the caret if the text was cut.
void TextBox::setSelText(std::string_view t)
{
    if (!assurer())
        return;
    const int d = selStart(), l = selLength();
    std::string nouveau = dernier_;
    nouveau.replace(std::size_t(std::clamp(d, 0, int(nouveau.size()))), std::size_t(std::max(0, l)), t);
    setText(nouveau);
    setSelStart(d + int(t.size()));
}

bool TextBox::multiLine()
{
    assurer();
    return multi_;
}
void TextBox::setMultiLine(bool v)
{
    if (!assurer() || v == multi_)
        return;
    // Set before refaire(), because construireWidget() reads it to choose the editor.
    multi_ = v;
    refaire();
}

int TextBox::scrollBars()
{
    assurer();
    return barres_;
}
void TextBox::setScrollBars(int v)
{
    if (!assurer() || v < 0 || v > 3)
        return;
    barres_ = v;
    appliquerApparence();
}

std::string TextBox::passwordChar()
{
    assurer();
    return motDePasse_;
}
void TextBox::setPasswordChar(std::string_view c)
{
    if (!assurer())
        return;
    // Only the first byte is kept; an empty string turns masking off.
    motDePasse_ = std::string(c.substr(0, 1));
    appliquerApparence();
}

int TextBox::maxLength()
{
    assurer();
    return maximum_;
}
void TextBox::setMaxLength(int v)
{
    if (!assurer() || v < 0)
        return;
    maximum_ = v;
    appliquerApparence();
}

int TextBox::alignment()
{
    assurer();
    return alignement_;
}
void TextBox::setAlignment(int v)
{
    if (!assurer() || v < 0 || v > 2)
        return;
    alignement_ = v;
    appliquerApparence();
}

bool TextBox::locked()
{
    assurer();
    return verrou_;
}
void TextBox::setLocked(bool v)
{
    if (!assurer())
        return;
    verrou_ = v;
    appliquerApparence();
}

int TextBox::borderStyle()
{
    assurer();
    return bordure_;
}
void TextBox::setBorderStyle(int v)
{
    if (!assurer() || v < 0 || v > 1)
        return;
    bordure_ = v;
    appliquerApparence();
}

void TextBox::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<TextBox*>(&modele); m && assurer() && m->assurer()) {
        barres_ = m->barres_;
        maximum_ = m->maximum_;
        alignement_ = m->alignement_;
        bordure_ = m->bordure_;
        verrou_ = m->verrou_;
        motDePasse_ = m->motDePasse_;
        // The editor is changed before the text is copied, and the limit is already in place, so
        // setText() fills the right widget and cuts by the copied limit.
        if (m->multi_ != multi_) {
            multi_ = m->multi_;
            refaire();
        }
        setText(m->dernier_);
    }
    Control::copierReglages(modele);
}

} // namespace forms
