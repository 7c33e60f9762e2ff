/*
 * Keeps the program's single in-memory sheet as two parallel arrays indexed by column position:
 * the current values and the values as the file last gave or took them. A column name becomes a
 * position through indiceColonna, and every store passes through the column's fixed type. leggi
 * fills a copy and swaps it in only once every column has been read, so a failed read changes
 * neither array. segnaDelFile and ripristina copy values between the two arrays, for the given
 * columns only.
 */
#include "core/RecordScheda.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

namespace scheda {

namespace {

int indiceValido(const QString &colonna)
{
    const int i = indiceColonna(colonna);
    // A negative index means the name is not among the data columns; it is thrown as ItemNotFound,
    // naming the variable.
    if (i < 0)
        throw ado::Error(ado::err::ItemNotFound,
                         QStringLiteral("Variabile '%1' inesistente.").arg(colonna));
    return i;
}

// The Overflow or TypeMismatch errors that leggi may turn into refused columns can only come from
// these conversions. An Intero32 value is held as a 64-bit Variant.
ado::Variant converti(const Colonna &c, const ado::Variant &v)
{
    switch (c.fisso) {
    case Fisso::Nessuno:
        return v;
    case Fisso::Testo:
        return ado::Variant(v.toText());
    case Fisso::Intero32:
        return ado::Variant(std::int64_t(v.toInt32()));
    case Fisso::Doppio:
        return ado::Variant(v.toDouble());
    }
    return v;
}

} // namespace

Scheda::Scheda()
{
    azzera();
}

// Typed columns start at their zero (empty text, 0, 0.0) and untyped ones empty. The start values
// are then also taken as the file's, so ripristina after azzera gives back zeros.
void Scheda::azzera()
{
    const auto colonne = colonneDati();
    for (std::size_t i = 0; i < colonne.size(); ++i) {
        switch (colonne[i].fisso) {
        case Fisso::Nessuno:
            valori_[i] = ado::Variant();
            break;
        case Fisso::Testo:
            valori_[i] = ado::Variant(QString());
            break;
        case Fisso::Intero32:
            valori_[i] = ado::Variant(0);
            break;
        case Fisso::Doppio:
            valori_[i] = ado::Variant(0.0);
            break;
        }
    }
    delFile_ = valori_;
}

const ado::Variant &Scheda::operator[](const QString &colonna) const
{
    return valori_[indiceValido(colonna)];
}

void Scheda::imposta(const QString &colonna, const ado::Variant &v)
{
    const int i = indiceValido(colonna);
    valori_[i] = converti(colonneDati()[i], v);
}

void Scheda::leggi(ado::Recordset &rs, std::span<const Colonna> colonne, QStringList *rifiutate)
{
    // Into a sheet of its own: this one takes it only once every column was read.
    Scheda letta = *this;
    QStringList scartate;
    for (const Colonna &c : colonne) {
        const QString nome = QString::fromLatin1(c.nome);
        // The Null default goes in first, so a Null in the row leaves that default and not the
        // value the sheet held before.
        letta.imposta(nome, valoreNull(c));
        const ado::Variant v = rs.Fields(nome).Value();
        if (v.isNull())
            continue;
        try {
            letta.imposta(nome, v);
        } catch (const ado::Error &e) {
            // A refused value is kept as Null only when the caller passed rifiutate, the column
            // has a fixed type and the error is Overflow or TypeMismatch. Example: with rifiutate,
            // an Intero32 total too large for 32 bits keeps Null and its name is listed; an
            // untyped column, or any other error, fails the whole load.
            if (!rifiutate || c.fisso == Fisso::Nessuno
                || (e.number() != ado::err::Overflow && e.number() != ado::err::TypeMismatch))
                throw;
            scartate << nome;
        }
    }
    // Only the columns just read become the file's; the others keep their earlier file values.
    letta.segnaDelFile(colonne);
    valori_ = std::move(letta.valori_);
    delFile_ = std::move(letta.delFile_);
    // Names are appended only after the load has succeeded, so a failed load adds none.
    if (rifiutate)
        *rifiutate << scartate;
}

void Scheda::scrivi(ado::Recordset &rs, std::span<const Colonna> colonne) const
{
    for (const Colonna &c : colonne) {
        const QString nome = QString::fromLatin1(c.nome);
        // Goes through operator[], so an unknown name throws midway, with the earlier columns
        // already set in the row and no Update made.
        rs.Fields(nome).setValue((*this)[nome]);
    }
}

void Scheda::segnaDelFile(std::span<const Colonna> colonne)
{
    for (const Colonna &c : colonne) {
        const int i = indiceValido(QString::fromLatin1(c.nome));
        delFile_[i] = valori_[i];
    }
}

void Scheda::ripristina(std::span<const Colonna> colonne)
{
    for (const Colonna &c : colonne) {
        const int i = indiceValido(QString::fromLatin1(c.nome));
        valori_[i] = delFile_[i];
    }
}

Scheda &RecordScheda()
{
    static Scheda s;
    return s;
}

} // namespace scheda
