// The instructions that compile by code of their own, without a syntax
// table. Each writes what its handler reads:
//   SUBROUTINE(b1, b2, ...)          no letter; one number per block
//   CALL(A, s, p0..p9)  CALL(B, p0..p9)  CALL(C, s, p1..p9)
//   CALL(D, code, x, y, s, p0..p9)  CALL(E, code, x, y, p0..p9)
//   CALL(F, flag, s, n, c1..)  CALL(G, flag, n, c1..)
//   RETURN(A, s, p0..p9)  RETURN(B)  RETURN(C, x)  RETURN(D, code, x, y)
//   RETURN(E, x, text)  RETURN(F, code, x, y, text)  RETURN(G, flag, c1..)
//   IF(A..F and H..K, c1, ...)  IF(G)  IF(L)
//   TABLE(A, name, bound1[, bound2])
//   DATA(item, ...)                  no letter; 0xFA, int16 length, operand
//   DATACOLLECT(A|B, pointer, dest1, ...)
//   CHOICE(A..I, ...)                destination before the value list
//   EXITIF(A..D)  EXITLOOP(A)  ENDIF(A..C)  ENDSUB(A)  ELSE(A|B)
#include "script/compiler/compilation.h"
#include "script/compiler/memoire.h"
#include "script/compiler/variables.h"

namespace Vexo
{

namespace
{

// Numbers until the one closed by ")": at least one.
void nombresjusquafin(ContexteCompil& c)
{
    do
        compileexpression(c, 1);
    while (etatexec == 0 && c.terminateur == ',');
}

// The numbers handed to a called script: none when the statement already
// ended, else up to `maximum`.
void nombrespasses(ContexteCompil& c, int maximum)
{
    if (c.terminateur != ',')
        return;
    int n = 0;
    do {
        compileexpression(c, 1);
        ++n;
    } while (etatexec == 0 && c.terminateur == ',');
    if (etatexec == 0 && n > maximum)
        etatexec = 3;
}

void textesjusquafin(ContexteCompil& c)
{
    do
        compilechaine(c, 1);
    while (etatexec == 0 && c.terminateur == ',');
}

int lettre(ContexteCompil& c, std::string_view alphabet)
{
    const int l = compilelettre(c, alphabet);
    if (l != 0)
        passerapreslettre(c);
    return etatexec == 0 ? l : 0;
}

void compilecall(ContexteCompil& c)
{
    switch (lettre(c, "ABCDEFG")) {
    case 'A':
        compileexpression(c, 1);
        nombrespasses(c, 10);
        break;
    case 'B':
        nombrespasses(c, 10);
        break;
    case 'C':
        compileexpression(c, 1);
        nombrespasses(c, 9);
        break;
    case 'D':
        compileexpression(c, 4);
        nombrespasses(c, 10);
        break;
    case 'E':
        compileexpression(c, 3);
        nombrespasses(c, 10);
        break;
    case 'F':
        compileexpression(c, 3);
        nombresjusquafin(c);
        break;
    case 'G':
        compileexpression(c, 2);
        nombresjusquafin(c);
        break;
    default:
        break;
    }
}

void compilereturn(ContexteCompil& c)
{
    switch (lettre(c, "ABCDEFG")) {
    case 'A':
        compileexpression(c, 1);
        nombrespasses(c, 10);
        break;
    case 'C':
        compileexpression(c, 1);
        break;
    case 'D':
        compileexpression(c, 3);
        break;
    case 'E':
        compileexpression(c, 1);
        compilechaine(c, 1);
        break;
    case 'F':
        compileexpression(c, 3);
        compilechaine(c, 1);
        break;
    case 'G':
        compileexpression(c, 1);
        nombresjusquafin(c);
        break;
    default:
        break; // B: nothing
    }
}

void compileif(ContexteCompil& c)
{
    const int l = lettre(c, "ABCDEFGHIJKL");
    if (l != 0 && l != 'G' && l != 'L')
        nombresjusquafin(c);
}

// TABLE(A, name, bound1[, bound2]): the array's name, created or retyped as
// a text array when a "$" stands before its "[" or ",", else as a numeric one.
void compiletable(ContexteCompil& c)
{
    if (lettre(c, "A") == 0)
        return;
    sauteblancs(c);
    bool texte = false;
    for (int32_t p = c.colcompil; p < c.longinstr; ++p) {
        const char ch = static_cast<char>(caractereinstr(c, p));
        if (ch == '[' || ch == ',' || ch == ')')
            break;
        if (ch == '$')
            texte = true;
    }
    compilechaine(c, 0);
    const std::string nom = c.motcompil;
    if (nom.empty() || c.terminateur != ',' ||
        (nom.size() == 2 && (nom[0] == 'V' || nom[0] == 'v') && nom[1] >= '0' && nom[1] <= '9') ||
        (nom[0] >= '0' && nom[0] <= '9')) {
        etatexec = 3;
        return;
    }
    const uint8_t genre = texte ? genretableautextes : genretableaunombres;
    int n = cherchervariable(nom);
    if (n == 0) {
        n = creervariable(nom, genre);
        if (n == 0)
            return;
    } else {
        ecrireoctet(adressevariable(n) + DescVariable::genre, genre);
    }
    emettre(0xF0);
    emettre(static_cast<uint8_t>(n));
    compileexpression(c, 1);
    if (etatexec == 0 && c.terminateur == ',')
        compileexpression(c, 1);
    if (etatexec == 0 && c.terminateur == ',')
        etatexec = 6; // a third bound
}

// DATA(item, ...): each item framed by 0xFA and its int16 length. A quoted
// item is a text literal that keeps its quotes; an item holding "$" a
// string variable; any other a number.
void compiledata(ContexteCompil& c)
{
    do {
        sauteblancs(c);
        emettre(0xFA);
        const int32_t champ = ptrinstr;
        emettrecourt(0);
        int32_t fin = c.colcompil;
        while (fin < c.longinstr && caractereinstr(c, fin) != ',' && caractereinstr(c, fin) != ')')
            ++fin;
        const std::string_view texte =
            std::string_view(c.instrcompil)
                .substr(static_cast<size_t>(c.colcompil), static_cast<size_t>(fin - c.colcompil));
        if (!texte.empty() && texte[0] == '"') {
            if (texte.size() > static_cast<size_t>(longueurmaxlitteral)) {
                etatexec = 3;
                return;
            }
            emettre(0xF6);
            emettreoctets(texte);
            emettre(0x00);
            c.colcompil = fin;
            c.terminateur = fin < c.longinstr ? static_cast<char>(caractereinstr(c, fin)) : '\0';
            if (fin < c.longinstr)
                ++c.colcompil;
        } else if (texte.find('$') != std::string_view::npos) {
            compilechaine(c, 1);
        } else {
            compileexpression(c, 1);
        }
        if (etatexec == 0)
            ecrirecourtcompil(champ, ptrinstr - champ - 2);
    } while (etatexec == 0 && c.terminateur == ',');
}

// One destination of DATACOLLECT: a variable, local or element of either kind.
void destination(ContexteCompil& c)
{
    sauteblancs(c);
    int32_t fin = c.colcompil;
    while (fin < c.longinstr && caractereinstr(c, fin) != ',' && caractereinstr(c, fin) != ')')
        ++fin;
    const std::string_view texte =
        std::string_view(c.instrcompil)
            .substr(static_cast<size_t>(c.colcompil), static_cast<size_t>(fin - c.colcompil));
    const size_t dollar = texte.find('$');
    if (dollar == std::string_view::npos) {
        compilevariable(c, 0, 0, genrenombre);
        return;
    }
    size_t apres = dollar + 1;
    while (apres < texte.size() && (texte[apres] == ' ' || texte[apres] == '\t'))
        ++apres;
    compilevariable(c, 0, 0, apres < texte.size() && texte[apres] == '[' ? genretableautextes : genretexte);
}

void compiledatacollect(ContexteCompil& c)
{
    if (lettre(c, "AB") == 0)
        return;
    compileexpression(c, 1);
    do
        destination(c);
    while (etatexec == 0 && c.terminateur == ',');
}

void compilechoice(ContexteCompil& c)
{
    switch (lettre(c, "ABCDEFGHI")) {
    case 'A':
        compileexpression(c, 1);
        compilechaine(c, 1);
        textesjusquafin(c);
        break;
    case 'B':
        compilechaine(c, 1);
        compileexpression(c, 1);
        textesjusquafin(c);
        break;
    case 'C':
        compileexpression(c, 2);
        nombresjusquafin(c);
        break;
    case 'D':
    case 'E':
        compileexpression(c, 3);
        nombresjusquafin(c);
        break;
    case 'F':
    case 'G':
        compileexpression(c, 4);
        nombresjusquafin(c);
        break;
    case 'H':
        compileexpression(c, 1);
        nombresjusquafin(c);
        break;
    case 'I':
        compilechaine(c, 1);
        textesjusquafin(c);
        break;
    default:
        break;
    }
}

} // namespace

bool compilepropre(ContexteCompil& c, Instr code)
{
    switch (code) {
    case Instr::SUBROUTINE:
        c.terminateur = '(';
        nombresjusquafin(c);
        return true;
    case Instr::CALL:
        compilecall(c);
        return true;
    case Instr::RETURN:
        compilereturn(c);
        return true;
    case Instr::IF:
        compileif(c);
        return true;
    case Instr::TABLE:
        compiletable(c);
        return true;
    case Instr::DATA:
        c.terminateur = '(';
        compiledata(c);
        return true;
    case Instr::DATACOLLECT:
        compiledatacollect(c);
        return true;
    case Instr::CHOICE:
        compilechoice(c);
        return true;
    case Instr::EXITIF:
        lettre(c, "ABCD");
        return true;
    case Instr::EXITLOOP:
        lettre(c, "A");
        return true;
    case Instr::ENDIF:
        lettre(c, "ABC");
        return true;
    case Instr::ENDSUB:
        lettre(c, "A");
        return true;
    case Instr::ELSE:
        lettre(c, "AB");
        return true;
    default:
        return false;
    }
}

} // namespace Vexo
