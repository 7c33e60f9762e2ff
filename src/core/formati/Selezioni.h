#pragma once
// What a drag over the text a box shows without the focus stands for in the
// text it shows once entered. A number box shows its value in its pattern
// ("1.250,40", ",12") and, entered, plain ("1250,4", "0,12"): the clerk
// drags over what he sees at the press, and typing must replace those
// characters. Each digit goes to the same digit, the grouping full stops
// are skipped, the decimals the plain text drops are taken up to its end,
// and the whole part a pattern leaves out (the "," of ",12") to the "0" of
// "0,12". Two texts the same map each place to itself (a year, a date, a
// text). No widget here: the boxes hand over their texts and places.

#include <QString>
#include <optional>

namespace scheda {

// A stretch of a text between two places (0..length): from where the drag
// started to where it stands, so `da` comes after `a` in a drag leftwards.
struct Tratto
{
    int da = 0;
    int a = 0;
    friend bool operator==(const Tratto &, const Tratto &) = default;
};

// The stretch of `conFuoco` that `tratto` of `mostrato` stands for; none
// when the two texts are not one value in two shapes, or when the entered
// text holds decimals the shown one rounded away (the box then selects its
// whole text).
std::optional<Tratto> trattoConFuoco(const QString &mostrato, const QString &conFuoco,
                                     Tratto tratto);

} // namespace scheda
