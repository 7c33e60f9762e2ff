#pragma once
// The field boxes select their whole text when they get the focus, so that
// typing replaces it. A focus that comes by a click would lose that
// selection to the press, which places the caret where it fell: the press
// that gives the focus is held back until the release, and what the
// focus-in selected stays selected. So is the first press into a box whose
// focus the program gave (a page opening on it), while nothing has touched
// its selection. A click into the box that has the focus otherwise places
// the caret as usual, and so does the click that gives the focus to a box
// whose focus-in selected nothing. The right button opens the box's menu,
// whichever click gave the focus.
//
// When the button is dragged past the drag distance before its release, the
// range dragged over is selected. A box may show another text once entered
// (a number in its pattern, then plain): the range is the characters
// dragged over as they stood at the press, carried onto the text entered by
// the box's own correspondence of the two; where it has none, the whole
// text. A double click selects as the box's family says, and a triple click
// the whole text in every box.

#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QLineEdit;
class QWidget;

namespace ui {

// What a double click selects in a box.
enum class DoppioClic {
    Parola, // the word it falls on, as the line edit does (a text)
    Tutto,  // the whole text: a number, a year or a date is one word, sign and decimals included
};

// The places (0..length; from the press to where the drag stands) of the
// text a box shows once entered that the places `da`, `a` of the text it
// showed at the press stand for; none when the two do not correspond.
using Corrispondenza
    = std::function<std::optional<std::pair<int, int>>(const QString &mostrato,
                                                       const QString &conFuoco, int da, int a)>;

// From now on a click that gives `box` the focus keeps its selection, a
// double click selects as `doppio` says and a drag from outside selects
// through `corrispondenza` (without one, only a text that keeps its shape
// maps place to place). The box's focus events must reach this filter:
// install it after any filter of the box that takes them for itself.
void tieniSelezioneAlClic(QLineEdit *box, DoppioClic doppio = DoppioClic::Parola,
                          Corrispondenza corrispondenza = {});

// The program gives `w` the focus, as a page opening on it: when `w` is a
// box of tieniSelezioneAlClic, its first press keeps what its focus-in
// selected, as long as no key nor press has come to it since.
void daiFuocoDalProgramma(QWidget *w);

} // namespace ui
