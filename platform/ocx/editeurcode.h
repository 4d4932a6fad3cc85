// EditeurCode: the code editor of the program editor and of its code
// boxes, with the text-box interface that the rest of the system uses.
//
// Texts are Windows-1252 with CR LF line ends; positions (SelStart,
// SelLength, the caret) count characters, CR LF as two, whatever the
// editor keeps inside. A text set from code or pasted with other line ends
// takes CR LF. Tabs are typed as tabs (indentation is part of the scripts).
//
// Colouring follows the script language: the keywords given by
// setMotsCles (a word followed by "(", without regard to case), comment
// lines (a "!" before any "=" or "("), bookmarks ("!?" comments), text in
// quotes, and the text blocks that a statement of the block keyword
// (setMotBloc) opens with a "#" line and that run to the next "#". Line
// numbers stand in the margin; marquerErreur marks a line there.
//
// Events: user typing raises KeyDown, KeyPress, Change (when the text
// changed), KeyUp; setting Text or SelText from code raises Change when the
// text differs. Mouse, focus and the other events as every control. The
// editor opens no menu of its own: the right button only raises MouseDown.
//
// The editing area comes from the code module (zonecode.h), made when the
// editor first comes in sight (painted) or is first asked for what only
// the area knows (the selection, the editing commands): an editor on a
// page never opened, or beneath a panel, keeps its text, lock, keywords
// and marks without loading the module.
// Without the module the editor shows an empty frame.
#pragma once

#include "platform/forms/control.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ocx
{

namespace code
{
class ZoneScript;
}
class CadreDiffere;

class EditeurCode : public forms::Control
{
public:
    using Control::Control;
    ~EditeurCode() override;
    const char* typeName() const override { return "TextBox"; }

    std::string text();
    void setText(std::string_view t);
    int selStart();
    void setSelStart(int v); // the caret there, nothing selected, in view
    int selLength();
    void setSelLength(int v); // from the caret
    std::string selText();
    void setSelText(std::string_view t);
    bool locked();
    void setLocked(bool v);

    // The editing commands, as the keys do them.
    void undo();
    void cut();
    void copy();
    void paste();
    bool canUndo();

    // Words coloured as keywords, and the keyword whose statement opens a
    // text block (both Windows-1252).
    void setMotsCles(const std::vector<std::string>& mots);
    void setMotBloc(std::string_view mot);
    // The line (from 0) marked in the margin as faulty; -1 none.
    void marquerErreur(int ligne);
    int ligneErreur() const { return ligneErreur_; }
    // The line (from 0) that holds a position.
    int ligneDe(int position);
    // The first line in view.
    int premiereLigneVisible();
    // The margin numbers the lines from 0, as the compiler counts them
    // (its error messages name that number); from 1 otherwise.
    void setNumerosDepuisZero(bool v);

    forms::Event<> onChange;

    void copierReglages(Control& modele) override;

    // The style of a character (for tests): 0 plain, 1 keyword, 2 comment,
    // 3 bookmark, 4 text block, 5 quoted text.
    int style(int position);
    enum : int { stylePlain = 0, styleMotCle, styleCommentaire, styleSignet, styleBloc, styleChaine };

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void liberer() override;
    void appliquerApparence() override;
    gdi::Couleur couleurFondDefaut() const override { return 0x80000005u; }
    gdi::Couleur couleurEncreDefaut() const override { return 0x80000008u; }

private:
    // The area, made at the first need; null when the code module is missing.
    code::ZoneScript* construireZone();
    // The form loaded and the area made.
    bool zonePrete() { return assurer() && construireZone(); }
    long versOctets(int position);
    int versPosition(long octets);
    void texteModifie();
    void appliquerMarque();
    void numeroter();

    CadreDiffere* cadre_ = nullptr;
    // Null until made, and when the code module is missing.
    code::ZoneScript* zone_ = nullptr;
    std::string dernier_;
    std::vector<std::string> mots_;
    std::set<std::string> motsCles_; // the same, for the colouring
    std::string motBloc_;
    bool verrou_ = false;
    int ligneErreur_ = -1;
    bool depuisZero_ = false;
    int lignesNumerotees_ = -1;
};

} // namespace ocx
