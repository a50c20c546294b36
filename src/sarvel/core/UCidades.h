#pragma once

#include "kit/UCidadesModelo.h"

#include <optional>

namespace db { class Table; }
namespace ui { class DBLabel; class DBLookupComboBox; class DBTextEdit; }

namespace sarvel {

using CidadeEscolhida = kit::CidadeEscolhida;

// The city registration ("Cadastro de Cidades") over TDm's cities, with the lists of states and
// countries; choosing a state or a country copies its code to the city. Gravar refuses a city
// without name, UF or country. As a picker (fModo_Selecao), Enter or a double click on the list
// and "Selecionar" (Alt+S) pick the current city and close with OK. Closing leaves the tables
// open.
class TfrmCidades : public kit::TfrmCidadesModelo
{
    Q_OBJECT
public:
    explicit TfrmCidades(QWidget* parent = nullptr);
    ~TfrmCidades() override;

    // Opens the window as a picker (modally, through the modal seam); the picked city, or nothing
    // when it was closed without one.
    static std::optional<CidadeEscolhida> SelecionaCidade(QWidget* parent = nullptr);
    // Opens the window as the registration, modally, until it is closed.
    static void MostraModal(QWidget* parent = nullptr);

    void actNovoExecute() override;
    void actAlterarExecute() override;
    void FormClose() override {}

    ui::DBTextEdit *edCodigo = nullptr, *edCidade = nullptr;
    ui::DBLookupComboBox *cbUF = nullptr, *cbPais = nullptr;
    ui::DBLabel *lbCodigoUF = nullptr, *lbCodigoPais = nullptr;

private:
    void copiaCodigos();
    int m_mudaUF = -1, m_mudaPais = -1;
};

} // namespace sarvel
