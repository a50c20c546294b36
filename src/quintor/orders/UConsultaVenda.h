#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <memory>

class QDateEdit;
class QLabel;

namespace db { class Query; }
namespace ui {
class ActionList;
class DBGrid;
}

namespace quintor {

// The list of a period's orders of the session's company. A user whose level begins with "E" or
// "S" sees all of them; any other sees only orders without a generated note and, on a
// single-representative installation, only the own ones.
struct ConsultaVendas
{
    QString sql;
    db::Params params;
};
ConsultaVendas SqlConsultaVendas(const QDate& inicio, const QDate& fim, const QString& codEmpresa, const QString& nivelUsuario,
                                 bool variosRepresentantes, const QString& codRepresentante);

// "Consulta de Vendas": the orders of a period (F2 or Enter in a date box searches), OK (Enter or
// a double click in the list) answers the chosen number; digits typed in the list make up a
// number, which Enter then opens (or names as missing from the list), "Copiar" copies the current order into a
// new open one, Esc closes. With MANTEM_ULTIMA_CONSULTA = "S" the period is kept in
// Quintor.ini [CONSULTA_VENDA] DTINI/DTFIM ("dd/MM/yyyy"); it is written at every close.
class TFConsultaVenda : public QDialog
{
    Q_OBJECT
public:
    explicit TFConsultaVenda(QWidget* parent = nullptr);
    ~TFConsultaVenda() override;

    QString Num_Pedido() const { return m_numPedido; }
    QString NumNotaGerada() const { return m_numNota; }
    QDateEdit* dxDataInicial() const { return m_inicio; }
    QDateEdit* dxDataFinal() const { return m_fim; }
    db::Query& consulta() const { return *m_consulta; }
    ui::ActionList* acoes() const { return m_acoes; }
    ui::DBGrid* grade() const { return m_grade; }
    QLabel* status() const { return m_status; }

    void Pesquisar();
    void act_OkExecute();
    void act_CopiarExecute();

protected:
    void done(int resultado) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void configuraColunas();
    bool digitaNumero(const QKeyEvent& tecla);
    void mostraRegistro();
    std::unique_ptr<db::Query> m_consulta;
    ui::ActionList* m_acoes;
    QDateEdit* m_inicio;
    QDateEdit* m_fim;
    ui::DBGrid* m_grade;
    QLabel* m_status;
    QString m_numPedido;
    QString m_numNota;
    QString m_numeroDigitado;
};

} // namespace quintor
