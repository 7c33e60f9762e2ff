// Numbers as the boxes read and show them, by tables: reading, rounding
// and the display patterns.

#include "TestiNeiMessaggi.h"

#include "Utf8.h"
#include "core/formati/Numeri.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace scheda;
using ado::Variant;
using numeri::arrotondaPari;

// The grammar: an optional sign, a whole part either plain or grouped by dots in threes, a decimal
// comma that may end the text, and at most 15 digits. "999.999.999.999.999" and
// "0,000000000000001" are read, while their 16-digit forms are refused, as the next test shows.
TEST(LeggiNumero, AcceptsWhatThePatternsThePlainTextAndAUserWrite)
{
    const struct
    {
        const char *testo;
        double valore;
    } casi[] = {
        {"0", 0},
        {"1234", 1234},
        {"1.234", 1234},
        {"-1.500", -1500},
        {"1.234,50", 1234.5},
        {",5", 0.5},
        {",00", 0},
        {"-,5", -0.5},
        {"12,5", 12.5},
        {"0,5", 0.5},
        {"2,3", 2.3},
        {"-0", 0},
        {"1.234.567", 1234567},
        {"100,4", 100.4},
        {"007", 7},
        {"99.999.999.999.999", 99999999999999.0},
        {"999.999.999.999.999", 999999999999999.0},
        {"0,000000000000001", 1e-15},
        // A trailing comma and a leading plus: the plain number.
        {"5,", 5},
        {"+7", 7},
        {"+7,", 7},
        {"-5,", -5},
        {"0,", 0},
        {"-0,", 0},
        {"+0", 0},
        {"+,5", 0.5},
        {"+0,5", 0.5},
        {"+007", 7},
        {"1.234,", 1234},
        {"+1.234,5", 1234.5},
        {"+12,5", 12.5},
        {"+999.999.999.999.999", 999999999999999.0},
        {"+0,000000000000001", 1e-15},
    };
    for (const auto &c : casi) {
        const auto d = leggiNumero(q(c.testo));
        // This is an ASSERT because the line below dereferences the result.
        ASSERT_TRUE(d.has_value()) << c.testo;
        EXPECT_EQ(d->comeDouble(), c.valore) << c.testo;
        // "-0", "-0," and "+0" must all read as positive zero.
        if (c.valore == 0) {
            EXPECT_FALSE(std::signbit(d->comeDouble())) << c.testo;
        } // no negative zero
    }
}

// Among the refused texts: a dot must be followed by exactly three digits, so "1.5" and "1.234."
// fail. Blanks, a tab or newline at either end, exponents, inf and nan, non-ASCII digits and a
// fullwidth plus are refused too, as is a 16th digit.
TEST(LeggiNumero, RefusesEverythingElse)
{
    for (const char *testo :
         {"", "-", ",", "1.5", "1.23", "1234.567", "1.234.", ".5", " 5", "5 ", "1,2,3", "1e5",
          "1E5", "1,5e3", "inf", "-inf", "nan", "NaN", "abc", "12a", "1..234", "1.2345",
          "\u0661\u0662", "1234567890123456", "1.000.000.000.000.000", "1000000000000000",
          "0,1234567890123456", "1,0000000000000001",
          // Signs and commas that make no number.
          "+", "+,", "-,", "++7", "+-7", "-+7", "--7", " +7", "+ 7", "7+", "7-", "5,,", ",,", "5,+",
          "+5,5,", "+.5", "1.5,", "+1.5", "1e3", "+1e3", "1.2.3", "+1.2.3", "+inf", "+nan", "+abc",
          "\uFF0B7", "+1234567890123456", "5,\t", "+7\n", "7\n"}) {
        EXPECT_FALSE(leggiNumero(q(testo)).has_value()) << testo;
    }
}

namespace {

// The grammar of leggiNumero told a second way, without a pattern: a sign,
// a whole part plain or in groups of three, a comma with or without
// decimals, at least one digit. The value as the C library reads it.
std::optional<double> numeroAtteso(const QString &testo)
{
    QString t = testo;
    const bool meno = t.startsWith(QLatin1Char('-'));
    // Only one sign is stripped. A second sign stays in the text and fails the digit check below,
    // so "+-7" and "--7" are refused.
    if (meno || t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    // More than one comma leaves three or more parts: "1,2,3" is refused.
    const QStringList parti = t.split(QLatin1Char(','));
    if (parti.size() > 2)
        return std::nullopt;
    const auto cifre = [](const QString &s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    QString intera = parti[0];
    const QString frazione = parti.size() == 2 ? parti[1] : QString();
    // all_of is true on an empty string, so a trailing comma, as in "5,", leaves an empty fraction
    // that passes.
    if (!cifre(frazione))
        return std::nullopt;
    if (intera.contains(QLatin1Char('.'))) {
        const QStringList gruppi = intera.split(QLatin1Char('.'));
        // The first group takes one to three digits, and every later group exactly three. So
        // "1.2345", ".5" and "1..234" are refused.
        if (gruppi[0].isEmpty() || gruppi[0].size() > 3 || !cifre(gruppi[0]))
            return std::nullopt;
        for (qsizetype i = 1; i < gruppi.size(); ++i)
            if (gruppi[i].size() != 3 || !cifre(gruppi[i]))
                return std::nullopt;
        intera.remove(QLatin1Char('.'));
    } else if (!cifre(intera)) {
        return std::nullopt;
    }
    // At least one digit is required somewhere: "", "-" and "," fail here.
    if (intera.isEmpty() && frazione.isEmpty())
        return std::nullopt;
    // The text is rebuilt for strtod with a dot and a trailing zero, so every fraction parses:
    // "-,5" becomes "-0.50" and "5," becomes "5.0".
    const QString c = QLatin1String(meno ? "-" : "")
                      + (intera.isEmpty() ? QStringLiteral("0") : intera) + u'.' + frazione + u'0';
    // Adding 0.0 turns a -0.0 from "-0" into +0.0, matching the no-negative-zero rule.
    return std::strtod(c.toLatin1().constData(), nullptr) + 0.0;
}

} // namespace

// This model skips the 15-digit limit, which is harmless here: six characters cannot hold 16
// digits.
TEST(LeggiNumero, EveryShortTextIsReadAsItsGrammarSaysAndNothingElse)
{
    // Every text of up to six characters over digits, the separators, the
    // signs, a blank and an exponent: well over a quarter of a million.
    const QString alfabeto = QStringLiteral("05.,+- e");
    // Level k holds every text of length k over the alphabet. The levels hold 1, 8, 64 and so on
    // up to 262144 texts, 299593 in all.
    QList<QString> livello{QString()};
    int letti = 0;
    for (int lunghezza = 0; lunghezza <= 6; ++lunghezza) {
        QList<QString> prossimo;
        for (const QString &testo : livello) {
            const auto d = leggiNumero(testo);
            const auto atteso = numeroAtteso(testo);
            // leggiNumero and the model must agree on every text, accepted or refused, not just on
            // the accepted ones.
            ASSERT_EQ(d.has_value(), atteso.has_value()) << qPrintable(testo);
            if (d) {
                ++letti;
                ASSERT_EQ(d->comeDouble(), *atteso) << qPrintable(testo);
                ASSERT_FALSE(d->comeDouble() == 0 && std::signbit(d->comeDouble()))
                    << qPrintable(testo);
                // The database layer reads a stored text the same way.
                ASSERT_EQ(Variant(testo).toDouble(), d->comeDouble()) << qPrintable(testo);
                // A plus in front of an unsigned text and a comma after a
                // whole one change nothing.
                if (testo.front() != u'+' && testo.front() != u'-') {
                    const auto conPiu = leggiNumero(QLatin1Char('+') + testo);
                    ASSERT_TRUE(conPiu && conPiu->comeDouble() == d->comeDouble())
                        << qPrintable(testo);
                }
                if (!testo.contains(QLatin1Char(','))) {
                    const auto conVirgola = leggiNumero(testo + QLatin1Char(','));
                    ASSERT_TRUE(conVirgola && conVirgola->comeDouble() == d->comeDouble())
                        << qPrintable(testo);
                }
                // Whatever it reads, every pattern writes back readable.
                for (Variante v : {Variante::Intero, Variante::Decimi, Variante::DueDecimali,
                                   Variante::Percentuale})
                    ASSERT_TRUE(leggiNumero(formattaNumero(d->comeDouble(), v)))
                        << qPrintable(testo);
            }
            // The alphabet is only extended below length 6, so no level of 7 is built.
            if (lunghezza < 6)
                for (QChar c : alfabeto)
                    prossimo << testo + c;
        }
        livello = std::move(prossimo);
    }
    // This guards against a model and a reader that both refuse nearly everything and so agree
    // trivially.
    EXPECT_GT(letti, 500); // the texts read are many, not a handful
}

// Rounding works on the decimal digits as typed, not on the binary double. "2,675" gives 2,68 and
// "1,005" gives 1,0. "0,05" to one decimal is a tie that goes to the even 0, while "2,5000000001"
// lies above the half and gives 3.
TEST(Arrotondamento, HalfToEvenOnTheTypedFigures)
{
    const struct
    {
        const char *testo;
        int decimali;
        double atteso;
    } casi[] = {
        {"0,5", 0, 0},        {"1,5", 0, 2},          {"2,5", 0, 2},          {"3,5", 0, 4},
        {"-2,5", 0, -2},      {"-3,5", 0, -4},        {"2,5000000001", 0, 3}, {"0,25", 1, 0.2},
        {"0,35", 1, 0.4},     {"0,125", 2, 0.12},     {"2,675", 2, 2.68},     {"1,005", 2, 1.0},
        {"0,0625", 3, 0.062}, {"33,3333", 3, 33.333}, {"9,99", 1, 10},        {"999,5", 0, 1000},
        {"0,04", 1, 0},       {"0,05", 1, 0},         {"0,051", 1, 0.1},      {"1.234", 2, 1234},
    };
    for (const auto &c : casi) {
        const auto d = leggiNumero(q(c.testo));
        ASSERT_TRUE(d) << c.testo;
        EXPECT_EQ(d->arrotondato(c.decimali, true).comeDouble(), c.atteso)
            << c.testo << " @" << c.decimali;
    }
    // A stored value rounds on its decimal face, not on its binary residue.
    EXPECT_EQ(arrotondaPari(2.675, 2), 2.68);
    EXPECT_EQ(arrotondaPari(0.125, 2), 0.12);
    EXPECT_EQ(arrotondaPari(-2.5, 0), -2.0);
}

// Every pattern uses dots between thousands and a decimal comma, with no zero before the comma. A
// negative value that rounds to zero shows no sign: -0.4 in Intero shows "0", and -4.44e-16 in
// Decimi shows ",0". Percentuale shows two decimals, as DueDecimali does.
TEST(Schemi, EachVariantPrintsAsItsPattern)
{
    const struct
    {
        double valore;
        Variante variante;
        const char *atteso;
    } casi[] = {
        {0, Variante::Intero, "0"},
        {1234, Variante::Intero, "1.234"},
        {-1500, Variante::Intero, "-1.500"},
        {1234567, Variante::Intero, "1.234.567"},
        {123, Variante::Intero, "123"},
        {-0.0, Variante::Intero, "0"},
        {-0.4, Variante::Intero, "0"},
        {1234.4, Variante::Intero, "1.234"},
        {1234, Variante::Decimi, "1.234,0"},
        {12.5, Variante::Decimi, "12,5"},
        {0.5, Variante::Decimi, ",5"},
        {0, Variante::Decimi, ",0"},
        {-0.0, Variante::Decimi, ",0"},
        {-0.5, Variante::Decimi, "-,5"},
        {-4.440892098500626e-16, Variante::Decimi, ",0"}, // a sum of tenths left a residue
        {0.30000000000000004, Variante::Decimi, ",3"},
        {2.3, Variante::Decimi, "2,3"},
        {3, Variante::Decimi, "3,0"},
        {1234.5, Variante::DueDecimali, "1.234,50"},
        {33.333, Variante::DueDecimali, "33,33"},
        {0.25, Variante::DueDecimali, ",25"},
        {0, Variante::DueDecimali, ",00"},
        {0.12, Variante::DueDecimali, ",12"},
        {-1234.5, Variante::DueDecimali, "-1.234,50"},
        {100, Variante::Percentuale, "100,00"},
        {33.333, Variante::Percentuale, "33,33"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(formattaNumero(c.valore, c.variante), q(c.atteso)) << c.valore;
    // A Null value is formatted as zero, not as an empty box.
    EXPECT_EQ(formattaValore(Variant(), Variante::Intero), q("0"));
    EXPECT_EQ(formattaValore(Variant(std::int64_t(1500)), Variante::Intero), q("1.500"));
}

// Each display form must read back. The plain text, which has no grouping, must give back the
// exact double, up to 99999999999999.
TEST(Schemi, WhatTheyWriteReadsBack)
{
    for (double v :
         {0.0, 1234.0, -1500.0, 1234.5, 0.5, -0.5, 12.5, 2.3, 33.333, 0.25, 99999999999999.0}) {
        for (Variante var :
             {Variante::Intero, Variante::Decimi, Variante::DueDecimali, Variante::Percentuale}) {
            const QString t = formattaNumero(v, var);
            EXPECT_TRUE(leggiNumero(t).has_value()) << t.toStdString();
        }
        const QString semplice = testoSemplice(Variant(v));
        const auto d = leggiNumero(semplice);
        ASSERT_TRUE(d) << semplice.toStdString();
        EXPECT_EQ(d->comeDouble(), v) << semplice.toStdString();
    }
}

// The plain text has no grouping and keeps the leading zero ("0,5"). It writes 1e-5 in full, with
// no exponent, and shows 0.1+0.2 as "0,3". Text is passed through unchanged, a date is written
// day/month/year, and Null becomes an empty string.
TEST(TestoSemplice, PlainFiguresWithTheDecimalComma)
{
    const struct
    {
        Variant v;
        const char *atteso;
    } casi[] = {
        {Variant(1500.0), "1500"},
        {Variant(12.5), "12,5"},
        {Variant(0.5), "0,5"},
        {Variant(-0.0), "0"},
        {Variant(), ""},
        {Variant(7), "7"},
        {Variant("ABC"), "ABC"},
        {Variant(QDate(2004, 3, 5)), "05/03/2004"},
        {Variant(0.1 + 0.2), "0,3"},
        {Variant(1e-5), "0,00001"},
        {Variant(2.3), "2,3"},
        {Variant(-1234.5), "-1234,5"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(testoSemplice(c.v), q(c.atteso)) << c.atteso;
}

// A year is written as its number with no grouping dots. Text passes through even when it is not
// four digits or not digits at all, and Null gives an empty string.
TEST(Anno, NumbersWithoutGroupingTextAsItStands)
{
    EXPECT_EQ(formattaAnno(Variant("2003")), q("2003"));
    EXPECT_EQ(formattaAnno(Variant(2003)), q("2003"));
    EXPECT_EQ(formattaAnno(Variant("")), q(""));
    EXPECT_EQ(formattaAnno(Variant()), q(""));
    EXPECT_EQ(formattaAnno(Variant("ABCD")), q("ABCD"));
    EXPECT_EQ(formattaAnno(Variant("12345")), q("12345"));
}
