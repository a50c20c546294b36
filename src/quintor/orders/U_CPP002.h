#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace db {
class DataSet;
class Query;
class Table;
}
namespace ui {
class DBComboBox;
class DBLookupComboBox;
class DBMaskEdit;
class DBTextEdit;
class FieldExitHandler;
}

namespace quintor {

// "Complemento": one instalment of the order (the current row of the instalment table, in insert
// or edit state, owned by the caller, who posts it on OK and cancels it otherwise). Its editors
// write the row as the focus leaves them. A cheque ("CH", "CP") shows "Dados do Cheque": bank
// code padded to three digits and looked up ("Banco não encontrado!"), the CMC-7 code line read
// into bank, agency, cheque and account, the issuer taken from the cheque issuers (CHE_CDPESSOA)
// or from the order's customer ("PROPRIO"); any other form shows "Outros Dados" and clears the
// cheque fields. On OK a new issuer (bank, agency and account all filled and not yet known) is
// stored in CHE_CDPESSOA. Cancel sets the payment form back to Estado_Inicial.
//
// The CPF / CNPJ is checked when left (kit::ValidaCpfCnpj: a wrong number is cleared and typed
// again) and stored formatted. The city is chosen from the city register, in its list or in the
// city search (TfrmPesquisaCidades, by the button or F1), which brings the state along.
// Enter moves to the next control; Esc to the previous one, except in the bank code and the
// observation, where it goes back to the payment form.
class TFComplemento : public QDialog
{
    Q_OBJECT
public:
    // `novo`: the row was just appended (its fields are cleared for its form, LimpaCampos).
    TFComplemento(db::Table& vencimentos, db::DataSet& cabecalho, bool novo, QWidget* parent = nullptr);
    ~TFComplemento() override;

    QString Estado_Inicial() const { return m_estadoInicial; }
    void setEstado_Inicial(const QString& forma) { m_estadoInicial = forma; }

    void Abilita_Grupos();
    void Desabilita_Grupos();
    void LimpaCampos();
    // Enter on (or leaving) the bank code; false when refused.
    bool cxDBedtCodigoBcoExit();
    // Leaving the CMC-7 code line; false when refused.
    bool cxdbedtCodigo_CMC7Exit();
    void cxDBcbTIPO_EMITENTEClick();
    // Leaving the CPF / CNPJ; false when the number was refused (it keeps the focus).
    bool cxDBmeCPFExit();
    // The city search: a chosen city and its state go into the instalment.
    void btnPesquisaCidadeClick();
    void btnOkClick();
    void btnCancelarClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString forma() const;
    void escreve(const char* campo, const QString& valor);
    void mascaraCpf(const QString& documento);
    void emitente(const QString& cpf, const QString& titular, const QString& cidade, const QString& uf);
    void formaMudou();
    void mostraCampos();

    db::Table& m_venc;
    db::DataSet& m_cab;
    bool m_novo;
    QString m_estadoInicial;
    bool m_aplicando = false;
    QGroupBox* m_gbVencimento;
    QGroupBox* m_gbCheque;
    QGroupBox* m_gbCartao;
    QGroupBox* m_gbOutros;
    ui::DBLookupComboBox* m_forma;
    ui::DBTextEdit* m_dias;
    QWidget* m_data;
    ui::DBTextEdit* m_banco;
    ui::DBLookupComboBox* m_nomeBanco;
    ui::DBComboBox* m_tipoEmitente;
    ui::DBMaskEdit* m_cpf;
    ui::DBLookupComboBox* m_cidade;
    ui::DBTextEdit* m_obsOutros;
    QPushButton* m_pesquisaCidade;
    std::unique_ptr<db::Query> m_cidades;
    QLineEdit* m_cmc7;
    QPushButton* m_ok;
    QPushButton* m_cancelar;
    ui::FieldExitHandler* m_saidas;
    int m_idForma = -1;
    int m_idDias = -1;
};

} // namespace quintor
