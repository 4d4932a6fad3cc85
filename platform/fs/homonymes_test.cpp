// A group of names that differ in case only answers as a set in byte order
// does, whatever the order they came and went in.
#include "platform/fs/homonymes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using chemins::Homonymes;

namespace
{

// Each step a name put in ("+Nom") or taken out ("-Nom").
struct Cas {
    // Shown by SCOPED_TRACE beside a failure, to tell which case it came from.
    const char* nom;
    // Applied in order to one group; the state is compared after each step, not only at the end.
    std::vector<std::string> pas;
};

} // namespace

TEST(Homonymes, AnswersAsASetInByteOrder)
{
    // Byte order puts capitals first: "+nom", "+NOM", "+Nom" makes NOM the first, moves nom behind
    // it, then slips Nom between the two.
    const std::vector<Cas> cas = {
        {"one name", {"+Nom"}},
        {"one name in and out", {"+Nom", "-Nom"}},
        {"the same name twice", {"+Nom", "+Nom", "-Nom"}},
        {"the same name twice after the first", {"+b", "+a", "+b", "-b"}},
        {"a smaller one comes first", {"+nom", "+NOM", "+Nom"}},
        {"the first taken out", {"+b", "+a", "+c", "-a"}},
        {"the first taken out, then the next", {"+b", "+a", "+c", "-a", "-b"}},
        {"one in the middle taken out", {"+a", "+b", "+c", "-b"}},
        {"a name not there taken out", {"+b", "-a", "-c", "-B"}},
        {"out of an empty group", {"-a", "+a"}},
        {"emptied, then filled again", {"+b", "+a", "-a", "-b", "+c", "+B"}},
        {"non-ASCII bytes", {"+\xc3\xa9t\xc3\xa9", "+\xc3\x89T\xc3\x89", "+ete", "-\xc3\x89T\xc3\x89"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Homonymes h;
        // QByteArray compares by bytes, so the set's first element is what premier() must give.
        std::set<QByteArray> attendu;
        for (const std::string& p : c.pas) {
            const QByteArray nom = QByteArray::fromStdString(p.substr(1));
            if (p[0] == '+') {
                h.insert(nom);
                attendu.insert(nom);
            } else {
                h.erase(nom);
                attendu.erase(nom);
            }
            ASSERT_EQ(h.empty(), attendu.empty()) << p;
            // An empty set has no first element to dereference, and premier() means nothing for an
            // empty group.
            if (!attendu.empty()) {
                EXPECT_EQ(h.premier(), *attendu.begin()) << p;
            }
            // Mostly names absent at a given step, to catch a contains() that says yes too often.
            for (const char* autre : {"a", "b", "c", "B", "Nom", "nom", "NOM", "ete"})
                EXPECT_EQ(h.contains(autre), attendu.count(autre) > 0) << p << " " << autre;
            // Reaches held names outside the fixed list, such as the non-ASCII ones.
            for (const QByteArray& n : attendu)
                EXPECT_TRUE(h.contains(n)) << p;
        }
    }
}

// The one-name constructor fills the group without insert(), so it is tried apart.
TEST(Homonymes, AGroupMadeOfOneNameHoldsIt)
{
    Homonymes h(QByteArray("Nom"));
    EXPECT_FALSE(h.empty());
    EXPECT_EQ(h.premier(), "Nom");
    EXPECT_TRUE(h.contains("Nom"));
    EXPECT_FALSE(h.contains("nom"));
    h.erase("Nom");
    EXPECT_TRUE(h.empty());
    EXPECT_FALSE(h.contains("Nom"));
}
