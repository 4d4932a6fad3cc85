// Interpreter state, the clamp, the number tidier and the reset.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

#include "common/liredeclarations.h"
#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_interne.h"

namespace Vexo
{

int16_t drapfin = 0;
int16_t drapretour = 0;
double valnum = 0;
std::string valtexte;
int32_t typeoperande = 0;
int32_t indtexte = 0;
int16_t numnom = 0;
int32_t adrdest = 0;
int32_t adrlocale = 0;
int32_t adrvariable = 0;
int32_t indtextetab = 0;
int32_t adrtableau = 0;
int16_t drapaffectation = 0;
std::array<double, 21> tabargs{};
int16_t scriptexec = 0;
int32_t baselocales = 0;
int16_t profappel = 0;
int16_t profboucle = 0;
int32_t fintableaux = 0, limitetableaux = 0;
int32_t textelibre = premiertextetableau;
int16_t reinitencours = 0;
int16_t escprg = 0;
std::array<uint8_t, 512> tabliaisons{};
int16_t drapliaison = 0;
int16_t modefiltre = 0, troncature = 0;
double limitebasse = 0, limitehaute = 0, valeurbasse = 0, valeurmilieu = 0, valeurhaute = 0, valeurbrute = 0;
int16_t nbdecimales = 9;
std::string clescriptdefaut = "KUPLEM";
// Copies the default defined just above, so the two definitions must stay in this order. Later
// changes to one do not reach the other.
std::string clescript = clescriptdefaut;
// Radians in one degree: atan(1) is pi / 4, so the product is pi and the quotient about 0.0174533.
double uniteangle = std::atan(1.0) * 4.0 / 180.0;
std::array<std::vector<std::string>, 10> tablesvar;
alignas(8) [[gnu::section(".lbss.tablesvar")]] std::array<uint64_t, 10> generationstablesvar{};
alignas(8) [[gnu::section(".lbss.tablesvar")]] uint64_t epoquechaines = 0;
std::array<bool, 10> tablesvarpresentes{};
std::array<std::array<std::string, 129>, 2> tabformules;
std::array<int32_t, 66> posretest{};
std::array<int32_t, 66> posretourmarq{};
std::array<int32_t, 66> signetmarq{};
int16_t evtfinscript = 0;
int32_t evtfinbloc = 0;
int16_t codeencours = 0;
uint64_t evenementsexternes = 0;

namespace
{
// A local static is built on the first call, so a hook may be registered from another file's
// static initialiser, whatever order those run in. The two lists below rely on the same thing.
std::vector<Crochet>& crochetsreinit()
{
    static std::vector<Crochet> v;
    return v;
}
std::vector<Crochet>& crochetsinit()
{
    static std::vector<Crochet> v;
    return v;
}
std::vector<Crochet>& crochetsfin()
{
    static std::vector<Crochet> v;
    return v;
}

HoteMoteur hotemoteurdefaut;
HoteMoteur* hotemoteurcourant = &hotemoteurdefaut;
} // namespace

// Default yield: process pending events, and with ms > 0 sleep in the event
// loop until an event or the timer comes, so that waits never spin.
void HoteMoteur::ceder(int ms)
{
    // Without a Qt application there are no events to serve: it returns at once, even when ms is
    // positive.
    if (!QCoreApplication::instance())
        return;
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop boucle;
    // The loop is the timer's receiver, so a timer still pending when the loop is destroyed is
    // dropped with it.
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec(QEventLoop::AllEvents);
}

HoteMoteur& hotemoteur()
{
    return *hotemoteurcourant;
}
// Null puts the default host back. The pointer is only borrowed: a host must outlive its use here,
// or be replaced first.
void fixerhotemoteur(HoteMoteur* h)
{
    hotemoteurcourant = h ? h : &hotemoteurdefaut;
}

void ajouterreinit(Crochet c)
{
    crochetsreinit().push_back(c);
}
void ajouterinitmoteur(Crochet c)
{
    crochetsinit().push_back(c);
}
void lancerinitmoteurs()
{
    // Hooks run in the order they were registered. None may add to this list meanwhile, since
    // push_back can move the storage being walked.
    for (Crochet c : crochetsinit())
        c();
}
void ajouterfinexecution(Crochet c)
{
    crochetsfin().push_back(c);
}
void lancerfinexecution()
{
    for (Crochet c : crochetsfin())
        c();
}

// Gives a bare decimal point its leading zero: " .5" becomes "0.5" and "1-.5" becomes "1-0.5".
// Empty or blank text comes back empty.
std::string normalisernombre(const std::string& texte)
{
    std::string s = cp1252::trim(texte);
    if (!s.empty() && s[0] == '.')
        s.insert(s.begin(), '0');
    std::size_t p = 0;
    while ((p = s.find("-.", p)) != std::string::npos) {
        s.replace(p, 2, "-0.");
        // Resumes after the three characters just written.
        p += 3;
    }
    return s;
}

// n counts from 0. Out of range gives 0, which a real zero byte also gives; the unsigned cast
// keeps bytes above 127 positive.
int lirecaractere(int n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= valtexte.size())
        return 0;
    return static_cast<uint8_t>(valtexte[static_cast<std::size_t>(n)]);
}

void razinterpreteur(int16_t garderdeclarations)
{
    initzones();
    // Stays 1 until the hooks below have run, so code they reach can tell a reset is under way.
    reinitencours = 1;
    viderstock();
    fintableaux = zonetableaux;
    limitetableaux = zonetableaux + 65534;
    effacerbloc(zonetableaux, 65534);
    videvariables();
    textelibre = premiertextetableau;
    if (garderdeclarations == 0)
        Module1::videdeclarations();
    // Positions into the code area do not survive a recompile.
    posretest.fill(0);
    posretourmarq.fill(0);
    signetmarq.fill(0);
    // File channels (files left open by a run are closed), DATA pointers and
    // the other instruction families' state.
    for (Crochet c : crochetsreinit())
        c();
    etatexec = 0;
    reinitencours = 0;
}

} // namespace Vexo
