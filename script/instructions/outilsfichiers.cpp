/*
 * Reads path operands for the file instructions, tests what a path names and converts between
 * Linux file metadata and the attribute bits scripts see. Operand readers report failure through
 * etatexec, so a caller looks at their answer before using the text. Paths stay in script form
 * here and go through chemins::versLocal just before a system call. The attribute bits come from
 * three sources: the file's mode, an extended attribute and a leading dot in the name.
 */
#include "script/instructions/outilsfichiers.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <QFile>

#include <cstdlib>
#include <optional>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"

namespace Vexo::outils
{

bool lirecourt(std::string& texte)
{
    lireoperande(modetexte);
    // On a failed decoding texte keeps its former content.
    if (etatexec != 0)
        return false;
    // An empty operand gives an empty text.
    texte = typeoperande == 0 ? std::string() : cp1252::trim(valtexte);
    return true;
}

bool lirechemin(std::string& chemin)
{
    if (!lirecourt(chemin))
        return false;
    chemin = traduirechemin(0, chemin);
    return true;
}

void confiner(std::string& chemin)
{
    if (!cheminpermis(chemin))
        chemin.clear();
}

// True means stop, the reverse of lirecourt: it covers a failed decoding as well as a literal.
bool lirecible()
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return true;
    if (typeoperande == typelitteral) {
        etatexec = etaterreur;
        return true;
    }
    return false;
}

void separer(const std::string& chemin, std::string& dossier, std::string& nom)
{
    // "a\b.txt" gives "a" and "b.txt". Both "b.txt" and "\b.txt" give an empty folder, so a caller
    // that must tell them apart looks at the path's first character.
    std::size_t p = chemin.find_last_of("\\/");
    if (p == std::string::npos) {
        dossier.clear();
        nom = chemin;
        return;
    }
    dossier = chemin.substr(0, p);
    nom = chemin.substr(p + 1);
}

bool joker(const std::string& nom)
{
    return nom.find_first_of("*?") != std::string::npos;
}

std::string avecbarre(std::string dossier)
{
    if (dossier.empty() || dossier.back() != '\\')
        dossier += '\\';
    return dossier;
}

static bool cache(const std::string& nom)
{
    return !nom.empty() && nom[0] == '.';
}

bool fichiertrouve(const std::string& chemin)
{
    if (chemin.empty())
        return false;
    std::string dossier, nom;
    separer(chemin, dossier, nom);
    // A path that ends with a separator names no file.
    if (nom.empty())
        return false;
    if (joker(nom)) {
        // "*.txt" is searched in the current folder, "\*.txt" in the root.
        if (dossier.empty() && chemin[0] != '\\')
            dossier = ".";
        return !fichiers::lister(dossier.empty() ? "\\" : dossier, nom, fichiers::Sorte::Fichiers, false)
                    .empty();
    }
    return !cache(nom) && fichiers::estFichier(chemin);
}

bool elementtrouve(const std::string& chemin)
{
    if (chemin.empty())
        return false;
    std::string dossier, nom;
    separer(chemin, dossier, nom);
    if (joker(nom)) {
        return !fichiers::lister(dossier.empty() ? "\\" : dossier, nom, fichiers::Sorte::Tout, false).empty();
    }
    if (cache(nom))
        return false;
    return fichiers::existe(chemin);
}

// The hidden, system and archive marks that a Linux file has no place for
// are kept in this extended attribute, as the decimal value of their bits.
static constexpr const char* attributetendu = "user.tarvo.attributs";
static constexpr int32_t marquesetendues = attrcache | attrsysteme | attrarchive;

// The marks the extended attribute holds; none when it is absent.
static std::optional<int32_t> marques(const QByteArray& local)
{
    // One byte less than the buffer is read, so the zeroed last byte still ends the text for
    // strtol.
    char valeur[16] = {};
    const ssize_t n = ::getxattr(local.constData(), attributetendu, valeur, sizeof valeur - 1);
    // Absent differs from a stored "0": only the former lets attributs apply its default archive
    // mark.
    if (n <= 0)
        return std::nullopt;
    return static_cast<int32_t>(std::strtol(valeur, nullptr, 10)) & marquesetendues;
}

int32_t attributs(const std::string& chemin)
{
    if (chemin.empty())
        return -1;
    QByteArray l = QFile::encodeName(chemins::versLocal(chemin));
    struct stat st {
    };
    if (::stat(l.constData(), &st) != 0)
        return -1;
    std::string dossier, nom;
    std::string c = chemin;
    // "a\.b\" must yield the name ".b", or the leading dot would be missed; a lone "\" is kept.
    while (c.size() > 1 && (c.back() == '\\' || c.back() == '/'))
        c.pop_back();
    separer(c, dossier, nom);
    // Without marks of its own a file carries the archive mark, a folder none.
    int32_t a = S_ISDIR(st.st_mode) ? attrdossier : 0;
    // A writable file without marks gives 32, or 34 if its name begins with a dot; a read-only one
    // with "4" stored gives 5.
    a |= marques(l).value_or(S_ISDIR(st.st_mode) ? 0 : attrarchive);
    if (!(st.st_mode & S_IWUSR))
        a |= attrlecture;
    if (cache(nom))
        a |= attrcache;
    return a;
}

bool fixerattribut(const std::string& chemin, int32_t attribut)
{
    const QByteArray l = QFile::encodeName(chemins::versLocal(chemin));
    struct stat st {
    };
    if (chemin.empty() || ::stat(l.constData(), &st) != 0)
        return false;
    // The marks are written while the owner may write, read-only comes last.
    if (!lectureseule(chemin, false))
        return false;
    // For read-only (1) this writes "0", which clears the marks and also keeps the default archive
    // mark from coming back.
    const std::string valeur = std::to_string(attribut & marquesetendues);
    const bool marque = ::setxattr(l.constData(), attributetendu, valeur.data(), valeur.size(), 0) == 0;
    // The permission is changed even when writing the marks failed; the answer is then still
    // false.
    if (attribut == attrlecture)
        return lectureseule(chemin, true) && marque;
    return marque;
}

bool dossiersimple(const std::string& chemin)
{
    // Equality also refuses a folder with a system or archive mark, and the -1 of a missing path.
    return attributs(chemin) == attrdossier;
}

bool lectureseule(const std::string& chemin, bool oui)
{
    QByteArray l = QFile::encodeName(chemins::versLocal(chemin));
    struct stat st {
    };
    if (::stat(l.constData(), &st) != 0)
        return false;
    // Clearing gives write permission back to the owner alone: 0664 becomes 0444, then 0644.
    mode_t m = oui ? (st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (st.st_mode | S_IWUSR);
    return ::chmod(l.constData(), m & 07777) == 0;
}

} // namespace Vexo::outils
