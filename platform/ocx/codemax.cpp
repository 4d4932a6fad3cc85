#include "platform/ocx/codemax.h"

#include "platform/gdi/couleurs.h"
#include "platform/text/cp1252.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercustom.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qsciscintilla.h>

#include <QSignalBlocker>

namespace ocx
{

namespace
{

// Assembler: comments from ";", numbers, the first word of a line (the
// instruction), directives beginning with ".", labels ending with ":".
class LexiqueAsm : public QsciLexerCustom
{
public:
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
        debut = int(editor()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, ligne));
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

} // namespace

CodeMax::~CodeMax() = default;

void CodeMax::reinitialiser()
{
    zone_ = nullptr;
    lexique_ = nullptr;
    texte_.clear();
}

void CodeMax::liberer()
{
    if (zone_)
        texte_ = cp1252::fromUnicode(zone_->text());
    zone_ = nullptr;
    lexique_ = nullptr;
}

QWidget* CodeMax::construireWidget(QWidget* parent)
{
    zone_ = new QsciScintilla(parent);
    zone_->setUtf8(true);
    zone_->setEolMode(QsciScintilla::EolWindows);
    zone_->setTabWidth(4);
    zone_->setWrapMode(QsciScintilla::WrapNone);
    zone_->setContextMenuPolicy(Qt::NoContextMenu);
    zone_->setMarginType(0, QsciScintilla::NumberMargin);
    zone_->setMarginWidth(1, 0);
    // The horizontal bar only once a line is wider than the view.
    zone_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1UL);
    zone_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1UL);
    {
        const QSignalBlocker b(zone_);
        zone_->setText(cp1252::toUnicode(texte_));
    }
    setLineNumbers(numeros_);
    appliquerBordure();
    appliquerLexique();
    return zone_;
}

void CodeMax::appliquerApparence()
{
    Control::appliquerApparence();
    appliquerLexique();
}

void CodeMax::appliquerLexique()
{
    if (!zone_)
        return;
    QsciLexer* ancien = lexique_;
    lexique_ = coloration_ ? lexique(langage_, zone_) : nullptr;
    // Scintilla sizes its styles in points.
    QFont police = font().qfont();
    if (police.pointSizeF() <= 0 && police.pixelSize() > 0)
        police.setPointSizeF(police.pixelSize() * 72.0 / 96.0);
    if (lexique_) {
        lexique_->setDefaultFont(police);
        lexique_->setFont(police, -1);
        lexique_->setDefaultPaper(gdi::versQColor(backColor()));
        lexique_->setPaper(gdi::versQColor(backColor()), -1);
    }
    zone_->setLexer(lexique_);
    if (!lexique_) {
        zone_->setFont(police);
        zone_->SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, QsciScintillaBase::STYLE_DEFAULT,
                             police.family().toUtf8().constData());
        zone_->setPaper(gdi::versQColor(backColor()));
        zone_->setColor(gdi::versQColor(foreColor()));
    }
    zone_->setMarginsFont(police);
    delete ancien;
}

void CodeMax::appliquerBordure()
{
    if (!zone_)
        return;
    switch (bordure_) {
    case 1:
        zone_->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case 2:
        zone_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        break;
    case 4:
        zone_->setFrameStyle(QFrame::Box | QFrame::Raised);
        break;
    case 8:
        zone_->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case 10:
        zone_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        break;
    default:
        zone_->setFrameStyle(QFrame::NoFrame);
    }
}

std::string CodeMax::text()
{
    if (zone_)
        texte_ = cp1252::fromUnicode(zone_->text());
    return texte_;
}

void CodeMax::setText(std::string_view t)
{
    texte_ = std::string(t);
    if (!zone_)
        return;
    const QSignalBlocker b(zone_);
    zone_->setText(cp1252::toUnicode(texte_));
}

void CodeMax::setBorderStyle(int v)
{
    bordure_ = v;
    appliquerBordure();
}

void CodeMax::setColorSyntax(bool v)
{
    coloration_ = v;
    appliquerLexique();
}

void CodeMax::setLanguage(std::string_view nom)
{
    langage_ = std::string(nom);
    appliquerLexique();
}

void CodeMax::setLineNumbers(bool v)
{
    numeros_ = v;
    if (!zone_)
        return;
    if (v)
        zone_->setMarginWidth(0, QStringLiteral("00000"));
    else
        zone_->setMarginWidth(0, 0);
}

int CodeMax::style(int position)
{
    if (!assurer() || !zone_)
        return 0;
    zone_->recolor();
    return int(zone_->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, long(position)));
}

void CodeMax::copierReglages(Control& modele)
{
    Control::copierReglages(modele);
    auto* m = dynamic_cast<CodeMax*>(&modele);
    if (!m)
        return;
    setBorderStyle(m->bordure_);
    coloration_ = m->coloration_;
    setLanguage(m->langage_);
    setLineNumbers(m->numeros_);
}

} // namespace ocx
