#pragma once

#include "kit/UfrmModelo.h"

#include <optional>

namespace db { class DataSet; }

namespace kit {

// A city picked in a city window.
struct CidadeEscolhida
{
    QString cidade;
    QString uf;
    QString pais;
};

// What both programs' city registers share: Gravar refuses a city without name, UF or country
// ("Informe o Nome da Cidade!", "Informe a UF!", "Informe o País!", the keyboard on the editor); as
// a picker (fModo_Selecao), Enter or a double click on the list and "Selecionar" (Alt+S) pick the
// current city and close with OK, otherwise they switch between list and card. Each heir keeps
// its own table, columns, lists and captions and tells them with DefineCidades.
class TfrmCidadesModelo : public TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmCidadesModelo(QWidget* parent = nullptr);

    bool fModo_Selecao = false;
    QString fCidade, fUF, fPais;

    void actGravarExecute() override;
    void act_SelecionarExecute();

signals:
    void selecionou();

protected:
    // The cities table, its name, UF and country columns and their editors.
    void DefineCidades(db::DataSet* cidades, const QString& campoCidade, const QString& campoUF,
                       const QString& campoPais, QWidget* edCidade, QWidget* cbUF, QWidget* cbPais);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shows `form` as a picker in a modal dialog named `nome` (modal seam): the chosen city, or
    // nothing when it was closed without one.
    static std::optional<CidadeEscolhida> Seleciona(TfrmCidadesModelo* form, const QString& nome, QWidget* parent);

private:
    db::DataSet* m_cidades = nullptr;
    QString m_campoCidade, m_campoUF, m_campoPais;
    QWidget *m_edCidade = nullptr, *m_cbUF = nullptr, *m_cbPais = nullptr;
};

} // namespace kit
