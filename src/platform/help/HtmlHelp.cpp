/*
 * Carries out help commands for a Qt program. HtmlHelpA splits the path, opens the help file
 * through FileGuida, and sends each command either to one shared help window or to a text pop-up.
 * File-scope state holds that window and pop-up as guarded pointers, the last call, and the
 * application's help file with its error report. impostaFileHelpApplicazione installs an
 * application-wide filter, so F1 comes back into HtmlHelpA with the focused control's context
 * number. chiudiGuida tears down the pop-up, the window and every open help file.
 */
#include "platform/help/HtmlHelp.h"
#include "platform/help/FileGuida.h"
#include "platform/help/FinestraGuida.h"
#include "platform/help/Popup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace hh {

namespace {

// The guarded pointers turn null when their widget is deleted elsewhere, so checking them tells
// whether the window or pop-up still exists.
QPointer<FinestraGuida> finestra;
QPointer<FinestraPopup> popup;
Chiamata ultima;
QString fileApplicazione;
std::function<void(const std::exception &)> segnalaErrore;

// The help window for a help file: the one of the run, made anew only when
// another help file is asked for or the window is gone.
FinestraGuida *finestraPer(FileGuida *guida, QWidget *owner)
{
    // A window bound to another help file is destroyed first, so at most one help window exists at
    // a time.
    if (finestra && finestra->guida() != guida)
        delete finestra.data();
    if (!finestra)
        finestra = new FinestraGuida(guida, owner ? owner->window() : nullptr);
    return finestra;
}

std::int32_t mostraPopup(const QString &testo, const HH_POPUP &formato, QWidget *owner,
                         const QPoint &cima)
{
    // Empty text returns before the close below, so an already open pop-up stays up.
    if (testo.isEmpty())
        return 0;
    // Only one pop-up is kept, and the previous one is closed before the new one is made.
    if (popup)
        popup->close();
    popup = new FinestraPopup(testo, formato, owner ? owner->window() : nullptr);
    popup->mostraConCimaIn(cima);
    return popup->handle();
}

// F1 anywhere in the program: the help of the focused control.
class FiltroF1 : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || fileApplicazione.isEmpty())
            return false;
        auto *tasto = static_cast<QKeyEvent *>(e);
        // Only a plain F1 is taken. Shift+F1 and other keys return false and travel on unchanged.
        if (tasto->key() != Qt::Key_F1 || tasto->modifiers() != Qt::NoModifier || !o->isWidgetType())
            return false;
        QWidget *w = QApplication::focusWidget() ? QApplication::focusWidget()
                                                 : static_cast<QWidget *>(o);
        std::int32_t contesto = 0;
        // The walk stops at the first non-zero number. For example, a line edit with 0 inside a
        // group box carrying 42 gets topic 42.
        for (QWidget *p = w; p && contesto == 0; p = p->parentWidget())
            contesto = HelpContextID(p);
        // Only the file part of the application path is passed, so any inner file or window name
        // set with it is dropped.
        const QString file = scomponiPercorso(fileApplicazione).file;
        try {
            // HH_HELP_CONTEXT returns 0 for an unmapped number or an unreadable file, and either
            // case falls back to the contents.
            if (contesto == 0 || HtmlHelpA(w, file, HH_HELP_CONTEXT, contesto) == 0)
                HtmlHelpA(w, file, HH_DISPLAY_TOC);
        } catch (const std::exception &e) { // no exception crosses an event
            if (segnalaErrore)
                segnalaErrore(e);
        }
        // F1 is consumed even when the help failed, so the focused widget never receives it.
        return true;
    }
};

} // namespace

Percorso scomponiPercorso(const QString &percorso)
{
    Percorso p;
    QString resto = percorso;
    // The window name is cut off before "::" is looked for. For "/c/G.chm::/a.htm >Princ":
    // finestra "Princ", interno "a.htm", file "/c/G.chm".
    if (const int maggiore = resto.lastIndexOf(QLatin1Char('>')); maggiore >= 0) {
        p.finestra = resto.mid(maggiore + 1).trimmed();
        resto.truncate(maggiore);
    }
    if (const int sep = resto.indexOf(QStringLiteral("::")); sep >= 0) {
        QString interno = resto.mid(sep + 2).trimmed();
        // Every leading slash or backslash is removed, so "::/x", "::\x" and "::x" all name the
        // same inner file.
        while (interno.startsWith(QLatin1Char('/')) || interno.startsWith(QLatin1Char('\\')))
            interno.remove(0, 1);
        p.interno = interno;
        resto.truncate(sep);
    }
    p.file = resto.trimmed();
    return p;
}

std::int32_t HtmlHelpA(QWidget *owner, const QString &file, unsigned comando, const Dati &dati)
{
    // The call is recorded before any check, so failed calls also show up in ultimaChiamata.
    ultima = Chiamata{owner, file, comando, dati};
    const Percorso p = scomponiPercorso(file);
    FileGuida *guida = FileGuida::apriGuida(p.file);
    if (!guida)
        return 0;

    const auto testo = [&dati]() -> QString {
        if (const auto *t = std::get_if<QString>(&dati))
            return t->trimmed();
        return {};
    };

    switch (comando) {
    case HH_DISPLAY_TOPIC: {
        // Data text that is not blank wins over the inner path. Without either, the help file's
        // first page is shown.
        const QString argomento = !testo().isEmpty() ? testo() : p.interno;
        FinestraGuida *f = finestraPer(guida, owner);
        f->setNomeFinestra(p.finestra);
        f->mostraArgomento(argomento.isEmpty() ? guida->paginaIniziale() : guida->url(argomento));
        f->porta();
        return f->handle();
    }
    case HH_DISPLAY_TOC: {
        FinestraGuida *f = finestraPer(guida, owner);
        f->setNomeFinestra(p.finestra);
        f->mostraSommario();
        if (!p.interno.isEmpty())
            f->mostraArgomento(guida->url(p.interno));
        else
            f->mostraInizioSeVuota();
        f->porta();
        return f->handle();
    }
    case HH_DISPLAY_INDEX: {
        FinestraGuida *f = finestraPer(guida, owner);
        f->setNomeFinestra(p.finestra);
        f->mostraIndice(testo());
        f->mostraInizioSeVuota();
        f->porta();
        return f->handle();
    }
    case HH_DISPLAY_SEARCH: {
        // Data other than a query leaves the default: an empty query with fExecute 1.
        HH_FTS_QUERY domanda;
        if (const auto *q = std::get_if<HH_FTS_QUERY>(&dati))
            domanda = *q;
        FinestraGuida *f = finestraPer(guida, owner);
        f->setNomeFinestra(p.finestra);
        f->mostraInizioSeVuota();
        f->mostraRicerca(domanda.pszSearchQuery, domanda.fExecute != 0);
        f->porta();
        return f->handle();
    }
    case HH_HELP_CONTEXT: {
        const auto *numero = std::get_if<std::int32_t>(&dati);
        // Data that is not a number maps to no topic and returns 0 before any window is made.
        const QString argomento = numero ? guida->argomentoContesto(*numero) : QString();
        if (argomento.isEmpty())
            return 0;
        FinestraGuida *f = finestraPer(guida, owner);
        f->setNomeFinestra(p.finestra);
        f->mostraArgomento(guida->url(argomento));
        f->porta();
        return f->handle();
    }
    case HH_DISPLAY_TEXT_POPUP: {
        const auto *formato = std::get_if<HH_POPUP>(&dati);
        if (!formato)
            return 0;
        // Explicit pszText wins. Otherwise idString is looked up in the text file behind "::/".
        const QString t = !formato->pszText.isEmpty()
                              ? formato->pszText
                              : guida->testoPopup(p.interno, std::int32_t(formato->idString));
        return mostraPopup(t, *formato, owner, QPoint(formato->pt.x, formato->pt.y));
    }
    case HH_TP_HELP_WM_HELP: {
        const auto *mappa = std::get_if<MappaContesti>(&dati);
        if (!mappa || !owner)
            return 0;
        const std::int32_t id = GetDlgCtrlID(owner);
        std::int32_t contesto = 0;
        // The scan stops at the (0, 0) pair or at the first match, so later pairs for the same
        // control are ignored.
        for (const auto &[controllo, numero] : *mappa) {
            if (controllo == 0 && numero == 0)
                break;
            if (controllo == id) {
                contesto = numero;
                break;
            }
        }
        if (contesto == 0)
            return 0;
        HH_POPUP formato;
        formato.pszFont = QStringLiteral("Verdana,8");
        // The pop-up's top centre goes 2 pixels below the control's bottom centre, in screen
        // coordinates.
        const QPoint sotto = owner->mapToGlobal(QPoint(owner->width() / 2, owner->height() + 2));
        return mostraPopup(guida->testoPopup(p.interno, contesto), formato, owner, sotto);
    }
    default:
        return 0;
    }
}

std::int32_t GetDlgCtrlID(const QWidget *controllo)
{
    if (!controllo)
        return 0;
    // The counter is incremented before use, so the first identifier handed out is 1001. Each one
    // is stored on the widget, so later calls return it.
    static std::int32_t prossimo = 1000;
    const QVariant id = controllo->property("IdControllo");
    // An "IdControllo" property already set on the widget, by anyone, is returned as it stands.
    if (id.isValid())
        return id.toInt();
    const std::int32_t nuovo = ++prossimo;
    const_cast<QWidget *>(controllo)->setProperty("IdControllo", nuovo);
    return nuovo;
}

std::int32_t HelpContextID(const QWidget *controllo)
{
    return controllo ? controllo->property("HelpContextID").toInt() : 0;
}

void setHelpContextID(QWidget *controllo, std::int32_t id)
{
    if (controllo)
        controllo->setProperty("HelpContextID", id);
}

void impostaFileHelpApplicazione(const QString &file,
                                 std::function<void(const std::exception &)> segnala)
{
    fileApplicazione = file;
    segnalaErrore = std::move(segnala);
    // The static guard means repeated calls replace only the file and the report. If no
    // QApplication exists yet, no filter is installed until a later call.
    static QPointer<FiltroF1> filtro;
    if (!filtro && qApp) {
        filtro = new FiltroF1(qApp);
        qApp->installEventFilter(filtro);
    }
}

QString fileHelpApplicazione()
{
    return fileApplicazione;
}

Chiamata ultimaChiamata()
{
    return ultima;
}

FinestraGuida *finestraGuida()
{
    return finestra;
}

QWidget *popupAperto()
{
    return popup;
}

void chiudiGuida()
{
    // Deleting a null guarded pointer does nothing, so this teardown can run when nothing is open.
    delete popup.data();
    delete finestra.data();
    FileGuida::chiudiTutte();
}

} // namespace hh
