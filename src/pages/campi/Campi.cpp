/*
 * Binds the controls of a page to the sheet's columns and drives each one. lega walks a binding
 * table, checks each control's type, and makes one field object per row (text, number, date,
 * read-only, computed, lookup or option group), parented to the page. Editable boxes show a
 * formatted value, switch to the plain value on focus in and commit on focus out: the result goes
 * into RecordScheda and sets PaginaModificata when it changed. A number's commit also works out
 * its dependant columns through Ricalcolo and shows each one again through mostraColonna. Option
 * groups map their buttons, by position, to the codes 1..n that the column stores.
 */
#include "pages/campi/Campi.h"
#include "pages/campi/Combo.h"
#include "pages/campi/Fuoco.h"
#include "pages/campi/Ricalcolo.h"
#include "pages/campi/Ricerca.h"
#include "pages/campi/Riga.h"

#include "core/Errori.h"
#include "core/Globali.h"
#include "core/RecordScheda.h"
#include "core/formati/Conferme.h"
#include "core/formati/Date.h"
#include "core/formati/Selezioni.h"
#include "platform/db/Error.h"
#include "platform/dialoghi/Dialoghi.h"
#include "platform/maschera/MaskEdBox.h"
#include "platform/ui/SelezioneAlClic.h"
#include "platform/ui/SelezioneNascosta.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <stdexcept>

namespace scheda::campi {

namespace {

// The Base colour of read-only and computed boxes, converted through ui::coloreVb.
constexpr unsigned int GialloChiaro = 0x00C0FFFF;
const QString SuggerimentoData = QStringLiteral("Inserire la data in formato gg/mm/aaaa");

Fisso fissoDi(const QString &colonna)
{
    // Constructors call this only to check the column: an unknown name throws std::logic_error at
    // binding time.
    const int i = indiceColonna(colonna);
    if (i < 0)
        throw std::logic_error("colonna sconosciuta: " + colonna.toStdString());
    return colonneDati()[std::size_t(i)].fisso;
}

// The control of a binding as the kind its family drives.
template<typename W>
W *come(QWidget *controllo, const QString &colonna)
{
    // qobject_cast gives null both for a missing control and for one of another type; the message
    // names the column and, when there is one, the control.
    W *w = qobject_cast<W *>(controllo);
    if (!w)
        throw std::logic_error("controllo mancante o di tipo errato per " + colonna.toStdString()
                               + (controllo ? ": " + controllo->objectName().toStdString() : ""));
    return w;
}

void gialloChiaro(QWidget *box, bool attivo = false)
{
    // Disabled unless attivo; the same Base colour in every palette group keeps a disabled box
    // from turning grey.
    box->setEnabled(attivo);
    QPalette p = box->palette();
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(gruppo, QPalette::Base, ui::coloreVb(GialloChiaro));
    // The grey of disabled text on Windows: a figure the user reads, not a faded one.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6D, 0x6D, 0x6D));
    box->setPalette(p);
}

// A display box: a line edit or a plain text box of several lines.
QWidget *comeTesto(QWidget *controllo, const QString &colonna)
{
    // A plain text box is made read-only and kept; anything else must be a line edit.
    if (auto *righe = qobject_cast<QPlainTextEdit *>(controllo)) {
        righe->setReadOnly(true);
        return righe;
    }
    return come<QLineEdit>(controllo, colonna);
}

Variante varianteDi(Famiglia f)
{
    // Only number families reach here from lega, so the default covers Famiglia::Intero.
    switch (f) {
    case Famiglia::Decimi:
        return Variante::Decimi;
    case Famiglia::DueDecimali:
        return Variante::DueDecimali;
    case Famiglia::Percentuale:
        return Variante::Percentuale;
    default:
        return Variante::Intero;
    }
}

// A drag from outside a box over what it showed, carried onto the text its
// focus-in shows (a number's pattern onto its plain value).
std::optional<std::pair<int, int>> corrispondenza(const QString &mostrato, const QString &conFuoco,
                                                  int da, int a)
{
    if (const std::optional<Tratto> t = trattoConFuoco(mostrato, conFuoco, {da, a}))
        return std::pair(t->da, t->a);
    return std::nullopt;
}

} // namespace

// --- CasellaCampo ----------------------------------------------------------

CasellaCampo::CasellaCampo(QLineEdit *box, const QString &colonna, ui::DoppioClic doppio,
                           QObject *parent)
    : Campo(colonna, parent)
    , box_(box)
    , filtrato_(box)
{
    fissoDi(colonna); // a wrong name fails at binding, not at the first edit
    // The tracker is a child of this field, which is how CasellaCampo::attiva finds the field from
    // the active tracker.
    new Fuoco(
        box, this, [this] { entrata(); }, [this] { uscita(); });
    // Key presses go to the family's tasto, which can consume them.
    box->installEventFilter(this);
    // After the focus tracker, which takes the focus events for itself.
    ui::selezioneSoloConFuoco(box);
    ui::tieniSelezioneAlClic(box, doppio, corrispondenza);
}

CasellaCampo::~CasellaCampo()
{
    // box_ is a guarded pointer and may already be gone when the field is destroyed.
    if (box_)
        box_->removeEventFilter(this);
}

QWidget *CasellaCampo::controllo() const
{
    return box_;
}

CasellaCampo *CasellaCampo::attiva()
{
    Fuoco *f = Fuoco::attivo();
    return f ? qobject_cast<CasellaCampo *>(f->parent()) : nullptr;
}

ado::Variant CasellaCampo::variabile() const
{
    return RecordScheda()[colonna()];
}

void CasellaCampo::imposta(const ado::Variant &v)
{
    RecordScheda().imposta(colonna(), v);
}

void CasellaCampo::scriviCasella(const QString &testo)
{
    // The limit grows to fit a longer stored value: with a limit of 4 and a 6-character text it
    // becomes 6, so nothing shown is cut.
    if (lunghezza_ > 0)
        box_->setMaxLength(std::max(lunghezza_, int(testo.size())));
    if (riga_)
        riga_->mostra(testo);
    else
        box_->setText(testo);
    // Applies to both paths, after the text is set.
    box_->setCursorPosition(0); // a box shows the start of a long text
}

void CasellaCampo::selezionaTutto()
{
    // Selects by the displayed length, which for a masked box includes its mask.
    box_->setSelection(0, int(box_->displayText().size()));
}

bool CasellaCampo::eventFilter(QObject *o, QEvent *e)
{
    // Compared as objects: a box being destroyed is no longer a line edit.
    if (o != filtrato_ || box_.isNull() || e->type() != QEvent::KeyPress)
        return false;
    // Returning true swallows the original key press.
    return tasto(static_cast<QKeyEvent *>(e));
}

// --- CampoTesto --------------------------------------------------------------

CampoTesto::CampoTesto(QLineEdit *box, const QString &colonna, bool minuscole, int lunghezza,
                       Formato formato, ui::DoppioClic doppio, QObject *parent)
    : CasellaCampo(box, colonna, doppio, parent)
    , minuscole_(minuscole)
    , formato_(formato)
{
    lunghezza_ = lunghezza;
    // A length of 0 means no table limit, so the largest allowed length, 32767, is set.
    box->setMaxLength(lunghezza > 0 ? lunghezza : 32767);
    riga_ = new EntrataRiga(box);
}

void CampoTesto::mostra()
{
    // A year column gets its year formatting; other text is shown as it is stored.
    scriviCasella(formato_ == Formato::Anno ? formattaAnno(variabile())
                                            : testoSemplice(variabile()));
}

void CampoTesto::GotFocus()
{
    scriviCasella(testoSemplice(variabile()));
    selezionaTutto();
}

void CampoTesto::LostFocus()
{
    // TestoMaiuscolo holds the confirmed text and is cleared once it has been stored.
    const EsitoTesto e = confermaTesto(casella()->text(), variabile(), minuscole_);
    TestoMaiuscolo = e.testo;
    if (e.modificato) {
        PaginaModificata = 1;
        imposta(ado::Variant(TestoMaiuscolo));
        TestoMaiuscolo.clear();
    }
    // Shows what the sheet holds after the commit, so an unchanged edit is shown as stored.
    scriviCasella(testoSemplice(variabile()));
}

// --- CampoNumero -------------------------------------------------------------

CampoNumero::CampoNumero(QLineEdit *box, const QString &colonna, Variante variante,
                         const Ricalcolo *ricalcolo, QObject *parent)
    : CasellaCampo(box, colonna, ui::DoppioClic::Tutto, parent)
    , variante_(variante)
    , fisso_(fissoDi(colonna))
    , ricalcolo_(ricalcolo)
{
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void CampoNumero::mostra()
{
    scriviCasella(formattaValore(variabile(), variante_));
}

void CampoNumero::GotFocus()
{
    scriviCasella(testoSemplice(variabile()));
    selezionaTutto();
}

void CampoNumero::LostFocus()
{
    // A box still showing the pattern its last commit wrote (Validare leaves
    // the focus in it), not typed into since, stands for its stored value:
    // reading the pattern would round away what it does not show (the third
    // decimal of a percentage).
    QString testo = casella()->text();
    if (!casella()->isModified() && testo == formattaValore(variabile(), variante_))
        testo = testoSemplice(variabile());
    const EsitoNumero e = confermaNumero(testo, variabile(), variante_, fisso_);
    // The dependants as they will stand, before anything is stored: a total
    // its variable cannot hold makes the whole commit wrong input.
    std::optional<Valori> dipendenti = Valori{};
    // Without a Ricalcolo the list of dependants stays empty and only the field itself is stored.
    if (e.valido && ricalcolo_)
        dipendenti = ricalcolo_->valuta(RecordScheda(), colonna(), e.valore);
    // Wrong input stores nothing: a beep, then the stored value is shown again, selected as on
    // focus in.
    if (!e.valido || !dipendenti) {
        dlg::Beep();
        GotFocus();
        return;
    }
    ValoreNumero = e.valoreNumero;
    if (e.modificato)
        PaginaModificata = 1;
    // Storing follows e.scrivi, which is separate from e.modificato, the flag that marks the page.
    if (e.scrivi)
        imposta(ado::Variant(e.valore));
    scriviCasella(formattaValore(variabile(), variante_));
    // Each dependant is stored and shown before the next one.
    QObject *pagina = parent();
    // Stored and shown one at a time, in the order valuta returns them.
    for (const auto &[c, v] : *dipendenti) {
        RecordScheda().imposta(c, v);
        mostraColonna(pagina, c);
    }
}

bool CampoNumero::tasto(QKeyEvent *k)
{
    // Only keys that produce exactly one character are considered for replacement.
    if (k->text().size() != 1)
        return false;
    const int codice = k->text().at(0).unicode();
    const int nuovo = KeyPress(codice);
    // When KeyPress leaves the code unchanged, the box handles the key as usual.
    if (nuovo == codice)
        return false;
    // The replacement carries the new character with the keypad modifier removed and the original
    // repeat and count.
    QKeyEvent sostituto(QEvent::KeyPress, Qt::Key_Comma, k->modifiers() & ~Qt::KeypadModifier,
                        QString(QChar(nuovo)), k->isAutoRepeat(), k->count());
    QCoreApplication::sendEvent(casella(), &sostituto);
    return true;
}

// --- CampoData ---------------------------------------------------------------

CampoData::CampoData(maschera::MaskEdBox *box, const QString &colonna, QObject *parent)
    : CasellaCampo(box, colonna, ui::DoppioClic::Tutto, parent) // a clerk types a whole date
{
    // The mask takes 10 characters, dd/mm/yyyy with '_' as prompt, so the length limit matches it.
    box->setMaschera(QStringLiteral("##/##/####"));
    box->setPromptChar(QLatin1Char('_'));
    box->setMaxLength(10);
    box->setToolTip(SuggerimentoData);
}

maschera::MaskEdBox *CampoData::maschera() const
{
    // The constructor only accepts a MaskEdBox, so the cast matches the box it was given.
    return static_cast<maschera::MaskEdBox *>(casella());
}

void CampoData::mostra()
{
    maschera()->setText(testoCasellaData(variabile()));
}

void CampoData::entrata()
{
    maschera()->setText(testoCasellaData(variabile()));
    maschera()->setSelStart(0);
    // Selects the whole masked text, so typing replaces the date.
    maschera()->setSelLength(int(maschera()->Text().size()));
}

void CampoData::uscita()
{
    // Empty: stored even when unchanged, then shown again; wrong: a beep and the stored date shown
    // again; valid: stored only when changed, then shown formatted.
    const EsitoData e = confermaData(maschera()->Text(), variabile());
    switch (e.tipo) {
    case EsitoData::Vuota:
        if (e.modificato)
            PaginaModificata = 1;
        imposta(e.valore);
        entrata();
        return;
    case EsitoData::Errata:
        dlg::Beep();
        entrata();
        return;
    case EsitoData::Valida:
        ValoreData = e.valore;
        if (e.modificato) {
            PaginaModificata = 1;
            imposta(e.valore);
        }
        maschera()->setText(formattaData(variabile()));
        return;
    }
}

// --- CampoSoloLettura --------------------------------------------------------

CampoSoloLettura::CampoSoloLettura(QWidget *box, const QString &colonna, QObject *parent)
    : Campo(colonna, parent)
    , box_(box)
{
    // Checked only; the box is then shown yellow and disabled.
    fissoDi(colonna);
    gialloChiaro(box);
}

QWidget *CampoSoloLettura::controllo() const
{
    return box_;
}

void CampoSoloLettura::GotFocus()
{
    const QString testo = testoSemplice(RecordScheda()[colonna()]);
    // comeTesto let only a plain text box or a line edit through, so the cast below matches.
    if (auto *righe = qobject_cast<QPlainTextEdit *>(box_.data())) {
        righe->setPlainText(testo);
        return;
    }
    auto *box = static_cast<QLineEdit *>(box_.data());
    box->setText(testo);
    box->setCursorPosition(0);
}

// --- CampoCalcolato ----------------------------------------------------------

CampoCalcolato::CampoCalcolato(QLineEdit *box, const QString &colonna, Variante variante,
                               bool attivo, QObject *parent)
    : Campo(colonna, parent)
    , box_(box)
    , variante_(variante)
{
    fissoDi(colonna);
    // Whether the box stays enabled comes from the binding's attivo flag.
    gialloChiaro(box, attivo);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QWidget *CampoCalcolato::controllo() const
{
    return box_;
}

void CampoCalcolato::mostra()
{
    box_->setText(formattaValore(RecordScheda()[colonna()], variante_));
    box_->setCursorPosition(0);
}

// --- GruppoOpzioni -----------------------------------------------------------

GruppoOpzioni::GruppoOpzioni(const QList<QRadioButton *> &pulsanti, const QString &colonna,
                             QObject *parent)
    : Campo(colonna, parent)
    , pulsanti_(pulsanti)
    , gruppo_(new QButtonGroup(this))
{
    fissoDi(colonna);
    // Codes follow position: with three buttons, the first is 1 and the last 3.
    for (int i = 0; i < pulsanti_.size(); ++i) {
        gruppo_->addButton(pulsanti_[i], i + 1);
        connect(pulsanti_[i], &QRadioButton::clicked, this,
                [this, codice = i + 1] { eseguiComando([this, codice] { Click(codice); }); });
    }
    // Any toggle moves the tab stop to the newly chosen button.
    connect(gruppo_, &QButtonGroup::buttonToggled, this, [this] { fermataTab(); });
    fermataTab();
}

void GruppoOpzioni::fermataTab()
{
    // Tab stops once in a group, on its chosen button (the first when none
    // is chosen); the arrow keys move within it.
    const int fermata = std::max(codiceScelto(), 1);
    for (int i = 0; i < pulsanti_.size(); ++i) {
        QRadioButton *b = pulsanti_[i];
        b->setFocusPolicy(i + 1 == fermata ? Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus)
                                           : Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus));
    }
}

QWidget *GruppoOpzioni::controllo() const
{
    // The first button, or nullptr when the list is empty.
    return pulsanti_.value(0);
}

int GruppoOpzioni::codiceScelto() const
{
    for (int i = 0; i < pulsanti_.size(); ++i)
        if (pulsanti_[i]->isChecked())
            return i + 1;
    return 0;
}

void GruppoOpzioni::seleziona(int codice)
{
    if (codice > 0) {
        pulsanti_[codice - 1]->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be cleared, so exclusivity is lifted
    // while all buttons are cleared.
    gruppo_->setExclusive(false);
    for (QRadioButton *b : pulsanti_)
        b->setChecked(false);
    gruppo_->setExclusive(true);
    fermataTab();
}

void GruppoOpzioni::mostra()
{
    const ado::Variant v = RecordScheda()[colonna()];
    int codice = 0;
    // Two buttons always show one as chosen: 1 when the value matches option 1, else 2. With more
    // buttons the last matching code wins, and 0 clears them all.
    if (pulsanti_.size() == 2) {
        codice = opzioneDiversa(v, 1) ? 2 : 1;
    } else {
        for (int k = 1; k <= pulsanti_.size(); ++k)
            if (!opzioneDiversa(v, k))
                codice = k;
    }
    seleziona(codice);
    // Setting a button raises its Click (run here: a button set from code
    // sends no click), which changes nothing while Caricamento is 1.
    if (codice > 0)
        Click(codice);
}

void GruppoOpzioni::Click(int codice)
{
    // While a page is being shown, a Click records nothing.
    if (Caricamento == 1)
        return;
    ValoreOpzione = std::int16_t(codice);
    // The page is marked only when the code differs from what the sheet holds.
    if (opzioneDiversa(RecordScheda()[colonna()], codice))
        PaginaModificata = 1;
}

void GruppoOpzioni::primaDiSalvare()
{
    const int scelto = codiceScelto();
    // A two-button group always writes 1 or 2, writing 2 even when no button is chosen; larger
    // groups write only when one is chosen.
    if (pulsanti_.size() == 2)
        RecordScheda().imposta(colonna(), ado::Variant(scelto == 1 ? 1 : 2));
    else if (scelto > 0)
        RecordScheda().imposta(colonna(), ado::Variant(scelto));
}

// --- lega --------------------------------------------------------------------

QList<Campo *> lega(QWidget *pagina, std::span<const Legame> tabella)
{
    QList<Campo *> campi;
    for (const Legame &l : tabella) {
        Campo *c = nullptr;
        switch (l.famiglia) {
        case Famiglia::Testo:
        case Famiglia::TestoMinuscolo:
        case Famiglia::Anno: {
            QLineEdit *box = come<QLineEdit>(l.controllo, l.colonna);
            // A year with no length given is limited to 4 characters.
            const int limite = l.famiglia == Famiglia::Anno && l.lunghezza == 0 ? 4 : l.lunghezza;
            // A year is one word to a double click, as a number is.
            c = new CampoTesto(box, l.colonna, l.famiglia == Famiglia::TestoMinuscolo, limite,
                               l.formato,
                               l.famiglia == Famiglia::Anno ? ui::DoppioClic::Tutto
                                                            : ui::DoppioClic::Parola,
                               pagina);
            if (l.allineamento)
                box->setAlignment(l.allineamento);
            break;
        }
        case Famiglia::Intero:
        case Famiglia::Decimi:
        case Famiglia::DueDecimali:
        case Famiglia::Percentuale:
            c = new CampoNumero(come<QLineEdit>(l.controllo, l.colonna), l.colonna,
                                varianteDi(l.famiglia), l.ricalcolo, pagina);
            break;
        case Famiglia::Data:
            c = new CampoData(come<maschera::MaskEdBox>(l.controllo, l.colonna), l.colonna, pagina);
            break;
        case Famiglia::SoloLettura:
            c = new CampoSoloLettura(comeTesto(l.controllo, l.colonna), l.colonna, pagina);
            break;
        case Famiglia::Calcolato:
            c = new CampoCalcolato(come<QLineEdit>(l.controllo, l.colonna), l.colonna, l.variante,
                                   l.attivo, pagina);
            break;
        case Famiglia::Ricerca: {
            auto *box = come<ComboScheda>(l.controllo, l.colonna);
            // A lookup needs its reference with a list, or binding stops with std::logic_error.
            if (!l.riferimento || !l.riferimento->lista)
                throw std::logic_error("casella di ricerca senza elenco: "
                                       + l.colonna.toStdString());
            c = new CampoRicerca(box, l.colonna, *l.riferimento, pagina);
            break;
        }
        case Famiglia::Opzioni: {
            QList<QRadioButton *> pulsanti;
            for (QWidget *b : l.pulsanti)
                pulsanti << come<QRadioButton>(b, l.colonna);
            // A group needs at least two buttons; each one must be a radio button.
            if (pulsanti.size() < 2)
                throw std::logic_error("gruppo di opzioni senza pulsanti: "
                                       + l.colonna.toStdString());
            c = new GruppoOpzioni(pulsanti, l.colonna, pagina);
            break;
        }
        }
        campi << c;
    }
    // Lookups get the full list only after every field exists, so they also reach fields bound
    // after them.
    for (Campo *c : std::as_const(campi))
        if (auto *r = qobject_cast<CampoRicerca *>(c))
            r->mostraIn(campi);
    return campi;
}

void mostraColonna(QObject *pagina, const QString &colonna)
{
    // Only direct children are searched, the fields lega parented to the page; every field bound
    // to the column shows again.
    for (Campo *c : pagina->findChildren<Campo *>(Qt::FindDirectChildrenOnly))
        if (c->colonna() == colonna)
            c->mostra();
}

} // namespace scheda::campi
