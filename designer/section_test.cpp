// The design section: written byte for byte, read back whole, and a
// damaged one refused with the design reset.
#include "designer/section.h"

#include "designer/apercu.h"

#include "designer/essaisconcepteur.h"
#include "designer/reglages.h"
#include "desk/fichiers/programme.h"
#include "platform/ocx/updown.h"

#include <QCoreApplication>
#include <QEvent>

#include <random>

using namespace essaisconcepteur;

namespace
{

std::string zeros(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += " 0 \r\n";
    return s;
}

// The length counts the record alone, not the CR LF behind it: "ab" gives " 2 \r\nab\r\n". An
// empty slot is a lone zero line instead, since an empty record passed here would add a second
// line.
std::string record(const std::string& r)
{
    return designer::lignenombre((long long)r.size()) + r + "\r\n";
}

int lignes(const std::string& s)
{
    return int(std::count(s.begin(), s.end(), '\n'));
}

// Each of the 6 menus gives 2 + 20 x 3 = 62 fields and 187 characters, so the record is 1122
// characters long, on a single line.
std::string menusvides()
{
    std::string s;
    for (int m = 0; m < 6; ++m) {
        s += "0|Menu";
        for (int j = 0; j < 20; ++j)
            s += "|--|0|0:0";
        s += "|";
    }
    return s;
}

class Section : public Fixture
{
protected:
    Module1::FrmVexo& f = fenetre();
    designer::ReglagesFenetre r{f};

    // A known starting design: the reset, then the values the reset leaves alone.
    void SetUp() override
    {
        Fixture::SetUp();
        designer::razfenetre(*d, 0);
        f.ggl = 1;
        r.style().setListIndex(0);
        r.typeonglets().setText("Type A");
        r.option(4).setValue(0);
        for (auto [n, v] : {std::pair{24, "0"}, {25, ""}, {26, ""}, {27, "0"}})
            r.cellule(n).setText(v);
        r.pastille(0).setBackColor(15658734);
        r.pastille(1).setBackColor(16777215);
        r.listepages(0).setListIndex(0);
        d->Visual.setWidth(480);
        f.ggl = 0;
    }
    void genre(int k)
    {
        f.ggl = 1;
        r.genre().setListIndex(k);
        f.ggl = 0;
    }
    // chargeitf expects a design already reset, hence the reset first. Only the answer is
    // returned; where the reading stopped is not checked.
    bool charger(const std::string& s)
    {
        designer::razfenetre(*d, 0);
        std::size_t p = 0;
        return designer::chargeitf(*d, s, p);
    }
    int nombreelements()
    {
        int n = 0;
        for (int t = 0; t < designer::nbtypes; ++t)
            for (int c : {0, 1})
                for (int i = 1; i <= d->elements.bornesup(t, c); ++i)
                    n += membre(t, c, i) != nullptr;
        return n;
    }
    // Kind 3 is what the full reset leaves. The damaged sections below carry kind 0 or 2, so
    // finding 3 after a refusal shows that the kind read from the text has not stayed.
    void videetreinitialise()
    {
        EXPECT_EQ(r.genre().listIndex(), 3);
        EXPECT_EQ(nombreelements(), 0);
        EXPECT_EQ(r.cellule(0).text(), "500");
        EXPECT_EQ(d->MMenub, designer::BarreMenus{});
        for (const auto& t : Module1::indexcourant)
            EXPECT_EQ(t, (std::array<int16_t, 2>{0, 0}));
    }
};

TEST_F(Section, EmptySectionsOfEachKind)
{
    genre(0);
    const std::string zero = designer::stockeitf(*d);
    // The tail is 85 element blocks, one for each type and container the type table allows (45 x 2
    // less 5 null names), then 90 current indexes. With the kind line and two records of two lines
    // each that makes 1 + 4 + 175 = 180 lines; the other kinds have no menu record, hence 178.
    EXPECT_EQ(zero, " 0 \r\n" +
                        record("0|500|500|15658734||0|0|0|0|1||15658734|16777215|0|0|0|0|0|480|0|0|0|||0|") +
                        record(menusvides()) + zeros(85 + 90));
    EXPECT_EQ(lignes(zero), 180);

    genre(1);
    const std::string un = designer::stockeitf(*d);
    EXPECT_EQ(un, " 1 \r\n" + record("0|1|VEXO|Legend 1|Legend 2|Legend 3|Legend 4|0|1|0|") + zeros(175));
    EXPECT_EQ(lignes(un), 178);

    genre(2);
    // The blanks go on writing: "  3 " ends as 3 in the header, while cell 24 keeps its blanks in
    // the next test.
    r.cellule(17).setText("  3 ");
    const std::string deux = designer::stockeitf(*d);
    EXPECT_EQ(deux, " 2 \r\n" + record("3|160|15658734|0|0|0|0|0|") + zeros(175));
    EXPECT_EQ(lignes(deux), 178);
    // Kind 3 (a window model without a window) takes the desk's header.
    genre(3);
    EXPECT_EQ(designer::stockeitf(*d), " 3 \r\n" + record("3|160|15658734|0|0|0|0|0|") + zeros(175));
    // Nothing chosen reads as the plain window.
    genre(-1);
    EXPECT_EQ(designer::stockeitf(*d).substr(0, 5), " 0 \r\n");
}

TEST_F(Section, HeaderFieldsAsTheyAreWritten)
{
    genre(0);
    f.ggl = 1;
    r.typeonglets().setText("type a");
    r.option(3).setValue(2); // grey
    // The bar separates the fields, so one inside a text is written as a slash, and the CR LF
    // becomes one blank; otherwise the title would spread over two fields and two lines.
    r.cellule(3).setText("Mon|titre\r\nsuite");
    r.cellule(24).setText(" 12 ");
    f.ggl = 0;
    d->Visual.setWidth(40000);
    d->MMenub[1].visible = true;
    d->MMenub[1].legende = "Fichier";
    d->MMenub[1].items[0] = {"Ouvrir", true, "   "};
    d->MMenub[1].items[1] = {"Fermer", true, " 2:5 "};
    const std::string s = designer::stockeitf(*d);
    EXPECT_NE(s.find("|Mon/titre suite|"), std::string::npos);
    EXPECT_NE(s.find("|0|0|0|0|32767|0|1| 12 |||0|"), std::string::npos); // grey "0", "type a" "1"
    EXPECT_NE(s.find("|Fichier|Ouvrir|1|0:0|Fermer|1|2:5|--|0|0:0|"), std::string::npos);
}

TEST_F(Section, SlotsWithAHole)
{
    genre(0);
    for (int i = 0; i < 3; ++i)
        creer(2, 1);
    Module2::supelement(2, 1, 2);
    const std::string s = designer::stockeitf(*d);
    // Both calls leave their record in Module2::fichesortie, so the first is copied out before the
    // second replaces it.
    Module2::gereelement(2, 2, 1, 1);
    const std::string un = Module2::fichesortie;
    Module2::gereelement(2, 2, 1, 3);
    const std::string trois = Module2::fichesortie;
    // Type 2, container 1: the fifth block.
    const std::string bloc = " 3 \r\n" + record(un) + " 0 \r\n" + record(trois);
    // The count is the highest slot in use, 3, not the 2 elements left. Slot 2 is a lone zero
    // length with no text line after it, which lets element 3 keep its number.
    EXPECT_NE(s.find(zeros(4) + bloc + " 0 \r\n"), std::string::npos);
    // The highest gone: the block ends at the next one in use.
    Module2::supelement(2, 1, 3);
    EXPECT_NE(designer::stockeitf(*d).find(zeros(4) + " 1 \r\n" + record(un) + " 0 \r\n"), std::string::npos);
}

TEST_F(Section, ReadBackWhole)
{
    genre(0);
    f.ggl = 1;
    r.style().setListIndex(2);
    r.option(0).setValue(1);
    r.option(2).setValue(1);
    r.cellule(8).setText("3");
    r.cellule(3).setText("Essai");
    f.ggl = 0;
    designer::afficheth(*d);
    for (int page = 1; page <= 3; ++page) {
        d->setpagevue(page);
        for (int t = 0; t <= 4; ++t)
            if (designer::aconteneur(t, 0))
                creer(t, 0);
    }
    for (int t = 0; t <= 4; ++t)
        if (designer::aconteneur(t, 1))
            for (int i = 0; i < 3; ++i)
                creer(t, 1);
    Module2::supelement(2, 1, 2);
    d->MMenub[0] = {true, "Fichier", {}};
    d->MMenub[0].items[0] = {"Ouvrir", true, "1:2"};
    d->MMenub[3] = {true, "Aide", {}};
    d->MMenub[3].items[5] = {"A propos", true, "0:0"};
    const auto courants = Module1::indexcourant;
    const std::string avant = designer::stockeitf(*d);
    const int elements = nombreelements();
    // 5 types on each of 3 pages, plus 3 of each on the surface, less the one removed, make 29
    // elements. The check keeps the comparison below from passing on a nearly empty design.
    ASSERT_GT(elements, 15);

    ASSERT_TRUE(charger(avant));
    // Equal text proves that writing and reading agree, but a value dropped by both would go
    // unseen, so settings, menus and slots are also looked at directly.
    EXPECT_EQ(designer::stockeitf(*d), avant);
    EXPECT_EQ(nombreelements(), elements);
    EXPECT_EQ(Module1::indexcourant, courants);
    EXPECT_EQ(r.genre().listIndex(), 0);
    EXPECT_EQ(r.cellule(3).text(), "Essai");
    EXPECT_EQ(d->MMenub[3].items[5].texte, "A propos");
    EXPECT_FALSE(membre(2, 1, 2));
    EXPECT_EQ(f.controle<ocx::UpDown>("Selpage").max(), 3);
    // The other kinds too.
    for (int k : {1, 2}) {
        genre(k);
        const std::string s = designer::stockeitf(*d);
        ASSERT_TRUE(charger(s)) << k;
        EXPECT_EQ(designer::stockeitf(*d), s) << k;
    }
}

TEST_F(Section, KeptInTheProgramFile)
{
    genre(0);
    f.ggl = 1;
    r.option(0).setValue(1);
    r.cellule(8).setText("3");
    f.ggl = 0;
    creer(2, 1);
    creer(11, 0);
    d->MMenub[2] = {true, "Outils", {}};
    const std::string avant = designer::stockeitf(*d);
    const std::vector<std::string> lignes = designer::lignesitf(*d);
    const std::string travail = Module1::textetravail(0, {"x=1\r\n"}, &lignes);
    const Module1::ContenuProgramme c = Module1::lirecontenu(travail);
    ASSERT_TRUE(c.avecinterface);
    EXPECT_EQ(c.interface, lignes);
    // No reset is called here, because chargerlignes does it itself, unlike chargeitf.
    ASSERT_TRUE(designer::chargerlignes(*d, c.interface));
    EXPECT_EQ(designer::stockeitf(*d), avant);
    EXPECT_EQ(d->MMenub[2].legende, "Outils");
}

TEST_F(Section, ResetTwiceGivesTheSameState)
{
    genre(0);
    creer(2, 1);
    d->MMenub[0].visible = true;
    designer::razfenetre(*d, 0);
    const std::string une = designer::stockeitf(*d);
    designer::razfenetre(*d, 0);
    EXPECT_EQ(designer::stockeitf(*d), une);
    videetreinitialise();
    // Argument 1 keeps the kind.
    genre(1);
    designer::razfenetre(*d, 1);
    EXPECT_EQ(r.genre().listIndex(), 1);
}

TEST_F(Section, DamagedSectionsLeaveAnEmptyDesign)
{
    genre(0);
    creer(2, 1);
    creer(0, 1);
    const std::string bon = designer::stockeitf(*d);
    // Cut after every line but the last.
    std::size_t fin = 0;
    int coupes = 0;
    // The second condition leaves out the final line end, where the text would be whole. After the
    // increment, fin is both the length of the cut text and the start of the next search.
    while ((fin = bon.find('\n', fin)) != std::string::npos && fin + 1 < bon.size()) {
        ++fin;
        EXPECT_FALSE(charger(bon.substr(0, fin))) << fin;
        videetreinitialise();
        ++coupes;
    }
    EXPECT_EQ(coupes, lignes(bon) - 1);
    // This is the start of the third line, right behind the header's length. The second damaged
    // text therefore announces a header of 73 characters and has only 9 left.
    const std::size_t apresentete = bon.find('\n', bon.find('\n') + 1) + 1;
    // The last three have a well-formed kind 2 header, so the refusal comes from the first element
    // block: 40000 slots is over 32767, -5 is a negative length and 1.5 is not whole.
    for (const std::string& abime : {
             " 0 \r\nabc\r\n" + bon.substr(bon.find('\n', 5) + 1), // a length that is no number
             bon.substr(0, apresentete) + " 99999 \r\n",           // a length past the end
             " 2 \r\n" + record("1|160|0|0|0|0|0|0|") + " 40000 \r\n" + zeros(300),
             " 2 \r\n" + record("1|160|0|0|0|0|0|0|") + " 1 \r\n-5 \r\n" + zeros(300),
             " 2 \r\n" + record("1|160|0|0|0|0|0|0|") + " 1.5 \r\n" + zeros(300),
         }) {
        EXPECT_FALSE(charger(abime));
        videetreinitialise();
    }
}

// About a minute of mutated sections, with a fixed seed.
TEST_F(Section, FuzzedSectionsNeverCrash)
{
    genre(0);
    creer(2, 1);
    creer(0, 0);
    const std::string bon = designer::stockeitf(*d);
    std::mt19937 alea(33);
    // n must be at least 1, since 0 - 1 wraps to the largest size_t. Each round starts from the
    // full section, so s.size() is never 0 here.
    auto au = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(alea); };
    for (int essai = 0; essai < 25000; ++essai) {
        std::string s = bon;
        switch (au(4)) {
        case 0:
            for (std::size_t i = 0, n = 1 + au(6); i < n; ++i)
                s[au(s.size())] = char(alea());
            break;
        case 1:
            s.resize(au(s.size()));
            break;
        case 2:
            s.insert(au(s.size()), std::to_string(int(alea())));
            break;
        default:
            s.erase(au(s.size()), au(40));
            break;
        }
        // A change inside a caption can leave a valid section, so a successful load is accepted as
        // it is; only a refusal has a known state to check.
        if (!charger(s))
            videetreinitialise();
        // No event loop runs here: the elements a load removed wait to be deleted, and every posted
        // event Qt sends walks that growing queue.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
