#include "platform/shell/ligne_commande.h"

#include <gtest/gtest.h>

namespace
{

using Morceaux = std::vector<std::string>;

TEST(ShellLigneCommande, SplitsByTheWindowsRules)
{
    struct Cas {
        const char* ligne;
        Morceaux attendu;
    };
    const Cas cas[] = {
        {"p a b", {"p", "a", "b"}},
        {"  p \t a   b  ", {"p", "a", "b"}},
        {"p \"a b\" c", {"p", "a b", "c"}},
        {"p a\\\"b", {"p", "a\"b"}},                      // \"  -> "
        {"p a\\\\b", {"p", "a\\\\b"}},                    // backslashes before a letter stay
        {"p a\\\\\\\"b", {"p", "a\\\"b"}},                // \\\" -> \"
        {"p a\\\\\\\\\"b c\" d", {"p", "a\\\\b c", "d"}}, // \\\\" -> \\ and the quote opens
        {"p \"c:\\dir\\\\\" x", {"p", "c:\\dir\\", "x"}}, // trailing backslash inside quotes
        {"p c:\\dir\\ x", {"p", "c:\\dir\\", "x"}},       // trailing backslash without quotes
        {"p \"a\"\"b\" c", {"p", "a\"b", "c"}},           // "" inside quotes is one quote
        {"p \"\" x", {"p", "", "x"}},                     // an empty argument
        {"p \"open to the end", {"p", "open to the end"}},
        {"p a\"b c\"d", {"p", "ab cd"}},
        {"\"C:\\Program Files\\x.exe\" -v", {"C:\\Program Files\\x.exe", "-v"}},
        {"C:\\a\\b\\ x", {"C:\\a\\b\\", "x"}}, // the program keeps its backslashes
        {"p\\\"q r", {"p\\q r"}},              // no escapes in the program name
        {"caf\xe9 \xe0", {"caf\xe9", "\xe0"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(processus::decouperLigne(c.ligne), c.attendu) << c.ligne;
}

} // namespace
