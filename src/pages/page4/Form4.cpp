/*
 * Builds the description of page 4 of the form: section B on the promoting body (name, legal
 * nature as four options in frame B2, tax code, VAT number, activity with an ISTAT code look-up),
 * then section C on the local unit, its activity and the employees grid in frame C3. righePagina
 * lists the fixed elements in display order and appends the grid that righeDipendenti builds,
 * starting from the tab that tabSeguente gives for the fixed rows. ricalcoloDipendenti supplies
 * the rules that fill the grid's computed cells. pagina4 bundles both into the page's DatiPagina.
 */
#include "pages/page4/Form4.h"

#include "core/Archivio.h"
#include "core/Globali.h"
#include "pages/campi/Tabella.h"

#include <vector>

namespace scheda {

using namespace campi;

namespace {

// The employees grid: rows 1 to 3 entered in columns A and B, row 4 the
// column totals, column C the change of each row and the total change.
const char *const RigheDipendenti[] = {"- dirigenti", "- impiegati", "- operai", "  totale"};
// Left edges of columns A, B and C, 960 apart; they match the captions "eserci. ante.", "terzo
// eserc." and "Variazione" placed at the same lefts in righePagina, so moving one means moving its
// caption too.
constexpr int LeftColonna[] = {1920, 2880, 3840};
// Tops of rows 1 to 4, 360 apart, just below the captions at 720; the row labels and the fields of
// each row share the same top.
constexpr int TopRiga[] = {1080, 1440, 1800, 2160};

// Joins prefix, letter and row number with no separator: nomeDip("TXTDip", 'A', 1) gives
// "TXTDipA1", and nomeDip("dip", 'a', 1) gives "dipa1".
QString nomeDip(const char *prefisso, char lettera, int riga)
{
    return QStringLiteral("%1%2%3").arg(QLatin1String(prefisso)).arg(QLatin1Char(lettera)).arg(riga);
}

// The employees are counted in tenths, and so are their changes and totals:
// no binary residue of a difference reaches the screen, the row or the
// export (24,8 - 21,4 is 3,4).
constexpr int Decimi = 1;

// The change of each row, then the column totals and the total change.
Ricalcolo ricalcoloDipendenti()
{
    Ricalcolo r;
    // The prefixes dipa, dipb and dipc must match the column names that righeDipendenti builds
    // with nomeDip("dip", 'a' + c, k); renaming one side alone leaves the recalculation pointing
    // at columns the grid does not have. `.righe = 3` counts only the entered rows, and the totals
    // form the fourth.
    aggiungiGriglia(r, {.lettere = {QStringLiteral("dipa"), QStringLiteral("dipb"),
                                    QStringLiteral("dipc")},
                        .righe = 3,
                        .terza = GrigliaRighe::Differenza,
                        .decimali = Decimi});
    return r;
}

// The grid, column by column (Posiziona's order), after its captions: rows 1
// to 3 of A and B are entered, row by row in the focus order from tab
// `primoTab` (A1, B1, A2, B2, A3, B3); row 4 and column C are computed and
// take no typing.
std::vector<Elemento> righeDipendenti(int primoTab)
{
    // Four row captions first, then twelve fields (three columns of four rows), sixteen elements
    // in all.
    std::vector<Elemento> righe;
    // k runs from 1 to 4 and indexes the arrays with k - 1, so the fourth caption, "  totale",
    // lines up with the totals row.
    for (int k = 1; k <= 4; ++k)
        righe.push_back(
            titolo({.testo = RigheDipendenti[k - 1], .posto = {240, TopRiga[k - 1]}, .in = "C3"}));
    // The outer loop walks columns, so elements come out A1..A4, B1..B4, C1..C4, the display
    // order; the typing order comes from the tab formula below instead.
    for (int c = 0; c < 3; ++c) {
        const char lettera = char('A' + c);
        for (int k = 1; k <= 4; ++k) {
            // Only columns A and B, rows 1 to 3, are typed: six fields. A4, B4 and all of column C
            // are computed.
            const bool immessa = c < 2 && k < 4;
            // Entered cells take tab primoTab + 2 * (k - 1) + c, which interleaves the two
            // columns. With primoTab 12: A1 12, B1 13, A2 14, B2 15, A3 16, B3 17. Computed cells
            // get -1 and Famiglia::Calcolato. Every cell, computed or not, uses Variante::Decimi,
            // so totals and changes show tenths just like the entered counts.
            righe.push_back(Elemento{
                .nome = nomeDip("TXTDip", lettera, k),
                .famiglia = immessa ? Famiglia::Decimi : Famiglia::Calcolato,
                .colonna = nomeDip("dip", char('a' + c), k),
                .posto = {LeftColonna[c], TopRiga[k - 1], 975, 285},
                .in = "C3",
                .tab = immessa ? primoTab + 2 * (k - 1) + c : -1,
                .variante = Variante::Decimi,
            });
        }
    }
    return righe;
}

// The promoting body (section B), the local unit and its activity (C.1 and
// C.2), then the employees grid (C.3).
std::vector<Elemento> righePagina()
{
    // The rows in the order Posiziona shows the fields; `tab` gives the
    // focus order: the boxes and look-ups, the grid, then the option buttons.
    std::vector<Elemento> righe = {
        titolo({.testo = "B) DATI RELATIVI AL SOGGETTO PROMOTORE",
                .posto = {360, 480, 4335, 255},
                .stile = Grassetto}),
        testo({.nome = "TXTDenomPromo",
               .colonna = "denominazione_promo",
               .testo = "B.1) Denominazione :",
               .posto = {2040, 840, 7575},
               .etichetta = {360, 840, 1575, 255},
               .lunghezza = 50,
               .tab = 1}),
        cornice({.nome = "B2", .testo = "B.2) Natura giuridica", .posto = {360, 1320, 5295, 1815}}),
        opzione({.nome = "OPTGiuri1",
                 .colonna = "nat_giuri_promo",
                 .testo = "A) Cooperativa di produzione-lavoro",
                 .posto = {600, 360, 4095, 255},
                 .in = "B2",
                 .tab = 0}),
        opzione({.nome = "OPTGiuri2",
                 .colonna = "nat_giuri_promo",
                 .testo = "B) Cooperativa sociale",
                 .posto = {600, 720, 4095, 255},
                 .in = "B2",
                 .tab = 1}),
        opzione({.nome = "OPTGiuri3",
                 .colonna = "nat_giuri_promo",
                 .testo = "C) Consorzio di cooperative di produzione-lavoro",
                 .posto = {600, 1080, 4095, 255},
                 .in = "B2",
                 .tab = 2}),
        opzione({.nome = "OPTGiuri4",
                 .colonna = "nat_giuri_promo",
                 .testo = "D) Consorzio di cooperative sociali",
                 .posto = {600, 1440, 4095, 255},
                 .in = "B2",
                 .tab = 3}),
        testo({.nome = "TXTCodFisc",
               .colonna = "cod_fiscale_promo",
               .testo = "B.3) Cod. Fiscale :",
               .posto = {2040, 3360, 1815},
               .etichetta = {360},
               .lunghezza = 16,
               .tab = 2,
               .stile = Bianco}),
        testo({.nome = "TXTIva",
               .colonna = "partita_iva_promo",
               .testo = "B.4) P. IVA",
               .posto = {2040, 3840, 1815},
               .etichetta = {360},
               .lunghezza = 11,
               .tab = 3,
               .stile = Bianco}),
        cornice({.nome = "B5",
                 .testo = "B.5) Attività svolta dal soggetto promotore",
                 .posto = {360, 4320, 9615, 2055}}),
        testo({.nome = "TXTAttivitaPromo",
               .colonna = "attivita_promo",
               .testo = "Attività svolta :",
               .posto = {1320, 360, 7935},
               .etichetta = {120},
               .in = "B5",
               .lunghezza = 50,
               .tab = 4}),
        ricerca({.nome = "CMBIstatPromo",
                 .colonna = "istat_codice_promo",
                 .testo = "Codice ISTAT (Ateco 2002)",
                 .posto = {2400, 800, 2055},
                 .etichetta = {120, 840},
                 .in = "B5",
                 .tab = 5,
                 .riferimento = codiceAteco("istat_descrizione_promo", VecchioIstatPromo)}),
        soloLettura({.nome = "TXTDescIstatPromo",
                     .colonna = "istat_descrizione_promo",
                     .posto = {120, 1320, 9135, 525},
                     .in = "B5",
                     .righe = true}),
        titolo({.testo = "C) DATI RELATIVI AL PROGRAMMA DI INVESTIMENTI",
                .posto = {360, 6720, 5175, 255},
                .stile = Grassetto}),
        cornice({.nome = "C1", .testo = "C.1) Unità locale", .posto = {360, 7080, 9615, 1335}}),
        ricerca({.nome = "CMBComuneLoc",
                 .colonna = "comune_loc",
                 .testo = "Comune",
                 .posto = {960, 360, 4455},
                 .etichetta = {240},
                 .in = "C1",
                 .tab = 6,
                 .riferimento = comune(RsComuneRegione, "prov_loc", "cap_loc", VecchioComuneLoc,
                                       ChiaveComune, ComuneTrovato)}),
        soloLettura({.nome = "TXTProvLoc",
                     .colonna = "prov_loc",
                     .testo = "Prov.",
                     .posto = {6240, 360, 1095},
                     .etichetta = {5520},
                     .in = "C1"}),
        soloLettura({.nome = "TXTCapLoc",
                     .colonna = "cap_loc",
                     .testo = "Cap.",
                     .posto = {8040, 360, 975},
                     .etichetta = {7440},
                     .in = "C1"}),
        testo({.nome = "TXTIndirizzoLoc",
               .colonna = "indirizzo_loc",
               .testo = "Indirizzo",
               .posto = {960, 840, 4455},
               .etichetta = {240},
               .in = "C1",
               .lunghezza = 50,
               .tab = 7}),
        testo({.nome = "TXTTelefonoLoc",
               .colonna = "telefono_loc",
               .testo = "Telefono",
               .posto = {6240, 840, 1095},
               .etichetta = {5520},
               .in = "C1",
               .lunghezza = 50,
               .tab = 8}),
        testo({.nome = "TXTFaxLoc",
               .colonna = "fax_loc",
               .testo = "Fax :",
               .posto = {8040, 840, 975},
               .etichetta = {7440},
               .in = "C1",
               .lunghezza = 50,
               .tab = 9}),
        cornice({.nome = "C2",
                 .testo = "C.2) Attività svolta presso l'unità locale",
                 .posto = {360, 8760, 9615, 2055}}),
        testo({.nome = "TXTAttivita",
               .colonna = "attivita",
               .testo = "Attività svolta :",
               .posto = {1320, 360, 7935},
               .etichetta = {120},
               .in = "C2",
               .lunghezza = 50,
               .tab = 10}),
        ricerca({.nome = "CMBIstat",
                 .colonna = "istat_codice",
                 .testo = "Codice ISTAT (Ateco 2002)",
                 .posto = {2280, 800, 2055},
                 .etichetta = {120, 840},
                 .in = "C2",
                 .tab = 11,
                 .riferimento = codiceAteco("istat_descrizione", VecchioIstat)}),
        soloLettura({.nome = "TXTDescIstat",
                     .colonna = "istat_descrizione",
                     .posto = {120, 1320, 9135, 525},
                     .in = "C2",
                     .righe = true}),
        cornice({.nome = "C3",
                 .testo = "C.3) Occupazione media prevista nell'unità locale oggetto del programma",
                 .posto = {360, 11160, 6015, 2655}}),
        titolo({.testo = "DOMANDA", .posto = {2880, 360}, .in = "C3"}),
        titolo({.testo = "DIPENDE. (n.unità)", .posto = {240, 720}, .in = "C3"}),
        titolo({.testo = "eserci. ante.", .posto = {1920, 720}, .in = "C3"}),
        titolo({.testo = "terzo eserc.", .posto = {2880, 720}, .in = "C3"}),
        titolo({.testo = "Variazione", .posto = {3840, 720}, .in = "C3"}),
    };
    // The grid is built only after the fixed rows exist, because its first tab comes from
    // tabSeguente over them; changing the tabs of the fixed fields moves the grid's tabs through
    // this argument, with no edit inside righeDipendenti.
    const std::vector<Elemento> griglia = righeDipendenti(tabSeguente(righe));
    // Appending after the C3 captions keeps the grid last in display order, with its captions and
    // fields placed inside frame C3 like the headings above them.
    righe.insert(righe.end(), griglia.begin(), griglia.end());
    return righe;
}

} // namespace

DatiPagina pagina4()
{
    // Each call builds the rows and the recalculation anew from righePagina and
    // ricalcoloDipendenti, so the page number 4 and the other settings here are the only fixed
    // values.
    return {.numero = 4,
            .righe = righePagina(),
            .ricalcolo = ricalcoloDipendenti(),
            .conCaricamento = true,
            .piede = {7920, 12720}};
}

} // namespace scheda
