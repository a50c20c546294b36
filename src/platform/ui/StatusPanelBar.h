#pragma once

#include <QList>
#include <QStatusBar>
#include <QString>

class QLabel;
class QPixmap;

namespace ui {

// The status bar of the forms: a row of panels, each a text (or a widget such as a navigator),
// numbered from 0 in the order they were added. Panel 0 of most dialogs holds the one-line hint
// of the focused control (mostraDicaCampo).
class StatusPanelBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusPanelBar(QWidget* parent = nullptr);

    // Adds a text panel; width 0 stretches it. Answers its index.
    int addPanel(int width = 0, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // Adds a panel holding a widget (navigator, tool bar); answers its index.
    int addWidgetPanel(QWidget* widget);
    int panelCount() const { return int(m_panels.size()); }
    // Throws nothing: an index out of range is ignored / answers "".
    void setPanelText(int index, const QString& text);
    QString panelText(int index) const;
    // Shows a picture in a text panel, scaled to the bar's height (its aspect kept); a null
    // pixmap takes it away. An index out of range is ignored / answers a null pixmap.
    void setPanelPixmap(int index, const QPixmap& pixmap);
    QPixmap panelPixmap(int index) const;

    // Writes the hint of each control of `form` into panel 0 as the control gets the focus.
    void trackFocusHints(QWidget* form);

private:
    struct Panel
    {
        QLabel* label = nullptr;
        QWidget* widget = nullptr;
    };
    QList<Panel> m_panels;
};

// The hint of a control: "  Informe " + the display name of the field of a data-aware text,
// spin, combo, date, calculator or lookup editor; "  Confirma " + the caption of a button
// (without its accelerator mark); empty for anything else.
QString dicaCampo(QWidget* control);

// Writes dicaCampo(control) into panel 0 of the last status bar of the control's window when the
// control has a hint; does nothing when the window has no status bar.
void mostraDicaCampo(QWidget* control);

} // namespace ui
