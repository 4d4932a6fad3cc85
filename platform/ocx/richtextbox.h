// RichTextBox: a multi-line box of formatted text, read and written as RTF.
//
// Texts are Windows-1252; paragraphs of Text are separated by CR LF and
// positions (SelStart, SelLength, Find, page layout) count that pair as two
// characters; a line break inside a paragraph reads as a vertical tab
// (char 11), a picture as a space.
//
// Selection properties answer no value (std::nullopt) when they differ
// within the selection; with nothing selected they answer the format at the
// insertion point. Setters apply to the selection, or to what is typed next
// at the insertion point.
//
// Events: user typing raises KeyDown, KeyPress, SelChange, Change (when the
// text changed), KeyUp; setting Text, TextRTF, SelText or SelRTF from
// code raises Change when the text differs. SelChange follows every move of
// the insertion point or the selection.
#pragma once

#include "platform/forms/control.h"
#include "platform/gdi/dc.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QTextEdit;
class QTextDocument;
class QImage;
class QByteArray;
class QTextCharFormat;
class QTextCursor;

namespace ocx
{

// LoadFile and SaveFile types.
enum : int { rtfRTF = 0, rtfText = 1 };
// Find options (added together).
enum : int { rtfWholeWord = 2, rtfMatchCase = 4, rtfNoHighlight = 8 };
// SelAlignment values.
enum : int { rtfLeft = 0, rtfRight = 1, rtfCenter = 2 };

class RichTextBox : public forms::Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "RichTextBox"; }

    std::string text();
    void setText(std::string_view t);
    std::string textRTF();
    // Changes made to a text read as RTF before the box shows it.
    using Retouche = std::function<void(QTextDocument&)>;
    // Text that is not RTF goes in as plain text, and `retouche` is not called.
    void setTextRTF(std::string_view rtf, const Retouche& retouche = {});

    int selStart();
    void setSelStart(int v);
    int selLength();
    void setSelLength(int v);
    std::string selText();
    void setSelText(std::string_view t);
    std::string selRTF();
    void setSelRTF(std::string_view rtf);

    std::optional<bool> selBold();
    void setSelBold(bool v);
    std::optional<bool> selItalic();
    void setSelItalic(bool v);
    std::optional<bool> selUnderline();
    void setSelUnderline(bool v);
    std::optional<bool> selStrikeThru();
    void setSelStrikeThru(bool v);
    std::optional<std::string> selFontName();
    void setSelFontName(std::string_view nom);
    std::optional<double> selFontSize(); // points
    void setSelFontSize(double points);
    std::optional<gdi::Couleur> selColor();
    void setSelColor(gdi::Couleur c);
    std::optional<int> selCharOffset(); // twips, positive upwards
    void setSelCharOffset(int twips);

    std::optional<int> selAlignment(); // rtfLeft, rtfRight, rtfCenter
    void setSelAlignment(int v);
    // Paragraph indents in twips: SelIndent places the first line,
    // SelHangingIndent the following lines relative to it, SelRightIndent
    // the right edge from the box's right margin.
    std::optional<int> selIndent();
    void setSelIndent(int twips);
    std::optional<int> selHangingIndent();
    void setSelHangingIndent(int twips);
    std::optional<int> selRightIndent();
    void setSelRightIndent(int twips);
    std::optional<bool> selBullet();
    void setSelBullet(bool v);

    // Files by Windows-style path. False (and nothing changed) when the file
    // cannot be read or, as RTF, is not RTF; false when it cannot be written.
    // `retouche` as for setTextRTF: called on the RTF read, before it shows;
    // a change made there lays nothing out again.
    bool loadFile(std::string_view chemin, int type = rtfRTF, const Retouche& retouche = {});
    bool saveFile(std::string_view chemin, int type = rtfRTF);
    const std::string& fileName() const { return fichier_; }
    // Loads the file: as RTF when it is rich text, else as plain text.
    bool setFileName(std::string_view chemin);

    // OLEObjects.Add with a source file: embeds the file at the insertion
    // point. A picture file shows as the picture; any other file as an
    // icon labelled with its name. False when the file cannot be read.
    bool oleObjectsAdd(std::string_view chemin);
    // Inserts the picture at the insertion point (kept as PNG in the text).
    bool insererImage(const QImage& img);
    // Inserts HTML (Windows-1252) at the insertion point as formatted text.
    void insererHtml(std::string_view html);

    // Looks for the text from debut to fin (-1: the end); answers its
    // position or -1. Selects it unless rtfNoHighlight is given.
    int find(std::string_view texte, int debut = 0, int fin = -1, int options = 0);

    bool locked();
    void setLocked(bool v);
    int scrollBars(); // 0 none, 1 horizontal, 2 vertical, 3 both
    void setScrollBars(int v);
    int rightMargin(); // twips; 0 wraps at the box's width
    void setRightMargin(int twips);
    bool hideSelection();
    void setHideSelection(bool v);
    int borderStyle(); // 0 none, 1 fixed single
    void setBorderStyle(int v);

    // Page layout: lays the text out from position `premier` to `dernier`
    // (-1: the end) in `zone` (twips from the context's origin) and, when
    // `dessiner`, draws it into the context's bitmap at `pointsParPouce`.
    // Answers the position after the last character that fit.
    int formatRange(const gdi::Dc& dc, const gdi::Rect& zone, int premier, int dernier = -1,
                    bool dessiner = true, double pointsParPouce = 96.0);

    // The document itself, for page layout and conversions (null while unloaded).
    QTextDocument* document();

    forms::Event<> onChange;
    forms::Event<> onSelChange;

    void copierReglages(Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    // Everything it holds is in its widget: each of its own properties makes it.
    bool differable() const override { return true; }
    void appliquerApparence() override;
    gdi::Couleur couleurFondDefaut() const override { return 0x80000005u; }
    gdi::Couleur couleurEncreDefaut() const override { return 0x80000008u; }

private:
    bool insererImage(const QImage& img, QByteArray garde, const QByteArray& sorte);
    QTextCursor curseur() const;
    int versSysteme(int positionQt) const;
    int versQt(int positionSysteme) const;
    QString texteBrut() const;
    void contenuModifie();
    void mergerCaracteres(const QTextCharFormat& f);
    template <class F>
    auto lireCaracteres(F extraire) -> std::optional<decltype(extraire(std::declval<QTextCharFormat>()))>;
    template <class F> auto lireParagraphes(F extraire) -> std::optional<int>;
    template <class F> void changerParagraphes(F changer);

    QTextEdit* zone_ = nullptr;
    QString dernier_;
    std::string fichier_;
    bool verrou_ = false, masquer_ = true;
    int barres_ = 0, marge_ = 0, bordure_ = 1;
};

} // namespace ocx
