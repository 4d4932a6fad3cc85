/*
 * Runs small scripts through lancer and checks what they leave behind: script variables read with
 * nombre and texte, and the raw bytes of the table and catalogue files read with octets. Expected
 * table files are built slot by slot with poser: slot 1 holds the record count, then each record
 * takes one slot for its key and one for each field. Successive calls to lancer inside a test go
 * on from the catalogue and files the earlier ones left, so their order matters. Some tests also
 * set state shared by the whole process, such as the random state, the handler of a statement or
 * the failure switches of the fixed-length files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "script/database/transfer/essaistransfert.h"
#include "script/interpreter/vexo_interne.h"

namespace
{

using essaisbases::court;
using essaisbases::poser;
using essaisbases::reel;
using essaisbases::texteslot;

// selection and sauve are globals of the process, not members of the fixture. Without the clearing
// here, records selected or saved by one test would still be there when the next one starts.
class Transfert : public essaistransfert::Fixture
{
protected:
    void SetUp() override
    {
        // SetUp overrides the base fixture's, so that one has to be called by hand; it runs first,
        // before the two groups are emptied.
        essaistransfert::Fixture::SetUp();
        Vexo2::selection.vider();
        Vexo2::sauve.vider();
    }
};

// A database "db" with table "t" (record length 20): fields nom (text), age
// (number, no range), ville (text); records k1, k2, k3.
const std::string base = "KERVA(A, 1, n)\n"
                         "KERVA(B, 0, db, r)\n"
                         "KERVA(G, 0, db, t, 20, r)\n"
                         "KERVA(M, db, t, nom, r)\n"
                         "KERVA(N, db, t, age, 0, 0, 0, r)\n"
                         "KERVA(M, db, t, ville, r)\n"
                         "KERVATRANSFER(A, 1, db, t, k1, r)\n"
                         "KERVATRANSFER(A, 1, db, t, k2, r)\n"
                         "KERVATRANSFER(A, 1, db, t, k3, r)\n";

// Checks the exact layout of a table file, first when a field is added to a table that already has
// a record, then when a field is removed from it. Both change the number of slots per record, so
// the existing record must be laid out again.
TEST_F(Transfert, FichierDeTableOctetPourOctet)
{
    // ville is added after k1 was written, so the record grows from three slots to four and the
    // new slot 5 must hold an empty text. K1 and ABC are given in capitals and expected as k1 and
    // abc in the file.
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVA(B, 0, db, r)\nKERVA(G, 0, db, t, 20, r)\n"
                     "KERVA(M, db, t, nom, r)\nKERVA(N, db, t, age, 0, 0, 0, r)\n"
                     "KERVATRANSFER(A, 1, db, t, K1, a)\n"
                     "KERVATRANSFER(G, db, t, nom, k1, ABC, b)\n"
                     "KERVATRANSFER(K, db, t, age, k1, 2.5, c)\n"
                     "KERVA(M, db, t, ville, d)\n"),
              0);
    // Each answer has its own variable because r, used by the setup statements, keeps just the
    // last one. Four answers of 1 add up to 4.
    EXPECT_EQ(nombre("a") + nombre("b") + nombre("c") + nombre("d"), 4);
    std::string attendu;
    poser(attendu, 1, 20, court(1));
    poser(attendu, 2, 20, texteslot("k1"));
    poser(attendu, 3, 20, texteslot("abc"));
    poser(attendu, 4, 20, reel(2.5));
    poser(attendu, 5, 20, texteslot(""));
    EXPECT_EQ(octets("db\\t.tab"), attendu);

    // Removing nom closes the gap it leaves: age moves from slot 4 to slot 3 and ville from slot 5
    // to slot 4, with their values kept. NOM in capitals must still find the field nom.
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVA(R, db, t, NOM, r)\n"), 0);
    EXPECT_EQ(nombre("r"), 1);
    attendu.clear();
    poser(attendu, 1, 20, court(1));
    poser(attendu, 2, 20, texteslot("k1"));
    poser(attendu, 3, 20, reel(2.5));
    poser(attendu, 4, 20, texteslot(""));
    EXPECT_EQ(octets("db\\t.tab"), attendu);
    // The search includes the line ends around t so that it matches a whole line. The comparison
    // runs to the end of the file, so nothing may follow the last field. After the name come the
    // record length 20 and the field count 2, then four lines per field: age has kind 2, ville
    // kind 1.
    EXPECT_EQ(octets("db.bnx").substr(octets("db.bnx").find("\r\nt\r\n")),
              "\r\nt\r\n20\r\n2\r\nage\r\n2\r\n0\r\n0\r\nville\r\n1\r\n0\r\n0\r\n");
}

// Records added then written whole as a script appends them: the file holds
// exactly what the statements wrote, the gaps as zeros.
TEST_F(Transfert, AjoutsPuisFichesEntieresOctetPourOctet)
{
    // The three fields are all defined before the first add, so a record takes four slots from the
    // start and no later statement changes the layout.
    const std::string table = "KERVA(A, 1, n)\nKERVA(B, 0, db, r)\nKERVA(G, 0, db, t, 20, r)\n"
                              "KERVA(M, db, t, nom, r)\nKERVA(N, db, t, age, 0, 0, 0, r)\n"
                              "KERVA(M, db, t, ville, r)\n";
    // One image is kept for the whole test and brought up to date as the file should be: slot 1 is
    // set again at each step, and slots not set again must have stayed as they were.
    std::string attendu;
    poser(attendu, 1, 20, court(0));
    ASSERT_EQ(lancer(table + "KERVATRANSFER(A, 1, db, t, k1, a)\n"), 0);
    EXPECT_EQ(nombre("a"), 1);
    poser(attendu, 1, 20, court(1));
    poser(attendu, 2, 20, texteslot("k1"));
    poser(attendu, 3, 20, texteslot(""));
    poser(attendu, 4, 20, reel(0));
    poser(attendu, 5, 20, texteslot(""));
    EXPECT_EQ(octets("db\\t.tab"), attendu);
    // The parts between the bars go to the fields in order. In c||lyon the middle part is empty,
    // and the number field age then holds 0. k2 is the second record, so its key is in slot 2 + 1
    // x 4 = 6 and its fields in slots 7 to 9.
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVATRANSFER(O, db, t, k1, ab|2.5|paris, a)\n"
                     "KERVATRANSFER(A, 1, db, t, k2, b)\nKERVATRANSFER(O, db, t, k2, c||lyon, c)\n"),
              0);
    EXPECT_EQ(nombre("a") + nombre("b") + nombre("c"), 3);
    poser(attendu, 1, 20, court(2));
    poser(attendu, 3, 20, texteslot("ab"));
    poser(attendu, 4, 20, reel(2.5));
    poser(attendu, 5, 20, texteslot("paris"));
    poser(attendu, 6, 20, texteslot("k2"));
    poser(attendu, 7, 20, texteslot("c"));
    poser(attendu, 8, 20, reel(0));
    poser(attendu, 9, 20, texteslot("lyon"));
    EXPECT_EQ(octets("db\\t.tab"), attendu);
}

using essaisbases::Cas;
// Joins the fixture to the case table, so each case gets a new fixture object and its own SetUp;
// no case can count on what another one wrote.
class Programmes : public Transfert, public ::testing::WithParamInterface<Cas>
{
};

// The script base comes before each case's program, which is why the programs use db, t and k1 to
// k3 without making them. Most statements of a case answer into a variable of their own, so a
// refused statement shows as a 0 under its own name.
TEST_P(Programmes, Valeurs)
{
    essaisbases::verifier(base, GetParam());
}

using essaisbases::N;
using essaisbases::T;

// Key slots in the expected values follow 2 + position x (fields + 1), with positions from 0: with
// three fields, position 3 gives slot 14 and position 2 gives slot 10. Modes are cut to whole
// numbers and held within their range: A with 0.9 counts as 0 and removes k2, A with 5 counts as 1
// and adds k9, so the count goes 3, 2, 3. The removal closes the gap, which puts k3 at position 1,
// slot 6. A whole record with too few or too many parts is refused and leaves the fields as they
// were.
INSTANTIATE_TEST_SUITE_P(
    Enregistrements, Programmes,
    ::testing::Values(
        Cas{"cles nettoyees et en minuscules",
            "KERVATRANSFER(A, 1, DB , T,  Dupont , a)\nKERVATRANSFER(A, 1, db, t, DUPONT, b)\n"
            "KERVATRANSFER(C, db, t, 3, k$, s)\nKERVATRANSFER(D, db, t,  DuPont , p)\n",
            {N("a", 1), N("b", 0), T("k$", "dupont"), N("s", 14), N("p", 3)}},
        Cas{"cle coupee a la longueur du casier",
            "KERVATRANSFER(A, 1, db, t, abcdefghijklmnopqrstuvwxy, a)\nKERVATRANSFER(C, db, t, 3, k$, s)\n",
            {N("a", 1), T("k$", "abcdefghijklmnopqr")}},
        Cas{"modes de A bornes",
            "KERVATRANSFER(A, 0.9, db, t, k2, a)\nKERVATRANSFER(A, 5, db, t, k9, b)\nKERVATRANSFER(B, db, t, "
            "c)\n"
            "KERVATRANSFER(C, db, t, 0, k$, s)\nKERVATRANSFER(C, db, t, 1, k2$, s2)\n",
            {N("a", 1), N("b", 1), N("c", 3), T("k$", "k1"), N("s", 2), T("k2$", "k3"), N("s2", 6)}},
        Cas{"retrait de la seule fiche puis d'une absente",
            "KERVATRANSFER(A, 0, db, t, k1, a)\nKERVATRANSFER(A, 0, db, t, k2, a)\nKERVATRANSFER(A, 0, db, "
            "t, k3, a)\n"
            "KERVATRANSFER(B, db, t, c)\nKERVATRANSFER(A, 0, db, t, k3, b)\nKERVATRANSFER(D, db, t, k1, p)\n",
            {N("a", 1), N("c", 0), N("b", 0), N("p", -1)}},
        Cas{"position hors du compte",
            "KERVATRANSFER(C, db, t, 3, k$, s)\nKERVATRANSFER(D, db, t, , p)\n",
            {T("k$", ""), N("s", 0), N("p", -1)}},
        Cas{"textes et nombres par noms et par positions",
            "KERVATRANSFER(G, db, t, nom, K2, Jean Dupont, a)\nKERVATRANSFER(F, db, t, nom, k2, n$, b)\n"
            "KERVATRANSFER(I, 0, 0, 2, 2, Lyon, c)\nKERVATRANSFER(H, 0, 0, 2, 2.9, v$, d)\n"
            "KERVATRANSFER(K, db, t, age, k1, 12.75, e)\nKERVATRANSFER(L, 0, 0, 1, 0, x, f)\n"
            "KERVATRANSFER(F, db, t, age, k1, z$, g)\nKERVATRANSFER(L, 0, 0, 0, 0, y, h)\n"
            "KERVATRANSFER(H, 0, 0, 2, 70000, w$, i)\n",
            {N("a", 1), T("n$", "jean dupont"), N("b", 1), N("c", 1), T("v$", "lyon"), N("d", 1), N("e", 1),
             N("x", 12.75), N("f", 1), T("z$", ""), N("g", 0), N("y", 0), N("h", 0), N("i", 0)}},
        Cas{"valeur coupee a 18 caracteres",
            "KERVATRANSFER(G, db, t, nom, k1, abcdefghijklmnopq  xyz, a)\nKERVATRANSFER(F, db, t, nom, k1, "
            "n$, b)\n",
            {T("n$", "abcdefghijklmnopq")}},
        Cas{"nombres convertis par genre",
            "KERVA(N, db, t, entier, 1, 0, 0, r)\nKERVA(N, db, t, pourcent, 2, 50, 10, r)\n"
            "KERVA(N, db, t, borne, 0, 10, 1, r)\n"
            "KERVATRANSFER(K, db, t, entier, k1, -7.9, a)\nKERVATRANSFER(J, db, t, entier, k1, x1, b)\n"
            "KERVATRANSFER(K, db, t, pourcent, k1, 30, a)\nKERVATRANSFER(J, db, t, pourcent, k1, x2, b)\n"
            "KERVATRANSFER(M, 0, 0, 5, 0, 12.7, a)\nKERVATRANSFER(J, db, t, borne, k1, x3, b)\n"
            "KERVATRANSFER(K, db, t, nom, k1, 3, c)\n",
            {N("x1", -7), N("x2", 50), N("x3", 10), N("c", 0)}},
        Cas{"fiches entieres en texte",
            "KERVATRANSFER(O, db, t, k1,  ab||2.5 , a)\nKERVATRANSFER(N, db, t, K1, f$, b)\n"
            "KERVATRANSFER(O, db, t, k2, |x|12abc, c)\nKERVATRANSFER(P, 0, 0, 1, g$, d)\n"
            "KERVATRANSFER(N, db, t, k3, h$, e)\nKERVATRANSFER(O, db, t, k3, a|b, f)\n"
            "KERVATRANSFER(O, db, t, k3, a|1|b|c, g)\nKERVATRANSFER(P, 0, 0, 3, i$, h)\n"
            "KERVATRANSFER(O, db, t, k3, a*#*b|-0.5|, i)\nKERVATRANSFER(N, db, t, k3, j$, j)\n",
            {N("a", 1), T("f$", "ab|0|2.5"), N("b", 1), N("c", 1), T("g$", "|0|12abc"), T("h$", "|0|"),
             N("f", 0), N("g", 0), T("i$", ""), N("h", 0), T("j$", "ab|-0.5|"), N("j", 1)}},
        Cas{"selection gardee puis rendue",
            "KERVATRANSFER(G, db, t, nom, k1, alpha, r)\nKERVATRANSFER(G, db, t, nom, k2, beta, r)\n"
            "KERVATRANSFER(G, db, t, nom, k3, alphabet, r)\n"
            "KERVATRANSFER(S, 2, db, t, nom, ALPHA, a, b)\nKERVATRANSFER(X, -3)\n"
            "KERVATRANSFER(S, 0, db, t, nom, alphabet, c, d)\nKERVATRANSFER(W, 0, w$, ws)\n"
            "KERVATRANSFER(X, 5)\nKERVATRANSFER(V, e)\nKERVATRANSFER(W, 1, x$, xs)\nKERVATRANSFER(W, 2, y$, "
            "ys)\n"
            "KERVATRANSFER(R)\nKERVATRANSFER(X, 1)\nKERVATRANSFER(V, f)\n",
            {N("a", 2), N("b", 1), N("c", 1), N("d", 1), T("w$", "k3"), N("ws", 10), N("e", 2), T("x$", "k3"),
             N("xs", 10), T("y$", ""), N("ys", -1), N("f", 0)}},
        Cas{"recherches aux modes bornes",
            "KERVATRANSFER(K, db, t, age, k1, 5, r)\nKERVATRANSFER(K, db, t, age, k2, 10, r)\n"
            "KERVATRANSFER(K, db, t, age, k3, 15, r)\n"
            "KERVATRANSFER(T, 9, db, t, age, 10, a, b)\nKERVATRANSFER(R)\n"
            "KERVATRANSFER(T, 1.9, db, t, age, 10, c, d)\nKERVATRANSFER(R)\n"
            "KERVATRANSFER(U, 4, db, t, age, 6, 14, e, f)\nKERVATRANSFER(R)\n"
            "KERVATRANSFER(U, -2, db, t, age, 14, 6, g, h)\nKERVATRANSFER(T, 3, db, t, age, 10, i, j)\n"
            "KERVATRANSFER(S, 0, db, t, age, x, k, l)\n",
            {N("a", 2), N("b", 1), N("c", 2), N("e", 2), N("g", 0), N("h", 1), N("i", 2), N("j", 1),
             N("k", 2), N("l", 0)}},
        Cas{"nouvelle cle",
            "KERVATRANSFER(E, db, t, K2, Deux, a)\nKERVATRANSFER(E, db, t, k1, deux, b)\n"
            "KERVATRANSFER(E, db, t, k3, K3, c)\nKERVATRANSFER(D, db, t, deux, p)\nKERVATRANSFER(D, db, t, "
            "k2, q)\n",
            {N("a", 1), N("b", 0), N("c", 0), N("p", 1), N("q", -1)}},
        // A record written by names right after its add, and what may
        // change in between.
        Cas{"fiche ajoutee puis ecrite",
            "KERVATRANSFER(A, 1, db, t, k4, a)\nKERVATRANSFER(O, db, t, k4, x|2|y, b)\n"
            "KERVATRANSFER(A, 1, DB, T, K5, c)\nKERVATRANSFER(O, db, t, K5, u|3|v, d)\n"
            "KERVATRANSFER(N, db, t, k4, f$, e)\nKERVATRANSFER(N, db, t, k5, g$, f)\n"
            "KERVATRANSFER(N, db, t, k3, h$, g)\n",
            {N("a", 1), N("b", 1), N("c", 1), N("d", 1), T("f$", "x|2|y"), T("g$", "u|3|v"), T("h$", "|0|")}},
        Cas{"table renommee entre l'ajout et l'ecriture",
            "KERVATRANSFER(A, 1, db, t, k4, a)\nKERVA(H, db, t, u, b)\nKERVATRANSFER(O, db, t, k4, x|2|y, "
            "c)\n"
            "KERVATRANSFER(N, db, u, k4, f$, d)\n",
            {N("a", 1), N("b", 1), N("c", 0), T("f$", "|0|"), N("d", 1)}},
        Cas{"fiche retiree entre l'ajout et l'ecriture",
            "KERVATRANSFER(A, 1, db, t, k4, a)\nKERVATRANSFER(A, 0, db, t, k4, b)\n"
            "KERVATRANSFER(O, db, t, k4, x|2|y, c)\nKERVATRANSFER(B, db, t, n)\n",
            {N("a", 1), N("b", 1), N("c", 0), N("n", 3)}},
        Cas{"cle changee entre l'ajout et l'ecriture",
            "KERVATRANSFER(A, 1, db, t, k4, a)\nKERVATRANSFER(E, db, t, k4, k5, b)\n"
            "KERVATRANSFER(O, db, t, k4, x|2|y, c)\nKERVATRANSFER(O, db, t, k5, u|3|v, d)\n"
            "KERVATRANSFER(N, db, t, k5, f$, e)\n",
            {N("a", 1), N("b", 1), N("c", 0), N("d", 1), T("f$", "u|3|v")}},
        Cas{"ajout refuse puis ecriture",
            "KERVATRANSFER(A, 1, db, t, k4, a)\nKERVATRANSFER(A, 1, db, t, k4, b)\n"
            "KERVATRANSFER(O, db, t, k4, x|2|y, c)\nKERVATRANSFER(O, db, t, k4, x|2, d)\n"
            "KERVATRANSFER(N, db, t, k4, f$, e)\n",
            {N("a", 1), N("b", 0), N("c", 1), N("d", 0), T("f$", "x|2|y")}},
        Cas{"destination litterale", "KERVATRANSFER(W, 0, litteral, s)\n", {}, 1}));

// Two members of the table's entry are followed here: ouverte, the wish to keep the file open as
// set by Y, and numfichier, the number of the file actually open. They can differ, as the add
// further down shows.
TEST_F(Transfert, TableGardeeOuverteReutiliseSonFichier)
{
    // The script gives mode no value, so Y reads 0 and the table is not marked as kept open.
    ASSERT_EQ(lancer(base + "KERVATRANSFER(Y, db, t, mode)\n"), 0); // mode holds 0
    const Vexo2::EntreeTable& t = Vexo2::catbases[0].tables[0];
    EXPECT_EQ(t.ouverte, 0);
    ASSERT_EQ(lancer(base + "m = 7\nKERVATRANSFER(Y, db, t, m)\nKERVATRANSFER(F, db, t, nom, k1, a$, r)\n"),
              0);
    // Read after the script has ended: F opened the file for its own reading, and the number must
    // still stand for an open file once the statement and the script are over.
    const int16_t numero = Vexo2::catbases[0].tables[0].numfichier;
    ASSERT_NE(numero, Vexo2::pasdefichier);
    EXPECT_TRUE(Vexo2::fichierouvert(numero)->ouvert());
    ASSERT_EQ(
        lancer("KERVA(A, 1, n)\nm = 1\nKERVATRANSFER(Y, db, t, m)\nKERVATRANSFER(F, db, t, nom, k1, a$, r)\n"
               "KERVATRANSFER(F, db, t, nom, k2, a$, r)\n"),
        0);
    // Noted after two reads, then compared after a write run by another script: an equal number
    // shows that the write went through the file already open.
    const int16_t premier = Vexo2::catbases[0].tables[0].numfichier;
    ASSERT_EQ(lancer("KERVATRANSFER(G, db, t, nom, k2, b, r)\n"), 0);
    EXPECT_EQ(Vexo2::catbases[0].tables[0].numfichier, premier); // the same file, still open
    // An add closes the table's file, so the number goes back to pasdefichier, but it must not
    // touch the wish: ouverte stays 1 until Y sets it to 0.
    ASSERT_EQ(lancer("KERVATRANSFER(A, 1, db, t, k9, r)\n"), 0);
    EXPECT_EQ(Vexo2::catbases[0].tables[0].numfichier, Vexo2::pasdefichier); // closed by A, still kept open
    EXPECT_EQ(Vexo2::catbases[0].tables[0].ouverte, 1);
    ASSERT_EQ(lancer("m = 0\nKERVATRANSFER(Y, db, t, m)\n"), 0);
    EXPECT_EQ(Vexo2::catbases[0].tables[0].ouverte, 0);
}

// A table file stays open from one statement to the next; when it is
// deleted, replaced by another file or cut short in place between two
// statements (here by a stand-in handler), the next statement works on the
// file the path names then, as if it opened it anew.
std::string tablecourte; // Windows-style path of the table file the stand-in changes
// Takes the place of the MESSAGEBOX handler, so that a script can have its table file changed
// between two of its own statements. The number in MESSAGEBOX(G, n) picks the kind of change; the
// path comes through tablecourte because a handler takes no arguments.
void changertable()
{
    // The handler reads its operands itself and in their order: first the letter G, then the
    // number, which lireoperande leaves in Vexo::valnum for the switch.
    Vexo::lirelettre();
    Vexo::lireoperande(Vexo::modenombre);
    // A table with the single record z. Setting slot 5 carries the image up to the record's last
    // field, so a record added after it begins at slot 6.
    std::string image;
    poser(image, 1, 20, court(1));
    poser(image, 2, 20, texteslot("z"));
    poser(image, 5, 20, texteslot(""));
    switch (static_cast<int>(Vexo::valnum)) {
    case 1:
        fichiers::supprimerFichier(tablecourte);
        return;
    case 2:
        // Puts another file under the same path, whereas the default case empties the existing
        // file and fills it again. A file kept open from before would notice the two in different
        // ways, yet both must lead to the same result.
        fichierfixe::ecriresur(tablecourte, image);
        return;
    default: {
        // QFile needs the local form of the path, while the project's own file functions take the
        // Windows-style one.
        QFile f(chemins::versLocal(tablecourte));
        f.resize(0);
        fichierfixe::FichierFixe ff;
        ff.ouvrir(tablecourte, 20);
        ff.ecrireoctets(1, image);
        return;
    }
    }
}

// For each kind of change, a file is opened by one statement, changed under the same path, then
// used by an add. The add must count from what the path holds at that moment, not from the three
// records known before.
TEST_F(Transfert, FichierRestantOuvertSuitLeFichierDuChemin)
{
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, changertable);
    tablecourte = racine() + "db\\t.tab";
    std::string seule, apres;
    // After the deletion k1 to k3 are gone, so the add starts a new file: count 1, and k9 in slot
    // 2.
    poser(seule, 1, 20, court(1));
    poser(seule, 2, 20, texteslot("k9"));
    poser(seule, 3, 20, texteslot(""));
    poser(seule, 4, 20, reel(0));
    poser(seule, 5, 20, texteslot(""));
    // After a replacement or a cut, the file holds z alone; the add makes the count 2 and puts k9
    // after it, with its key in slot 2 + 1 x 4 = 6.
    poser(apres, 1, 20, court(2));
    poser(apres, 2, 20, texteslot("z"));
    poser(apres, 5, 20, texteslot(""));
    poser(apres, 6, 20, texteslot("k9"));
    poser(apres, 7, 20, texteslot(""));
    poser(apres, 8, 20, reel(0));
    poser(apres, 9, 20, texteslot(""));
    struct Changement {
        int genre;
        const std::string& attendu;
    };
    // The write to k1 comes first so that the file is already open when MESSAGEBOX changes it;
    // without it the add would have no earlier file to let go of.
    for (const Changement c : {Changement{1, seule}, Changement{2, apres}, Changement{3, apres}}) {
        ASSERT_EQ(lancer(base + "KERVATRANSFER(G, db, t, nom, k1, un, r)\nMESSAGEBOX(G, " +
                         std::to_string(c.genre) + ")\nKERVATRANSFER(A, 1, db, t, k9, a)\n"),
                  0)
            << c.genre;
        EXPECT_EQ(nombre("a"), 1) << c.genre;
        EXPECT_EQ(octets("db\\t.tab"), c.attendu) << c.genre;
        // The file stays open for the next statements.
        const auto garde = Vexo2::fichiergarde(tablecourte, 20);
        // garde was taken just before this write. Finding the same file afterwards shows that the
        // write used the one kept open instead of opening another.
        ASSERT_EQ(lancer("KERVATRANSFER(G, db, t, nom, k9, neuf, b)\n"), 0);
        EXPECT_EQ(nombre("b"), 1) << c.genre;
        EXPECT_EQ(Vexo2::fichiergarde(tablecourte, 20), garde) << c.genre;
        // The next pass runs base again and needs to start from nothing, so both the catalogue in
        // memory and the files on disk are removed.
        Vexo2::viderbases();
        QDir(chemins::versLocal(racine())).removeRecursively();
    }
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, Vexo::passerenonce);
}

// Statements on two tables in turn each work on their own table's file,
// which stays open, also once more files were opened than stay open (the
// oldest then all close).
TEST_F(Transfert, DeuxTablesEnAlternanceGardentChacuneSonFichier)
{
    // t has three fields and slots of 20 bytes, u two fields and slots of 30, so a statement
    // working on the wrong file would spoil its layout visibly. The 70 extra tables go past the
    // number of files that stay open; the last four statements then have to reach t and u again.
    ASSERT_EQ(lancer(base + "KERVA(G, 0, db, u, 30, r)\nKERVA(M, db, u, nom, r)\nKERVA(M, db, u, ville, r)\n"
                            "i = 0\nLOOP(A, 3)\ni = i + 1\nk$(T, i)\nKERVATRANSFER(A, 1, db, t, k$, a)\n"
                            "KERVATRANSFER(A, 1, db, u, k$, b)\nKERVATRANSFER(O, db, t, k$, t|1|v, c)\n"
                            "KERVATRANSFER(O, db, u, k$, u|w, d)\ns = s + a + b + c + d\nENDLOOP(A)\n"
                            "LOOP(A, 70)\nj = j + 1\nn$(T, j)\nm$(X, x, n$)\nKERVA(G, 0, db, m$, 20, r)\n"
                            "KERVA(M, db, m$, nom, r)\nKERVA(M, db, m$, ville, r)\n"
                            "KERVATRANSFER(A, 1, db, m$, k, r)\nKERVATRANSFER(O, db, m$, k, a|b, r)\n"
                            "s = s + r\nENDLOOP(A)\n"
                            "KERVATRANSFER(A, 1, db, t, k4, e)\nKERVATRANSFER(A, 1, db, u, k4, f)\n"
                            "KERVATRANSFER(O, db, t, k4, a|2|b, g)\nKERVATRANSFER(O, db, u, k4, c|d, h)\n"),
              0);
    // Three turns with four answers of 1 give 12, and the 70 turns add one each through r, which
    // by then holds the answer of O: 12 + 70 = 82.
    EXPECT_EQ(nombre("s"), 82);
    EXPECT_EQ(nombre("e") + nombre("f") + nombre("g") + nombre("h"), 4);
    std::string t, u;
    // t counts the three records of base, the three of the loop and k4, so 7; u has no records
    // from base, so 4.
    poser(t, 1, 20, court(7));
    poser(u, 1, 30, court(4));
    const char* cles[] = {"k1", "k2", "k3", "1", "2", "3", "k4"};
    // Record i has its key in slot 2 + 4i of t, and in slot 2 + 3(i - 3) of u, which starts with
    // the fourth key of the list. For k4, i is 6: slot 26 in t and slot 11 in u. The first three
    // records of t were added but never written, so their fields stay empty or 0.
    for (int i = 0; i < 7; ++i) {
        poser(t, 2 + 4 * i, 20, texteslot(cles[i]));
        poser(t, 3 + 4 * i, 20, texteslot(i < 3 ? "" : i < 6 ? "t" : "a"));
        poser(t, 4 + 4 * i, 20, reel(i < 3 ? 0 : i < 6 ? 1 : 2));
        poser(t, 5 + 4 * i, 20, texteslot(i < 3 ? "" : i < 6 ? "v" : "b"));
        if (i < 3)
            continue;
        poser(u, 2 + 3 * (i - 3), 30, texteslot(cles[i]));
        poser(u, 3 + 3 * (i - 3), 30, texteslot(i < 6 ? "u" : "c"));
        poser(u, 4 + 3 * (i - 3), 30, texteslot(i < 6 ? "w" : "d"));
    }
    EXPECT_EQ(octets("db\\t.tab"), t);
    EXPECT_EQ(octets("db\\u.tab"), u);
    std::string x;
    poser(x, 1, 20, court(1));
    poser(x, 2, 20, texteslot("k"));
    poser(x, 3, 20, texteslot("a"));
    poser(x, 4, 20, texteslot("b"));
    // The first and the last of the 70 tables must hold the same bytes, whether or not their files
    // were closed along the way.
    EXPECT_EQ(octets("db\\x1.tab"), x);
    EXPECT_EQ(octets("db\\x70.tab"), x);
}

// Follows the two files of each detail field through the life of a record: made by the add, named
// in the record's slots, deleted with the record.
TEST_F(Transfert, FichesDeDetailCreeesEtSupprimees)
{
    ASSERT_EQ(lancer(base + "KERVA(O, 5, db, t, d1, r)\nKERVA(O, 5, db, t, d2, r)\n"
                            "KERVATRANSFER(A, 1, db, t, k4, a)\nKERVATRANSFER(N, db, t, k4, f$, b)\n"),
              0);
    const std::string f = texte("f$");
    const std::size_t p = f.rfind('|');
    // The record reads nom|age|ville|d1|d2. p is the last bar, so d2 is all that follows it, and
    // d1 lies between the bar before and p.
    const std::string d1 = f.substr(f.rfind('|', p - 1) + 1, p - f.rfind('|', p - 1) - 1),
                      d2 = f.substr(p + 1);
    // Both names are drawn for the same record and begin with the same positions and kind; equal
    // names would make the two fields share one pair of files.
    ASSERT_NE(d1, d2);
    // Database 0, table 0 and kind 13 written one after the other give 0013; the time number and
    // the random part follow.
    EXPECT_EQ(d1.rfind("0013", 0), 0u);
    // The row file holds just its count, a 16-bit 0, hence two zero bytes.
    EXPECT_EQ(octets("db\\t\\" + d1 + ".tbl"), std::string(2, '\0'));
    EXPECT_EQ(octets("db\\t\\" + d2 + ".dtl"), "0\r\n20\r\n");
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVATRANSFER(A, 0, db, t, k4, a)\n"), 0);
    EXPECT_EQ(nombre("a"), 1);
    EXPECT_FALSE(fichiers::existe(racine() + "db\\t\\" + d1 + ".tbl"));
    EXPECT_FALSE(fichiers::existe(racine() + "db\\t\\" + d2 + ".dtl"));
}

// A detail name is cut to what the record's slot holds, at the random part.
TEST(NomDetail, LaPartAuHasardEstCoupeeALaLongueurDuSlot)
{
    // Shadows the Cas of the script tests inside this test: the function is called directly here,
    // with a fixed time and random part, so neither script nor fixture is needed.
    struct Cas {
        int32_t b, t;
        int16_t heure;
        std::string hasard;
        int32_t maximum;
        std::string attendu;
    };
    // In the second case 0013 and -26599 take 10 of the 18 characters, leaving 8 for the 9 of
    // .07872538, which loses its last digit. With a maximum of 12 just 7. would fit, and the point
    // goes too. In the last case 12, 3, 13 and -26599 already make 11 characters, more than 10, so
    // the name is empty.
    for (const Cas& c : std::vector<Cas>{
             {0, 0, -26599, "246.1011", 18, "0013-26599246.1011"},
             {0, 0, -26599, ".07872538", 18, "0013-26599.0787253"}, // one character over a 20-byte slot
             {1, 2, -1709, "86.02031", 38, "1213-170986.02031"},
             {0, 0, 512, "7.991321E-06", 18, "00135127.991321E-0"},
             {0, 0, -26599, "7.991321E-06", 12, "0013-265997"}, // the point left alone is dropped
             {0, 0, -26599, "7.991321E-06", 10, "0013-26599"},
             {12, 3, -26599, ".5", 10, ""}, // even the positions and the time do not fit
         })
        EXPECT_EQ(Vexo2::nomdetail(c.b, c.t, c.heure, c.hasard, c.maximum), c.attendu) << c.attendu;
}

// The record's slot names the detail table's files, also when the random
// part drawn is long: seed 7115437 draws 7.991321E-06, twelve characters,
// which with the positions and the time number overflow a 20-byte slot
// unless the time number has two characters or fewer.
TEST_F(Transfert, UnNomDeDetailLongTientDansLaFiche)
{
    // The first draw checks that this seed still gives the long text; drawing moves the state, so
    // the seed must be set again before the script.
    Vexo::etathasard = 7115437;
    ASSERT_EQ(Vexo2::textehasard(), "7.991321E-06");
    Vexo::etathasard = 7115437;
    ASSERT_EQ(lancer(base + "KERVA(O, 5, db, t, d, r)\nKERVATRANSFER(A, 1, db, t, k4, a)\n"
                            "KERVATRANSFER(N, db, t, k4, f$, b)\n"),
              0);
    EXPECT_EQ(nombre("a"), 1);
    const std::string f = texte("f$");
    const std::string nom = f.substr(f.rfind('|') + 1);
    ASSERT_FALSE(nom.empty()) << f;
    // A slot of 20 bytes holds a text of 18 characters at most. The time number takes up to 6
    // characters, as in -26599, so after 0013 at least 8 are left for the random part and 7.99 is
    // there whatever the hour.
    EXPECT_LE(nom.size(), 18u);
    EXPECT_NE(nom.find("7.99"), std::string::npos) << nom;
    // The files are looked up by the name read back from the record: they must bear the shortened
    // name, or the record would no longer lead to them.
    EXPECT_EQ(octets("db\\t\\" + nom + ".tbl"), std::string(2, '\0'));
    EXPECT_EQ(octets("db\\t\\" + nom + ".dtl"), "0\r\n20\r\n");
}

// An object field holds a file name that a script can write freely. Removing the record deletes
// the files its fields name, and this must stay within the table's own folder.
TEST_F(Transfert, UnNomDeFichierVenuDesDonneesNeSortPasDuDossier)
{
    // Seen from the folder db\t, the stored name ..\..\db leads two levels up, to the files called
    // db beside the database's folder.
    ASSERT_EQ(
        lancer(base + "KERVA(O, 0, db, t, texte, r)\nKERVATRANSFER(O, db, t, k1, a|1|b|..\\..\\db, r)\n"), 0);
    ASSERT_TRUE(fichiers::existe(racine() + "db.bnx"));
    // The path goes into db and out again, so the file written is db.txt in the root, the one
    // checked at the end.
    fichiers::ecrire(racine() + "db\\..\\db.txt", "garde");
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVATRANSFER(A, 0, db, t, k1, a)\n"), 0);
    // The odd name does not stop the removal: the record goes and the answer is 1, while db.txt
    // stays.
    EXPECT_EQ(nombre("a"), 1);
    EXPECT_TRUE(fichiers::existe(racine() + "db.txt"));
}

// Removing a record, adding a field and removing a field each change the layout of the table file.
// When the rewriting fails, each must answer 0 and leave both the table and the catalogue byte for
// byte as they were.
TEST_F(Transfert, EchecDeReecritureLaisseLaTable)
{
    ASSERT_EQ(lancer(base + "KERVATRANSFER(G, db, t, nom, k1, un, r)\n"), 0);
    const std::string avant = octets("db\\t.tab"), bnx = octets("db.bnx");
    // Each pass sets one of the two failure switches alone. The second pass is compared with the
    // same bytes as the first, which works because a failed statement may leave no change at all.
    for (bool creation : {true, false}) {
        fichierfixe::essai = {creation, !creation};
        ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVATRANSFER(A, 0, db, t, k2, a)\nKERVA(M, db, t, neuf, b)\n"
                         "KERVA(R, db, t, nom, c)\nKERVATRANSFER(B, db, t, d)\n"),
                  0);
        EXPECT_EQ(nombre("a") + nombre("b") + nombre("c"), 0) << creation;
        // The count still reads 3, so the failed removal of k2 has not changed what later
        // statements see either.
        EXPECT_EQ(nombre("d"), 3);
        EXPECT_EQ(octets("db\\t.tab"), avant);
        // The catalogue is compared too, since a field added or removed there alone would no
        // longer match the slots of the table file.
        EXPECT_EQ(octets("db.bnx"), bnx);
    }
}

} // namespace
