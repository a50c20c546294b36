#pragma once

#include <QDate>
#include <QWidget>

#include <memory>

class QDateEdit;
class QPushButton;
class QRadioButton;

namespace report { class PreviewWindow; }

namespace quintor {

class TRelatorio;

// "Vendas por Representante": a child window that shows the sales of a period as one of three
// reports: "Analítico" (RM_0031, order lines), "Sintético" (RM_0032, one line per order with its
// quantity) or "Destinação" (RM_0033, orders by operation). With one representative in the
// installation only the logged representative's orders are listed; with several, everyone's.
// The period runs on the orders' inclusion date; both dates are today when shown.
//
// "&Ok": no order in the period gives "Sem registros !" and no preview; otherwise a preview with
// its task-bar button opens (one more for each Ok). A template that fails is shown by message.
class TfrmVendasRepresen : public QWidget
{
    Q_OBJECT
public:
    enum class Tipo { Analitico, Sintetico, Destinacao };

    explicit TfrmVendasRepresen(QWidget* parent = nullptr);
    ~TfrmVendasRepresen() override;

    QDateEdit* edtDataInicial() const { return m_dataIni; }
    QDateEdit* edtDataFinal() const { return m_dataFim; }
    void defineTipo(Tipo tipo);
    // What "&Ok" does; answers the preview opened, or null.
    report::PreviewWindow* btnOkClick();

    // The statement of a report type (tests read it).
    // The report's statement; `pedidosDeFora` numbers :pFORA_0.. left out (orders under entry).
    static QString Sql(Tipo tipo, bool variosRepresentantes, int pedidosDeFora = 0);
    static QString Modelo(Tipo tipo);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Tipo tipo() const;

    QDateEdit* m_dataIni;
    QDateEdit* m_dataFim;
    QRadioButton* m_analitico;
    QRadioButton* m_sintetico;
    QRadioButton* m_destinacao;
    QPushButton* m_ok;
    QPushButton* m_sair;
    std::unique_ptr<TRelatorio> m_relatorio;
    bool m_mostrado = false;
};

} // namespace quintor
