/*
 * Lists the data an export row must hold, in the order they are checked, each with the message
 * shown when it is missing. primoDatoMancante walks the list over the current row of a recordset
 * and returns the message of the first entry whose test fails. The tests leave the value they read
 * in the shared scratch values TestoMaiuscolo, ValoreData and ValoreNumero, so after a call these
 * hold the value of the last column tested. The last entry has no column: it passes when any of
 * the percentage columns is non-zero.
 */
#include "export/DatiIndispensabili.h"

#include "core/Globali.h"
#include "platform/db/Recordset.h"

#include <array>

namespace esportazione {

namespace {

// The order decides which message is reported first. The entry with a null column must stay
// Prova::Percentuali, because every other test hands its column name to datoDi.
constexpr std::array<DatoIndispensabile, 16> Dati = {{
    {"cognome", Prova::Testo, "Inserire COGNOME del rappresentante legale"},
    {"nome", Prova::Testo, "Inserire NOME del rappresentante legale"},
    {"denominazione", Prova::Testo, "Inserire A1 - DENOMINAZIONE dell'impresa"},
    {"data_costituzione", Prova::Data, "Inserire A3 - DATA COSTITUZIONE dell'impresa"},
    {"cod_fiscale", Prova::Testo, "Inserire A4 - CODICE FISCALE dell'impresa"},
    {"capitale_sociale", Prova::Numero, "Inserire A7 - CAPITALE SOCIALE dell'impresa"},
    {"comune_sede", Prova::Testo, "Inserire A12 - COMUNE SEDE dell'impresa"},
    {"denominazione_promo", Prova::Testo,
     "Inserire B1 - DENOMINAZIONE SOGGETTO PROMOTORE dell'impresa"},
    {"cod_fiscale_promo", Prova::Testo,
     "Inserire B3 - CODICE FISCALE SOGGETTO PROMOTORE dell'impresa"},
    {"attivita_promo", Prova::Testo, "Inserire B5 - ATTIVITA' SOGGETTO PROMOTORE dell'impresa"},
    {"comune_loc", Prova::Testo, "Inserire C1 - COMUNE UNITA' LOCALE dell'impresa"},
    {"attivita", Prova::Testo, "Inserire C2 - ATTIVITA' dell'impresa"},
    // Two blanks before "dell'impresa", as the users have always seen it.
    {"spec7", Prova::Numero, "Inserire C4 - ALMENO UNA VOCE DI SPESA  dell'impresa"},
    {"dataavvio", Prova::Data, "Inserire C.5.1 - DATA AVVIO INVESTIMENTO dell'impresa"},
    {"dataultimazione", Prova::Data, "Inserire C.5.2 - DATA ULTIMAZIONE INVESTIMENTO dell'impresa"},
    {nullptr, Prova::Percentuali,
     "Inserire D1 - ALMENO UNA PERCENTUALE DI PARTECIPAZIONE AL CAPITALE SOCIALE dell'impresa"},
}};

// The percentage columns tried by the last entry of Dati and handed out by colonnePercentuali.
constexpr std::array<const char *, 14> Percentuali = {
    "percpromo",   "percsocieta", "percbanca1",  "percbanca2",  "percbanca3",
    "percbanca4",  "percente1",   "percente2",   "percente3",   "percente4",
    "percperson1", "percperson2", "percperson3", "percperson4",
};

ado::Variant datoDi(ado::Recordset &rs, const char *colonna)
{
    return rs.Fields(QString::fromLatin1(colonna)).Value();
}

bool testoPresente(ado::Recordset &rs, const char *colonna)
{
    // Null and empty text both count as missing. The text is not trimmed, so a value made only of
    // blanks counts as present.
    scheda::TestoMaiuscolo.clear();
    if (const ado::Variant v = datoDi(rs, colonna); !v.isNull())
        scheda::TestoMaiuscolo = v.toText();
    return !scheda::TestoMaiuscolo.isEmpty();
}

bool dataPresente(ado::Recordset &rs, const char *colonna)
{
    // The date 1000-01-01 marks an empty date: both a Null column and a stored date equal to it
    // count as missing.
    const QDate vuota(1000, 1, 1);
    scheda::ValoreData = ado::Variant(vuota);
    if (const ado::Variant v = datoDi(rs, colonna); !v.isNull())
        scheda::ValoreData = ado::Variant(v.toDate());
    return scheda::ValoreData.date() != vuota;
}

bool numeroPresente(ado::Recordset &rs, const char *colonna)
{
    // Null and zero both count as missing; a negative number counts as present.
    scheda::ValoreNumero = 0;
    if (const ado::Variant v = datoDi(rs, colonna); !v.isNull())
        scheda::ValoreNumero = v.toDouble();
    return scheda::ValoreNumero != 0;
}

// Every percentage is read, also after one has been found.
bool percentualePresente(ado::Recordset &rs)
{
    // Because no percentage column is skipped, ValoreNumero always ends holding the last one,
    // percperson4, whatever was found before it.
    std::int16_t PercentualeTrovata = 0;
    for (const char *colonna : Percentuali)
        if (numeroPresente(rs, colonna))
            PercentualeTrovata = 1;
    return PercentualeTrovata == 1;
}

bool presente(ado::Recordset &rs, const DatoIndispensabile &d)
{
    switch (d.prova) {
    case Prova::Testo:
        return testoPresente(rs, d.colonna);
    case Prova::Data:
        return dataPresente(rs, d.colonna);
    case Prova::Numero:
        return numeroPresente(rs, d.colonna);
    case Prova::Percentuali:
        return percentualePresente(rs);
    }
    return false;
}

} // namespace

std::span<const DatoIndispensabile> datiIndispensabili()
{
    // The span refers to the namespace-level constexpr array, so it stays valid for the whole run.
    return Dati;
}

std::span<const char *const> colonnePercentuali()
{
    return Percentuali;
}

// Stops at the first failing entry, so the later columns are not read. The result is empty only
// when all sixteen entries pass.
std::optional<QString> primoDatoMancante(ado::Recordset &rs)
{
    for (const DatoIndispensabile &d : Dati)
        if (!presente(rs, d))
            return QString::fromUtf8(d.messaggio);
    return std::nullopt;
}

} // namespace esportazione
