#include "platform/ui/SelezioneAlClic.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

namespace {

// A focus-out that the box only lends (a menu, a pop-up, another
// application): what the program's focus selected is still untouched.
bool soloPrestito(Qt::FocusReason r)
{
    return r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason
           || r == Qt::ActiveWindowFocusReason;
}

bool soloModificatore(const QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

// The text a box showed at the press that gave it the focus, and where its
// places stood: bordi[i - 1] is the first x that falls on place i or after.
struct Mostrato
{
    QString testo;
    std::vector<int> bordi;

    int postoA(qreal x) const
    {
        return int(std::upper_bound(bordi.begin(), bordi.end(), int(x)) - bordi.begin());
    }
};

class SelezioneAlClic : public QObject
{
public:
    SelezioneAlClic(QLineEdit *box, DoppioClic doppio, Corrispondenza corrispondenza)
        : QObject(box)
        , box_(box)
        , doppio_(doppio)
        , corrispondenza_(std::move(corrispondenza))
    {
        box->installEventFilter(this);
    }

    // The focus the program gave: the next press keeps the selection.
    void fuocoDalProgramma() { programma_ = true; }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != box_)
            return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent *>(e)->reason() == Qt::MouseFocusReason)
                entrataDalClic();
            return false;
        case QEvent::FocusOut:
            entrata_ = false;
            mostrato_.reset();
            if (!soloPrestito(static_cast<QFocusEvent *>(e)->reason()))
                programma_ = false;
            lasciaStare();
            return false;
        case QEvent::KeyPress:
            if (!soloModificatore(static_cast<QKeyEvent *>(e)))
                programma_ = false;
            return false;
        case QEvent::InputMethod:
        case QEvent::Drop:
            programma_ = false;
            return false;
        case QEvent::MouseButtonPress:
            return premuto(static_cast<QMouseEvent *>(e));
        case QEvent::MouseMove:
            return mosso(static_cast<QMouseEvent *>(e));
        case QEvent::MouseButtonRelease: {
            // The release of a press held back is held back too; after a
            // double or triple click the box has seen its press, or has
            // none to finish, and sees its release.
            const bool trattenuta = stato_ == Stato::PressioneTrattenuta
                                    || stato_ == Stato::Trascinamento;
            lasciaStare();
            return trattenuta && trattieni(e);
        }
        case QEvent::MouseButtonDblClick:
            return doppioClic(static_cast<QMouseEvent *>(e));
        default:
            return false;
        }
    }

private:
    enum class Stato {
        Libero,
        PressioneTrattenuta, // the press that gave the focus, not yet seen by the box
        Trascinamento,       // that press dragged over the text the box showed at it
        DoppioClicPreso,     // the whole text selected by a double or triple click, its
                             // button still down
    };

    // Taken here: the box does not see it, nor does its parent.
    static bool trattieni(QEvent *e)
    {
        e->accept();
        return true;
    }

    bool premuto(QMouseEvent *e)
    {
        // Only the press of the click that gave the focus (or the first
        // after the program gave it), and only when the focus-in left a
        // selection to keep.
        const bool dalClic = std::exchange(entrata_, false);
        const bool dalProgramma = std::exchange(programma_, false);
        const bool entrata = dalClic || dalProgramma;
        std::optional<Mostrato> mostrato = std::exchange(mostrato_, std::nullopt);
        lasciaStare();
        if (e->button() != Qt::LeftButton)
            return false;
        if (terzoClic(e)) {
            box_->selectAll();
            stato_ = Stato::DoppioClicPreso;
            return trattieni(e);
        }
        if (!entrata || !box_->hasSelectedText())
            return false;
        stato_ = Stato::PressioneTrattenuta;
        pressione_.reset(e->clone());
        mostratoAllaPressione_ = std::move(mostrato);
        return trattieni(e);
    }

    bool mosso(QMouseEvent *e)
    {
        switch (stato_) {
        case Stato::Libero:
            return false;
        case Stato::DoppioClicPreso:
            return trattieni(e); // the whole text stays selected under a shaking hand
        case Stato::Trascinamento:
            trascina(e->position().x());
            return trattieni(e);
        case Stato::PressioneTrattenuta:
            if ((e->position() - pressione_->position()).manhattanLength()
                < QApplication::startDragDistance())
                return trattieni(e);
            break;
        }
        if (mostratoAllaPressione_) {
            // The focus came with this press: the drag is over what the
            // box showed then.
            stato_ = Stato::Trascinamento;
            ancora_ = mostratoAllaPressione_->postoA(pressione_->position().x());
            pressione_.reset();
            trascina(e->position().x());
            return trattieni(e);
        }
        // The box shows what it showed at the press: the press goes to it
        // where it fell, and the move selects from there as in a box that
        // has the focus.
        const std::unique_ptr<QMouseEvent> pressione = std::move(pressione_);
        stato_ = Stato::Libero;
        QCoreApplication::sendEvent(box_, pressione.get());
        return false;
    }

    bool doppioClic(QMouseEvent *e)
    {
        if (e->button() != Qt::LeftButton)
            return false;
        // A press soon after, where this one fell, is a triple click.
        doppioQuando_ = e->timestamp();
        doppioDove_ = e->position();
        if (doppio_ != DoppioClic::Tutto)
            return false;
        lasciaStare();
        box_->selectAll();
        stato_ = Stato::DoppioClicPreso;
        return trattieni(e);
    }

    // Timed by the events' own clock, as the system tells double clicks: a
    // double click handled late, behind a busy moment, does not make a
    // press that came long after it a triple click.
    bool terzoClic(const QMouseEvent *e)
    {
        const auto doppio = std::exchange(doppioQuando_, std::nullopt);
        return doppio && e->timestamp() >= *doppio
               && e->timestamp() - *doppio < quint64(QApplication::doubleClickInterval())
               && (e->position() - doppioDove_).manhattanLength()
                      < QApplication::startDragDistance();
    }

    // The range from the press to `x`, in the text the box showed at the
    // press, selected in the text it shows now.
    void trascina(qreal x)
    {
        const QString ora = box_->displayText();
        const QString &prima = mostratoAllaPressione_->testo;
        const int a = mostratoAllaPressione_->postoA(x);
        std::optional<std::pair<int, int>> tratto;
        if (corrispondenza_)
            tratto = corrispondenza_(prima, ora, ancora_, a);
        else if (prima == ora)
            tratto = std::pair(ancora_, a);
        if (!tratto) {
            box_->selectAll();
            return;
        }
        const auto [da, fino] = *tratto;
        if (da == fino)
            box_->setCursorPosition(da);
        else
            box_->setSelection(da, fino - da);
    }

    void lasciaStare()
    {
        stato_ = Stato::Libero;
        pressione_.reset();
        mostratoAllaPressione_.reset();
    }

    void entrataDalClic()
    {
        // The press that gave the focus is delivered right after it, in the
        // same turn of the event loop; a focus given by code with a click's
        // reason and no press behind it must not hold back a later click.
        entrata_ = true;
        mostrato_ = mostra();
        QTimer::singleShot(0, this, [this] {
            entrata_ = false;
            mostrato_.reset();
        });
    }

    // What the box shows before its focus-in writes into it: the text and,
    // as the box lays it out, the first x of each place after the first.
    Mostrato mostra() const
    {
        Mostrato m{box_->displayText(), {}};
        const int y = box_->height() / 2;
        const int n = int(m.testo.size());
        m.bordi.reserve(std::size_t(n));
        int da = 0;
        for (int posto = 1; posto <= n; ++posto) {
            int basso = da, alto = box_->width();
            while (basso < alto) {
                const int mezzo = (basso + alto) / 2;
                if (box_->cursorPositionAt(QPoint(mezzo, y)) >= posto)
                    alto = mezzo;
                else
                    basso = mezzo + 1;
            }
            m.bordi.push_back(basso);
            da = basso;
        }
        return m;
    }

    QLineEdit *box_;
    DoppioClic doppio_;
    Corrispondenza corrispondenza_;
    bool entrata_ = false;   // the focus came by a click whose press is still to come
    bool programma_ = false; // the program gave the focus, and nothing touched the box since
    std::optional<Mostrato> mostrato_; // what the box showed as that click gave the focus
    Stato stato_ = Stato::Libero;
    std::unique_ptr<QMouseEvent> pressione_;        // the press held back, for a drag
    std::optional<Mostrato> mostratoAllaPressione_; // when that press gave the focus
    int ancora_ = 0;                                // the place of the press in it
    std::optional<quint64> doppioQuando_;           // the time of the last double click
    QPointF doppioDove_;
};

} // namespace

void tieniSelezioneAlClic(QLineEdit *box, DoppioClic doppio, Corrispondenza corrispondenza)
{
    if (box)
        new SelezioneAlClic(box, doppio, std::move(corrispondenza));
}

void daiFuocoDalProgramma(QWidget *w)
{
    if (!w)
        return;
    w->setFocus(Qt::TabFocusReason);
    for (QObject *figlio : w->children())
        if (auto *s = dynamic_cast<SelezioneAlClic *>(figlio))
            s->fuocoDalProgramma();
}

} // namespace ui
