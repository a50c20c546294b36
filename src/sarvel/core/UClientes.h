#pragma once

#include "kit/UfrmModelo.h"

class QTabWidget;

namespace ui { class DBComboBox; class DBLabel; class DBLookupComboBox; class DBMaskEdit; class DBTextEdit; }

namespace sarvel {

// The client registration ("Cadastro de Clientes") over TDm's clients and their credit file.
//
// Novo proposes the next code (TCodCliente) with the defaults of a new client and appends its
// credit row; typing the code of an existing client opens that client for editing instead.
// Leaving the CPF/CNPJ checks its digits and leaving the IE checks it against the client's UF
// (kit::ValidaIE); a refused value is cleared. Gravar checks the required fields, then posts the
// client row and its credit row in one transaction; a failure rolls both back and keeps the
// typed values. Excluir deletes the client with its detail rows (TDm::ExcluiCliente).
class TfrmClientes : public kit::TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmClientes(QWidget* parent = nullptr);
    ~TfrmClientes() override;

    // Shows the window modally (the client check of a sale), positioned on client `codigo`.
    static void Modal(const QString& codigo, QWidget* parent = nullptr);

    void actNovoExecute() override;
    void actAlterarExecute() override;
    void actExcluirExecute() override;
    void actGravarExecute() override;
    void actDesfazerExecute() override;
    void actLocalizarExecute() override;
    void FormClose() override {}

    // The field exits, as the editors run them.
    void SaiCodigo();
    void SaiCgc();
    void SaiIE();

    QString ProximoCodigo;
    bool Novo = false;

    QTabWidget* cxPaginas = nullptr;
    ui::DBTextEdit *edCodigo = nullptr, *edRazao = nullptr, *edFantasia = nullptr, *edCgc = nullptr, *edIE = nullptr,
                   *edEndereco = nullptr, *edBairro = nullptr, *edTelefone = nullptr;
    ui::DBComboBox *cbTipoPessoa = nullptr, *cbRegime = nullptr;
    ui::DBLookupComboBox* cbCidade = nullptr;
    ui::DBLabel* lbUF = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void defaults(bool completo);
    int m_mudaCidade = -1;
    bool m_saindo = false;
};

} // namespace sarvel
