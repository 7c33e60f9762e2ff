/*
 * Builds one page form of the sheet from its DatiPagina and runs its load, show, save and commit
 * steps against the shared in-memory sheet (RecordScheda) and the row RsDati stands on. The
 * constructor styles the form, makes the two foot buttons wired to the go-to-page procedures, then
 * lets campi::costruisciPagina make and bind the controls and chains the focus order with the foot
 * buttons last. Form_Load seeks the row, Carica reads it into the sheet and Posiziona shows it
 * through each Campo. Salva, scartaModifiche and Validare work on the same Campo list and on the
 * globals Caricamento, PaginaModificata and NomeControllo.
 */
#include "pages/PaginaScheda.h"
#include "core/RecordScheda.h"

#include "core/Archivio.h"
#include "core/Globali.h"
#include "pages/ServiziShell.h"
#include "pages/campi/Campi.h"
#include "platform/dialoghi/Dialoghi.h"
#include "platform/ui/Aspetto.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <vector>

namespace scheda {

namespace {

// The go-to-page procedures that the foot buttons run, by page number.
constexpr std::array<void (*)(), 7> vaiAllaPagina = {nullptr,    VaiPagina1, VaiPagina2, VaiPagina3,
                                                     VaiPagina4, VaiPagina5, VaiPagina6};

} // namespace

PaginaScheda::PaginaScheda(const DatiPagina &dati, QWidget *parent)
    : QWidget(parent)
    , numero_(dati.numero)
    , conCaricamento_(dati.conCaricamento)
{
    // The object name follows the page number, so page 3 is "Form3".
    setObjectName(QStringLiteral("Form%1").arg(numero_));
    setWindowTitle(QStringLiteral("Pagina %1").arg(numero_));
    setFont(ui::carattere());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ui::coloreVb(ui::AzzurroPallido));
    setPalette(p);
    setMinimumSize(ui::px(LarghezzaPagina) - 12, ui::px(AltezzaPagina) - 40);

    // Graphical buttons: the picture above the caption.
    auto pulsante = [this](const QString &nome, const QString &caption,
                           QStyle::StandardPixmap icona) {
        auto *b = new QToolButton(this);
        b->setObjectName(nome);
        b->setText(caption);
        b->setIcon(style()->standardIcon(icona));
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setFocusPolicy(Qt::StrongFocus); // a click commits the box being edited
        return b;
    };
    CMDPrec = pulsante(QStringLiteral("CMDPrec"), QStringLiteral("Pag. Preced."),
                       QStyle::SP_ArrowLeft);
    CMDSucces = pulsante(QStringLiteral("CMDSucces"), QStringLiteral("Pag. Succes."),
                         QStyle::SP_ArrowRight);

    // Page 1 has no previous page and page 6 no next one.
    if (numero_ == 1)
        CMDPrec->setEnabled(false);
    else
        connect(CMDPrec, &QToolButton::clicked, this, vaiAllaPagina[numero_ - 1]);
    // Page 2's previous button runs entry 1, VaiPagina1, and its next button runs VaiPagina3; the
    // null entry 0 is never connected because page 1 disables its previous button.
    if (numero_ == 6)
        CMDSucces->setEnabled(false);
    else
        connect(CMDSucces, &QToolButton::clicked, this, vaiAllaPagina[numero_ + 1]);

    // Built first, so the focus order already holds the controls when the foot buttons are placed
    // after them.
    disponi(dati.righe, dati.ricalcolo);
    posizionaPiede(dati.piede.left, dati.piede.top);
}

PaginaScheda::~PaginaScheda() = default;

void PaginaScheda::posizionaPiede(int leftTwips, int topTwips)
{
    // Both buttons are 1095 x 735 twips; with the default foot at (8040, 13440), "Pag. Succes."
    // starts at left 9360, leaving 225 twips between them.
    CMDPrec->setGeometry(ui::rettangolo(leftTwips, topTwips, 1095, 735));
    CMDSucces->setGeometry(ui::rettangolo(leftTwips + 1320, topTwips, 1095, 735));
}

void PaginaScheda::mostraDaSola()
{
    move(0, 0);
    resize(ui::px(LarghezzaPagina), ui::px(AltezzaPagina));
    show();
}

Campo *PaginaScheda::campo(const QString &nomeControllo) const
{
    // Linear search by object name; the first match wins, and a Campo without a control is
    // skipped.
    for (Campo *c : campi_)
        if (c->controllo() && c->controllo()->objectName() == nomeControllo)
            return c;
    return nullptr;
}

int PaginaScheda::codiceMostrato(const QString &colonna) const
{
    // Reads what is on screen, not the stored value; the first option group bound to the column
    // answers.
    for (Campo *c : campi_)
        if (const auto *g = qobject_cast<const campi::GruppoOpzioni *>(c);
            g && g->colonna() == colonna)
            return g->codiceScelto();
    return 0;
}

void PaginaScheda::disponi(std::span<const campi::Elemento> righe, const campi::Ricalcolo &ricalcolo)
{
    // The recompute rows are passed by address and kept by the number fields, which is why the
    // page's data must outlive the form.
    const campi::PaginaCostruita fatto = campi::costruisciPagina(this, righe, &ricalcolo);
    campi_ = fatto.campi;
    elenchi_ = fatto.elenchi;
    ordine_ = fatto.ordine;
    ordine_ << CMDPrec << CMDSucces;
    // Each widget is chained to the one before it, so Tab walks the table's order and ends on the
    // two foot buttons.
    for (qsizetype i = 1; i < ordine_.size(); ++i)
        setTabOrder(ordine_[i - 1], ordine_[i]);
}

QWidget *PaginaScheda::primoControllo() const
{
    // Disabled widgets, such as page 1's previous button, and option buttons that are not their
    // group's tab stop are skipped.
    const QList<QWidget *> ordine = ordine_.isEmpty() ? QList<QWidget *>{CMDPrec, CMDSucces}
                                                      : ordine_;
    for (QWidget *w : ordine)
        if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

std::span<const Colonna> PaginaScheda::colonne() const
{
    return colonnePagina(numero_);
}

void PaginaScheda::Form_Load()
{
    // The row must be found before Carica reads it, and read before Posiziona shows it.
    cercaIdRecord();
    Carica();
    Posiziona();
}

void PaginaScheda::Carica()
{
    // Every page shows the company name in its caption; only page 1 owns it.
    // One load for both, so that a failed one leaves the sheet as it was.
    const auto cols = colonne();
    // A page without denominazione still reads it, so on page 3 the list is its own columns plus
    // that one.
    std::vector<Colonna> daLeggere(cols.begin(), cols.end());
    const bool haDenominazione = std::any_of(cols.begin(), cols.end(), [](const Colonna &c) {
        return QLatin1String(c.nome) == QLatin1String("denominazione");
    });
    if (!haDenominazione)
        daLeggere.push_back(colonneDati()[indiceColonna(QStringLiteral("denominazione"))]);
    QStringList rifiutate;
    // Columns whose stored value cannot be held are listed in rifiutate; the load still goes on
    // and only beeps.
    RecordScheda().leggi(*RsDati, daLeggere, &rifiutate);
    if (!rifiutate.isEmpty())
        dlg::Beep();
}

void PaginaScheda::Posiziona()
{
    // Held at 1 while the fields are shown, so the Click that each option group raises does not
    // set PaginaModificata.
    if (conCaricamento_)
        Caricamento = 1;
    setWindowTitle(QStringLiteral("Pagina %1 - ").arg(numero_)
                   + RecordScheda()[QStringLiteral("denominazione")].toText());
    for (Campo *c : campi_)
        c->mostra();
    if (conCaricamento_)
        Caricamento = 0;
}

void PaginaScheda::Salva()
{
    // The option groups write their chosen code into the sheet here; without this step scrivi
    // would save the old codes.
    for (Campo *c : campi_)
        c->primaDiSalvare();
    RecordScheda().scrivi(*RsDati, colonne());
    RsDati->Update();
    // Marks the saved columns as the file's state, the state scartaModifiche later returns to.
    RecordScheda().segnaDelFile(colonne());
}

void PaginaScheda::scartaModifiche()
{
    // The sheet goes back first so that Posiziona shows the restored values.
    RecordScheda().ripristina(colonne());
    Posiziona();
    PaginaModificata = 0;
}

void PaginaScheda::Validare()
{
    // The active control: the focused widget when it lies on this form, else
    // the form's last focused child (a menu command takes no focus).
    QWidget *attivo = QApplication::focusWidget();
    if (!attivo || !isAncestorOf(attivo))
        attivo = focusWidget();
    // A widget inside a bound control (a combo's line edit) counts as that control.
    QWidget *w = attivo;
    // Climbs from a child such as a combo's line edit to the nearest ancestor whose name is a
    // bound control.
    while (w && w != this && !campo(w->objectName()))
        w = w->parentWidget();
    if (w && w != this)
        attivo = w;
    // NomeControllo is empty when the focus is not on this form.
    NomeControllo = attivo && isAncestorOf(attivo) ? attivo->objectName() : QString();
    if (Campo *c = campo(NomeControllo))
        c->conferma();
}

} // namespace scheda
