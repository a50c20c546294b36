#pragma once

#include "kit/UPesquisaModelo.h"

namespace quintor {

// The city chooser ("Cidades"): every city with its UF, country and codes. Run through
// PesquisaModal: the answer is the chosen CIDADE; the caller reads UF and PAIS from the general
// query's current row until it closes it.
class TfrmPesquisaCidades : public kit::TfrmPesquisaModelo
{
    Q_OBJECT
public:
    explicit TfrmPesquisaCidades(QWidget* parent = nullptr, db::Query* consulta = nullptr);
};

} // namespace quintor
