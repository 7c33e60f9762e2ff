/*
 * Drives the program's widgets as a user would, through QTest key and mouse events sent to
 * whatever holds the focus, and reads back the sheet and the scripted dialogs for the checks. The
 * free functions build on one another: entra gives the focus, scriviSenzaUscire clears the box and
 * types into it, and scrivi adds the Tab that makes the box commit. The ConProgramma helpers drive
 * the ProgrammaProva held in p and read or set the program's globals (PaginaModificata,
 * PaginaCorrente, the sheet) directly, so they only make sense once the program has started.
 */
#include "Interazione.h"

#include "core/Archivio.h"
#include "core/ColonneDati.h"
#include "core/FileDati.h"
#include "core/RecordScheda.h"
#include "pages/PaginaScheda.h"
#include "platform/maschera/MaskEdBox.h"
#include "platform/ui/Twips.h"
#include "shell/MostraPagina.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace prova {

void entra(QWidget *box, QWidget *altrove)
{
    // Moving the focus away first gives the box a new focus-in event. Calling setFocus on a widget
    // that already has the focus sends none, so the box's entry handling would not run.
    if (fuoco() == box && altrove)
        altrove->setFocus(Qt::MouseFocusReason);
    box->setFocus(Qt::TabFocusReason);
    // A fatal assertion returns only from entra, not from the test, so callers that go on must
    // check the focus themselves.
    ASSERT_EQ(fuoco(), box) << qPrintable(box->objectName());
}

void digita(const QString &testo)
{
    QTest::keyClicks(fuoco(), testo);
}

void tab()
{
    QTest::keyClick(fuoco(), Qt::Key_Tab);
}

QStringList percorsoTab(qsizetype n)
{
    QStringList visti;
    for (qsizetype i = 0; i < n; ++i) {
        // The first name is the widget focused on entry, so n names take n-1 presses of Tab: for
        // n=3, the start and two stops.
        if (i > 0)
            tab();
        // A null focus still adds an empty name, so the list always has n entries.
        visti << (fuoco() ? fuoco()->objectName() : QString());
    }
    return visti;
}

void scriviSenzaUscire(QWidget *box, const QString &testo, QWidget *altrove)
{
    entra(box, altrove);
    // This guard covers a failed assertion in entra, which returned only from entra: without it
    // the keys would go to whatever holds the focus.
    if (fuoco() != box)
        return;
    // The box is emptied through keys, so its own key handling sees the clearing.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    digita(testo);
}

void scrivi(QWidget *box, const QString &testo, QWidget *altrove)
{
    scriviSenzaUscire(box, testo, altrove);
    tab();
}

void apriElenco(QComboBox *lista)
{
    // On an editable box a click on the text lands in its line edit. The click therefore goes 6
    // pixels in from the right edge, at half height, where the arrow is.
    if (lista->isEditable())
        QTest::mouseClick(lista, Qt::LeftButton, {},
                          QPoint(lista->width() - 6, lista->height() / 2));
    else
        QTest::mouseClick(lista, Qt::LeftButton);
    ASSERT_TRUE(lista->view()->isVisible()) << qPrintable(lista->objectName());
}

void scegli(QComboBox *lista, int voce)
{
    apriElenco(lista);
    scegliAperto(lista, voce);
}

void scegliAperto(QComboBox *lista, int voce)
{
    QAbstractItemView *v = lista->view();
    ASSERT_TRUE(v->isVisible());
    // Home puts the current row on entry 0, so voce counts Down presses from the top whatever was
    // selected before: voce 2 is Home, Down, Down, Return.
    QTest::keyClick(v, Qt::Key_Home);
    for (int k = 0; k < voce; ++k)
        QTest::keyClick(v, Qt::Key_Down);
    QTest::keyClick(v, Qt::Key_Return);
    ASSERT_FALSE(v->isVisible());
}

void clic(QAbstractButton *pulsante)
{
    QTest::mouseClick(pulsante, Qt::LeftButton);
}

void clicNellaFinestra(QWidget *w, Qt::MouseButton pulsante, QPoint dove)
{
    // A top-level without a native window has no handle, and the click could not be delivered.
    QWindow *finestra = w->window()->windowHandle();
    ASSERT_NE(finestra, nullptr);
    // The point is given relative to w and is mapped into the top-level window that receives the
    // event.
    QTest::mouseClick(finestra, pulsante, {}, w->mapTo(w->window(), dove));
}

QPoint alPosto(QLineEdit *box, int k)
{
    // Cursor and selection are saved first, because moving the cursor to k clears the selection.
    const int cursore = box->cursorPosition();
    const int inizio = box->selectionStart();
    const int lunghezza = int(box->selectedText().size());
    box->setCursorPosition(k);
    box->repaint(); // a box scrolls its text into place as it paints it (a right-aligned one)
    const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // selectionStart is -1 when nothing is selected; then only the caret is put back.
    if (inizio >= 0)
        box->setSelection(inizio, lunghezza);
    else
        box->setCursorPosition(cursore);
    // The x comes from the caret rectangle reported while the cursor stood at k, after the repaint
    // had scrolled the text for it.
    return {caret.center().x() + 2, box->height() / 2};
}

void doppioClic(QWidget *box, QPoint punto)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, punto);
    QTest::mouseDClick(box, Qt::LeftButton, {}, punto);
    // The release after the double-click press leaves the button up, as a real double click does.
    QTest::mouseRelease(box, Qt::LeftButton, {}, punto);
}

void terzaPressione(QWidget *box, QPoint punto)
{
    // Taking one double-click interval off the stored timestamp cancels the gap QTest added, so
    // the 50 ms delay counts from the double click's own time.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mousePress(box, Qt::LeftButton, {}, punto, 50);
}

QPoint aDestraDellaMaschera(maschera::MaskEdBox *box)
{
    const QPoint p(box->width() - 3, box->height() / 2);
    // The point must lie more than 6 pixels past the shown text's width. A box barely wider than
    // its mask fails here instead of being clicked inside the mask.
    EXPECT_GT(p.x(), QFontMetrics(box->font()).horizontalAdvance(box->displayText()) + 6)
        << "not past the mask";
    return p;
}

void controlliAlPosto(const QWidget *pagina, std::span<const PostoControllo> posti)
{
    for (const PostoControllo &c : posti) {
        const QWidget *w = pagina->findChild<QWidget *>(QString::fromLatin1(c.nome));
        ASSERT_NE(w, nullptr) << c.nome;
        // geometry is relative to the parent, so the twips are compared as placed inside the
        // frame.
        EXPECT_EQ(w->geometry(), ui::rettangolo(c.left, c.top, c.width, c.height)) << c.nome;
    }
}

unsigned int coloreDi(const QAbstractButton *pulsante)
{
    // A button without this dynamic property gives an invalid variant, which toUInt turns into 0.
    return pulsante->property("BackColor").toUInt();
}

void soloPaginaGialla(scheda::MDIForm1 &finestra, int n)
{
    // Buttons 1 to 6 are checked; index 0 of CMDPag is not.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(coloreDi(finestra.CMDPag[i]), i == n ? ui::Giallo : ui::FacciaPulsante)
            << "Pag. " << i;
}

ado::Variant inScheda(const QString &colonna)
{
    return scheda::RecordScheda()[colonna];
}

QString testo(const QString &colonna)
{
    const ado::Variant &v = scheda::RecordScheda()[colonna];
    return v.isNull() ? QStringLiteral("<Null>") : v.toText();
}

void imposta(const QString &colonna, const ado::Variant &v)
{
    scheda::RecordScheda().imposta(colonna, v);
}

int domande(const dlg::DialoghiScriptati &dialoghi, const QString &titolo)
{
    int n = 0;
    // Each shown box whose title matches exactly adds 1 through the bool.
    for (const auto &m : dialoghi.mostrati)
        n += m.titolo == titolo;
    return n;
}

void ConProgramma::avvia(int schede)
{
    // With 0, conSchede adds no sheets, and the start meets an empty folder.
    ASSERT_TRUE(p.conSchede(schede).avvia());
    // A failed start returns from avvia here, so attiva never runs on a window that did not load.
    attiva();
}

void ConProgramma::avvia(const QStringList &righe)
{
    // The statements run on the data file before start-up, so the program reads their rows as it
    // loads.
    for (const QString &r : righe)
        p.cartella.esegui(scheda::FileVarnex, scheda::PasswordVarnex, r);
    avvia();
}

void ConProgramma::attiva()
{
    ASSERT_TRUE(p.attiva());
}

void ConProgramma::riavvia()
{
    for (int n = 1; n <= 6; ++n)
        scheda::chiudiForm(n);
    scheda::chiudiArchivio();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only the sheet and the current page are set back; the other globals keep their values into
    // the new start.
    scheda::RecordScheda().azzera();
    scheda::PaginaCorrente = 0;
    avvia();
}

void ConProgramma::apriPagina(int n)
{
    ASSERT_TRUE(p.apriPagina(n)) << "page " << n << " asked, PaginaCorrente "
                                 << scheda::PaginaCorrente;
}

void ConProgramma::avviaSuPagina(int n, const QString &valori)
{
    // The UPDATE targets id_scheda 1, relying on this first insert getting that key.
    QStringList righe{QStringLiteral("INSERT INTO Dati (denominazione) VALUES ('COOP')")};
    // valori is spliced into the statement as text: "x = 1" gives "UPDATE Dati SET x = 1 WHERE
    // id_scheda = 1".
    if (!valori.isEmpty())
        righe << QStringLiteral("UPDATE Dati SET %1 WHERE id_scheda = 1").arg(valori);
    avvia(righe);
    apriPagina(n);
}

void ConProgramma::modifica(const QString &colonna, const ado::Variant &valore)
{
    imposta(colonna, valore);
    scheda::PaginaModificata = 1;
}

void ConProgramma::validaOgni(std::initializer_list<Pendente> casi)
{
    for (const Pendente &c : casi) {
        SCOPED_TRACE(c.box);
        // Cleared for each case, so the later expectation of 1 comes from this case's commit
        // alone.
        scheda::PaginaModificata = 0;
        QWidget *box = campo<QWidget>(c.box);
        scriviSenzaUscire(box, QString::fromLatin1(c.tasti));
        scheda::validareFormMostrato();
        EXPECT_EQ(scheda::NomeControllo, QString::fromLatin1(c.box));
        EXPECT_EQ(scheda::RecordScheda()[QString::fromLatin1(c.colonna)], c.atteso);
        EXPECT_EQ(scheda::PaginaModificata, 1);
        EXPECT_EQ(fuoco(), box);
        // The box kept the focus: leaving it now, after a save, finds
        // nothing new to store, whatever its pattern shows.
        scheda::PaginaModificata = 0;
        tab();
        EXPECT_EQ(scheda::RecordScheda()[QString::fromLatin1(c.colonna)], c.atteso)
            << "after leaving";
        EXPECT_EQ(scheda::PaginaModificata, 0) << "after leaving";
    }
}

void ConProgramma::scriviNumero(const QString &box, const QString &colonna, const QString &attesa,
                                const NumeroScritto &c, const std::function<void()> &prepara)
{
    // The tested box does not hold the focus while the column is set and shown, so typing into it
    // later starts with a real entry.
    entra(campo(attesa));
    imposta(colonna, ado::Variant(c.prima));
    if (prepara)
        prepara();
    scheda::formMostrato()->Posiziona();
    // Flag and beep count are cleared after Posiziona, so only the typing and the Tab count toward
    // the checks.
    scheda::PaginaModificata = 0;
    p.dialoghi.beep = 0;

    scrivi(campo(box), QString::fromLatin1(c.tasti));
    EXPECT_EQ(p.dialoghi.beep, c.valido ? 0 : 1);
    EXPECT_EQ(scheda::PaginaModificata, c.modificato ? 1 : 0);
    EXPECT_EQ(inScheda(colonna).toDouble(), c.dopo); // exact
    EXPECT_EQ(campo(box)->text(), QString::fromLatin1(c.mostrato));
    if (c.rientrando) {
        // The Tab moved the focus away, so this entry is a new one, and the box may show a
        // different text.
        entra(campo(box));
        EXPECT_EQ(campo(box)->text(), QString::fromLatin1(c.rientrando));
    }
}

void ConProgramma::esciSalvando()
{
    // Counting from the earlier total still checks exactly one more question when earlier steps
    // asked some.
    const int prima = domandeSalva();
    p.dialoghi.rispondi(dlg::vbYes);
    p.finestra().MNUEsciItem->trigger();
    EXPECT_EQ(domandeSalva(), prima + 1);
    // An empty uscita, meaning no exit at all, also fails this comparison.
    EXPECT_EQ(p.uscita, 0);
}

void ConProgramma::seguiOrdineTab(const QStringList &ordine)
{
    // percorsoTab starts from the focused control, so ordine must begin with it.
    EXPECT_EQ(percorsoTab(ordine.size()), ordine);
    EXPECT_EQ(p.dialoghi.beep, 0) << "a box left as it was beeped";
    EXPECT_EQ(scheda::PaginaModificata, 0) << "a box left as it was marked the page";
}

ado::Variant ConProgramma::salvato(qint64 chiave, const char *colonna) const
{
    // The key goes to the file as a 64-bit integer Variant.
    return p.valoreSalvato(ado::Variant(std::int64_t(chiave)), QString::fromLatin1(colonna));
}

void ConProgramma::verificaColonnePagina(int pagina,
                                         const QMap<QString, std::function<void()>> &verifiche)
{
    QStringList colonne;
    for (const scheda::Colonna &c : scheda::colonnePagina(pagina)) {
        colonne << QString::fromLatin1(c.nome);
        // A missing check adds a non-fatal failure, so every unchecked column is reported in one
        // run.
        if (const auto v = verifiche.find(colonne.back()); v != verifiche.end())
            (*v)();
        else
            ADD_FAILURE() << "page " << pagina << ": column " << c.nome << " is not checked";
    }
    for (auto v = verifiche.keyBegin(); v != verifiche.keyEnd(); ++v)
        if (!colonne.contains(*v))
            ADD_FAILURE() << "page " << pagina << ": " << qPrintable(*v)
                          << " is none of its columns";
}

const QWidget *ConProgramma::paginaMostrata()
{
    return scheda::formMostrato();
}

} // namespace prova
