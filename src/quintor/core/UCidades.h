#pragma once

#include "kit/UCidadesModelo.h"

#include <memory>
#include <optional>

namespace db { class Query; class Table; }
namespace ui { class DBLabel; class DBLookupComboBox; class DBTextEdit; }

namespace quintor {

using CidadeEscolhida = kit::CidadeEscolhida;

// The city register ("Cadastro de Cidades") over CAD_CIDADES (its own table on the data module's
// connection) with the lists of states (VEN_ESTADOS) and countries (CAD_PAISES); choosing a state
// or a country copies its code into the city. Gravar refuses a city without name, UF or country.
// As a picker (fModo_Selecao), Enter or a double click on the list and "Selecionar" (Alt+S) pick
// the current city and close with OK; otherwise they switch between list and card.
class TfrmCidades : public kit::TfrmCidadesModelo
{
    Q_OBJECT
public:
    explicit TfrmCidades(QWidget* parent = nullptr);
    ~TfrmCidades() override;

    // The window as a picker, modally (modal seam): the chosen city, or nothing.
    static std::optional<CidadeEscolhida> SelecionaCidade(QWidget* parent = nullptr);

    void actNovoExecute() override;
    void actAlterarExecute() override;

    db::Table& ibctbCidades() { return *m_cidades; }

    ui::DBTextEdit *edCodigo = nullptr, *edCidade = nullptr;
    ui::DBLookupComboBox *cbUF = nullptr, *cbPais = nullptr;
    ui::DBLabel *lbCodigoUF = nullptr, *lbCodigoPais = nullptr;

private:
    std::unique_ptr<db::Table> m_cidades;
    std::unique_ptr<db::Query> m_estados;
    std::unique_ptr<db::Query> m_paises;
};

} // namespace quintor
