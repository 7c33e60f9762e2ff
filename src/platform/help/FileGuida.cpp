/*
 * Keeps one open FileGuida per version of a help file for the whole run, and serves that file's
 * pages, contents, index, search and context texts through the Qt Help engine of its collection.
 * apriGuida keys each open file by its real path, size and modification time, so a file that
 * changed on disk opens anew. prepara makes the engine with motoreCollezione, learns the namespace
 * and the virtual folder, relays the models' signals and starts full-text indexing. leggiContesti
 * reads mappa.h and alias.txt once, on the first call that needs them. chiudiTutte is registered
 * as a post routine after the first open that succeeds, and deletes every open file.
 */
#include "platform/help/FileGuida.h"
#include "platform/help/CartellaGuida.h"
#include "platform/help/Collezione.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpSearchEngine>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <memory>

namespace hh {

namespace {

// The open help files of the run, keyed by version. QPointer turns null when a FileGuida is
// deleted elsewhere, so a dead entry is seen and dropped instead of returned.
QMap<QString, QPointer<FileGuida>> &aperti()
{
    static QMap<QString, QPointer<FileGuida>> m;
    return m;
}

} // namespace

// When the application ends, the help files close before Qt's SQL module
// drops its connections: deleting an engine stops its full-text indexing
// thread and waits for it, instead of leaving it writing into a connection
// that is going away. Post routines run last added first, so this one is
// added after the first engine has set up its connections.
void FileGuida::chiudiTutte()
{
    // The map is copied and emptied before any deletion, so the next apriGuida opens afresh. A
    // null pointer in the copy, from a file already deleted, makes its delete do nothing.
    const auto guide = aperti();
    aperti().clear();
    for (const QPointer<FileGuida> &g : guide)
        delete g.data();
    // The folder goes only after every engine has been deleted, so no collection is still open in
    // it.
    rimuoviCartellaTemporanea();
}

FileGuida *FileGuida::apriGuida(const QString &percorso)
{
    const QFileInfo fi(percorso);
    if (percorso.isEmpty() || !fi.isFile() || !fi.isReadable())
        return nullptr;
    // The canonical path is the identity of the help file. The version key adds its size and
    // modification time, e.g. "/a/g.qch|52311|1000", so an edited file gets a new entry and a new
    // collection.
    const QString chiave = fi.canonicalFilePath();
    const QString versione = chiave + QLatin1Char('|') + QString::number(fi.size())
                             + QLatin1Char('|')
                             + QString::number(fi.lastModified().toMSecsSinceEpoch());
    auto &m = aperti();
    // A live entry is returned as it is. A null entry is erased and the file is opened again.
    if (auto it = m.find(versione); it != m.end()) {
        if (*it)
            return *it;
        m.erase(it);
    }
    // The parent is the application object, so the FileGuida also goes with it. Until it enters
    // the map, the unique_ptr owns it and deletes it on every early exit.
    std::unique_ptr<FileGuida> g(new FileGuida(chiave, QCoreApplication::instance()));
    // g is deleted first, which takes its engine (a child) and closes the collection. The
    // temporary folder goes only when no other help file of the run keeps one there.
    const auto senzaGuida = [&g, &m] {
        g.reset();
        if (m.isEmpty()) // no collection of this run is left to keep
            rimuoviCartellaTemporanea();
    };
    try {
        if (!g->prepara()) {
            senzaGuida();
            return nullptr;
        }
    } catch (...) {
        senzaGuida();
        throw;
    }
    m.insert(versione, g.get());
    // The static initializer runs once, on the first open that succeeds, which is after an engine
    // has set up its connections. Post routines run last added first, so chiudiTutte runs before
    // the SQL module's own routine.
    static const bool chiusuraRegistrata = (qAddPostRoutine(chiudiTutte), true);
    Q_UNUSED(chiusuraRegistrata);
    return g.release();
}

FileGuida::FileGuida(const QString &percorso, QObject *parent)
    : QObject(parent)
    , percorso_(percorso)
{}

bool FileGuida::prepara()
{
    // An empty namespace means the file is no help file, and apriGuida then returns nullptr.
    spazio_ = QHelpEngineCore::namespaceName(percorso_);
    if (spazio_.isEmpty())
        return false;
    motore_ = motoreCollezione(percorso_, spazio_, this);
    const QList<QUrl> file = motore_->files(spazio_, QString());
    cartella_ = file.front().path().section(QLatin1Char('/'), 1, 1);

    connect(motore_->contentModel(), &QHelpContentModel::contentsCreated, this,
            &FileGuida::sommarioCreato);
    connect(motore_->indexModel(), &QHelpIndexModel::indexCreated, this, &FileGuida::indiceCreato);
    QHelpSearchEngine *ricerca = motore_->searchEngine();
    // Each indexing run clears the flag, so cerca waits until indexingFinished sets it again.
    connect(ricerca, &QHelpSearchEngine::indexingStarted, this, [this] { ricercaPronta_ = false; });
    connect(ricerca, &QHelpSearchEngine::indexingFinished, this, [this] {
        ricercaPronta_ = true;
        emit ricercaPreparata();
    });
    // Indexing runs in the background. Until it ends, ricercaPronta is false.
    ricerca->scheduleIndexDocumentation();
    return true;
}

QUrl FileGuida::url(const QString &interno) const
{
    QString rel = interno.trimmed();
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    QString frammento;
    if (const int h = rel.indexOf(QLatin1Char('#')); h >= 0) {
        frammento = rel.mid(h + 1);
        rel.truncate(h);
    }
    QUrl u;
    u.setScheme(QStringLiteral("qthelp"));
    u.setHost(spazio_);
    u.setPath(QLatin1Char('/') + cartella_ + QLatin1Char('/') + rel);
    // An empty fragment is left unset, so "a.html#" yields no anchor.
    if (!frammento.isEmpty())
        u.setFragment(frammento);
    return u;
}

bool FileGuida::contiene(const QUrl &url) const
{
    // The engine finds files by path alone, so the anchor is cleared before the lookup.
    QUrl senza = url;
    senza.setFragment(QString());
    return motore_->findFile(senza).isValid();
}

QByteArray FileGuida::dati(const QUrl &url) const
{
    QUrl senza = url;
    senza.setFragment(QString());
    return motore_->fileData(senza);
}

bool FileGuida::sommarioPronto() const
{
    // Contents count as ready only when they are read and have rows. A help file without contents
    // never reports them ready.
    return !motore_->contentModel()->isCreatingContents()
           && motore_->contentModel()->rowCount() > 0;
}

bool FileGuida::indicePronto() const
{
    return !motore_->indexModel()->isCreatingIndex() && motore_->indexModel()->rowCount() > 0;
}

QUrl FileGuida::paginaIniziale() const
{
    // The choice goes in this order: the first contents item with a valid URL, then index.html,
    // then the first html file. Failing all three it returns the index.html URL anyway, and the
    // window then shows its not-found page.
    if (sommarioPronto()) {
        QHelpContentModel *m = motore_->contentModel();
        if (QHelpContentItem *primo = m->contentItemAt(m->index(0, 0));
            primo && primo->url().isValid())
            return primo->url();
    }
    const QUrl indice = url(QStringLiteral("index.html"));
    if (contiene(indice))
        return indice;
    const QList<QUrl> file = motore_->files(spazio_, QString(), QStringLiteral("html"));
    return file.isEmpty() ? indice : file.front();
}

void FileGuida::leggiContesti()
{
    if (contestiLetti_)
        return;
    // The flag is set before reading, so the two files are read once per FileGuida even when they
    // yield nothing.
    contestiLetti_ = true;
    // mappa.h: #define NAME number; alias.txt: NAME=topic.
    static const QRegularExpression define(
        QStringLiteral("^\\s*#define\\s+(\\S+)\\s+(0[xX][0-9A-Fa-f]+|-?\\d+)"));
    const QString mappa = QString::fromUtf8(dati(url(QStringLiteral("mappa.h"))));
    for (const QString &riga : mappa.split(QLatin1Char('\n'))) {
        // toLongLong with base 0 reads "0x10" as 16 and "12" as 12, so "#define IDH_X 0x10" stores
        // IDH_X → 16.
        const auto m = define.match(riga);
        if (m.hasMatch()) {
            bool ok = false;
            const std::int32_t n = std::int32_t(m.captured(2).toLongLong(&ok, 0));
            if (ok)
                nomi_.insert(m.captured(1), n);
        }
    }
    const QString alias = QString::fromUtf8(dati(url(QStringLiteral("alias.txt"))));
    // Lines that are blank, start with ';', lack '=' or begin with '=' are skipped. With "IDH_X =
    // pagina1.html", contesti_[16] becomes "pagina1.html". A numeric name is used directly, an
    // unknown name is dropped, and a later line for the same number replaces an earlier one.
    for (QString riga : alias.split(QLatin1Char('\n'))) {
        riga = riga.trimmed();
        if (riga.isEmpty() || riga.startsWith(QLatin1Char(';')))
            continue;
        const int uguale = riga.indexOf(QLatin1Char('='));
        if (uguale <= 0)
            continue;
        const QString nome = riga.left(uguale).trimmed();
        const QString argomento = riga.mid(uguale + 1).trimmed();
        bool numerico = false;
        const std::int32_t n = std::int32_t(nome.toLongLong(&numerico, 0));
        if (numerico)
            contesti_.insert(n, argomento);
        else if (nomi_.contains(nome))
            contesti_.insert(nomi_.value(nome), argomento);
    }
}

QString FileGuida::argomentoContesto(std::int32_t numero) const
{
    // The tables are filled on the first lookup.
    const_cast<FileGuida *>(this)->leggiContesti();
    return contesti_.value(numero);
}

QString FileGuida::testoPopup(const QString &fileTesto, std::int32_t numero) const
{
    if (fileTesto.isEmpty())
        return {};
    const QString testo = QString::fromUtf8(dati(url(fileTesto)));
    // The names of mappa.h may stand for their numbers.
    const_cast<FileGuida *>(this)->leggiContesti();
    QStringList righe;
    bool dentro = false;
    for (const QString &riga : testo.split(QLatin1Char('\n'))) {
        const QString r = riga.trimmed();
        // A ".topic N" line (N a number or a mappa.h name) starts a topic. Lines are gathered only
        // after the header whose number equals numero, and the next header ends the text. So only
        // the first matching topic is returned.
        if (r.startsWith(QStringLiteral(".topic"), Qt::CaseInsensitive)) {
            if (dentro)
                break;
            const QString id = r.mid(6).trimmed();
            bool ok = false;
            std::int32_t n = std::int32_t(id.toLongLong(&ok, 0));
            if (!ok && nomi_.contains(id)) {
                n = nomi_.value(id);
                ok = true;
            }
            dentro = ok && n == numero;
            continue;
        }
        if (dentro)
            righe << r;
    }
    // Lines of a paragraph join; a blank line separates paragraphs.
    QStringList paragrafi;
    QString corrente;
    // For example, the lines "a", "b", "", "c" give "a b\n\nc". Repeated blank lines add no empty
    // paragraph.
    for (const QString &r : std::as_const(righe)) {
        if (r.isEmpty()) {
            if (!corrente.isEmpty())
                paragrafi << corrente;
            corrente.clear();
        } else {
            corrente += (corrente.isEmpty() ? QString() : QStringLiteral(" ")) + r;
        }
    }
    if (!corrente.isEmpty())
        paragrafi << corrente;
    return paragrafi.join(QStringLiteral("\n\n"));
}

} // namespace hh
