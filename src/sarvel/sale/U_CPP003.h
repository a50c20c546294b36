#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace db { class Query; }
namespace Ui {
class TFConsulta;
class TfrmCompras;
class TfrmPrecoCondPagto;
} // namespace Ui
namespace ui { class StatusPanelBar; }

namespace sarvel {

// Rules of the product query, with no window.
//
// The ten search options, by position, and the ITENS column each searches.
QStringList OpcoesPesquisa();
QString CampoPesquisa(int opcao);
// The LIKE pattern of a search value: the words in order, "%" before each and after the last
// (CABO AZUL -> %CABO%AZUL%); blanks and commas separate words, a part in double quotes stays one
// word. At installation 7342 the value as typed.
QString PadraoPesquisa(const QString& valor, const QString& instalacao);
// The statement of the result, with the parameters :pPadrao (the pattern) and :pTabela (the chosen
// price table): the items priced in that table and the items without any price row, of the types
// C, P, T, O, M, D and active ("Inativo" 'N' or empty), ordered by description.
QString SqlConsultaItens(int opcao);
// Quantity of the item still to be delivered on open sale orders (destination with "VEND" or
// "SIMPLES REMESSA ENTR") and still to be received on open purchase orders. One grouped query
// each, giving the sums of the walk over the orders.
double SomaPedidosAbertos(const QString& item);
double SomaComprasAbertas(const QString& item);
// A price plus the financial rate of a condition, the increase cut to cents.
double PrecoCondicao(double preco, double taxaFinanceira);

// The four computed values of the "Dados" group for one item (empty at 7320).
struct TSaldosConsulta
{
    double saldo = 0;
    double pedido = 0;
    double compras = 0;
    bool calculados = false;
    // The item's ledger row of the month: last entry date, average and last cost. Without the
    // row (ficha false) the three stay empty.
    bool ficha = false;
    QDate ultimaEntrada;
    double custoMedio = 0;
    double ultimoCusto = 0;
};
TSaldosConsulta SaldosItem(const QString& empresa, const QString& item);

// The product query (caption "Consulta Produtos"): the operator chooses company, price table,
// search option and value; F2 searches; Enter or a double click returns the current row's item.
//
// Created once and kept: its choices survive between showings (and in the settings file, section
// "CONSULTA_ITENS"). The first showing of a run opens with an empty list, later ones search at
// once with the restored choices (DM_Cupom->FPrimeiraConsulta).
//
// Errors: database failures surface as db::DbError at the action, shown through TMensagens.
class TFConsulta : public QDialog
{
    Q_OBJECT
public:
    explicit TFConsulta(QWidget* parent = nullptr);
    ~TFConsulta() override;

    QString Item_Selecionado;
    QString TabPrecoSel;

    void act_IrExecute();
    void Seleciona();
    void act_PrecoCondPagtoExecute();
    void act_ComprasExecute();
    int linhas() const;
    void setLinhaAtual(int linha);
    QString textoDados(const QString& nome) const;

    QComboBox *cbEmpresa = nullptr, *cbTabela = nullptr, *cbOpcao = nullptr;
    QLineEdit* edValor = nullptr;
    QTableWidget* grid = nullptr;
    ui::StatusPanelBar* StatusBar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void AbaixoDaFaixa();
    void done(int r) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void GravaEscolhas();
    void dsItensDataChange();
    QLabel* dado(const QString& nome, const QString& rotulo);

    QList<QLabel*> m_dados;
    QList<QLabel*> m_custos;
    std::unique_ptr<Ui::TFConsulta> m_ui;
};

// Shows the product query (the one kept by the program when it registered one, else a new one)
// and answers the chosen item's code, empty without a choice.
QString ConsultaProdutos(const QString& tabelaPreco);
// The instance shown by ConsultaProdutos; the start-up sets it, null shows a fresh one each time.
extern TFConsulta* FConsulta;

// Prices of an item under each payment condition of a price table.
class TfrmPrecoCondPagto : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPrecoCondPagto(QWidget* parent = nullptr);
    ~TfrmPrecoCondPagto() override;
    QString CodigodaTabela;
    void setPrItem(double preco);
    QTableWidget* grid = nullptr;

private:
    std::unique_ptr<Ui::TfrmPrecoCondPagto> m_ui;
};

// Pending purchase-order quantities of an item.
class TfrmCompras : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCompras(QWidget* parent = nullptr);
    ~TfrmCompras() override;
    QString FCodigoDoItem;
    QTableWidget* grid = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TfrmCompras> m_ui;
};

} // namespace sarvel
