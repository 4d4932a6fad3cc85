// The lexers of the code areas.
#pragma once

#include "platform/ocx/zonecode.h"

#include <Qsci/qscilexercustom.h>

#include <string>
#include <vector>

namespace ocx::code
{

// The script editor's: the whole text restyled at each change (scripts
// are small) by the area's styler, in the styles of a table; a style
// beyond the table looks as style 0.
class LexiqueTable : public QsciLexerCustom
{
public:
    LexiqueTable(QObject* parent, const ZoneScript& zone, std::vector<Style> styles);

    const char* language() const override { return "Vexo"; }
    QString description(int style) const override;
    QColor defaultColor(int style) const override { return style_(style).encre; }
    QColor defaultPaper(int style) const override { return style_(style).fond; }
    QFont defaultFont(int style) const override { return style_(style).police; }
    void styleText(int debut, int fin) override;

    // Every style takes its look again from the new table.
    void appliquer(std::vector<Style> styles, Style defaut);

private:
    const Style& style_(int style) const;

    const ZoneScript& zone_;
    std::vector<Style> styles_;
};

// CodeMax's lexer for a language name; null for a name it does not know.
QsciLexer* lexique(const std::string& langage, QObject* parent);

} // namespace ocx::code
