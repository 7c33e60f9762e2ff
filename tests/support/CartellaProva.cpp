/*
 * Makes a temporary program folder for a test and gives helpers that reach its files. When data
 * files are wanted, creadati::creaFile builds them from the CSV files of the build's data folder.
 * Each statement batch from esegui opens and drops a connection of its own through connetti, which
 * opens a file with scheda::apriFile as the program does. aggiungiSchede sends its whole batch
 * through esegui, and vaiAllaChiave scans an open recordset from its first row.
 */
#include "CartellaProva.h"

#include "CreaDati.h"
#include "core/Archivio.h"
#include "core/FileDati.h"

#include <sqlite3.h>
#include <stdexcept>

CartellaProva::CartellaProva(bool conFile)
    : dir_(std::make_unique<QTemporaryDir>())
    , percorso_(dir_->path())
{
    if (!conFile)
        return;
    creadati::Opzioni o;
    o.cartella = percorso_;
    o.comuniCsv = QStringLiteral(VARNEX_DATA_DIR "/comuni.csv");
    o.atecoCsv = QStringLiteral(VARNEX_DATA_DIR "/ateco_2002.csv");
    creadati::creaFile(o);
}

// dir_ stays empty, so this object neither owns nor removes the folder.
CartellaProva::CartellaProva(const QString &esistente)
    : percorso_(esistente)
{}

QString CartellaProva::percorso(const QString &nome) const
{
    return scheda::percorsoProgramma(percorso_, nome);
}

void CartellaProva::esegui(const QString &nome, const QString &password, const QString &sql) const
{
    const auto c = connetti(percorso(nome), password);
    char *errore = nullptr;
    const int rc = sqlite3_exec(c->handle(), sql.toUtf8().constData(), nullptr, nullptr, &errore);
    // The engine's message is copied before sqlite3_free releases it; with no error it stays null
    // and msg is empty.
    const std::string msg = errore ? errore : "";
    sqlite3_free(errore);
    if (rc != SQLITE_OK)
        throw std::runtime_error(msg);
}

void CartellaProva::aggiungiSchede(int n) const
{
    // One transaction for all rows: with n = 2 the batch is BEGIN, inserts of "SCHEDA 1" and
    // "SCHEDA 2", COMMIT; with n = 0 only BEGIN and COMMIT.
    QString sql = QStringLiteral("BEGIN;");
    for (int i = 1; i <= n; ++i)
        sql += QStringLiteral("INSERT INTO Dati (denominazione) VALUES ('SCHEDA %1');").arg(i);
    sql += QStringLiteral("COMMIT;");
    esegui(scheda::FileVarnex, scheda::PasswordVarnex, sql);
}

bool vaiAllaChiave(ado::Recordset &rs, const ado::Variant &chiave)
{
    if (rs.RecordCount() == 0)
        return false;
    // Field 0 is compared as the key; when nothing matches, the recordset is left at EOF.
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        if (rs.Fields(0).Value().looselyEquals(chiave))
            return true;
    return false;
}

std::unique_ptr<ado::Connection> connetti(const QString &percorso, const QString &password)
{
    return scheda::apriFile(percorso, password);
}
