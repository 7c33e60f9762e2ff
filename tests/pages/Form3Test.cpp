// Page 3 in the whole program on real files: the income statements' computed
// rows through real boxes, the declarations, every column through Salva and
// a restart, the Null defaults, the menu exit with a box still being typed
// and the layout (the foot buttons: PulsantiPiedeTest).

#include "Interazione.h"

#include "core/FileDati.h"
#include "core/Globali.h"
#include "core/formati/Numeri.h"
#include "pages/ServiziShell.h"
#include "platform/ui/Twips.h"
#include "shell/MostraPagina.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace scheda;
using ado::Variant;
using namespace prova;

namespace {

// Runs page 3 of the program on real sheet files and real widgets, and checks what each keystroke,
// click and menu command leaves in the stored sheet, in the boxes and in the modified flag. The
// Pagina3 fixture writes chosen amounts straight into the Dati table and reopens the page, so each
// case starts from a known stored state. Boxes are committed with scrivi, or left mid-typing with
// scriviSenzaUscire so that a later click or command must commit them. PaginaModificata,
// ValoreOpzione, NomeControllo and the beep counter are global state shared with the program, so
// tests zero them between cases.
constexpr int RigheEntrate[] = {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 19, 20, 23};
// Rows the page fills itself from the entered rows; their boxes are disabled. Together with
// RigheEntrate they cover every row from 2 to 24 exactly once.
constexpr int RigheCalcolate[] = {5, 14, 15, 18, 21, 22, 24};

// Builds a sheet column name from its letter and row, e.g. 'd', 13 gives "d13".
QString nome(char lettera, int riga)
{
    return QLatin1Char(lettera) + QString::number(riga);
}

class Pagina3 : public ConPagina<3>
{
protected:
    // The sheet's amounts set behind the program's back (all others 0), and
    // page 3 opened on them afresh.
    void riapri(const QMap<QString, double> &importi)
    {
        // Every numbered column of both C and D is assigned, and missing keys become 0, so nothing
        // from an earlier case survives. The 'g' format with 17 digits keeps a double such as 2.5
        // or 1.5e308 exact in the SQL text.
        QStringList assegna;
        for (char l : {'c', 'd'})
            for (int r = 2; r <= 24; ++r)
                assegna << QStringLiteral("%1 = %2")
                               .arg(nome(l, r))
                               .arg(importi.value(nome(l, r)), 0, 'g', 17);
        p.cartella.esegui(FileVarnex, PasswordVarnex,
                          QStringLiteral("UPDATE Dati SET ") + assegna.join(QStringLiteral(", ")));
        // The flag is cleared before the page is reloaded, so whatever flag a case sees comes from
        // the reload or from its own keystrokes.
        PaginaModificata = 0;
        VaiPagina2();
        VaiPagina3();
        ASSERT_NE(f(), nullptr);
        // Opening a page can beep, for instance on a stored row 24 beyond 32 bits, so the counter
        // is zeroed after the reload and a case's expected beep counts only its own input.
        p.dialoghi.beep = 0;
    }
    // Turns a column name such as "c2" into its box TXTC2.
    QLineEdit *box(const QString &colonna) const
    {
        return campo(qPrintable(QStringLiteral("TXT") + colonna.toUpper()));
    }
};

// --- The computed rows -----------------------------------------------------------

TEST_F(Pagina3, ACommitRenewsItsSectionThen15_22And24InItsColumnOnly)
{
    apri();
    // Each case gives the stored sheet before, the box and keys typed, and only the columns
    // expected to differ afterwards; every other column must keep its stored value.
    const struct
    {
        const char *caso;
        QMap<QString, double> prima; // stored before
        const char *box;
        const char *tasti;
        QMap<QString, double> dopo; // what changes
        bool rifiutato;             // beep, stored value back, nothing changed
        // Expected PaginaModificata after the commit: 1 only when the stored entry changes, so
        // retyping the stored value leaves 0.
        int flag;
    } casi[] = {
        {"1000 on a new sheet",
         {},
         "c2",
         "1000",
         {{"c2", 1000}, {"c5", 1000}, {"c15", 1000}, {"c22", 1000}, {"c24", 1000}},
         false,
         1},
        {"then 1500 in row 6",
         {{"c2", 1000}, {"c5", 1000}, {"c15", 1000}, {"c22", 1000}, {"c24", 1000}},
         "c6",
         "1500",
         {{"c6", 1500}, {"c14", 1500}, {"c15", -500}, {"c22", -500}, {"c24", -500}},
         false,
         1},
        {"row 23 renews 15, 22 and 24 only, from stale subtotals",
         {{"c5", 10}, {"c14", 3}, {"c18", 7}, {"c21", 2}},
         "c23",
         "4",
         {{"c23", 4}, {"c15", 7}, {"c22", 16}, {"c24", 12}},
         false,
         1},
        {"row 2 takes the stored row 14 as it stands",
         {{"c14", 300}},
         "c2",
         "1000",
         {{"c2", 1000}, {"c5", 1000}, {"c15", 700}, {"c22", 700}, {"c24", 700}},
         false,
         1},
        {"row 17 is added",
         {},
         "c17",
         "200",
         {{"c17", 200}, {"c18", 200}, {"c22", 200}, {"c24", 200}},
         false,
         1},
        {"row 17 typed negative",
         {},
         "c17",
         "-200",
         {{"c17", -200}, {"c18", -200}, {"c22", -200}, {"c24", -200}},
         false,
         1},
        {"row 20 is added",
         {{"c19", 50}},
         "c20",
         "-80",
         {{"c20", -80}, {"c21", -30}, {"c22", -30}, {"c24", -30}},
         false,
         1},
        {"2,5 is stored as 2 and counted as 2",
         {},
         "c2",
         "2,5",
         {{"c2", 2}, {"c5", 2}, {"c15", 2}, {"c22", 2}, {"c24", 2}},
         false,
         1},
        {"3.5 is stored as 4",
         {},
         "c3",
         "3.5",
         {{"c3", 4}, {"c5", 4}, {"c15", 4}, {"c22", 4}, {"c24", 4}},
         false,
         1},
        {"0,5 over 0 stores 0 and still raises the flag",
         {{"c5", 9}},
         "c4",
         "0,5",
         {{"c5", 0}, {"c15", 0}, {"c22", 0}, {"c24", 0}},
         false,
         1},
        {"the stored value retyped: no flag, a stale row 5 corrected",
         {{"c2", 1000}, {"c5", 5}},
         "c2",
         "1000",
         {{"c5", 1000}, {"c15", 1000}, {"c22", 1000}, {"c24", 1000}},
         false,
         0},
        {"a cleared box", {{"c2", 1500}, {"c5", 99}}, "c2", "", {}, true, 0},
        {"letters", {{"c2", 1500}, {"c5", 99}}, "c2", "12a", {}, true, 0},
        {"row 24 at the 32-bit limit",
         {},
         "c2",
         "2147483647",
         {{"c2", 2147483647},
          {"c5", 2147483647},
          {"c15", 2147483647},
          {"c22", 2147483647},
          {"c24", 2147483647}},
         false,
         1},
        {"one past it",
         {{"c2", 2147483647},
          {"c5", 2147483647},
          {"c15", 2147483647},
          {"c22", 2147483647},
          {"c24", 2147483647}},
         "c4",
         "1",
         {},
         true,
         0},
        {"row 24 at the lowest 32-bit value",
         {},
         "c23",
         "2147483648",
         {{"c23", 2147483648.0}, {"c24", -2147483648.0}},
         false,
         1},
        {"one below it", {}, "c23", "2147483649", {}, true, 0},
        {"a sum a double cannot hold", {{"c3", 1.5e308}, {"c4", 1.5e308}}, "c2", "1", {}, true, 0},
        {"a fractional stale row 18 gives row 24 half to even",
         {{"c18", 2.5}},
         "c23",
         "0",
         {{"c22", 2.5}, {"c24", 2}},
         false,
         0},
        {"column D alone, with the flag",
         {{"c5", 7}},
         "d2",
         "700",
         {{"d2", 700}, {"d5", 700}, {"d15", 700}, {"d22", 700}, {"d24", 700}},
         false,
         1},
        {"column D's row 13",
         {{"d5", 100}},
         "d13",
         "40",
         {{"d13", 40}, {"d14", 40}, {"d15", 60}, {"d22", 60}, {"d24", 60}},
         false,
         1},
    };
    // The cases run one after another on the same open page; riapri resets the sheet, so no case
    // depends on the one before.
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        riapri(c.prima);
        const QString colonna = QString::fromLatin1(c.box);
        // scrivi commits the box, which both stores the entry and renews the computed rows of that
        // column alone. Column D must therefore stay as riapri left it whenever a C box is typed.
        scrivi(box(colonna), QString::fromLatin1(c.tasti));
        EXPECT_EQ(p.dialoghi.beep, c.rifiutato ? 1 : 0);
        EXPECT_EQ(PaginaModificata, c.flag);
        for (char l : {'c', 'd'})
            for (int r = 2; r <= 24; ++r) {
                const QString n = nome(l, r);
                // The expected value is the changed one, else the stored one, else 0, matching the
                // zeros riapri writes. In "then 1500 in row 6": c14 = 1500, c15 = c5 - c14 = 1000
                // - 1500 = -500, and c22 and c24 follow at -500.
                const double atteso = c.dopo.value(n, c.prima.value(n));
                // The row-23 case shows that only rows 15, 22 and 24 are renewed, from stale
                // subtotals: c15 = 10 - 3 = 7, c22 = 7 + 7 + 2 = 16, c24 = 16 - 4 = 12.
                EXPECT_EQ(inScheda(n).toDouble(), atteso) << qPrintable(n);
                // A refused box shows its stored value plain; every other one in its pattern.
                const QString testo = c.rifiutato && n == colonna
                                          ? testoSemplice(Variant(atteso))
                                          : formattaNumero(atteso, Variante::Intero);
                EXPECT_EQ(box(n)->text(), testo) << qPrintable(n);
            }
    }
}

TEST_F(Pagina3, TheFirstExampleShowsItsFiguresGrouped)
{
    apri();
    // The example of the first two cases, typed in turn, checked here through the grouped display
    // (1000 shown as "1.000") rather than the stored numbers.
    scrivi(box(QStringLiteral("c2")), QStringLiteral("1000"));
    scrivi(box(QStringLiteral("c6")), QStringLiteral("1500"));
    for (const char *n : {"TXTC2", "TXTC5"})
        EXPECT_EQ(campo(n)->text(), QStringLiteral("1.000")) << n;
    for (const char *n : {"TXTC6", "TXTC14"})
        EXPECT_EQ(campo(n)->text(), QStringLiteral("1.500")) << n;
    for (const char *n : {"TXTC15", "TXTC22", "TXTC24"})
        EXPECT_EQ(campo(n)->text(), QStringLiteral("-500")) << n;
    for (int r = 2; r <= 24; ++r)
        EXPECT_EQ(box(nome('d', r))->text(), QStringLiteral("0")) << r;
    // Row 24 is held as a 32-bit integer, which is why the overflow cases refuse 2147483647 + 1
    // and accept 0 - 2147483648, but refuse 0 - 2147483649.
    EXPECT_EQ(inScheda("c24").kind(), Variant::Kind::Integer); // a 32-bit value
    // The focus went on along its order, and the computed boxes never take it.
    EXPECT_EQ(fuoco(), campo("TXTD6"));
}

// --- The declarations ------------------------------------------------------------

TEST_F(Pagina3, AStoredCodeOtherThan1Or2ShowsNoAndMarksThePage)
{
    // A stored code of 1 or 2 is shown as is. NULL shows "NO" silently, while any other code shows
    // "NO" and marks the page, so that Salva writes 2 over it.
    const struct
    {
        const char *memorizzato;
        const char *bottone; // the one shown
        int flag;            // after opening
        int salvato;
    } casi[] = {
        {"1", "1", 0, 1}, {"2", "2", 0, 2}, {"NULL", "2", 0, 2}, {"0", "2", 1, 2}, {"3", "2", 1, 2},
    };
    // Both declaration columns are checked on their own, each with a fresh program and a sheet
    // that holds a single row.
    for (const auto &c : casi)
        for (const char *colonna : {"coop_dipe", "coop_versa"}) {
            SCOPED_TRACE(std::string(colonna) + " stored as " + c.memorizzato);
            ProgrammaProva q;
            q.cartella.esegui(FileVarnex, PasswordVarnex,
                              QStringLiteral(
                                  "INSERT INTO Dati (denominazione, %1) VALUES ('COOP', %2)")
                                  .arg(QLatin1String(colonna), QLatin1String(c.memorizzato)));
            ASSERT_TRUE(q.avviaSuPagina(3));
            const QString gruppo = QLatin1String(colonna) == QLatin1String("coop_dipe")
                                       ? QStringLiteral("OPTDipe")
                                       : QStringLiteral("OPTVersa");
            // The button's name is the group prefix plus the shown code, e.g. OPTDipe plus "2"
            // gives OPTDipe2.
            auto *scelto = figlio<QRadioButton>(Form(3), gruppo + QLatin1String(c.bottone));
            ASSERT_NE(scelto, nullptr);
            EXPECT_TRUE(scelto->isChecked());
            EXPECT_EQ(PaginaModificata, c.flag);
            if (gruppo == QLatin1String("OPTVersa")) { // shown last: its Click ran last
                EXPECT_EQ(ValoreOpzione, QString::fromLatin1(c.bottone).toInt());
            }
            Form(3)->Salva();
            EXPECT_EQ(q.valoreSalvato(Variant(1), QLatin1String(colonna)), Variant(c.salvato));
            EXPECT_EQ(inScheda(QLatin1String(colonna)), Variant(c.salvato));
            // PaginaModificata is global and outlives ProgrammaProva q, so it must be cleared
            // before the next case reads its own flag.
            PaginaModificata = 0;
        }
}

TEST_F(Pagina3, AClickRaisesTheFlagAndTheCodeWaitsForSalva)
{
    // The page opens with coop_dipe at 2 and coop_versa at 1.
    apri(QStringLiteral("coop_dipe = 2, coop_versa = 1"));
    EXPECT_EQ(PaginaModificata, 0);
    clic(campo<QRadioButton>("OPTDipe1"));
    EXPECT_EQ(PaginaModificata, 1);
    EXPECT_EQ(ValoreOpzione, 1);
    // A click changes only the page's chosen answer; the sheet keeps the stored code until Salva.
    EXPECT_EQ(inScheda("coop_dipe"), Variant(2));
    clic(campo<QRadioButton>("OPTDipe2")); // back to the stored answer: the flag stays
    EXPECT_EQ(PaginaModificata, 1);
    clic(campo<QRadioButton>("OPTVersa2"));
    EXPECT_EQ(inScheda("coop_versa"), Variant(1));
    // Salva writes both groups, clears the flag and brings the sheet up to what was saved.
    clic(p.finestra().CMDSalva);
    EXPECT_EQ(salvato(1, "coop_dipe"), Variant(2));
    EXPECT_EQ(salvato(1, "coop_versa"), Variant(2));
    EXPECT_EQ(inScheda("coop_versa"), Variant(2));
    EXPECT_EQ(PaginaModificata, 0);
    // A click equal to the code just saved leaves the flag at 0, even though a click earlier
    // raised it.
    clic(campo<QRadioButton>("OPTVersa2")); // the code just saved
    EXPECT_EQ(PaginaModificata, 0);
}

// --- Every column, saved and found again ---------------------------------------

TEST_F(Pagina3, EveryColumnGoesThroughSalvaAndComesBackAfterARestart)
{
    apri();
    // The years are typed without leaving the box; the next scriviSenzaUscire moves on and commits
    // the one before.
    scriviSenzaUscire(campo("TXTC1"), QStringLiteral("2002"));
    scriviSenzaUscire(campo("TXTD1"), QStringLiteral("0203"));
    // Each entered row its own figure: row r of column C r*1000+1, of column D -(r*10).
    QMap<QString, double> atteso;
    // Distinct figures let any column swap show up. For example c2 = 2001 and d2 = -20.
    for (int r : RigheEntrate) {
        atteso[nome('c', r)] = r * 1000 + 1;
        atteso[nome('d', r)] = -(r * 10);
    }
    for (int r : RigheEntrate)
        for (char l : {'c', 'd'})
            scriviSenzaUscire(box(nome(l, r)), QString::number(atteso[nome(l, r)]));
    // The click takes the focus from the last box typed, TXTD23, and this is what commits it.
    clic(campo<QRadioButton>("OPTDipe1")); // the last box commits here
    EXPECT_EQ(p.dialoghi.beep, 0);
    for (char l : {'c', 'd'}) {
        const auto x = [&](int r) { return atteso[nome(l, r)]; };
        // The expected computed rows follow the page's formulas on the entered figures. For column
        // C: c5 = 2001 + 3001 + 4001 = 9003.
        atteso[nome(l, 5)] = x(2) + x(3) + x(4);
        atteso[nome(l, 14)] = x(6) + x(7) + x(8) + x(9) + x(10) + x(11) + x(12) + x(13);
        atteso[nome(l, 15)] = x(5) - x(14);
        atteso[nome(l, 18)] = x(16) + x(17);
        atteso[nome(l, 21)] = x(19) + x(20);
        atteso[nome(l, 22)] = x(15) + x(18) + x(21);
        // Row 24 is row 22 less row 23, so c24 = c22 - 23001.
        atteso[nome(l, 24)] = x(22) - x(23);
    }
    clic(p.finestra().CMDSalva);
    EXPECT_EQ(PaginaModificata, 0);

    // Checks for the columns that are not numbered amounts: the years are kept as text, and the
    // declarations hold the codes clicked or defaulted.
    QMap<QString, std::function<void()>> verifiche = {
        {"c1", [this] { EXPECT_EQ(salvato(1, "c1"), Variant("2002")); }},
        {"d1", [this] { EXPECT_EQ(salvato(1, "d1"), Variant("0203")); }},
        {"coop_dipe", [this] { EXPECT_EQ(salvato(1, "coop_dipe"), Variant(1)); }},
        {"coop_versa", [this] { EXPECT_EQ(salvato(1, "coop_versa"), Variant(2)); }},
    };
    // Adds one check for each numbered column, entered and computed alike, comparing the saved
    // value with its expected double.
    for (auto it = atteso.cbegin(); it != atteso.cend(); ++it)
        verifiche[it.key()] = [this, colonna = it.key(), valore = it.value()] {
            EXPECT_EQ(salvato(1, qPrintable(colonna)).toDouble(), valore) << qPrintable(colonna);
        };
    verificaColonnePagina(3, verifiche);
    EXPECT_EQ(salvato(1, "denominazione"), Variant("COOP"));

    // After the restart the page must show what the file holds, with no dialog and no flag.
    riavvia();
    apriPagina(3);
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
    EXPECT_EQ(PaginaModificata, 0);
    EXPECT_EQ(f()->windowTitle(), QStringLiteral("Pagina 3 - COOP"));
    // "0203" is stored as text but displayed as the number 203 until the box is entered.
    EXPECT_EQ(campo("TXTD1")->text(), QStringLiteral("203")); // shown as a number
    for (auto it = atteso.cbegin(); it != atteso.cend(); ++it)
        EXPECT_EQ(box(it.key())->text(), formattaNumero(it.value(), Variante::Intero))
            << qPrintable(it.key());
    EXPECT_TRUE(campo<QRadioButton>("OPTDipe1")->isChecked());
    EXPECT_TRUE(campo<QRadioButton>("OPTVersa2")->isChecked());
    EXPECT_EQ(campo("TXTC1")->text(), QStringLiteral("2002"));
    entra(campo("TXTD1"));
    EXPECT_EQ(campo("TXTD1")->text(), QStringLiteral("0203")); // the stored text once entered
}

TEST_F(Pagina3, ARowOfNullsShowsTheDefaultsAndSavesThem)
{
    // On a fresh sheet the years are empty, every amount shows 0 and both declarations show "NO".
    apri();
    for (const char *a : {"TXTC1", "TXTD1"})
        EXPECT_EQ(campo(a)->text(), QString()) << a;
    for (char l : {'c', 'd'})
        for (int r = 2; r <= 24; ++r)
            EXPECT_EQ(box(nome(l, r))->text(), QStringLiteral("0")) << r;
    EXPECT_TRUE(campo<QRadioButton>("OPTDipe2")->isChecked());
    EXPECT_TRUE(campo<QRadioButton>("OPTVersa2")->isChecked());
    EXPECT_EQ(PaginaModificata, 0);

    // Salva with no edit still writes every column, turning the NULLs into the shown defaults:
    // empty text, 0 and code 2.
    f()->Salva(); // without any edit: every column written
    EXPECT_EQ(salvato(1, "c1"), Variant(""));
    EXPECT_EQ(salvato(1, "d1"), Variant(""));
    for (const char *n : {"c2", "c23", "c24", "d5", "d24"})
        EXPECT_EQ(salvato(1, n).toDouble(), 0.0) << n;
    EXPECT_FALSE(salvato(1, "d24").isNull());
    EXPECT_EQ(salvato(1, "coop_dipe"), Variant(2));
    EXPECT_EQ(salvato(1, "coop_versa"), Variant(2));
}

TEST_F(Pagina3, YearsAreFreeTextUpperCasedFlaggedOnlyWhenChanged)
{
    // Only c1 is stored, so the first case retypes its stored text.
    apri(QStringLiteral("c1 = '2003'"));
    const struct
    {
        const char *box, *tasti, *colonna, *memorizzato;
        int flag;
    } casi[] = {
        {"TXTC1", "2003", "c1", "2003", 0},
        {"TXTD1", "abcd", "d1", "ABCD", 1},
        {"TXTC1", "", "c1", "", 1},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tasti);
        PaginaModificata = 0;
        // Letters are stored and shown upper-cased, and the flag is raised only when the stored
        // text differs: "2003" over "2003" gives 0, "" over "2003" gives 1.
        scrivi(campo(c.box), QString::fromLatin1(c.tasti));
        EXPECT_EQ(inScheda(QString::fromLatin1(c.colonna)), Variant(c.memorizzato));
        EXPECT_EQ(campo(c.box)->text(), QString::fromLatin1(c.memorizzato));
        EXPECT_EQ(PaginaModificata, c.flag);
    }
    EXPECT_EQ(p.dialoghi.beep, 0);
    // The year boxes accept four characters at most.
    EXPECT_EQ(campo("TXTC1")->maxLength(), 4);
}

// --- Menu commands -------------------------------------------------------------

TEST_F(Pagina3, TheMenuExitCommitsTheBoxStillBeingTyped)
{
    // For each case, the number of save questions and of beeps expected when the menu exit finds
    // TXTD7 still being typed.
    const struct
    {
        const char *tasti;
        int domande, beep;
    } casi[] = {
        {"1234", 1, 0}, // committed, asked, saved
        {"12a", 0, 1},  // wrong input: beep, nothing stored, nothing to ask
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tasti);
        ProgrammaProva q;
        // conSchede(1) gives a sheet row whose amounts are NULL, so an uncommitted d7 stays NULL
        // in the file.
        ASSERT_TRUE(q.conSchede(1).avviaSuPagina(3));
        ASSERT_NE(Form(3), nullptr);
        scriviSenzaUscire(figlio(Form(3), QStringLiteral("TXTD7")), QString::fromLatin1(c.tasti));
        // The queued answer accepts the save question, if one is asked.
        q.dialoghi.rispondi(dlg::vbYes);
        // The exit must commit the box first. NomeControllo still names TXTD7 afterwards.
        q.finestra().MNUEsciItem->trigger();
        EXPECT_EQ(NomeControllo, QStringLiteral("TXTD7"));
        EXPECT_EQ(prova::domandeSalva(q.dialoghi), c.domande);
        EXPECT_EQ(q.dialoghi.beep, c.beep);
        const Variant d7 = q.valoreSalvato(Variant(1), QStringLiteral("d7"));
        const Variant d24 = q.valoreSalvato(Variant(1), QStringLiteral("d24"));
        // When committed, 1234 runs down the column: d14 = 1234, d15 = 0 - 1234, and d22 and d24
        // both come to -1234.
        if (c.domande) {
            EXPECT_EQ(d7.toDouble(), 1234.0);
            EXPECT_EQ(d24.toDouble(), -1234.0);
        } else {
            EXPECT_TRUE(d7.isNull());
            EXPECT_TRUE(d24.isNull());
        }
        // Refused input or not, the exit ends the program with code 0.
        EXPECT_EQ(q.uscita, 0);
    }
}

// --- Layout --------------------------------------------------------------------

TEST_F(Pagina3, LayoutColoursAndFocusOrder)
{
    apri();
    // Places are left, top, width and height in twips; the two declaration groups share one place
    // inside their own frames.
    const PostoControllo posti[] = {
        {"A16", 480, 240, 6855, 8295},         {"A17", 480, 9120, 6855, 735},
        {"A18", 480, 10440, 6855, 735},        {"TXTC1", 3240, 720, 1335, 285},
        {"TXTD1", 4560, 720, 1335, 285},       {"TXTC2", 3240, 1040, 1335, 285},
        {"TXTD4", 4560, 1630, 1335, 285},      {"TXTC14", 3240, 4620, 1335, 285},
        {"TXTD24", 4560, 7620, 1335, 285},     {"OPTDipe1", 2160, 360, 735, 255},
        {"OPTDipe2", 3360, 360, 975, 255},     {"OPTVersa1", 2160, 360, 855, 255},
        {"OPTVersa2", 3360, 360, 735, 255},    {"CMDPrec", 8160, 10080, 1095, 735},
        {"CMDSucces", 9480, 10080, 1095, 735},
    };
    ASSERT_NO_FATAL_FAILURE(controlliAlPosto(f(), posti));

    const QString cornici[] = {
        QStringLiteral("A.16) CONTI ECONOMICI (Importi in euro)"),
        QStringLiteral("A.17) Cooperativa costituita tra dipendenti di imprese sottoposte a "
                       "procedura concorsuale"),
        QStringLiteral(
            "A.18) I soci hanno sottoscritto il capitale sociale mediante conferimento del TFR"),
    };
    for (const QString &t : cornici) {
        bool trovata = false;
        for (QGroupBox *g : f()->findChildren<QGroupBox *>())
            trovata = trovata || g->title() == t;
        EXPECT_TRUE(trovata) << qPrintable(t);
    }

    // Labels: text, place and background, row by row, and the headings.
    const struct
    {
        const char *testo;
        int left, top;
        // A colour value in the program's own colour form, turned into a QColor by ui::coloreVb
        // before it is compared.
        unsigned int sfondo;
    } etichette[] = {
        {"CONTO ECONOMICO", 960, 480, 0x0080FF80},
        {"Penultimo", 3240, 480, 0x0080FF80},
        {"Ultimo", 4560, 480, 0x0080FF80},
        {"anni  ", 960, 720, 0x0080FF80},
        {"Fatturato (ricavi vendi. e prest.)", 960, 1040, 0x00FFC0FF},
        {"A) Valore della produzione", 960, 1920, 0x00C0FFC0},
        {"Risultato operativo (A -B)", 960, 4920, 0x00C0FFC0},
        {"C) Proventi e oneri finaziari", 960, 5820, 0x00C0FFC0},
        {"Imposte sul reddito d'esercizio", 960, 7320, 0x00FFC0FF},
        {"Utile netto (perdita) dell'esercizio", 960, 7620, 0x00FFFF80},
    };
    QGroupBox *a16 = figlio<QGroupBox>(f(), QStringLiteral("A16"));
    ASSERT_NE(a16, nullptr);
    for (const auto &e : etichette) {
        QLabel *trovata = nullptr;
        for (QLabel *l : a16->findChildren<QLabel *>())
            if (l->text() == QString::fromUtf8(e.testo))
                trovata = l;
        ASSERT_NE(trovata, nullptr) << e.testo;
        // Label places are given in twips and compared in pixels through ui::px.
        EXPECT_EQ(trovata->pos(), QPoint(ui::px(e.left), ui::px(e.top))) << e.testo;
        EXPECT_EQ(trovata->palette().color(QPalette::Window), ui::coloreVb(e.sfondo)) << e.testo;
        // The text must fit its label's width in the label's own font, so that nothing is cut.
        EXPECT_LE(QFontMetrics(trovata->font()).horizontalAdvance(trovata->text()), trovata->width())
            << e.testo;
    }

    for (char l : {'c', 'd'}) {
        for (int r : RigheCalcolate) {
            QLineEdit *b = box(nome(l, r));
            EXPECT_FALSE(b->isEnabled()) << r;
            // Computed boxes are disabled, and their disabled base colour is a pale yellow (255,
            // 255, 192).
            EXPECT_EQ(b->palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 255, 192))
                << r;
            EXPECT_TRUE(b->alignment() & Qt::AlignRight) << r;
        }
        for (int r : RigheEntrate) {
            QLineEdit *b = box(nome(l, r));
            EXPECT_TRUE(b->isEnabled()) << r;
            EXPECT_TRUE(b->alignment() & Qt::AlignRight) << r;
        }
        // The year boxes are centred, the amounts right-aligned.
        EXPECT_TRUE(box(nome(l, 1))->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(box(nome(l, 1))->maxLength(), 4);
    }
    EXPECT_EQ(campo<QRadioButton>("OPTDipe1")->text(), QStringLiteral("SI"));
    EXPECT_EQ(campo<QRadioButton>("OPTVersa2")->text(), QStringLiteral("NO"));
    EXPECT_EQ(f()->CMDPrec->text(), QStringLiteral("Pag. Preced."));
    EXPECT_EQ(f()->CMDSucces->text(), QStringLiteral("Pag. Succes."));

    // The focus opens on the first year and goes on by Tab: the years, the
    // entered boxes row by row (C before D), the declarations, the foot buttons.
    EXPECT_EQ(fuoco(), campo("TXTC1"));
    // Computed rows are left out of the order, since disabled boxes take no focus.
    QStringList ordine{QStringLiteral("TXTC1"), QStringLiteral("TXTD1")};
    for (int r : RigheEntrate)
        ordine << QStringLiteral("TXTC%1").arg(r) << QStringLiteral("TXTD%1").arg(r);
    // Each group is one stop, on its chosen answer ("NO" on a new sheet).
    ordine << QStringLiteral("OPTDipe2") << QStringLiteral("OPTVersa2") << QStringLiteral("CMDPrec")
           << QStringLiteral("CMDSucces");
    // Walks the form by Tab from the current focus and expects these widgets in this order.
    seguiOrdineTab(ordine);
}

TEST_F(Pagina3, ARow24Beyond32BitsInTheFileIsWrongInputAndThePageOpens)
{
    // Written by another program: our 32-bit row 24 cannot take it.
    avvia({QStringLiteral(
        "INSERT INTO Dati (denominazione, d22, d24) VALUES ('COOP', 5, 3000000000)")});
    // The page is opened from the main window's page button, which loads row 24 from the file.
    clic(p.finestra().CMDPag[3]);
    ASSERT_NE(Form(3), nullptr);
    EXPECT_EQ(PaginaCorrente, 3);
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
    // The out-of-range row 24 costs one beep and no dialog, and the page still opens.
    EXPECT_EQ(p.dialoghi.beep, 1);
    // The box falls back to 0 while d22 shows its stored 5; loading does not renew the computed
    // rows.
    EXPECT_EQ(campo("TXTD24")->text(), QStringLiteral("0"));
    EXPECT_EQ(campo("TXTD22")->text(), QStringLiteral("5"));
    EXPECT_EQ(PaginaModificata, 0);
    // The next commit in the column renews it.
    scrivi(campo("TXTD23"), QStringLiteral("1"));
    // Without that renewal the stale d22 of 5 would give 5 - 1 = 4.
    EXPECT_EQ(campo("TXTD24")->text(), QStringLiteral("-1")); // rows 15 and 22 renewed first: 0 - 1
    // The program is still running: the bad row ended nothing.
    EXPECT_FALSE(p.uscita.has_value());
}

} // namespace
