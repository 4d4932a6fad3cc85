// vexo-harness --run: compiles the files as scripts 10, 20 ..., runs script
// 10 with the argument 1 and prints the state the run leaves as one JSON
// object: status, end flag, named variables, the locals of every script and
// the files written under the scratch folder.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/compiler/variables.h"
#include "script/instructions/instructions.h"
#include "script/instructions/instructionsfichiers.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo.h"
#include "start/globales.h"
#include "tests/harness/harness.h"

namespace harness
{

namespace
{

std::string chaine(const std::string& cp1252texte)
{
    std::string u = cp1252::toUtf8(cp1252texte);
    std::string o = "\"";
    for (unsigned char c : u) {
        switch (c) {
        case '"':
            o += "\\\"";
            break;
        case '\\':
            o += "\\\\";
            break;
        case '\n':
            o += "\\n";
            break;
        case '\r':
            o += "\\r";
            break;
        case '\t':
            o += "\\t";
            break;
        default:
            if (c < 0x20) {
                char b[8];
                std::snprintf(b, sizeof b, "\\u%04x", c);
                o += b;
            } else {
                o += static_cast<char>(c);
            }
        }
    }
    return o + "\"";
}

std::string nombre(double v)
{
    if (std::isnan(v))
        return "\"nan\"";
    if (std::isinf(v))
        return v > 0 ? "\"inf\"" : "\"-inf\"";
    char b[32];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// A numeric or text array as nested JSON lists (one or two dimensions).
std::string tableau(int32_t valeurs, bool texte)
{
    const int dims = Vexo::lireoctet(valeurs);
    if (dims < 1 || dims > 2)
        return "[]";
    const int32_t donnees = Vexo::lirelong(valeurs + 8);
    auto borne = [&](int k) {
        return texte ? Vexo::lirecourt(valeurs + 4 + 2 * k) : Vexo::lirecourt(donnees + 2 * k);
    };
    auto element = [&](int k) {
        if (texte) {
            const int slot = Vexo::lirecourt(valeurs + 2) + k;
            return chaine(slot >= 0 && slot < Vexo::nbvartextes ? Vexo::vartextes[static_cast<size_t>(slot)]
                                                                : "");
        }
        return nombre(Vexo::lirereel(donnees + 6 + 8 * k));
    };
    const int b1 = borne(0), b2 = dims == 2 ? borne(1) : 0;
    std::string o = "[";
    for (int i = 0; i <= b1; ++i) {
        if (i)
            o += ",";
        if (dims == 1) {
            o += element(i);
            continue;
        }
        o += "[";
        for (int j = 0; j <= b2; ++j)
            o += (j ? "," : "") + element(i * (b2 + 1) + j);
        o += "]";
    }
    return o + "]";
}

void ecrireetat(std::ostream& sortie, const QString& dossier)
{
    sortie << "{\"status\":" << Vexo::etatexec << ",\"end\":" << Vexo::drapfin << ",\"vars\":{";
    bool premier = true;
    for (int n = 1; n <= 255; ++n) {
        const std::string& nom = Vexo::nomsvariables[static_cast<size_t>(n)];
        if (nom.empty())
            continue;
        const int32_t rec = Vexo::adressevariable(n);
        std::string valeur;
        switch (Vexo::lireoctet(rec + 10)) {
        case 9:
            valeur = chaine(Vexo::vartextes[Vexo::lireoctet(rec + 11)]);
            break;
        case 5:
            valeur = tableau(rec + 12, false);
            break;
        case 8:
            valeur = tableau(rec + 12, true);
            break;
        default:
            valeur = nombre(Vexo::lireoctet(rec + 11) == 0xF1 ? Vexo::lirereel(rec + 12) : 0);
            break;
        }
        sortie << (premier ? "" : ",") << chaine(nom) << ":" << valeur;
        premier = false;
    }
    sortie << "},\"locals\":{";
    premier = true;
    for (int s = 10; s <= 640; s += 10) {
        if (Vexo::adressescript(s) == 0)
            continue;
        sortie << (premier ? "" : ",") << "\"" << s << "\":{";
        for (int n = 0; n < 10; ++n)
            sortie << (n ? "," : "") << "\"V" << n
                   << "\":" << nombre(Vexo::lirereel(Vexo::adresselocale(s, n)));
        for (int n = 0; n < 10; ++n)
            sortie << ",\"V" << n << "$\":" << chaine(Vexo::vartextes[static_cast<size_t>(s + 245 + n)]);
        sortie << "}";
        premier = false;
    }
    sortie << "},\"files\":{";
    premier = true;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList fichiers;
    while (it.hasNext())
        fichiers << it.next();
    fichiers.sort();
    for (const QString& f : fichiers) {
        QFile fichier(f);
        if (!fichier.open(QIODevice::ReadOnly))
            continue;
        const QByteArray contenu = fichier.readAll();
        const std::string relatif = QDir(dossier).relativeFilePath(f).toStdString();
        sortie << (premier ? "" : ",") << chaine(relatif) << ":" << chaine(contenu.toStdString());
        premier = false;
    }
    sortie << "}}\n";
}

} // namespace

int lancerprogramme(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs)
{
    static int argc = 1;
    static char nom[] = "vexo-harness";
    static char* argv[] = {nom, nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);

    QString dossier;
    std::vector<std::string> fichiers;
    for (size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--dir" && i + 1 < arguments.size())
            dossier = QString::fromStdString(arguments[++i]);
        else
            fichiers.push_back(arguments[i]);
    }
    QTemporaryDir temporaire;
    if (dossier.isEmpty())
        dossier = temporaire.path();
    QDir().mkpath(dossier);
    dossier = QDir(dossier).absolutePath();
    if (fichiers.empty()) {
        erreurs << "usage: vexo-harness --run [--dir DIR] FILE...\n";
        return 2;
    }
    std::vector<std::string> sources;
    for (const std::string& f : fichiers) {
        QFile fichier(QString::fromStdString(f));
        if (!fichier.open(QIODevice::ReadOnly)) {
            erreurs << "cannot read " << f << "\n";
            return 2;
        }
        sources.push_back(fichier.readAll().toStdString());
    }
    Module1::dossiertemporaire = chemins::versWindows(dossier);
    Module1::progcourant = chemins::versWindows(dossier + "/programme.bin");
    Vexo::installerinstructionspropres();
    Vexo::installerinstructionsfichiers();
    Vexo::installerinstructionsstockage();
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();
    if (!compilersources(sources, erreurs))
        return 1;
    Vexo::executer(10, 1);
    ecrireetat(sortie, dossier);
    Vexo::razinterpreteur(1); // closes the files the run left open
    return 0;
}

} // namespace harness
