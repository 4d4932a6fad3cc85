/*
 * Runs lireserveur against a fresh data folder, first without the file and then with one content
 * after another, and compares the global adresseserveur.
 */
#include "start/serveur.h"

#include "platform/fs/chemins.h"
#include "start/globales.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(LireServeur, FirstValueOfTheFileOrTheBuiltInAddress)
{
    const QString local = testenv::freshDir();
    dossierdonnees = chemins::versWindows(local);
    const QString fichier = local + "/conf/tarvo-dev.dat";

    // Called before the test writes the file, to cover the missing one.
    lireserveur();
    EXPECT_EQ(adresseserveur, "http://127.0.0.1/tarvo/data/");

    // Pairs of file content and expected address. A line end or a comma closes the first value,
    // and spaces around it are dropped; an empty or blank value selects the built-in address.
    const std::pair<QByteArray, std::string> cas[] = {
        {"https://exemple.test/site\r\n", "https://exemple.test/site/data/"},
        {"  http://exemple.test/  \r\nautre\r\n", "http://exemple.test//data/"},
        {"http://exemple.test,reste\n", "http://exemple.test/data/"},
        {"", "http://127.0.0.1/tarvo/data/"},
        {"   \r\n", "http://127.0.0.1/tarvo/data/"},
    };
    for (const auto& [contenu, attendu] : cas) {
        ASSERT_TRUE(testenv::writeFile(fichier, contenu));
        // Each call has to replace the address left by the previous case.
        lireserveur();
        EXPECT_EQ(adresseserveur, attendu) << contenu.toStdString();
    }
}
