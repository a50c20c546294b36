#pragma once

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace ui {

// What a numeric entry holds, declared once on each editor that takes a number: the places it
// keeps (money 2, quantity 3, price and rate 4, whole numbers 0) and whether a negative means
// something there (almost never).
//
// The editors enforce it in two places: at the field (a further decimal is not taken as it is
// typed; a negative is refused on leaving, with a message, and the field shows again what it held)
// and when the window's OK or save reads the field (readNumeric, DBCalcEdit::updateRecord).
// The kind is kept on the widget, so that a test can walk a window and find every declared entry.
struct NumericKind
{
    enum class Holds { Money, Quantity, Price, Rate, Whole };

    Holds holds = Holds::Money;
    bool negative = false;

    static NumericKind money() { return {Holds::Money, false}; }
    static NumericKind quantity() { return {Holds::Quantity, false}; }
    static NumericKind price() { return {Holds::Price, false}; }
    static NumericKind rate() { return {Holds::Rate, false}; }
    static NumericKind whole() { return {Holds::Whole, false}; }
    // The same kind where a negative is meaningful (a correction entry, a balance).
    NumericKind withNegative() const { return {holds, true}; }

    int places() const;
    // The validator's pattern: a sign, digits with "." grouping, "," and at most places() decimals.
    QString pattern() const;
    // What the kind refuses in a value already parsed: empty when it may be kept.
    QString refusal(double value) const;
    // The same for a typed text (a number of more places than the kind keeps is refused too);
    // empty for an empty text or one that is no number, which the reader handles itself.
    QString refusal(const QString& text) const;
};

// The Portuguese texts of a refusal.
QString negativeRefusedText();
QString placesRefusedText(int places);
QString notANumberText();

// What a numeric entry reads in a typed text: pt-BR notation as text::parseNumber takes it
// ("1.234,56"), and a point where it can be nothing but the decimal separator read as the comma:
// one point, no comma, and no thousands group around it ("159.45", "0.5", ",5" and "1234.5";
// "1.234" stays one thousand two hundred thirty-four). The text in pt-BR notation; empty for an
// empty text; the text itself when it is no number either way (parseTyped then answers nullopt).
QString typedAsPtBr(const QString& text);
std::optional<double> parseTyped(const QString& text);
// The same for an entry of a known kind. A rate holds four places and never runs into the
// thousands, so there a lone point (one point, no comma) is always the decimal separator:
// "1.125" is 1,125. Any other kind, or no kind, reads as above.
QString typedAsPtBr(const QString& text, std::optional<NumericKind> kind);
std::optional<double> parseTyped(const QString& text, std::optional<NumericKind> kind);

// Keeps the kind on any numeric editor (a spin editor, say), so that a walk of its window finds
// it; the editor itself enforces it.
void markNumeric(QWidget* edit, NumericKind kind);

// Declares what a line edit holds (a data-aware calculator edit or a plain one): sets its
// validator and keeps the kind on it. A plain line edit also refuses a negative when it is left
// (message, and back to the text it showed before the edit).
void declareNumeric(QLineEdit* edit, NumericKind kind);
// The declared kind of an editor; nullopt when none was declared.
std::optional<NumericKind> numericKind(const QWidget* edit);

// Reads a declared plain line edit the way the window's OK does: the value (nullopt inside for an
// empty text), or nullopt when the kind refuses it or the text is no number; the refusal is said
// (ui::mostraErro), the entry shows again its last accepted text and takes the focus.
std::optional<std::optional<double>> readNumeric(QLineEdit* edit);

} // namespace ui
