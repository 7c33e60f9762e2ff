// The collection of the help file in the cache folder heals: one that a full
// disk, a kill or a damaged disk left not whole goes with its companions and
// is built afresh; a build that fails removes what it made and says why.

#include "Guasti.h"
#include "GuidaProva.h"
#include "ProcessoFiglio.h"

#include "platform/db/Error.h"
#include "platform/help/FileGuida.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpSearchEngine>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace prova;

namespace {

// The folder of the collections under the cache folder `cache`.
QString guidaIn(const QString &cache)
{
    const Ambiente ambiente;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
           + QStringLiteral("/guida");
}

QStringList vociDi(const QString &cartella)
{
    return QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                    | QDir::NoDotAndDotDot);
}

// A collection cut short, as a build under a full disk left one before it
// healed: Qt Help's own build, stopped by the file-size limit of the step.
int collezioneAMeta(const QStringList &argomenti)
{
    QHelpEngineCore motore(argomenti.value(0));
    motore.setReadOnly(false);
    if (motore.setupData())
        motore.registerDocumentation(argomenti.value(1));
    return 0;
}
const bool aMetaRegistrata = registraPasso("collezioneAMeta", collezioneAMeta);

// The help opens whole on its collection at `registro`: its pages read, its
// search finds a page, and what is under the names of the collection and
// its journal is a file of ours, or nothing.
void apertaIntera(const QString &file, const QString &registro)
{
    hh::FileGuida *g = hh::FileGuida::apriGuida(file);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->motore()->collectionFile(), QFileInfo(registro).canonicalFilePath());
    EXPECT_FALSE(g->dati(g->url(QStringLiteral("index.html"))).isEmpty());
    attendiRicerca(g);
    EXPECT_TRUE(pagineTrovate(g, "floppy").contains(QStringLiteral("esportazione.html")));
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(registro).constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    const QByteArray giornale = QFile::encodeName(registro + QStringLiteral("-journal"));
    EXPECT_TRUE(::lstat(giornale.constData(), &st) != 0 || S_ISREG(st.st_mode));
    hh::FileGuida::chiudiTutte();
}

} // namespace

TEST(CollezioneGuida, ACollectionLeftNotWholeGoesWithItsCompanionsAndIsBuiltAfresh)
{
    hh::FileGuida::chiudiTutte();
    const Ambiente ambiente;
    QTemporaryDir base;
    const auto [file, intera] = copiaGuida(base.path());
    ASSERT_FALSE(intera.isEmpty());
    const QString nome = QFileInfo(intera).fileName();

    const struct
    {
        const char *caso;
        // Leaves the collection `registro`, its journal `giornale`; a folder
        // of the user's at `utente`.
        std::function<bool(const QString &registro, const QString &giornale, const QString &utente)>
            lascia;
    } casi[] = {
        {"cut short by a full disk",
         [&file](const QString &registro, auto &, auto &) {
             Figlio f;
             f.avvia(QStringLiteral("collezioneAMeta"), {registro, file}, 10000);
             return f.attendi() && QFileInfo(registro).size() > 0;
         }},
        {"a whole one cut to its first pages",
         [&intera](const QString &registro, auto &, auto &) {
             return QFile::copy(intera, registro) && QFile::resize(registro, 16384);
         }},
        {"a whole one with a page overwritten",
         [&intera](const QString &registro, auto &, auto &) {
             QFile f(registro);
             return QFile::copy(intera, registro) && f.open(QIODevice::ReadWrite) && f.seek(8192)
                    && f.write(QByteArray(4096, '\x5a')) == 4096;
         }},
        {"a whole one of Qt Help's but not of our build",
         [&file](const QString &registro, auto &, auto &) {
             QHelpEngineCore motore(registro);
             motore.setReadOnly(false);
             return motore.setupData() && motore.registerDocumentation(file);
         }},
        {"none, and a link to nothing under its journal's name",
         [](auto &, const QString &giornale, const QString &utente) {
             return QFile::link(utente + QStringLiteral("/niente"), giornale);
         }},
        {"a whole one, and a link to a file of the user's under its journal's name",
         [&intera](const QString &registro, const QString &giornale, const QString &utente) {
             scriviByte(utente + QStringLiteral("/suo"), "DELL'UTENTE");
             return QFile::copy(intera, registro)
                    && QFile::link(utente + QStringLiteral("/suo"), giornale);
         }},
    };
    int n = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const QString cache = base.filePath(QStringLiteral("cache%1").arg(++n));
        const QString guida = guidaIn(cache);
        ASSERT_TRUE(QDir().mkpath(guida));
        const QString registro = guida + QLatin1Char('/') + nome;
        const QString utente = base.filePath(QStringLiteral("utente%1").arg(n));
        ASSERT_TRUE(QDir().mkpath(utente));
        ASSERT_TRUE(c.lascia(registro, registro + QStringLiteral("-journal"), utente));

        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
        apertaIntera(file, registro);
        const QString suo = utente + QStringLiteral("/suo");
        const bool delUtente = QFileInfo::exists(suo);
        EXPECT_EQ(vociDi(utente), delUtente ? QStringList{QStringLiteral("suo")} : QStringList{})
            << "nothing made where a link pointed";
        if (delUtente) {
            EXPECT_EQ(byteDi(suo), QByteArray("DELL'UTENTE"));
        }
        // Whole now, it is kept as it is: a value put in it stays.
        {
            QHelpEngineCore motore(registro);
            motore.setReadOnly(false);
            ASSERT_TRUE(motore.setupData());
            ASSERT_TRUE(motore.setCustomValue(QStringLiteral("prova/segno"), 7));
        }
        hh::FileGuida *g = hh::FileGuida::apriGuida(file);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->motore()->customValue(QStringLiteral("prova/segno")).toInt(), 7);
        hh::FileGuida::chiudiTutte();
    }
}

TEST(CollezioneGuida, ABuildOnAFullDiskIsToldLeavesNothingAndOpensOnceThereIsRoom)
{
    hh::FileGuida::chiudiTutte();
    const Ambiente ambiente;
    QTemporaryDir base;
    const QString cache = base.filePath(QStringLiteral("cache"));
    Montaggio disco(cache); // 64 KiB: less than a collection takes
    if (!disco.montato())
        GTEST_SKIP() << "no tmpfs here: mounting is not allowed";
    const QString guida = guidaIn(cache);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));

    QString testo;
    EXPECT_EQ(erroreDi([] { hh::FileGuida::apriGuida(FileGuidaBuild); }, &testo),
              ado::err::DiskFull);
    const QRegularExpression detto(
        QStringLiteral("^Impossibile preparare la guida nel file '%1/[0-9a-f]{12}-[0-9a-f]{12}"
                       "\\.qhc': il disco è pieno\\.$")
            .arg(QRegularExpression::escape(guida)));
    EXPECT_TRUE(detto.match(testo).hasMatch()) << testo.toStdString();
    EXPECT_EQ(vociDi(guida), QStringList()) << "what the build made is gone";

    ASSERT_TRUE(disco.ingrandisci());
    hh::FileGuida *g = hh::FileGuida::apriGuida(FileGuidaBuild);
    ASSERT_NE(g, nullptr);
    attendiRicerca(g);
    EXPECT_TRUE(pagineTrovate(g, "floppy").contains(QStringLiteral("esportazione.html")));
    hh::FileGuida::chiudiTutte();
}
