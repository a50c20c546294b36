#pragma once

#include "kit/UPesquisaModelo.h"

namespace sarvel {

// The client search ("Clientes"): active clients of kind C, E or F, by "Razao Social" unless the
// user focuses another column. PesquisaModal answers the chosen client's code (first column).
class TfrmPesquisaCliente : public kit::TfrmPesquisaModelo
{
    Q_OBJECT
public:
    explicit TfrmPesquisaCliente(QWidget* parent = nullptr, db::Query* consulta = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Titles and widths of the columns; the grid takes its columns from each opened statement.
    void ajustaColunas();
};

// The representative search ("Representantes"): active representatives of the logged company
// (Param.Codigo_Empresa, a bound parameter); at installation 7324 only those whose management
// description holds "VENDE".
class TfrmPesquisaRepresentantes : public kit::TfrmPesquisaModelo
{
    Q_OBJECT
public:
    explicit TfrmPesquisaRepresentantes(QWidget* parent = nullptr, db::Query* consulta = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ajustaColunas();
};

} // namespace sarvel
