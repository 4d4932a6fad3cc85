#include "tools/video/lecteurcommun.h"

#include "platform/forms/combobox.h"
#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class Liste : public forms::Form
{
public:
    Liste() : Form("Liste") {}
    forms::ComboBox Combo1{*this, "Combo1"};
};

// A folder taken off a list whose file cannot be written stays listed and
// in the file as it was; once the file can be written it goes.
TEST(LecteurCommun, RetraitNonEcrit)
{
    const QString base = testenv::freshDir();
    Liste f;
    ASSERT_TRUE(f.load());
    const std::string fichier = chemins::versWindows(base + "/adr.dat");
    ASSERT_TRUE(fichiers::ecrire(fichier, "C:\\a\r\nun\r\nC:\\b\r\ndeux\r\n"));
    std::vector<std::string> chemins;
    lecteurs::charger(f.Combo1, chemins, fichier);
    ASSERT_EQ(chemins, (std::vector<std::string>{"C:\\a", "C:\\b"}));
    EXPECT_EQ(f.Combo1.listIndex(), 0);

    // The file's folder is a file: nothing can be written below it.
    const std::string bloque = chemins::versWindows(base + "/bloque");
    ASSERT_TRUE(fichiers::ecrire(bloque, "x"));
    EXPECT_EQ(lecteurs::retirer(f.Combo1, chemins, bloque + "\\adr.dat"), 0);
    EXPECT_EQ(chemins, (std::vector<std::string>{"C:\\a", "C:\\b"}));

    EXPECT_EQ(lecteurs::retirer(f.Combo1, chemins, fichier), 1);
    std::vector<std::string> relus;
    lecteurs::charger(f.Combo1, relus, fichier);
    EXPECT_EQ(relus, (std::vector<std::string>{"C:\\b"}));
    EXPECT_EQ(f.Combo1.list(0), "Deux");

    f.Combo1.setListIndex(-1);
    EXPECT_EQ(lecteurs::retirer(f.Combo1, relus, fichier), -1);
}

} // namespace
