// A sheet filled by mouse, as a clerk does it: each box is clicked from the
// one before, what is typed replaces the value the box held, and the main
// window's "Salva" stores it. Through the whole program on real files.

#include "Interazione.h"

#include "core/Globali.h"
#include "platform/maschera/MaskEdBox.h"
#include "shell/MostraPagina.h"

#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <span>

using namespace scheda;
using ado::Variant;
using namespace prova;

namespace {

// A click on the box, then the keys.
struct Clic
{
    const char *box;
    const char *tasti;
    const char *colonna;
    Variant atteso;
};

struct Pagina
{
    int n;
    std::vector<Clic> clic;
};

class CompilazioneColMouse : public ConProgramma
{
protected:
    // Each page opened by its button; each of its boxes selected by
    // `seleziona`, its whole text then selected, and the keys typed; "Salva",
    // and each column read back from the file.
    void compila(std::span<const Pagina> pagine, const std::function<void(QLineEdit *)> &seleziona)
    {
        for (const Pagina &pagina : pagine) {
            SCOPED_TRACE(pagina.n);
            apriPagina(pagina.n);
            for (const Clic &c : pagina.clic) {
                SCOPED_TRACE(c.box);
                QLineEdit *box = campo(c.box);
                seleziona(box);
                ASSERT_EQ(fuoco(), box);
                EXPECT_EQ(box->selectedText(), box->displayText());
                digita(QString::fromLatin1(c.tasti));
            }
            clic(p.finestra().CMDSalva); // the last box commits as the button takes the focus
            EXPECT_EQ(PaginaModificata, 0);
            for (const Clic &c : pagina.clic)
                EXPECT_EQ(salvato(1, c.colonna), c.atteso) << c.colonna;
        }
        EXPECT_EQ(p.dialoghi.beep, 0);
        EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
    }
};

TEST_F(CompilazioneColMouse, EachClickedBoxStoresWhatWasTypedInPlaceOfItsValue)
{
    avviaSuPagina(1,
                  QStringLiteral("cognome = 'ROSSI', capitale_sociale = 25000,"
                                 " capitale_versato = 18500, data_costituzione = '2001-02-03',"
                                 " a2 = 300, c2 = 400, dipa1 = 12.5, spea1 = 18500.25, speb1 = 250,"
                                 " percpromo = 40, percsocieta = 35"));
    const Pagina pagine[] = {
        {1,
         {{"TXTCapSociale", "7", "capitale_sociale", Variant(7.0)},
          {"TXTCapVersato", "9", "capitale_versato", Variant(9.0)},
          {"TXTCognome", "bianchi", "cognome", Variant("BIANCHI")},
          {"TXTDataCost", "17111961", "data_costituzione", Variant(QDate(1961, 11, 17))}}},
        {2, {{"TXTA2", "5", "a2", Variant(5.0)}}},
        {3, {{"TXTC2", "6", "c2", Variant(6.0)}}},
        {4, {{"TXTDipA1", "2", "dipa1", Variant(2.0)}}},
        {5, {{"TXTSpeB1", "1", "speb1", Variant(1.0)}, {"TXTSpeA1", "8", "spea1", Variant(8.0)}}},
        {6,
         {{"TXTPercPromo", "3", "percpromo", Variant(3.0)},
          {"TXTPercSocieta", "4", "percsocieta", Variant(4.0)}}},
    };
    compila(pagine, [](QLineEdit *box) {
        ASSERT_NE(fuoco(), box);
        QTest::mouseClick(box, Qt::LeftButton, {}, alPosto(box, 1));
    });
}

// A double click on a figure, from the box before or inside it, then the keys: the whole
// figure goes, its sign and decimals too, saved with "Salva".
TEST_F(CompilazioneColMouse, ADoubleClickedFigureIsReplacedWholeByWhatIsTyped)
{
    avviaSuPagina(1, QStringLiteral("capitale_sociale = -9600, c2 = -9600, c3 = -9600,"
                                    " spea1 = 14500.5, percpromo = 17.5"));
    const Pagina pagine[] = {
        {1, {{"TXTCapSociale", "7", "capitale_sociale", Variant(7.0)}}},
        {3, {{"TXTC2", "8700", "c2", Variant(8700.0)}, {"TXTC3", "-9800", "c3", Variant(-9800.0)}}},
        {5, {{"TXTSpeA1", "14800", "spea1", Variant(14800.0)}}},
        {6, {{"TXTPercPromo", "20", "percpromo", Variant(20.0)}}},
    };
    compila(pagine, [](QLineEdit *box) {
        // Page 5 opens with the focus in its box. On the figure's second
        // digit, as the box shows it once entered.
        QTest::mouseClick(box, Qt::LeftButton, {}, alPosto(box, 2));
        doppioClic(box, alPosto(box, 2));
    });
}

// A triple click on a figure, the focus in another box, then the keys: the
// whole figure goes, in a box of every page, saved with "Salva".
TEST_F(CompilazioneColMouse, ATripleClickedFigureIsReplacedWholeByWhatIsTyped)
{
    avviaSuPagina(1, QStringLiteral("capitale_sociale = 25823, b9 = 149900, dipa1 = 24.8,"
                                    " spea3 = 64300.5, percbanca1 = 12.75"));
    const Pagina pagine[] = {
        {1, {{"TXTCapSociale", "30000", "capitale_sociale", Variant(30000.0)}}},
        {2, {{"TXTB9", "149820", "b9", Variant(149820.0)}}},
        {4, {{"TXTDipA1", "25", "dipa1", Variant(25.0)}}},
        {5, {{"TXTSpeA3", "64000", "spea3", Variant(64000.0)}}},
        {6, {{"TXTPercBanca1", "13", "percbanca1", Variant(13.0)}}},
    };
    compila(pagine, [](QLineEdit *box) {
        ASSERT_NE(fuoco(), box);
        const QPoint punto = alPosto(box, 1);
        doppioClic(box, punto);
        terzaPressione(box, punto);
        QTest::mouseRelease(box, Qt::LeftButton, {}, punto);
    });
}

// A double click on the day, the month or the year of a date, then a whole
// date typed: the whole date is replaced, on page 1 and page 5.
TEST_F(CompilazioneColMouse, ADoubleClickedDateIsReplacedWholeByTheDateTyped)
{
    avviaSuPagina(1, QStringLiteral("data_costituzione = '1995-11-02', nato = '1968-03-15',"
                                    " dataavvio = '2004-03-05'"));
    const struct
    {
        int pagina;
        const char *box;
        int dove; // the place the double click falls on
        const char *tasti;
        const char *colonna;
        QDate atteso;
    } casi[] = {
        {1, "TXTDataCost", 4, "05121996", "data_costituzione", QDate(1996, 12, 5)},
        {1, "TXTNato", 8, "15031969", "nato", QDate(1969, 3, 15)},
        {5, "TXTdataAvvio", 1, "06042005", "dataavvio", QDate(2005, 4, 6)},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.box);
        if (PaginaCorrente != c.pagina)
            apriPagina(c.pagina);
        auto *box = campo<maschera::MaskEdBox>(c.box);
        const QPoint punto = alPosto(box, c.dove);
        doppioClic(box, punto);
        ASSERT_EQ(fuoco(), box);
        EXPECT_EQ(box->selectedText(), box->Text());
        digita(QString::fromLatin1(c.tasti));
        clic(p.finestra().CMDSalva);
        EXPECT_EQ(salvato(1, c.colonna), Variant(c.atteso));
        EXPECT_EQ(box->Text(), c.atteso.toString(QStringLiteral("dd/MM/yyyy")));
    }
    EXPECT_EQ(p.dialoghi.beep, 0);
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
}

// The box a page opens on (by its page button, "Ripristina", a record move)
// has its value selected: the clerk's first click into it keeps it, as the
// click into any other box does, and what he types replaces the value; the
// click after it places the caret. A box reached by Tab is as before.
TEST_F(CompilazioneColMouse, TheBoxAPageOpensOnKeepsItsSelectionAtTheFirstClick)
{
    avvia({QStringLiteral("INSERT INTO Dati (denominazione, spea1, c1) VALUES ('PRIMA', 350000, "
                          "'2003')"),
           QStringLiteral("INSERT INTO Dati (denominazione, spea1, c1) VALUES ('SECONDA', 350000, "
                          "'2003')")});
    MDIForm1 &f = p.finestra();
    const struct
    {
        const char *come;
        std::function<void()> apri;
        const char *box;
        const char *tasti;
        qint64 scheda;
        const char *colonna;
        Variant atteso;
    } casi[] = {
        {"Pag. 5", [&] { apriPagina(5); }, "TXTSpeA1", "35000", 2, "spea1", Variant(35000.0)},
        {"Ripristina", [&] { clic(f.CMDRipristina); }, "TXTSpeA1", "36000", 2, "spea1",
         Variant(36000.0)},
        {"Primo", [&] { clic(f.CMDPrimo); }, "TXTSpeA1", "37000", 1, "spea1", Variant(37000.0)},
        {"Pag. 3", [&] { apriPagina(3); }, "TXTC1", "2004", 1, "c1", Variant("2004")},
        {"Ultimo", [&] { clic(f.CMDUltimo); }, "TXTC1", "2005", 2, "c1", Variant("2005")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.come);
        c.apri();
        QLineEdit *box = campo(c.box);
        ASSERT_EQ(fuoco(), box);
        EXPECT_EQ(box->selectedText(), box->displayText());
        QTest::mouseClick(box, Qt::LeftButton, {}, alPosto(box, 1));
        EXPECT_EQ(box->selectedText(), box->displayText());
        digita(QString::fromLatin1(c.tasti));
        clic(f.CMDSalva);
        EXPECT_EQ(salvato(c.scheda, c.colonna), c.atteso);
    }

    // The second click places the caret.
    clic(f.CMDRipristina);
    QLineEdit *anno = campo("TXTC1");
    ASSERT_EQ(fuoco(), anno);
    QTest::mouseClick(anno, Qt::LeftButton, {}, alPosto(anno, 2));
    QTest::mouseClick(anno, Qt::LeftButton, {}, alPosto(anno, 4));
    EXPECT_FALSE(anno->hasSelectedText());
    EXPECT_EQ(anno->cursorPosition(), 4);
    QTest::keyClick(anno, Qt::Key_Backspace);
    digita(QStringLiteral("6"));
    clic(f.CMDSalva);
    EXPECT_EQ(salvato(2, "c1"), Variant("2006"));

    // By Tab, the first click places the caret as ever.
    apriPagina(5);
    tab();
    QLineEdit *leasing = campo("TXTSpeB1");
    ASSERT_EQ(fuoco(), leasing);
    QTest::keyClick(leasing, Qt::Key_Backtab, Qt::ShiftModifier);
    QLineEdit *dirette = campo("TXTSpeA1");
    ASSERT_EQ(fuoco(), dirette);
    QTest::mouseClick(dirette, Qt::LeftButton, {}, alPosto(dirette, 1));
    EXPECT_FALSE(dirette->hasSelectedText());
    EXPECT_EQ(dirette->cursorPosition(), 1);
    EXPECT_EQ(p.dialoghi.beep, 0);
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
}

// A drag over part of a formatted amount, the focus in another box: what
// is typed replaces the characters dragged over as they were shown.
TEST_F(CompilazioneColMouse, ADragOverPartOfAFormattedAmountReplacesWhatWasDraggedOver)
{
    avviaSuPagina(1, QStringLiteral("spea6 = 1250.4, c2 = 1348251, percbanca1 = 12.75"));
    const struct
    {
        int pagina;
        const char *box;
        const char *mostrato;
        int da, a;
        const char *tasti;
        const char *colonna;
        Variant atteso;
    } casi[] = {
        {5, "TXTSpeA6", "1.250,40", 6, 8, "60", "spea6", Variant(1250.6)},
        {3, "TXTC2", "1.348.251", 2, 9, "350450", "c2", Variant(1350450.0)},
        {6, "TXTPercBanca1", "12,75", 3, 5, "5", "percbanca1", Variant(12.5)},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.box);
        apriPagina(c.pagina);
        QLineEdit *box = campo(c.box);
        ASSERT_NE(fuoco(), box);
        ASSERT_EQ(box->displayText(), QString::fromLatin1(c.mostrato));
        const QPoint da = alPosto(box, c.da);
        const QPoint a = alPosto(box, c.a);
        QTest::mousePress(box, Qt::LeftButton, {}, da);
        ASSERT_EQ(fuoco(), box);
        QTest::mouseMove(box, a);
        QTest::mouseRelease(box, Qt::LeftButton, {}, a);
        digita(QString::fromLatin1(c.tasti));
        clic(p.finestra().CMDSalva);
        EXPECT_EQ(salvato(1, c.colonna), c.atteso);
    }
    EXPECT_EQ(p.dialoghi.beep, 0);
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
}

} // namespace
