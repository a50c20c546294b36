#pragma once

#include <QDialog>

namespace ui {
class DBGrid;
}

namespace sarvel {

// The payment condition of the sale on screen, chosen from the data module's conditions
// (CondPgto). A cash condition (its description holds "VISTA") goes into the header at once; any
// other first passes the client check of the header's client, and a client released only for cash
// keeps the cash condition the check wrote. The header must be in edit or insert.
//
// Keys: the list has the keyboard when the dialog opens (arrows choose); Enter takes the chosen
// condition, as "&Ok" does.
class TfrmConsultaCondPgto : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmConsultaCondPgto(QWidget* parent = nullptr);
    ~TfrmConsultaCondPgto() override;

    ui::DBGrid* tvCondPgtoDB = nullptr;
    // OK (also a double click on the grid): the focused condition as above; closes in every case.
    void cxBtnOkClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_filtroAntes;
    bool m_filtradoAntes = false;
};

} // namespace sarvel
