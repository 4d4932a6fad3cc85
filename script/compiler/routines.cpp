// The routines that compile the inside of one statement: sub-command letter,
// signature walk, texts and variables.
#include <algorithm>
#include <cstring>

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/compilation.h"
#include "script/compiler/memoire.h"
#include "script/compiler/variables.h"

namespace Vexo
{

// The compile buffer ends a little early so that no write can pass it.
static bool place(int32_t n)
{
    // The last byte of the area stays free: two bytes at offset 0x4FFFD fit, at 0x4FFFE they do
    // not. Only the upper end is tested, so ptrinstr must already lie in the buffer.
    if (ptrinstr + n <= tamponcompil + taillecode - 1)
        return true;
    if (etatexec == 0)
        etatexec = 2;
    return false;
}

void emettrecourt(int16_t valeur)
{
    if (!place(2))
        return;
    // Copied straight into memoire, so neither marquertamponcompil nor signalerecriture runs for
    // these bytes.
    std::memcpy(memoire.data() + ptrinstr, &valeur, 2);
    ptrinstr += 2;
}

void emettrereel(double valeur)
{
    if (!place(8))
        return;
    std::memcpy(memoire.data() + ptrinstr, &valeur, 8);
    ptrinstr += 8;
}

void emettreoctets(std::string_view octets)
{
    if (!place(static_cast<int32_t>(octets.size())))
        return;
    std::memcpy(memoire.data() + ptrinstr, octets.data(), octets.size());
    ptrinstr += static_cast<int32_t>(octets.size());
}

// Fills in a field emitted earlier, as compiledata does once an item's length is known. There is
// no bounds check and ptrinstr stays put, so pos must name two bytes already written.
void ecrirecourtcompil(int32_t pos, int32_t valeur)
{
    const auto v = static_cast<int16_t>(valeur);
    std::memcpy(memoire.data() + pos, &v, 2);
}

void sauteblancs(ContexteCompil& c)
{
    while (c.colcompil < c.longinstr) {
        const uint8_t ch = caractereinstr(c, c.colcompil);
        if (ch != ' ' && ch != '\t')
            return;
        ++c.colcompil;
    }
    c.colcompil = std::max(c.colcompil, c.longinstr);
}

int compilelettre(ContexteCompil& c, std::string_view alphabet)
{
    sauteblancs(c);
    int code = caractereinstr(c, c.colcompil);
    ++c.colcompil;
    // Lower case becomes upper case, 'b' (98) to 'B' (66), so the alphabet and the emitted byte
    // need only capitals.
    if (code > 96)
        code -= 32;
    if (code == 0 || alphabet.find(static_cast<char>(code)) == std::string_view::npos) {
        etatexec = 3;
        return 0;
    }
    emettre(static_cast<uint8_t>(code));
    return code;
}

// Leaves in terminateur what follows the letter: "," when arguments come, ")" or 0 when none do.
// Failure shows only in etatexec, so callers test that before going on.
void passerapreslettre(ContexteCompil& c)
{
    sauteblancs(c);
    if (c.colcompil >= c.longinstr) {
        c.terminateur = 0;
        return;
    }
    const char ch = static_cast<char>(caractereinstr(c, c.colcompil));
    if (ch != ',' && ch != ')') {
        etatexec = 3;
        return;
    }
    c.terminateur = ch;
    ++c.colcompil;
}

static std::string_view restesignature(const char* sig, size_t pos)
{
    return pos < std::strlen(sig) ? std::string_view(sig + pos) : std::string_view();
}

// A missing digit counts as 0, and parcourtsignature stops at an item of 0, so a signature needs
// no end mark.
static int chiffre(std::string_view sig, size_t pos)
{
    if (pos >= sig.size())
        return 0;
    return std::max(numtext::chiffreHexa(sig[pos]), 0);
}

// Walks a string of hex digits in which an item digit may be followed by its counts or flags. For
// "2331", 2 with 3 compiles three numbers, 3 with 1 compiles one text, and the 0 read past the end
// stops the walk. With a nonzero lettre, no letter is read or emitted here.
void parcourtsignature(ContexteCompil& c, const EntreeSyntaxe* table, int lettre, std::string_view alphabet)
{
    if (etatexec != 0)
        return;
    if (lettre == 0) {
        lettre = compilelettre(c, alphabet);
        if (lettre == 0)
            return;
        passerapreslettre(c);
        if (etatexec != 0)
            return;
    }
    const EntreeSyntaxe* entree = entreesyntaxe(table, lettre);
    if (entree == nullptr)
        return;
    const std::string_view sig = restesignature(entree->signature, 0);
    size_t p = 0;
    while (etatexec == 0) {
        const int item = chiffre(sig, p);
        switch (item) {
        case 1:
            compilegroupe(c, chiffre(sig, p + 1), chiffre(sig, p + 2), chiffre(sig, p + 3));
            p += 4;
            break;
        case 2:
            compileexpression(c, chiffre(sig, p + 1));
            p += 2;
            break;
        case 3:
            for (int k = chiffre(sig, p + 1); k > 0 && etatexec == 0; --k)
                compilechaine(c, 1);
            p += 2;
            break;
        case 4:
            compilevariable(c, chiffre(sig, p + 1), chiffre(sig, p + 2), chiffre(sig, p + 3));
            p += 4;
            break;
        case 5:
            do
                compileexpression(c, 1);
            while (etatexec == 0 && c.terminateur == ',');
            p += 1;
            break;
        default:
            return;
        }
    }
}

// The order is fixed: numbers, then texts, then variables. The digits 1210 in a signature give two
// numbers, one text and no variable. The variables get y as 0, so an unknown plain name is
// created.
void compilegroupe(ContexteCompil& c, int x, int y, int z)
{
    if (x != 0)
        compileexpression(c, x);
    for (int k = 0; k < y && etatexec == 0; ++k)
        compilechaine(c, 1);
    for (int k = 0; k < z && etatexec == 0; ++k)
        compilevariable(c, 1, 0, 0);
}

// Reads a name from `c.colcompil` up to the first character that ends one,
// blanks inside it dropped, and passes over that character.
static char lirenom(ContexteCompil& c)
{
    c.motcompil.clear();
    while (c.colcompil < c.longinstr) {
        const char ch = static_cast<char>(caractereinstr(c, c.colcompil));
        // strchr also matches its own terminating 0, so a 0 character ends the name with the same
        // answer as the end of the statement. "my var," yields "myvar" and ",".
        if (std::strchr(",=<>)*+/|([]", ch) != nullptr) {
            ++c.colcompil;
            return ch;
        }
        if (ch != ' ' && ch != '\t')
            c.motcompil += ch;
        ++c.colcompil;
    }
    return 0;
}

void compilechaine(ContexteCompil& c, int mode)
{
    if (etatexec != 0)
        return;
    if (mode == 0) {
        c.terminateur = lirenom(c);
        return;
    }
    // The argument runs to the next "," or ")".
    int32_t fin = c.colcompil;
    while (fin < c.longinstr && caractereinstr(c, fin) != ',' && caractereinstr(c, fin) != ')')
        ++fin;
    const std::string_view texte =
        std::string_view(c.instrcompil)
            .substr(static_cast<size_t>(c.colcompil), static_cast<size_t>(fin - c.colcompil));
    // A "$" marks a variable. For T$[1,2] the text was cut at the first comma, which is enough
    // here because colcompil has not moved and compilevariable reads the name again from its
    // start.
    const size_t dollar = texte.find('$');
    if (dollar != std::string_view::npos) {
        size_t apres = dollar + 1;
        while (apres < texte.size() && (texte[apres] == ' ' || texte[apres] == '\t'))
            ++apres;
        const bool tableau = apres < texte.size() && texte[apres] == '[';
        compilevariable(c, 0, 0, tableau ? genretableautextes : genretexte);
        return;
    }
    if (texte.size() > static_cast<size_t>(longueurmaxlitteral)) {
        etatexec = 3;
        return;
    }
    emettre(0xF6);
    std::string litteral(texte);
    for (char& ch : litteral)
        if (static_cast<uint8_t>(ch) == 160)
            ch = ' ';
    emettreoctets(litteral);
    emettre(0x00);
    c.colcompil = fin;
    if (fin < c.longinstr) {
        c.terminateur = static_cast<char>(caractereinstr(c, fin));
        ++c.colcompil;
    } else {
        c.terminateur = 0;
    }
}

static bool nomvalide(const std::string& nom)
{
    if (nom.empty())
        return false;
    const char c = nom[0];
    return !(c >= '0' && c <= '9') && c != '.' && c != '-' && c != '"';
}

// Compiles a reference to a variable of genre z. A nonzero y demands that a plain name already
// exist, and a nonzero x skips the blanks behind it. Using a known plain name under another genre
// is a syntax error, where compiletable would retype it.
void compilevariable(ContexteCompil& c, int x, int y, int z)
{
    if (etatexec != 0)
        return;
    sauteblancs(c);
    const int32_t debut = c.colcompil;
    const char fin = lirenom(c);
    if (!nomvalide(c.motcompil)) {
        etatexec = 3;
        return;
    }
    if (fin == '[') {
        compileelement(c, debut, z == genretableautextes, c.modeargs == 1 && z != genrenombre);
        if (x != 0)
            sauteblancs(c);
        return;
    }
    // A name is closed by "," or ")" (or the end; "(" after the destination
    // of a string operation).
    if (fin != ',' && fin != ')' && fin != 0 && !(fin == '(' && z != genrenombre)) {
        etatexec = 3;
        return;
    }
    c.terminateur = fin;
    const std::string& nom = c.motcompil;
    const bool texte = z == genretexte || z == genretableautextes;
    // The "$" belongs to the stored name and must be its last character exactly when a text is
    // wanted. nomvalide has refused empty names, so back() has a character to read.
    if (texte != (nom.back() == '$')) {
        etatexec = 3;
        return;
    }
    // V0 to V9 and V0$ to V9$ bypass the lookup and creation below: after 0xAF, V3 emits 3 and V3$
    // emits 13. V12 has another length and is an ordinary name.
    if (nom.size() == (texte ? 3u : 2u) && (nom[0] == 'V' || nom[0] == 'v') && nom[1] >= '0' &&
        nom[1] <= '9') {
        emettre(0xAF);
        emettre(static_cast<uint8_t>(nom[1] - '0' + (texte ? 10 : 0)));
        if (x != 0)
            sauteblancs(c);
        return;
    }
    const auto genre = static_cast<uint8_t>(z == genretableautextes ? int{genretexte} : z);
    int n = cherchervariable(nom);
    if (n == 0) {
        if (y != 0) {
            etatexec = 4;
            return;
        }
        n = creervariable(nom, genre);
        if (n == 0)
            return;
    } else if (lireoctet(adressevariable(n) + DescVariable::genre) != genre) {
        etatexec = 3;
        return;
    }
    emettre(0xF0);
    emettre(static_cast<uint8_t>(n));
    if (x != 0)
        sauteblancs(c);
}

void compileinstruction(ContexteCompil& c, int index)
{
    etatexec = 0;
    const int code = index + octetinstr(Module1::premiereinstruction);
    if (code >= Module1::premiercodeutilisateur) {
        // A user instruction: its letter's declaration lists the arguments.
        const int colonne = Module1::colonneutilisateur(code);
        const int lettre = compilelettre(c, alphabetcomplet);
        if (lettre == 0)
            return;
        passerapreslettre(c);
        if (etatexec != 0)
            return;
        std::string decl = declaration(lettre - 64, colonne);
        if (decl.empty()) {
            etatexec = 1;
            return;
        }
        // The added "|" lets the loop take the last field too, which would otherwise have no mark
        // behind it.
        decl += '|';
        std::vector<std::string> champs;
        size_t debut = 0;
        for (size_t p = decl.find('|'); p != std::string::npos; p = decl.find('|', debut)) {
            champs.emplace_back(decl.substr(debut, p - debut));
            debut = p + 1;
        }
        for (int i = 1; i <= 9 && etatexec == 0; ++i) {
            // Each argument owns four fields from index 3 on: argument 1 reads fields 3 and 4,
            // argument 2 fields 7 and 8, argument 9 fields 35 and 36. The first must be "1" for
            // the argument to be compiled; the second is "1" for a number, anything else for a
            // text.
            const size_t f = static_cast<size_t>(3 + 4 * (i - 1));
            if (f + 1 >= champs.size() || champs[f] != "1")
                continue;
            if (champs[f + 1] == "1")
                compileexpression(c, 1);
            else
                compilechaine(c, 1);
        }
        return;
    }
    // True means that the instruction was taken care of there, even when it failed; the error is
    // then in etatexec.
    if (compilepropre(c, static_cast<Instr>(code)))
        return;
    const TableSyntaxe* table = tabsyntaxe(static_cast<Instr>(code));
    if (table == nullptr) {
        etatexec = 3;
        return;
    }
    parcourtsignature(c, table->entrees, 0, table->alphabet);
}

} // namespace Vexo
