#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <memory>

class QDateEdit;
class QPushButton;

namespace db { class MemTable; }
namespace ui { class DBGrid; class StatusPanelBar; }
namespace Ui { class TFConsultaVenda; }

namespace sarvel {

// The statement of the sales query for the session's company and level, with the company, the
// period and (at 7329) the representative bound as parameters.
//
// Sales written by this program ("Sistema Gerador" "BA", or "Origem do Pedido" "BALCAO" not from
// "C") of the company whose "Data de Emissao" lies in the period. Users of the levels "E" and
// "S", and everyone when Exibe_Todas_Vendas is "S", see them all; others only the sales without an
// issued note, or at installation 7329 only those of their representative code.
struct TConsultaVendaSql
{
    QString sql;
    db::Params parametros;
};
TConsultaVendaSql SqlConsultaVenda(const QDate& inicial, const QDate& final);
// The period shown on opening: with Mantem_Ultima_Consulta "S" the dates stored under
// "CONSULTA_VENDA" ("DTINI" default today, "DTFIM" default `finalAtual`), as dd/MM/yyyy; else today.
std::pair<QDate, QDate> PeriodoConsultaVenda(const QDate& finalAtual);

// The sales query (caption "Consulta de Vendas"): the counter sales of the logged company in a
// period; OK returns the chosen sale's number (NumOf) and note number (NumNotaGerada).
//
// Created, shown modally and freed by the sale screen for each search; the period is stored in
// the settings file on every close. Nothing in the list is editable; at installation 7344 the
// exchange sales show their net amount in "Valor" for display only (the sale is never written).
//
// The grid lists the result (texts in upper case) with a filter row applied as it is typed, a
// footer with the number of rows under "Cliente" and the sum of "Valor" (no sum at 7331), and a
// pop-up menu with OK; the position line follows the focused row.
class TFConsultaVenda : public QDialog
{
    Q_OBJECT
public:
    explicit TFConsultaVenda(QWidget* parent = nullptr);
    ~TFConsultaVenda() override;

    QString NumOf() const { return FNumOf; }
    QString NumNotaGerada() const { return FNumNotaGerada; }

    void act_IrExecute();
    void act_OkExecute();
    void gridDblClick();

    // Rows listed now (after the filter row).
    int linhas() const;
    QDateEdit *edDataInicial = nullptr, *edDataFinal = nullptr;
    ui::DBGrid* tvConsVendas = nullptr;
    // The result as listed (the grid's data set).
    db::MemTable* qryConstultaVendas = nullptr;
    QPushButton* btOk = nullptr;
    ui::StatusPanelBar* StatusBar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void mostraPosicao();
    std::unique_ptr<db::MemTable> m_resultado;
    int m_posicao = 0;
    QString FNumOf;
    QString FNumNotaGerada;
    std::unique_ptr<Ui::TFConsultaVenda> m_ui;
};

} // namespace sarvel
