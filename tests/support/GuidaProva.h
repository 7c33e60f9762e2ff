#pragma once
// What the help's tests share: the help file the build made (its path given
// to the test as VARNEX_HELP_FILE), a cache folder of the test process's own
// for its collections, and waits for the background work of Qt Help.

#include "platform/help/FileGuida.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace prova {

// Each test process keeps its help collection in a cache folder of its own,
// so that tests running side by side never write the same one.
inline const bool CacheGuidaDelProcesso = [] {
    static QTemporaryDir cartella;
    qputenv("XDG_CACHE_HOME", cartella.path().toUtf8());
    return true;
}();

inline const QString FileGuidaBuild = QStringLiteral(VARNEX_HELP_FILE);
inline const QString PopupGuida = QStringLiteral("::/VarnexHelpHtmlPopup.Txt.Txt");

// Safety bound for the background work of Qt Help; the tests wait for its
// signals, not for time.
inline constexpr int LimiteGuida = 30000;

inline hh::FileGuida *guidaBuild()
{
    hh::FileGuida *g = hh::FileGuida::apriGuida(FileGuidaBuild);
    EXPECT_NE(g, nullptr) << FileGuidaBuild.toStdString();
    return g;
}

// Until the signal `pronto` of `g`, unless `fatto` already holds.
template<typename Segnale>
void attendiGuida(hh::FileGuida *g, bool fatto, Segnale pronto)
{
    if (!fatto) {
        QSignalSpy s(g, pronto);
        ASSERT_TRUE(s.wait(LimiteGuida));
    }
}

inline void attendiSommario(hh::FileGuida *g)
{
    attendiGuida(g, g->sommarioPronto(), &hh::FileGuida::sommarioCreato);
}

inline void attendiIndice(hh::FileGuida *g)
{
    attendiGuida(g, g->indicePronto(), &hh::FileGuida::indiceCreato);
}

inline void attendiRicerca(hh::FileGuida *g)
{
    attendiGuida(g, g->ricercaPronta(), &hh::FileGuida::ricercaPreparata);
}

} // namespace prova
