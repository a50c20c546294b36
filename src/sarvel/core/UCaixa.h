#pragma once

#include "sarvel/core/CaixaRegras.h"
#include "sarvel/core/U_Tipos.h"

#include "platform/text/Currency.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QDateEdit;
class QLabel;
class QPushButton;

namespace db { class MemTable; }
namespace report { class PreviewWindow; }
namespace ui { class ActionList; class DBCalcEdit; class DBGrid; }

namespace sarvel {

// "Controle do Caixa": the till window of the main window (a child window, "Caixa F8").
//
// It shows the till of the chosen date ("Data da operação", today when it opens): the float, the
// entries (grid "Lançamentos") and the totals per payment form (grid "Totais") with the sums of
// sales, entries and exits and the balance. CarregaCaixa reads the date through the till rule
// (LeCaixa, CaixaRegras.h) into the window's in-memory sets; the labels and GetSaldo come from the
// totals the rule built.
//
// Commands: "Abrir caixa" (today's till with the typed float, after the supervisor release and a
// confirmation; a till that another station opened meanwhile is shown and said, never doubled),
// "Alterar fundo" (a new float, confirmed only when zero or negative), the menu "Lançamentos"
// (Novo, Sangria, Suprimento, Alterar, Excluir: TfrmCaixaLancamentos), "Imprimir" (Ctrl+P: the
// template CAIXA in the preview) and "Fechar" (Alt+F4). Entries of a past day are
// read-only: only the day of a till adds, alters or deletes its entries.
//
// Ownership: the window owns its data sets; closing it frees it (WA_DeleteOnClose) and removes
// its task-bar button.
class TfrmCaixa : public QWidget
{
    Q_OBJECT
public:
    // The kind of a new entry and its preset (type, description, form).
    enum class TipoLancamento { Normal, Sangria, Suprimento, Troco };

    explicit TfrmCaixa(QWidget* parent = nullptr);
    ~TfrmCaixa() override;

    void CarregaCaixa();
    text::Currency GetSaldo() const;
    void LimpaDados();
    void EditaLancamento(TTipoNaveg tipoNavegacao, TipoLancamento tipo);

    void act_AbrirCaixaExecute();
    void act_AlterarFundoExecute();
    void act_ImprimirExecute();

    // The chosen date; setting it loads that date's till (an invalid date does nothing).
    QDate DataOperacao() const;
    void SetDataOperacao(const QDate& data);
    // The float editor's value.
    text::Currency Fundo() const;
    void SetFundo(text::Currency fundo);

    const CaixaDoDia& caixa() const { return m_caixa; }
    db::MemTable& cdsBalCxC() const { return *m_cdsBalCxC; }
    db::MemTable& cdsBalCxI() const { return *m_cdsBalCxI; }
    db::MemTable& cdsTotalizador() const { return *m_cdsTotalizador; }
    db::MemTable& cdsRelatorio() const { return *m_cdsRelatorio; }
    ui::ActionList* acoes() const { return m_acoes; }
    ui::DBGrid* gradeLancamentos() const { return m_gradeLancamentos; }
    ui::DBGrid* gradeTotais() const { return m_gradeTotais; }
    ui::DBCalcEdit* edtFundo() const { return m_edtFundo; }
    QDateEdit* edtData() const { return m_edtData; }
    // The texts of the labels "Fundo de Caixa", "Vendas", "Entradas", "Saídas", "Saldo".
    QString textoRotulo(const QString& nome) const;
    // The last preview opened by "Imprimir" while it is open.
    report::PreviewWindow* preview() const;

    QSize sizeHint() const override { return {1180, 520}; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void criaTela();
    void criaAcoes();
    void SetEntrada(text::Currency valor);
    void SetSaida(text::Currency valor);
    void SetVenda(text::Currency valor);
    void AtualizaBotoes();
    bool LiberaSupervisor(const QString& texto, bool sempre, bool abertura = false);
    // Today's till was opened by another station: load it and say so.
    void MostraCaixaJaAberto();

    std::unique_ptr<db::MemTable> m_cdsBalCxC, m_cdsBalCxI, m_cdsTotalizador, m_cdsRelatorio, m_cdsFundo;
    CaixaDoDia m_caixa;
    text::Currency FEntrada, FSaida, FVenda;
    ui::ActionList* m_acoes = nullptr;
    ui::DBGrid* m_gradeLancamentos = nullptr;
    ui::DBGrid* m_gradeTotais = nullptr;
    ui::DBCalcEdit* m_edtFundo = nullptr;
    QDateEdit* m_edtData = nullptr;
    QPushButton* m_btnLancamentos = nullptr;
    QLabel* m_lblFundo = nullptr;
    QLabel* m_lblVendas = nullptr;
    QLabel* m_lblEntradas = nullptr;
    QLabel* m_lblSaidas = nullptr;
    QLabel* m_lblSaldo = nullptr;
    QPointer<report::PreviewWindow> m_preview;
    bool m_mostrado = false;
};

} // namespace sarvel
