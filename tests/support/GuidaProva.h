#pragma once
// What the help's tests share: the help file the build made (its path given
// to the test as VARNEX_HELP_FILE), a cache folder of the test process's own
// for its collections, the variables that name other folders for them, waits
// for the background work of Qt Help and its full-text search.

#include "platform/help/FileGuida.h"

#include <QFile>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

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

// The file names of the pages a full-text search for `parola` finds.
inline QStringList pagineTrovate(hh::FileGuida *g, const char *parola)
{
    QHelpSearchEngine *ricerca = g->motore()->searchEngine();
    QSignalSpy fine(ricerca, &QHelpSearchEngine::searchingFinished);
    ricerca->search(QString::fromUtf8(parola));
    if (fine.count() == 0 && !fine.wait(LimiteGuida))
        return {};
    QStringList trovate;
    for (const QHelpSearchResult &r : ricerca->searchResults(0, fine.front().front().toInt()))
        trovate << r.url().fileName();
    return trovate;
}

// A copy of the help file the build made, in `cartella`, and the whole
// collection a first opening makes of it (its name is the one the help
// gives that file's collection in any cache folder). It sets XDG_CACHE_HOME:
// the test keeps an Ambiente.
struct GuidaCopiata
{
    QString file;
    QString collezione;
};
inline GuidaCopiata copiaGuida(const QString &cartella)
{
    GuidaCopiata c{cartella + QStringLiteral("/VarnexHelp.chm"), {}};
    EXPECT_TRUE(QFile::copy(FileGuidaBuild, c.file));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cartella + QStringLiteral("/prima")));
    if (const hh::FileGuida *prima = hh::FileGuida::apriGuida(c.file))
        c.collezione = prima->motore()->collectionFile();
    EXPECT_FALSE(c.collezione.isEmpty());
    hh::FileGuida::chiudiTutte();
    return c;
}

// The variables the help reads its folders from, put back as they were.
class Ambiente
{
public:
    Ambiente()
    {
        for (const char *v : {"HOME", "XDG_CACHE_HOME", "TMPDIR"})
            prima_.push_back({v, qEnvironmentVariableIsSet(v), qgetenv(v)});
    }
    ~Ambiente()
    {
        for (const Valore &v : prima_)
            v.impostata ? qputenv(v.nome, v.valore) : qunsetenv(v.nome);
    }

private:
    struct Valore
    {
        const char *nome;
        bool impostata;
        QByteArray valore;
    };
    std::vector<Valore> prima_;
};

} // namespace prova
