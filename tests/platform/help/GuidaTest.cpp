// The help files through Qt Help, over the help file the build made: its
// contents, index, search, contexts and pop-ups, its pages, F1 on a box, and
// the folder of its collections: the user's own, else a private one of the
// run, and never a link followed.

#include "CartellaProva.h"
#include "Guasti.h"
#include "GuidaProva.h"

#include "core/FileDati.h"
#include "platform/help/FileGuida.h"
#include "platform/help/FinestraGuida.h"
#include "platform/help/HtmlHelp.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace prova;

namespace {

// Walks the contents tree depth first from `padre`: each row's title and URL are appended before
// its children are visited, so `titoli` and `url` stay the same length and in the same pre-order.
// An item with no children has a row count of 0, which ends the recursion.
void voci(QHelpContentModel *m, const QModelIndex &padre, QStringList &titoli, QList<QUrl> &url)
{
    for (int r = 0; r < m->rowCount(padre); ++r) {
        const QModelIndex i = m->index(r, 0, padre);
        titoli << m->contentItemAt(i)->title();
        url << m->contentItemAt(i)->url();
        voci(m, i, titoli, url);
    }
}

} // namespace

// Opens the help file the build produced and checks its parts in turn: contents, keyword index,
// full-text search, context numbers and pop-up texts. Each of contents, index and search has its
// own wait before it is read, because those are read from what the engine builds.
TEST(HelpFile, IsBuiltWithTheContentsIndexSearchContextsAndPopupsTheProceduresAskFor)
{
    hh::FileGuida *g = guidaBuild();
    // Every later step dereferences `g`, so a null help file has to stop the test here.
    ASSERT_NE(g, nullptr);

    // Contents: one book with every topic for the user, each one present.
    attendiSommario(g);
    QStringList titoli;
    QList<QUrl> url;
    // The empty index is the root of the model, so this collects every entry of the whole tree.
    voci(g->motore()->contentModel(), {}, titoli, url);
    // Each title is only looked up in the collected list, so the order and nesting of the tree are
    // not checked and extra topics are allowed.
    for (const char *t :
         {"Guida alla Scheda Tecnica", "Avvio del programma", "La finestra principale",
          "Come si inseriscono i dati", "Pagina 1 - Dati relativi all'impresa",
          "Pagina 2 - Sedi, referente e stati patrimoniali",
          "Pagina 3 - Conti economici e dichiarazioni",
          "Pagina 4 - Soggetto promotore e unità locale", "Pagina 5 - Spese, date e costi generali",
          "Pagina 6 - Capitale di rischio", "I comandi sulle schede",
          "Il salvataggio delle modifiche", "La stampa", "L'esportazione su disco",
          "Dati indispensabili per l'esportazione", "Uscita dal programma"})
        EXPECT_TRUE(titoli.contains(QString::fromUtf8(t))) << t;
    // Every URL of the tree, books included, must name something the help file holds; a contents
    // entry that points at a missing page fails with its URL printed.
    for (const QUrl &u : url)
        EXPECT_TRUE(g->contiene(u)) << u.toString().toStdString();
    // Only the file name is compared, not the folder part of the URL.
    EXPECT_EQ(g->paginaIniziale().fileName(), QStringLiteral("index.html"));

    // Index: the keywords lead to their topics.
    attendiIndice(g);
    // The index model's string list is the flat list of keywords, and each expected one only has
    // to be present.
    const QStringList parole = g->motore()->indexModel()->stringList();
    for (const char *k : {"Esportazione", "Dati indispensabili", "Salva", "Stampa", "Floppy",
                          "A.1 Denominazione", "C.4 Spese", "D.1 Capitale di rischio"})
        EXPECT_TRUE(parole.contains(QString::fromUtf8(k))) << k;
    // The keyword must lead to exactly one link. The fragment check proves it lands on the
    // `indispensabili` anchor inside esportazione.html, not just at the top of the page.
    const QList<QHelpLink> indispensabili = g->motore()->documentsForKeyword(
        QStringLiteral("Dati indispensabili"));
    ASSERT_EQ(indispensabili.size(), 1);
    EXPECT_EQ(indispensabili.front().url.fileName(), QStringLiteral("esportazione.html"));
    EXPECT_EQ(indispensabili.front().url.fragment(), QStringLiteral("indispensabili"));

    // Full text: the words of the pages are found, accented ones too.
    attendiRicerca(g);
    // Each pair is a word and a page whose file name must be among the search hits. Other pages
    // may match too, and on failure the whole list of hits is printed.
    for (const auto &[parola, pagina] :
         {std::pair{"floppy", "esportazione.html"}, std::pair{"Ripristina", "comandi.html"},
          std::pair{"leasing", "pagina5.html"}, std::pair{"TFR", "pagina3.html"}}) {
        const QStringList trovate = pagineTrovate(g, parola);
        EXPECT_TRUE(trovate.contains(QString::fromUtf8(pagina)))
            << parola << ": " << trovate.join(' ').toStdString();
    }

    // Context numbers: each maps to a topic of the file.
    for (const std::int32_t n : {1000, 1010, 1020, 1030, 1040, 1041, 1042, 1043, 1044, 1045, 1046,
                                 1050, 1060, 1070, 1080, 1081, 1090, 1100, 1110}) {
        // Each listed number must give a non-empty topic, and the URL built from that topic must
        // be held by the file.
        const QString argomento = g->argomentoContesto(n);
        EXPECT_FALSE(argomento.isEmpty()) << n;
        EXPECT_TRUE(g->contiene(g->url(argomento))) << n << " " << argomento.toStdString();
    }
    // A number with no mapping gives an empty topic rather than some default page.
    EXPECT_TRUE(g->argomentoContesto(999).isEmpty());

    // The pop-up text file named at start-up.
    for (const std::int32_t n : {1, 2, 3, 4, 5, 6, 7})
        EXPECT_FALSE(g->testoPopup(QStringLiteral("VarnexHelpHtmlPopup.Txt.Txt"), n).isEmpty())
            << n;
    // The same pop-up file name with a number outside 1 to 7 gives an empty text.
    EXPECT_TRUE(g->testoPopup(QStringLiteral("VarnexHelpHtmlPopup.Txt.Txt"), 99).isEmpty());
}

// Opens one topic directly through the display-topic command and reads the page as shown in the
// help window.
TEST(HelpFile, PagesComeInItalianWithTheirStyle)
{
    QMainWindow owner;
    // A return of 0 counts as failure, so the window read next is the one this call opened.
    ASSERT_NE(hh::HtmlHelpA(&owner, FileGuidaBuild, hh::HH_DISPLAY_TOPIC,
                            QStringLiteral("esportazione.html")),
              0);
    hh::FinestraGuida *f = hh::finestraGuida();
    // The page's plain text is read, so the checks are on the words as shown, not on its markup.
    const QString testo = f->pagina()->toPlainText();
    EXPECT_TRUE(
        testo.contains(QStringLiteral("Dati indispensabili per l'esportazione (vedi Help)")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Inserire D1 - ALMENO UNA PERCENTUALE DI "
                                              "PARTECIPAZIONE AL CAPITALE SOCIALE dell'impresa")));
    // An accented word only matches if the page was decoded as UTF-8; any other decoding would put
    // other characters in place of the à.
    EXPECT_TRUE(testo.contains(QStringLiteral("unità"))) << "UTF-8 text";
    // This only proves the file holds the stylesheet under that name; whether the page applies it
    // is not checked.
    EXPECT_FALSE(f->guida()->dati(f->guida()->url(QStringLiteral("stile.css"))).isEmpty());
}

// With the application's help file set, F1 in a text box with no context id opens the contents.
// Once context id 1045 is set on the box, F1 opens pagina5.html.
TEST(F1, OpensTheHelpOfTheApplicationsHelpFile)
{
    QMainWindow principale;
    auto *casella = new QLineEdit(&principale);
    principale.setCentralWidget(casella);
    // The window is shown and made active and the box focused, so the key event reaches a box that
    // holds the focus as it would on a real key press.
    principale.show();
    QApplication::setActiveWindow(&principale);
    casella->setFocus();
    // The name given carries `PopupGuida` after the help file, yet the call recorded below has
    // `FileGuidaBuild` alone, so only the help file itself reaches the call.
    hh::impostaFileHelpApplicazione(FileGuidaBuild + PopupGuida);

    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(casella, &f1);
    ASSERT_NE(hh::finestraGuida(), nullptr);
    // With no context id on the box, the contents command is the one used.
    EXPECT_EQ(hh::ultimaChiamata().comando, unsigned(hh::HH_DISPLAY_TOC));
    EXPECT_EQ(hh::ultimaChiamata().file, FileGuidaBuild);

    hh::setHelpContextID(casella, 1045);
    QKeyEvent ancora(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(casella, &ancora);
    // The context id set on the box picks the topic, here pagina5.html.
    EXPECT_EQ(hh::finestraGuida()->argomentoMostrato().fileName(), QStringLiteral("pagina5.html"));
    // Clears the application help file so the tests after this one start with none set.
    hh::impostaFileHelpApplicazione(QString());
}

namespace {

// The start of the names the help gives the collections of a help file.
QString radiceDi(const QString &file)
{
    // The first 12 hex digits of the SHA-1 of the file's canonical path as UTF-8. The canonical
    // path resolves links and is empty for a missing file, so the file must exist before this is
    // called.
    return QString::fromLatin1(QCryptographicHash::hash(QFileInfo(file).canonicalFilePath().toUtf8(),
                                                        QCryptographicHash::Sha1)
                                   .toHex()
                                   .left(12));
}

// A folder of someone else's files, and links to it planted in `cartella`
// under the names of an earlier version's collections of `file`.
class Bersaglio
{
public:
    // Writes two files with known bytes, one in a subfolder, so that `eIntatto` can tell whether
    // anything followed a link into this folder and wrote or removed there.
    explicit Bersaglio(const QString &cartella)
        : cartella_(cartella)
    {
        QDir().mkpath(cartella + QStringLiteral("/sotto"));
        prova::scriviByte(cartella + QStringLiteral("/uno.txt"), "UNO");
        prova::scriviByte(cartella + QStringLiteral("/sotto/due.txt"), "DUE");
    }
    // The links, their names in `dove`.
    QStringList pianta(const QString &dove, const QString &file) const
    {
        // The root of the file's names, a dash and twelve zeros, has the shape of a collection
        // name of another version. Under it one link is made as a dot folder to the whole target
        // folder, and one as a `.qhc` file to `uno.txt`.
        const QString vecchia = radiceDi(file) + QStringLiteral("-000000000000");
        QDir().mkpath(dove);
        const QStringList legami = {dove + QStringLiteral("/.") + vecchia,
                                    dove + QLatin1Char('/') + vecchia + QStringLiteral(".qhc")};
        // EXPECT rather than ASSERT: a link that could not be made is reported, and the test still
        // goes on.
        EXPECT_TRUE(QFile::link(cartella_, legami[0]));
        EXPECT_TRUE(QFile::link(cartella_ + QStringLiteral("/uno.txt"), legami[1]));
        return legami;
    }
    // Compares both files' bytes. A file that was deleted or overwritten through a link reads
    // differently here, and the mismatch is reported.
    void eIntatto() const
    {
        EXPECT_EQ(prova::byteDi(cartella_ + QStringLiteral("/uno.txt")), QByteArray("UNO"));
        EXPECT_EQ(prova::byteDi(cartella_ + QStringLiteral("/sotto/due.txt")), QByteArray("DUE"));
    }

private:
    QString cartella_;
};

} // namespace

// With no usable cache folder the help must work from a new folder of this run in TMPDIR, closed
// to others and removed at the end. The links planted under the names used earlier in the
// temporary folder are left as links, and their targets are left untouched.
TEST(CartellaGuida, WithNoCacheFolderLinksPlantedInTheTemporaryFolderKeepTheirTargets)
{
    // Closes any help left open by an earlier test, so the folder checked below is the one this
    // opening makes.
    hh::FileGuida::chiudiTutte();
    const Ambiente ambiente;
    QTemporaryDir base;
    const QString tmp = base.filePath(QStringLiteral("tmp"));
    const Bersaglio bersaglio(base.filePath(QStringLiteral("bersaglio")));
    // A copy under this test's own folder has its own canonical path, and so its own name root,
    // which makes every collection name here fresh.
    const QString file = base.filePath(QStringLiteral("VarnexHelp.chm"));
    ASSERT_TRUE(QFile::copy(FileGuidaBuild, file));
    // Where the collections once went when the user had no cache folder,
    // as another user can plant them in a shared temporary folder.
    QStringList legami = bersaglio.pianta(tmp + QStringLiteral("/varnex-guida"), file);
    legami << bersaglio.pianta(tmp + QStringLiteral("/varnex-cache/guida"), file);
    // A home that is a file: no cache folder at all.
    prova::scriviByte(base.filePath(QStringLiteral("casa")), "NON UNA CARTELLA");
    // HOME is a file and XDG_CACHE_HOME is unset, so the cache location lies under a file and
    // cannot be created. TMPDIR then points at `tmp`, which the planting above already made.
    qputenv("HOME", QFile::encodeName(base.filePath(QStringLiteral("casa"))));
    qunsetenv("XDG_CACHE_HOME");
    qputenv("TMPDIR", QFile::encodeName(tmp));

    {
        QMainWindow owner;
        owner.show();
        ASSERT_NE(hh::HtmlHelpA(&owner, file, hh::HH_DISPLAY_TOC), 0);
        hh::FinestraGuida *f = hh::finestraGuida();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->argomentoMostrato().fileName(), QStringLiteral("index.html"));
        EXPECT_FALSE(f->guida()->dati(f->guida()->url(QStringLiteral("stampa.html"))).isEmpty());
        // The search index is written before the checks and before the closing, so the removal at
        // the end must also take that index.
        attendiRicerca(f->guida()); // its index written beside the collection

        // A folder of this run, private.
        const QString privata = QFileInfo(f->guida()->motore()->collectionFile()).absolutePath();
        EXPECT_EQ(QFileInfo(privata).absolutePath(), QFileInfo(tmp).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(privata).fileName().startsWith(QStringLiteral("varnex-guida-")))
            << privata.toStdString();
        // Mode 0700 leaves other users unable to list the folder or plant entries in it.
        EXPECT_EQ(prova::modoDi(privata), 0700u);
        bersaglio.eIntatto();

        // It goes at the end, and nothing else does.
        hh::chiudiGuida();
        // Closing the help removes the private folder along with its collection and search index.
        EXPECT_FALSE(QFileInfo::exists(privata));
    }
    bersaglio.eIntatto();
    // isSymLink is used because QFileInfo::exists follows a link; the links themselves must still
    // be there, not just their targets.
    for (const QString &l : std::as_const(legami))
        EXPECT_TRUE(QFileInfo(l).isSymLink()) << l.toStdString();
}

// In the user's own cache folder, what earlier versions left for the same help file is removed: a
// real collection folder with its search index, a journal, a trial file and the planted links.
// Each link goes as a link, and its target keeps its bytes.
TEST(CartellaGuida, OldCollectionsInTheUsersFolderGoAndALinkAmongThemGoesAsALink)
{
    hh::FileGuida::chiudiTutte();
    const Ambiente ambiente;
    QTemporaryDir base;
    // With XDG_CACHE_HOME set, the application's cache location, and so `propria`, lies under this
    // test's folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(base.filePath(QStringLiteral("cache"))));
    const QString propria = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                            + QStringLiteral("/guida");
    const Bersaglio bersaglio(base.filePath(QStringLiteral("bersaglio")));
    const QString file = base.filePath(QStringLiteral("VarnexHelp.chm"));
    ASSERT_TRUE(QFile::copy(FileGuidaBuild, file));
    const QStringList legami = bersaglio.pianta(propria, file);
    // An earlier version's collection, a real one: its search index, the
    // journal a kill left, a trial file of a build that failed.
    const QString vecchia = propria + QStringLiteral("/.") + radiceDi(file)
                            + QStringLiteral("-111111111111");
    QDir().mkpath(vecchia + QStringLiteral("/fts"));
    prova::scriviByte(vecchia + QStringLiteral("/fts/indice"), "VECCHIO");
    const QStringList avanzi = {propria + QLatin1Char('/') + radiceDi(file)
                                    + QStringLiteral("-111111111111.qhc-journal"),
                                propria + QStringLiteral("/.") + radiceDi(file)
                                    + QStringLiteral("-prova-Ab12Cd")};
    for (const QString &a : avanzi)
        prova::scriviByte(a, "AVANZO");

    hh::FileGuida *g = hh::FileGuida::apriGuida(file);
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->dati(g->url(QStringLiteral("index.html"))).isEmpty());
    // Compared with the canonical path of `propria`, the form in which the collection's path is
    // given.
    EXPECT_EQ(QFileInfo(g->motore()->collectionFile()).absolutePath(),
              QFileInfo(propria).canonicalFilePath());
    // A link whose target is gone makes exists() false, so isSymLink is checked as well to be sure
    // the link itself was removed.
    for (const QString &l : legami)
        EXPECT_FALSE(QFileInfo(l).isSymLink() || QFileInfo::exists(l)) << l.toStdString();
    EXPECT_FALSE(QFileInfo::exists(vecchia));
    for (const QString &a : avanzi)
        EXPECT_FALSE(QFileInfo::exists(a)) << a.toStdString();
    bersaglio.eIntatto();
    hh::FileGuida::chiudiTutte();
}

// A table of states of the cache folder. When `propria` is true, the collection goes into `guida`,
// which ends closed to others. When it is false, a private folder in TMPDIR is used instead, and
// nothing is written into `guida`.
TEST(CartellaGuida, TheCacheFolderServesOnlyWhenItIsTheUsersOwn)
{
    const struct
    {
        const char *caso;
        // Sets up the folder `guida` whose parent is `sopra`, under `base`.
        std::function<bool(const QString &guida, const QString &sopra, const QString &base)> prepara;
        bool propria;
    } casi[] = {
        {"missing: made closed to others", [](auto &, auto &, auto &) { return true; }, true},
        {"the user's, open to others: closed now",
         [](const QString &guida, auto &, auto &) {
             return QDir().mkpath(guida)
                    && ::chmod(QFile::encodeName(guida).constData(), 0755) == 0;
         },
         true},
        {"a link to a folder of the user's",
         [](const QString &guida, const QString &sopra, const QString &base) {
             // `guida` becomes a link to another folder of the user's, and it must not serve even
             // though the user owns its target.
             return QDir().mkpath(sopra) && QDir().mkpath(base + QStringLiteral("/altrove"))
                    && QFile::link(base + QStringLiteral("/altrove"), guida);
         },
         false},
        {"under a folder that others can write",
         [](auto &, const QString &sopra, auto &) {
             // A parent that others can write without the sticky bit lets them rename or replace
             // `guida`, so the folder must not serve.
             return QDir().mkpath(sopra)
                    && ::chmod(QFile::encodeName(sopra).constData(), 0777) == 0;
         },
         false},
        {"under a folder that others can write, each keeping to their own (sticky)",
         [](auto &, const QString &sopra, auto &) {
             // With the sticky bit, other users cannot remove or rename entries they do not own,
             // so `guida` can still serve.
             return QDir().mkpath(sopra)
                    && ::chmod(QFile::encodeName(sopra).constData(), 01777) == 0;
         },
         true},
        {"another user's (only root can make one)",
         [](const QString &guida, auto &, auto &) {
             // The root check comes first, so without root the case makes nothing and returns
             // false. With root, the folder is handed to another user and group id.
             return ::geteuid() == 0 && QDir().mkpath(guida)
                    && ::chmod(QFile::encodeName(guida).constData(), 0777) == 0
                    && ::chown(QFile::encodeName(guida).constData(), 65534, 65534) == 0;
         },
         false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        hh::FileGuida::chiudiTutte();
        const Ambiente ambiente;
        QTemporaryDir base;
        const QString tmp = base.filePath(QStringLiteral("tmp"));
        QDir().mkpath(tmp);
        qputenv("TMPDIR", QFile::encodeName(tmp));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(base.filePath(QStringLiteral("cache"))));
        const QString guida = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                              + QStringLiteral("/guida");
        // `sopra` is the parent of `guida`, taken from its absolute path.
        if (!c.prepara(guida, QFileInfo(guida).absolutePath(), base.path())) {
            EXPECT_NE(::geteuid(), 0u) << "only a case for root fails to set up";
            continue;
        }
        hh::FileGuida *g = hh::FileGuida::apriGuida(FileGuidaBuild);
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->dati(g->url(QStringLiteral("index.html"))).isEmpty());
        const QString usata = QFileInfo(g->motore()->collectionFile()).absolutePath();
        if (c.propria) {
            EXPECT_EQ(usata, QFileInfo(guida).canonicalFilePath());
            // Even a folder that was made open (0755) must end at 0700 once it has been used.
            EXPECT_EQ(prova::modoDi(guida), 0700u);
        } else {
            EXPECT_EQ(QFileInfo(usata).absolutePath(), QFileInfo(tmp).absoluteFilePath())
                << usata.toStdString();
            EXPECT_EQ(prova::modoDi(usata), 0700u);
            // Nothing may be written into a cache folder that was refused, even one the user can
            // reach.
            EXPECT_TRUE(QDir(guida).isEmpty()) << "nothing written in it";
        }
        hh::FileGuida::chiudiTutte();
    }
}

// What holds a name the engine writes for this version of the help file (its
// collection, the folder of its search index) in the user's own folder,
// planted there by the user: the help opens and indexes all the same, in
// fresh entries of the right kind, and what a link points to keeps its bytes.
TEST(CartellaGuida, WhatHoldsANameTheEngineWritesGoesAsItselfNeverFollowed)
{
    hh::FileGuida::chiudiTutte();
    const Ambiente ambiente;
    QTemporaryDir base;
    // `nome` is built from `intera`, and the entries the engine writes carry that name: `nome.qhc`
    // for the collection and `.nome` for the folder of its search index.
    const auto [file, intera] = copiaGuida(base.path());
    ASSERT_FALSE(intera.isEmpty());
    const QString nome = QFileInfo(intera).completeBaseName();

    const struct
    {
        const char *caso;
        // Plants the entry beside the collection, the user's folder at `cartellaUtente`.
        std::function<bool(const QString &registro, const QString &indice,
                           const QString &cartellaUtente)>
            pianta;
    } casi[] = {
        {"a link to a folder of the user's under the index folder's name",
         [](auto &, const QString &indice, const QString &cartellaUtente) {
             return QFile::link(cartellaUtente, indice);
         }},
        {"a link to a file of the user's under the collection's name",
         [](const QString &registro, auto &, const QString &cartellaUtente) {
             return QFile::link(cartellaUtente + QStringLiteral("/uno.txt"), registro);
         }},
        {"a file under the index folder's name",
         [](auto &, const QString &indice, auto &) {
             prova::scriviByte(indice, "FILE");
             return true;
         }},
        {"a link to a file of the user's under the index's own name, after an opening",
         [&file](auto &, const QString &indice, const QString &cartellaUtente) {
             hh::FileGuida *g = hh::FileGuida::apriGuida(file);
             if (g == nullptr)
                 return false;
             attendiRicerca(g);
             hh::FileGuida::chiudiTutte();
             const QString fts = indice + QStringLiteral("/fts");
             return QFile::remove(fts)
                    && QFile::link(cartellaUtente + QStringLiteral("/uno.txt"), fts);
         }},
    };
    int n = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        hh::FileGuida::chiudiTutte();
        // Each case gets a fresh cache folder (cache1, cache2, and so on) and a target folder with
        // the same number, so no case sees what an earlier one left.
        qputenv("XDG_CACHE_HOME",
                QFile::encodeName(base.filePath(QStringLiteral("cache%1").arg(++n))));
        const QString guida = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                              + QStringLiteral("/guida");
        ASSERT_TRUE(QDir().mkpath(guida));
        const QString registro = guida + QLatin1Char('/') + nome + QStringLiteral(".qhc");
        const QString indice = guida + QStringLiteral("/.") + nome;
        const QString cartellaUtente = base.filePath(QStringLiteral("bersaglio%1").arg(n));
        const Bersaglio bersaglio(cartellaUtente);
        // A case that cannot plant its entry stops the test, since the checks below would mean
        // nothing.
        ASSERT_TRUE(c.pianta(registro, indice, cartellaUtente));

        hh::FileGuida *g = hh::FileGuida::apriGuida(file);
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->dati(g->url(QStringLiteral("index.html"))).isEmpty());
        attendiRicerca(g);
        bersaglio.eIntatto();
        EXPECT_EQ(g->motore()->collectionFile(), QFileInfo(registro).canonicalFilePath());
        // lstat does not follow links, so it shows what now stands under each name: a regular
        // collection file, a real folder for the index, and a regular `fts` file inside it.
        struct stat st;
        ASSERT_EQ(::lstat(QFile::encodeName(registro).constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        ASSERT_EQ(::lstat(QFile::encodeName(indice).constData(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        ASSERT_EQ(::lstat(QFile::encodeName(indice + QStringLiteral("/fts")).constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << "the search index in a folder of its own";
        // The search still finds the page through the fresh index.
        EXPECT_TRUE(pagineTrovate(g, "floppy").contains(QStringLiteral("esportazione.html")));
        hh::FileGuida::chiudiTutte();
        // Checked again after closing, since closing also touches the entries.
        bersaglio.eIntatto();
    }
}
