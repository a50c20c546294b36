#pragma once

#include <QChar>
#include <QList>
#include <QString>

namespace ui {

// An edit mask as the firm's forms write them: "<mask>;<save literals>;<blank>", for example
// "(99)9999-9999;1;_", "99.999-999;0;_", "999.999.999-99;0;_".
//
// Mask characters: 0 a digit that must be typed, 9 a digit that may be left blank, L/l a letter
// (required/optional), A/a a letter or digit (required/optional), C/c any character
// (required/optional), # an optional digit or sign; > and < turn what follows into capitals or
// small letters, <> stops that; \ makes the next character a literal; every other character is a
// literal shown in place. The second section says whether the stored value keeps the literals
// (1, the default) or only what was typed (0); the third is the character shown in an empty
// position (default "_").
//
// toQtMask() gives the equivalent QLineEdit input mask; stored() and display() convert between
// the text the editor shows and the value the field stores.
class EditMask
{
public:
    EditMask() = default;
    explicit EditMask(const QString& mask);

    bool isEmpty() const { return m_positions.isEmpty(); }
    bool saveLiterals() const { return m_saveLiterals; }
    QChar blank() const { return m_blank; }
    QString toQtMask() const;
    // The value to store from the editor's text (literals kept or dropped; positions left blank
    // are dropped, trailing ones removed).
    QString stored(const QString& text) const;
    // The text to give the editor for a stored value.
    QString display(const QString& value) const;
    // True when every required position of the text is filled.
    bool isComplete(const QString& text) const;
    // True when every filled position of the editor's text holds a character its mask allows
    // (digit positions take 0-9 only).
    bool acceptsText(const QString& text) const;

private:
    struct Position
    {
        QChar code;       // mask character, or the literal
        bool literal = false;
        bool required = false;
        int caseMode = 0; // 1 capitals, -1 small letters
    };
    bool accepts(const Position& position, QChar c) const;

    QList<Position> m_positions;
    bool m_saveLiterals = true;
    QChar m_blank = QLatin1Char('_');
};

} // namespace ui
