/*
 * Checks the table of element types against the two things it must agree with: the instruction
 * codes of the keywords and the panel templates. The helper rangees unpacks a type's "|"-separated
 * template into captions and editor codes, and the second and third tests index that list by the
 * row numbers the table gives. One test covers codes, array names and generation order, one the
 * fit of each mapped or echoed row, and one the absence of gaps in the row maps.
 */
#include "designer/typeselement.h"

#include "start/globales.h"
#include "start/motscles.h"
#include "start/proprietes.h"
#include "start/textes.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <set>

using namespace designer;

namespace
{

// The template's raw fields: field 0 holds the number of rows, then come that many captions, then
// the editor codes with whatever each code carries.
QStringList champs(int type)
{
    return QString::fromLatin1(QByteArray::fromStdString(Module1::tabproprietes()[std::size_t(type)]))
        .split('|');
}

// The caption and the editor code of each row of a type's template.
struct Rangee {
    QString legende;
    int code;
};
// Walks the codes with one cursor. At the top of each pass p stands on the last field of the row
// before, so the first step always lands on a code. For "2|A|B|1|0|x|y|@" p starts at 2, row A
// reads code 1 at field 3, and row B reads code 0 at field 4 and ends on the "@" at field 7.
std::vector<Rangee> rangees(int type)
{
    const QStringList f = champs(type);
    const int n = f[0].toInt();
    std::vector<Rangee> r;
    int p = n;
    for (int i = 0; i < n; ++i) {
        const int code = f[++p].toInt();
        ++p;
        r.push_back({f[i + 1], code});
        // A choice list carries either "?" and one more field, or its entries up to a closing "@".
        // Both branches leave p on the last field of the row.
        if (code == 0) {
            if (f[p] == "?")
                ++p;
            else
                while (f[p] != "@")
                    ++p;
        } else if (code != 4) {
            // Codes other than 0 and 4 carry nothing, so the cursor returns to the code itself.
            // Code 4 keeps the extra step, which passes over its one field.
            --p;
        }
    }
    return r;
}

} // namespace

TEST(TypesElements, CodesArraysAndOrderMatchTheInstructionList)
{
    std::set<std::string> noms;
    std::set<int> ordres;
    for (int t = 0; t < nbtypes; ++t) {
        const TypeElement& e = *typeelement(t);
        EXPECT_EQ(Module1::codemotcle(e.motcle), e.code) << e.motcle;
        for (const char* n : {e.surface, e.feuille})
            if (n) {
                // The insertion fails on a name already seen, so two types sharing an array are
                // reported by that name.
                EXPECT_TRUE(noms.insert(n).second) << n;
            }
        ordres.insert(e.ordregeneration);
    }
    // 45 types on two containers would give 90 arrays; the five types listed below with a single
    // container bring that to 85.
    EXPECT_EQ(noms.size(), 85u);
    // With 45 distinct places no two types compete for one position in the generated script.
    EXPECT_EQ(ordres.size(), 45u);
    EXPECT_EQ(ordregeneration()[0], 28); // BORDER first
    EXPECT_EQ(ordregeneration()[3], 0);  // then COMMANDBUTTON after SHAPE
    EXPECT_EQ(ordregeneration()[44], 44);
    EXPECT_EQ(typeelement(-1), nullptr);
    EXPECT_EQ(typeelement(45), nullptr);
    for (auto [t, c] : {std::pair{32, Conteneurs::FeuilleSeule},
                        {33, Conteneurs::SurfaceSeule},
                        {34, Conteneurs::FeuilleSeule},
                        {38, Conteneurs::FeuilleSeule},
                        {40, Conteneurs::FeuilleSeule},
                        {2, Conteneurs::Deux}})
        EXPECT_EQ(conteneurs(*typeelement(t)), c) << t;
}

// The rows that the row maps and the drag echo name are those of the
// templates: a row map line sits on a row whose editor fits its conversion,
// and the echo rows are the position and size rows.
TEST(TypesElements, RowMapsAndEchoRowsFitTheTemplates)
{
    // The captions compared below are French, so the French texts are set before the templates are
    // filled.
    Module1::tabtextes = Module1::textesfrancais();
    Module1::remplirproprietes();
    for (int t = 0; t < nbtypes; ++t) {
        const TypeElement& e = *typeelement(t);
        const std::vector<Rangee> r = rangees(t);
        for (const LigneProprietes& l : e.lignes) {
            // Stops the test here, since the next line would index past the template.
            ASSERT_LT(l.rangee, int(r.size())) << e.motcle;
            const int code = r[std::size_t(l.rangee)].code;
            switch (l.conv) {
            case Conv::Liste:
            case Conv::Etat:
            case Conv::ListePlusUn:
            case Conv::ListeStricte:
            case Conv::TailleIcone:
                EXPECT_EQ(code, 0) << e.motcle << " row " << int(l.rangee);
                break;
            case Conv::TailleIcones:
                EXPECT_EQ(code, 0) << e.motcle << " row " << int(l.rangee);
                // The count row stands two rows below the size row and must be a choice list as
                // well.
                EXPECT_EQ(r[std::size_t(l.rangee) + 2].code, 0) << e.motcle;
                break;
            case Conv::Couleur:
                EXPECT_EQ(code, 2) << e.motcle << " row " << int(l.rangee);
                break;
            case Conv::Police:
                EXPECT_EQ(code, 3) << e.motcle;
                break;
            case Conv::TailleEntiere:
            case Conv::TailleFixe:
                EXPECT_EQ(code, 5) << e.motcle;
                break;
            case Conv::Evenement:
                EXPECT_EQ(r[std::size_t(l.rangee)].legende, "Groupe") << e.motcle;
                EXPECT_EQ(r[std::size_t(l.rangee) + 1].legende, "Bloc") << e.motcle;
                break;
            default:
                EXPECT_EQ(code, 1) << e.motcle << " row " << int(l.rangee);
            }
        }
        // A line is followed by its two end points, so the position and size captions do not apply
        // to it.
        if (e.suivi == Suivi::Ligne)
            continue;
        EXPECT_EQ(r[std::size_t(e.echo.x)].legende, "Position X") << e.motcle;
        EXPECT_EQ(r[std::size_t(e.echo.y)].legende, "Position Y") << e.motcle;
        if (e.echo.largeur >= 0) {
            EXPECT_EQ(r[std::size_t(e.echo.largeur)].legende, "Largeur") << e.motcle;
        }
        if (e.echo.hauteur >= 0) {
            EXPECT_EQ(r[std::size_t(e.echo.hauteur)].legende, "Hauteur") << e.motcle;
        }
        // A type whose template has a height row echoes it, unless it only
        // resizes its width.
        const bool hauteur =
            std::any_of(r.begin(), r.end(), [](const Rangee& x) { return x.legende == "Hauteur"; });
        // Types with EchoLargeur are left out too: both their axes change but the width alone is
        // echoed, so a height row without an echo is right for them.
        if (e.suivi != Suivi::LargeurSeule && e.suivi != Suivi::EchoLargeur) {
            EXPECT_EQ(e.echo.hauteur >= 0, hauteur) << e.motcle;
        }
    }
}

TEST(TypesElements, EveryRowMapCoversItsWholeTemplate)
{
    // Every template row from 2 on has its line (Groupe and Bloc one line,
    // a toolbar's icon size and count one line).
    for (int t = 0; t < nbtypes; ++t) {
        const std::vector<Rangee> r = rangees(t);
        // Rows reached by the type's map, including those that a line covers without naming them.
        std::set<int> couvertes;
        for (const LigneProprietes& l : typeelement(t)->lignes) {
            couvertes.insert(l.rangee);
            if (l.conv == Conv::Evenement)
                couvertes.insert(l.rangee + 1);
            if (l.conv == Conv::TailleIcones)
                couvertes.insert(l.rangee + 2);
        }
        for (int i = 2; i < int(r.size()); ++i)
            EXPECT_TRUE(couvertes.count(i)) << typeelement(t)->motcle << " row " << i;
    }
}
