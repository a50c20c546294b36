#pragma once

#include <QDialog>
#include <QString>

class QComboBox;

namespace sarvel {

class TRegrasCupom;

// Changes the price table and payment condition of a quote and re-prices every line. The header's
// table and condition as they were when the dialog was shown (TabPreco, CondPreco) come back on
// any close but OK.
class TfrmAlteraPreco : public QDialog
{
    Q_OBJECT
public:
    TfrmAlteraPreco(TRegrasCupom& regras, QWidget* parent = nullptr);

    QString TabPreco;
    QString CondPreco;
    QComboBox* cxDBcbTabPreco = nullptr;
    QComboBox* cbCondPgto = nullptr;

    void Btn_OkClick();
    void done(int resultado) override;

private:
    TRegrasCupom& m_regras;
    bool m_confirmado = false;
};

} // namespace sarvel
