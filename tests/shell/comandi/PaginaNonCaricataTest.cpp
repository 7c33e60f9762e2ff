// Commands that another program's lock on "Varnex.mdb" stops: the page
// shown stays shown, its button yellow, after one wait and one message, and
// every command works once the file is free; edits answered No before the
// failure are gone, as the command would have dropped them. With no page
// shown (a page that could not load after a delete) the commands that use
// the page shown do nothing.

#include "Guasti.h"
#include "Interazione.h"

#include "core/Archivio.h"
#include "core/FileDati.h"
#include "core/Globali.h"
#include "core/RecordScheda.h"
#include "pages/PaginaScheda.h"
#include "pages/page1/Form1.h"
#include "platform/db/Connection.h"
#include "shell/MostraPagina.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace scheda;
using prova::clic;

namespace {

// What the window shows: the page form in the page place, or none (0).
int pagineAperte()
{
    int aperte = 0;
    for (int n = 1; n <= 6; ++n)
        if (PaginaScheda *f = Form(n); f && f->isVisible())
            aperte = aperte * 10 + n;
    return aperte;
}

// PaginaCorrente, the window shown and the yellow button agree on page n.
void mostrata(MDIForm1 &finestra, int n)
{
    EXPECT_EQ(PaginaCorrente, n);
    EXPECT_EQ(pagineAperte(), n);
    EXPECT_EQ(formMostrato() != nullptr, n != 0);
    prova::soloPaginaGialla(finestra, n);
}

class PaginaNonCaricata : public prova::ConProgramma
{
protected:
    // Another program holding the file: no other connection reads it.
    prova::BloccoFile blocca() const { return {p.cartella.percorso(FileVarnex), PasswordVarnex}; }
    int errori() const
    {
        int n = 0;
        for (const auto &m : p.dialoghi.mostrati)
            n += m.prompt.startsWith(QStringLiteral("Errore di run-time"));
        return n;
    }
    void mostrata(int n) { ::mostrata(p.finestra(), n); }
    // Every column of row `chiave` as the file holds it, by name.
    QMap<QString, ado::Variant> rigaSalvata(qint64 chiave) const
    {
        return suDati(p.cartella.percorso(FileVarnex), PasswordVarnex, [chiave](ado::Recordset &rs) {
            QMap<QString, ado::Variant> riga;
            if (vaiAllaChiave(rs, ado::Variant(std::int64_t(chiave))))
                for (int i = 0; i < rs.FieldsCount(); ++i)
                    riga.insert(rs.Fields(i).Name(), rs.Fields(i).Value());
            return riga;
        });
    }
};

using Pressione = std::function<void(MDIForm1 &)>;

TEST_F(PaginaNonCaricata, ALockedFileLeavesThePageShownAndEveryCommandWorksOnceItIsFree)
{
    avviaSuPagina(1, QStringLiteral("via_sede = 'VIA ROMA 1', cognome = 'ROSSI'"));
    // A box of each page the cases start from, and its column.
    const QMap<int, std::pair<QString, QString>> boxDi
        = {{1, {QStringLiteral("TXTCognome"), QStringLiteral("cognome")}},
           {2, {QStringLiteral("TXTViaSede"), QStringLiteral("via_sede")}}};
    const struct
    {
        const char *comando;
        int da;   // the page shown
        int dopo; // the page shown once the command has worked
        Pressione premi;
    } casi[] = {
        {"Pag. 2", 1, 2, [](MDIForm1 &f) { clic(f.CMDPag[2]); }},
        {"Pag. 5", 1, 5, [](MDIForm1 &f) { clic(f.CMDPag[5]); }},
        {"Pag. Succes.", 1, 2, [](MDIForm1 &) { clic(Form(1)->CMDSucces); }},
        {"Ripristina", 1, 1, [](MDIForm1 &f) { clic(f.CMDRipristina); }},
        {"Successivo", 1, 1, [](MDIForm1 &f) { clic(f.CMDSucc); }},
        {"Pag. 1", 2, 1, [](MDIForm1 &f) { clic(f.CMDPag[1]); }},
        {"Pag. Preced.", 2, 1, [](MDIForm1 &) { clic(Form(2)->CMDPrec); }},
        {"Ripristina on page 2", 2, 2, [](MDIForm1 &f) { clic(f.CMDRipristina); }},
        {"Ultimo", 2, 2, [](MDIForm1 &f) { clic(f.CMDUltimo); }},
    };
    int volta = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.comando);
        apriPagina(c.da);
        PaginaScheda *pagina = Form(c.da);
        const QString titolo = pagina->windowTitle();
        const int prima = errori();
        {
            const auto altro = blocca();
            prova::AtteseContate attese(*ConnessioneDati);
            c.premi(p.finestra());
            EXPECT_EQ(errori(), prima + 1);
            EXPECT_EQ(attese.attese(), 1);
        }
        // The page shown before, the same form, as it was.
        mostrata(c.da);
        ASSERT_EQ(Form(c.da), pagina);
        EXPECT_EQ(pagina->windowTitle(), titolo);

        // Free again: an edit and "Salva" write into the sheet, and the
        // command goes where it goes, saying nothing.
        const auto &[box, colonna] = boxDi[c.da];
        const QString scritto = QStringLiteral("PROVA %1").arg(++volta);
        prova::scrivi(campo(box), scritto);
        clic(p.finestra().CMDSalva);
        EXPECT_EQ(salvato(1, colonna.toLatin1().constData()).toText(), scritto);
        EXPECT_EQ(PaginaModificata, 0);
        c.premi(p.finestra());
        mostrata(c.dopo);
        EXPECT_EQ(errori(), prima + 1);
    }
    EXPECT_EQ(domandeSalva(), 0);
}

// A command whose save question was answered No, and which the lock then
// stops: the page shown keeps the sheet as last read or saved, nothing
// read again, the flag at 0; a later edit and "Salva" write that edit
// alone, never the one refused.
TEST_F(PaginaNonCaricata, EditsAnsweredNoAreGoneWhenTheCommandFailsAndNoSaveWritesThem)
{
    const struct
    {
        const char *comando;
        Pressione premi; // with the file locked, after the question is scripted
        Pressione primaDelBlocco = [](MDIForm1 &) {};
    } casi[] = {{"a pick in the sheet list",
                 [](MDIForm1 &) {
                     prova::scegliAperto(qobject_cast<Form1 *>(Form(1))->CMBDenominazione, 0);
                 },
                 [](MDIForm1 &) {
                     prova::apriElenco(qobject_cast<Form1 *>(Form(1))->CMBDenominazione);
                 }},
                {"Pag. 3", [](MDIForm1 &f) { clic(f.CMDPag[3]); }},
                {"Pag. Succes.", [](MDIForm1 &) { clic(Form(1)->CMDSucces); }},
                {"Precedente", [](MDIForm1 &f) { clic(f.CMDPrec); }},
                {"Nuovo", [this](MDIForm1 &f) {
                     p.dialoghi.digita(QStringLiteral("mai aggiunta"));
                     clic(f.CMDNuovo);
                 }}};
    avvia({QStringLiteral("INSERT INTO Dati (denominazione) VALUES ('ALTRA')"),
           QStringLiteral("INSERT INTO Dati (denominazione, cognome, nome, partita_iva, "
                          "capitale_sociale) VALUES ('COOP', 'ROSSI', 'MARIO', '01234567890', "
                          "9600)")});
    ASSERT_EQ(IdRecord.integer(), 2);
    Form1 *pagina = qobject_cast<Form1 *>(Form(1));
    ASSERT_NE(pagina, nullptr);
    // The page saved as read first: the columns it shows as defaults stored so.
    clic(p.finestra().CMDSalva);
    const auto altraPrima = rigaSalvata(1);
    auto attesa = rigaSalvata(2);
    ASSERT_EQ(attesa.value(QStringLiteral("cognome")), ado::Variant("ROSSI"));
    for (const auto &c : casi) {
        SCOPED_TRACE(c.comando);
        prova::scrivi(campo(QStringLiteral("TXTCognome")), QStringLiteral("verdi"));
        ASSERT_EQ(PaginaModificata, 1);
        c.primaDelBlocco(p.finestra());
        const int prima = errori();
        const int domande = domandeSalva();
        {
            const auto altro = blocca();
            prova::AtteseContate attese(*ConnessioneDati);
            p.dialoghi.rispondi(dlg::vbNo);
            c.premi(p.finestra());
            EXPECT_EQ(domandeSalva(), domande + 1);
            EXPECT_EQ(errori(), prima + 1);
            EXPECT_EQ(attese.attese(), 1);
        }
        // Sheet 2 on page 1, as stored: the refused VERDI gone from the
        // screen and from memory.
        mostrata(1);
        ASSERT_EQ(Form(1), pagina);
        EXPECT_EQ(IdRecord.integer(), 2);
        EXPECT_EQ(pagina->CMBDenominazione->currentText(), QStringLiteral("COOP"));
        EXPECT_EQ(campo(QStringLiteral("TXTCognome"))->text(), QStringLiteral("ROSSI"));
        EXPECT_EQ(RecordScheda()[QStringLiteral("cognome")], ado::Variant("ROSSI"));
        EXPECT_EQ(PaginaModificata, 0);

        // Free again: another box edited and saved; the row holds that
        // edit and every other column as it was.
        const QString nome = QStringLiteral("LUIGI %1").arg(errori());
        prova::scrivi(campo(QStringLiteral("TXTNome")), nome);
        clic(p.finestra().CMDSalva);
        EXPECT_EQ(errori(), prima + 1);
        attesa[QStringLiteral("nome")] = ado::Variant(nome);
        const auto riga = rigaSalvata(2);
        for (auto it = attesa.cbegin(); it != attesa.cend(); ++it)
            EXPECT_EQ(riga.value(it.key()), it.value()) << qPrintable(it.key());
        EXPECT_EQ(riga.size(), attesa.size());
        EXPECT_EQ(rigaSalvata(1), altraPrima);
        EXPECT_EQ(p.chiavi(), (QList<qint64>{1, 2}));
    }
}

// No page is shown when page 1 of the sheet that a delete leaves cannot be
// loaded (the disk failing under that load): the deleted sheet cannot stay
// on screen.
TEST(PaginaNonMostrata, WithNoPageShownTheCommandsThatUseThePageShownDoNothing)
{
    // The read that fails is the first of the load after the delete,
    // wherever that falls: each try starts afresh.
    std::optional<ProgrammaProva> q;
    for (int volta = 1; volta <= 12; ++volta) {
        q.reset();
        q.emplace();
        ASSERT_TRUE(q->conSchede(3).avvia());
        std::unique_ptr<prova::LetturaGuasta> disco;
        q->dialoghi.allaDomanda = [&](const QString &domanda) {
            if (domanda == QStringLiteral("Cancelli record?"))
                disco = std::make_unique<prova::LetturaGuasta>(q->cartella.percorso(FileVarnex),
                                                               volta, true);
        };
        q->dialoghi.rispondi(dlg::vbYes);
        clic(q->finestra().CMDElimina);
        disco.reset();
        q->dialoghi.allaDomanda = nullptr;
        if (q->chiavi() == QList<qint64>{1, 2} && PaginaCorrente == 0)
            break;
    }
    ASSERT_EQ(PaginaCorrente, 0) << "no read after the delete failed alone";
    ProgrammaProva &p = *q;
    const auto mostrata = [&p](int n) { ::mostrata(p.finestra(), n); };
    mostrata(0);
    const auto righe = p.chiavi();
    const struct
    {
        const char *nome;
        Pressione comando;
        QString titolo; // of the one box it shows, empty for none
    } comandi[] = {
        {"Salva", [](MDIForm1 &f) { clic(f.CMDSalva); }, {}},
        {"Ripristina", [](MDIForm1 &f) { clic(f.CMDRipristina); }, {}},
        {"Stampa Pagina", [](MDIForm1 &f) { clic(f.Command1); }, {}},
        {"Validare", [](MDIForm1 &) { validareFormMostrato(); }, {}},
        {"Primo", [](MDIForm1 &f) { clic(f.CMDPrimo); }, {}},
        // No sheet on screen to confirm: no question, nothing deleted.
        {"Elimina", [](MDIForm1 &f) { clic(f.CMDElimina); }, {}},
        // Answered No: no save question before it, nothing printed.
        {"Stampa Scheda Corrente", [](MDIForm1 &f) { f.StampaScheda->trigger(); },
         QStringLiteral("Seleziona Stampante Predefinita")},
        // The sheet has no company data: its check stops the export.
        {"Esporta Scheda Corrente", [](MDIForm1 &f) { f.EsposrtaScheda->trigger(); },
         QStringLiteral("Dati indispensabili per l'esportazione (vedi Help)")},
    };
    for (const auto &c : comandi) {
        SCOPED_TRACE(c.nome);
        const qsizetype prima = p.dialoghi.mostrati.size();
        p.dialoghi.rispondi(dlg::vbNo);
        c.comando(p.finestra());
        // Nothing reported, nothing written, no page opened.
        ASSERT_EQ(p.dialoghi.mostrati.size(), prima + (c.titolo.isEmpty() ? 0 : 1));
        if (!c.titolo.isEmpty()) {
            EXPECT_EQ(p.dialoghi.mostrati.last().titolo, c.titolo);
        }
        EXPECT_EQ(p.chiavi(), righe);
        mostrata(0);
        p.dialoghi.risposte.clear();
    }
    clic(p.finestra().CMDPag[4]);
    mostrata(4);
    // The sheet "Primo" moved to, with nothing shown.
    EXPECT_EQ(Form(4)->windowTitle(), QStringLiteral("Pagina 4 - SCHEDA 1"));
}

} // namespace
