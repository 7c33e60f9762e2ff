// The help wrapper over the help file the build made: the help path, the
// eight procedures, one reused help window, silence without a help file, a
// help that cannot be made told, and the contents, index, search (of pages
// only), contexts and pop-ups the procedures ask for.

#include "CartellaProva.h"
#include "Guasti.h"
#include "GuidaProva.h"
#include "ProcessoFiglio.h"
#include "ProgrammaProva.h"

#include "core/FileDati.h"
#include "core/Globali.h"
#include "platform/help/FileGuida.h"
#include "platform/help/FinestraGuida.h"
#include "platform/help/HtmlHelp.h"
#include "shell/help/cHtmlHelp.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace prova;

namespace {

// Counts the top-level help windows that exist, shown or not, so a test can check that repeated
// calls reuse one window instead of opening another.
int finestreGuida()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<hh::FinestraGuida *>(w))
            ++n;
    return n;
}

// The wrapper as start-up makes it, owned by a window of its own.
struct Guida
{
    // The default is the build's help file with the popup part appended, the same shape HelpFile
    // has at start-up. The owner window becomes hWnd, which HelpContext records as the call's
    // owner.
    explicit Guida(const QString &file = FileGuidaBuild + PopupGuida)
    {
        g.hWnd = &owner;
        g.HelpFile = file;
    }
    // Declared before g, so owner is built first and destroyed last, and the pointer held in
    // g.hWnd stays valid for g's whole life.
    QMainWindow owner;
    scheda::cHtmlHelp g;
};

} // namespace

TEST(PercorsoHelp, KeepsWhatPrecedesThePopupPartTrimmedOrTheWholeFile)
{
    // Each case is a HelpFile and the path PercorsoHelp should give. The split happens only at the
    // first "::/", and only that part is trimmed: "  /prog/Varnex Help.chm  ::/popup.txt" gives
    // "/prog/Varnex Help.chm". A value without "::/", including one with a bare "::", comes back
    // whole and untrimmed. A value that starts with "::/" gives an empty path.
    const struct
    {
        QString helpFile;
        QString percorso;
    } casi[] = {
        {QStringLiteral("/prog/VarnexHelp.chm::/VarnexHelpHtmlPopup.Txt.Txt"),
         QStringLiteral("/prog/VarnexHelp.chm")},
        {QStringLiteral("  /prog/Varnex Help.chm  ::/popup.txt"),
         QStringLiteral("/prog/Varnex Help.chm")},
        {QStringLiteral("/prog/VarnexHelp.chm"), QStringLiteral("/prog/VarnexHelp.chm")},
        {QStringLiteral("  /prog/VarnexHelp.chm  "), QStringLiteral("  /prog/VarnexHelp.chm  ")},
        {QStringLiteral("/prog/VarnexHelp.chm::popup.txt"),
         QStringLiteral("/prog/VarnexHelp.chm::popup.txt")},
        {QStringLiteral("/prog/a.chm::/b.txt::/c.txt"), QStringLiteral("/prog/a.chm")},
        {QStringLiteral("::/popup.txt"), QString()},
        {QString(), QString()},
    };
    for (const auto &c : casi) {
        // A fresh wrapper for each case, so no HelpFile is left over from the one before.
        scheda::cHtmlHelp g;
        g.HelpFile = c.helpFile;
        EXPECT_EQ(g.PercorsoHelp(), c.percorso) << c.helpFile.toStdString();
    }
}

TEST(PercorsoHelp, StartUpValueGivesTheHelpFileOfTheProgramFolder)
{
    QWidget principale;
    const QString cartella = QStringLiteral("/opt/scheda");
    // Builds the start-up value from a folder that need not exist; only the string is checked, and
    // no file is opened.
    scheda::FileHelp = scheda::percorsoProgramma(cartella, scheda::FileHelpChm) + PopupGuida;
    scheda::PreparaGuida(&principale);
    ASSERT_NE(scheda::GuidaHtml, nullptr);
    EXPECT_EQ(scheda::GuidaHtml->hWnd, &principale);
    EXPECT_EQ(scheda::GuidaHtml->HelpFile,
              QStringLiteral("/opt/scheda/VarnexHelp.chm::/VarnexHelpHtmlPopup.Txt.Txt"));
    // PreparaGuida also hands the full HelpFile to the help layer as the application's help file,
    // besides keeping it in GuidaHtml.
    EXPECT_EQ(hh::fileHelpApplicazione(), scheda::GuidaHtml->HelpFile);
    EXPECT_EQ(scheda::GuidaHtml->PercorsoHelp(), QStringLiteral("/opt/scheda/VarnexHelp.chm"));
    // These globals outlive the test, so they are put back to empty here and later tests don't
    // start with a wrapper or help file left over from this one.
    scheda::GuidaHtml = nullptr;
    scheda::FileHelp.clear();
    hh::impostaFileHelpApplicazione(QString());
}

TEST(HelpContext, WithoutWindowNamePassesTheHelpPathAndShowsTheMappedTopic)
{
    Guida h;
    // Context 1041 maps to pagina1.html. With no window name, the file in the call is the help
    // path alone, without the popup part that Guida's default HelpFile carries.
    const std::int32_t handle = h.g.HelpContext(1041);
    EXPECT_NE(handle, 0);
    const hh::Chiamata c = hh::ultimaChiamata();
    EXPECT_EQ(c.owner, &h.owner);
    EXPECT_EQ(c.file, FileGuidaBuild);
    EXPECT_EQ(c.comando, unsigned(hh::HH_HELP_CONTEXT));
    EXPECT_EQ(std::get<std::int32_t>(c.dati), 1041);
    ASSERT_NE(hh::finestraGuida(), nullptr);
    EXPECT_EQ(hh::finestraGuida()->handle(), handle);
    EXPECT_EQ(hh::finestraGuida()->argomentoMostrato().fileName(), QStringLiteral("pagina1.html"));
    EXPECT_TRUE(hh::finestraGuida()->nomeFinestra().isEmpty());
}

TEST(HelpContext, WithWindowNamePassesPathBlankGreaterThanAndTheName)
{
    Guida h;
    // The first call opens the window, and the second must return the same handle. That shows a
    // named window reuses the open help window rather than making one per name.
    const std::int32_t primo = h.g.HelpContext(1000);
    const std::int32_t handle = h.g.HelpContext(1081, QStringLiteral("Principale"));
    EXPECT_EQ(handle, primo) << "the same help window";
    const hh::Chiamata c = hh::ultimaChiamata();
    // With a window name, the file in the call is the help path, a space, ">" and the name, and
    // the number still travels as data.
    EXPECT_EQ(c.file, FileGuidaBuild + QStringLiteral(" >Principale"));
    EXPECT_EQ(std::get<std::int32_t>(c.dati), 1081);
    const QUrl mostrato = hh::finestraGuida()->argomentoMostrato();
    EXPECT_EQ(mostrato.fileName(), QStringLiteral("esportazione.html"));
    EXPECT_EQ(mostrato.fragment(), QStringLiteral("indispensabili"));
    EXPECT_EQ(hh::finestraGuida()->nomeFinestra(), QStringLiteral("Principale"));
    EXPECT_EQ(finestreGuida(), 1);
}

TEST(HelpContext, NumberWithoutTopicShowsNothing)
{
    Guida h;
    // 999 has no topic, so each form returns 0 and none of them creates a window.
    // DisplayContext(0) behaves the same way.
    EXPECT_EQ(h.g.HelpContext(999), 0);
    EXPECT_EQ(h.g.HelpContext(999, QStringLiteral("Principale")), 0);
    EXPECT_EQ(h.g.DisplayContext(0), 0);
    EXPECT_EQ(hh::finestraGuida(), nullptr);
}

TEST(DisplayTOC, OpensTheContentsAndTwiceGivesOneWindow)
{
    Guida h;
    // The owner is shown so the help window can be checked as a visible, non-modal window next to
    // it.
    h.owner.show();
    const std::int32_t primo = h.g.DisplayTOC();
    ASSERT_NE(primo, 0);
    const hh::Chiamata c = hh::ultimaChiamata();
    EXPECT_EQ(c.file, FileGuidaBuild);
    EXPECT_EQ(c.comando, unsigned(hh::HH_DISPLAY_TOC));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(c.dati));

    hh::FinestraGuida *f = hh::finestraGuida();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(f->schede()->currentIndex(), int(hh::FinestraGuida::Sommario));
    EXPECT_EQ(f->schede()->tabText(0), QStringLiteral("Sommario"));
    EXPECT_EQ(f->argomentoMostrato().fileName(), QStringLiteral("index.html"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Guida - Guida alla Scheda Tecnica"));
    // The contents load in the background, so the test waits for them before it reads the tree
    // model.
    attendiSommario(f->guida());
    QAbstractItemModel *m = f->sommario()->model();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("Guida alla Scheda Tecnica"));
    EXPECT_TRUE(f->sommario()->isExpanded(m->index(0, 0)));
    EXPECT_EQ(f->sommario()->currentIndex(), m->index(0, 0)) << "the topic shown is selected";

    // The user reads another topic, closes the window; the menu opens it again.
    f->pagina()->setSource(f->guida()->url(QStringLiteral("stampa.html")));
    f->close();
    EXPECT_FALSE(f->isVisible());
    const std::int32_t secondo = h.g.DisplayTOC();
    EXPECT_EQ(secondo, primo);
    EXPECT_EQ(hh::finestraGuida(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->argomentoMostrato().fileName(), QStringLiteral("stampa.html"))
        << "the window is reused as it was";
    EXPECT_EQ(finestreGuida(), 1);
}

TEST(MissingHelpFile, EveryProcedureIsSilent)
{
    // A test folder with no help file at the path the program would use. Every procedure below
    // must return 0, open no window or popup, and show nothing at all, not even an error box.
    CartellaProva cartella(false);
    QWidget casella;
    Guida h(scheda::percorsoProgramma(cartella.cartella(), scheda::FileHelpChm) + PopupGuida);
    // The box gets a context number, so the 0 from HelpContextPop comes from the missing file and
    // not from a control without a number.
    hh::setHelpContextID(&casella, 1);
    EXPECT_EQ(h.g.DisplayContext(1041), 0);
    EXPECT_EQ(h.g.DisplayTopic(QStringLiteral("pagina1.html")), 0);
    EXPECT_EQ(h.g.DisplayTopic(), 0);
    EXPECT_EQ(h.g.PopUp(QStringLiteral("Testo")), 0);
    EXPECT_EQ(h.g.DisplaySearch(), 0);
    EXPECT_EQ(h.g.DisplayTOC(), 0);
    EXPECT_EQ(h.g.DisplayIndex(QStringLiteral("Esportazione")), 0);
    EXPECT_EQ(h.g.HelpContextPop(&casella), 0);
    EXPECT_EQ(h.g.HelpContext(1041), 0);
    EXPECT_EQ(h.g.HelpContext(1041, QStringLiteral("Principale")), 0);
    EXPECT_EQ(hh::finestraGuida(), nullptr);
    EXPECT_EQ(hh::popupAperto(), nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

TEST(MissingHelpFile, AFileThatIsNoHelpFileIsSilentToo)
{
    CartellaProva cartella;
    // The path names an existing file that is the data file, not a help file, and it must be
    // treated exactly like a missing one.
    Guida h(cartella.percorso(scheda::FileVarnex));
    EXPECT_EQ(h.g.DisplayTOC(), 0);
    EXPECT_EQ(hh::finestraGuida(), nullptr);
}

namespace {

// A copy of the program on the folder of the first argument, its help's
// cache folder the second: "?" > "Help", then F1 in the box that has the
// focus; whether a help window shows after each, then the boxes shown.
int aiutoDalProgramma(const QStringList &argomenti)
{
    // Set before the program copy starts, so the help cache is built under the test's temporary
    // folder, where the parent test looks for it.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(argomenti.value(1)));
    return copiaDelProgramma(argomenti, [](ProgrammaProva &p) {
        const auto mostrata = [] {
            return hh::finestraGuida() && hh::finestraGuida()->isVisible()
                       ? QStringLiteral("guida")
                       : QStringLiteral("niente");
        };
        // The menu's contents command goes first. Each result is written to the parent as one
        // line, and the help is closed between the two attempts so the F1 check cannot see the
        // window the menu opened.
        p.finestra().Sommario->trigger();
        scriviAlPadre(mostrata());
        hh::chiudiGuida();
        // Falls back to the main window when nothing has focus, so F1 is always delivered
        // somewhere.
        QWidget *fuoco = QApplication::focusWidget() ? QApplication::focusWidget() : &p.finestra();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(fuoco, &f1);
        scriviAlPadre(mostrata());
        hh::chiudiGuida();
    });
}
// Registered while statics are initialised, so a child process started with this name can find and
// run the step.
const bool aiutoRegistrato = registraPasso("aiutoDalProgramma", aiutoDalProgramma);

} // namespace

// The first "Help" of a program whose cache cannot take the help's
// collection (a file-size limit): told, nothing left; the next run with
// room opens the help.
TEST(Sommario, AHelpThatCannotBeMadeIsToldAndTheNextRunWithRoomOpensIt)
{
    CartellaProva cartella;
    cartella.aggiungiSchede(1);
    // The build's help file is copied into the program folder, so the child finds it where the
    // program looks for its help.
    ASSERT_TRUE(QFile::copy(FileGuidaBuild,
                            scheda::percorsoProgramma(cartella.cartella(), scheda::FileHelpChm)));
    QTemporaryDir cache;
    const QString guida = cache.filePath(QStringLiteral("Varnex/guida"));

    Figlio limitata;
    limitata.avvia(QStringLiteral("aiutoDalProgramma"), {cartella.cartella(), cache.path()}, 10000);
    ASSERT_TRUE(limitata.attendi());
    ASSERT_TRUE(limitata.finitoNormalmente()) << limitata.errori.toStdString();
    const QString detto = QStringLiteral("Errore di run-time '3004':  Impossibile preparare la "
                                         "guida nel file '%1/[0-9a-f]{12}-[0-9a-f]{12}\\.qhc': il "
                                         "file supera la dimensione massima consentita\\.")
                              .arg(QRegularExpression::escape(guida));
    // The output must be "niente" for both attempts, then the error line twice, once per attempt.
    // Each message names a cache file whose name is two groups of twelve hexadecimal digits.
    const QRegularExpression uscita(QStringLiteral("^niente\nniente\n%1\n%1\n$").arg(detto));
    EXPECT_TRUE(uscita.match(QString::fromUtf8(limitata.uscita)).hasMatch())
        << limitata.uscita.toStdString();
    // A failed build must not leave partial files behind, or the next run could pick them up.
    EXPECT_TRUE(QDir(guida).isEmpty()) << "what the build made is gone";

    Figlio libera;
    // Same program folder and same cache, with no extra argument. Both the menu and F1 must now
    // open the help.
    libera.avvia(QStringLiteral("aiutoDalProgramma"), {cartella.cartella(), cache.path()});
    ASSERT_TRUE(libera.attendi());
    EXPECT_EQ(libera.uscita.toStdString(), "guida\nguida\n") << libera.errori.toStdString();
}

TEST(DisplayTopic, ShowsTheTopicNamedOrTheFirstPageWithZeroAsData)
{
    Guida h;
    // A named topic travels as a string and is shown. With no argument the data is empty
    // (monostate) and the first page, index.html, is shown instead.
    EXPECT_NE(h.g.DisplayTopic(QStringLiteral("pagina3.html")), 0);
    EXPECT_EQ(std::get<QString>(hh::ultimaChiamata().dati), QStringLiteral("pagina3.html"));
    EXPECT_EQ(hh::finestraGuida()->argomentoMostrato().fileName(), QStringLiteral("pagina3.html"));
    EXPECT_NE(h.g.DisplayTopic(), 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(hh::ultimaChiamata().dati));
    EXPECT_EQ(hh::finestraGuida()->argomentoMostrato().fileName(), QStringLiteral("index.html"));
    EXPECT_NE(h.g.DisplayContext(1044), 0);
    EXPECT_EQ(hh::ultimaChiamata().comando, unsigned(hh::HH_HELP_CONTEXT));
    EXPECT_EQ(hh::finestraGuida()->argomentoMostrato().fileName(), QStringLiteral("pagina4.html"));
}

TEST(DisplayIndex, SelectsTheKeywordOrPassesZero)
{
    Guida h;
    hh::FileGuida *g = guidaBuild();
    ASSERT_NE(g, nullptr);
    // The keyword index loads in the background. Waiting for it first lets DisplayIndex find and
    // select "Esportazione" in the list.
    attendiIndice(g);
    EXPECT_NE(h.g.DisplayIndex(QStringLiteral("Esportazione")), 0);
    EXPECT_EQ(hh::ultimaChiamata().comando, unsigned(hh::HH_DISPLAY_INDEX));
    EXPECT_EQ(std::get<QString>(hh::ultimaChiamata().dati), QStringLiteral("Esportazione"));
    hh::FinestraGuida *f = hh::finestraGuida();
    EXPECT_EQ(f->schede()->currentIndex(), int(hh::FinestraGuida::Indice));
    EXPECT_EQ(f->parolaIndice()->text(), QStringLiteral("Esportazione"));
    EXPECT_EQ(f->indice()->currentIndex().data().toString(), QStringLiteral("Esportazione"));
    // Called with no keyword, it passes empty data and clears the keyword box that the previous
    // call filled.
    EXPECT_NE(h.g.DisplayIndex(), 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(hh::ultimaChiamata().dati));
    EXPECT_TRUE(f->parolaIndice()->text().isEmpty());
}

TEST(DisplaySearch, OpensTheSearchWithAnEmptyQueryAndTheSearchFindsTopics)
{
    Guida h;
    EXPECT_NE(h.g.DisplaySearch(), 0);
    const hh::Chiamata c = hh::ultimaChiamata();
    EXPECT_EQ(c.comando, unsigned(hh::HH_DISPLAY_SEARCH));
    const auto &q = std::get<hh::HH_FTS_QUERY>(c.dati);
    // The query passed has cbStruct 32, no search text and fExecute 1. Since the text is empty,
    // the window runs no search and lists no results.
    EXPECT_EQ(q.cbStruct, 32);
    EXPECT_EQ(q.fUniCodeStrings, 0);
    EXPECT_TRUE(q.pszSearchQuery.isEmpty());
    EXPECT_EQ(q.iProximity, 0);
    EXPECT_EQ(q.fStemmedSearch, 0);
    EXPECT_EQ(q.fTitleOnly, 0);
    EXPECT_EQ(q.fExecute, 1);
    EXPECT_TRUE(q.pszWindow.isEmpty());
    hh::FinestraGuida *f = hh::finestraGuida();
    EXPECT_EQ(f->schede()->currentIndex(), int(hh::FinestraGuida::Cerca));
    EXPECT_EQ(f->risultati()->count(), 0) << "an empty query runs nothing";

    // The user looks for the disk.
    QSignalSpy trovati(f, &hh::FinestraGuida::ricercaTerminata);
    f->testoRicerca()->setText(QStringLiteral("floppy"));
    emit f->testoRicerca()->returnPressed();
    // The search may finish before the spy starts waiting, so a signal already recorded counts
    // too. The signal's first argument is the number of topics found.
    ASSERT_TRUE(trovati.count() > 0 || trovati.wait(LimiteGuida));
    ASSERT_GT(trovati.front().front().toInt(), 0);
    QStringList pagine;
    for (int i = 0; i < f->risultati()->count(); ++i)
        pagine << f->risultati()->item(i)->data(Qt::UserRole).toUrl().fileName();
    EXPECT_TRUE(pagine.contains(QStringLiteral("esportazione.html")))
        << pagine.join(' ').toStdString();
    // Activating the result opens the page stored in its UserRole URL.
    emit f->risultati()->itemActivated(
        f->risultati()->item(pagine.indexOf(QStringLiteral("esportazione.html"))));
    EXPECT_EQ(f->argomentoMostrato().fileName(), QStringLiteral("esportazione.html"));

    // Words of the help file's table of context names find no topic: only pages are listed.
    for (const char *parola : {"alias", "txt", "IDH_AVVIO"}) {
        SCOPED_TRACE(parola);
        trovati.clear();
        f->testoRicerca()->setText(QString::fromUtf8(parola));
        emit f->testoRicerca()->returnPressed();
        ASSERT_TRUE(trovati.count() > 0 || trovati.wait(LimiteGuida));
        EXPECT_EQ(trovati.front().front().toInt(), 0);
        ASSERT_EQ(f->risultati()->count(), 1);
        EXPECT_EQ(f->risultati()->item(0)->text(), QStringLiteral("Nessun argomento trovato."));
        EXPECT_FALSE(f->risultati()->item(0)->data(Qt::UserRole).toUrl().isValid());
    }
}

TEST(PopUp, ShowsTheTextNearTheActivePageThroughTheWholeHelpFile)
{
    Guida h;
    QMainWindow principale;
    auto *area = new QMdiArea(&principale);
    principale.setCentralWidget(area);
    auto *pagina = area->addSubWindow(new QWidget);
    principale.resize(800, 600);
    principale.show();
    // Places the active page, whose left, top and height in pixels become the twips in the comment
    // further down.
    pagina->setGeometry(20, 30, 100, 200);
    QApplication::setActiveWindow(&principale);
    area->setActiveSubWindow(pagina);
    ASSERT_EQ(QApplication::activeWindow(), &principale);

    const std::int32_t handle = h.g.PopUp(QStringLiteral("Testo della finestra a comparsa"));
    EXPECT_NE(handle, 0);
    const hh::Chiamata c = hh::ultimaChiamata();
    // Unlike HelpContext, the popup call is given HelpFile as it stands, popup part included.
    EXPECT_EQ(c.file, FileGuidaBuild + PopupGuida) << "the whole HelpFile";
    EXPECT_EQ(c.comando, unsigned(hh::HH_DISPLAY_TEXT_POPUP));
    const auto &p = std::get<hh::HH_POPUP>(c.dati);
    EXPECT_EQ(p.cbStruct, 52);
    EXPECT_EQ(p.hinst, 0);
    EXPECT_EQ(p.idString, 0u);
    EXPECT_EQ(p.pszText, QStringLiteral("Testo della finestra a comparsa"));
    // Left 300, Top 450, Height 3000 twips: x = (300 + 360) \ 15, y = (450 + 1500 + 240) \ 15.
    EXPECT_EQ(p.pt.x, 44);
    EXPECT_EQ(p.pt.y, 146);
    EXPECT_EQ(p.clrForeground, -1);
    EXPECT_EQ(p.clrBackground, -1);
    EXPECT_EQ(p.rcMargins.left, -1);
    EXPECT_EQ(p.rcMargins.top, -1);
    EXPECT_EQ(p.rcMargins.right, -1);
    EXPECT_EQ(p.rcMargins.bottom, -1);
    EXPECT_EQ(p.pszFont, QStringLiteral("Verdana,8"));

    QWidget *aperto = hh::popupAperto();
    ASSERT_NE(aperto, nullptr);
    EXPECT_TRUE(aperto->isVisible());
    EXPECT_EQ(aperto->findChild<QLabel *>()->text(),
              QStringLiteral("Testo della finestra a comparsa"));
    EXPECT_EQ(aperto->findChild<QLabel *>()->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(aperto->findChild<QLabel *>()->font().pixelSize(), 11); // 8 points, at 96 DPI
    // The popup's top sits at the y the call was given.
    EXPECT_EQ(aperto->geometry().top(), 146);
    aperto->close();
}

TEST(PopUp, WithoutActiveFormTheTextStillShows)
{
    Guida h;
    // With no active window there is no page to measure, so the point is (0, 0), and the text is
    // shown all the same.
    QApplication::setActiveWindow(nullptr);
    EXPECT_NE(h.g.PopUp(QStringLiteral("Senza pagina")), 0);
    const hh::HH_POPUP p = std::get<hh::HH_POPUP>(
        hh::ultimaChiamata().dati); // a copy: the call record is a temporary
    EXPECT_EQ(p.pt.x, 0);
    EXPECT_EQ(p.pt.y, 0);
    hh::popupAperto()->close();
}

TEST(HelpContextPop, ShowsThePopupTextOfTheControlsContextNumber)
{
    Guida h;
    QWidget finestra;
    auto *data = new QLineEdit(&finestra);
    auto *senza = new QLineEdit(&finestra);
    hh::setHelpContextID(data, 1);
    finestra.show();

    const std::int32_t handle = h.g.HelpContextPop(data);
    EXPECT_NE(handle, 0);
    const hh::Chiamata c = hh::ultimaChiamata();
    // The owner recorded is the control itself, not the wrapper's hWnd.
    EXPECT_EQ(c.owner, data);
    EXPECT_EQ(c.file, FileGuidaBuild + PopupGuida);
    EXPECT_EQ(c.comando, unsigned(hh::HH_TP_HELP_WM_HELP));
    // The data maps the control's dialog id to its context number and ends with a (0, 0) pair, so
    // the map holds just two entries.
    const auto &mappa = std::get<hh::MappaContesti>(c.dati);
    ASSERT_EQ(mappa.size(), 2u);
    EXPECT_EQ(mappa[0], std::make_pair(hh::GetDlgCtrlID(data), std::int32_t(1)));
    EXPECT_EQ(mappa[1], std::make_pair(std::int32_t(0), std::int32_t(0)));
    // The two edits get different ids, so the map can name only the one that has a context number.
    EXPECT_NE(hh::GetDlgCtrlID(data), hh::GetDlgCtrlID(senza));
    ASSERT_NE(hh::popupAperto(), nullptr);
    EXPECT_TRUE(hh::popupAperto()->findChild<QLabel *>()->text().startsWith(
        QStringLiteral("Scrivere la data nel formato gg/mm/aaaa.")));
    hh::popupAperto()->close();

    // A control without a context number, and no control at all: nothing.
    EXPECT_EQ(h.g.HelpContextPop(senza), 0);
    QApplication::setActiveWindow(nullptr);
    // The call with no argument is checked only when nothing has focus, so it really runs with no
    // control at all.
    if (!QApplication::focusWidget()) {
        EXPECT_EQ(h.g.HelpContextPop(), 0);
    }
}
