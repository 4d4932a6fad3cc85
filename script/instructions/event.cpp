// EVENT: up to 33 rules per script, each a target (script, block) and a list
// of conditions on the locals of the script that owns it.
//
// A rule is a text of fields joined by "|": target script, target block,
// state ("0" active), then groups of five per condition: kind (0 number,
// 1 text, 2 two numeric locals, 3 two string locals), join (0 replace,
// 1 AND, 2 OR), local, operator, operand. Groups combine strictly left to right.
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"

#include <memory>

namespace Vexo
{

namespace
{
// One column of 33 rules for each script slot; an empty text means no rule. It is allocated at
// first use and then kept, so references into it stay valid while rules are emptied.
std::unique_ptr<std::array<std::array<std::string, 33>, 65>> evenements;
} // namespace

std::array<std::array<std::string, 33>, 65>& tabevenements()
{
    if (!evenements)
        evenements = std::make_unique<std::array<std::array<std::string, 33>, 65>>();
    return *evenements;
}

// Empties the rules in place, and creates no table when none exists yet.
void viderEvenements()
{
    if (evenements)
        for (auto& c : *evenements)
            c.fill(std::string());
}

// Answers the number of fields, 0 for an empty text. A final bar closes the last field instead of
// opening an empty one: "10|5|0" and "10|5|0|" both give three.
int decouperevenement(const std::string& texte, std::vector<std::string>& champs)
{
    champs.clear();
    if (texte.empty())
        return 0;
    std::string t = texte;
    if (t.back() != '|')
        t += '|';
    std::size_t debut = 0;
    for (std::size_t p = t.find('|'); p != std::string::npos; p = t.find('|', debut)) {
        champs.push_back(t.substr(debut, p - debut));
        debut = p + 1;
    }
    return static_cast<int>(champs.size());
}

namespace
{

// The running script's own rules: script 20 uses column 2, and numbers beyond the table fall on
// its first or last column.
std::array<std::string, 33>& colonne()
{
    return tabevenements()[static_cast<std::size_t>(std::clamp(scriptexec / 10, 0, 64))];
}
// n is not checked here and must already lie in 0 to 32. The reference goes straight into the
// table, so assigning to it changes the rule.
std::string& regle(int n)
{
    return colonne()[static_cast<std::size_t>(n)];
}

double nombrechamp(const std::string& champ)
{
    return numtext::val(champ);
}

bool comparernombres(int op, double a, double b)
{
    switch (op) {
    case 0:
        return a != b;
    case 1:
        return a <= b;
    case 2:
        return a < b;
    case 3:
        return a == b;
    case 4:
        return a > b;
    case 5:
        return a >= b;
    default:
        return false;
    }
}

// `aiguille` occurs in `botte`; the empty text occurs in any non-empty text only.
bool contient(const std::string& botte, const std::string& aiguille)
{
    // find reports an empty text at position 0 even in an empty one, hence the first test.
    return !botte.empty() && botte.find(aiguille) != std::string::npos;
}

// Compares without regard to case. The codes differ from those for numbers: equality is 1 here and
// 3 there. Code 2 looks for the first text in the second, code 3 the second in the first.
bool comparertextes(int op, const std::string& a, const std::string& b)
{
    std::string x = cp1252::lower(a), y = cp1252::lower(b);
    switch (op) {
    case 0:
        return x != y;
    case 1:
        return x == y;
    case 2:
        return contient(y, x);
    case 3:
        return contient(x, y);
    default:
        return false;
    }
}

// Turns back the "#" that ajoutercondition stores for an empty text operand.
std::string diese(const std::string& t)
{
    return t == "#" ? std::string() : t;
}

// Where a rule leads; a 0 in either field means there is nothing to call, and appeler then
// declines.
struct Cible {
    int32_t script = 0;
    int32_t bloc = 0;
};

// Evaluates rule n of the running script; true when it holds.
bool evaluer(int n, Cible& cible)
{
    std::vector<std::string> champs;
    int nb = decouperevenement(regle(n), champs);
    // The state is compared as text, so anything but exactly "0" switches the rule off. Leaving
    // here keeps cible unchanged.
    if (nb < 3 || champs[2] != "0")
        return false;
    int32_t locales = outils::locales(scriptexec);
    // Rules stored by K can stop in the middle of a group; the missing fields then read as empty.
    // The empty text is static because a reference to it is returned.
    auto champ = [&](std::size_t i) -> const std::string& {
        static const std::string vide;
        return i < champs.size() ? champs[i] : vide;
    };
    // Number locals lie 8 bytes apart, so local 3 is 24 bytes in. A script without locals reads as
    // 0.
    auto localenombre = [&](double k) {
        int i = static_cast<int>(borner(std::trunc(k), 0, 9));
        return locales == 0 ? 0.0 : reel(locales + 8 * i);
    };
    auto localetexte = [&](double k) {
        return outils::textelocal(scriptexec, static_cast<int>(borner(std::trunc(k), 0, 9)));
    };
    bool resultat = false, c = false;
    // Conditions start at field 3. A rule with only its three leading fields skips the loop and
    // never holds.
    for (std::size_t g = 3; g < champs.size(); g += 5) {
        const std::string& genre = champ(g);
        // The bounds reach one past the valid codes on each side, so a stored 9 becomes 6 and
        // compares false instead of passing for the last operator.
        int op = static_cast<int>(borner(std::trunc(nombrechamp(champ(g + 3))), -1, 6));
        double locale = nombrechamp(champ(g + 2));
        if (genre == "0")
            c = comparernombres(op, localenombre(locale), nombrechamp(champ(g + 4)));
        else if (genre == "2")
            c = comparernombres(op, localenombre(locale), localenombre(nombrechamp(champ(g + 4))));
        else if (genre == "1")
            c = comparertextes(op, localetexte(locale), diese(champ(g + 4)));
        else if (genre == "3")
            c = comparertextes(op, localetexte(locale), diese(localetexte(nombrechamp(champ(g + 4)))));
        // True, then OR true, then AND false gives false, since the AND applies to everything
        // before it. As the result starts false, an AND on the first group can only give false.
        double jonction = nombrechamp(champ(g + 1));
        if (jonction == 1)
            resultat = c && resultat;
        else if (jonction == 2)
            resultat = c || resultat;
        else
            resultat = c;
    }
    // A rule stored by K may hold any number there.
    cible.script = static_cast<int32_t>(borner(std::trunc(nombrechamp(champs[0])), -1e9, 1e9));
    // Bounding first keeps the value within what int32_t can hold, which the cast needs.
    cible.bloc = static_cast<int32_t>(borner(std::trunc(nombrechamp(champs[1])), -1e9, 1e9));
    return resultat;
}

// Calls the target block as CALL would, the statement after EVENT running
// when it returns. Answers true when the call was set up (ptrinstr moved).
bool appeler(const Cible& c, int flag)
{
    if (flag != 1 || c.script == 0 || c.bloc == 0 || etatexec != 0)
        return false;
    // Must precede execcall, so that the position to return to is the next statement and not this
    // EVENT again.
    passerenonce();
    // Block numbers above 32767 keep their 16 bits but turn negative: 40000 is passed as -25536.
    int16_t bloc =
        static_cast<int16_t>(static_cast<uint16_t>(static_cast<int32_t>(borner(c.bloc, -32768, 65535))));
    execcall(1, static_cast<int16_t>(borner(c.script, 0, 32767)), bloc);
    return true;
}

// C to F: one condition appended to a non-empty rule.
void ajoutercondition(char genre, int opmax, bool textes, bool autrelocale)
{
    lirenombres(4, 1);
    if (etatexec != 0)
        return;
    int n = static_cast<int>(borner(tabargs[0], 0, 32));
    int jonction = static_cast<int>(borner(tabargs[1], 0, 2));
    int locale = static_cast<int>(borner(tabargs[2], 0, 9));
    int op = static_cast<int>(borner(tabargs[3], 0, opmax));
    std::string operande;
    // Tested before textes because kind 3 sets both: its operand is the number of a string local,
    // not a text.
    if (autrelocale) {
        operande = numtext::text(outils::nombre(0, 9));
    } else if (textes) {
        lireoperande(modetexte);
        if (etatexec != 0)
            return;
        // A bar inside the operand would split it into extra fields and shift every later group,
        // so "a|b" is stored as "ab".
        for (char ch : valtexte)
            if (ch != '|')
                operande += ch;
        if (operande.empty())
            operande = "#";
    } else {
        lireoperande(modenombre);
        operande = numtext::text(valnum);
    }
    if (etatexec != 0)
        return;
    std::string& r = regle(n);
    // A condition needs a rule to extend, so without one nothing is stored. The operands have been
    // read by then in either case.
    if (r.empty())
        return;
    // Text condition, join 0, local 3, operator 1 and operand "oui" append "|1|0|3|1|oui".
    r += std::string("|") + genre + "|" + numtext::text(jonction) + "|" + numtext::text(locale) + "|" +
         numtext::text(op) + "|" + operande;
}

// Answers true when a target was called.
bool tester(bool plage)
{
    lirenombres(plage ? 3 : 2, 1);
    if (etatexec != 0)
        return false;
    int premier = static_cast<int>(borner(tabargs[0], 0, 32));
    // The last rule is never below the first: a range given as 5 to 2 tests rule 5 alone.
    int dernier = plage ? static_cast<int>(borner(tabargs[1], premier, 32)) : premier;
    int flag = static_cast<int>(borner(tabargs[plage ? 2 : 1], 0, 1));
    Cible cible;
    bool tient = false;
    // Stops at the first rule that holds, so lower numbers take priority and cible keeps that
    // rule's target.
    for (int n = premier; n <= dernier && !tient; ++n)
        tient = evaluer(n, cible);
    // The result is stored before the call, because appeler moves execution away from this
    // statement.
    rendrenombre(tient ? 1 : 0);
    return tient && appeler(cible, flag);
}

void etat()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    std::string& r = regle(static_cast<int>(borner(tabargs[0], 0, 32)));
    int nouvel = static_cast<int>(borner(tabargs[1], 0, 1));
    std::vector<std::string> champs;
    // Three fields guarantee at least two bars, so the first two searches below succeed.
    if (decouperevenement(r, champs) < 3) {
        rendrenombre(0);
        return;
    }
    // The rest of the old text from the separator after its third field.
    std::size_t p = r.find('|');
    // In "10|5|0|1" the searches stop at 2, 4 and 6; the conditions from there on are copied
    // unchanged. With no third bar there are none to copy.
    p = r.find('|', p + 1);
    p = r.find('|', p + 1);
    std::string reste = p == std::string::npos ? std::string() : r.substr(p);
    r = cp1252::trimRight(numtext::text(nombrechamp(champs[0])) + "|" +
                          numtext::text(nombrechamp(champs[1])) + "|" + numtext::text(nouvel) + reste);
    rendrenombre(1);
}

} // namespace

void execevent()
{
    uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A': {
        int portee = static_cast<int>(outils::nombre(0, 1));
        if (etatexec != 0)
            break;
        if (portee == 1)
            colonne().fill(std::string());
        else
            viderEvenements();
        break;
    }
    case 'B': {
        lirenombres(3, 1);
        if (etatexec != 0)
            break;
        // Replaces the whole rule, earlier conditions included, and makes it active. The highest
        // script, 640, matches the last column, 64.
        regle(static_cast<int>(borner(tabargs[0], 0, 32))) = numtext::text(borner(tabargs[1], 0, 640)) + "|" +
                                                             numtext::text(borner(tabargs[2], 0, 65535)) +
                                                             "|0";
        break;
    }
    case 'C':
        ajoutercondition('0', 5, false, false);
        break;
    case 'D':
        ajoutercondition('1', 3, true, false);
        break;
    case 'E':
        ajoutercondition('2', 5, false, true);
        break;
    case 'F':
        ajoutercondition('3', 3, true, true);
        break;
    case 'G':
    case 'H':
        // After a call was set up the position already points into the target block, so the common
        // step to the next statement must be skipped.
        if (tester(lettre == 'H'))
            return;
        break;
    case 'I': {
        int n = static_cast<int>(outils::nombre(0, 32));
        if (etatexec != 0)
            break;
        std::vector<std::string> champs;
        // Both results are always delivered, as 0 when the rule lacks its two target fields.
        bool deux = decouperevenement(regle(n), champs) >= 2;
        rendrenombre(deux ? nombrechamp(champs[0]) : 0);
        if (etatexec != 0)
            break;
        rendrenombre(deux ? nombrechamp(champs[1]) : 0);
        break;
    }
    case 'J': {
        int n = static_cast<int>(outils::nombre(0, 32));
        if (etatexec != 0)
            break;
        outils::rendretexteverif(regle(n));
        break;
    }
    case 'K': {
        int n = static_cast<int>(outils::nombre(0, 32));
        if (etatexec != 0)
            break;
        lireoperande(modetexte);
        if (etatexec != 0)
            break;
        // Stored without checking its form, which is why the readers count fields and bound
        // numbers themselves.
        regle(n) = cp1252::trim(valtexte);
        break;
    }
    case 'L': {
        int n = static_cast<int>(outils::nombre(0, 32));
        if (etatexec != 0)
            break;
        std::vector<std::string> champs;
        rendrenombre(decouperevenement(regle(n), champs) >= 3 ? nombrechamp(champs[2]) : 0);
        break;
    }
    case 'M':
        etat();
        break;
    default:
        break;
    }
    // Also reached by unknown letters, which do nothing else; after an error the position stays on
    // this statement.
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
