#pragma once
// The show-page operation and the handling of the page forms: which form is
// open, opening one on the current sheet, closing the page shown, and the
// calls the shell sends to the page shown (Salva, Validare).

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace scheda {

class PaginaScheda;

// The MDI area the page forms open in (the main window sets it).
void impostaAreaPagine(QMdiArea *area);

// The open page form N (1..6), or nullptr.
PaginaScheda *Form(int n);
// The form of the page shown (PaginaCorrente), or nullptr.
PaginaScheda *formMostrato();

// Loads page form N unless it is open (its load event seeks IdRecord,
// runs Carica and Posiziona), then places it at Left 0, Top 0 in the page's
// size (LarghezzaPagina x AltezzaPagina, pages/PaginaScheda.h) and shows it.
// A load that fails leaves the form closed, and PaginaCorrente and the page
// buttons naming the window still shown, or none (0). Another N than 1..6 is
// a fault of the caller: std::out_of_range, and nothing opens.
void apriForm(int n);
// Page form N loaded afresh on the current sheet, then the page forms shown
// before closed and N placed and shown as the page shown (PaginaCorrente N).
// The page shown is closed only once N has loaded: a load that fails (the
// file locked, a row that cannot be read) leaves it shown as it was, its
// flag too, and goes on.
void sostituisciPagina(int n);
// Unloads page form N (PaginaQuery: the record grid window): its controls are
// dropped, the in-memory sheet stays.
void chiudiForm(int n);
// Closes the page shown, and with it any other page form left open, so that
// no stale form can later write over another sheet. Nothing while the record grid
// window is shown; with no page shown (0), any page form left.
void chiudiPaginaMostrata();

// Another window in the page place (the record grid window, PaginaQuery).
void apriFinestraPagina(int numero, QWidget *contenuto);

// Salva of the page shown, after putting RsDati on the row of IdRecord.
void salvaFormMostrato();
// Validare of the page shown (any of the six), before a menu command.
void validareFormMostrato();

// The save question, when PaginaModificata is 1; on Yes the page shown is
// saved. Returns the answer (0 when nothing was asked).
int offriSalvataggio();

// After a command whose save question was answered No (risposta) has
// failed: the edits refused go from the page shown as the command would
// have dropped them, and it shows the sheet as last read or saved, the flag
// at 0. Any other answer changes nothing.
void scartaSeRifiutate(int risposta);

// The show-page operation: page N, from the main window's page buttons and
// the pages' "Pag. Preced." / "Pag. Succes." alike (these run VaiPagina1 to
// VaiPagina6 of pages/ServiziShell.h, which reach it through
// ServiziMdi::cambiaPagina as a command of its own). When page N cannot
// load, the page shown stays shown with its yellow button, its edits
// answered No dropped (scartaSeRifiutate).
void cambiaPagina(int n);

// The page buttons of the main window: N yellow, the other five button face.
void coloraPulsantiPagina(int n);

} // namespace scheda
