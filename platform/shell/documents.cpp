/*
 * Opens paths through the desktop and finds the program tied to a document, with xdg-open,
 * xdg-mime and the session bus doing the desktop's part. Windows-style text is turned into a local
 * path first, and an empty local path ends the call. The lookup is a chain: MIME type, desktop
 * entry id, entry file, Exec line, program. A step that finds nothing hands an empty string to the
 * next, which gives an empty string in turn, so one test at the end is enough. No state is kept
 * between calls.
 */
#include "platform/shell/documents.h"

#include "platform/fs/chemins.h"
#include "platform/shell/processus.h"
#include "platform/text/cp1252.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>

namespace documents
{

namespace
{

// The desktop entry file of an id such as "org.exemple.Editeur.desktop"
// ("kde4-x.desktop" may also stand for kde4/x.desktop).
QString fichierEntree(const QString& id)
{
    QStringList candidats{"applications/" + id};
    // Each dash is replaced alone: "a-b-c.desktop" also gives a/b-c.desktop and a-b/c.desktop. The
    // plain id stays first in the list, so it wins when several exist.
    for (qsizetype tiret = id.indexOf('-'); tiret > 0; tiret = id.indexOf('-', tiret + 1)) {
        QString sousDossier = id;
        sousDossier[tiret] = '/';
        candidats << "applications/" + sousDossier;
    }
    for (const QString& c : candidats) {
        const QString chemin = QStandardPaths::locate(QStandardPaths::GenericDataLocation, c);
        if (!chemin.isEmpty())
            return chemin;
    }
    return {};
}

// The Exec line of the [Desktop Entry] group.
QString ligneExec(const QString& fichier)
{
    // An empty path, from an id without an entry file, fails to open and ends here.
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool groupe = false;
    while (!f.atEnd()) {
        const QString ligne = QString::fromUtf8(f.readLine()).trimmed();
        if (ligne.startsWith('[')) {
            // Other groups, such as the desktop actions, may have Exec lines of their own; the
            // flag drops as soon as one of them begins.
            groupe = ligne == "[Desktop Entry]";
            continue;
        }
        // Blanks before the "=" are accepted. A longer key that begins with "Exec" is not, because
        // a letter then follows the first four characters.
        if (groupe && ligne.startsWith("Exec") && ligne.mid(4).trimmed().startsWith('='))
            return ligne.mid(ligne.indexOf('=') + 1).trimmed();
    }
    return {};
}

// A program file that may be run: a binary or a script with "#!". (The
// executable bit alone is not enough: volumes of other systems often give it
// to every file.)
bool estProgramme(const QString& local)
{
    const QFileInfo info(local);
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile f(local);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than four bytes gives fewer and cannot match the binary's mark, but two are
    // enough for "#!".
    const QByteArray debut = f.read(4);
    return debut == "\x7f"
                    "ELF" ||
           debut.startsWith("#!");
}

} // namespace

bool ouvrir(std::string_view chemin)
{
    const std::string texte = cp1252::trim(chemin);
    const QString local = chemins::versLocal(texte);
    if (local.isEmpty())
        return false;
    // demarrerDetache resolves the program from Windows-style text by itself, so it gets `texte`
    // and not `local`.
    if (estProgramme(local))
        return processus::demarrerDetache(texte, {});
    // Arguments travel as Windows-1252 and are turned back to Unicode by demarrerDetache, hence
    // the conversion of a path that is already local.
    return processus::demarrerDetache("xdg-open", {cp1252::fromUnicode(local)});
}

QString programmeDeExec(const QString& exec)
{
    QString mot;
    bool entreGuillemets = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // Inside quotes the character after a backslash is taken as it is, so \" adds a quote and
        // does not end the quoted part. A backslash that ends the line is kept.
        if (entreGuillemets && c == '\\' && i + 1 < exec.size()) {
            mot += exec[++i];
            continue;
        }
        if (c == '"') {
            entreGuillemets = !entreGuillemets;
            continue;
        }
        if (!entreGuillemets && (c == ' ' || c == '\t')) {
            // Blanks before the first word are skipped; the first one after it ends the search.
            if (!mot.isEmpty())
                break;
            continue;
        }
        mot += c;
    }
    // A first word such as %f is a field code, not a program.
    if (mot.isEmpty() || mot.startsWith('%'))
        return {};
    // A path is returned without a check that it exists; only a bare name is searched in PATH, and
    // gives "" when it is not found there.
    if (mot.contains('/'))
        return mot;
    return QStandardPaths::findExecutable(mot);
}

std::string programmeAssocie(std::string_view document)
{
    const QString local = chemins::versLocal(cp1252::trim(document));
    // The type of an absent file could still be guessed from its name, so existence is tested
    // first.
    if (local.isEmpty() || !QFileInfo::exists(local))
        return {};
    const QString type = QMimeDatabase().mimeTypeForFile(local).name();
    processus::Options options;
    options.delaiMs = 10000;
    const processus::Resultat r =
        processus::executer("xdg-mime", {"query", "default", cp1252::fromUnicode(type)}, options);
    // Both tests are needed: a program that ended by itself within the 10 seconds may still report
    // failure by its exit code.
    if (r.fin != processus::Fin::Terminee || r.codeSortie != 0)
        return {};
    // One id, or a list separated by ";": the first one counts.
    const QString id = cp1252::toUnicode(r.sortie).section(';', 0, 0).trimmed();
    if (id.isEmpty())
        return {};
    const QString programme = programmeDeExec(ligneExec(fichierEntree(id)));
    if (programme.isEmpty())
        return {};
    return chemins::versWindows(programme);
}

std::string trouveexecutable(std::string_view document, std::string_view dossier)
{
    const std::string nom = cp1252::trim(document);
    if (nom.empty())
        return {};
    // A name with a folder, or a drive, stands for itself.
    if (nom.find_first_of("\\/:") != std::string::npos)
        return programmeAssocie(nom);
    // "C:\docs" and "a.txt" give "C:\docs\a.txt"; an empty folder leaves the name alone.
    std::string d(dossier);
    if (!d.empty() && d.back() != '\\')
        d += '\\';
    return programmeAssocie(d + nom);
}

bool montrerproprietes(std::string_view chemin)
{
    const QString local = chemins::versLocal(cp1252::trim(chemin));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (local.isEmpty() || !bus.isConnected())
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    // The interface takes a list of URIs and a startup id. The encoded form is plain ASCII, so
    // Latin-1 loses nothing.
    message.setArguments(
        {QStringList{QString::fromLatin1(QUrl::fromLocalFile(local).toEncoded())}, QString()});
    // A file manager started on demand may take its time; the window's
    // events keep running meanwhile.
    const QDBusMessage reponse = bus.call(message, QDBus::BlockWithGui, 10000);
    // An error or a timeout also comes back as a message, but of another type.
    return reponse.type() == QDBusMessage::ReplyMessage;
}

} // namespace documents
