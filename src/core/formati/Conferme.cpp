/*
 * Compares what a box holds with the stored value and reports whether the page changed, whether a
 * value must be written, and which value. Text is folded to upper or lower case before the
 * comparison. Numbers are parsed, rounded when changed, raised or capped according to the variant,
 * and checked against LimiteNumero and, for 32-bit columns, the int32 range. A date box holding
 * the empty mask stands for the empty date.
 */
#include "core/formati/Conferme.h"

#include "core/formati/Date.h"
#include "core/formati/Testi.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace scheda {

EsitoTesto confermaTesto(const QString &casella, const ado::Variant &memorizzato, bool minuscole)
{
    EsitoTesto e;
    e.testo = minuscole ? minuscolo(casella) : maiuscolo(casella);
    e.modificato = e.testo != testoSemplice(memorizzato);
    return e;
}

EsitoNumero confermaNumero(const QString &casella, const ado::Variant &memorizzato,
                           Variante variante, Fisso fisso)
{
    EsitoNumero e;
    const auto digitato = leggiNumero(casella);
    if (!digitato)
        return e;
    e.valoreNumero = digitato->comeDouble();
    const auto attuale = numeroDi(memorizzato);
    // A stored value that is not a number counts as changed.
    e.modificato = !attuale || *attuale != e.valoreNumero;
    if (e.modificato) {
        e.scrivi = true;
        // Only a changed value is rounded; an unchanged one keeps the stored value exactly.
        e.valore = digitato->arrotondato(decimaliConservati(variante), true).comeDouble();
    } else {
        e.valore = *attuale;
    }
    // A typed number above the kept value is raised to the next tenth, e.g. 2.3 kept under a typed
    // 2.34 becomes (23 + 1) / 10 = 2.4.
    if (variante == Variante::Decimi && e.valoreNumero > e.valore) {
        // The next tenth, counted in tenths so that no binary residue stays.
        e.valore = (std::nearbyint(e.valore * 10.0) + 1.0) / 10.0;
        e.scrivi = true;
    }
    if (variante == Variante::Percentuale && e.valore > 100.0) {
        // A stored value above 100 cut to 100 is a change like any other:
        // the page is marked, so the row saved agrees with the screen.
        e.valore = 100.0;
        e.scrivi = true;
        e.modificato = true;
    }
    // Adding 0.0 turns -0.0 into +0.0.
    e.valore += 0.0; // no negative zero
    if (e.scrivi) {
        // The negated comparison also refuses NaN; a refused result is the default EsitoNumero,
        // whose valido is false.
        if (!(std::fabs(e.valore) < LimiteNumero))
            return EsitoNumero{};
        if (fisso == Fisso::Intero32) {
            // The range is checked on the value rounded half to even, the way the 32-bit column
            // stores it.
            const double r = numeri::arrotondaPari(e.valore, 0);
            if (!(r >= double(std::numeric_limits<std::int32_t>::min())
                  && r <= double(std::numeric_limits<std::int32_t>::max())))
                return EsitoNumero{};
        }
    }
    e.valido = true;
    return e;
}

EsitoData confermaData(const QString &casella, const ado::Variant &memorizzato)
{
    EsitoData e;
    if (casella == MascheraVuota) {
        e.tipo = EsitoData::Vuota;
        // The empty mask is always written, but it marks the page only when the stored date was
        // not already the empty one.
        e.modificato = testoDataMemorizzata(memorizzato) != DataVuota;
        e.valore = ado::Variant(DataVuota);
        e.scrivi = true;
        return e;
    }
    const auto d = leggiData(casella);
    if (!d)
        return e;
    e.tipo = EsitoData::Valida;
    const QDate attuale = dataMemorizzata(memorizzato);
    e.modificato = !attuale.isValid() || attuale != *d;
    e.scrivi = e.modificato;
    e.valore = ado::Variant(*d);
    return e;
}

bool opzioneDiversa(const ado::Variant &memorizzato, int codice)
{
    const auto n = numeroDi(memorizzato);
    // A stored value that is not a number counts as different from any code.
    return !n || *n != double(codice);
}

} // namespace scheda
