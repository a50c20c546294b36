#pragma once

#include "kit/UPesquisaModelo.h"

namespace quintor {

// The customer search ("Clientes"): customers, suppliers and both (TIPO C, E, F) by company
// name, narrowed to the logged representative's when he is the only one; inactive rows in red.
// Run through PesquisaModal: the answer is the chosen CODIGO.
class TfrmPesquisaCliente : public kit::TfrmPesquisaModelo
{
    Q_OBJECT
public:
    explicit TfrmPesquisaCliente(QWidget* parent = nullptr, db::Query* consulta = nullptr);
};

} // namespace quintor
