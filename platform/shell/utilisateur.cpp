#include "platform/shell/utilisateur.h"

#include "platform/text/cp1252.h"

#include <QDir>
#include <QLocale>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace utilisateur
{

namespace
{

const passwd* compte()
{
    return ::getpwuid(::getuid());
}

std::string variable(const char* nom)
{
    const char* v = std::getenv(nom);
    return v ? std::string(v) : std::string();
}

bool membreDe(const char* groupe, const std::vector<gid_t>& groupes)
{
    const group* g = ::getgrnam(groupe);
    if (!g)
        return false;
    for (gid_t id : groupes) {
        if (id == g->gr_gid)
            return true;
    }
    return false;
}

} // namespace

std::string nom()
{
    if (const passwd* p = compte(); p && p->pw_name)
        return cp1252::fromUtf8(p->pw_name);
    for (const char* v : {"USER", "LOGNAME"}) {
        const std::string n = variable(v);
        if (!n.empty())
            return cp1252::fromUtf8(n);
    }
    return {};
}

bool estAdministrateur()
{
    if (::getuid() == 0 || ::geteuid() == 0)
        return true;

    // The groups of this process, and those the account belongs to (a group
    // joined since the session began counts too).
    std::vector<gid_t> groupes;
    const int n = ::getgroups(0, nullptr);
    if (n > 0) {
        groupes.resize(static_cast<std::size_t>(n));
        groupes.resize(static_cast<std::size_t>(std::max(0, ::getgroups(n, groupes.data()))));
    }
    groupes.push_back(::getgid());
    if (const passwd* p = compte(); p && p->pw_name) {
        int total = 64;
        std::vector<gid_t> duCompte(static_cast<std::size_t>(total));
        if (::getgrouplist(p->pw_name, p->pw_gid, duCompte.data(), &total) < 0) {
            duCompte.resize(static_cast<std::size_t>(total));
            ::getgrouplist(p->pw_name, p->pw_gid, duCompte.data(), &total);
        }
        duCompte.resize(static_cast<std::size_t>(total));
        groupes.insert(groupes.end(), duCompte.begin(), duCompte.end());
    }
    return membreDe("sudo", groupes) || membreDe("wheel", groupes) || membreDe("admin", groupes);
}

QString dossierDonneesApplication()
{
    // A relative XDG_DATA_HOME is to be ignored.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    QString maison = qEnvironmentVariable("HOME");
    if (maison.isEmpty()) {
        if (const passwd* p = compte(); p && p->pw_dir)
            maison = QString::fromLocal8Bit(p->pw_dir);
    }
    return QDir::cleanPath(maison + QStringLiteral("/.local/share"));
}

std::string langueSysteme()
{
    // The locale of messages, by the usual order of the environment.
    std::string code;
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        code = variable(v);
        if (!code.empty())
            break;
    }
    const std::string sansSuite = code.substr(0, code.find_first_of(".@"));
    if (sansSuite.empty() || sansSuite == "C" || sansSuite == "POSIX")
        return "English";
    const QLocale locale(QString::fromStdString(sansSuite));
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return "English";
    return cp1252::fromUnicode(QLocale::languageToString(locale.language()));
}

} // namespace utilisateur
