#include "platform/shell/utilisateur.h"

#include "tests/support/testenv.h"

#include <QDir>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Sets an environment variable for the life of the object.
struct Variable {
    QByteArray nom, avant;
    bool existait;
    Variable(const char* n, const char* valeur)
        : nom(n), avant(qgetenv(n)), existait(qEnvironmentVariableIsSet(n))
    {
        if (valeur)
            qputenv(n, valeur);
        else
            qunsetenv(n);
    }
    ~Variable()
    {
        if (existait)
            qputenv(nom.constData(), avant);
        else
            qunsetenv(nom.constData());
    }
};

} // namespace

TEST(Utilisateur, LoginNameAndAdministrator)
{
    const passwd* p = getpwuid(getuid());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(utilisateur::nom(), p->pw_name);
    if (getuid() == 0) {
        EXPECT_TRUE(utilisateur::estAdministrateur());
    }
}

TEST(Utilisateur, ApplicationDataFolder)
{
    EXPECT_EQ(utilisateur::dossierDonneesApplication(), testenv::dataHome());
    Variable maison("HOME", "/home/ana");
    {
        Variable xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(utilisateur::dossierDonneesApplication(), "/home/ana/.local/share");
    }
    Variable relatif("XDG_DATA_HOME", "relatif/share");
    EXPECT_EQ(utilisateur::dossierDonneesApplication(), "/home/ana/.local/share");
}

TEST(Utilisateur, SessionLanguageInEnglish)
{
    struct Cas {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* langue;
    };
    const Cas cas[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", "French"},
        {nullptr, nullptr, "fr_CA", "French"},
        {nullptr, nullptr, "en_GB.UTF-8", "English"},
        {nullptr, nullptr, "de_DE.UTF-8@euro", "German"},
        {nullptr, nullptr, "es_ES", "Spanish"},
        {nullptr, nullptr, "C.UTF-8", "English"},
        {nullptr, nullptr, nullptr, "English"},
        {"it_IT.UTF-8", nullptr, "fr_FR.UTF-8", "Italian"},
        {nullptr, "fr_BE.UTF-8", "en_US.UTF-8", "French"},
        {"", nullptr, "fr_FR.UTF-8", "French"},
    };
    for (const Cas& c : cas) {
        Variable a("LC_ALL", c.lcAll), m("LC_MESSAGES", c.lcMessages), l("LANG", c.lang);
        EXPECT_EQ(utilisateur::langueSysteme(), c.langue) << (c.lang ? c.lang : "-");
    }
}
