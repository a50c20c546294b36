#pragma once

#include "kit/UfrmModelo.h"

#include <QString>

class QPushButton;

namespace ui { class DBLookupComboBox; }

namespace quintor {

// The order parameters ("Configuração de Parametros do Pedido"): the VEN_P_QUIWIN row of each
// company, on the data module's table. Novo asks for the company first: leaving the company
// combo empty undoes the new row; a company that already has its row shows that row (one row per
// company); otherwise a new row with the defaults is started for it. The two "..." buttons pick
// a report template (.fr3) from the program's Relatorios folder and store its name without folder
// and extension. The parameters take effect at the next login.
class TfrmParametros : public kit::TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmParametros(QWidget* parent = nullptr);
    ~TfrmParametros() override;

    void actNovoExecute() override;
    void actAlterarExecute() override;
    void actExcluirExecute() override;
    void actGravarExecute() override;
    void actDesfazerExecute() override;
    void FormClose() override {}
    void actGravar_NovoExecute();
    // Leaving the company combo while the row is being inserted.
    void EmpresaExit();
    // A chosen template file into SCRIPT_IMPRESSAO (`campo` 0) or SCRIPT_IMPRESSAOG (1).
    void EscolheScript(int campo, const QString& arquivo);

    // The file dialog of the "..." buttons; replaceable in tests. Answers the chosen file or "".
    static std::function<QString(QWidget* parent)> EscolheArquivo;

    ui::DBLookupComboBox* cbEmpresa = nullptr;
    ui::DBLookupComboBox* cbDestinacao = nullptr;
    QPushButton *btScript = nullptr, *btScriptG = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void defaults();
    bool m_ocupado = false;
};

} // namespace quintor
