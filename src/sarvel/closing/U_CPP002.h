#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ui {
class DBCalcEdit;
class DBComboBox;
class DBDateEdit;
class DBLabel;
class DBLookupComboBox;
class DBMaskEdit;
class DBSpinEdit;
class DBTextEdit;
class FieldExitHandler;
class StatusPanelBar;
} // namespace ui

namespace sarvel {

// "Complemento": one instalment of a counter sale, the current row of DM_Cupom->FaturaV (in insert
// for a new instalment, in edit for an existing one), under the sale header FaturaC. Its caller
// posts the row on Accepted and cancels it otherwise; the dialog never posts or cancels it.
//
// Groups by the row's "Forma de Pagamento": "CH"/"CP" show "Dados do Cheque" (the CMC-7 band,
// bank, agency, account, cheque number and issuer); the card forms "CT", "CL", "CD" show "Dados do
// Cartão" and "Outros Dados"; every other form "Outros Dados". Changing the form empties what does
// not belong to it. An empty cheque city takes the company's (a new row) or the installation's
// default cheque city and state (Sarvel.ini [INSTALACAO] CIDADE_CHEQUE, UF_CHEQUE).
//
// The band is read by kit::ValidaCMC7 (30 digits typed alone or the 34 characters with their
// separators give the same stored band); its bank is looked up in BANCO and its issuer (bank,
// agency, account) in CDPESSOA. A rejected band clears the nine cheque fields and names the failed
// check.
//
// "Ok": refused (focus on the date) when the due date is before the sale's emission date; a card
// without its name is only warned; a cheque whose issuer (bank, agency, account) is not yet in
// CDPESSOA is stored there (without city and state when the pair is not a known city). Cancel puts
// the payment form back to Estado_Inicial.
//
// One instance lives for the process (created with the main window).
class TFComplemento : public QDialog
{
    Q_OBJECT
public:
    explicit TFComplemento(QWidget* parent = nullptr);
    ~TFComplemento() override;

    QString Estado_Inicial() const { return FEstado_Inicial; }
    void setEstado_Inicial(const QString& forma) { FEstado_Inicial = forma; }

    void Abilita_Grupos();
    void Desabilita_Grupos();
    void LimpaCampos();

    // Enter on the bank code (with a value): false when refused.
    bool cxDBedtCodigoBcoKeyDown();
    // Leaving the band: false when refused.
    bool cxdbedtCodigo_CMC7Exit();
    void cxDBCbTipoEmitenteClick();
    // Leaving the CPF / CNPJ: false when refused.
    bool cxDBMaskEditCPFExit();
    void cxDBMaskEditCPFKeyUp();
    void act_CidadesExecute();
    void cxbtnOkClick();
    void cxbtnCancelClick();

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString forma() const;
    void escreve(const QString& campo, const QString& valor);
    void mascaraDocumento(const QString& documento);
    void mascaraNeutra();
    void formaMudou();
    void limpaCheque(bool comNomeBanco);
    void emitenteEncontrado(const QString& cpf, const QString& titular, const QString& cidade, const QString& uf);
    bool localizaBanco(const QString& codigo);
    void foca(QWidget* w);

    QString FEstado_Inicial;
    bool m_aplicando = false;
    QGroupBox *grpVencimento, *grpCheque, *grpCartao, *grpOutros;
    ui::DBTextEdit* cxDBTextEdit1;
    ui::DBSpinEdit* cxDBSpinEdit1;
    ui::DBDateEdit* cxDBDateEdit1;
    ui::DBCalcEdit* cxDBCalcEdit1;
    ui::DBLookupComboBox* cxDBcbFPgtoECF;
    QLineEdit* cxdbedtCodigo_CMC7;
    ui::DBTextEdit* cxDBedtCodigoBco;
    ui::DBLookupComboBox* cxDBLookupComboBoxBanco;
    ui::DBTextEdit *cxDBedtAgencia, *cxDBedtConta_Corrente, *cxDBedtNCheque;
    ui::DBComboBox* cxDBCbTipoEmitente;
    ui::DBMaskEdit* cxDBMaskEditCPF;
    ui::DBTextEdit* cxDBedtTitular;
    ui::DBLookupComboBox* jvdbcb_Cidade;
    QPushButton* btn_Cidades;
    ui::DBLabel* cxdblblUF;
    ui::DBTextEdit* cxDBedtObs_Cheque;
    ui::DBLookupComboBox* cxDBcbCartoes;
    ui::DBTextEdit* cxDBedtNumeroCartao;
    ui::DBTextEdit* cxDBedtObs;
    QPushButton *cxbtnOk, *cxbtnCancel;
    ui::StatusPanelBar* dxStatusBar;
    ui::FieldExitHandler* m_saida = nullptr;
    int m_idForma = -1;
    int m_idDias = -1;
};

} // namespace sarvel
