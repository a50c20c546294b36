/*
 * Drop-down calculator frame: a label display over a grid of tool buttons, all working on a
 * Calculadora that holds the arithmetic state. Buttons and keyboard keys both end in pressKey(),
 * which hands the key letter to the Calculadora and then copies its display into the label. The OK
 * key 'k', also reached by Enter, is handled here instead: it finishes the pending operation and
 * emits accepted() only when that ended without error. popup() loads the editor's value and places
 * the frame under or above its anchor before showing it.
 */
#include "platform/ui/CalcPopup.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

namespace ui {

CalcPopup::CalcPopup(QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("calculadora"));
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral(
        "QFrame#calculadora { background: #eef4fc; border: 1px solid #8db2e3; }"
        "QLabel#visor { background: white; border: 1px solid #8db2e3; padding: 2px 4px;"
        " font-size: 14px; font-weight: bold; color: #15325c; }"
        "QToolButton { background: #f8fbff; border: 1px solid #b5cbe8; border-radius: 2px; min-width: 30px;"
        " min-height: 22px; }"
        "QToolButton:hover { background: #ffd5aa; }"
        "QToolButton:pressed { background: #ff8000; }"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    m_display = new QLabel(this);
    m_display->setObjectName(QStringLiteral("visor"));
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setMinimumWidth(150);
    grid->addWidget(m_display, 0, 0, 1, 4);

    struct Tecla
    {
        const char* legenda;
        char tecla;
    };
    // Each entry holds a legend and the letter pressKey receives; the null entries leave the two
    // middle cells of the last row empty.
    static const Tecla teclas[6][4] = {
        {{"C", 'c'}, {"CE", 'e'}, {"\u2190", 'b'}, {"\u00f7", '/'}},
        {{"7", '7'}, {"8", '8'}, {"9", '9'}, {"\u00d7", '*'}},
        {{"4", '4'}, {"5", '5'}, {"6", '6'}, {"\u2212", '-'}},
        {{"1", '1'}, {"2", '2'}, {"3", '3'}, {"+", '+'}},
        {{"\u00b1", 'n'}, {"0", '0'}, {",", ','}, {"=", '='}},
        {{"%", '%'}, {nullptr, 0}, {nullptr, 0}, {"OK", 'k'}},
    };
    for (int linha = 0; linha < 6; ++linha) {
        for (int coluna = 0; coluna < 4; ++coluna) {
            const Tecla& t = teclas[linha][coluna];
            if (t.legenda == nullptr) {
                continue;
            }
            auto* botao = new QToolButton(this);
            botao->setText(QString::fromUtf8(t.legenda));
            // The buttons take no focus, so typed keys keep reaching this frame's keyPressEvent.
            botao->setFocusPolicy(Qt::NoFocus);
            botao->setObjectName(QStringLiteral("tecla_") + QLatin1Char(t.tecla));
            const QChar tecla = QLatin1Char(t.tecla);
            connect(botao, &QToolButton::clicked, this, [this, tecla] { pressKey(tecla); });
            grid->addWidget(botao, linha + 1, coluna);
        }
    }
    refresh();
}

void CalcPopup::popup(double value, QWidget* anchor)
{
    m_calculadora.setValue(value);
    refresh();
    adjustSize();
    if (anchor != nullptr) {
        // The popup's right edge lines up with the anchor's right edge, just below it.
        QPoint place = anchor->mapToGlobal(QPoint(anchor->width() - width(), anchor->height()));
        if (const QScreen* screen = anchor->screen()) {
            const QRect area = screen->availableGeometry();
            // Above the editor when there is no room under it.
            if (place.y() + height() > area.bottom()) {
                place.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - height());
            }
            // A popup wider than the space to the left of the anchor's right edge is pushed back
            // onto the screen.
            place.setX(std::max(area.left(), place.x()));
        }
        move(place);
    }
    show();
    // Focus on the frame so that typed keys come to keyPressEvent.
    setFocus();
}

void CalcPopup::pressKey(QChar key)
{
    if (key == u'k') {
        // On error the popup stays open, showing the refreshed display, and no value is emitted.
        const double value = m_calculadora.finish();
        refresh();
        if (!m_calculadora.error()) {
            hide();
            emit accepted(value);
        }
        return;
    }
    m_calculadora.press(key);
    refresh();
}

QString CalcPopup::display() const
{
    return m_display->text();
}

void CalcPopup::refresh()
{
    m_display->setText(m_calculadora.display());
}

void CalcPopup::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressKey(u'k');
        return;
    case Qt::Key_Escape:
        hide();
        return;
    case Qt::Key_Backspace:
        pressKey(u'b');
        return;
    case Qt::Key_Delete:
        pressKey(u'e');
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Only single typed characters from this set are keypad keys; Enter, Esc, Backspace and Delete
    // were handled above.
    if (text.size() == 1 && QStringLiteral("0123456789,.+-*/=%").contains(text.at(0))) {
        pressKey(text.at(0));
        return;
    }
    // Any other key gets QFrame's default handling.
    QFrame::keyPressEvent(event);
}

} // namespace ui
