// The variables panel Picture3(9): a script after the first becomes a user
// instruction with a name, and each of its letters A..Z takes up to nine
// arguments V1..V9, numeric or text, each with a caption and an entry kind.
// The panel shows one letter of the script chosen in Combo15 and edits its
// row of `tabcmdutil`:
//   letter|script number|letter number, then per slot i = 0..8
//   |used ("1"/"0")|numeric ("1"/"0")|caption|kind (0..3)
// The compiler reads the "used" and "numeric" fields; captions and kinds
// serve the editing aids.
#include "desk/frmvexo.h"

#include "common/liredeclarations.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/memoire.h"
#include "start/motscles.h"

namespace Module1
{

namespace
{

constexpr int nbemplacements = 9;

// A caption holding the field separator would shift every field after it.
const std::string messagelegende =
    "Une l\xE9gende de variable ne peut pas contenir le caract\xE8re \xAB | \xBB : modifiez-la avant de "
    "m\xE9moriser.";

bool colonnevalide(int n)
{
    return n >= 2 && n < nbcolonnescmdutil;
}

bool lettrevalide(int l)
{
    return l >= 1 && l < nblignescmdutil;
}

std::vector<std::string> champs(const std::string& declaration)
{
    std::vector<std::string> r;
    const std::string texte = declaration + "|";
    std::size_t debut = 0;
    for (std::size_t p = texte.find('|'); p != std::string::npos; p = texte.find('|', debut)) {
        r.push_back(texte.substr(debut, p - debut));
        debut = p + 1;
    }
    return r;
}

std::string champ(const std::vector<std::string>& c, std::size_t k)
{
    return k < c.size() ? c[k] : std::string();
}

} // namespace

bool nominstructionpris(const std::string& nom, int colonne)
{
    for (int c = 2; c <= 64; ++c) {
        const std::string autre = cp1252::upper(cp1252::trim(tabcmdutil[0][std::size_t(c)]));
        if (c != colonne && !autre.empty() && autre == nom)
            return true;
    }
    for (std::string_view mot : tabmotscles)
        if (cp1252::upper(mot) == nom)
            return true;
    return false;
}

forms::CheckBox& FrmVexo::Check6(int i)
{
    return controle<forms::CheckBox>("Check6", i);
}

forms::CheckBox& FrmVexo::Check7(int i)
{
    return controle<forms::CheckBox>("Check7", i);
}

forms::CheckBox& FrmVexo::Check8(int i)
{
    return controle<forms::CheckBox>("Check8", i);
}

forms::TextBox& FrmVexo::aText1(int i)
{
    return controle<forms::TextBox>("aText1", i);
}

void FrmVexo::branchervariables()
{
    for (int i = 0; i < nbemplacements; ++i) {
        Check6(i).onClick = [this, i] { Check6_Click(i); };
        Check7(i).onClick = [this, i] { Check7_Click(i); };
        Check8(i).onClick = [this, i] { Check8_Click(i); };
    }
    combo("Combo34").onClick = [this] { Combo34_Click(); };
    btoolbar17(22).onClick = [this] {
        entreebouton17();
        memoriserinstruction();
    };
    btoolbar17(20).onClick = [this] {
        entreebouton17();
        controlerblocs();
    };
}

// What every panel command button does first: the small tool-bar panel of
// the element page hidden, an open tool window closed.
void FrmVexo::entreebouton17()
{
    if (Picture3(58).visible())
        Picture3(58).setVisible(false);
    if (tictac != 0)
        Form_Click();
}

// Slot i shown as not in use: numeric, no caption, kind "Variable", its
// controls disabled.
void FrmVexo::libereremplacement(int i)
{
    Check6(i).setValue(0);
    aText1(i + 1).setText("");
    Check7(i).setValue(1);
    Check8(i).setValue(0);
    Combo35(i).setListIndex(0);
    activeremplacement(i, false);
}

void FrmVexo::activeremplacement(int i, bool actif)
{
    aText1(i + 1).setEnabled(actif);
    Check7(i).setEnabled(actif);
    Check8(i).setEnabled(actif);
    Combo35(i).setEnabled(actif);
}

void FrmVexo::premierelettrevariables()
{
    forms::ComboBox& lettres = combo("Combo34");
    if (lettres.listIndex() == 0)
        Combo34_Click();
    else
        lettres.setListIndex(0); // its Click loads the letter
}

void FrmVexo::Combo34_Click()
{
    if (tictac != 0)
        Form_Click();
    if (remplissagevariables)
        return;
    const int n = combo("Combo15").listIndex() + 1;
    if (n >= 2)
        chargevariables(n, combo("Combo34").listIndex() + 1);
}

void FrmVexo::chargevariables(int n, int l)
{
    if (!colonnevalide(n) || !lettrevalide(l))
        return;
    const bool garde = remplissagevariables;
    remplissagevariables = true;
    lettrevariables = int16_t(l);
    std::string& nom = tabcmdutil[0][std::size_t(n)];
    aText1(0).setText(nom);
    const std::string declaration = tabcmdutil[std::size_t(l)][std::size_t(n)];
    if (declaration.empty()) {
        Check1(7).setValue(0);
        for (int i = 0; i < nbemplacements; ++i)
            libereremplacement(i);
        remplissagevariables = garde;
        return;
    }
    if (nom.empty()) {
        nom = "VEXO" + std::to_string(10 * n);
        aText1(0).setText(nom);
    }
    Check1(7).setValue(1);
    const std::vector<std::string> c = champs(declaration);
    for (int i = 0; i < nbemplacements; ++i) {
        const std::size_t k = std::size_t(3 + 4 * i);
        if (champ(c, k) != "1") {
            libereremplacement(i);
            continue;
        }
        Check6(i).setValue(1);
        activeremplacement(i, true);
        const bool nombre = champ(c, k + 1) == "1";
        Check7(i).setValue(nombre ? 1 : 0);
        Check8(i).setValue(nombre ? 0 : 1);
        aText1(i + 1).setText(champ(c, k + 2));
        Combo35(i).setListIndex(int(numtext::val(champ(c, k + 3))));
    }
    remplissagevariables = garde;
}

void FrmVexo::Check6_Click(int i)
{
    if (tictac != 0)
        Form_Click();
    if (remplissagevariables)
        return;
    if (Check6(i).value() == 1) {
        activeremplacement(i, true);
        Check1(7).setValue(1);
        return;
    }
    libereremplacement(i);
    for (int j = 0; j < nbemplacements; ++j) {
        if (Check6(j).value() == 1) {
            Check1(7).setValue(1);
            return;
        }
    }
    // The user took away the letter's last argument: it is no longer declared.
    Check1(7).setValue(0);
    const int n = combo("Combo15").listIndex() + 1;
    const int l = combo("Combo34").listIndex() + 1;
    if (colonnevalide(n) && lettrevalide(l))
        tabcmdutil[std::size_t(l)][std::size_t(n)].clear();
}

void FrmVexo::Check7_Click(int i)
{
    if (tictac != 0)
        Form_Click();
    Check8(i).setValue(Check7(i).value() == 1 ? 0 : 1);
}

void FrmVexo::Check8_Click(int i)
{
    if (tictac != 0)
        Form_Click();
    Check7(i).setValue(Check8(i).value() == 1 ? 0 : 1);
}

void FrmVexo::razvariables()
{
    const bool garde = remplissagevariables;
    remplissagevariables = true;
    Check1(7).setValue(0);
    aText1(0).setText("");
    for (int i = 0; i < nbemplacements; ++i)
        libereremplacement(i);
    lettrevariables = 0;
    combo("Combo34").setListIndex(0);
    remplissagevariables = garde;
}

std::string FrmVexo::declarationpanneau(int n, int l)
{
    std::string d =
        std::string(1, char('A' + l - 1)) + "|" + std::to_string(10 * n) + "|" + std::to_string(l);
    for (int i = 0; i < nbemplacements; ++i) {
        const int genre = std::max(0, Combo35(i).listIndex());
        d += std::string("|") + (Check6(i).value() == 1 ? "1" : "0") + "|" +
             (Check7(i).value() == 1 ? "1" : "0") + "|" + aText1(i + 1).text() + "|" + std::to_string(genre);
    }
    return d;
}

void FrmVexo::stockevariables()
{
    const std::string nom = cp1252::upper(cp1252::trim(aText1(0).text()));
    if (nom.empty())
        return;
    const int n = combo("Combo15").listIndex() + 1;
    if (!colonnevalide(n))
        return;
    tabcmdutil[0][std::size_t(n)] = nom;
    const int l = combo("Combo34").listIndex() + 1;
    if (!lettrevalide(l))
        return;
    lettrevariables = int16_t(l);
    bool declaree = false;
    for (int i = 0; i < nbemplacements; ++i)
        declaree = declaree || Check6(i).value() == 1;
    tabcmdutil[std::size_t(l)][std::size_t(n)] = declaree ? declarationpanneau(n, l) : std::string();
    Check1(7).setValue(declaree ? 1 : 0);
    forms::doEvents();
}

// "Mémoriser": the instruction name checked, then the shown letter stored.
void FrmVexo::memoriserinstruction()
{
    const int c = combo("Combo15").listIndex() + 1;
    // The main script and an empty choice are never declared.
    if (!colonnevalide(c))
        return;
    for (int i = 0; i < nbemplacements; ++i) {
        if (Check6(i).value() == 1 && aText1(i + 1).text().find('|') != std::string::npos) {
            dialogues.message(messagelegende);
            aText1(i + 1).setFocus();
            return;
        }
    }
    const std::string nom = cp1252::upper(cp1252::trim(aText1(0).text()));
    if (!nom.empty() && nominstructionpris(nom, c)) {
        dialogues.texte(425);
        return;
    }
    tabcmdutil[0][std::size_t(c)] = nom; // an empty name makes the script a plain one again
    stockevariables();
    dialogues.texte(426);
    listermotscles();
    replierfichemot();
}

// "Controle": an empty entry block appended for every declared letter whose
// block the script lacks, then the script compiled.
void FrmVexo::controlerblocs()
{
    forms::cederSiSaisie();
    forms::ComboBox& scripts = combo("Combo15");
    const int c = scripts.listIndex() + 1;
    if (!colonnevalide(c))
        return;
    const std::string nom = tabcmdutil[0][std::size_t(c)];
    if (nom.empty())
        return;
    std::string texte = Text1().text();
    bool ajout = false;
    for (int i = 1; i < nblignescmdutil; ++i) {
        if (tabcmdutil[std::size_t(i)][std::size_t(c)].empty())
            continue;
        const std::string entete =
            cp1252::upper(std::string(motcle(Instr::SUBROUTINE)) + "(" + std::to_string(i) + ")");
        if (texte.find(entete) != std::string::npos)
            continue;
        texte += "\r\n!\r\n!\t" + nom + " : " + char('@' + i) + "\r\n!\r\n" + entete + "\r\n" +
                 std::string(motcle(Instr::ENDSUB)) + "(A)";
        ajout = true;
    }
    if (!ajout)
        return;
    Text1().setText(texte);
    const int choix = scripts.listIndex();
    Text1().setFocus();
    compilerscript();
    Vexo::etatexec = 0;
    scripts.setListIndex(choix); // selects the script again, as a click does
    scripts.refresh();
    Text1().setFocus();
}

} // namespace Module1
