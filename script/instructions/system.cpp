// SYSTEM: facts about the computer, the user and the printers, the date, the
// screen and the task bar, and the acts on the temporary folder, the trash
// and the session (asked of the user first).
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <sys/statvfs.h>

#include <cmath>
#include <cstdio>

#include "common/ceder.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/net/hotes.h"
#include "platform/shell/barre_taches.h"
#include "platform/shell/corbeille.h"
#include "platform/shell/processus.h"
#include "platform/shell/session_bureau.h"
#include "platform/text/cp1252.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/outils.h"
#include "start/globales.h"

namespace Module1
{
// Filled by adresselocale, which identite calls while nomhotelocal is empty: that emptiness is the
// sign that the lookup has not been done. adresseprogweb is only tested for emptiness here, by
// letter K.
std::string nomhotelocal, adresseiplocale, adresseprogweb;

void adresselocale()
{
    nomhotelocal = hotes::nomLocal();
    adresseiplocale = hotes::adresseLocale();
}
} // namespace Module1

namespace Vexo2
{

// Printers are numbered from 1, so 21 entries hold at most 20 names; entry 0 stays empty and is
// what number 0 answers.
std::array<std::string, 21> tabimprimantes;
int16_t nbimprimantes = 0;
std::string imprimantecourante;

// Asks lpstat once per process. The flag is set before the call, so a command that fails or times
// out is not tried again, and the list then stays empty with a count of 0.
void listerimprimantes()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    tabimprimantes.fill(std::string());
    nbimprimantes = 0;
    processus::Options o;
    o.delaiMs = 5000;
    processus::Resultat r = processus::executer("lpstat", {"-e"}, o);
    // Output counts only from a command that ended by itself with code 0; otherwise the current
    // printer is left alone too.
    if (r.fin != processus::Fin::Terminee || r.codeSortie != 0)
        return;
    std::size_t p = 0;
    // The count is raised before it serves as index, so stopping at 20 keeps the last write on
    // entry 20, the end of the array.
    while (p < r.sortie.size() && nbimprimantes < 20) {
        std::size_t f = r.sortie.find('\n', p);
        // A last line without a newline runs to the end of the output; p then passes the size and
        // the loop ends.
        if (f == std::string::npos)
            f = r.sortie.size();
        std::string nom = cp1252::trim(r.sortie.substr(p, f - p));
        // Blank lines take no number: "Bureau", an empty line and "Atelier" become printers 1 and
        // 2.
        if (!nom.empty())
            tabimprimantes[static_cast<std::size_t>(++nbimprimantes)] = nom;
        p = f + 1;
    }
    // The script's printer is only a default; a current printer that is already set is kept.
    if (imprimantecourante.empty())
        imprimantecourante = Module1::imprimantescript;
}

// Returns -1 when the name is in the list, else 0 with the current printer unchanged. The
// comparison is exact, case included, so the caller trims the name and fills the list first.
int16_t choisirimprimante(const std::string& nom)
{
    for (int i = 1; i <= nbimprimantes; ++i)
        if (tabimprimantes[static_cast<std::size_t>(i)] == nom) {
            imprimantecourante = nom;
            return -1;
        }
    return 0;
}

std::string identifiantlangue(const QLocale& l)
{
    struct Langue {
        QLocale::Language langue;
        QLocale::Territory pays; // AnyTerritory: the language's primary number
        int id;
    };
    // Searched from the top, the first match wins: the AnyTerritory row of a language must come
    // after its country rows, or it would hide them. French of Canada stops at 0C0C, French of
    // Senegal falls through to 040C.
    static const Langue table[] = {
        {QLocale::French, QLocale::France, 0x040C},
        {QLocale::French, QLocale::Belgium, 0x080C},
        {QLocale::French, QLocale::Canada, 0x0C0C},
        {QLocale::French, QLocale::Switzerland, 0x100C},
        {QLocale::French, QLocale::Luxembourg, 0x140C},
        {QLocale::French, QLocale::AnyTerritory, 0x040C},
        {QLocale::English, QLocale::UnitedStates, 0x0409},
        {QLocale::English, QLocale::UnitedKingdom, 0x0809},
        {QLocale::English, QLocale::Australia, 0x0C09},
        {QLocale::English, QLocale::Canada, 0x1009},
        {QLocale::English, QLocale::AnyTerritory, 0x0409},
        {QLocale::German, QLocale::Germany, 0x0407},
        {QLocale::German, QLocale::Switzerland, 0x0807},
        {QLocale::German, QLocale::Austria, 0x0C07},
        {QLocale::German, QLocale::AnyTerritory, 0x0407},
        {QLocale::Spanish, QLocale::Spain, 0x0C0A},
        {QLocale::Spanish, QLocale::Mexico, 0x080A},
        {QLocale::Spanish, QLocale::AnyTerritory, 0x0C0A},
        {QLocale::Italian, QLocale::AnyTerritory, 0x0410},
        {QLocale::Dutch, QLocale::Belgium, 0x0813},
        {QLocale::Dutch, QLocale::AnyTerritory, 0x0413},
        {QLocale::Portuguese, QLocale::Brazil, 0x0416},
        {QLocale::Portuguese, QLocale::AnyTerritory, 0x0816},
        {QLocale::Russian, QLocale::AnyTerritory, 0x0419},
        {QLocale::Polish, QLocale::AnyTerritory, 0x0415},
        {QLocale::Swedish, QLocale::AnyTerritory, 0x041D},
        {QLocale::Danish, QLocale::AnyTerritory, 0x0406},
        {QLocale::NorwegianBokmal, QLocale::AnyTerritory, 0x0414},
        {QLocale::Finnish, QLocale::AnyTerritory, 0x040B},
        {QLocale::Greek, QLocale::AnyTerritory, 0x0408},
        {QLocale::Turkish, QLocale::AnyTerritory, 0x041F},
        {QLocale::Czech, QLocale::AnyTerritory, 0x0405},
        {QLocale::Hungarian, QLocale::AnyTerritory, 0x040E},
        {QLocale::Japanese, QLocale::AnyTerritory, 0x0411},
        {QLocale::Chinese, QLocale::Taiwan, 0x0404},
        {QLocale::Chinese, QLocale::AnyTerritory, 0x0804},
        {QLocale::Korean, QLocale::AnyTerritory, 0x0412},
        {QLocale::Arabic, QLocale::AnyTerritory, 0x0401},
        {QLocale::Hebrew, QLocale::AnyTerritory, 0x040D},
        {QLocale::Catalan, QLocale::AnyTerritory, 0x0403},
        {QLocale::Romanian, QLocale::AnyTerritory, 0x0418},
        {QLocale::Ukrainian, QLocale::AnyTerritory, 0x0422},
    };
    // The answer for a language without a row, the same as for English of the United States.
    int id = 0x0409;
    for (const Langue& e : table) {
        if (e.langue != l.language())
            continue;
        if (e.pays == l.territory() || e.pays == QLocale::AnyTerritory) {
            id = e.id;
            break;
        }
    }
    // Four digits padded with zeros, as scripts receive the number as text: 0x040C gives "040C".
    char t[8];
    std::snprintf(t, sizeof t, "%04X", id);
    return t;
}

// Writes the serial in hexadecimal without leading zeros, reverses the digits and reads them back:
// 0x1234ABCD becomes DCBA4321. Final zeros of the serial are lost, so 0x10 and 0x1 both give 1.
int32_t nombreserie(uint32_t serie)
{
    std::string hex;
    if (serie != 0) {
        char t[12];
        std::snprintf(t, sizeof t, "%X", serie);
        hex.assign(t);
        std::reverse(hex.begin(), hex.end());
    }
    // A serial of 0, which seriedonnees also returns on failure, gets this fixed number, 474537499
    // in decimal.
    if (hex.empty() || hex == "0")
        hex = "1C48DE1B";
    // Eight digits can exceed the signed range; the cast keeps the 32 bits, so DCBA4321 comes out
    // negative.
    return static_cast<int32_t>(std::stoul(hex, nullptr, 16));
}

} // namespace Vexo2

namespace Vexo
{

namespace
{

// The identifier of the file system that holds the data folder.
uint32_t seriedonnees()
{
    struct statvfs s {
    };
    // Kept in a named variable because statvfs reads the bytes through constData, which must still
    // be alive during the call.
    QByteArray local = chemins::versLocal(Module1::dossierdonnees).toLocal8Bit();
    if (statvfs(local.constData(), &s) != 0)
        return 0;
    // Folds the upper half of a 64-bit identifier into the lower one, so both halves count:
    // 0x0000000100000002 gives 3.
    return static_cast<uint32_t>(s.f_fsid ^ (static_cast<unsigned long long>(s.f_fsid) >> 32));
}

// C: empties the temporary folder by deleting it and making it again.
void vidertemporaire()
{
    // A confined program gets no error, the statement simply does nothing.
    if (programmeconfine)
        return;
    const std::string& d = Module1::dossiertemporaire;
    if (!fichiers::estDossier(d))
        return;
    // The working directory is changed before the deletion: a process whose working directory is
    // removed can no longer resolve relative paths.
    QDir::setCurrent(chemins::versLocal(Module1::lecteurdonnees));
    QDir(chemins::versLocal(d)).removeRecursively();
    Module1::cederboucle();
    // Made again at once, since the rest of the program expects the folder at this path.
    fichiers::creerChemin(d);
}

void date()
{
    if (!outils::destinationtexte())
        return;
    // Month first, both parts on two digits: the fifth of March starts with "03-05".
    rendretexte(QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString());
}

void ecran()
{
    // A bar height of 0 gives 0 and the flag below is 1; a height of 1 already gives 15, above the
    // limit of 10, and the flag is 0.
    int tache = barretaches::hauteur() * 15;
    // Size answered when there is no primary screen.
    QSize s(1920, 1080);
    if (QGuiApplication::primaryScreen())
        s = QGuiApplication::primaryScreen()->size();
    rendrenombre(tache <= 10 ? 1 : 0);
    // Each result goes to the next place of the statement, in the order flag, width, height; after
    // a failed write the remaining ones are skipped.
    if (etatexec == 0)
        rendrenombre(s.width());
    if (etatexec == 0)
        rendrenombre(s.height());
}

void identite()
{
    if (Module1::nomhotelocal.empty())
        Module1::adresselocale();
    // The order of this list is the order of the statement's places. A place that cannot take text
    // stops the loop, with the earlier places already written.
    for (const std::string* t :
         {&Module1::nomhotelocal, &Module1::nomutilisateur, &Module1::adresseiplocale}) {
        if (!outils::destinationtexte())
            return;
        rendretexte(*t);
    }
    // -1 is the true value of droitadmin; scripts get 1.
    rendrenombre(Module1::droitadmin == -1 ? 1 : 0);
}

void session()
{
    // Read before the confinement test, so a faulty operand is still reported to a confined
    // program.
    double action = outils::nombre(0, 2);
    if (etatexec != 0 || programmeconfine)
        return;
    // The request put to the user must name the act done below: 0 shuts down, 1 restarts, the rest
    // logs off.
    Demande d = action == 0 ? Demande::Eteindre : action == 1 ? Demande::Redemarrer : Demande::Deconnecter;
    if (!demanderaccord(d))
        return;
    if (action == 0)
        sessionbureau::eteindre(true);
    else if (action == 1)
        sessionbureau::redemarrer(true);
    else
        sessionbureau::deconnecter(true);
}

void imprimante()
{
    // Listed before the operand is read, as the count is its upper bound: with two printers, 9
    // answers the second.
    Vexo2::listerimprimantes();
    double i = outils::nombre(0, Vexo2::nbimprimantes);
    if (etatexec != 0 || !outils::destinationtexte())
        return;
    rendretexte(Vexo2::tabimprimantes[static_cast<std::size_t>(i)]);
}

void choisir()
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    // Copied out of the shared valtexte before other calls can replace it.
    std::string nom = cp1252::trim(valtexte);
    Vexo2::listerimprimantes();
    const bool choisie = Vexo2::choisirimprimante(nom) == -1;
    // The script's printer from now on, also after a print into a file.
    if (choisie)
        Module1::imprimantescript = nom;
    rendrenombre(choisie ? 1 : 0);
}

} // namespace

void execsystem()
{
    // The letter picks the act, and each act then reads its own operands in statement order. An
    // unknown letter does nothing here.
    switch (lirelettre()) {
    case 'A':
        rendrenombre(156);
        break;
    case 'B':
        rendrenombre(Vexo2::nombreserie(seriedonnees()));
        break;
    case 'C':
        vidertemporaire();
        break;
    case 'D':
        outils::rendretexteverif(Vexo2::identifiantlangue(QLocale::system()));
        break;
    case 'E':
        date();
        break;
    case 'F':
        ecran();
        break;
    case 'G':
        identite();
        break;
    case 'H':
        // The confinement test comes first, so a confined program does not even raise the
        // question.
        if (!programmeconfine && demanderaccord(Demande::ViderCorbeille))
            corbeille::vider();
        break;
    case 'I':
        session();
        break;
    case 'J':
        hote().rafraichir();
        ceder(0);
        break;
    case 'K':
        rendrenombre(Module1::adresseprogweb.empty() ? 0 : 1);
        break;
    case 'L':
        Vexo2::listerimprimantes();
        rendrenombre(Vexo2::nbimprimantes);
        break;
    case 'M':
        imprimante();
        break;
    case 'N':
        choisir();
        break;
    default:
        break;
    }
}

} // namespace Vexo
