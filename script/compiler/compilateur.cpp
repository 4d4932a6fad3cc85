// The compiler driver: cuts the source into lines, sorts each line (empty,
// comment, instruction, user instruction, numeric assignment, string
// operation, data block of SCRIPT), writes the statement framing and hands
// the inside of each statement to the compile routines.
//
// Statement framing in the compile buffer:
//   0xFF code int16-length body     instruction (length = bytes after it)
//   0xF3 int16-length body           assignment or string operation
//   0xFB n                           the statement stood behind n TABs
//   0xAB int16-length text 0x00      comment line from its "!"
// A NUL byte anywhere in a line or a data block refuses that line (status
// 3): texts end with 0 in the compiled code.
#include "script/compiler/compilateur.h"

#include <algorithm>
#include <array>

#include "common/liredeclarations.h"
#include "common/nompropre.h"
#include "platform/text/cp1252.h"
#include "script/compiler/compilation.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "start/motscles.h"
#include "start/textes.h"

namespace Vexo
{

std::string textesource;
int16_t lignecompil = 0;
std::array<std::string, 65> titresscripts;
std::function<void(const std::string&)> signalerblocplein;

std::string declaration(int rang, int colonne)
{
    if (rang < 0 || rang >= Module1::nblignescmdutil || colonne < 0 || colonne >= Module1::nbcolonnescmdutil)
        return {};
    return Module1::tabcmdutil.lire(static_cast<size_t>(rang), static_cast<size_t>(colonne));
}

namespace
{

constexpr int32_t longueurmaxnom = 8192;

// A hash of a keyword from its length and a few of its letters: cheap
// beside the general one, and enough to tell 160 keywords apart.
struct HachageMot {
    std::size_t operator()(std::string_view mot) const
    {
        if (mot.empty())
            return 0;
        const auto lettre = [&](std::size_t i) {
            return static_cast<std::size_t>(static_cast<uint8_t>(mot[i]));
        };
        return mot.size() * 0x9E3779B1u ^ lettre(0) * 0x85EBCA77u ^ lettre(mot.size() / 2) * 0xC2B2AE3Du ^
               lettre(mot.size() - 1) * 0x27D4EB2Fu;
    }
};

// Instruction codes (SUBROUTINE .. VOCAL, then the user instructions) by
// upper-case name; 0 when none.
int codeinstruction(const std::string& nom)
{
    // An open table of the codes by keyword, with room to spare (the lowest
    // code when a keyword stands twice); 0 marks a free place.
    constexpr std::size_t taille = 1024;
    const auto motde = [](int code) { return Module1::tabmotscles[static_cast<size_t>(code)]; };
    static const auto codes = [&motde] {
        std::array<int16_t, taille> t{};
        for (int c = Module1::nbmotscles - 1; c >= octetinstr(Module1::premiereinstruction); --c) {
            std::size_t k = HachageMot{}(motde(c)) % taille;
            while (t[k] != 0 && motde(t[k]) != motde(c))
                k = (k + 1) % taille;
            t[k] = static_cast<int16_t>(c);
        }
        return t;
    }();
    for (std::size_t k = HachageMot{}(nom) % taille; codes[k] != 0; k = (k + 1) % taille)
        if (motde(codes[k]) == nom)
            return codes[k];
    // User instructions of scripts 20 .. 260.
    for (int colonne = 2; colonne <= 26; ++colonne) {
        const std::string decl = declaration(0, colonne);
        if (!decl.empty() && cp1252::upper(decl) == nom)
            return Module1::codeutilisateur(colonne);
    }
    return 0;
}

// Line ends: a TAB before a line end (CR LF, or LF alone) is dropped, every
// CR goes, and the text ends with LF.
void normaliserfinslignes(std::string& texte)
{
    // In place: what is kept never runs ahead of what is read. Every byte is
    // written and the place moves on unless it goes: no branch to guess at
    // the CR, LF and TAB of every line. Two bytes are left for the end, where
    // the look ahead is bounded.
    const std::size_t n = texte.size();
    char* const t = texte.data();
    std::size_t garde = 0, i = 0;
    for (; i + 2 < n; ++i) {
        const char ch = t[i];
        t[garde] = ch;
        const bool retire =
            ch == '\r' || (ch == '\t' && (t[i + 1] == '\n' || (t[i + 1] == '\r' && t[i + 2] == '\n')));
        garde += retire ? 0 : 1;
    }
    for (; i < n; ++i) {
        const char ch = t[i];
        if (ch == '\r' || (ch == '\t' && i + 1 < n && t[i + 1] == '\n'))
            continue;
        t[garde++] = ch;
    }
    texte.resize(garde);
    if (texte.empty() || texte.back() != '\n')
        texte += '\n';
}

// Spaces trimmed at both ends.
std::string_view sansespacesautour(std::string_view s)
{
    // Most lines have none: two looks tell.
    if (s.empty() || (s.front() != ' ' && s.back() != ' '))
        return s;
    const std::size_t debut = s.find_first_not_of(' ');
    if (debut == std::string_view::npos)
        return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

std::string titre(const std::string& ligne)
{
    if (ligne.empty() || ligne[0] != '!')
        return "----";
    std::string t;
    for (char ch : ligne)
        if (ch != '!' && ch != '\t')
            t += ch;
    return Module1::nompropre(cp1252::trim(cp1252::lower(t)));
}

// The driver's state beside the statement's context.
struct Compilation : ContexteCompil {
    size_t lecture = 0;          // reading position in textesource (0-based)
    int32_t scriptenattente = 0; // length field of the SCRIPT statement that awaits its block
    bool lignevue = false;
    bool sansnul = false; // the whole text holds no NUL byte
    int tabs = 0;
    int slottitre = 0;

    bool ligne();
    void blocdonnees();
    void commentaire();
    void instruction(int32_t parenthese);
    void affectation(char fin);
};

void Compilation::blocdonnees()
{
    // The block runs from the next line to the next "#" of the text.
    const size_t diese = textesource.find('#', lecture);
    std::string bloc;
    if (diese == std::string::npos) {
        bloc = lignesource;
    } else {
        bloc = textesource.substr(lecture, diese - lecture);
        lecture = diese + 1;
    }
    if (const size_t nul = bloc.find('\0'); nul != std::string::npos) {
        lignecompil =
            static_cast<int16_t>(lignecompil + 1 + std::count(bloc.begin(), bloc.begin() + nul, '\n'));
        etatexec = 3;
        return;
    }
    bloc = cp1252::trim(bloc);
    ++lignecompil;
    std::string sortie;
    sortie.reserve(bloc.size() + 16);
    for (char ch : bloc) {
        if (ch == '\n') {
            ++lignecompil;
            sortie += '\r';
        }
        sortie += ch;
    }
    emettre(0x00);
    emettreoctets(sortie);
    emettre(0x00);
    if (etatexec != 0)
        return;
    const int32_t longueur =
        static_cast<uint16_t>(lirecourt(scriptenattente)) + static_cast<int32_t>(sortie.size()) + 2;
    if (longueur > 0x7FFF) {
        etatexec = 2;
        return;
    }
    ecrirecourtcompil(scriptenattente, longueur);
    scriptenattente = 0;
}

void Compilation::commentaire()
{
    // The text from its first character that is not a blank, so that nothing
    // written before the "!" is lost.
    size_t debut = 0;
    while (debut < lignesource.size() && (lignesource[debut] == '\t' || lignesource[debut] == ' '))
        ++debut;
    emettre(0xAB);
    const int32_t champ = ptrinstr;
    emettrecourt(0);
    emettreoctets(lignesource.substr(debut));
    emettre(0x00);
    if (etatexec == 0)
        ecrirecourtcompil(champ, ptrinstr - champ - 2);
    ++lignecompil;
}

void Compilation::instruction(int32_t parenthese)
{
    // A name of capital letters only, as listings write keywords, is already
    // trimmed and in upper case.
    const bool capitales =
        std::all_of(motcompil.begin(), motcompil.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
    std::string autre;
    if (!capitales)
        autre = cp1252::upper(cp1252::trim(motcompil));
    const std::string& nom = capitales ? motcompil : autre;
    const int code = nom.empty() ? 0 : codeinstruction(nom);
    if (code == 0) {
        etatexec = 3;
        return;
    }
    emettre(0xFF);
    emettre(static_cast<uint8_t>(code));
    const int32_t champ = ptrinstr;
    emettrecourt(0);
    colcompil = parenthese + 1;
    sauteblancs(*this);
    modeargs = 1;
    terminateur = '(';
    compileinstruction(*this, code - octetinstr(Module1::premiereinstruction));
    modeargs = 0;
    if (etatexec != 0)
        return;
    ecrirecourtcompil(champ, ptrinstr - champ - 2);
    if (code == octetinstr(Instr::SCRIPT))
        scriptenattente = champ;
    sauteblancs(*this);
    const uint8_t suite = caractereinstr(*this, colcompil);
    if (suite != ')' && suite != 0) {
        etatexec = 3;
        return;
    }
    ++lignecompil;
}

void Compilation::affectation(char fin)
{
    colcompil = 0;
    sauteblancs(*this);
    emettre(0xF3);
    const int32_t champ = ptrinstr;
    emettrecourt(0);
    if (fin == '$') {
        // String operation: destination(letter, arguments).
        emettre(0xFC);
        modeargs = 1;
        compilechaine(*this, 1);
        if (etatexec == 0 && terminateur != '(')
            etatexec = 3;
        if (etatexec != 0)
            return;
        emettre(0xF2);
        const int lettre = compilelettre(*this, alphabetcomplet);
        if (lettre == 0)
            return;
        passerapreslettre(*this);
        exprouverte = 0;
        if (lettre == 'I' || lettre == 'J' || lettre == 'X') {
            while (etatexec == 0 && colcompil < longinstr && terminateur == ',') {
                compilechaine(*this, 1);
                if (lettre == 'I')
                    compileexpression(*this, 2);
            }
        } else {
            parcourtsignature(*this, tabopchaines, lettre, "");
        }
        exprouverte = 0;
        modeargs = 0;
        if (etatexec != 0)
            return;
        sauteblancs(*this);
        const uint8_t suite = caractereinstr(*this, colcompil);
        if (suite != ')' && suite != 0) {
            etatexec = 3;
            return;
        }
    } else {
        exprouverte = 1;
        std::erase(instrcompil, ' ');
        longinstr = static_cast<int32_t>(instrcompil.size());
        colcompil = 0;
        while (colcompil < longinstr && instrcompil[static_cast<size_t>(colcompil)] == '\t')
            ++colcompil;
        compileaffectation(*this);
        exprouverte = 0;
        if (etatexec != 0)
            return;
    }
    ecrirecourtcompil(champ, ptrinstr - champ - 2);
    ++lignecompil;
}

// A character that ends the name at the head of a statement.
bool finnom(char ch)
{
    return ch == '(' || ch == '=' || ch == '[' || ch == '$';
}

// One line; false when the compile must end.
bool Compilation::ligne()
{
    const size_t lf = textesource.find('\n', lecture);
    const std::string_view brute = std::string_view(textesource).substr(lecture, lf - lecture);
    // A NUL byte ends a text of the compiled code: the listing could not give
    // the line back.
    if (!sansnul && brute.find('\0') != std::string_view::npos) {
        etatexec = 3;
        return false;
    }
    lignesource = sansespacesautour(brute);
    lecture = lf + 1;
    if (lignesource.empty()) {
        ++lignecompil;
        return true;
    }
    if (lignecompil == 1 && slottitre <= 64)
        titresscripts[static_cast<size_t>(slottitre)] = titre(std::string(lignesource));
    lignevue = true;

    // First scan: up to the first "=", "(" or "!", counting TABs.
    tabs = 0;
    char arret = 0;
    const auto longueurligne = static_cast<int32_t>(lignesource.size());
    for (int32_t p = 0; p < longueurligne; ++p) {
        const char ch = lignesource[static_cast<size_t>(p)];
        if (ch == '=' || ch == '(' || ch == '!' || ch == 0) {
            arret = ch;
            break;
        }
        if (ch == '\t') {
            ++tabs;
            if (scriptenattente != 0) {
                etatexec = 3;
                return false;
            }
        }
        if (ch == '#') {
            if (scriptenattente != 0 && p == 0) {
                blocdonnees();
                return etatexec == 0;
            }
            etatexec = 3;
            return false;
        }
    }
    if (scriptenattente != 0) {
        etatexec = 3;
        return false;
    }

    if (arret == '!') {
        commentaire();
        return etatexec == 0;
    }
    instrcompil.assign(lignesource);
    longinstr = static_cast<int32_t>(instrcompil.size());
    if (tabs > 0) {
        emettre(0xFB);
        emettre(static_cast<uint8_t>(std::min(tabs, 255)));
    }

    // Shape: a statement ends with ")" unless it is an assignment; brackets pair.
    if (arret != '=' && instrcompil.back() != ')') {
        etatexec = 3;
        return false;
    }
    // Both counts in one: round brackets in the low 32 bits, square ones
    // above (a line is far shorter than 2^31 characters).
    int64_t crochets = 0;
    for (char ch : instrcompil)
        crochets += ecartscrochets[static_cast<uint8_t>(ch)];
    if (crochets != 0) {
        etatexec = 3;
        return false;
    }

    // The name, up to "(" (instruction) or "=", "[", "$" (assignment).
    // (The line holds no NUL: every character up to `longinstr` is read.)
    colcompil = 0;
    sauteblancs(*this);
    const auto debut = static_cast<size_t>(colcompil);
    const auto borne = static_cast<size_t>(std::min(longinstr, longueurmaxnom));
    size_t fin = debut;
    while (fin < borne && !finnom(instrcompil[fin]))
        ++fin;
    if (fin >= borne) {
        etatexec = fin >= static_cast<size_t>(longueurmaxnom) ? 2 : 3;
        return false;
    }
    motcompil.assign(instrcompil, debut, fin - debut);
    colcompil = static_cast<int32_t>(fin);
    const char ch = instrcompil[fin];
    if (ch == '(')
        instruction(colcompil);
    else
        affectation(ch);
    return etatexec == 0;
}

} // namespace

void compiler(int16_t numero, int16_t rang)
{
    initzones();
    if (numero == 0)
        numero = static_cast<int16_t>(rang * 10 + 10);
    lignecompil = 0;
    normaliserfinslignes(textesource);

    // Only what earlier writes reached needs clearing (the head always).
    effacerbloc(tamponcompil, std::max(fintamponcompil, tamponcompil + EnteteScript::taille) - tamponcompil);
    fintamponcompil = tamponcompil;
    // The compiler writes at `ptrinstr` only, and behind it: where it stops
    // is as far as it wrote.
    struct Marque {
        ~Marque() { marquertamponcompil(tamponcompil, ptrinstr - tamponcompil); }
    } marque;
    ptrinstr = tamponcompil;
    emettre(EnteteScript::marque1);
    emettre(EnteteScript::marque2);
    emettrecourt(numero);
    ptrinstr = tamponcompil + EnteteScript::taille;

    etatexec = 0;

    Compilation compilation;
    compilation.slottitre = numero / 10;
    compilation.sansnul = textesource.find('\0') == std::string::npos;
    int16_t lignedepassement = -1;
    while (compilation.lecture + 1 < textesource.size()) {
        const int16_t ligne = lignecompil;
        if (!compilation.ligne())
            return;
        if (lignedepassement < 0 && ptrinstr - tamponcompil > longueurmaxscript)
            lignedepassement = ligne;
        if (lignedepassement >= 0)
            break;
    }

    // The closing 0, unless the last byte written is already one.
    if (lignedepassement < 0 && ptrinstr > tamponcompil && memoire[static_cast<size_t>(ptrinstr - 1)] != 0)
        emettre(0x00);
    if (lignedepassement < 0 && ptrinstr - tamponcompil > longueurmaxscript)
        lignedepassement = static_cast<int16_t>(std::max(0, lignecompil - 1));
    if (lignedepassement >= 0) {
        // The script does not fit its slot: nothing is installed.
        etatexec = 2;
        lignecompil = lignedepassement;
        if (signalerblocplein) {
            const std::string& message = Module1::texte(109);
            signalerblocplein(message.empty() ? Module1::textesfrancais()[109] : message);
        }
        return;
    }
    ecrirecourtcompil(tamponcompil + EnteteScript::longueur, ptrinstr - tamponcompil);
    if (compilation.lignevue)
        installescript();
}

} // namespace Vexo
