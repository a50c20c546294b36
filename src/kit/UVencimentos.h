#pragma once

#include <QDialog>

class QPushButton;

namespace ui {
class DBGrid;
class StatusPanelBar;
} // namespace ui

namespace kit {

// The instalments and payment terms of the current sale or order ("Vencimentos"), read-only: a
// grid of the program's instalment rows and the header's amounts, discount, condition, form,
// count and days composition (DialogosVenda names the columns). Esc closes; so does "Fechar"
// where the program shows it. The hint of the control under the focus goes to the status bar.
class TfrmVencimentos : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmVencimentos(QWidget* parent = nullptr);
    ~TfrmVencimentos() override;

    // The grid (tests read its columns).
    ui::DBGrid* grade() const { return m_grade; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::DBGrid* m_grade;
    ui::StatusPanelBar* m_status;
};

} // namespace kit
