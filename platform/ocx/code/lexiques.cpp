/*
 * Gives the code areas their colours. The script lexer leaves the analysis to the area's styler
 * and only turns the resulting style numbers into runs, with looks read from a table that can be
 * replaced at any time. The assembler lexer does its own scan, line by line. A factory chooses by
 * language name between that one and the lexers QScintilla provides.
 */
#include "platform/ocx/code/lexiques.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <utility>

namespace ocx::code
{

// The area is kept by reference and its styler is read at each styling, so the area must outlive
// the lexer.
LexiqueTable::LexiqueTable(QObject* parent, const ZoneScript& zone, std::vector<Style> styles)
    : QsciLexerCustom(parent), zone_(zone), styles_(std::move(styles))
{
}

// Returns a reference, hence the static empty style when the table has no entry. With 5 entries,
// style 7 and style -1 both give entry 0.
const Style& LexiqueTable::style_(int style) const
{
    static const Style aucun;
    if (styles_.empty())
        return aucun;
    return style >= 0 && std::size_t(style) < styles_.size() ? styles_[std::size_t(style)] : styles_.front();
}

QString LexiqueTable::description(int style) const
{
    // Unlike the looks, the name does not fall back to style 0: an empty name is how QScintilla
    // recognises a style that is not in use.
    return style >= 0 && std::size_t(style) < styles_.size() ? styles_[std::size_t(style)].nom : QString();
}

// The range asked for is ignored, because a change in one place may alter the styles of text far
// from it.
void LexiqueTable::styleText(int, int)
{
    QsciScintilla* e = editor();
    if (!e || !zone_.styler)
        return;
    const int longueur = e->length();
    const QByteArray octets = e->bytes(0, longueur);
    // Lengths and styles count UTF-8 bytes, not characters: an accented letter of two bytes takes
    // two entries.
    const std::vector<unsigned char> styles =
        zone_.styler(std::string_view(octets.constData(), std::size_t(std::max(0, longueur))));
    startStyling(0);
    std::size_t i = 0;
    while (i < styles.size()) {
        std::size_t j = i;
        // Equal neighbours are sent as one run: the styles 1 1 1 0 2 2 make three calls, of
        // lengths 3, 1 and 2.
        while (j < styles.size() && styles[j] == styles[i])
            ++j;
        setStyling(int(j - i), styles[i]);
        i = j;
    }
}

void LexiqueTable::appliquer(std::vector<Style> styles, Style defaut)
{
    // The table is replaced first, since the default looks read in the loop come from it.
    styles_ = std::move(styles);
    for (int s = 0; s < int(styles_.size()); ++s) {
        setColor(defaultColor(s), s);
        setPaper(defaultPaper(s), s);
        setFont(defaultFont(s), s);
    }
    setDefaultColor(defaut.encre);
    setDefaultPaper(defaut.fond);
    setDefaultFont(defaut.police);
}

namespace
{

// Assembler: comments from ";", numbers, the first word of a line (the
// instruction), directives beginning with ".", labels ending with ":".
class LexiqueAsm : public QsciLexerCustom
{
public:
    // These numbers are stored in the text by setStyling and index the names and colours below, so
    // all three must change together. Plain text must stay 0, the value CodeMax::style documents
    // for it.
    enum : int { Simple = 0, Commentaire, Nombre, Instruction, Directive, Etiquette };
    using QsciLexerCustom::QsciLexerCustom;

    const char* language() const override { return "ASM"; }
    QString description(int style) const override
    {
        switch (style) {
        case Simple:
            return QStringLiteral("Default");
        case Commentaire:
            return QStringLiteral("Comment");
        case Nombre:
            return QStringLiteral("Number");
        case Instruction:
            return QStringLiteral("Instruction");
        case Directive:
            return QStringLiteral("Directive");
        case Etiquette:
            return QStringLiteral("Label");
        default:
            return {};
        }
    }
    QColor defaultColor(int style) const override
    {
        switch (style) {
        case Commentaire:
            return QColor(0x00, 0x80, 0x00);
        case Nombre:
            return QColor(0x80, 0x00, 0x80);
        case Instruction:
            return QColor(0x00, 0x00, 0xC0);
        case Directive:
            return QColor(0xA0, 0x50, 0x00);
        case Etiquette:
            return QColor(0x80, 0x00, 0x00);
        default:
            return Qt::black;
        }
    }

    void styleText(int debut, int fin) override
    {
        if (!editor())
            return;
        // From the start of the first line touched.
        const long ligne = editor()->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, long(debut));
        // Whether a word is the first of its line can be known only from the line's start. Nothing
        // else carries over from one line to the next, so going back one line is enough.
        debut = int(editor()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, ligne));
        // One byte more than the text, for the zero that SCI_GETTEXTRANGE writes at the end; it is
        // dropped again below.
        QByteArray octets(fin - debut + 1, '\0');
        editor()->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, debut, fin, octets.data());
        octets.resize(fin - debut);
        startStyling(debut);
        bool premier = true;
        for (int i = 0; i < octets.size();) {
            const char c = octets[i];
            int j = i + 1;
            int style = Simple;
            if (c == ';') {
                while (j < octets.size() && octets[j] != '\n' && octets[j] != '\r')
                    ++j;
                style = Commentaire;
            } else if (c == '\n' || c == '\r') {
                premier = true;
            } else if (c == ' ' || c == '\t' || c == ',') {
            } else {
                while (j < octets.size() && !QByteArray(" \t,;\r\n").contains(octets[j]))
                    ++j;
                const QByteArray mot = octets.mid(i, j - i);
                // The order decides mixed cases: "1:" is a number and ".boucle:" a directive, not
                // labels. In "debut: mov ax, 10" the words become label, instruction, plain and
                // number.
                if (c >= '0' && c <= '9')
                    style = Nombre;
                else if (c == '.')
                    style = Directive;
                else if (mot.endsWith(':'))
                    style = Etiquette;
                else if (premier)
                    style = Instruction;
                premier = style == Etiquette; // an instruction may follow a label
            }
            setStyling(j - i, style);
            i = j;
        }
    }
};

} // namespace

// Names are compared exactly, case included. CodeMax passes an empty name to switch colouring off,
// and gets null like any unknown name.
QsciLexer* lexique(const std::string& langage, QObject* parent)
{
    if (langage == "C/C++")
        return new QsciLexerCPP(parent);
    if (langage == "SQL")
        return new QsciLexerSQL(parent);
    if (langage == "HTML")
        return new QsciLexerHTML(parent);
    if (langage == "ASM")
        return new LexiqueAsm(parent);
    return nullptr;
}

} // namespace ocx::code
