#pragma once

#include "kit/UfrmModelo.h"

namespace sarvel {

// The seller registration ("Cadastro de Representantes", title "Vendedores\Representantes") over
// the data module's Represen (the logged company's active representatives). It adds no behaviour
// to the base form; closing leaves the tables open. The main window shows it modally
// (MostraModal).
class TfrmRepresentantes : public kit::TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmRepresentantes(QWidget* parent = nullptr);
    void FormClose() override {}

    // Shows the window modally inside a dialog (through the modal seam) until it is closed.
    static void MostraModal(QWidget* parent = nullptr);
};

} // namespace sarvel
