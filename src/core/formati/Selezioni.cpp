#include "core/formati/Selezioni.h"

#include <algorithm>

namespace scheda {

namespace {

// A number as a box writes it: a "-", the whole part (grouped by full stops
// in a pattern), a "," and the decimals.
struct Forma
{
    int segno = 0;      // 1 with a leading "-"
    int fineIntere = 0; // the place after the whole part, full stops included
    QString cifre;      // the whole part's digits
    int virgola = -1;   // the place of the ",", -1 without
    QString decimali;
};

std::optional<Forma> forma(const QString &t, bool raggruppata)
{
    Forma f;
    int i = 0;
    if (t.startsWith(QLatin1Char('-')))
        f.segno = i = 1;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128)
            f.cifre += c;
        else if (!(raggruppata && c == QLatin1Char('.') && !f.cifre.isEmpty()))
            break;
    }
    f.fineIntere = i;
    if (i < t.size()) {
        if (t.at(i) != QLatin1Char(','))
            return std::nullopt;
        f.virgola = i;
        f.decimali = t.mid(i + 1);
        for (QChar c : std::as_const(f.decimali))
            if (!c.isDigit() || c.unicode() >= 128)
                return std::nullopt;
    }
    if (f.cifre.isEmpty() && f.virgola < 0)
        return std::nullopt; // no digit at all: no number
    return f;
}

// Whether the pattern `m` shows the plain number `f`: the same sign and
// whole part (none standing for 0), and decimals that only add zeros.
bool stessoValore(const Forma &m, const Forma &f)
{
    if (m.segno != f.segno)
        return false;
    if (m.cifre != f.cifre && !(m.cifre.isEmpty() && f.cifre == QLatin1String("0")))
        return false;
    if (!m.decimali.startsWith(f.decimali))
        return false;
    for (qsizetype i = f.decimali.size(); i < m.decimali.size(); ++i)
        if (m.decimali.at(i) != QLatin1Char('0'))
            return false;
    return true;
}

// The place of the plain text `f` (of length n) that place `i` of the
// pattern `m` stands for.
int posto(const QString &mostrato, const Forma &m, const Forma &f, int n, int i)
{
    if (i <= m.segno)
        return i;
    if (i <= m.fineIntere) {
        if (m.cifre.isEmpty())
            return f.segno; // before the "0" the pattern leaves out
        int cifre = 0;
        for (int k = m.segno; k < i; ++k)
            if (mostrato.at(k) != QLatin1Char('.'))
                ++cifre;
        return f.segno + cifre;
    }
    if (f.virgola < 0)
        return n; // every decimal dropped
    return std::min(f.virgola + 1 + (i - m.virgola - 1), n);
}

} // namespace

std::optional<Tratto> trattoConFuoco(const QString &mostrato, const QString &conFuoco, Tratto tratto)
{
    const int lunghezza = int(mostrato.size());
    tratto.da = std::clamp(tratto.da, 0, lunghezza);
    tratto.a = std::clamp(tratto.a, 0, lunghezza);
    if (mostrato == conFuoco)
        return tratto;
    const std::optional<Forma> m = forma(mostrato, true);
    const std::optional<Forma> f = forma(conFuoco, false);
    if (!m || !f || !stessoValore(*m, *f))
        return std::nullopt;
    const int n = int(conFuoco.size());
    return Tratto{posto(mostrato, *m, *f, n, tratto.da), posto(mostrato, *m, *f, n, tratto.a)};
}

} // namespace scheda
