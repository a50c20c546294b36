#pragma once

#include <QVariant>
#include <QWidget>

class QToolButton;

namespace db { class DataSet; }

namespace ui {

// The navigator of grids and forms: first, prior, next and last buttons over a data set, each
// disabled where it cannot move (at the first row first/prior, at the last next/last), and the
// bookmark pair: "Gravar seleção" remembers the current row, "Ir para marca" goes back to it
// (disabled until a row is remembered; a row deleted since is reported and the mark dropped).
//
// Notes: the data set must outlive the navigator, or setDataSet(nullptr) be called first.
class DBNavigator : public QWidget
{
    Q_OBJECT
public:
    explicit DBNavigator(QWidget* parent = nullptr);
    ~DBNavigator() override;

    void setDataSet(db::DataSet* dataSet);
    void setHints(const QString& first, const QString& prior, const QString& next, const QString& last);
    // 0 first, 1 prior, 2 next, 3 last, 4 "Gravar seleção", 5 "Ir para marca"
    QToolButton* button(int index) const;
    void updateButtons();

private:
    class Observer;
    db::DataSet* m_dataSet = nullptr;
    QToolButton* m_buttons[6];
    QVariant m_marca;
    Observer* m_observer;
};

} // namespace ui
