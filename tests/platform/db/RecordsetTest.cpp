// The record layer on real keyed files: connections, the reference SQL texts,
// navigation and editing of "Dati", conversions into the column types.

#include "CartellaProva.h"
#include "ContaIstruzioni.h"
#include "Guasti.h"

#include "core/Archivio.h"
#include "core/ColonneDati.h"
#include "core/FileDati.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <sqlite3.h>
#include <vector>

using namespace ado;
using prova::erroreDi;
using scheda::FileEsporta;
using scheda::FileIdentifica;
using scheda::FileVarnex;
using scheda::PasswordEsporta;
using scheda::PasswordIdentifica;
using scheda::PasswordVarnex;

namespace {

// Every recordset in these tests is opened through the program's own call. `source` is either a
// table name such as "Dati" or an SQL text.
std::unique_ptr<Recordset> apri(Connection &c, const QString &source)
{
    return scheda::apriRecordset(source, c); // opened as the program opens every recordset
}

// One value read straight from the file, past the recordset.
QString leggiGrezzo(Connection &c, const QString &sql)
{
    // The value comes straight from the engine, past any rows the recordset holds. It returns
    // "<errore>" if the SQL does not prepare, "<nessuna riga>" if there is no row, "<null>" for
    // NULL, and otherwise the first column of the first row as text, for example "0" for a count
    // of nothing.
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(c.handle(), sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
        return QStringLiteral("<errore>");
    QString out = QStringLiteral("<nessuna riga>");
    if (sqlite3_step(s) == SQLITE_ROW)
        out = sqlite3_column_type(s, 0) == SQLITE_NULL
                  ? QStringLiteral("<null>")
                  : QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return out;
}

// The keys really in the file, in ascending order, to compare with what the recordset walks
// through.
std::vector<std::int64_t> chiaviNelFile(Connection &c)
{
    std::vector<std::int64_t> out;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(c.handle(), "SELECT id_scheda FROM Dati ORDER BY id_scheda", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        out.push_back(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    return out;
}

// Column 0 of every row from the current one to EOF.
std::vector<QString> finoAllaFine(Recordset &rs, int colonna = 0)
{
    // It starts where the recordset stands, without MoveFirst, so the caller chooses the start.
    // The recordset is left at EOF.
    std::vector<QString> out;
    while (!rs.isEOF()) {
        out.push_back(rs.Fields(colonna).Value().toText());
        rs.MoveNext();
    }
    return out;
}

// Unlike finoAllaFine it starts with MoveFirst, which makes a dynamic recordset see rows added or
// removed elsewhere. It ends at EOF.
std::vector<std::int64_t> chiavi(Recordset &rs)
{
    std::vector<std::int64_t> out;
    rs.MoveFirst();
    while (!rs.isEOF()) {
        out.push_back(rs.Fields(0).Value().integer());
        rs.MoveNext();
    }
    return out;
}

// A program folder with n sheets and RsDati-like recordset on them.
class Dati : public ::testing::Test
{
protected:
    // prepara(0) opens on the folder as it is, for tests that first change the file themselves.
    void prepara(int schede)
    {
        if (schede > 0)
            cartella.aggiungiSchede(schede);
        conn = connetti(cartella.percorso(FileVarnex), PasswordVarnex);
        rs = apri(*conn, QStringLiteral("Dati"));
    }
    // The key of the current row. At BOF, at EOF or on a deleted row the read raises an error, so
    // callers check the position first.
    std::int64_t chiave() { return rs->Fields(0).Value().integer(); }

    // Declared before conn and rs, so it is destroyed after them: the recordset goes first, then
    // the connection, then the folder.
    CartellaProva cartella;
    std::unique_ptr<Connection> conn;
    std::unique_ptr<Recordset> rs;
};

} // namespace

// --- Connection ------------------------------------------------------------

TEST(Connessione, PropertyNamesIgnoreCaseAndCloseIsIdempotent)
{
    // Property names are matched ignoring case, and a second Close of either object raises
    // nothing.
    CartellaProva cartella;
    Connection c;
    c.setProperty(QStringLiteral("data source"), cartella.percorso(FileVarnex));
    c.setProperty(QStringLiteral("JET OLEDB:DATABASE PASSWORD"), PasswordVarnex);
    EXPECT_EQ(c.property(QStringLiteral("Data Source")), cartella.percorso(FileVarnex));
    EXPECT_EQ(c.property(QStringLiteral("Jet OLEDB:Database Password")), PasswordVarnex);
    c.Open();
    EXPECT_TRUE(c.isOpen());
    auto rs = apri(c, QStringLiteral("Dati"));
    rs->Close();
    rs->Close();
    // A closed recordset refuses navigation with ObjectClosed.
    EXPECT_EQ(erroreDi([&] { rs->MoveFirst(); }), err::ObjectClosed);
    c.Close();
    c.Close();
    EXPECT_FALSE(c.isOpen());
    // The handle of a closed connection is refused in the same way.
    EXPECT_EQ(erroreDi([&] { c.handle(); }), err::ObjectClosed);
    c.Open(); // the same object opens again
    EXPECT_TRUE(c.isOpen());
}

TEST(Connessione, FailedOpensNameTheFileAndCreateNothing)
{
    CartellaProva cartella;
    const struct
    {
        const char *caso;
        QString file;
        QString password;
        long numero;
    } casi[] = {
        {"missing file", cartella.percorso(QStringLiteral("Nessuno.mdb")), PasswordVarnex,
         err::FileNotFound},
        {"folder instead of file", cartella.cartella(), PasswordVarnex, err::NotAFile},
        {"wrong password", cartella.percorso(FileVarnex), QStringLiteral("tervolK"),
         err::BadPassword},
        {"no password", cartella.percorso(FileVarnex), QString(), err::BadPassword},
        {"another file's password", cartella.percorso(FileIdentifica), PasswordEsporta,
         err::BadPassword},
    };
    // Each bad open is tried on a new Connection.
    for (const auto &c : casi) {
        // Taken before the open, so a missing file must still be missing afterwards.
        const bool cera = QFile::exists(c.file);
        Connection conn;
        conn.setProperty(QStringLiteral("Data Source"), c.file);
        conn.setProperty(QStringLiteral("Jet OLEDB:Database Password"), c.password);
        try {
            conn.Open();
            // Reached only when the open succeeded, which counts as a failure of the case.
            ADD_FAILURE() << c.caso;
        } catch (const Error &e) {
            EXPECT_EQ(e.number(), c.numero) << c.caso;
            EXPECT_TRUE(e.description().contains(c.file)) << c.caso << ": " << e.what();
        }
        EXPECT_FALSE(conn.isOpen()) << c.caso;
        // A failed open creates no file, and the object stays closed.
        EXPECT_EQ(QFile::exists(c.file), cera) << c.caso;
    }
    // A failed open left the right file as it was.
    EXPECT_NO_THROW(connetti(cartella.percorso(FileVarnex), PasswordVarnex));
}

// The identification file has no Dati table. Opening it gives NoSuchTable, and the text names both
// the table and the file. An SQL text on a table that does not exist gives SqlFailed and names
// that table.
TEST(Connessione, MissingTableOrBadSqlNamesWhatIsMissing)
{
    CartellaProva cartella;
    auto c = connetti(cartella.percorso(FileIdentifica), PasswordIdentifica);
    const struct
    {
        QString source;
        long numero;
        QStringList nomina;
    } casi[] = {
        {QStringLiteral("Dati"),
         err::NoSuchTable,
         {QStringLiteral("Dati"), cartella.percorso(FileIdentifica)}},
        {QStringLiteral("SELECT * FROM comuni_vecchi ORDER BY descrizione "),
         err::SqlFailed,
         {QStringLiteral("comuni_vecchi")}},
    };
    for (const auto &caso : casi) {
        // Built by hand, with Source and ActiveConnection, so the error comes from Open itself.
        Recordset rs;
        rs.Source = caso.source;
        rs.ActiveConnection = c.get();
        try {
            rs.Open();
            ADD_FAILURE() << caso.source.toStdString();
        } catch (const Error &e) {
            EXPECT_EQ(e.number(), caso.numero) << e.what();
            for (const QString &n : caso.nomina)
                EXPECT_TRUE(e.description().contains(n)) << e.what();
        }
        EXPECT_FALSE(rs.isOpen());
    }
}

// WAL mode is set on purpose first. Opening the file must put it back on a delete journal, so that
// after Close the file stands alone without -wal or -shm files. A plain copy then carries the
// saved row with its apostrophes, its date and its number.
TEST(Connessione, ExportFileCopiedAfterCloseOpensAndHoldsTheRow)
{
    CartellaProva cartella;
    const QString esporta = cartella.percorso(FileEsporta);
    // Even a file left in write-ahead mode is put back on a rollback journal.
    cartella.esegui(FileEsporta, PasswordEsporta, QStringLiteral("PRAGMA journal_mode = WAL"));
    auto c = connetti(esporta, PasswordEsporta);
    {
        auto modo = apri(*c, QStringLiteral("PRAGMA journal_mode"));
        EXPECT_EQ(modo->Fields(0).Value().toText(), QStringLiteral("delete"));
    }
    auto rs = apri(*c, QStringLiteral("Dati"));
    rs->MoveFirst();
    rs->Fields(QStringLiteral("denominazione"))
        .setValue(QStringLiteral("L'OFFICINA DI SANT'ELPIDIO SRL"));
    // A year-1000 date and an Italian-formatted number ("1.234,5" means 1234.5) are written as
    // text and read back below as a QDate and a double.
    rs->Fields(QStringLiteral("nato")).setValue(QStringLiteral("01/01/1000"));
    rs->Fields(QStringLiteral("a2")).setValue(QStringLiteral("1.234,5"));
    rs->Update();
    rs->Close();
    c->Close();
    // After Close no side file may remain; otherwise a copy of the single file could miss changes.
    for (const char *resto : {"-journal", "-wal", "-shm"})
        EXPECT_FALSE(QFile::exists(esporta + QLatin1String(resto))) << resto;

    const QString copia = QDir(cartella.cartella()).filePath(QStringLiteral("Copia.mdb"));
    ASSERT_TRUE(QFile::copy(esporta, copia));
    // The copy keeps its own key, so the program's main password does not open it.
    EXPECT_EQ(erroreDi([&] { connetti(copia, PasswordVarnex); }), err::BadPassword);
    auto cc = connetti(copia, PasswordEsporta);
    auto letto = apri(*cc, QStringLiteral("Dati"));
    ASSERT_EQ(letto->RecordCount(), 1);
    EXPECT_EQ(letto->Fields(QStringLiteral("denominazione")).Value().toText(),
              QStringLiteral("L'OFFICINA DI SANT'ELPIDIO SRL"));
    EXPECT_EQ(letto->Fields(QStringLiteral("nato")).Value().date(), QDate(1000, 1, 1));
    EXPECT_DOUBLE_EQ(letto->Fields(QStringLiteral("a2")).Value().real(), 1234.5);
}

// --- The reference SQL texts --------------------------------------------------

TEST(Riferimento, TheProgramsSqlTextsOpenReadOnly)
{
    // The exact texts are compared, trailing space included. The region text is only checked for
    // its length of 160 and its ending.
    EXPECT_EQ(scheda::SqlComune, QStringLiteral("SELECT * FROM comune ORDER BY descrizione "));
    EXPECT_EQ(scheda::SqlAteco, QStringLiteral("SELECT * FROM ateco_2002 ORDER BY codice_istat "));
    EXPECT_EQ(scheda::sqlComuneRegione().size(), 160);
    EXPECT_TRUE(scheda::sqlComuneRegione().endsWith(QStringLiteral(" ORDER BY descrizione ")));

    CartellaProva cartella;
    // Three codes are inserted out of order, so only the ORDER BY can give the sorted result
    // below.
    cartella.esegui(FileIdentifica, PasswordIdentifica,
                    QStringLiteral(
                        "DELETE FROM ateco_2002;"
                        "INSERT INTO ateco_2002 VALUES ('15.11.0', 'Produzione di carne');"
                        "INSERT INTO ateco_2002 VALUES ('01.11.1', 'Coltivazione di cereali');"
                        "INSERT INTO ateco_2002 VALUES ('01.11.2', 'Coltivazione di semi');"));
    auto c = connetti(cartella.percorso(FileIdentifica), PasswordIdentifica);
    auto ateco = apri(*c, scheda::SqlAteco);
    ASSERT_EQ(ateco->FieldsCount(), 2);
    EXPECT_EQ(ateco->Fields(1).Name(), QStringLiteral("descrizione"));
    // Codes compare as text: "01.11.1" < "01.11.2" < "15.11.0".
    EXPECT_EQ(finoAllaFine(*ateco), (std::vector<QString>{"01.11.1", "01.11.2", "15.11.0"}));

    // The municipality list is read-only: setting a field, AddNew, Update and Delete all raise
    // ReadOnly.
    auto comune = apri(*c, scheda::SqlComune);
    ASSERT_EQ(comune->FieldsCount(), 3);
    comune->MoveFirst();
    const struct
    {
        const char *caso;
        std::function<void()> op;
    } vietate[] = {
        {"setValue",
         [&] { comune->Fields(QStringLiteral("CAP")).setValue(QStringLiteral("00000")); }},
        {"AddNew", [&] { comune->AddNew(); }},
        {"Update", [&] { comune->Update(); }},
        {"Delete", [&] { comune->Delete(1); }},
    };
    for (const auto &v : vietate)
        EXPECT_EQ(erroreDi(v.op), err::ReadOnly) << v.caso;
    // Read past the recordset: no row took the CAP that the refused setValue tried to write.
    EXPECT_EQ(leggiGrezzo(*c, QStringLiteral("SELECT count(*) FROM comune WHERE cap = '00000'")),
              QStringLiteral("0"));
}

// Traced on the list: "LA SPEZIA" comes before "LAPEDONA" because the blank counts; "L'AQUILA"
// comes after "LAPEDONA" because, with the apostrophe skipped, "LAQ" > "LAP". "agugliano" falls
// between ACQUASANTA and ANCONA because case is ignored at first, and CANTU precedes CANTÙ only
// because the accent breaks the tie.
TEST(Riferimento, MunicipalitiesSortAsAnItalianReaderExpects)
{
    // Case and accents count only between names otherwise equal; apostrophes
    // and hyphens are skipped in the first pass, blanks are not.
    const std::vector<std::pair<QString, QString>> ordine = {
        {QStringLiteral("ACQUASANTA TERME"), QStringLiteral("AP")},
        {QStringLiteral("agugliano"), QStringLiteral("AN")},
        {QStringLiteral("ANCONA"), QStringLiteral("AN")},
        {QStringLiteral("CANTU"), QStringLiteral("CO")},
        {QStringLiteral("CANTÙ"), QStringLiteral("CO")},
        {QStringLiteral("ÉGNA"), QStringLiteral("BZ")}, // an accented initial sorts with its letter
        {QStringLiteral("FORLÌ"), QStringLiteral("FC")},
        {QStringLiteral("FORLI DEL SANNIO"), QStringLiteral("IS")},
        {QStringLiteral("FORLIMPOPOLI"), QStringLiteral("FC")},
        {QStringLiteral("LA SPEZIA"), QStringLiteral("SP")},
        {QStringLiteral("LAPEDONA"), QStringLiteral("FM")},
        {QStringLiteral("L'AQUILA"), QStringLiteral("AQ")},
        {QStringLiteral("LORETO"), QStringLiteral("AN")},
        {QStringLiteral("SANTA VITTORIA IN MATENANO"), QStringLiteral("FM")},
        {QStringLiteral("SANT'ANGELO IN VADO"), QStringLiteral("PU")},
        {QStringLiteral("SANT'ELPIDIO A MARE"), QStringLiteral("FM")},
        {QStringLiteral("SANT’ELPIDIO MORICO"),
         QStringLiteral("FM")}, // typed with a typographic apostrophe
        {QStringLiteral("SANTO STEFANO DI CADORE"), QStringLiteral("BL")},
        {QStringLiteral("SASSOFERRATO"), QStringLiteral("AN")},
        {QStringLiteral("URBINO"), QStringLiteral("PU")},
    };
    CartellaProva cartella;
    // Every row of the table is replaced by the list below, each row with its province and CAP
    // "00000".
    QString sql = QStringLiteral("DELETE FROM comune;");
    // Stored in reverse, so that no order of insertion can pass for sorting.
    for (auto it = ordine.rbegin(); it != ordine.rend(); ++it) {
        QString nome = it->first;
        // A straight apostrophe is doubled to fit in the SQL literal, so "SANT'ANGELO" becomes
        // "SANT''ANGELO". The typographic apostrophe is not a quote in SQL and is left as it is.
        nome.replace(QLatin1Char('\''), QStringLiteral("''"));
        sql += QStringLiteral("INSERT INTO comune VALUES ('%1', '%2', '00000');")
                   .arg(nome, it->second);
    }
    cartella.esegui(FileIdentifica, PasswordIdentifica, sql);

    // `tutti` is the expected order of the whole list. Its indexes also check compareItalian
    // below: -1, 0 or 1 exactly as i < j, i == j or i > j, so two different names never compare
    // equal, CANTU and CANTÙ included.
    std::vector<QString> tutti, regione;
    for (const auto &[nome, prov] : ordine) {
        tutti.push_back(nome);
        // The region's list keeps only the names whose province is in ProvinceRegione, still in
        // the same order.
        if (scheda::ProvinceRegione.contains(prov))
            regione.push_back(nome);
    }

    auto c = connetti(cartella.percorso(FileIdentifica), PasswordIdentifica);
    auto comune = apri(*c, scheda::SqlComune);
    // A second recordset on the same text, read by explicit column 0, must give the same order as
    // the first.
    auto comune2 = apri(*c, scheda::SqlComune);
    auto perRegione = apri(*c, scheda::sqlComuneRegione());
    EXPECT_EQ(finoAllaFine(*comune), tutti);
    EXPECT_EQ(finoAllaFine(*comune2, 0), tutti);
    EXPECT_EQ(finoAllaFine(*perRegione), regione);
    // The other columns travel with the name.
    perRegione->MoveFirst();
    // The first name of the region's list carries its own province, "AP", so the sort moved whole
    // rows, not only the names.
    EXPECT_EQ(perRegione->Fields(QStringLiteral("ID_PROVINCIA")).Value().toText(),
              QStringLiteral("AP"));

    // The comparison itself is a strict order: equal only to itself.
    for (std::size_t i = 0; i < tutti.size(); ++i)
        for (std::size_t j = 0; j < tutti.size(); ++j)
            EXPECT_EQ(compareItalian(tutti[i], tutti[j]), i < j ? -1 : (i > j ? 1 : 0))
                << tutti[i].toStdString() << " | " << tutti[j].toStdString();
}

TEST(Riferimento, TheWholeMunicipalityListComesSorted)
{
    // The file comes with the program's full list; nothing is replaced here.
    CartellaProva cartella; // the program's own list, homonyms of other provinces included
    auto c = connetti(cartella.percorso(FileIdentifica), PasswordIdentifica);
    auto comune = apri(*c, scheda::SqlComune);
    const std::vector<QString> nomi = finoAllaFine(*comune);
    // The rows walked, RecordCount and the engine's own count all agree.
    EXPECT_EQ(long(nomi.size()), comune->RecordCount());
    EXPECT_EQ(leggiGrezzo(*c, QStringLiteral("SELECT count(*) FROM comune")),
              QString::number(nomi.size()));
    // Only adjacent pairs are checked, and with <= 0, because homonyms in different provinces
    // compare equal.
    for (std::size_t i = 1; i < nomi.size(); ++i)
        EXPECT_LE(compareItalian(nomi[i - 1], nomi[i]), 0)
            << nomi[i - 1].toStdString() << " | " << nomi[i].toStdString();
}

// A clone runs no query of its own. It shares the rows already read, starts on the first row
// wherever the original stands, and moves on its own.
TEST(Riferimento, ACloneSharesTheRowsReadAndMovesOnItsOwn)
{
    CartellaProva cartella;
    auto c = connetti(cartella.percorso(FileIdentifica), PasswordIdentifica);
    auto comune = apri(*c, scheda::SqlComune);
    comune->Move(5);
    std::unique_ptr<Recordset> clone;
    {
        // ContaIstruzioni records the statements run on the connection while it lives, so only
        // Clone is measured.
        ContaIstruzioni conta(*c);
        clone = comune->Clone();
        EXPECT_TRUE(conta.istruzioni.isEmpty())
            << "no second query: " << conta.istruzioni.join(" | ").toStdString();
    }
    EXPECT_EQ(clone->Source, comune->Source);
    EXPECT_EQ(clone->CursorType, ado::adOpenDynamic);
    EXPECT_EQ(clone->LockType, ado::adLockPessimistic);
    EXPECT_EQ(clone->RecordCount(), comune->RecordCount());
    EXPECT_FALSE(clone->isBOF()) << "a clone stands on the first row";
    const std::vector<QString> dalClone = finoAllaFine(*clone);
    EXPECT_EQ(long(dalClone.size()), comune->RecordCount());
    // The original still stands on its sixth row (index 5) after the clone has walked to EOF.
    EXPECT_EQ(comune->Fields(0).Value().toText(), dalClone[5])
        << "the first recordset did not move";
    comune->MoveFirst();
    EXPECT_EQ(finoAllaFine(*comune), dalClone);
    // A clone of a read-only source is read-only too.
    EXPECT_EQ(erroreDi([&] {
                  clone->MoveFirst();
                  clone->Fields(0).setValue(QStringLiteral("X"));
              }),
              err::ReadOnly);

    // Either one closed, the other keeps the rows; a closed one clones nothing.
    comune->Close();
    // The original is closed, yet the clone still reads its rows. A clone of the clone taken
    // before the clone closes keeps all the rows too.
    clone->MoveLast();
    EXPECT_EQ(clone->Fields(0).Value().toText(), dalClone.back());
    EXPECT_EQ(erroreDi([&] { comune->Clone(); }), err::ObjectClosed);
    auto nipote = clone->Clone();
    clone->Close();
    EXPECT_EQ(finoAllaFine(*nipote), dalClone);

    // A table recordset's clone is a cursor of its own on the same table,
    // dynamic like it.
    CartellaProva dati;
    // On a table the clone is its own dynamic cursor: it starts on key 1 while rs stands on key 3.
    dati.aggiungiSchede(3);
    auto cd = connetti(dati.percorso(FileVarnex), PasswordVarnex);
    auto rs = apri(*cd, QStringLiteral("Dati"));
    rs->MoveLast();
    auto rs2 = rs->Clone();
    EXPECT_EQ(rs2->Fields(0).Value().integer(), 1);
    // The clone adds key 4 and stays on it. rs finds it at its next MoveLast because the cursor is
    // dynamic.
    rs2->AddNew();
    rs2->Update();
    rs->MoveLast();
    EXPECT_EQ(rs->Fields(0).Value().integer(), 4);
    EXPECT_EQ(rs2->Fields(0).Value().integer(), 4);
}

// --- Navigation on "Dati" ------------------------------------------------------

TEST(Navigazione, NoCurrentRecordExactlyWhereAdoRaisesIt)
{
    // The enum's values index `atteso` below, so the order empty, BOF, EOF, deleted must match the
    // order of its four columns.
    enum Stato { Vuoto, Bof, Eof, Eliminato };
    const struct
    {
        const char *nome;
        Stato stato;
        bool bof, eof;
    } situazioni[] = {
        {"empty", Vuoto, true, true},
        {"BOF", Bof, true, false},
        {"EOF", Eof, false, true},
        {"deleted row", Eliminato, false, false},
    };
    // Expected error per situation: empty, BOF, EOF, deleted row.
    const struct
    {
        const char *nome;
        std::function<void(Recordset &)> op;
        // 0 means the operation raises nothing in that situation.
        long atteso[4];
    } operazioni[] = {
        {"MoveFirst", [](Recordset &r) { r.MoveFirst(); }, {3021, 0, 0, 0}},
        {"MoveLast", [](Recordset &r) { r.MoveLast(); }, {3021, 0, 0, 0}},
        {"MoveNext", [](Recordset &r) { r.MoveNext(); }, {3021, 0, 3021, 0}},
        {"MovePrevious", [](Recordset &r) { r.MovePrevious(); }, {3021, 3021, 0, 0}},
        {"Move 1", [](Recordset &r) { r.Move(1); }, {3021, 0, 3021, 0}},
        {"Move -1", [](Recordset &r) { r.Move(-1); }, {3021, 3021, 0, 0}},
        {"read key", [](Recordset &r) { r.Fields(0).Value(); }, {3021, 3021, 3021, 3021}},
        {"read field",
         [](Recordset &r) { r.Fields(QStringLiteral("denominazione")).Value(); },
         {3021, 3021, 3021, 3021}},
        {"write field",
         [](Recordset &r) { r.Fields(QStringLiteral("denominazione")).setValue("X"); },
         {3021, 3021, 3021, 3021}},
        {"Delete", [](Recordset &r) { r.Delete(1); }, {3021, 3021, 3021, 3021}},
        {"Update", [](Recordset &r) { r.Update(); }, {0, 0, 0, 0}},
    };
    for (const auto &s : situazioni) {
        CartellaProva cartella;
        // 20 rows are enough for the deleted-row situation, which deletes one row for each of the
        // 11 operations.
        if (s.stato != Vuoto)
            cartella.aggiungiSchede(20);
        auto c = connetti(cartella.percorso(FileVarnex), PasswordVarnex);
        for (const auto &o : operazioni) {
            // A new recordset for each operation, so each starts from the situation and not from
            // what the previous operation left.
            auto rs = apri(*c, QStringLiteral("Dati"));
            switch (s.stato) {
            case Vuoto:
                break;
            case Bof:
                rs->MoveFirst();
                rs->MovePrevious();
                break;
            case Eof:
                rs->MoveLast();
                rs->MoveNext();
                break;
            // MoveFirst and Move(3) reach the fourth row. Deleting it leaves the cursor on a row
            // that no longer exists: neither BOF nor EOF.
            case Eliminato:
                rs->MoveFirst();
                rs->Move(3);
                rs->Delete(1);
                break;
            }
            EXPECT_EQ(rs->isBOF(), s.bof) << s.nome;
            EXPECT_EQ(rs->isEOF(), s.eof) << s.nome;
            EXPECT_EQ(erroreDi([&] { o.op(*rs); }), o.atteso[s.stato])
                << o.nome << " on " << s.nome;
        }
    }
}

// Five rows, keys 1 to 5, walked forward to EOF and back to BOF, with each end leading back onto
// the nearest row.
TEST_F(Dati, WalksBothWaysAndStopsAtTheEnds)
{
    prepara(5);
    EXPECT_FALSE(rs->isBOF());
    EXPECT_EQ(chiave(), 1) << "an opened recordset stands on its first row";
    std::vector<std::int64_t> avanti, indietro;
    while (!rs->isEOF()) {
        avanti.push_back(chiave());
        rs->MoveNext();
    }
    EXPECT_FALSE(rs->isBOF());
    rs->MovePrevious();
    EXPECT_EQ(chiave(), 5) << "MovePrevious from EOF comes back on the last row";
    while (!rs->isBOF()) {
        indietro.push_back(chiave());
        rs->MovePrevious();
    }
    EXPECT_FALSE(rs->isEOF());
    EXPECT_EQ(avanti, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(indietro, (std::vector<std::int64_t>{5, 4, 3, 2, 1}));
    rs->MoveNext();
    EXPECT_EQ(chiave(), 1) << "MoveNext from BOF comes back on the first row";

    // Move n: by steps from the first row, past either end onto BOF/EOF.
    const struct
    {
        // Positions count from the first row. For example, {5, -2, 4} goes from key 1 by 5 onto
        // EOF (one past key 5) and then back 2 onto key 4. {2, -3, -1} goes onto key 3 and then
        // back 3 onto BOF, and {9, 0, 0} stops at EOF.
        long daPrimo, poi;
        std::int64_t attesa; // 0: EOF, -1: BOF
    } salti[] = {{0, 0, 1},  {4, 0, 5},   {5, 0, 0},   {9, 0, 0}, {5, -2, 4},
                 {2, -2, 1}, {2, -3, -1}, {1, -9, -1}, {4, -4, 1}};
    for (const auto &s : salti) {
        rs->MoveFirst();
        rs->Move(s.daPrimo);
        rs->Move(s.poi);
        EXPECT_EQ(rs->isEOF(), s.attesa == 0) << s.daPrimo << " " << s.poi;
        EXPECT_EQ(rs->isBOF(), s.attesa == -1) << s.daPrimo << " " << s.poi;
        if (s.attesa > 0) {
            EXPECT_EQ(chiave(), s.attesa) << s.daPrimo << " " << s.poi;
        }
    }
}

// With keys 2, 3, 7 and 12 gone, a row's place no longer equals its key: key 8 is at place 4,
// after 1, 4, 5 and 6. The place found by walking must lead back to the same row through MoveFirst
// and Move.
TEST_F(Dati, ARowsPlaceInTheOrderLeadsBackToIt)
{
    cartella.aggiungiSchede(12);
    cartella.esegui(FileVarnex, PasswordVarnex,
                    QStringLiteral("DELETE FROM Dati WHERE id_scheda IN (2, 3, 7, 12)"));
    prepara(0);
    const std::vector<std::int64_t> nelFile = chiaviNelFile(*conn);
    ASSERT_EQ(nelFile, (std::vector<std::int64_t>{1, 4, 5, 6, 8, 9, 10, 11}));
    EXPECT_EQ(chiavi(*rs), nelFile) << "ascending key order";
    for (const std::int64_t cercata : nelFile) {
        // As the program seeks: MoveFirst, then MoveNext until Fields(0) matches.
        long posizione = 0;
        rs->MoveFirst();
        // The key is compared loosely with an integer Variant, as the program compares it.
        while (!rs->isEOF() && !rs->Fields(0).Value().looselyEquals(Variant(cercata))) {
            rs->MoveNext();
            ++posizione;
        }
        ASSERT_FALSE(rs->isEOF());
        // MoveLast first, so that Move counts from MoveFirst and not from where the search
        // stopped.
        rs->MoveLast();
        rs->MoveFirst();
        rs->Move(posizione);
        EXPECT_EQ(chiave(), cercata) << posizione;
        // The names come from aggiungiSchede and follow the key, so the right row is matched by
        // its name as well.
        EXPECT_EQ(rs->Fields(QStringLiteral("denominazione")).Value().toText(),
                  QStringLiteral("SCHEDA %1").arg(cercata));
    }
}

// --- Fields ------------------------------------------------------------------

TEST_F(Dati, FieldsByPositionAndByNameInAnyCase)
{
    prepara(1);
    // Position 0 is the key. The NumeroColonne data columns follow in the order of colonneDati, so
    // data column i is recordset position i + 1.
    ASSERT_EQ(rs->FieldsCount(), scheda::NumeroColonne + 1);
    EXPECT_EQ(rs->Fields(0).Name(), QLatin1String(scheda::ColonnaChiave));
    for (int i = 0; i < scheda::NumeroColonne; ++i)
        EXPECT_EQ(rs->Fields(i + 1).Name(), QLatin1String(scheda::colonneDati()[i].nome));

    const struct
    {
        const char *nome;
        ColumnKind tipo;
    } tipi[] = {{"id_scheda", ColumnKind::Key}, {"nome", ColumnKind::Text},
                {"nato", ColumnKind::Date},     {"a2", ColumnKind::Double},
                {"a25", ColumnKind::Integer32}, {"natura_giuridica", ColumnKind::Integer16}};
    // kindOf takes a recordset position, hence the + 1 on the data index.
    for (const auto &t : tipi)
        EXPECT_EQ(rs->kindOf(scheda::indiceColonna(QLatin1String(t.nome)) + 1), t.tipo) << t.nome;

    // Names match in any case when written and when read, the key's name included.
    rs->Fields(QStringLiteral("Fax_sede")).setValue(QStringLiteral("071 123456"));
    EXPECT_EQ(rs->Fields(QStringLiteral("fax_sede")).Value().toText(),
              QStringLiteral("071 123456"));
    EXPECT_EQ(rs->Fields(QStringLiteral("FAX_SEDE")).Value().toText(),
              QStringLiteral("071 123456"));
    EXPECT_EQ(rs->Fields(QStringLiteral("ID_Scheda")).Value().integer(), 1);
    rs->Update();
    // Update reached the file, as the raw read shows.
    EXPECT_EQ(leggiGrezzo(*conn, QStringLiteral("SELECT fax_sede FROM Dati")),
              QStringLiteral("071 123456"));

    // Only whole names and positions 0 to NumeroColonne are accepted. A prefix, a trailing blank,
    // -1 or one past the last position all give ItemNotFound.
    for (const auto &sbagliato :
         std::vector<std::function<void()>>{[&] { rs->Fields(QStringLiteral("fax")); },
                                            [&] { rs->Fields(QStringLiteral("fax_sede ")); },
                                            [&] { rs->Fields(-1); },
                                            [&] { rs->Fields(scheda::NumeroColonne + 1); }})
        EXPECT_EQ(erroreDi(sbagliato), err::ItemNotFound);
    // Writing the key is refused with ReadOnly.
    EXPECT_EQ(erroreDi([&] { rs->Fields(0).setValue(99); }), err::ReadOnly)
        << "the key is the database's";
}

TEST_F(Dati, NullIsKeptApartFromEmptyText)
{
    prepara(1);
    rs->Fields(QStringLiteral("nome")).setValue(QStringLiteral("MARIO"));
    rs->Update();
    rs->AddNew();
    rs->Fields(QStringLiteral("denominazione")).setValue(QStringLiteral(""));
    rs->Fields(QStringLiteral("cognome")).setValue(QStringLiteral("ROSSI"));
    rs->Update();
    rs->MoveFirst();
    // The first row had "MARIO" saved. Null written over it must come back as Null, not as empty
    // text.
    rs->Fields(QStringLiteral("nome")).setValue(Variant::null());
    rs->Update();

    rs->MoveFirst();
    EXPECT_TRUE(rs->Fields(QStringLiteral("nome")).Value().isNull()) << "Null written over a value";
    rs->MoveLast();
    const Variant vuoto = rs->Fields(QStringLiteral("denominazione")).Value();
    EXPECT_TRUE(vuoto.isText());
    EXPECT_EQ(vuoto.text(), QString());
    EXPECT_TRUE(rs->Fields(QStringLiteral("nome")).Value().isNull()) << "never written";
    EXPECT_TRUE(rs->Fields(QStringLiteral("nato")).Value().isNull());
    EXPECT_TRUE(rs->Fields(QStringLiteral("a2")).Value().isNull());
    EXPECT_EQ(rs->Fields(QStringLiteral("cognome")).Value().toText(), QStringLiteral("ROSSI"));
    // Raw check on the newest row: denominazione is stored as empty text (quoted '') and nome as
    // NULL.
    EXPECT_EQ(leggiGrezzo(*conn, QStringLiteral("SELECT quote(denominazione) || quote(nome) FROM "
                                                "Dati ORDER BY id_scheda DESC")),
              QStringLiteral("''NULL"));
}

// --- Editing -----------------------------------------------------------------

TEST_F(Dati, AddNewThenUpdateStandsOnANewKeyNeverReused)
{
    prepara(3);
    rs->MoveLast();
    // Key 3, the last key, is deleted before the new row is added.
    rs->Delete(1); // key 3
    rs->AddNew();
    EXPECT_FALSE(rs->isBOF());
    EXPECT_FALSE(rs->isEOF());
    rs->Fields(QStringLiteral("denominazione")).setValue(QStringLiteral("NUOVA"));
    rs->Update();
    // AUTOINCREMENT does not give key 3 again, so the new row gets key 4, and the recordset stays
    // on it after Update.
    EXPECT_EQ(chiave(), 4) << "the new row stays current; key 3 is not given again";
    EXPECT_EQ(rs->Fields(QStringLiteral("denominazione")).Value().toText(),
              QStringLiteral("NUOVA"));
    rs->MoveFirst();
    rs->MoveLast();
    EXPECT_EQ(chiave(), 4);
    EXPECT_EQ(chiaviNelFile(*conn), (std::vector<std::int64_t>{1, 2, 4}));

    // Even a row never filled gets its key, and moving away stores the row.
    rs->AddNew();
    // Moving away from an unsaved AddNew saves it, even empty, as key 5; the next new row is key
    // 6.
    rs->MoveFirst();
    EXPECT_EQ(chiaviNelFile(*conn), (std::vector<std::int64_t>{1, 2, 4, 5}));
    rs->AddNew();
    rs->Update();
    rs->MoveLast();
    EXPECT_EQ(chiave(), 6);
}

TEST_F(Dati, UpdateIsOneStatementOrNone)
{
    prepara(2);
    // Page 2 has exactly 66 columns. Each one is set to the value valoreNull gives it, all pending
    // for a single Update.
    const auto pagina2 = scheda::colonnePagina(2);
    ASSERT_EQ(pagina2.size(), 66u);
    const struct
    {
        const char *caso;
        std::function<void()> prima;
        int istruzioni;
    } casi[] = {
        {"nothing pending", [] {}, 0},
        {"a page of 66 columns",
         [&] {
             for (const scheda::Colonna &col : pagina2)
                 rs->Fields(QLatin1String(col.nome)).setValue(scheda::valoreNull(col));
         },
         1},
        {"a new row with its name",
         [&] {
             rs->AddNew();
             rs->Fields(QStringLiteral("denominazione")).setValue(QStringLiteral("COOP"));
         },
         1},
        {"a deleted row",
         [&] {
             rs->MoveFirst();
             rs->Delete(1);
         },
         0},
    };
    for (const auto &c : casi) {
        // Each case starts from the last row.
        rs->MoveLast();
        c.prima();
        // Only the statements run by this Update are counted. Pending values of 66 columns still
        // make a single statement, and Update after Delete makes none.
        ContaIstruzioni conta(*conn);
        EXPECT_EQ(erroreDi([&] { rs->Update(); }), 0) << c.caso;
        EXPECT_EQ(conta.istruzioni.size(), c.istruzioni)
            << c.caso << ": " << conta.istruzioni.join(" | ").toStdString();
    }
    // The 66-column case stored empty text in prov_sede and zero in a2, not NULL: exactly one row
    // matches.
    EXPECT_EQ(leggiGrezzo(*conn, QStringLiteral(
                                     "SELECT count(*) FROM Dati WHERE prov_sede = '' AND a2 = 0")),
              QStringLiteral("1"));

    // Nothing pending: no statement even on a row gone behind the recordset's back.
    rs->MoveFirst();
    // The rows are removed by another connection. With nothing pending, Update runs nothing and
    // raises nothing.
    cartella.esegui(FileVarnex, PasswordVarnex, QStringLiteral("DELETE FROM Dati"));
    EXPECT_EQ(erroreDi([&] { rs->Update(); }), 0);
}

TEST_F(Dati, DeleteLeavesTheCursorBetweenItsNeighbours)
{
    // Five rows, keys 1..5; delete the row at a place, then move.
    const struct
    {
        long posto;
        const char *mossa;
        std::function<void(Recordset &)> op;
        std::int64_t attesa; // 0: EOF, -1: BOF
    } casi[] = {
        {2, "MoveNext", [](Recordset &r) { r.MoveNext(); }, 4},
        {2, "MovePrevious", [](Recordset &r) { r.MovePrevious(); }, 2},
        {2, "Move 1", [](Recordset &r) { r.Move(1); }, 4},
        {2, "Move 2", [](Recordset &r) { r.Move(2); }, 5},
        {2, "Move -1", [](Recordset &r) { r.Move(-1); }, 2},
        {2, "MoveFirst", [](Recordset &r) { r.MoveFirst(); }, 1},
        {2, "MoveLast", [](Recordset &r) { r.MoveLast(); }, 5},
        {4, "MoveNext", [](Recordset &r) { r.MoveNext(); }, 0},
        {4, "Move 1", [](Recordset &r) { r.Move(1); }, 0},
        {4, "MoveLast", [](Recordset &r) { r.MoveLast(); }, 4},
        {0, "MovePrevious", [](Recordset &r) { r.MovePrevious(); }, -1},
        {0, "Move -1", [](Recordset &r) { r.Move(-1); }, -1},
        {0, "MoveNext", [](Recordset &r) { r.MoveNext(); }, 2},
    };
    // The recordset is opened on an empty table once. Each case refills the file, and MoveFirst
    // makes the dynamic cursor see the new rows.
    prepara(0);
    for (const auto &c : casi) {
        // Keys 1 to 5 are put back for each case, and the key counter is cleared with them.
        cartella.esegui(FileVarnex, PasswordVarnex,
                        QStringLiteral("DELETE FROM Dati; DELETE FROM sqlite_sequence;"
                                       "INSERT INTO Dati (id_scheda) VALUES (1),(2),(3),(4),(5)"));
        rs->MoveFirst();
        rs->Move(c.posto);
        const std::int64_t eliminata = chiave();
        // An edit left pending on the row to be deleted is dropped with it: no row ends up with
        // "PERSO".
        rs->Fields(QStringLiteral("nome")).setValue(QStringLiteral("PERSO"));
        rs->Delete(1);
        EXPECT_EQ(erroreDi([&] { rs->Update(); }), 0) << "Update after Delete does nothing";
        // RecordCount drops at once to four.
        EXPECT_EQ(rs->RecordCount(), 4);
        const auto nelFile = chiaviNelFile(*conn);
        EXPECT_EQ(std::count(nelFile.begin(), nelFile.end(), eliminata), 0);
        // Worked from the table: deleting place 2 (key 3) leaves the cursor between keys 2 and 4,
        // so MoveNext gives 4 and MovePrevious gives 2. Deleting place 4 (key 5) and then MoveLast
        // gives 4. Deleting place 0 (key 1) and then MovePrevious gives BOF.
        EXPECT_EQ(erroreDi([&] { c.op(*rs); }), 0)
            << c.mossa << " after deleting place " << c.posto;
        EXPECT_EQ(rs->isEOF(), c.attesa == 0) << c.mossa << " after deleting place " << c.posto;
        EXPECT_EQ(rs->isBOF(), c.attesa == -1) << c.mossa << " after deleting place " << c.posto;
        if (c.attesa > 0) {
            EXPECT_EQ(chiave(), c.attesa) << c.mossa << " after deleting place " << c.posto;
        }
    }
    EXPECT_EQ(leggiGrezzo(*conn, QStringLiteral("SELECT count(*) FROM Dati WHERE nome = 'PERSO'")),
              QStringLiteral("0"));
}

TEST_F(Dati, DeletingTheOnlyRowThenAddingOneAsTheProgramDoes)
{
    prepara(1);
    // The only row is deleted, leaving an empty recordset at both BOF and EOF.
    rs->Delete(1);
    rs->Update();
    EXPECT_EQ(erroreDi([&] { rs->MoveLast(); }), err::NoCurrentRecord);
    EXPECT_TRUE(rs->isBOF());
    EXPECT_TRUE(rs->isEOF());
    // The program's next step: a new row gets key 2, since key 1 is not given again, and is the
    // only row.
    rs->AddNew();
    rs->Update();
    rs->MoveLast();
    EXPECT_EQ(chiave(), 2);
    EXPECT_EQ(rs->RecordCount(), 1);
}

TEST_F(Dati, TheCursorIsDynamic)
{
    prepara(3);
    // Through the recordset: at once, in key order.
    rs->MoveFirst();
    // Added through the recordset itself, the new row takes key 4. Deleting key 1 then leaves keys
    // 2, 3 and 4.
    rs->MoveNext();
    rs->AddNew();
    rs->Update();
    EXPECT_EQ(rs->RecordCount(), 4);
    rs->MoveFirst();
    rs->Delete(1);
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(chiavi(*rs), (std::vector<std::int64_t>{2, 3, 4}));

    // Behind its back (another connection): MoveFirst and MoveLast see it.
    {
        // Another connection adds key 5 and deletes key 2, its first row. rs sees both at its next
        // MoveFirst or MoveLast: last 5, first 3, count 3.
        auto altra = connetti(cartella.percorso(FileVarnex), PasswordVarnex);
        auto rs2 = apri(*altra, QStringLiteral("Dati"));
        rs2->AddNew();
        rs2->Fields(QStringLiteral("denominazione")).setValue(QStringLiteral("DA FUORI"));
        rs2->Update();
        rs2->MoveFirst();
        rs2->Delete(1); // key 2
    }
    rs->MoveLast();
    EXPECT_EQ(chiave(), 5);
    EXPECT_EQ(rs->Fields(QStringLiteral("denominazione")).Value().toText(),
              QStringLiteral("DA FUORI"));
    rs->MoveFirst();
    EXPECT_EQ(chiave(), 3);
    EXPECT_EQ(rs->RecordCount(), 3);
    // ... and so does another recordset on the same connection.
    auto rs3 = apri(*conn, QStringLiteral("Dati"));
    // The same through a second recordset on this connection: its key 6 appears, and after its
    // deletion the last key is 5 again.
    rs3->AddNew();
    rs3->Update();
    rs->MoveLast();
    EXPECT_EQ(chiave(), 6);
    rs3->Delete(1);
    rs->MoveLast();
    EXPECT_EQ(chiave(), 5);
    // Everything removed behind its back: MoveFirst raises NoCurrentRecord and leaves EOF.
    cartella.esegui(FileVarnex, PasswordVarnex, QStringLiteral("DELETE FROM Dati"));
    EXPECT_EQ(erroreDi([&] { rs->MoveFirst(); }), err::NoCurrentRecord);
    EXPECT_TRUE(rs->isEOF());
}

// The recordset's own writes leave its keys as they are in the file: the
// next MoveFirst does not read them again. Any other change, before or after
// such a write, by another connection or another recordset, reads them again.
TEST_F(Dati, ItsOwnWritesNeedNoFreshReadOfTheKeys)
{
    prepara(3);
    // Counts the statements that read the list of keys again, recognised by their text.
    const auto lettureChiavi = [](const ContaIstruzioni &conta) {
        return conta.istruzioni.filter(QStringLiteral("SELECT \"id_scheda\" FROM")).size();
    };
    rs->MoveFirst();
    {
        // An edit, a new row and a delete done by rs itself must not make it read the keys again:
        // it already knows the result.
        ContaIstruzioni conta(*conn);
        rs->Fields(QStringLiteral("denominazione")).setValue(QStringLiteral("NUOVO NOME"));
        rs->Update();
        rs->MoveFirst();
        rs->AddNew();
        rs->Update();
        rs->MoveLast();
        EXPECT_EQ(chiave(), 4);
        rs->MoveFirst();
        rs->Delete(1);
        rs->MoveFirst();
        EXPECT_EQ(lettureChiavi(conta), 0)
            << conta.istruzioni.join(QLatin1Char('\n')).toStdString();
    }
    // In the end, the keys are 2, 3 and 4 both in the recordset and in the file.
    EXPECT_EQ(chiavi(*rs), (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(chiavi(*rs), chiaviNelFile(*conn));

    // Writes through a connection of the folder's own, outside conn.
    const auto daFuori = [this](const QString &sql) {
        cartella.esegui(FileVarnex, PasswordVarnex, sql);
    };
    struct Caso
    {
        const char *nome;
        std::function<void()> primaDellaScrittura, dopo;
    } casi[] = {
        {"a row added by another connection before the write",
         [&] { daFuori(QStringLiteral("INSERT INTO Dati (denominazione) VALUES ('PRIMA')")); },
         [] {}},
        {"a row deleted by another connection after the write", [] {},
         [&] {
             daFuori(QStringLiteral(
                 "DELETE FROM Dati WHERE id_scheda = (SELECT min(id_scheda) FROM Dati)"));
         }},
        {"a row added through another recordset before the write",
         [&] {
             auto altro = apri(*conn, QStringLiteral("Dati"));
             altro->AddNew();
             altro->Update();
         },
         [] {}},
    };
    // Whether the other change comes before or after rs's own write, the next MoveFirst in chiavi
    // must read the keys again and match the file.
    for (const Caso &c : casi) {
        rs->MoveFirst();
        c.primaDellaScrittura();
        rs->Fields(QStringLiteral("denominazione")).setValue(QStringLiteral("ANCORA"));
        rs->Update();
        c.dopo();
        EXPECT_EQ(chiavi(*rs), chiaviNelFile(*conn)) << c.nome;
    }
}

// The statements prepared on a connection, and how many of them are running.
std::pair<int, int> istruzioniPreparate(Connection &c)
{
    int preparate = 0, attive = 0;
    // Each statement prepared on the connection is counted; one that has been stepped but not
    // reset counts as running.
    for (sqlite3_stmt *s = sqlite3_next_stmt(c.handle(), nullptr); s;
         s = sqlite3_next_stmt(c.handle(), s)) {
        ++preparate;
        attive += sqlite3_stmt_busy(s) ? 1 : 0;
    }
    return {preparate, attive};
}

// The prepared statement whose text begins so, and the steps its program
// has made over all its runs; nullptr and 0 when there is none.
std::pair<sqlite3_stmt *, int> istruzione(Connection &c, const QString &inizio)
{
    // The first statement whose text starts with `inizio`. The VM step counter is read without
    // being reset, so it adds up over every run of that statement.
    for (sqlite3_stmt *s = sqlite3_next_stmt(c.handle(), nullptr); s;
         s = sqlite3_next_stmt(c.handle(), s))
        if (QString::fromUtf8(sqlite3_sql(s)).startsWith(inizio))
            return {s, sqlite3_stmt_status(s, SQLITE_STMTSTATUS_VM_STEP, 0)};
    return {nullptr, 0};
}

TEST_F(Dati, StatementsAreKeptForTheRecordsetsLifeAndHoldNoLock)
{
    // 60 rows, so reuse of a statement shows as a large multiple of its step count.
    prepara(60);
    const auto leggiTutto = [&] {
        QStringList nomi;
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext())
            nomi << rs->Fields(QStringLiteral("denominazione")).Value().toText();
        return nomi;
    };
    const auto scriviNomi = [&](const QString &nome) {
        rs->Fields(QStringLiteral("nome")).setValue(nome);
        rs->Fields(QStringLiteral("cognome")).setValue(nome);
        rs->Update();
    };
    rs->MoveFirst();
    rs->Fields(QStringLiteral("denominazione")).Value();
    scriviNomi(QStringLiteral("PRIMO"));
    // The snapshot is taken after one row read and one save, when the read statement and the
    // UPDATE statement have each been made once.
    const auto dopoUnaRiga = istruzioniPreparate(*conn);
    const auto lettura = istruzione(*conn, QStringLiteral("SELECT * FROM"));
    const auto scrittura = istruzione(*conn, QStringLiteral("UPDATE"));
    ASSERT_NE(lettura.first, nullptr) << "the row read is kept";
    ASSERT_NE(scrittura.first, nullptr) << "the save is kept";
    EXPECT_EQ(leggiTutto().size(), 60);
    // 20 saves of the same two columns on different rows.
    for (int i = 0; i < 20; ++i) {
        rs->MoveFirst();
        rs->Move(i);
        scriviNomi(QStringLiteral("GIRO %1").arg(i)); // the same columns: the same statement
    }
    // No new statement was prepared for the 60 reads or the 20 saves.
    EXPECT_EQ(istruzioniPreparate(*conn), dopoUnaRiga) << "no statement per row read or per save";
    // One statement run again for every row and for every save.
    const auto letturaDopo = istruzione(*conn, QStringLiteral("SELECT * FROM"));
    const auto scritturaDopo = istruzione(*conn, QStringLiteral("UPDATE"));
    EXPECT_EQ(letturaDopo.first, lettura.first);
    // The kept read statement made at least 50 times the steps it made for one row, so it served
    // the whole walk. The UPDATE statement made at least 20 times its steps.
    EXPECT_GE(letturaDopo.second, 50 * lettura.second);
    EXPECT_EQ(scritturaDopo.first, scrittura.first);
    EXPECT_GE(scritturaDopo.second, 20 * scrittura.second);
    // No statement was still running between calls, so the recordset holds no read lock on the
    // file.
    EXPECT_EQ(dopoUnaRiga.second, 0) << "none left running between calls";

    // Between calls the file is free for another connection, and what it
    // writes is read afresh: rows, names and deletions.
    rs->MoveFirst();
    rs->Move(9);
    EXPECT_EQ(rs->Fields(QStringLiteral("denominazione")).Value().toText(),
              QStringLiteral("SCHEDA 10"));
    // Outside, key 10 is renamed and key 1 deleted. After MoveFirst, key 10 stands ninth (index 8)
    // and the count is 59.
    cartella.esegui(FileVarnex, PasswordVarnex,
                    QStringLiteral(
                        "UPDATE Dati SET denominazione = 'CAMBIATO' WHERE id_scheda = 10;"
                        "DELETE FROM Dati WHERE id_scheda = 1"));
    EXPECT_EQ(leggiTutto().at(8), QStringLiteral("CAMBIATO"));
    EXPECT_EQ(rs->RecordCount(), 59);
    rs->MoveFirst(); // on key 2
    cartella.esegui(FileVarnex, PasswordVarnex,
                    QStringLiteral("DELETE FROM Dati WHERE id_scheda = 3"));
    rs->MoveNext(); // key 3 is gone, unseen until the next MoveFirst: no row to read
    // The cursor moved onto key 3 from the keys it holds, but the row is gone. Reading it and
    // saving to it both raise NoCurrentRecord.
    EXPECT_EQ(erroreDi([&] { rs->Fields(QStringLiteral("denominazione")).Value(); }),
              err::NoCurrentRecord);
    EXPECT_EQ(erroreDi([&] { scriviNomi(QStringLiteral("PERSO")); }), err::NoCurrentRecord);
    // Drops the values the failed save left pending.
    rs->CancelUpdate();

    // A failing statement leaves the kept ones usable.
    rs->MoveFirst();
    rs->Fields(QStringLiteral("nato")).setValue(QStringLiteral("31/12/2004"));
    // A trigger makes every UPDATE of Dati fail, so the save gives SqlFailed. Once it is dropped,
    // the same kept statements write "DOPO" to key 2, the first row now.
    cartella.esegui(
        FileVarnex, PasswordVarnex,
        QStringLiteral(
            "CREATE TRIGGER no BEFORE UPDATE ON Dati BEGIN SELECT RAISE(ABORT, 'vietato'); END"));
    EXPECT_EQ(erroreDi([&] { rs->Update(); }), err::SqlFailed);
    rs->CancelUpdate();
    cartella.esegui(FileVarnex, PasswordVarnex, QStringLiteral("DROP TRIGGER no"));
    scriviNomi(QStringLiteral("DOPO"));
    EXPECT_EQ(leggiGrezzo(*conn, QStringLiteral("SELECT nome FROM Dati WHERE id_scheda = 2")),
              QStringLiteral("DOPO"));
    // The failed statement was not left running.
    EXPECT_EQ(istruzioniPreparate(*conn).second, 0);

    // Close lets them go, so the connection closes the file whole: what
    // remains is the connection's own change check, idle.
    rs->Close();
    EXPECT_EQ(istruzioniPreparate(*conn), std::make_pair(1, 0));
    EXPECT_NE(istruzione(*conn, QStringLiteral("PRAGMA data_version")).first, nullptr);
}

// --- Values by column type ------------------------------------------------------

TEST_F(Dati, DatesKeepTheEmptyDate)
{
    prepara(1);
    const struct
    {
        // The written value is either text in dd/mm/yyyy form or a QDate. "5/3/2024" is accepted
        // as 5 March. 31/02, the blank mask, ISO text, an invalid QDate, a number and the year 99
        // all fail.
        Variant scritto;
        QDate atteso; // invalid: the write fails with 3421
    } casi[] = {
        {Variant("01/01/1000"), QDate(1000, 1, 1)},
        {Variant(QDate(1000, 1, 1)), QDate(1000, 1, 1)},
        {Variant("5/3/2024"), QDate(2024, 3, 5)},
        {Variant(QDate(2024, 2, 29)), QDate(2024, 2, 29)},
        {Variant("31/12/1899"), QDate(1899, 12, 31)},
        {Variant("31/02/2024"), QDate()},
        {Variant("__/__/____"), QDate()},
        {Variant("2024-03-05"), QDate()},
        {Variant(QDate()), QDate()},
        {Variant(45000), QDate()},
        {Variant(QDate(99, 12, 31)), QDate()},
    };
    for (const auto &c : casi) {
        // Only used to name the case in failure messages.
        const QString testo = c.scritto.isDate() ? formatDateIt(c.scritto.date())
                                                 : c.scritto.toText();
        rs->MoveFirst();
        // Each case first saves a known birth date and a Null data_costituzione. A failed write
        // then reads as Null, and the birth date shows the row was not otherwise touched.
        rs->Fields(QStringLiteral("nato")).setValue(QStringLiteral("07/07/1977"));
        rs->Fields(QStringLiteral("data_costituzione")).setValue(Variant::null());
        rs->Update();
        const long e = erroreDi(
            [&] { rs->Fields(QStringLiteral("data_costituzione")).setValue(c.scritto); });
        // Update after a refused setValue saves nothing for that column.
        rs->Update();
        // A new connection reads the row both as a table and through SQL, so both ways must turn
        // the stored value back into a date.
        auto altra = connetti(cartella.percorso(FileVarnex), PasswordVarnex);
        for (const QString &source :
             {QStringLiteral("Dati"), QStringLiteral("SELECT * FROM Dati")}) {
            auto letto = apri(*altra, source);
            const Variant v = letto->Fields(QStringLiteral("data_costituzione")).Value();
            if (c.atteso.isValid()) {
                EXPECT_EQ(e, 0) << testo.toStdString();
                ASSERT_TRUE(v.isDate()) << testo.toStdString() << " from " << source.toStdString();
                EXPECT_EQ(v.date(), c.atteso) << testo.toStdString();
                // Read as text, the date is in Italian form, for example QDate(2024, 3, 5) gives
                // "05/03/2024".
                EXPECT_EQ(v.toText(), formatDateIt(c.atteso));
            } else {
                EXPECT_EQ(e, err::WrongType) << testo.toStdString();
                EXPECT_TRUE(v.isNull()) << testo.toStdString() << ": a failed write stores nothing";
            }
            EXPECT_EQ(letto->Fields(QStringLiteral("nato")).Value().date(), QDate(1977, 7, 7));
        }
    }
    rs->MoveFirst();
    rs->Fields(QStringLiteral("data_costituzione")).setValue(QStringLiteral("01/01/1000"));
    rs->Update();
    // A stored date compares loosely equal to the same date as text.
    EXPECT_TRUE(
        rs->Fields(QStringLiteral("data_costituzione")).Value().looselyEquals(Variant("01/01/1000")));
}

TEST_F(Dati, NumbersAreCheckedAgainstTheColumnType)
{
    prepara(1);
    const double inf = std::numeric_limits<double>::infinity();
    // Traced from the table: text uses dots for thousands and a comma for decimals, so "1.234,5"
    // is 1234.5 and "1.5" is refused. Halves round to the even integer: 2.5 → 2, 3.5 → 4, -32768.5
    // → -32768. 2147483648 is one past the 32-bit maximum, and 32768 one past the 16-bit maximum,
    // so both overflow.
    const struct
    {
        const char *colonna;
        Variant scritto;
        // An empty Variant is never compared: when `errore` is set, the check is for Null instead.
        Variant atteso; // Empty: the write fails
        long errore;
    } casi[] = {
        // DOUBLE
        {"a2", Variant(1234.5), Variant(1234.5), 0},
        {"a2", Variant("1.234,5"), Variant(1234.5), 0},
        {"a2", Variant("-0,25"), Variant(-0.25), 0},
        {"a2", Variant(7), Variant(7.0), 0},
        {"a2", Variant("abc"), Variant(), err::WrongType},
        {"a2", Variant(""), Variant(), err::WrongType},
        {"a2", Variant("1.5"), Variant(), err::WrongType},
        {"a2", Variant(QDate(2024, 1, 1)), Variant(), err::WrongType},
        {"a2", Variant(inf), Variant(), err::Overflow},
        // LONG, 32 bits
        {"a25", Variant(2147483647), Variant(std::int64_t(2147483647)), 0},
        {"a25", Variant(-2147483647 - 1), Variant(std::int64_t(-2147483648LL)), 0},
        {"a25", Variant(700000001.0), Variant(std::int64_t(700000001)), 0},
        {"a25", Variant("2.147.483.647"), Variant(std::int64_t(2147483647)), 0},
        {"a25", Variant(2.5), Variant(std::int64_t(2)), 0},
        {"a25", Variant(3.5), Variant(std::int64_t(4)), 0},
        {"a25", Variant(2147483648.0), Variant(), err::Overflow},
        {"a25", Variant(std::int64_t(-2147483649LL)), Variant(), err::Overflow},
        {"a25", Variant("3 mila"), Variant(), err::WrongType},
        // INTEGER, 16 bits
        {"natura_giuridica", Variant(2), Variant(std::int64_t(2)), 0},
        {"natura_giuridica", Variant("32.767"), Variant(std::int64_t(32767)), 0},
        {"natura_giuridica", Variant(-32768), Variant(std::int64_t(-32768)), 0},
        {"natura_giuridica", Variant(32768), Variant(), err::Overflow},
        {"natura_giuridica", Variant(-32768.5), Variant(std::int64_t(-32768)), 0},
        {"natura_giuridica", Variant(-32769), Variant(), err::Overflow},
        {"natura_giuridica", Variant("uno"), Variant(), err::WrongType},
        // TEXT takes anything, as text
        {"nome", Variant(1234.5), Variant("1234,5"), 0},
        {"nome", Variant(QDate(2024, 3, 5)), Variant("05/03/2024"), 0},
    };
    for (const auto &c : casi) {
        const QString colonna = QLatin1String(c.colonna);
        const std::string caso = std::string(c.colonna) + " <- " + c.scritto.toText().toStdString();
        rs->MoveFirst();
        // The column is reset to Null and saved, so a refused write shows as Null below.
        rs->Fields(colonna).setValue(Variant::null());
        rs->Update();
        // The error is raised by setValue itself; the Update after it has nothing of this column
        // to save.
        EXPECT_EQ(erroreDi([&] { rs->Fields(colonna).setValue(c.scritto); }), c.errore) << caso;
        rs->Update();
        // With a single row, MoveLast lands on the same row, read again from the file.
        rs->MoveLast(); // the row again, read from the file
        const Variant v = rs->Fields(colonna).Value();
        // Equality includes the type: a2 must read back 7 as a double (7.0), and the integer
        // columns as 64-bit integers.
        if (c.errore == 0)
            EXPECT_EQ(v, c.atteso)
                << caso << " read " << (v.isNull() ? "Null" : v.toText().toStdString());
        else
            EXPECT_TRUE(v.isNull()) << caso << ": a failed write stores nothing";
    }
}
