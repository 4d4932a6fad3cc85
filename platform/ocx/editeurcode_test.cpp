#include "platform/ocx/editeurcode.h"

#include "platform/forms/form.h"
#include "tests/support/attendre.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace
{

class FormCode : public forms::Form
{
public:
    FormCode() : Form("FormCode") {}
    ocx::EditeurCode code{*this, "Text1"};

protected:
    void concevoir() override { code.move(0, 0, 9000, 6000); }
};

// The editor's area if made.
QsciScintilla* zoneFaite(ocx::EditeurCode& e)
{
    return e.widgetQt() ? e.widgetQt()->findChild<QsciScintilla*>() : nullptr;
}

// The area of an editor shown, made once it is first painted.
QsciScintilla* zone(ocx::EditeurCode& e)
{
    testenv::attendre([&] { return zoneFaite(e) != nullptr; });
    return zoneFaite(e);
}

void taper(QWidget* w, Qt::Key touche, const QString& texte, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QKeyEvent appui(QEvent::KeyPress, touche, mod, texte);
    QKeyEvent relache(QEvent::KeyRelease, touche, mod, texte);
    QApplication::sendEvent(w, &appui);
    QApplication::sendEvent(w, &relache);
}

} // namespace

TEST(EditeurCode, PositionsInWindows1252WithCrLfCountedAsTwo)
{
    FormCode f;
    f.show();
    int changements = 0;
    f.code.onChange = [&] { ++changements; };
    // "é" and "€" are one character each; the editor keeps them as two and three bytes.
    const std::string texte = "\xE9t\xE9\r\n\x80 = 1\r\nfin";
    f.code.setText(texte);
    EXPECT_EQ(changements, 1);
    f.code.setText(texte);
    EXPECT_EQ(changements, 1);
    EXPECT_EQ(f.code.text(), texte);
    for (int p : {0, 1, 3, 4, 5, 6, 11, 12, int(texte.size())}) {
        f.code.setSelStart(p);
        EXPECT_EQ(f.code.selStart(), p);
        EXPECT_EQ(f.code.selLength(), 0);
    }
    f.code.setSelStart(5);
    f.code.setSelLength(5);
    EXPECT_EQ(f.code.selText(), "\x80 = 1");
    f.code.setSelText("x");
    EXPECT_EQ(f.code.text(), "\xE9t\xE9\r\nx\r\nfin");
    EXPECT_EQ(f.code.selStart(), 6);
    EXPECT_EQ(changements, 2);
    EXPECT_EQ(f.code.ligneDe(6), 1);
    // Beyond the end: the end.
    f.code.setSelStart(500);
    EXPECT_EQ(f.code.selStart(), int(f.code.text().size()));
    // Other line ends become CR LF.
    f.code.setText("a\nb\rc\r\n");
    EXPECT_EQ(f.code.text(), "a\r\nb\r\nc\r\n");
}

TEST(EditeurCode, TypingKeepsCrLfAndTabsAndRaisesChange)
{
    FormCode f;
    f.show();
    f.code.setText("");
    std::vector<std::string> vus;
    f.code.onChange = [&] { vus.push_back(f.code.text()); };
    QWidget* w = zone(f.code);
    ASSERT_NE(w, nullptr);
    f.code.setFocus();
    taper(w, Qt::Key_A, "a");
    taper(w, Qt::Key_Return, "\r");
    taper(w, Qt::Key_Tab, "\t");
    taper(w, Qt::Key_Eacute, QString(QChar(0xE9)));
    EXPECT_EQ(f.code.text(), "a\r\n\t\xE9");
    EXPECT_EQ(f.code.selStart(), 5);
    ASSERT_FALSE(vus.empty());
    EXPECT_EQ(vus.back(), "a\r\n\t\xE9");
    // The editing commands are the control's own.
    EXPECT_TRUE(f.code.canUndo());
    f.code.setSelStart(0);
    f.code.setSelLength(1);
    f.code.cut();
    EXPECT_EQ(f.code.text(), "\r\n\t\xE9");
    f.code.setSelStart(f.code.text().size());
    f.code.paste();
    EXPECT_EQ(f.code.text(), "\r\n\t\xE9"
                             "a");
    f.code.undo();
    EXPECT_EQ(f.code.text(), "\r\n\t\xE9");
}

TEST(EditeurCode, ColoursKeywordsCommentsBookmarksAndTextBlocks)
{
    FormCode f;
    f.show();
    f.code.setMotsCles({"LOOP", "SCRIPT", "ENDLOOP"});
    f.code.setMotBloc("SCRIPT");
    const std::string texte = "! titre\r\n"            // 0: comment
                              "\tloop(A, 2)\r\n"       // 9: keyword, any case
                              "x$ = \"LOOP(\"\r\n"     // 22: quoted text
                              "note\t!? signet\r\n"    // 36: bookmark
                              "\tSCRIPT(B,1,a$)\r\n"   // 51
                              "#\r\nun LOOP(\r\n#\r\n" // 68: the text block
                              "y = loopy(1)\r\n";      // 85: no keyword
    f.code.setText(texte);
    auto a = [&](std::string_view quoi) { return int(texte.find(quoi)); };
    using E = ocx::EditeurCode;
    EXPECT_EQ(f.code.style(a("titre")), E::styleCommentaire);
    EXPECT_EQ(f.code.style(a("loop(A") + 1), E::styleMotCle);
    EXPECT_EQ(f.code.style(a("A, 2")), E::stylePlain);
    EXPECT_EQ(f.code.style(a("\"LOOP(") + 1), E::styleChaine);
    EXPECT_EQ(f.code.style(a("signet")), E::styleSignet);
    EXPECT_EQ(f.code.style(a("SCRIPT(")), E::styleMotCle);
    EXPECT_EQ(f.code.style(a("un LOOP")), E::styleBloc);
    EXPECT_EQ(f.code.style(a("un LOOP") + 3), E::styleBloc);
    EXPECT_EQ(f.code.style(a("y = loopy")), E::stylePlain);
    EXPECT_EQ(f.code.style(a("loopy")), E::stylePlain);
}

TEST(EditeurCode, ErrorMarkerOnOneLineUntilTheTextChanges)
{
    FormCode f;
    f.show();
    f.code.setText("a\r\nb\r\nc");
    f.code.marquerErreur(2);
    QsciScintilla* z = zone(f.code);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->markersAtLine(2), 3u); // the arrow and the background
    EXPECT_EQ(z->markersAtLine(1), 0u);
    EXPECT_EQ(f.code.ligneErreur(), 2);
    f.code.setText("a\r\nb");
    EXPECT_EQ(f.code.ligneErreur(), -1);
    EXPECT_EQ(z->markersAtLine(2), 0u);
}

// Numbers from 0 stand beside every line after each way the text changes,
// a new text of as many lines as the last one too.
TEST(EditeurCode, MarginNumbersFromZeroFollowEveryNewText)
{
    FormCode f;
    f.show();
    f.code.setNumerosDepuisZero(true);
    const auto marge = [&](int ligne) {
        char numero[16] = {};
        zone(f.code)->SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, static_cast<unsigned long>(ligne),
                                    numero);
        return std::string(numero);
    };
    const auto numerote = [&](const char* quand) {
        const int lignes = zone(f.code)->lines();
        for (int i = 0; i < lignes; ++i)
            EXPECT_EQ(marge(i), std::to_string(i)) << quand << ", line " << i;
    };
    f.code.setText("a\r\nb\r\nc");
    numerote("first text");
    f.code.setText("x\r\ny\r\nz"); // as many lines: what a new program does
    numerote("a new text of as many lines");
    f.code.setText("x\r\ny\r\nz"); // the same text again
    numerote("the same text");
    f.code.setText("un\r\ndeux");
    numerote("fewer lines");
    zone(f.code)->setCursorPosition(1, 4);
    taper(zone(f.code), Qt::Key_Return, "\r");
    numerote("a line typed");
    zone(f.code)->selectAll();
    taper(zone(f.code), Qt::Key_A, "a");
    numerote("all replaced by typing");
}

// An editor not shown has no area: what it is given waits, and the area
// made once the editor comes in sight starts with all of it, and raises
// no Change.
TEST(EditeurCode, WhatAHiddenEditorIsGivenReachesItsAreaWhenShown)
{
    FormCode f;
    ASSERT_TRUE(f.load());
    int changements = 0;
    f.code.onChange = [&] { ++changements; };
    f.code.setMotsCles({"WAIT"});
    f.code.setNumerosDepuisZero(true);
    f.code.setText("WAIT(1)\nb\nc");
    f.code.marquerErreur(2);
    f.code.setLocked(true);
    EXPECT_EQ(f.code.text(), "WAIT(1)\r\nb\r\nc");
    EXPECT_EQ(changements, 1);
    EXPECT_EQ(zoneFaite(f.code), nullptr);
    f.show();
    QsciScintilla* z = zone(f.code);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->text(), "WAIT(1)\r\nb\r\nc");
    EXPECT_TRUE(z->isReadOnly());
    EXPECT_EQ(z->markersAtLine(2), 3u);
    char numero[16] = {};
    z->SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, 2UL, numero);
    EXPECT_STREQ(numero, "2");
    EXPECT_EQ(f.code.style(0), ocx::EditeurCode::styleMotCle);
    EXPECT_EQ(z->focusPolicy(), Qt::StrongFocus); // the tab stop passed to the area
    EXPECT_EQ(changements, 1);
    // The focus given before the area came is the area's.
    FormCode h;
    h.show();
    h.code.setFocus();
    QsciScintilla* zh = zone(h.code);
    ASSERT_NE(zh, nullptr);
    EXPECT_EQ(h.fenetreQt()->focusWidget(), zh);
    // Reading the caret of an editor never shown makes no area; moving it
    // and the editing commands do.
    FormCode g;
    ASSERT_TRUE(g.load());
    g.code.setText("abc");
    EXPECT_EQ(g.code.selStart(), 0);
    EXPECT_EQ(g.code.selLength(), 0);
    EXPECT_EQ(g.code.selText(), "");
    EXPECT_EQ(zoneFaite(g.code), nullptr);
    g.code.setSelStart(1);
    g.code.setSelLength(1);
    EXPECT_EQ(g.code.selText(), "b");
    EXPECT_NE(zoneFaite(g.code), nullptr);
}
