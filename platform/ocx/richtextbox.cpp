/*
 * Puts a QTextEdit behind a control whose callers count positions in text with CR LF line ends,
 * while Qt counts one separator per paragraph; versSysteme and versQt translate between the two.
 * dernier_ holds the plain text as callers see it, and contenuModifie refreshes it and raises
 * onChange when it differs. Methods that change the content silence the view, edit through a
 * cursor or a new document, then call contenuModifie once. Format setters silence the view as well
 * but leave the text alone, so they skip that call. Settings live in fields that
 * appliquerApparence puts on the widget.
 */
#include "platform/ocx/richtextbox.h"

#include "platform/fs/fichiers.h"
#include "platform/ocx/mise_en_page.h"
#include "platform/ocx/rtf_ecrivain.h"
#include "platform/ocx/rtf_formats.h"
#include "platform/ocx/rtf_lecteur.h"
#include "platform/text/cp1252.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QUrl>
#include <cmath>
#include <memory>

namespace ocx
{

namespace
{

int twips(double pixels)
{
    // Rounded rather than cut, so that a distance a setter divided into pixels reads back as the
    // same number of twips.
    return int(std::lround(pixels * rtf::twipsParPixel));
}

QString familleEffective(const QTextCharFormat& f, const QTextDocument& doc)
{
    // Text without a family of its own shows in the document's default font, so that name is the
    // answer.
    const QStringList familles = f.fontFamilies().toStringList();
    return familles.isEmpty() ? doc.defaultFont().family() : familles.first();
}

double tailleEffective(const QTextCharFormat& f, const QTextDocument& doc)
{
    // fontPointSize() answers 0 for a format that sets no size, hence the test of the property
    // first.
    return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize()
                                                     : rtf::pointsPolice(doc.defaultFont());
}

// The edit window: copies and pastes carry rich text as RTF, so that
// formats go from one box to another and come in from other programs.
class ZoneRiche : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override
    {
        // Qt's own mime data answers a fixed list of formats: a plain one
        // takes its text and HTML beside the RTF.
        std::unique_ptr<QMimeData> qt(QTextEdit::createMimeDataFromSelection());
        auto* m = new QMimeData;
        m->setText(qt->text());
        m->setHtml(qt->html());
        const QTextCursor c = textCursor();
        const QByteArray rtf =
            QByteArray::fromStdString(rtf::ecrire(*document(), c.selectionStart(), c.selectionEnd()));
        // The same bytes go under both names, because a receiving program may look for just one of
        // them; insertFromMimeData below takes either.
        m->setData(QStringLiteral("text/rtf"), rtf);
        m->setData(QStringLiteral("application/rtf"), rtf);
        return m;
    }

    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        // An offer of HTML alone is turned down; it needs RTF or text beside it.
        return source->hasFormat(QStringLiteral("text/rtf")) ||
               source->hasFormat(QStringLiteral("application/rtf")) || source->hasText();
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        for (const QString& sorte : {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")}) {
            if (!source->hasFormat(sorte))
                continue;
            const QByteArray rtf = source->data(sorte);
            // Data that carries an RTF name but does not look like RTF is passed over; the second
            // name is tried, then the plain text.
            if (!rtf::estRtf(std::string_view(rtf.constData(), std::size_t(rtf.size()))))
                continue;
            // textCursor() gives a copy, so the view's caret moves past the pasted text only once
            // the copy is handed back.
            QTextCursor c = textCursor();
            rtf::inserer(std::string_view(rtf.constData(), std::size_t(rtf.size())), c);
            setTextCursor(c);
            ensureCursorVisible();
            return;
        }
        QTextEdit::insertFromMimeData(source); // plain text (rich HTML is refused)
    }
};

} // namespace

void RichTextBox::reinitialiser()
{
    // Until construireWidget runs again the null pointer makes the position and text helpers
    // answer 0 or empty text.
    zone_ = nullptr;
    dernier_.clear();
    fichier_.clear();
    verrou_ = false;
    masquer_ = true;
    barres_ = marge_ = 0;
    bordure_ = 1;
}

QWidget* RichTextBox::construireWidget(QWidget* parent)
{
    zone_ = new ZoneRiche(parent);
    zone_->setAcceptRichText(false); // pasted HTML would bring what RTF cannot keep
    zone_->setTabChangesFocus(false);
    zone_->document()->setDocumentMargin(2);
    // Qt emits textChanged for changes of format too; contenuModifie lets through just those that
    // alter the text.
    QObject::connect(zone_, &QTextEdit::textChanged, [this] { contenuModifie(); });
    QObject::connect(zone_, &QTextEdit::cursorPositionChanged, [this] { onSelChange.raise(); });
    // Reports a selection that now covers something; a selection that is dropped is left to the
    // caret's signal above.
    QObject::connect(zone_, &QTextEdit::selectionChanged, [this] {
        if (zone_ && zone_->textCursor().hasSelection())
            onSelChange.raise();
    });
    return zone_;
}

void RichTextBox::appliquerApparence()
{
    Control::appliquerApparence();
    if (!zone_)
        return;
    // Read-only stops the user's typing and pasting; the setters here edit through the document
    // and still work on a locked box.
    zone_->setReadOnly(verrou_);
    zone_->setFrameShape(bordure_ == 0     ? QFrame::NoFrame
                         : apparence_ == 0 ? QFrame::Box
                                           : QFrame::StyledPanel);
    zone_->setFrameShadow(apparence_ == 0 ? QFrame::Plain : QFrame::Sunken);
    // barres_ is a pair of bits: 1 horizontal, 2 vertical, so 3 gives both and 0 neither.
    zone_->setHorizontalScrollBarPolicy((barres_ & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    zone_->setVerticalScrollBarPolicy((barres_ & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (marge_ > 0) {
        zone_->setLineWrapMode(QTextEdit::FixedPixelWidth);
        // The margin is in twips; one of less than a pixel would be cut to a wrap width of 0, so 1
        // is the least.
        zone_->setLineWrapColumnOrWidth(std::max(1, int(marge_ / rtf::twipsParPixel)));
    } else {
        zone_->setLineWrapMode(QTextEdit::WidgetWidth);
    }
    QPalette pal = zone_->palette();
    // The selection is hidden by painting it, while the box lacks the focus, with the background
    // and text colours of unselected text. To show it, the colours of the focused state are
    // copied; that group is not altered here, so the setting can be switched back and forth.
    if (!masquer_)
        pal.setColor(QPalette::Inactive, QPalette::Highlight,
                     pal.color(QPalette::Active, QPalette::Highlight));
    else
        pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Inactive, QPalette::Base));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 masquer_ ? pal.color(QPalette::Inactive, QPalette::Text)
                          : pal.color(QPalette::Active, QPalette::HighlightedText));
    zone_->setPalette(pal);
}

// --- positions and text ---

QString RichTextBox::texteBrut() const
{
    QString t;
    if (!zone_)
        return t;
    for (QTextBlock b = zone_->document()->begin(); b.isValid(); b = b.next()) {
        if (b != zone_->document()->begin())
            t += QStringLiteral("\r\n");
        QString ligne = b.text();
        // One character stands for one character in both replacements (line break and embedded
        // object), so the indexes of this text agree with the positions versSysteme computes.
        ligne.replace(QChar(0x2028), QChar(0x0B)).replace(QChar::ObjectReplacementCharacter, u' ');
        t += ligne;
    }
    return t;
}

int RichTextBox::versSysteme(int positionQt) const
{
    if (!zone_)
        return 0;
    // Each earlier paragraph end is one character in Qt and two in the callers' text. With
    // paragraphs "ab" and "c", c is at 3 in Qt, in block 1, so 3 + 1 = 4, its index in "ab\r\nc".
    return positionQt + zone_->document()->findBlock(positionQt).blockNumber();
}

int RichTextBox::versQt(int positionSysteme) const
{
    // The inverse of versSysteme: `debut` is where the current paragraph starts in the callers'
    // count. For position 4 in "ab\r\nc", the first paragraph covers 0 to 2, `debut` moves on by 2
    // + 2 to 4, and the second paragraph answers its own Qt start, 3.
    if (!zone_)
        return 0;
    const QTextDocument* doc = zone_->document();
    int debut = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const int longueur = b.length() - 1; // without the separator
        if (positionSysteme <= debut + longueur)
            return b.position() + std::max(0, positionSysteme - debut);
        // A position past the end of the text becomes the end of the last paragraph.
        if (!b.next().isValid())
            return b.position() + longueur;
        // Position 3 in "ab\r\nc" has no place of its own in Qt; it falls back to 2, the end of
        // "ab".
        if (positionSysteme == debut + longueur + 1)
            return b.position() + longueur; // between CR and LF
        debut += longueur + 2;
    }
    return std::max(0, doc->characterCount() - 1);
}

QTextCursor RichTextBox::curseur() const
{
    // A copy of the view's cursor: moving it changes nothing on screen until setTextCursor, but
    // inserting through it edits the shown document at once.
    return zone_ ? zone_->textCursor() : QTextCursor();
}

void RichTextBox::contenuModifie()
{
    QString t = texteBrut();
    if (t == dernier_)
        return;
    // Stored before the event: a handler that reads text() gets the new text, and one that sets
    // the same text again ends at the comparison above instead of looping.
    dernier_ = std::move(t);
    onChange.raise();
}

QTextDocument* RichTextBox::document()
{
    // The pointer holds until the next setTextRTF that reads its input, which replaces the
    // document and deletes this one.
    return assurerAvecWidget() && zone_ ? zone_->document() : nullptr;
}

std::string RichTextBox::text()
{
    if (!assurerAvecWidget())
        return {};
    // Served from dernier_, not from the view, so code that edits the document with signals
    // blocked must call contenuModifie or this answer goes stale.
    return cp1252::fromUnicode(dernier_);
}

void RichTextBox::setText(std::string_view t)
{
    if (!assurerAvecWidget() || !zone_)
        return;
    QString s = cp1252::toUnicode(t);
    // CR LF goes first: turning lone CRs into line ends before it would make two paragraphs of
    // each pair. The last replacement is the reverse of the one in texteBrut, so a line break
    // inside a paragraph survives the round trip.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\r', u'\n')
        .replace(QChar(0x0B), QChar(0x2028));
    {
        // Also keeps the caret's jump to the start from raising onSelChange. The block ends before
        // contenuModifie, which reports the change.
        QSignalBlocker b(zone_);
        zone_->setPlainText(s);
    }
    contenuModifie();
}

std::string RichTextBox::textRTF()
{
    if (!assurerAvecWidget() || !zone_)
        return {};
    return rtf::ecrire(*zone_->document());
}

void RichTextBox::setTextRTF(std::string_view rtf, const Retouche& retouche)
{
    if (!assurerAvecWidget() || !zone_)
        return;
    {
        QSignalBlocker b(zone_);
        // Read into a document of its own, set up as the shown one, that
        // the view then takes whole: read into the shown document, a long
        // text was laid out as it went in and again as the caret went back
        // to its start, and again at each change of its formats.
        QTextDocument* ancien = zone_->document();
        // The view is made the parent, which lets a later call recognise, by that parent, a
        // document it has to delete itself.
        auto neuf = std::make_unique<QTextDocument>(zone_);
        neuf->setDefaultFont(ancien->defaultFont());
        neuf->setDefaultStyleSheet(ancien->defaultStyleSheet());
        neuf->setDefaultTextOption(ancien->defaultTextOption());
        neuf->setDocumentMargin(ancien->documentMargin());
        neuf->setIndentWidth(ancien->indentWidth());
        neuf->setUseDesignMetrics(ancien->useDesignMetrics());
        neuf->setMaximumBlockCount(ancien->maximumBlockCount());
        neuf->setUndoRedoEnabled(ancien->isUndoRedoEnabled());
        if (rtf::lire(rtf, *neuf)) {
            // Runs while the document is still off screen, so its changes cost no layout in the
            // view; it gets only a document that was read.
            if (retouche)
                retouche(*neuf);
            // Qt keeps the caret's width with the document's layout, so it is read before the swap
            // and given to the new document after it.
            const int largeur = zone_->cursorWidth();
            // setDocument may delete the old document; the guarded pointer then turns null and
            // prevents a second delete.
            const QPointer<QTextDocument> garde(ancien);
            zone_->setDocument(neuf.release());
            zone_->setCursorWidth(largeur);
            // The view's first document goes with its text control; one
            // made here goes now.
            if (garde && garde->parent() == zone_)
                delete garde.data();
        } else {
            // The text could not be read as a whole document: the unused one is freed with its
            // unique_ptr, and the input is inserted into the emptied box instead.
            zone_->clear();
            QTextCursor c(zone_->document());
            rtf::inserer(rtf, c);
        }
        zone_->moveCursor(QTextCursor::Start);
    }
    contenuModifie();
}

// --- selection ---

int RichTextBox::selStart()
{
    if (!assurerAvecWidget() || !zone_)
        return 0;
    return versSysteme(curseur().selectionStart());
}

void RichTextBox::setSelStart(int v)
{
    if (!assurerAvecWidget() || !zone_)
        return;
    QTextCursor c = curseur();
    // Moves caret and anchor together, so any selection collapses; setSelLength then extends it
    // from here. Signals are not blocked, so onSelChange is raised when the caret moves.
    c.setPosition(versQt(std::max(0, v)));
    zone_->setTextCursor(c);
}

int RichTextBox::selLength()
{
    if (!assurerAvecWidget() || !zone_)
        return 0;
    const QTextCursor c = curseur();
    // Both ends are converted separately, since a paragraph end inside the selection counts 2: all
    // of "ab\r\nc" gives 5, where Qt counts 4.
    return versSysteme(c.selectionEnd()) - versSysteme(c.selectionStart());
}

void RichTextBox::setSelLength(int v)
{
    if (!assurerAvecWidget() || !zone_)
        return;
    const int debut = selStart();
    QTextCursor c = curseur();
    c.setPosition(versQt(debut));
    // A negative length selects nothing. An end between CR and LF is pulled back: on "ab\r\nc",
    // start 0 and length 3 select "ab", and selLength then answers 2.
    c.setPosition(versQt(debut + std::max(0, v)), QTextCursor::KeepAnchor);
    zone_->setTextCursor(c);
}

std::string RichTextBox::selText()
{
    if (!assurerAvecWidget() || !zone_)
        return {};
    const int d = selStart(), l = selLength();
    // Start and length are in the callers' count, which is also how dernier_ is indexed, so a
    // paragraph end comes out as CR LF.
    return cp1252::fromUnicode(QStringView(dernier_).mid(d, l));
}

void RichTextBox::setSelText(std::string_view t)
{
    if (!assurerAvecWidget() || !zone_)
        return;
    QString s = cp1252::toUnicode(t);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QTextCursor c = curseur();
    {
        QSignalBlocker b(zone_);
        // Replaces the selection if there is one; each line feed starts a new paragraph. The caret
        // ends after the inserted text.
        c.insertText(s);
        zone_->setTextCursor(c);
    }
    contenuModifie();
}

std::string RichTextBox::selRTF()
{
    if (!assurerAvecWidget() || !zone_)
        return {};
    const QTextCursor c = curseur();
    return rtf::ecrire(*zone_->document(), c.selectionStart(), c.selectionEnd());
}

void RichTextBox::setSelRTF(std::string_view rtf)
{
    if (!assurerAvecWidget() || !zone_)
        return;
    QTextCursor c = curseur();
    {
        QSignalBlocker b(zone_);
        rtf::inserer(rtf, c);
        zone_->setTextCursor(c);
    }
    contenuModifie();
}

// --- character formats ---

template <class F>
auto RichTextBox::lireCaracteres(F extraire)
    -> std::optional<decltype(extraire(std::declval<QTextCharFormat>()))>
{
    using T = decltype(extraire(std::declval<QTextCharFormat>()));
    // Answers the value shared by the selected characters, or nothing when they differ. The type
    // that `extraire` returns must be comparable with ==.
    if (!assurerAvecWidget() || !zone_)
        return std::nullopt;
    const QTextCursor c = curseur();
    // Without a selection the caret's own format is read, the one that typing would take.
    if (!c.hasSelection())
        return extraire(c.charFormat());
    std::optional<T> valeur;
    const int debut = c.selectionStart(), fin = c.selectionEnd();
    for (QTextBlock b = zone_->document()->findBlock(debut); b.isValid() && b.position() < fin;
         b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            // The first block may hold fragments outside the selection. For a selection from 3 to
            // 5, a fragment from 0 to 3 merely touches it and must not count as a differing
            // format.
            if (fr.position() + fr.length() <= debut || fr.position() >= fin)
                continue;
            const T v = extraire(fr.charFormat());
            if (valeur && !(*valeur == v))
                return std::nullopt;
            valeur = v;
        }
    }
    // A selection that covers just paragraph ends has no fragment at all; the cursor's format
    // stands in.
    if (!valeur)
        return extraire(c.charFormat());
    return valeur;
}

void RichTextBox::mergerCaracteres(const QTextCharFormat& f)
{
    if (!assurerAvecWidget() || !zone_)
        return;
    QSignalBlocker b(zone_);
    // Merging changes only the properties set in `f`, so bold text made italic stays bold. With
    // nothing selected it applies to the text typed next.
    zone_->mergeCurrentCharFormat(f);
}

std::optional<bool> RichTextBox::selBold()
{
    // Weights from DemiBold up count as bold, so a semi-bold and a bold word selected together
    // answer true, not mixed.
    return lireCaracteres([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; });
}
void RichTextBox::setSelBold(bool v)
{
    QTextCharFormat f;
    f.setFontWeight(v ? QFont::Bold : QFont::Normal);
    mergerCaracteres(f);
}

std::optional<bool> RichTextBox::selItalic()
{
    return lireCaracteres([](const QTextCharFormat& f) { return f.fontItalic(); });
}
void RichTextBox::setSelItalic(bool v)
{
    QTextCharFormat f;
    f.setFontItalic(v);
    mergerCaracteres(f);
}

std::optional<bool> RichTextBox::selUnderline()
{
    return lireCaracteres([](const QTextCharFormat& f) { return f.fontUnderline(); });
}
void RichTextBox::setSelUnderline(bool v)
{
    QTextCharFormat f;
    f.setFontUnderline(v);
    mergerCaracteres(f);
}

std::optional<bool> RichTextBox::selStrikeThru()
{
    return lireCaracteres([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}
void RichTextBox::setSelStrikeThru(bool v)
{
    QTextCharFormat f;
    f.setFontStrikeOut(v);
    mergerCaracteres(f);
}

std::optional<std::string> RichTextBox::selFontName()
{
    // Checked here as well as in lireCaracteres, because the document is dereferenced before that
    // call.
    if (!assurerAvecWidget() || !zone_)
        return std::nullopt;
    const QTextDocument& doc = *zone_->document();
    return lireCaracteres(
        [&](const QTextCharFormat& f) { return cp1252::fromUnicode(familleEffective(f, doc)); });
}
void RichTextBox::setSelFontName(std::string_view nom)
{
    // An empty name is ignored and leaves the font as it is.
    if (nom.empty())
        return;
    QTextCharFormat f;
    f.setFontFamilies(QStringList{cp1252::toUnicode(nom)});
    mergerCaracteres(f);
}

std::optional<double> RichTextBox::selFontSize()
{
    if (!assurerAvecWidget() || !zone_)
        return std::nullopt;
    const QTextDocument& doc = *zone_->document();
    return lireCaracteres([&](const QTextCharFormat& f) { return tailleEffective(f, doc); });
}
void RichTextBox::setSelFontSize(double points)
{
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(points >= 1 && points <= 1638))
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergerCaracteres(f);
}

std::optional<gdi::Couleur> RichTextBox::selColor()
{
    if (!assurerAvecWidget() || !zone_)
        return std::nullopt;
    const gdi::Couleur defaut = foreColor();
    return lireCaracteres([&](const QTextCharFormat& f) -> gdi::Couleur {
        // Text without a colour of its own shows in the control's ForeColor; answering that lets
        // it match text coloured the same explicitly.
        if (!f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush)
            return defaut;
        const QColor c = f.foreground().color();
        return gdi::RGB(c.red(), c.green(), c.blue());
    });
}
void RichTextBox::setSelColor(gdi::Couleur c)
{
    QTextCharFormat f;
    f.setForeground(gdi::versQColor(c));
    mergerCaracteres(f);
}

std::optional<int> RichTextBox::selCharOffset()
{
    return lireCaracteres([](const QTextCharFormat& f) {
        // The exact distance in twips, when setSelCharOffset stored one. Raised or lowered text
        // without it answers a fixed 60 or -60.
        if (f.hasProperty(rtf::proprieteDecalage))
            return f.intProperty(rtf::proprieteDecalage);
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            return 60;
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            return -60;
        return 0;
    });
}
void RichTextBox::setSelCharOffset(int t)
{
    QTextCharFormat f;
    // Qt's alignment knows just up, down or level, so the distance goes in a property beside it:
    // 90 is stored as 90 with superscript. A 0 must be written too, since merging would leave an
    // older distance in place.
    f.setProperty(rtf::proprieteDecalage, t);
    f.setVerticalAlignment(t > 0   ? QTextCharFormat::AlignSuperScript
                           : t < 0 ? QTextCharFormat::AlignSubScript
                                   : QTextCharFormat::AlignNormal);
    mergerCaracteres(f);
}

// --- paragraph formats ---

template <class F> auto RichTextBox::lireParagraphes(F extraire) -> std::optional<int>
{
    // Like lireCaracteres, but by whole paragraphs: those of both selection ends count, even if
    // the selection stops at the very start of the last one. With no selection it reads the
    // caret's paragraph.
    if (!assurerAvecWidget() || !zone_)
        return std::nullopt;
    const QTextCursor c = curseur();
    const QTextDocument* doc = zone_->document();
    QTextBlock b = doc->findBlock(c.selectionStart());
    const QTextBlock dernier = doc->findBlock(c.selectionEnd());
    std::optional<int> valeur;
    for (; b.isValid(); b = b.next()) {
        const int v = extraire(b);
        if (valeur && *valeur != v)
            return std::nullopt;
        valeur = v;
        if (b == dernier)
            break;
    }
    return valeur;
}

template <class F> void RichTextBox::changerParagraphes(F changer)
{
    // Applies `changer` to each paragraph that the selection touches, the same ones
    // lireParagraphes reads. The text stays the same, so no onChange follows.
    if (!assurerAvecWidget() || !zone_)
        return;
    const QTextCursor c = curseur();
    QTextDocument* doc = zone_->document();
    QTextBlock b = doc->findBlock(c.selectionStart());
    const QTextBlock dernier = doc->findBlock(c.selectionEnd());
    QSignalBlocker bloque(zone_);
    QTextCursor modif(doc);
    // Groups the paragraphs into one step, so that a single undo takes them all back.
    modif.beginEditBlock();
    for (; b.isValid(); b = b.next()) {
        modif.setPosition(b.position());
        // setBlockFormat replaces the whole format; starting from the paragraph's current one
        // keeps the settings `changer` does not touch.
        QTextBlockFormat f = b.blockFormat();
        changer(f);
        modif.setBlockFormat(f);
        if (b == dernier)
            break;
    }
    modif.endEditBlock();
}

std::optional<int> RichTextBox::selAlignment()
{
    return lireParagraphes([](const QTextBlock& b) {
        const Qt::Alignment a = b.blockFormat().alignment();
        // Anything neither right nor centred answers rtfLeft, justified text included.
        return (a & Qt::AlignRight) ? rtfRight : (a & Qt::AlignHCenter) ? rtfCenter : rtfLeft;
    });
}
void RichTextBox::setSelAlignment(int v)
{
    // A range test: it relies on rtfRight lying between rtfLeft and rtfCenter.
    if (v < rtfLeft || v > rtfCenter)
        return;
    changerParagraphes([v](QTextBlockFormat& f) {
        f.setAlignment(v == rtfRight ? Qt::AlignRight : v == rtfCenter ? Qt::AlignHCenter : Qt::AlignLeft);
    });
}

std::optional<int> RichTextBox::selIndent()
{
    return lireParagraphes([](const QTextBlock& b) {
        // The indent is where the first line starts. Qt keeps the left margin of the other lines
        // and the first line's offset from it, which is negative for a hanging indent.
        return twips(b.blockFormat().leftMargin() + b.blockFormat().textIndent());
    });
}
void RichTextBox::setSelIndent(int t)
{
    changerParagraphes([t](QTextBlockFormat& f) {
        const double suspendu = -f.textIndent();
        // Moves the first line and keeps the hang: with an offset of -20 pixels and 40 pixels
        // asked, the margin becomes 60 and the first line starts at 40.
        f.setLeftMargin(std::max(0.0, t / rtf::twipsParPixel + suspendu));
    });
}

std::optional<int> RichTextBox::selHangingIndent()
{
    return lireParagraphes([](const QTextBlock& b) { return twips(-b.blockFormat().textIndent()); });
}
void RichTextBox::setSelHangingIndent(int t)
{
    changerParagraphes([t](QTextBlockFormat& f) {
        // Taken before the offset changes, so that the first line stays put: margin 60 and offset
        // -20 start it at 40; a hang of 30 pixels makes them 70 and -30, again 40.
        const double premiere = f.leftMargin() + f.textIndent();
        f.setTextIndent(-t / rtf::twipsParPixel);
        f.setLeftMargin(std::max(0.0, premiere + t / rtf::twipsParPixel));
    });
}

std::optional<int> RichTextBox::selRightIndent()
{
    return lireParagraphes([](const QTextBlock& b) { return twips(b.blockFormat().rightMargin()); });
}
void RichTextBox::setSelRightIndent(int t)
{
    changerParagraphes([t](QTextBlockFormat& f) { f.setRightMargin(std::max(0, t) / rtf::twipsParPixel); });
}

std::optional<bool> RichTextBox::selBullet()
{
    // Paragraphs of any list count as bulleted; a selection that mixes list and plain paragraphs
    // gives no answer.
    const auto v = lireParagraphes([](const QTextBlock& b) { return b.textList() ? 1 : 0; });
    if (!v)
        return std::nullopt;
    return *v != 0;
}

void RichTextBox::setSelBullet(bool v)
{
    if (!assurerAvecWidget() || !zone_)
        return;
    const QTextCursor c = curseur();
    QTextDocument* doc = zone_->document();
    QTextBlock b = doc->findBlock(c.selectionStart());
    const QTextBlock dernier = doc->findBlock(c.selectionEnd());
    QSignalBlocker bloque(zone_);
    QTextCursor modif(doc);
    modif.beginEditBlock();
    QTextList* liste = nullptr;
    // Joining the list of the paragraph just above continues it instead of starting a second one
    // next to it.
    if (v && b.previous().isValid() && b.previous().textList())
        liste = b.previous().textList();
    for (; b.isValid(); b = b.next()) {
        QTextList* actuelle = b.textList();
        if (v && !actuelle) {
            if (liste) {
                liste->add(b);
            } else {
                modif.setPosition(b.position());
                QTextListFormat lf;
                lf.setStyle(QTextListFormat::ListDisc);
                // Keeps the new list from indenting its paragraphs by a level of their own.
                lf.setIndent(0);
                liste = modif.createList(lf);
            }
        } else if (v) {
            // A paragraph already in a list stays there, and the plain ones after it join that
            // list.
            liste = actuelle;
        } else if (actuelle) {
            actuelle->remove(b);
            modif.setPosition(b.position());
            // Read again after the removal, which has changed the format. QTextList::remove hands
            // the list's indent on to the paragraph, so it is set back to 0, and the object index
            // is cleared to leave no link to the list.
            QTextBlockFormat f = b.blockFormat();
            f.setObjectIndex(-1);
            f.setIndent(0);
            modif.setBlockFormat(f);
        }
        if (b == dernier)
            break;
    }
    modif.endEditBlock();
}

// --- files ---

bool RichTextBox::loadFile(std::string_view chemin, int type, const Retouche& retouche)
{
    if (!assurerAvecWidget() || !zone_)
        return false;
    std::string contenu;
    if (!fichiers::lire(chemin, contenu))
        return false;
    if (type == rtfText) {
        setText(contenu);
    } else {
        // Tested before the box is touched: a file that is not RTF leaves the text and the file
        // name as they were.
        if (!rtf::estRtf(contenu))
            return false;
        setTextRTF(contenu, retouche);
    }
    // Set last, once the content is in: an onChange handler run by the loading still reads the
    // previous name.
    fichier_ = std::string(chemin);
    return true;
}

bool RichTextBox::saveFile(std::string_view chemin, int type)
{
    if (!assurerAvecWidget() || !zone_)
        return false;
    const std::string contenu = type == rtfText ? text() : textRTF();
    if (!fichiers::ecrire(chemin, contenu))
        return false;
    // A failed write returns above and keeps the old name.
    fichier_ = std::string(chemin);
    return true;
}

bool RichTextBox::setFileName(std::string_view chemin)
{
    if (!assurerAvecWidget() || !zone_)
        return false;
    std::string contenu;
    if (!fichiers::lire(chemin, contenu))
        return false;
    // No type is given here, so the content decides: whatever does not look like RTF is shown as
    // plain text.
    if (rtf::estRtf(contenu))
        setTextRTF(contenu);
    else
        setText(contenu);
    fichier_ = std::string(chemin);
    return true;
}

// The look of an embedded file that is no picture: a sheet with a folded
// corner and the file's name below it.
static QImage iconeFichier(const QString& nom)
{
    QFont police(QStringLiteral("Sans Serif"), 8);
    const QFontMetrics m(police);
    // Long names lose their middle, which keeps the beginning and the extension readable and the
    // picture narrow.
    const QString texte = m.elidedText(nom, Qt::ElideMiddle, 160);
    const int largeur = std::max(40, m.horizontalAdvance(texte) + 8);
    QImage img(largeur, 36 + m.height() + 4, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // Centres the sheet, 24 wide: a picture of the least width 40 puts it from 8 to 32. Rows 0 to
    // 35 are for the sheet, the name starts at 36.
    const int x = largeur / 2 - 12;
    const QPolygon feuille(
        {QPoint(x, 2), QPoint(x + 16, 2), QPoint(x + 24, 10), QPoint(x + 24, 32), QPoint(x, 32)});
    p.setBrush(QColor(245, 245, 245));
    p.setPen(QColor(96, 96, 96));
    p.drawPolygon(feuille);
    p.drawPolyline(QPolygon({QPoint(x + 16, 2), QPoint(x + 16, 10), QPoint(x + 24, 10)}));
    p.setFont(police);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 36, largeur, m.height() + 4), Qt::AlignHCenter | Qt::AlignTop, texte);
    return img;
}

bool RichTextBox::oleObjectsAdd(std::string_view chemin)
{
    if (!assurerAvecWidget() || !zone_)
        return false;
    std::string contenu;
    if (!fichiers::lire(chemin, contenu))
        return false;
    const QByteArray octets = QByteArray::fromStdString(contenu);
    QImage img;
    QByteArray sorte = "png";
    QByteArray garde;
    if (img.loadFromData(octets)) {
        // JPEG and PNG files keep their original bytes, so a JPEG is not compressed anew. Other
        // pictures leave `garde` empty and insererImage encodes them as PNG.
        if (octets.startsWith("\xFF\xD8"))
            sorte = "jpeg", garde = octets;
        else if (octets.startsWith("\x89PNG"))
            garde = octets;
    } else {
        // Without a separator find_last_of answers npos, and npos + 1 wraps to 0, so the whole
        // path is taken as the name.
        const std::string_view nom = chemin.substr(chemin.find_last_of("\\/") + 1);
        img = iconeFichier(cp1252::toUnicode(nom));
    }
    return insererImage(img, garde, sorte);
}

void RichTextBox::insererHtml(std::string_view html)
{
    if (!assurerAvecWidget() || !zone_)
        return;
    QTextCursor c = curseur();
    {
        QSignalBlocker b(zone_);
        // The way in for HTML from code; what the user pastes goes through ZoneRiche, which takes
        // no HTML.
        c.insertHtml(cp1252::toUnicode(html));
        zone_->setTextCursor(c);
    }
    contenuModifie();
}

bool RichTextBox::insererImage(const QImage& img)
{
    return insererImage(img, QByteArray(), "png");
}

bool RichTextBox::insererImage(const QImage& img, QByteArray garde, const QByteArray& sorte)
{
    if (!assurerAvecWidget() || !zone_ || img.isNull())
        return false;
    // No bytes given means the picture itself is the source; `sorte` must then be "png" to agree
    // with what is encoded here.
    if (garde.isEmpty()) {
        QBuffer tampon(&garde);
        tampon.open(QIODevice::WriteOnly);
        img.save(&tampon, "PNG");
    }
    // Shared by all boxes and never reset, so a new picture cannot take the name, and with it the
    // resource, of an earlier one.
    static int compteur = 0;
    const QUrl nom(QStringLiteral("objet:%1").arg(++compteur));
    // Registered before the insertion, so that the layout finds the picture when it meets the
    // name.
    zone_->document()->addResource(QTextDocument::ImageResource, nom, garde);
    QTextImageFormat f;
    f.setName(nom.toString());
    f.setWidth(img.width());
    f.setHeight(img.height());
    f.setProperty(rtf::proprieteSorteImage, QString::fromLatin1(sorte));
    QTextCursor c = curseur();
    {
        QSignalBlocker b(zone_);
        c.insertImage(f);
        zone_->setTextCursor(c);
    }
    contenuModifie();
    return true;
}

int RichTextBox::find(std::string_view texte, int debut, int fin, int options)
{
    if (!assurerAvecWidget() || !zone_ || texte.empty())
        return -1;
    const QString cherche = cp1252::toUnicode(texte);
    // Searched in the callers' text, so `debut`, `fin` and the answer are in the same count as
    // selStart.
    const QString tout = dernier_;
    debut = std::clamp(debut, 0, int(tout.size()));
    // A negative `fin` means the end of the text; one before `debut` is raised to it, which leaves
    // nothing to find.
    fin = fin < 0 ? int(tout.size()) : std::clamp(fin, debut, int(tout.size()));
    const Qt::CaseSensitivity casse = (options & rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    auto lettre = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    // The match must end by `fin`: in "one two", "two" at 4 ends at 7, so a `fin` of 6 gives -1.
    // Later matches lie further on, so the first one past `fin` ends the search.
    for (int p = int(tout.indexOf(cherche, debut, casse)); p >= 0 && p + cherche.size() <= fin;
         p = int(tout.indexOf(cherche, p + 1, casse))) {
        if (options & rtfWholeWord) {
            const int apres = p + int(cherche.size());
            // A letter, digit or underscore on either side makes it part of a longer word: "cat"
            // in "concat cat" is passed over at 3 and found at 7.
            if ((p > 0 && lettre(tout[p - 1])) || (apres < tout.size() && lettre(tout[apres])))
                continue;
        }
        if (!(options & rtfNoHighlight)) {
            // Start before length: setSelStart collapses the selection and setSelLength counts
            // from there. A failed search leaves the selection alone.
            setSelStart(p);
            setSelLength(int(cherche.size()));
        }
        return p;
    }
    return -1;
}

// --- settings ---

bool RichTextBox::locked()
{
    assurerAvecWidget();
    return verrou_;
}
void RichTextBox::setLocked(bool v)
{
    if (!assurerAvecWidget())
        return;
    verrou_ = v;
    appliquerApparence();
}

int RichTextBox::scrollBars()
{
    assurerAvecWidget();
    return barres_;
}
void RichTextBox::setScrollBars(int v)
{
    // The values are the two bits that appliquerApparence tests, hence 0 to 3.
    if (!assurerAvecWidget() || v < 0 || v > 3)
        return;
    barres_ = v;
    appliquerApparence();
}

int RichTextBox::rightMargin()
{
    assurerAvecWidget();
    return marge_;
}
void RichTextBox::setRightMargin(int t)
{
    // 0 is allowed and means no fixed margin: lines wrap at the window's width.
    if (!assurerAvecWidget() || t < 0)
        return;
    marge_ = t;
    appliquerApparence();
}

bool RichTextBox::hideSelection()
{
    assurerAvecWidget();
    return masquer_;
}
void RichTextBox::setHideSelection(bool v)
{
    if (!assurerAvecWidget())
        return;
    masquer_ = v;
    appliquerApparence();
}

int RichTextBox::borderStyle()
{
    assurerAvecWidget();
    return bordure_;
}
void RichTextBox::setBorderStyle(int v)
{
    if (!assurerAvecWidget() || v < 0 || v > 1)
        return;
    bordure_ = v;
    appliquerApparence();
}

int RichTextBox::formatRange(const gdi::Dc& dc, const gdi::Rect& zone, int premier, int dernier,
                             bool dessiner, double pointsParPouce)
{
    if (!assurerAvecWidget() || !zone_)
        return premier;
    const QTextDocument& doc = *zone_->document();
    const int debutQt = versQt(std::max(0, premier));
    // -1 is passed on as it is, since mettreEnPage reads it as the end; converted, it would become
    // the start of the text.
    const int finQt = dernier < 0 ? -1 : versQt(dernier);
    const QRectF rect(zone.left, zone.top, zone.largeur(), zone.hauteur());
    int suivant = debutQt;
    if (dessiner && dc.valide() && !dc.bitmap().image().isNull()) {
        gdi::Bitmap bitmap = dc.bitmap();
        QPainter p(&bitmap.image());
        suivant = mettreEnPage(doc, &p, rect, debutQt, finQt, pointsParPouce);
    } else {
        // Without a bitmap to draw on, the same layout is only measured, so both ways give the
        // same page end.
        suivant = mettreEnPage(doc, nullptr, rect, debutQt, finQt, pointsParPouce);
    }
    // Back in the callers' count, ready to be given as `premier` for the next page.
    return versSysteme(suivant);
}

void RichTextBox::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<RichTextBox*>(&modele); m && assurerAvecWidget() && m->assurerAvecWidget()) {
        barres_ = m->barres_;
        marge_ = m->marge_;
        bordure_ = m->bordure_;
        verrou_ = m->verrou_;
        masquer_ = m->masquer_;
        appliquerApparence();
        // The content goes across as RTF, so formats come along with the text; onChange is raised
        // if the plain text differs from what was there.
        setTextRTF(m->textRTF());
    }
    Control::copierReglages(modele);
}

} // namespace ocx
