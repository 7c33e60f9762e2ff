/*
 * The help window on one FileGuida: a tab panel of contents, keyword index and full-text search
 * beside a PaginaGuida that loads qthelp pages from the help file. Every way of opening a topic
 * ends in mostraArgomento: a contents item, an index keyword, a search result, a link or the Home
 * button. mostraArgomento shows a not-found page when the file lacks the topic; page changes then
 * update the title and select the matching contents item. The contents, index and search are
 * usable only after the FileGuida's background work, and the window acts on its signals: it shows
 * the first page if none was asked yet, refilters the index and runs a waiting search. Closing
 * only hides the window, so the same one can be shown again.
 */
#include "platform/help/FinestraGuida.h"
#include "platform/help/FileGuida.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace hh {

// Numbers from 1 upward, one per call, from a counter shared by every window of the run.
std::int32_t nuovoHandle()
{
    static std::int32_t prossimo = 0;
    if (++prossimo <= 0)
        prossimo = 1;
    return prossimo;
}

namespace {

// The URL is taken by value, so the caller's URL keeps its anchor.
QUrl senzaFrammento(QUrl u)
{
    u.setFragment(QString());
    return u;
}

// The item of the contents whose topic is url (with its anchor first, then
// without), searched depth first.
QModelIndex trovaNelSommario(QHelpContentModel *m, const QModelIndex &padre, const QUrl &url,
                             bool esatto)
{
    // Each item is checked before its children, so the first match in tree order wins.
    for (int r = 0; r < m->rowCount(padre); ++r) {
        const QModelIndex i = m->index(r, 0, padre);
        if (QHelpContentItem *voce = m->contentItemAt(i)) {
            const bool uguale = esatto ? voce->url() == url
                                       : senzaFrammento(voce->url()) == senzaFrammento(url);
            if (uguale)
                return i;
        }
        if (const QModelIndex sotto = trovaNelSommario(m, i, url, esatto); sotto.isValid())
            return sotto;
    }
    return {};
}

// The new page is returned, and its layout is handed back through the reference so the caller can
// fill it.
QWidget *colonna(QWidget *parent, QVBoxLayout *&layout)
{
    auto *w = new QWidget(parent);
    layout = new QVBoxLayout(w);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    return w;
}

} // namespace

PaginaGuida::PaginaGuida(FileGuida *guida, QWidget *parent)
    : QTextBrowser(parent)
    , guida_(guida)
{
    setObjectName(QStringLiteral("PaginaGuida"));
    // The browser never follows a link by itself. anchorClicked routes qthelp links through
    // mostraArgomento, which checks them first, and other schemes to the desktop.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant PaginaGuida::loadResource(int type, const QUrl &name)
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != QStringLiteral("qthelp"))
        return QTextBrowser::loadResource(type, name);
    const QByteArray dati = guida_->dati(url);
    // HTML and stylesheets are returned as UTF-8 text, and anything else, such as images, as raw
    // bytes.
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(dati);
    return dati;
}

FinestraGuida::FinestraGuida(FileGuida *guida, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , guida_(guida)
    , handle_(nuovoHandle())
{
    setObjectName(QStringLiteral("FinestraGuida"));
    setWindowTitle(QStringLiteral("Guida"));
    // Closing does not delete the window; closeEvent only hides it, so it is shown again on the
    // next call.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *barra = addToolBar(QStringLiteral("Guida"));
    barra->setObjectName(QStringLiteral("BarraGuida"));
    barra->setMovable(false);
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->setIconSize(QSize(20, 20));
    nascondi_ = barra->addAction(style()->standardIcon(QStyle::SP_FileDialogListView),
                                 QStringLiteral("Nascondi"));
    nascondi_->setObjectName(QStringLiteral("Nascondi"));
    QAction *indietro = barra->addAction(style()->standardIcon(QStyle::SP_ArrowBack),
                                         QStringLiteral("Indietro"));
    indietro->setObjectName(QStringLiteral("Indietro"));
    QAction *avanti = barra->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                       QStringLiteral("Avanti"));
    avanti->setObjectName(QStringLiteral("Avanti"));
    QAction *inizio = barra->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                                       QStringLiteral("Inizio"));
    inizio->setObjectName(QStringLiteral("Inizio"));

    auto *divisore = new QSplitter(Qt::Horizontal, this);
    schede_ = new QTabWidget(divisore);
    schede_->setObjectName(QStringLiteral("Schede"));
    // pannello_ is what the Nascondi button hides; here it is the tab widget itself.
    pannello_ = schede_;
    pagina_ = new PaginaGuida(guida_, divisore);
    divisore->addWidget(schede_);
    divisore->addWidget(pagina_);
    // The panel keeps its width and the page takes any extra space, starting at 280 of 900 pixels.
    divisore->setStretchFactor(0, 0);
    divisore->setStretchFactor(1, 1);
    divisore->setSizes({280, 620});
    setCentralWidget(divisore);

    // The tabs are added in this order. mostraSommario, mostraIndice and mostraRicerca select them
    // by Sommario, Indice and Cerca, which must match it.
    creaSommario();
    creaIndice();
    creaRicerca();

    // Both stay disabled until the browser reports history to go through.
    indietro->setEnabled(false);
    avanti->setEnabled(false);
    connect(pagina_, &QTextBrowser::backwardAvailable, indietro, &QAction::setEnabled);
    connect(pagina_, &QTextBrowser::forwardAvailable, avanti, &QAction::setEnabled);
    connect(indietro, &QAction::triggered, pagina_, &QTextBrowser::backward);
    connect(avanti, &QAction::triggered, pagina_, &QTextBrowser::forward);
    connect(inizio, &QAction::triggered, this,
            [this] { mostraArgomento(guida_->paginaIniziale()); });
    // The button's text follows the panel: "Mostra" while it is hidden, "Nascondi" while it shows.
    connect(nascondi_, &QAction::triggered, this, [this] {
        pannello_->setVisible(!pannello_->isVisible());
        nascondi_->setText(pannello_->isVisible() ? QStringLiteral("Nascondi")
                                                  : QStringLiteral("Mostra"));
    });
    connect(pagina_, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        const QUrl url = link.isRelative() ? pagina_->source().resolved(link) : link;
        if (url.scheme() == QStringLiteral("qthelp"))
            mostraArgomento(url);
        else
            QDesktopServices::openUrl(url);
    });
    // mostraArgomento updates the title itself after its not-found page.
    connect(pagina_, &QTextBrowser::sourceChanged, this, [this] {
        aggiornaTitolo();
        sincronizzaSommario();
    });

    resize(920, 660);
}

void FinestraGuida::creaSommario()
{
    QVBoxLayout *l = nullptr;
    QWidget *w = colonna(schede_, l);
    sommario_ = new QTreeView(w);
    sommario_->setObjectName(QStringLiteral("Sommario"));
    sommario_->setModel(guida_->motore()->contentModel());
    sommario_->header()->hide();
    sommario_->setUniformRowHeights(true);
    sommario_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(sommario_);
    schede_->addTab(w, QStringLiteral("Sommario"));

    // An item without a valid URL, such as a heading, opens nothing. Both a single click and
    // keyboard activation open a topic.
    auto apri = [this](const QModelIndex &i) {
        if (QHelpContentItem *voce = guida_->motore()->contentModel()->contentItemAt(i);
            voce && voce->url().isValid())
            mostraArgomento(voce->url());
    };
    connect(sommario_, &QTreeView::activated, this, apri);
    connect(sommario_, &QTreeView::clicked, this, apri);
    // When the contents arrive while the window is visible and still empty, the first page is
    // shown, which is now the first contents topic. Otherwise the shown page is selected in the
    // tree.
    auto pronto = [this] {
        sommario_->expandToDepth(0);
        if (vuota_ && isVisible())
            mostraArgomento(guida_->paginaIniziale());
        else
            sincronizzaSommario();
    };
    connect(guida_, &FileGuida::sommarioCreato, this, pronto);
    // If the contents were read before this window existed, the signal does not come again, so the
    // tree is expanded now.
    if (guida_->sommarioPronto())
        sommario_->expandToDepth(0);
}

void FinestraGuida::creaIndice()
{
    QVBoxLayout *l = nullptr;
    QWidget *w = colonna(schede_, l);
    l->addWidget(new QLabel(QStringLiteral("Digitare la parola chiave da trovare:"), w));
    parolaIndice_ = new QLineEdit(w);
    parolaIndice_->setObjectName(QStringLiteral("ParolaIndice"));
    l->addWidget(parolaIndice_);
    indice_ = new QListView(w);
    indice_->setObjectName(QStringLiteral("Indice"));
    indice_->setModel(guida_->motore()->indexModel());
    indice_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    indice_->setUniformItemSizes(true);
    l->addWidget(indice_);
    auto *visualizza = new QPushButton(QStringLiteral("Visualizza"), w);
    visualizza->setObjectName(QStringLiteral("VisualizzaIndice"));
    l->addWidget(visualizza, 0, Qt::AlignRight);
    schede_->addTab(w, QStringLiteral("Indice"));

    // Every keystroke refilters. indiceCreato refilters once more when the index is read, so words
    // typed earlier still take effect.
    connect(parolaIndice_, &QLineEdit::textChanged, this, &FinestraGuida::filtraIndice);
    connect(parolaIndice_, &QLineEdit::returnPressed, this,
            [this] { apriVoceIndice(indice_->currentIndex()); });
    connect(indice_, &QListView::activated, this, &FinestraGuida::apriVoceIndice);
    connect(visualizza, &QPushButton::clicked, this,
            [this] { apriVoceIndice(indice_->currentIndex()); });
    connect(guida_, &FileGuida::indiceCreato, this, &FinestraGuida::filtraIndice);
}

void FinestraGuida::creaRicerca()
{
    QVBoxLayout *l = nullptr;
    QWidget *w = colonna(schede_, l);
    l->addWidget(new QLabel(QStringLiteral("Digitare la parola da cercare:"), w));
    testoRicerca_ = new QLineEdit(w);
    testoRicerca_->setObjectName(QStringLiteral("TestoRicerca"));
    l->addWidget(testoRicerca_);
    auto *elenca = new QPushButton(QStringLiteral("Elenca argomenti"), w);
    elenca->setObjectName(QStringLiteral("ElencaArgomenti"));
    l->addWidget(elenca, 0, Qt::AlignRight);
    l->addWidget(new QLabel(QStringLiteral("Selezionare l'argomento da visualizzare:"), w));
    risultati_ = new QListWidget(w);
    risultati_->setObjectName(QStringLiteral("Risultati"));
    l->addWidget(risultati_);
    auto *visualizza = new QPushButton(QStringLiteral("Visualizza"), w);
    visualizza->setObjectName(QStringLiteral("VisualizzaRisultato"));
    l->addWidget(visualizza, 0, Qt::AlignRight);
    schede_->addTab(w, QStringLiteral("Cerca"));

    connect(testoRicerca_, &QLineEdit::returnPressed, this, &FinestraGuida::cerca);
    connect(elenca, &QPushButton::clicked, this, &FinestraGuida::cerca);
    connect(risultati_, &QListWidget::itemActivated, this, &FinestraGuida::apriRisultato);
    connect(visualizza, &QPushButton::clicked, this,
            [this] { apriRisultato(risultati_->currentItem()); });

    QHelpSearchEngine *motore = guida_->motore()->searchEngine();
    connect(guida_, &FileGuida::ricercaPreparata, this, [this] {
        if (ricercaInAttesa_)
            cerca();
    });
    // trovati is the number of hits, so every result is fetched in one call.
    connect(motore, &QHelpSearchEngine::searchingFinished, this, [this, motore](int trovati) {
        risultati_->clear();
        QList<QHelpSearchResult> elenco = motore->searchResults(0, trovati);
        // The engine indexes every text file of the help file; only its pages are topics
        // (alias.txt is the table of context names).
        elenco.removeIf([](const QHelpSearchResult &r) {
            const QString nome = r.url().fileName();
            return !nome.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
                   && !nome.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
        });
        for (const QHelpSearchResult &r : elenco) {
            // A result without a title shows its file name instead.
            auto *voce = new QListWidgetItem(r.title().isEmpty() ? r.url().fileName() : r.title(),
                                             risultati_);
            voce->setData(Qt::UserRole, r.url());
        }
        if (elenco.isEmpty()) {
            auto *voce = new QListWidgetItem(QStringLiteral("Nessun argomento trovato."),
                                             risultati_);
            // The placeholder cannot be selected or activated, and it carries no URL, so
            // apriRisultato ignores it.
            voce->setFlags(Qt::NoItemFlags);
        } else {
            risultati_->setCurrentRow(0);
        }
        // The count is of topics shown after filtering, and it is 0 when none remain.
        emit ricercaTerminata(int(elenco.size()));
    });
}

void FinestraGuida::mostraSommario()
{
    schede_->setCurrentIndex(Sommario);
    pannello_->setVisible(true);
    nascondi_->setText(QStringLiteral("Nascondi"));
    sommario_->setFocus();
}

void FinestraGuida::mostraIndice(const QString &parola)
{
    schede_->setCurrentIndex(Indice);
    pannello_->setVisible(true);
    nascondi_->setText(QStringLiteral("Nascondi"));
    // Setting the same text emits no textChanged, so the filter is run directly.
    if (parolaIndice_->text() == parola)
        filtraIndice();
    else
        parolaIndice_->setText(parola);
    parolaIndice_->setFocus();
    parolaIndice_->selectAll();
}

void FinestraGuida::mostraRicerca(const QString &testo, bool esegui)
{
    schede_->setCurrentIndex(Cerca);
    pannello_->setVisible(true);
    nascondi_->setText(QStringLiteral("Nascondi"));
    testoRicerca_->setText(testo);
    testoRicerca_->setFocus();
    testoRicerca_->selectAll();
    // With esegui set and a blank text, the box is only filled and no search runs.
    if (esegui && !testo.trimmed().isEmpty())
        cerca();
}

bool FinestraGuida::mostraArgomento(const QUrl &url)
{
    // A missing topic also ends the empty state, so contents arriving later do not replace the
    // not-found page.
    vuota_ = false;
    if (!guida_->contiene(url)) {
        pagina_->setHtml(
            QStringLiteral("<h2>Argomento non trovato</h2><p>La Guida non contiene la pagina "
                           "richiesta (%1). Scegliere un argomento dal Sommario.</p>")
                .arg(url.fileName().toHtmlEscaped()));
        aggiornaTitolo();
        return false;
    }
    pagina_->setSource(url);
    return true;
}

void FinestraGuida::mostraInizioSeVuota()
{
    if (vuota_)
        mostraArgomento(guida_->paginaIniziale());
}

void FinestraGuida::porta()
{
    // A minimized window is restored; raise and activateWindow then bring it in front.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

QUrl FinestraGuida::argomentoMostrato() const
{
    // No URL is returned until a topic has been asked for.
    return vuota_ ? QUrl() : pagina_->source();
}

void FinestraGuida::closeEvent(QCloseEvent *e)
{
    // The window stays for the next call; closing only hides it.
    e->accept();
    hide();
}

void FinestraGuida::sincronizzaSommario()
{
    // The exact match comes first, so "p.html#x" selects the item with that anchor; failing that,
    // any item for p.html is selected.
    if (!guida_->sommarioPronto() || vuota_)
        return;
    QHelpContentModel *m = guida_->motore()->contentModel();
    QModelIndex i = trovaNelSommario(m, {}, pagina_->source(), true);
    if (!i.isValid())
        i = trovaNelSommario(m, {}, pagina_->source(), false);
    if (!i.isValid())
        return;
    sommario_->setCurrentIndex(i);
    sommario_->scrollTo(i);
}

void FinestraGuida::filtraIndice()
{
    // Before the index is read this does nothing, and indiceCreato calls it again later.
    if (!guida_->indicePronto())
        return;
    QHelpIndexModel *m = guida_->motore()->indexModel();
    // filter narrows the list to the typed word and returns its best match, which is then scrolled
    // to the top.
    const QModelIndex migliore = m->filter(parolaIndice_->text().trimmed());
    if (migliore.isValid()) {
        indice_->setCurrentIndex(migliore);
        indice_->scrollTo(migliore, QAbstractItemView::PositionAtTop);
    }
}

void FinestraGuida::apriVoceIndice(const QModelIndex &voce)
{
    if (!voce.isValid())
        return;
    const QString parola = voce.data().toString();
    const QList<QHelpLink> documenti = guida_->motore()->documentsForKeyword(parola);
    if (documenti.isEmpty())
        return;
    if (documenti.size() == 1) {
        mostraArgomento(documenti.front().url);
        return;
    }
    // More topics under one keyword: the user picks one.
    QMenu scelta(this);
    for (const QHelpLink &d : documenti)
        scelta.addAction(d.title)->setData(d.url);
    const QRect r = indice_->visualRect(voce);
    if (QAction *a = scelta.exec(indice_->viewport()->mapToGlobal(r.bottomLeft())))
        mostraArgomento(a->data().toUrl());
}

void FinestraGuida::cerca()
{
    const QString testo = testoRicerca_->text().trimmed();
    if (testo.isEmpty())
        return;
    // A search asked before indexing ends shows a placeholder and waits. ricercaPreparata then
    // calls cerca again with the text in the box at that moment.
    if (!guida_->ricercaPronta()) {
        ricercaInAttesa_ = true;
        risultati_->clear();
        auto *voce = new QListWidgetItem(QStringLiteral("Preparazione della ricerca in corso..."),
                                         risultati_);
        voce->setFlags(Qt::NoItemFlags);
        return;
    }
    ricercaInAttesa_ = false;
    guida_->motore()->searchEngine()->search(testo);
}

void FinestraGuida::apriRisultato(QListWidgetItem *voce)
{
    // Items without a URL, such as the placeholders, open nothing.
    if (voce && voce->data(Qt::UserRole).toUrl().isValid())
        mostraArgomento(voce->data(Qt::UserRole).toUrl());
}

void FinestraGuida::aggiornaTitolo()
{
    const QString titolo = pagina_->documentTitle();
    // An empty document title leaves the plain "Guida".
    setWindowTitle(titolo.isEmpty() ? QStringLiteral("Guida") : QStringLiteral("Guida - ") + titolo);
}

} // namespace hh
