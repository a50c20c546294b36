#pragma once

#include "platform/text/Currency.h"
#include "quintor/core/UTipos.h"
#include "quintor/orders/RegrasFechamento.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QWidget;

namespace db {
class DataSet;
class Table;
}
namespace ui {
class ActionList;
class DBGrid;
class DBLookupComboBox;
}

namespace quintor {

// "Totaliza": the closing of the order whose header (in edit state) and lines are current in the
// data module. Showing it computes the buckets from the lines and every total of the header
// (CalculaDesconto, SomaImpostosItens, CalculaTotais); the discount, "Acréscimo" and "Seguro"
// editors recompute them when their value changes. F6 the payment condition and form, F7 the
// instalment grid (F4 generates, Ins adds, Enter edits, Ctrl+Del deletes one, through
// TFComplemento), F9 the freight, F10 the lot notes, F2 back to the order (Cancel), F12 finishes:
// the checks, the note observation of the order's destination, the instalments (Calcula_Venctos
// when there are none; the difference question), the monthly lots of installation 7323, the
// discount split over the lines with the stored ICMS (one transaction, header posted), the
// customer's statistics, the printing, and the dialog closes with OK.
//
// While it exists the dialog answers the data module's hooks formaPagtoComFoco and
// habilitaVencimentos. Every handler shows its own failures; the dialog then stays open.
//
// The card dialog (trazerDadosCartao: the kit's TfrmDadosCartao) and the printing of the order
// (imprimePedido: the order print module TDmReport, "P_FATURA" set to the order) are replaceable
// hooks.
class TFTotalizaCupom : public QDialog
{
    Q_OBJECT
public:
    TFTotalizaCupom(TTipoDestinacao tipo, QWidget* parent = nullptr);
    ~TFTotalizaCupom() override;

    using TrazerDadosCartao = std::function<bool(QString& nome, QString& numero)>;
    static TrazerDadosCartao& trazerDadosCartao();
    using ImprimePedidoFn = std::function<void(const QString& numero)>;
    static ImprimePedidoFn& imprimePedido();

    // Actions.
    void actVoltarExecute();
    void actValoresExecute();
    void actCondicoesExecute();
    void actVencimentosExecute();
    void actCalculaVencimentosExecute();
    void actNovoVencimentoExecute();
    void actExcluirVencimentoExecute();
    void EditaVencimento();
    void actFreteExecute();
    void actInfLoteExecute();
    void actFecharExecute();

    void CalculaDesconto();
    void CalculaTotais();
    void SomaImpostosItens();
    void SomaVencimentos();
    void HabilitaVencimentos();
    bool GeraVencimentos();
    bool Calcula_Venctos();
    bool PegaDadosCartao();
    void ImprimePedido();

    double VrVenctos() const { return m_vrVenctos.toDouble(); }
    // The text a total shows ("235,05"), by header column.
    QString valorMostrado(const QString& coluna) const;
    QString TxDescto() const;
    ui::ActionList* acoes() const { return m_acoes; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::Table& cab() const;
    db::Table& itens() const;
    db::Table& vencimentos() const;
    void mostraValores();
    void habilitaParcelas();
    void focoGrade(bool temFoco);
    void focaControle(const QString& nome);
    bool instalacao(const char* codigo) const;
    // Enter and Esc between the discount and payment editors; true when the key was taken.
    bool rotaDeTecla(const QKeyEvent& tecla);
    // The form combo of a "DIVERSOS" customer on a "P" condition: the message, the condition
    // undone; true when refused.
    bool formaRecusada();
    // A discount, "Acréscimo" or "Seguro" written by its editor: refused (message, every typed
    // column put back to what was last accepted, the editor refocused) or the totals recomputed.
    void valorDigitado();
    // Writes what the focused editor holds (as leaving it would); false when that was refused.
    bool postaEditor();
    void guardaAceitos();

    TTipoDestinacao m_tipo;
    Baldes m_baldes;
    Currency m_vrVenctos;
    QString m_nomeCartao;
    QString m_numeroCartao;
    bool m_calculando = false;
    bool m_recusado = false;
    QHash<QString, QVariant> m_aceitos;
    QList<int> m_assinaturas;
    ui::ActionList* m_acoes;
    ui::DBGrid* m_grade;
    ui::DBLookupComboBox* m_condicao;
    ui::DBLookupComboBox* m_forma;
    QWidget* m_parcelas;
    QWidget* m_composicao;
    QWidget* m_taxa;
    QWidget* m_valorDesconto;
    QWidget* m_seguro;
    QGroupBox* m_opcoes;
    QWidget* m_barraVencimentos;
    QLabel* m_txDescto;
    QLabel* m_status;
    QHash<QString, QLabel*> m_valores;
};

} // namespace quintor
