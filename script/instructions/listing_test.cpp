// Listing of saved program files.
#include "script/instructions/listing.h"

#include "platform/fs/packer.h"
#include "script/compiler/syntaxe.h"
#include "script/instructions/essaisfichiers.h"
#include "start/textes.h"

namespace
{

class Listing : public essaisfichiers::Fixture
{
protected:
    std::string programme(const std::string& texte)
    {
        std::string p;
        packer::compresserOctets(texte, p);
        std::string chemin = temp("prog.bin");
        fichiers::ecrire(chemin, p);
        return chemin;
    }
    static std::string script(const std::string& s)
    {
        return std::to_string(s.size() + 2) + "\r\n" + s + "\r\n";
    }
};

TEST_F(Listing, DeuxScripts)
{
    Vexo::initsyntaxe();
    std::string decl;
    for (int d = 0; d < 27; ++d)
        decl += "1\r\n#\r\n";
    std::string texte = "0\r\n2\r\n" + decl + script("x = 1\r\n#43#(A)") + script("y = 2") + "fin\r\n";
    std::string l = Vexo2::listerscript(programme(texte), "Essai");
    const std::string banniere1 =
        "! [GRP010] : VEXO SCRIPT <------------------- 10 -------------------> VEXO SCRIPT\r\n";
    const std::string banniere2 =
        "! [GRP020] : VEXO SCRIPT <------------------- 20 -------------------> VEXO SCRIPT\r\n";
    EXPECT_EQ(l, "! Essai\r\n!\r\n" + banniere1 + "!\r\n!\r\n!\r\nx = 1\r\nWINDOW(A)" + "!\r\n!\r\n!\r\n" +
                     banniere2 + "!\r\n!\r\n!\r\ny = 2");
    EXPECT_EQ(Vexo::textesource, "y = 2");
}

TEST_F(Listing, ExecutionSeuleEtFichierAbsent)
{
    Module1::tabtextes[446] = "Close Source";
    EXPECT_EQ(Vexo2::listerscript(programme("16001\r\n1\r\n"), "T"), "Close Source");
    EXPECT_EQ(Vexo2::listerscript(temp("absent.bin"), "T"), "");
    EXPECT_EQ(Vexo2::listerscript("", "T"), "");
    fichiers::ecrire(temp("abime.bin"), "pas un paquet");
    EXPECT_EQ(Vexo2::listerscript(temp("abime.bin"), "T"), "");
}

} // namespace
