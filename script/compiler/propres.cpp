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
void nombresjusquafin()
{
    do
        compileexpression(1);
    while (etatexec == 0 && terminateur == ',');
}

// The numbers handed to a called script: none when the statement already
// ended, else up to `maximum`.
void nombrespasses(int maximum)
{
    if (terminateur != ',')
        return;
    int n = 0;
    do {
        compileexpression(1);
        ++n;
    } while (etatexec == 0 && terminateur == ',');
    if (etatexec == 0 && n > maximum)
        etatexec = 3;
}

void textesjusquafin()
{
    do
        compilechaine(1);
    while (etatexec == 0 && terminateur == ',');
}

int lettre(std::string_view alphabet)
{
    const int l = compilelettre(alphabet);
    if (l != 0)
        passerapreslettre();
    return etatexec == 0 ? l : 0;
}

void compilecall()
{
    switch (lettre("ABCDEFG")) {
    case 'A':
        compileexpression(1);
        nombrespasses(10);
        break;
    case 'B':
        nombrespasses(10);
        break;
    case 'C':
        compileexpression(1);
        nombrespasses(9);
        break;
    case 'D':
        compileexpression(4);
        nombrespasses(10);
        break;
    case 'E':
        compileexpression(3);
        nombrespasses(10);
        break;
    case 'F':
        compileexpression(3);
        nombresjusquafin();
        break;
    case 'G':
        compileexpression(2);
        nombresjusquafin();
        break;
    default:
        break;
    }
}

void compilereturn()
{
    switch (lettre("ABCDEFG")) {
    case 'A':
        compileexpression(1);
        nombrespasses(10);
        break;
    case 'C':
        compileexpression(1);
        break;
    case 'D':
        compileexpression(3);
        break;
    case 'E':
        compileexpression(1);
        compilechaine(1);
        break;
    case 'F':
        compileexpression(3);
        compilechaine(1);
        break;
    case 'G':
        compileexpression(1);
        nombresjusquafin();
        break;
    default:
        break; // B: nothing
    }
}

void compileif()
{
    const int l = lettre("ABCDEFGHIJKL");
    if (l != 0 && l != 'G' && l != 'L')
        nombresjusquafin();
}

// TABLE(A, name, bound1[, bound2]): the array's name, created or retyped as
// a text array when a "$" stands before its "[" or ",", else as a numeric one.
void compiletable()
{
    if (lettre("A") == 0)
        return;
    sauteblancs();
    bool texte = false;
    for (int32_t p = colcompil; p < longinstr; ++p) {
        const char ch = static_cast<char>(caractereinstr(p));
        if (ch == '[' || ch == ',' || ch == ')')
            break;
        if (ch == '$')
            texte = true;
    }
    compilechaine(0);
    const std::string nom = motcompil;
    if (nom.empty() || terminateur != ',' ||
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
    compileexpression(1);
    if (etatexec == 0 && terminateur == ',')
        compileexpression(1);
    if (etatexec == 0 && terminateur == ',')
        etatexec = 6; // a third bound
}

// DATA(item, ...): each item framed by 0xFA and its int16 length. A quoted
// item is a text literal that keeps its quotes; an item holding "$" a
// string variable; any other a number.
void compiledata()
{
    do {
        sauteblancs();
        emettre(0xFA);
        const int32_t champ = ptrinstr;
        emettrecourt(0);
        int32_t fin = colcompil;
        while (fin < longinstr && caractereinstr(fin) != ',' && caractereinstr(fin) != ')')
            ++fin;
        const std::string_view texte =
            std::string_view(instrcompil)
                .substr(static_cast<size_t>(colcompil), static_cast<size_t>(fin - colcompil));
        if (!texte.empty() && texte[0] == '"') {
            if (texte.size() > static_cast<size_t>(longueurmaxlitteral)) {
                etatexec = 3;
                return;
            }
            emettre(0xF6);
            emettreoctets(texte);
            emettre(0x00);
            colcompil = fin;
            terminateur = fin < longinstr ? static_cast<char>(caractereinstr(fin)) : '\0';
            if (fin < longinstr)
                ++colcompil;
        } else if (texte.find('$') != std::string_view::npos) {
            compilechaine(1);
        } else {
            compileexpression(1);
        }
        if (etatexec == 0)
            ecrirecourtcompil(champ, ptrinstr - champ - 2);
    } while (etatexec == 0 && terminateur == ',');
}

// One destination of DATACOLLECT: a variable, local or element of either kind.
void destination()
{
    sauteblancs();
    int32_t fin = colcompil;
    while (fin < longinstr && caractereinstr(fin) != ',' && caractereinstr(fin) != ')')
        ++fin;
    const std::string_view texte =
        std::string_view(instrcompil)
            .substr(static_cast<size_t>(colcompil), static_cast<size_t>(fin - colcompil));
    const size_t dollar = texte.find('$');
    if (dollar == std::string_view::npos) {
        compilevariable(0, 0, genrenombre);
        return;
    }
    size_t apres = dollar + 1;
    while (apres < texte.size() && (texte[apres] == ' ' || texte[apres] == '\t'))
        ++apres;
    compilevariable(0, 0, apres < texte.size() && texte[apres] == '[' ? genretableautextes : genretexte);
}

void compiledatacollect()
{
    if (lettre("AB") == 0)
        return;
    compileexpression(1);
    do
        destination();
    while (etatexec == 0 && terminateur == ',');
}

void compilechoice()
{
    switch (lettre("ABCDEFGHI")) {
    case 'A':
        compileexpression(1);
        compilechaine(1);
        textesjusquafin();
        break;
    case 'B':
        compilechaine(1);
        compileexpression(1);
        textesjusquafin();
        break;
    case 'C':
        compileexpression(2);
        nombresjusquafin();
        break;
    case 'D':
    case 'E':
        compileexpression(3);
        nombresjusquafin();
        break;
    case 'F':
    case 'G':
        compileexpression(4);
        nombresjusquafin();
        break;
    case 'H':
        compileexpression(1);
        nombresjusquafin();
        break;
    case 'I':
        compilechaine(1);
        textesjusquafin();
        break;
    default:
        break;
    }
}

} // namespace

bool compilepropre(Instr code)
{
    switch (code) {
    case Instr::SUBROUTINE:
        terminateur = '(';
        nombresjusquafin();
        return true;
    case Instr::CALL:
        compilecall();
        return true;
    case Instr::RETURN:
        compilereturn();
        return true;
    case Instr::IF:
        compileif();
        return true;
    case Instr::TABLE:
        compiletable();
        return true;
    case Instr::DATA:
        terminateur = '(';
        compiledata();
        return true;
    case Instr::DATACOLLECT:
        compiledatacollect();
        return true;
    case Instr::CHOICE:
        compilechoice();
        return true;
    case Instr::EXITIF:
        lettre("ABCD");
        return true;
    case Instr::EXITLOOP:
        lettre("A");
        return true;
    case Instr::ENDIF:
        lettre("ABC");
        return true;
    case Instr::ENDSUB:
        lettre("A");
        return true;
    case Instr::ELSE:
        lettre("AB");
        return true;
    default:
        return false;
    }
}

} // namespace Vexo
