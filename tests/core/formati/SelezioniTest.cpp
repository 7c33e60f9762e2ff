// What a drag over the text a box shows without the focus selects in the
// text it shows once entered, by a table of shapes.

#include "core/formati/Selezioni.h"

#include <gtest/gtest.h>

using namespace scheda;

TEST(TrattoConFuoco, EachDigitGoesToItsDigitInThePlainText)
{
    const struct
    {
        const char *mostrato;
        const char *conFuoco;
        Tratto trascinato;
        Tratto atteso;
    } casi[] = {
        // Grouped whole euros: the full stops are skipped.
        {"1.348.251", "1348251", {2, 9}, {1, 7}},
        {"1.348.251", "1348251", {0, 9}, {0, 7}},
        {"1.348.251", "1348251", {1, 2}, {1, 1}},
        {"25.823", "25823", {3, 6}, {2, 5}},
        // Two decimals, a zero dropped: the decimals go up to the end.
        {"1.250,40", "1250,4", {5, 8}, {4, 6}},
        {"1.250,40", "1250,4", {6, 8}, {5, 6}},
        {"1.250,40", "1250,4", {7, 8}, {6, 6}},
        {"1.250,40", "1250,4", {2, 5}, {1, 4}},
        {"1.250,40", "1250,4", {8, 5}, {6, 4}}, // dragged leftwards
        {"64.300,50", "64300,5", {0, 9}, {0, 7}},
        {"18.500,00", "18500", {6, 9}, {5, 5}},
        {"18.500,00", "18500", {0, 9}, {0, 5}},
        // Tenths.
        {"24,8", "24,8", {0, 2}, {0, 2}},
        {"1.234,0", "1234", {2, 7}, {1, 4}},
        // A percentage, its third decimal shown and not.
        {"12,75", "12,75", {3, 5}, {3, 5}},
        {"12,50", "12,5", {2, 5}, {2, 4}},
        // A negative.
        {"-1.500", "-1500", {1, 6}, {1, 5}},
        {"-1.500", "-1500", {0, 2}, {0, 2}},
        {"-9.600,50", "-9600,5", {3, 9}, {2, 7}},
        // Below 1: the pattern leaves out the "0" the plain text writes.
        {",12", "0,12", {0, 3}, {0, 4}},
        {",12", "0,12", {1, 3}, {2, 4}},
        {",12", "0,12", {2, 3}, {3, 4}},
        {"-,5", "-0,5", {1, 3}, {1, 4}},
        {",50", "0,5", {1, 3}, {2, 3}},
        // Texts of one shape: each place to itself.
        {"2003", "2003", {1, 4}, {1, 4}},
        {"05/03/2004", "05/03/2004", {3, 5}, {3, 5}},
        {"ROSSI MARIO", "ROSSI MARIO", {11, 6}, {11, 6}},
        {"ROSSI", "ROSSI", {2, 40}, {2, 5}}, // a place past the end is the end
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(testing::Message()
                     << c.mostrato << " [" << c.trascinato.da << ", " << c.trascinato.a << ")");
        const std::optional<Tratto> t = trattoConFuoco(QString::fromLatin1(c.mostrato),
                                                       QString::fromLatin1(c.conFuoco),
                                                       c.trascinato);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->da, c.atteso.da);
        EXPECT_EQ(t->a, c.atteso.a);
    }
}

TEST(TrattoConFuoco, TwoTextsThatAreNotOneValueMapNothing)
{
    const struct
    {
        const char *mostrato;
        const char *conFuoco;
    } casi[] = {
        {"12,76", "12,755"}, // a third decimal rounded away
        {"1.250,40", "1250,5"}, {"1.250", "-1250"},
        {"1.250", "125"},       {"0", ""}, // an empty number box shows 0
        {"ROSSI", "BIANCHI"},   {"2003", "2.003"},
        {"12 5", "125"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.mostrato);
        EXPECT_FALSE(
            trattoConFuoco(QString::fromLatin1(c.mostrato), QString::fromLatin1(c.conFuoco), {0, 1})
                .has_value());
    }
}
