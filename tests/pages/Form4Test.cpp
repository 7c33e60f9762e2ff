// Page 4 in the whole program on real files: the layout, the four-choice
// legal form, the three look-ups, the employees grid, every column through
// Salva and a restart, the Null defaults and Validare (the foot buttons:
// PulsantiPiedeTest).

#include "Interazione.h"

#include "core/Archivio.h"
#include "core/FileDati.h"
#include "core/Globali.h"
#include "pages/PaginaScheda.h"
#include "pages/campi/Combo.h"
#include "pages/campi/Ricerca.h"
#include "platform/db/Recordset.h"
#include "shell/MostraPagina.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

using namespace scheda;
using ado::Variant;
using namespace prova;

namespace {

// The municipality typed in lower case by the save-and-restart test; the look-up stores it
// upper-cased, so the expected column value is this upper-case text.
const QString Castelfidardo = QStringLiteral("CASTELFIDARDO");
// The description the activity look-up fills for code 15.81.1; it is checked in the in-memory
// sheet, in the saved row and in TXTDescIstatPromo.
const QString Panetteria = QStringLiteral("Produzione di prodotti di panetteria");

// Fixture for page 4: the helpers below find the page's controls by object name and drive them the
// way a user would, with clicks and typed keys, so the page's own handlers run.
class Pagina4 : public prova::ConPagina<4>
{
protected:
    // Opens page 4 afresh on the row as the file holds it now.
    static void riapri()
    {
        // Closing first makes apriForm build the page again, so the tests that change the row with
        // SQL between cases see each new value on the boxes and the option group.
        chiudiForm(4);
        apriForm(4);
    }
    QComboBox *combo(const char *nome) const { return campo<QComboBox>(nome); }
    QString descrizione(const char *nome) const
    {
        return campo<QPlainTextEdit>(nome)->toPlainText();
    }
    // A click on the button's circle (a wide button takes no click past its caption).
    void clicOpzione(const char *nome) const
    {
        // A real mouse click rather than setChecked, so the page's click handling runs and the
        // tests can watch PaginaModificata and ValoreOpzione change.
        auto *b = campo<QRadioButton>(nome);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // The button of the option group that shows, 0 for none.
    int scelto() const
    {
        // Looks at OPTGiuri1 to OPTGiuri4 in turn and returns the number of the first checked one,
        // so 0 means that none of the four is checked.
        for (int k = 1; k <= 4; ++k)
            if (campo<QRadioButton>(qPrintable(QStringLiteral("OPTGiuri%1").arg(k)))->isChecked())
                return k;
        return 0;
    }
};

// --- Layout --------------------------------------------------------------------

TEST_F(Pagina4, LayoutAsTheFormGivesIt)
{
    // With no clause the row's page-4 columns stay Null, as the Null-defaults test below relies
    // on, while denominazione holds COOP.
    apri();
    // The caption is "Pagina 4 - " followed by the row's denominazione; the last test in this file
    // shows a Null name leaving only the prefix.
    EXPECT_EQ(f()->windowTitle(), QStringLiteral("Pagina 4 - COOP"));
    // Left, top, width and height in the form's units. Controls inside a frame are placed relative
    // to it: OPTGiuri1 has top 360 while its frame B2 starts at 1320.
    const PostoControllo posti[] = {
        {"TXTDenomPromo", 2040, 840, 7575, 285},
        {"B2", 360, 1320, 5295, 1815},
        {"OPTGiuri1", 600, 360, 4095, 255},
        {"OPTGiuri4", 600, 1440, 4095, 255},
        {"TXTCodFisc", 2040, 3360, 1815, 285},
        {"TXTIva", 2040, 3840, 1815, 285},
        {"B5", 360, 4320, 9615, 2055},
        {"TXTAttivitaPromo", 1320, 360, 7935, 285},
        {"CMBIstatPromo", 2400, 800, 2055, 315},
        {"TXTDescIstatPromo", 120, 1320, 9135, 525},
        {"C1", 360, 7080, 9615, 1335},
        {"CMBComuneLoc", 960, 360, 4455, 315},
        {"TXTProvLoc", 6240, 360, 1095, 285},
        {"TXTCapLoc", 8040, 360, 975, 285},
        {"TXTIndirizzoLoc", 960, 840, 4455, 285},
        {"TXTTelefonoLoc", 6240, 840, 1095, 285},
        {"TXTFaxLoc", 8040, 840, 975, 285},
        {"C2", 360, 8760, 9615, 2055},
        {"TXTAttivita", 1320, 360, 7935, 285},
        {"CMBIstat", 2280, 800, 2055, 315},
        {"TXTDescIstat", 120, 1320, 9135, 525},
        {"C3", 360, 11160, 6015, 2655},
        {"TXTDipA1", 1920, 1080, 975, 285},
        {"TXTDipB2", 2880, 1440, 975, 285},
        {"TXTDipC3", 3840, 1800, 975, 285},
        {"TXTDipC4", 3840, 2160, 975, 285},
        {"CMDPrec", 7920, 12720, 1095, 735},
        {"CMDSucces", 9240, 12720, 1095, 735},
    };
    // Stops the test if controlliAlPosto hit a fatal failure, as the checks below read the same
    // controls by name.
    ASSERT_NO_FATAL_FAILURE(controlliAlPosto(f(), posti));

    // Listed in the order of OPTGiuri1 to OPTGiuri4, so button k carries the letter of code k: A
    // for 1, D for 4.
    const char *const pulsanti[] = {"A) Cooperativa di produzione-lavoro", "B) Cooperativa sociale",
                                    "C) Consorzio di cooperative di produzione-lavoro",
                                    "D) Consorzio di cooperative sociali"};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(campo<QRadioButton>(qPrintable(QStringLiteral("OPTGiuri%1").arg(k)))->text(),
                  QString::fromUtf8(pulsanti[k - 1]));
    // Frame titles are gathered in whatever order findChildren gives and each expected title is
    // looked up, so the order of the frames does not matter here.
    QStringList cornici;
    for (QGroupBox *g : f()->findChildren<QGroupBox *>())
        cornici << g->title();
    for (const char *c :
         {"B.2) Natura giuridica", "B.5) Attività svolta dal soggetto promotore",
          "C.1) Unità locale", "C.2) Attività svolta presso l'unità locale",
          "C.3) Occupazione media prevista nell'unità locale oggetto del programma"})
        EXPECT_TRUE(cornici.contains(QString::fromUtf8(c))) << c;
    QStringList etichette;
    // Every label text is kept for the look-ups below; a label starting "B) " or "C) ", the two
    // section headings, must also be bold.
    for (QLabel *l : f()->findChildren<QLabel *>()) {
        etichette << l->text();
        if (l->text().startsWith(QStringLiteral("B) "))
            || l->text().startsWith(QStringLiteral("C) "))) {
            EXPECT_TRUE(l->font().bold()) << qPrintable(l->text());
        }
    }
    // Compared exactly, with the trailing colons and spaces and the two leading blanks of "
    // totale".
    for (const char *e : {"B) DATI RELATIVI AL SOGGETTO PROMOTORE",
                          "B.1) Denominazione :",
                          "B.3) Cod. Fiscale :",
                          "B.4) P. IVA",
                          "Attività svolta :",
                          "Codice ISTAT (Ateco 2002)",
                          "C) DATI RELATIVI AL PROGRAMMA DI INVESTIMENTI",
                          "Comune",
                          "Prov.",
                          "Cap.",
                          "Indirizzo",
                          "Telefono",
                          "Fax :",
                          "DOMANDA",
                          "DIPENDE. (n.unità)",
                          "eserci. ante.",
                          "terzo eserc.",
                          "Variazione",
                          "- dirigenti",
                          "- impiegati",
                          "- operai",
                          "  totale"})
        EXPECT_TRUE(etichette.contains(QString::fromUtf8(e))) << e;

    // The typing limit of each plain text box; a stored text longer than its limit still shows and
    // saves whole, as a later test checks.
    const struct
    {
        const char *box;
        int limite;
    } limiti[] = {{"TXTDenomPromo", 50},    {"TXTCodFisc", 16},      {"TXTIva", 11},
                  {"TXTAttivitaPromo", 50}, {"TXTIndirizzoLoc", 50}, {"TXTTelefonoLoc", 50},
                  {"TXTFaxLoc", 50},        {"TXTAttivita", 50}};
    for (const auto &l : limiti)
        EXPECT_EQ(campo(l.box)->maxLength(), l.limite) << l.box;
    // The three look-ups are editable combos whose line edits keep 32767, the QLineEdit default
    // maximum length, so what is typed there is not cut short.
    for (const char *c : {"CMBIstatPromo", "CMBComuneLoc", "CMBIstat"}) {
        EXPECT_TRUE(combo(c)->isEditable()) << c;
        EXPECT_EQ(combo(c)->lineEdit()->maxLength(), 32767) << c;
    }
    // The fiscal code and VAT boxes take typing and keep a white base.
    for (const char *b : {"TXTCodFisc", "TXTIva"})
        EXPECT_EQ(campo(b)->palette().color(QPalette::Base), QColor(Qt::white)) << b;

    // Display and computed boxes: disabled, light yellow; the descriptions of several lines.
    const QColor giallo(255, 255, 192);
    // Province and postcode are filled by the municipality look-up, and the grid's row 4 and
    // column C are computed, so none of them takes typing; they are disabled and coloured through
    // the Disabled palette group.
    for (const char *d : {"TXTProvLoc", "TXTCapLoc", "TXTDipA4", "TXTDipB4", "TXTDipC1", "TXTDipC2",
                          "TXTDipC3", "TXTDipC4"}) {
        EXPECT_FALSE(campo(d)->isEnabled()) << d;
        EXPECT_EQ(campo(d)->palette().color(QPalette::Disabled, QPalette::Base), giallo) << d;
    }
    // The two activity descriptions are multi-line QPlainTextEdit boxes filled by the look-ups and
    // disabled like the computed boxes.
    for (const char *d : {"TXTDescIstatPromo", "TXTDescIstat"}) {
        EXPECT_FALSE(campo<QPlainTextEdit>(d)->isEnabled()) << d;
        EXPECT_EQ(campo<QPlainTextEdit>(d)->palette().color(QPalette::Disabled, QPalette::Base), giallo)
            << d;
    }
    // Typed and computed grid boxes alike are right-aligned.
    for (const char *n : {"TXTDipA1", "TXTDipB3", "TXTDipA4", "TXTDipC4"})
        EXPECT_TRUE(campo(n)->alignment() & Qt::AlignRight) << n;
    // Columns A and B of rows 1 to 3 are the grid's only typed boxes, so they stay enabled, unlike
    // row 4 and column C.
    for (const char *n : {"TXTDipA1", "TXTDipB3"})
        EXPECT_TRUE(campo(n)->isEnabled()) << n;
}

TEST_F(Pagina4, FocusOrderBoxesLookUpsGridThenTheLegalForm)
{
    apri();
    EXPECT_EQ(fuoco(), campo("TXTDenomPromo")); // the page opens on its first box
    // Boxes and look-ups in page order, then the grid row by row, A before B, then one stop for
    // the whole option group at OPTGiuri1, then the foot buttons. The disabled computed boxes take
    // no stop.
    const QStringList ordine = {"TXTDenomPromo",    "TXTCodFisc",     "TXTIva",
                                "TXTAttivitaPromo", "CMBIstatPromo",  "CMBComuneLoc",
                                "TXTIndirizzoLoc",  "TXTTelefonoLoc", "TXTFaxLoc",
                                "TXTAttivita",      "CMBIstat",       "TXTDipA1",
                                "TXTDipB1",         "TXTDipA2",       "TXTDipB2",
                                "TXTDipA3",         "TXTDipB3",       "OPTGiuri1",
                                "CMDPrec",          "CMDSucces"};
    // Walks the focus with Tab along this list from the opening box.
    seguiOrdineTab(ordine);
}

// --- Legal form ----------------------------------------------------------------

TEST_F(Pagina4, TheLegalFormShowsItsCodeAndSalvaWritesItBack)
{
    apri();
    // Each case gives a raw nat_giuri_promo, the button expected to show it and the value Salva
    // writes. Null shows button 1 and is written as 1; 7, 0 and -2 check no button, yet Salva
    // writes the stored code back unchanged.
    const struct
    {
        const char *stored;
        int mostrato;
        Variant scritto;
    } casi[] = {
        {"NULL", 1, Variant(1)}, {"1", 1, Variant(1)}, {"2", 2, Variant(2)}, {"3", 3, Variant(3)},
        {"4", 4, Variant(4)},    {"7", 0, Variant(7)}, {"0", 0, Variant(0)}, {"-2", 0, Variant(-2)},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.stored);
        // The code is stored through SQL so that Null and out-of-range codes, which no button can
        // produce, can be set up.
        p.cartella.esegui(FileVarnex, PasswordVarnex,
                          QStringLiteral("UPDATE Dati SET nat_giuri_promo = %1")
                              .arg(QLatin1String(c.stored)));
        // Reopened so the page loads the code just written.
        riapri();
        EXPECT_EQ(scelto(), c.mostrato);
        // Loading any code, even one with no button, leaves the flag down.
        EXPECT_EQ(PaginaModificata, 0);
        f()->Salva();
        EXPECT_TRUE(salvato(1, "nat_giuri_promo").looselyEquals(c.scritto));
    }
}

TEST_F(Pagina4, AClickRaisesTheFlagOnlyForAnotherCode)
{
    // The stored code 3 makes OPTGiuri3 the checked button on opening.
    apri(QStringLiteral("nat_giuri_promo = 3"));
    // Clicking the button already checked raises no flag.
    clicOpzione("OPTGiuri3");
    EXPECT_EQ(PaginaModificata, 0);
    clicOpzione("OPTGiuri2");
    EXPECT_EQ(PaginaModificata, 1);
    // ValoreOpzione holds the code of the last click that changed the choice.
    EXPECT_EQ(ValoreOpzione, 2);
    // Going back to the stored code does not lower the flag again.
    clicOpzione("OPTGiuri3");
    EXPECT_EQ(PaginaModificata, 1); // back to the stored code: still modified
    clicOpzione("OPTGiuri4");
    // The click only changes the page's choice; the in-memory sheet keeps 3 until CMDSalva writes
    // 4.
    EXPECT_EQ(inScheda("nat_giuri_promo").toDouble(), 3.0); // only Salva takes the code
    clic(p.finestra().CMDSalva);
    EXPECT_EQ(salvato(1, "nat_giuri_promo"), Variant(4));
}

// --- Every column, saved and found again ---------------------------------------

TEST_F(Pagina4, EveryColumnGoesThroughSalvaAndComesBackAfterARestart)
{
    apri();
    // Each row gives the box, the keys typed, the column, the value expected in the file and the
    // text shown after a restart. Text is upper-cased; grid numbers are stored as the smallest
    // tenth not below the value typed: 0,04 gives 0,1, 1234,56 gives 1234,6, -1,26 gives -1,2. A
    // typed "." is read as the decimal comma. The shown form drops a leading zero (",1") and
    // groups thousands with "." ("1.234,6").
    const struct
    {
        const char *box;
        const char *tasti;
        const char *colonna;
        Variant atteso;
        const char *mostrato;
    } campi[] = {
        {"TXTDenomPromo", "consorzio beta", "denominazione_promo", Variant("CONSORZIO BETA"),
         "CONSORZIO BETA"},
        {"TXTCodFisc", "rssmra60c05a271x", "cod_fiscale_promo", Variant("RSSMRA60C05A271X"),
         "RSSMRA60C05A271X"},
        {"TXTIva", "it012345678", "partita_iva_promo", Variant("IT012345678"), "IT012345678"},
        {"TXTAttivitaPromo", "panificazione", "attivita_promo", Variant("PANIFICAZIONE"),
         "PANIFICAZIONE"},
        {"CMBIstatPromo", "15.81.1", "istat_codice_promo", Variant("15.81.1"), "15.81.1"},
        {"CMBComuneLoc", "castelfidardo", "comune_loc", Variant(Castelfidardo), "CASTELFIDARDO"},
        {"TXTIndirizzoLoc", "via roma 1", "indirizzo_loc", Variant("VIA ROMA 1"), "VIA ROMA 1"},
        {"TXTTelefonoLoc", "071 123 int. a", "telefono_loc", Variant("071 123 INT. A"),
         "071 123 INT. A"},
        {"TXTFaxLoc", "071 9x", "fax_loc", Variant("071 9X"), "071 9X"},
        {"TXTAttivita", "assistenza", "attivita", Variant("ASSISTENZA"), "ASSISTENZA"},
        {"CMBIstat", "85.32", "istat_codice", Variant("85.32"), "85.32"},
        {"TXTDipA1", "1", "dipa1", Variant(1.0), "1,0"},
        {"TXTDipB1", "2.5", "dipb1", Variant(2.5), "2,5"},
        {"TXTDipA2", "0,04", "dipa2", Variant(0.1), ",1"},
        {"TXTDipB2", "1234,56", "dipb2", Variant(1234.6), "1.234,6"},
        {"TXTDipA3", "-1,26", "dipa3", Variant(-1.2), "-1,2"},
        {"TXTDipB3", "7", "dipb3", Variant(7.0), "7,0"},
    };
    // Typing without leaving the box means each box is committed only when the next one takes the
    // focus.
    for (const auto &c : campi)
        scriviSenzaUscire(campo<QWidget>(c.box), QString::fromLatin1(c.tasti));
    // The click takes the focus from TXTDipB3, which commits the last grid entry; the option then
    // sets code 4.
    clicOpzione("OPTGiuri4"); // the last box commits here
    // No beep: every typed value was accepted.
    EXPECT_EQ(p.dialoghi.beep, 0);
    // Every edit is in the in-memory sheet before any save.
    EXPECT_EQ(inScheda("partita_iva_promo"), Variant("IT012345678"));
    // Salva through the button; the flag going back to 0 shows the page was written.
    clic(p.finestra().CMDSalva);
    EXPECT_EQ(PaginaModificata, 0);

    // The columns the page computes. The grid follows B minus A across a row and the sum down a
    // column: dipc1 = 2,5 - 1,0 = 1,5; dipa4 = 1,0 + 0,1 - 1,2 = -0,1; dipb4 = 2,5 + 1234,6 + 7,0
    // = 1244,1; dipc4 = 1,5 + 1234,5 + 8,2 = 1244,2. Province and postcode come from the
    // Castelfidardo row, the descriptions from the two codes.
    const struct
    {
        const char *colonna;
        Variant atteso;
        const char *box;
        const char *mostrato;
    } calcolati[] = {
        {"nat_giuri_promo", Variant(4), nullptr, nullptr},
        {"istat_descrizione_promo", Variant(Panetteria), nullptr, nullptr},
        {"prov_loc", Variant("AN"), "TXTProvLoc", "AN"},
        {"cap_loc", Variant("60022"), "TXTCapLoc", "60022"},
        {"istat_descrizione", Variant("Assistenza sociale non residenziale"), nullptr, nullptr},
        {"dipa4", Variant(-0.1), "TXTDipA4", "-,1"},
        {"dipb4", Variant(1244.1), "TXTDipB4", "1.244,1"},
        {"dipc1", Variant(1.5), "TXTDipC1", "1,5"},
        {"dipc2", Variant(1234.5), "TXTDipC2", "1.234,5"},
        {"dipc3", Variant(8.2), "TXTDipC3", "8,2"},
        {"dipc4", Variant(1244.2), "TXTDipC4", "1.244,2"},
    };
    // One check per column, keyed by column name and handed to verificaColonnePagina with the page
    // number.
    QMap<QString, std::function<void()>> verifiche;
    // A generic lambda, so both tables can feed it. The column and the expected value are captured
    // by copy because the closures run after the loop has ended.
    const auto verifica = [&](const auto &righe) {
        for (const auto &c : righe)
            verifiche[c.colonna] = [this, colonna = c.colonna, atteso = c.atteso] {
                EXPECT_TRUE(salvato(1, colonna).looselyEquals(atteso)) << colonna;
            };
    };
    verifica(campi);
    verifica(calcolati);
    verificaColonnePagina(4, verifiche);
    // The caption's column is outside page 4's writes, so it keeps COOP.
    EXPECT_EQ(salvato(1, "denominazione"), Variant("COOP")); // page 4 never writes it

    // After the restart every box is read back from the file, not from the sheet edited above.
    riavvia();
    apriPagina(4);
    // Reopening the saved row shows no dialog.
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
    for (const auto &c : campi) {
        // Combos are read through currentText and line edits through text, chosen by the CMB
        // prefix of the box name.
        const QString mostrato = QLatin1String(c.box).startsWith(QLatin1String("CMB"))
                                     ? combo(c.box)->currentText()
                                     : campo(c.box)->text();
        EXPECT_EQ(mostrato, QString::fromLatin1(c.mostrato)) << c.box;
    }
    // Only computed columns that have a box are compared here; the two descriptions are checked
    // through descrizione and the option through scelto below.
    for (const auto &c : calcolati)
        if (c.box) {
            EXPECT_EQ(campo(c.box)->text(), QString::fromLatin1(c.mostrato)) << c.box;
        }
    EXPECT_EQ(descrizione("TXTDescIstatPromo"), Panetteria);
    EXPECT_EQ(descrizione("TXTDescIstat"), QStringLiteral("Assistenza sociale non residenziale"));
    EXPECT_EQ(scelto(), 4);
    EXPECT_EQ(PaginaModificata, 0);
}

TEST_F(Pagina4, ARowOfNullsShowsTheDefaultsAndSalvaWritesThem)
{
    apri();
    // A Null text column shows an empty box.
    for (const char *t :
         {"TXTDenomPromo", "TXTCodFisc", "TXTIva", "TXTAttivitaPromo", "TXTProvLoc", "TXTCapLoc",
          "TXTIndirizzoLoc", "TXTTelefonoLoc", "TXTFaxLoc", "TXTAttivita"})
        EXPECT_EQ(campo(t)->text(), QString()) << t;
    for (const char *c : {"CMBIstatPromo", "CMBComuneLoc", "CMBIstat"})
        EXPECT_EQ(combo(c)->currentText(), QString()) << c;
    EXPECT_EQ(descrizione("TXTDescIstatPromo"), QString());
    // Every grid box, the computed ones included, shows ",0" for Null: zero with its leading zero
    // dropped.
    for (const char l : {'A', 'B', 'C'})
        for (int k = 1; k <= 4; ++k) {
            const QString nome = QStringLiteral("TXTDip%1%2").arg(QLatin1Char(l)).arg(k);
            EXPECT_EQ(campo(qPrintable(nome))->text(), QStringLiteral(",0")) << qPrintable(nome);
        }
    // A Null code checks the first option, as in the legal form table above.
    EXPECT_EQ(scelto(), 1);
    EXPECT_EQ(PaginaModificata, 0);

    f()->Salva(); // without any edit: every column written
    // Salva writes every column even without an edit: Null text becomes an empty string, the Null
    // code becomes 1 and the grid becomes 0.
    EXPECT_EQ(salvato(1, "denominazione_promo"), Variant(""));
    EXPECT_EQ(salvato(1, "istat_descrizione"), Variant(""));
    EXPECT_EQ(salvato(1, "nat_giuri_promo"), Variant(1));
    for (const char *n : {"dipa1", "dipb4", "dipc4"})
        EXPECT_EQ(salvato(1, n).toDouble(), 0.0) << n;
}

TEST_F(Pagina4, AStoredTextLongerThanItsLimitIsShownAndWrittenBackWhole)
{
    // Longer than TXTDenomPromo's limit of 50 characters.
    const QString lungo = QStringLiteral(
        "CONSORZIO DI COOPERATIVE SOCIALI DELLA PROVINCIA DI ANCONA E DINTORNI");
    // Nineteen characters, longer than TXTCodFisc's limit of 16.
    const QString codice = QStringLiteral("IT-RSSMRA60C05A271X");
    // The long values are stored through apri's clause, so no typing limit has applied to them.
    apri(QStringLiteral("denominazione_promo = '%1', cod_fiscale_promo = '%2'").arg(lungo, codice));
    EXPECT_EQ(campo("TXTDenomPromo")->text(), lungo);
    EXPECT_EQ(campo("TXTCodFisc")->text(), codice);
    // Entering the box selects its whole text, the part past the limit included.
    entra(campo("TXTCodFisc"));
    EXPECT_EQ(campo("TXTCodFisc")->selectedText(), codice);
    tab(); // left as it was: kept whole, no flag
    EXPECT_EQ(inScheda("cod_fiscale_promo"), Variant(codice));
    EXPECT_EQ(PaginaModificata, 0);
    f()->Salva();
    EXPECT_EQ(salvato(1, "denominazione_promo"), Variant(lungo));
    EXPECT_EQ(salvato(1, "cod_fiscale_promo"), Variant(codice));

    // Typing is held to the limit.
    scrivi(campo("TXTIva"), QStringLiteral("0123456789012345"));
    // Sixteen digits typed into a box limited to 11 characters reach the sheet as their first 11
    // only.
    EXPECT_EQ(inScheda("partita_iva_promo"), Variant("01234567890"));
}

// --- Look-ups ------------------------------------------------------------------

TEST_F(Pagina4, TheLocalUnitTakesOnlyAMunicipalityOfTheRegion)
{
    // The stored municipality, with its province and postcode, is what each refused entry must
    // leave in place.
    apri(QStringLiteral("comune_loc = 'FABRIANO', prov_loc = 'AN', cap_loc = '60044'"));
    // Outside the region: beep, the stored value back, nothing changed.
    for (const char *fuori : {"roma", "milano", "Castelfidardo "}) {
        SCOPED_TRACE(fuori);
        scrivi(combo("CMBComuneLoc"), QString::fromLatin1(fuori));
        EXPECT_EQ(combo("CMBComuneLoc")->currentText(), QStringLiteral("FABRIANO"));
        EXPECT_EQ(inScheda("comune_loc"), Variant("FABRIANO"));
        EXPECT_EQ(campo("TXTCapLoc")->text(), QStringLiteral("60044"));
        EXPECT_EQ(PaginaModificata, 0);
    }
    // One beep for each of the three refused names.
    EXPECT_EQ(p.dialoghi.beep, 3);

    // Names in any case, apostrophes included, are stored upper-cased and fill province and
    // postcode; Recanati and Montefiore dell'Aso belong to provinces other than AN.
    const struct
    {
        const char *tasti;
        const char *comune, *prov, *cap;
    } dentro[] = {
        {"castelfidardo", "CASTELFIDARDO", "AN", "60022"},
        {"morro d'alba", "MORRO D'ALBA", "AN", "60030"},
        {"Recanati", "RECANATI", "MC", "62019"},
        {"montefiore dell'aso", "MONTEFIORE DELL'ASO", "AP", "63062"},
    };
    for (const auto &d : dentro) {
        SCOPED_TRACE(d.tasti);
        // The flag is lowered before each name so that every accepted change is seen to raise it.
        PaginaModificata = 0;
        scrivi(combo("CMBComuneLoc"), QString::fromLatin1(d.tasti));
        EXPECT_EQ(combo("CMBComuneLoc")->currentText(), QString::fromLatin1(d.comune));
        EXPECT_EQ(inScheda("comune_loc"), Variant(d.comune));
        EXPECT_EQ(inScheda("prov_loc"), Variant(d.prov));
        EXPECT_EQ(campo("TXTProvLoc")->text(), QString::fromLatin1(d.prov));
        EXPECT_EQ(campo("TXTCapLoc")->text(), QString::fromLatin1(d.cap));
        EXPECT_EQ(PaginaModificata, 1);
        // ComuneTrovato is 1 after each accepted name.
        EXPECT_EQ(ComuneTrovato, 1);
    }
    // Still three: no accepted name beeped.
    EXPECT_EQ(p.dialoghi.beep, 3);

    // The open list holds the region's municipalities only.
    combo("CMBComuneLoc")->showPopup();
    // The combo is found through the page's campo as a CampoRicerca, whose dettaglio gives each
    // item's province.
    auto *ricerca = qobject_cast<campi::CampoRicerca *>(f()->campo(QStringLiteral("CMBComuneLoc")));
    ASSERT_NE(ricerca, nullptr);
    // The open list holds as many items as the region's municipality recordset.
    EXPECT_EQ(combo("CMBComuneLoc")->count(), RsComuneRegione->RecordCount());
    // More than 200 items, so the province check below runs over a full list.
    EXPECT_GT(combo("CMBComuneLoc")->count(), 200);
    // ASSERT stops at the first item outside ProvinceRegione instead of reporting every later one.
    for (int i = 0; i < combo("CMBComuneLoc")->count(); ++i)
        ASSERT_TRUE(ProvinceRegione.contains(ricerca->dettaglio(i))) << i;
    combo("CMBComuneLoc")->hidePopup();
}

TEST_F(Pagina4, AnActivityCodeFillsItsDescriptionAndLeavesTheOtherBoxAlone)
{
    // The other box starts with a code and an old description, so the test can show they are left
    // alone.
    apri(QStringLiteral("istat_codice = '85.32', istat_descrizione = 'VECCHIA DESCRIZIONE'"));
    // A code typed in the promoter's look-up fills its own description in both the sheet and the
    // box.
    scrivi(combo("CMBIstatPromo"), QStringLiteral("15.81.1"));
    EXPECT_EQ(inScheda("istat_codice_promo"), Variant("15.81.1"));
    EXPECT_EQ(inScheda("istat_descrizione_promo"), Variant(Panetteria));
    EXPECT_EQ(descrizione("TXTDescIstatPromo"), Panetteria);
    EXPECT_EQ(PaginaModificata, 1);
    // The other box keeps its stored values, although both read one list.
    EXPECT_EQ(combo("CMBIstat")->currentText(), QStringLiteral("85.32"));
    EXPECT_EQ(descrizione("TXTDescIstat"), QStringLiteral("VECCHIA DESCRIZIONE"));
    EXPECT_EQ(inScheda("istat_descrizione"), Variant("VECCHIA DESCRIZIONE"));

    // An unknown code refused; a subsection typed in lower case taken.
    scrivi(combo("CMBIstat"), QStringLiteral("99.99"));
    // The unknown code beeps once and the box shows the stored code again.
    EXPECT_EQ(p.dialoghi.beep, 1);
    EXPECT_EQ(combo("CMBIstat")->currentText(), QStringLiteral("85.32"));
    EXPECT_EQ(inScheda("istat_codice"), Variant("85.32"));
    scrivi(combo("CMBIstat"), QStringLiteral("da"));
    // "da" is taken as "DA": codes are matched with case ignored and stored upper-cased, and the
    // description follows.
    EXPECT_EQ(inScheda("istat_codice"), Variant("DA"));
    EXPECT_EQ(descrizione("TXTDescIstat"),
              QStringLiteral("Industrie alimentari, delle bevande e del tabacco"));

    // A pick in one list leaves the other box's code and description as they are.
    scegli(combo("CMBIstat"), 1); // the list in code order: "01", "01.1", ...
    // Index 1 of the list in code order is "01.1", and its description is filled at once.
    EXPECT_EQ(inScheda("istat_codice"), Variant("01.1"));
    EXPECT_EQ(descrizione("TXTDescIstat"),
              QStringLiteral("Coltivazioni agricole; orticoltura, floricoltura"));
    // Lowered so that only leaving the box can raise it again.
    PaginaModificata = 0;
    tab(); // the pick raises the flag when the box is left
    EXPECT_EQ(PaginaModificata, 1);
    // The promoter's code, description and combo text still hold what was set at the start of this
    // test.
    EXPECT_EQ(inScheda("istat_codice_promo"), Variant("15.81.1"));
    EXPECT_EQ(descrizione("TXTDescIstatPromo"), Panetteria);
    EXPECT_EQ(combo("CMBIstatPromo")->currentText(), QStringLiteral("15.81.1"));
    // Still one beep: only the unknown code beeped.
    EXPECT_EQ(p.dialoghi.beep, 1);
}

// A plain TEST with its own ProgrammaProva, since the reference tables must be changed before the
// program starts.
TEST(Pagina4Riferimenti, AnEmptyListOrANullInAReferenceRowIsNoCrash)
{
    ProgrammaProva q;
    q.cartella.aggiungiSchede(1);
    // The activity list is emptied.
    q.cartella.esegui(FileIdentifica, PasswordIdentifica, QStringLiteral("DELETE FROM ateco_2002"));
    // Two municipality rows with Nulls: one without a name, one without a postcode.
    q.cartella.esegui(FileIdentifica, PasswordIdentifica,
                      QStringLiteral("INSERT INTO comune (descrizione, id_provincia, cap) VALUES "
                                     "(NULL, 'AN', '60000'), ('BORGO NUOVO', 'MC', NULL)"));
    // The page pointer below is used only when the program started on page 4.
    ASSERT_TRUE(q.avviaSuPagina(4));
    PaginaScheda *f = Form(4);
    ASSERT_NE(f, nullptr);
    auto *istat = f->findChild<QComboBox *>(QStringLiteral("CMBIstat"));
    istat->showPopup();
    // The empty list opens with no items.
    EXPECT_EQ(istat->count(), 0);
    istat->hidePopup();
    // With no list every code is refused: a beep, and istat_codice stays an empty string.
    scrivi(istat, QStringLiteral("85.32"));
    EXPECT_EQ(q.dialoghi.beep, 1);
    EXPECT_EQ(inScheda("istat_codice"), Variant(""));

    auto *comune = f->findChild<QComboBox *>(QStringLiteral("CMBComuneLoc"));
    comune->showPopup();
    // The nameless row shows as an empty first item.
    EXPECT_EQ(comune->itemText(0), QString()); // the row without a name
    comune->hidePopup();
    scrivi(comune, QStringLiteral("borgo nuovo"));
    EXPECT_EQ(inScheda("comune_loc"), Variant("BORGO NUOVO"));
    EXPECT_EQ(inScheda("prov_loc"), Variant("MC"));
    // The Null postcode reaches the sheet as an empty string.
    EXPECT_EQ(inScheda("cap_loc"), Variant(""));
    // Still one beep: the accepted name did not beep.
    EXPECT_EQ(q.dialoghi.beep, 1);
}

// --- Employees grid ------------------------------------------------------------

TEST_F(Pagina4, TheGridStoresTheSmallestTenthNotBelowTheTypedValue)
{
    apri();
    // 2,31 goes up to 2,4; an exact tenth such as 2,3 stays; 0,25 and 2,25 go up to 0,3 and 2,3;
    // negatives go toward zero, -1,26 to -1,2, because the smallest tenth not below the value is
    // chosen. A lone zero shows as ",0".
    const struct
    {
        const char *tasti;
        double stored; // compared exactly with the tenth's literal
        const char *mostrato;
    } casi[] = {
        {"2,31", 2.4, "2,4"},
        {"2,3", 2.3, "2,3"},
        {"7", 7.0, "7,0"},
        {"0,04", 0.1, ",1"},
        {"0,25", 0.3, ",3"},
        {"-1,26", -1.2, "-1,2"},
        {"2,25", 2.3, "2,3"},
        {"-0,5", -0.5, "-,5"},
        {"2.5", 2.5, "2,5"},
        {"0", 0.0, ",0"},
        {"1234,56", 1234.6, "1.234,6"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tasti);
        // Only B2 is typed on an all-zero grid, so dipc2 = B2 - 0 and the column-B and column-C
        // totals equal the same value; one expected text serves all four boxes.
        scrivi(campo("TXTDipB2"), QString::fromLatin1(c.tasti));
        EXPECT_EQ(inScheda("dipb2").toDouble(), c.stored);
        EXPECT_EQ(campo("TXTDipB2")->text(), QString::fromLatin1(c.mostrato));
        // The row's change and the column total follow at once.
        EXPECT_EQ(inScheda("dipc2").toDouble(), c.stored);
        EXPECT_EQ(campo("TXTDipC2")->text(), QString::fromLatin1(c.mostrato));
        EXPECT_EQ(campo("TXTDipB4")->text(), QString::fromLatin1(c.mostrato));
        EXPECT_EQ(campo("TXTDipC4")->text(), QString::fromLatin1(c.mostrato));
    }
    // No case beeped, the negative and "." inputs included.
    EXPECT_EQ(p.dialoghi.beep, 0);
}

// Tenths whose differences and sums in doubles are no whole tenth (24,8 -
// 21,4 is 3.400000000000002 there): the changes and totals are stored as
// the tenths themselves, so the file's dipc1 = 3.4 holds.
TEST_F(Pagina4, ChangesAndTotalsAreStoredAsWholeTenths)
{
    apri();
    const struct
    {
        const char *box;
        const char *tasti;
    } scritti[] = {{"TXTDipA1", "21,4"}, {"TXTDipB1", "24,8"}, {"TXTDipA2", "0,3"},
                   {"TXTDipB2", "0,1"},  {"TXTDipA3", "1,1"},  {"TXTDipB3", "3,3"}};
    // Typed values chosen so that the differences and sums land on tenths that doubles cannot hit
    // exactly.
    for (const auto &s : scritti)
        scrivi(campo(s.box), QString::fromLatin1(s.tasti));
    // The button takes the focus and commits TXTDipB3 before saving.
    clic(p.finestra().CMDSalva);
    // ASSERT so the saved values below are read only after a save that went through.
    ASSERT_EQ(PaginaModificata, 0);
    // c1 = 24,8 - 21,4 = 3,4; c2 = 0,1 - 0,3 = -0,2; c3 = 3,3 - 1,1 = 2,2; a4 = 21,4 + 0,3 + 1,1 =
    // 22,8; b4 = 24,8 + 0,1 + 3,3 = 28,2; c4 = 3,4 - 0,2 + 2,2 = 5,4.
    const struct
    {
        const char *colonna;
        double tenth; // compared exactly with the tenth's literal
        const char *box;
        const char *mostrato;
    } calcolati[] = {
        {"dipc1", 3.4, "TXTDipC1", "3,4"},   {"dipc2", -0.2, "TXTDipC2", "-,2"},
        {"dipc3", 2.2, "TXTDipC3", "2,2"},   {"dipa4", 22.8, "TXTDipA4", "22,8"},
        {"dipb4", 28.2, "TXTDipB4", "28,2"}, {"dipc4", 5.4, "TXTDipC4", "5,4"},
    };
    for (const auto &c : calcolati) {
        // EXPECT_EQ on doubles is exact, so a residue left by the arithmetic would fail here.
        EXPECT_EQ(salvato(1, c.colonna).toDouble(), c.tenth) << c.colonna;
        EXPECT_EQ(campo(c.box)->text(), QString::fromLatin1(c.mostrato)) << c.colonna;
    }
    EXPECT_EQ(p.dialoghi.beep, 0);
}

TEST_F(Pagina4, RetypingWhatTheBoxShowsRaisesNoFlagAndNoChangeShowsMinusZero)
{
    apri();
    // 2,25 is stored as 2,3, so B1 = 2,3 below gives a change of exactly zero.
    scrivi(campo("TXTDipA1"), QStringLiteral("2,25"));
    scrivi(campo("TXTDipB1"), QStringLiteral("2,3"));
    EXPECT_EQ(inScheda("dipc1").toDouble(), 0.0);
    // A positive zero; the box shows ",0" with no sign.
    EXPECT_FALSE(std::signbit(inScheda("dipc1").toDouble()));
    EXPECT_EQ(campo("TXTDipC1")->text(), QStringLiteral(",0"));
    PaginaModificata = 0;
    entra(campo("TXTDipA1"));
    // Entering shows the stored tenth 2,3, selected, not the 2,25 typed.
    EXPECT_EQ(campo("TXTDipA1")->selectedText(), QStringLiteral("2,3"));
    // Retyping the text the box shows gives back the stored value, so no flag is raised.
    scrivi(campo("TXTDipA1"), campo("TXTDipA1")->text());
    EXPECT_EQ(PaginaModificata, 0);

    // Over a stored 2,4, 2,35 raises the flag although 2,4 stays.
    scrivi(campo("TXTDipA2"), QStringLiteral("2,4"));
    PaginaModificata = 0;
    scrivi(campo("TXTDipA2"), QStringLiteral("2,35"));
    // 2,35 is stored as 2,4, the value already there, yet the flag rises.
    EXPECT_EQ(inScheda("dipa2").toDouble(), 2.4);
    EXPECT_EQ(PaginaModificata, 1);

    // Tenths whose sum in doubles is a tiny negative: a zero, no "-,0".
    scrivi(campo("TXTDipB2"), QStringLiteral("0,3")); // c2 = 0,3 - 2,4
    // c2 = 0,3 - 2,4 = -2,1 and c3 = 2,3 - 0,2 = 2,1, with c1 still 0, so the total of the change
    // column is zero in tenths.
    scrivi(campo("TXTDipA3"), QStringLiteral("0,2"));
    scrivi(campo("TXTDipB3"), QStringLiteral("2,3")); // c3 = 2,3 - 0,2
    EXPECT_EQ(inScheda("dipc4").toDouble(), 0.0);
    // A positive zero, so the total does not show as "-,0".
    EXPECT_FALSE(std::signbit(inScheda("dipc4").toDouble()));
    EXPECT_EQ(campo("TXTDipC4")->text(), QStringLiteral(",0"));
    EXPECT_EQ(p.dialoghi.beep, 0);
}

TEST_F(Pagina4, ACommitRenewsOnlyItsOwnDependantsFromTheStoredValues)
{
    // Stored totals that do not match their entries.
    apri(QStringLiteral(
        "dipa1 = 1, dipa2 = 2, dipa3 = 3, dipa4 = 100, dipb1 = 5, dipb4 = 50, dipc1 = 7, dipc2 = 8,"
        " dipc3 = 9, dipc4 = 99"));
    // Stored totals show as they are until a commit renews them.
    EXPECT_EQ(campo("TXTDipA4")->text(), QStringLiteral("100,0")); // shown as stored
    EXPECT_EQ(campo("TXTDipC4")->text(), QStringLiteral("99,0"));
    // A1 from 1 to 2 renews only what depends on A1: a4 = 2 + 2 + 3 = 7; c1 = 5 - 2 = 3; c4 = 3 +
    // 8 + 9 = 20, using the stored c2 and c3. Column B's total and c2 keep their stored 50 and 8.
    scrivi(campo("TXTDipA1"), QStringLiteral("2"));
    EXPECT_EQ(inScheda("dipa4").toDouble(), 7.0);
    EXPECT_EQ(inScheda("dipc1").toDouble(), 3.0);
    EXPECT_EQ(inScheda("dipc4").toDouble(), 3.0 + 8.0 + 9.0);
    EXPECT_EQ(inScheda("dipb4").toDouble(), 50.0);
    EXPECT_EQ(inScheda("dipc2").toDouble(), 8.0);
    EXPECT_EQ(campo("TXTDipB4")->text(), QStringLiteral("50,0"));
    EXPECT_EQ(campo("TXTDipC4")->text(), QStringLiteral("20,0"));

    // Column A 10 and column B 8 in a row give -2.
    scrivi(campo("TXTDipA3"), QStringLiteral("10"));
    // With A3 at 10, B3 = 8 gives c3 = 8 - 10 = -2, and b4 = 5 + 0 (B2 is Null) + 8 = 13.
    scrivi(campo("TXTDipB3"), QStringLiteral("8"));
    EXPECT_EQ(campo("TXTDipC3")->text(), QStringLiteral("-2,0"));
    EXPECT_EQ(inScheda("dipb4").toDouble(), 5.0 + 0.0 + 8.0);

    // Retyping the stored value raises no flag but shows the dependants afresh.
    p.cartella.esegui(FileVarnex, PasswordVarnex,
                      QStringLiteral("UPDATE Dati SET dipb4 = 77, dipc1 = 1"));
    // Nothing above was saved, so the reopened row holds dipa1 = 1 and dipb1 = 5 from the file,
    // with the new stale dipb4 and dipc1.
    riapri();
    PaginaModificata = 0;
    // 5 is the value already stored, so no flag is raised, yet b4 becomes 5 + 0 + 0 and c1 becomes
    // 5 - 1 = 4.
    scrivi(campo("TXTDipB1"), QStringLiteral("5"));
    EXPECT_EQ(PaginaModificata, 0);
    EXPECT_EQ(campo("TXTDipB4")->text(), QStringLiteral("5,0"));
    EXPECT_EQ(campo("TXTDipC1")->text(), QStringLiteral("4,0"));
}

TEST_F(Pagina4, AClearedOrWrongGridBoxBeepsAndRecomputesNothing)
{
    apri(QStringLiteral("dipa1 = 2.4, dipa4 = 100, dipc1 = 7, dipc4 = 99"));
    // None of the stored values, their shown totals or the flag may change after a refused entry.
    const auto nienteCambiato = [this] {
        EXPECT_EQ(inScheda("dipa1").toDouble(), 2.4);
        EXPECT_EQ(inScheda("dipa4").toDouble(), 100.0);
        EXPECT_EQ(campo("TXTDipA4")->text(), QStringLiteral("100,0"));
        EXPECT_EQ(campo("TXTDipC1")->text(), QStringLiteral("7,0"));
        EXPECT_EQ(campo("TXTDipC4")->text(), QStringLiteral("99,0"));
        EXPECT_EQ(PaginaModificata, 0);
    };
    // Committed by Validare, the focus staying in the box.
    for (const char *errato : {"", "abc", "1,2,3", "1e2", "--1"}) {
        SCOPED_TRACE(errato);
        // Empty, letters, two commas, an exponent and a double minus.
        scriviSenzaUscire(campo("TXTDipA1"), QString::fromLatin1(errato));
        // Validare commits while the focus stays in the box.
        f()->Validare();
        // The stored value comes back as plain text, selected.
        EXPECT_EQ(campo("TXTDipA1")->text(), QStringLiteral("2,4"));
        // The stored value comes back selected.
        EXPECT_EQ(campo("TXTDipA1")->selectedText(), QStringLiteral("2,4"));
        nienteCambiato();
    }
    // Emptied and left by Tab.
    scrivi(campo("TXTDipA1"), QString());
    EXPECT_EQ(campo("TXTDipA1")->text(), QStringLiteral("2,4"));
    nienteCambiato();
    // Five beeps from Validare and one from the emptied box left by Tab.
    EXPECT_EQ(p.dialoghi.beep, 6);
}

TEST_F(Pagina4, TheChangeAndTotalBoxesTakeNoTyping)
{
    apri(QStringLiteral("dipc1 = 3"));
    // Setting the focus as Tab would does not move it into these computed boxes.
    for (const char *c : {"TXTDipA4", "TXTDipB4", "TXTDipC1", "TXTDipC2", "TXTDipC3", "TXTDipC4"}) {
        campo(c)->setFocus(Qt::TabFocusReason);
        EXPECT_NE(fuoco(), campo(c)) << c;
    }
    clic(p.finestra().CMDSalva);
    // The stored 3 is written back unchanged, as a double.
    EXPECT_EQ(salvato(1, "dipc1"), Variant(3.0));
}

// --- Validare and menu commands ------------------------------------------------

TEST_F(Pagina4, ValidareCommitsThePendingEditOfAnyBoxOfThePage)
{
    apri();
    // Each entry is typed, committed by Validare and compared in the sheet; 2,31 in the grid is
    // stored as 2,4.
    validaOgni({
        {"TXTIva", "it99", "partita_iva_promo", Variant("IT99")},
        {"TXTIndirizzoLoc", "via po", "indirizzo_loc", Variant("VIA PO")},
        {"CMBIstatPromo", "15.81.1", "istat_codice_promo", Variant("15.81.1")},
        {"CMBIstat", "85.32", "istat_codice", Variant("85.32")},
        {"CMBComuneLoc", "recanati", "comune_loc", Variant("RECANATI")},
        {"TXTDipA1", "2,31", "dipa1", Variant(2.4)},
        {"TXTDipB3", "3", "dipb3", Variant(3.0)},
    });
    // Committing through Validare runs the same work as leaving the box: the look-up fills the
    // description and the province (MC for Recanati), and the grid fills a4 = 2,4 and c3 = 3 - 0.
    EXPECT_EQ(descrizione("TXTDescIstat"), QStringLiteral("Assistenza sociale non residenziale"));
    EXPECT_EQ(campo("TXTProvLoc")->text(), QStringLiteral("MC"));
    EXPECT_EQ(inScheda("dipa4").toDouble(), 2.4);
    EXPECT_EQ(campo("TXTDipC3")->text(), QStringLiteral("3,0"));

    // An option button has nothing pending.
    PaginaModificata = 0;
    // The focus is set as Tab would set it, so it lands on the option button.
    campo<QRadioButton>("OPTGiuri1")->setFocus(Qt::TabFocusReason);
    f()->Validare();
    // NomeControllo names the control that had the focus when Validare ran.
    EXPECT_EQ(NomeControllo, QStringLiteral("OPTGiuri1"));
    EXPECT_EQ(PaginaModificata, 0);
}

TEST_F(Pagina4, TheExitMenuCommitsTheGridBoxBeforeItsSaveQuestion)
{
    apri();
    // 4,01 is left pending in the box; the exit command commits it as 4,1 before saving, and b4
    // follows.
    scriviSenzaUscire(campo("TXTDipB1"), QStringLiteral("4,01"));
    esciSalvando();
    EXPECT_EQ(salvato(1, "dipb1"), Variant(4.1));
    EXPECT_EQ(salvato(1, "dipb4"), Variant(4.1));
}

TEST_F(Pagina4, AnEmptyCompanyNameLeavesTheCaptionBare)
{
    // The row with a Null denominazione is the one whose caption is checked.
    avvia({QStringLiteral("INSERT INTO Dati (denominazione) VALUES ('PRIMA')"),
           QStringLiteral("INSERT INTO Dati (denominazione) VALUES (NULL)")});
    apriPagina(4);
    // A Null name leaves nothing after "Pagina 4 - ".
    EXPECT_EQ(f()->windowTitle(), QStringLiteral("Pagina 4 - "));
}

} // namespace
