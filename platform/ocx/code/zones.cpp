// The code areas over QScintilla, and the module's entry point.
#include "platform/ocx/code/lexiques.h"
#include "platform/ocx/zonecode.h"

#include <Qsci/qsciscintilla.h>

#include <QSignalBlocker>

namespace ocx::code
{

namespace
{

// What both areas do alike: the area is the editor itself.
template <class Interface> class ZoneQsci : public QsciScintilla, public Interface
{
public:
    // Text is held in UTF-8, so the positions exchanged through envoyer are byte offsets. Line
    // ends typed by the user are CR LF.
    explicit ZoneQsci(QWidget* parent) : QsciScintilla(parent)
    {
        setUtf8(true);
        setEolMode(QsciScintilla::EolWindows);
        setTabWidth(4);
        setWrapMode(QsciScintilla::WrapNone);
        setContextMenuPolicy(Qt::NoContextMenu);
        // Scintilla measures the text in its styles' fonts (family, size,
        // weight, slant) but draws it with a painter whose font takes its
        // other settings from the viewport. A hinting or an underline that
        // the area would inherit from its control's font would draw the
        // text otherwise than measured: the caret and a lit brace away from
        // their characters. The viewport keeps the defaults of these.
        QFont neutre;
        neutre.setHintingPreference(QFont::PreferDefaultHinting);
        neutre.setUnderline(false);
        neutre.setStrikeOut(false);
        viewport()->setFont(neutre);
    }

    QWidget* widget() override { return this; }
    long envoyer(unsigned int message, unsigned long w, long l) override
    {
        return SendScintilla(message, w, l);
    }
    long envoyer(unsigned int message, unsigned long w, const char* l) override
    {
        return SendScintilla(message, w, l);
    }
    QString texte() override { return text(); }
    // Signals are blocked so that a text set by the program does not run surTexte or surLignes;
    // only other changes reach them. A caller that depends on the line count must therefore
    // refresh it after setting the text.
    void setTexte(const QString& t) override
    {
        const QSignalBlocker b(this);
        setText(t);
    }
    int lignes() override { return lines(); }
    void recolorer() override { recolor(); }
};

// Markers of the script margin: the arrow and the line's background.
constexpr int marqueFleche = 0, marqueFond = 1;
// The two margins have separate roles, and the marker masks set in the constructor decide what
// each one may draw.
constexpr int margeNumeros = 0, margeMarques = 1;

// The script editor: a line number margin, a marker margin for the arrow, and a lexer driven by
// the styler given at creation.
class ZoneScriptQsci : public ZoneQsci<ZoneScript>
{
public:
    ZoneScriptQsci(QWidget* parent, Styles s, std::vector<Style> styles) : ZoneQsci(parent)
    {
        // Set before the lexer is attached, because the lexer calls it through its reference to
        // this area and styles nothing while it is empty.
        styler = std::move(s);
        // Pasted text takes the CR LF line ends of the area, whatever its source used.
        SendScintilla(QsciScintillaBase::SCI_SETPASTECONVERTENDINGS, 1UL);
        setIndentationsUseTabs(true);
        setCaretLineVisible(true);
        setCaretLineBackgroundColor(QColor(0xF2, 0xF6, 0xFC));
        setBraceMatching(QsciScintilla::SloppyBraceMatch);
        setMarginType(margeNumeros, QsciScintilla::NumberMargin);
        setMarginLineNumbers(margeNumeros, true);
        setMarginWidth(margeNumeros, QStringLiteral("00000"));
        setMarginType(margeMarques, QsciScintilla::SymbolMargin);
        setMarginWidth(margeMarques, 14);
        // Each bit of the mask stands for one marker: 1 << 0 lets only the arrow in. The
        // background marker is in neither margin's mask and so colours the line itself.
        setMarginMarkerMask(margeMarques, 1 << marqueFleche);
        setMarginMarkerMask(margeNumeros, 0);
        markerDefine(QsciScintilla::RightTriangle, marqueFleche);
        setMarkerBackgroundColor(QColor(0xD3, 0x2F, 0x2F), marqueFleche);
        setMarkerForegroundColor(QColor(0x8E, 0x00, 0x00), marqueFleche);
        markerDefine(QsciScintilla::Background, marqueFond);
        setMarkerBackgroundColor(QColor(0xFF, 0xDD, 0xDD), marqueFond);
        lexique_ = new LexiqueTable(this, *this, std::move(styles));
        setLexer(lexique_);
        // The callback is tested at each change, not here, so it may be set or cleared after the
        // area is made.
        connect(this, &QsciScintilla::textChanged, [this] {
            if (surTexte)
                surTexte();
        });
        connect(this, &QsciScintilla::linesChanged, [this] {
            if (surLignes)
                surLignes();
        });
    }

    void setStyles(const std::vector<Style>& styles, const Style& defaut) override
    {
        // The lexer takes the new table first; the brace styles, margin and caret, which the table
        // does not cover, follow from the default style.
        lexique_->appliquer(styles, defaut);
        // A lit brace keeps the text's font: only its colours tell it.
        for (int s : {QsciScintillaBase::STYLE_BRACELIGHT, QsciScintillaBase::STYLE_BRACEBAD})
            lexique_->setFont(defaut.police, s);
        setMarginsFont(defaut.police);
        // The width is that of five digits in the margin's font, so it must be measured again once
        // the font has changed.
        setMarginWidth(margeNumeros, QStringLiteral("00000"));
        setCaretForegroundColor(defaut.encre);
    }
    void setLectureSeule(bool v) override { setReadOnly(v); }
    void annuler() override { undo(); }
    void couper() override { cut(); }
    void copier() override { copy(); }
    void coller() override { paste(); }
    bool peutAnnuler() override { return isUndoAvailable(); }
    int premiereLigneVisible() override { return firstVisibleLine(); }

    // Lines count from 0. The old marks go first, so at most one line is marked, and a number
    // outside the text, such as -1, simply clears them.
    void marquer(int ligne) override
    {
        markerDeleteAll(marqueFleche);
        markerDeleteAll(marqueFond);
        if (ligne < 0 || ligne >= lines())
            return;
        markerAdd(ligne, marqueFleche);
        markerAdd(ligne, marqueFond);
    }

    void numerosDepuisUn() override
    {
        clearMarginText();
        setMarginType(margeNumeros, QsciScintilla::NumberMargin);
    }

    // The number margin of Scintilla starts at 1, so numbers from 0 are written as margin text:
    // three lines show 0, 1 and 2. They are fixed at the time of the call; lines added later have
    // no number until it runs again.
    void numerosDepuisZero() override
    {
        setMarginType(margeNumeros, QsciScintilla::TextMarginRightJustified);
        clearMarginText();
        const int n = lines();
        for (int i = 0; i < n; ++i)
            setMarginText(i, QString::number(i), QsciScintillaBase::STYLE_LINENUMBER);
    }

private:
    LexiqueTable* lexique_ = nullptr;
};

// The editor of the CodeMax element. Unlike the script area it can change lexer, or have none,
// during its life.
class ZoneCodeMaxQsci : public ZoneQsci<ZoneCodeMax>
{
public:
    explicit ZoneCodeMaxQsci(QWidget* parent) : ZoneQsci(parent)
    {
        setMarginType(0, QsciScintilla::NumberMargin);
        // Hides the marker margin, which QScintilla shows by default.
        setMarginWidth(1, 0);
        // The horizontal bar only once a line is wider than the view.
        SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1UL);
        // The width starts at 1 pixel and grows with the widest line displayed; Scintilla does not
        // narrow it again when that line goes.
        SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1UL);
    }

    void setLangage(const std::string& langage, const QFont& police, const QColor& fond,
                    const QColor& encre) override
    {
        // The old lexer stays alive until setLexer has detached the editor from it, and is deleted
        // only at the end.
        QsciLexer* ancien = lexique_;
        lexique_ = lexique(langage, this);
        if (lexique_) {
            lexique_->setDefaultFont(police);
            // Style -1 means every style of the lexer. Font and background come from the control
            // while the text colours stay those of the lexer; encre serves only when there is no
            // lexer.
            lexique_->setFont(police, -1);
            lexique_->setDefaultPaper(fond);
            lexique_->setPaper(fond, -1);
        }
        setLexer(lexique_);
        // Without a lexer the editor's own font and colours apply, so they are set directly.
        if (!lexique_) {
            setFont(police);
            SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, QsciScintillaBase::STYLE_DEFAULT,
                          police.family().toUtf8().constData());
            setPaper(fond);
            setColor(encre);
        }
        setMarginsFont(police);
        delete ancien;
    }

    void setNumeros(bool v) override
    {
        if (v)
            setMarginWidth(0, QStringLiteral("00000"));
        else
            setMarginWidth(0, 0);
    }

private:
    QsciLexer* lexique_ = nullptr;
};

class ModuleQsci : public Module
{
public:
    // The areas belong to the parent widget given here, by Qt's ownership of children; the module
    // keeps no trace of them.
    ZoneScript* creerScript(QWidget* parent, ZoneScript::Styles styler, std::vector<Style> styles) override
    {
        return new ZoneScriptQsci(parent, std::move(styler), std::move(styles));
    }
    ZoneCodeMax* creerCodeMax(QWidget* parent) override { return new ZoneCodeMaxQsci(parent); }
};

} // namespace

} // namespace ocx::code

// The C linkage keeps the name unmangled, so that it can be looked up as a plain string in the
// loaded library.
extern "C" Q_DECL_EXPORT void* tarvo_module_code()
{
    static ocx::code::ModuleQsci module;
    // The caller casts the void pointer straight back to the interface, so it must be converted to
    // Module here, before its type is lost.
    return static_cast<ocx::code::Module*>(&module);
}
