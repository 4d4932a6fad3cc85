// The code editors' text area (QScintilla) behind a small interface. Its
// library is heavy and most programs show no editor: it stays out of the
// executables and loads with the first area made, from the module built in
// code/ (lib/tarvo/libtarvo_code.so).
//
// Scintilla's messages and constants (the SCI_ names of
// <Qsci/qsciscintillabase.h>, included for them alone) pass through envoyer.
#pragma once

#include "platform/shell/modules.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace ocx::code
{

// One area. Its widget (a QFrame) belongs to the parent it was made in and
// takes the area with it.
class Zone
{
public:
    virtual QWidget* widget() = 0;
    virtual long envoyer(unsigned int message, unsigned long w = 0, long l = 0) = 0;
    virtual long envoyer(unsigned int message, unsigned long w, const char* l) = 0;
    virtual QString texte() = 0;
    // Replaces the text; the area's handlers hear nothing of it.
    virtual void setTexte(const QString& t) = 0;
    virtual int lignes() = 0;
    // Styles the whole text again.
    virtual void recolorer() = 0;

protected:
    ~Zone() = default;
};

// How a style of the script editor looks.
struct Style {
    QString nom;
    QColor encre, fond;
    QFont police;
};

// The script editor's area: tabs, CR LF, the caret's line lit, a margin of
// line numbers and one of marks; its text styled by `styler`.
class ZoneScript : public Zone
{
public:
    // The style of each byte of the (UTF-8) text, by its number in the
    // area's table of styles; a style beyond the table looks as style 0.
    using Styles = std::function<std::vector<unsigned char>(std::string_view)>;
    Styles styler;
    // The text or the count of lines changed.
    std::function<void()> surTexte, surLignes;

    // A new table of styles, and the default style (whose ink is also the
    // caret's and whose font is also the margins').
    virtual void setStyles(const std::vector<Style>& styles, const Style& defaut) = 0;
    virtual void setLectureSeule(bool v) = 0;
    virtual void annuler() = 0;
    virtual void couper() = 0;
    virtual void copier() = 0;
    virtual void coller() = 0;
    virtual bool peutAnnuler() = 0;
    virtual int premiereLigneVisible() = 0;
    // The line (from 0) marked in the margin; -1 (or a line beyond the
    // text) none.
    virtual void marquer(int ligne) = 0;
    // The margin's numbers: Scintilla's own, from 1; or texts, the numbers
    // from 0 of the lines there are now.
    virtual void numerosDepuisUn() = 0;
    virtual void numerosDepuisZero() = 0;

protected:
    ~ZoneScript() = default;
};

// The CodeMax element's area.
class ZoneCodeMax : public Zone
{
public:
    // The colouring of a language ("C/C++", "SQL", "HTML", "ASM"; any other
    // name, or "", colours nothing) in this font and on this paper; the ink
    // is for a text without colouring.
    virtual void setLangage(const std::string& langage, const QFont& police, const QColor& fond,
                            const QColor& encre) = 0;
    virtual void setNumeros(bool v) = 0;

protected:
    ~ZoneCodeMax() = default;
};

class Module
{
public:
    // Areas inside `parent`, which owns them; the script's styled by
    // `styler` in the styles of the table.
    virtual ZoneScript* creerScript(QWidget* parent, ZoneScript::Styles styler,
                                    std::vector<Style> styles) = 0;
    virtual ZoneCodeMax* creerCodeMax(QWidget* parent) = 0;

protected:
    ~Module() = default;
};

// The name of the function, exported by the module, that answers its Module.
inline constexpr const char* fabriquecode = "tarvo_module_code";

// The module, loaded at the first call; null (and a message on the
// standard error, once) when it cannot be loaded.
inline Module* module()
{
    return modules::charge<Module>("libtarvo_code.so", fabriquecode, "Zone de code");
}

} // namespace ocx::code
