// A settings page under test over fresh folders (see
// outilstest::EssaiFenetre), what it says kept in `dits` in order: "texte N"
// for a text of the table, a message as it is.
#pragma once

#include "tools/outils_test.h"

#include <string>
#include <vector>

namespace essaisreglages
{

template <class Page> class EssaiPage : public outilstest::EssaiFenetre<Page>
{
protected:
    std::vector<std::string> dits;

    void SetUp() override
    {
        outilstest::EssaiFenetre<Page>::SetUp();
        this->f.dialogues.texte = [this](int n) { dits.push_back("texte " + std::to_string(n)); };
        this->f.dialogues.message = [this](const std::string& m) { dits.push_back(m); };
    }
};

} // namespace essaisreglages
