#pragma once

#include "kit/UfrmModelo.h"
#include "quintor/core/RegrasCliente.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;

#include "platform/db/Connection.h"

namespace db { class DataSet; class MemTable; class Query; class Table; }
namespace ui { class DBComboBox; class DBGrid; class DBMaskEdit; class DBTextEdit; class FieldExitHandler; }

namespace quintor {

// The representative's customer registration ("Cadastro de Clientes") over CAD_DESTINAT and its
// companions on the customer's code: observations (CAD_DESTOBS), credit file (CAD_FICHACLI),
// sale message (CAD_DESTMSG), delivery and billing addresses (CAD_END_COB), references
// (CAD_DESTINFO), one row each, and the authorised persons (CAD_DESTAUT), many.
//
// Novo proposes the next free code downwards from "Z999" (TCodCliente) with the defaults of a
// local customer (TELEX "N", the session's representative). Typing the code of an existing
// customer brings it into edit instead; a free typed code starts a new customer ("FISICA", the
// session's representative, no regime), unless the code range refuses it. The CPF/CNPJ and the
// IE are checked on leaving them (a refused value is cleared); where one customer per document
// is kept, a known CPF/CNPJ brings its customer into edit.
//
// Gravar settles the field holding the cursor first (its exit runs; a refusal, or a typed code
// that brought another customer into edit, stops the save), then runs the save checks (ChecaGravacaoCliente), then posts the customer and its five
// companions and the persons the card held in one transaction under the final code; a new customer whose code another one took
// meanwhile gets a fresh code first (after six such tries the user decides). Any other failure is
// shown and leaves everything in edit with the typed values. An existing customer keeps its
// code. Excluir (only for a local customer, TELEX "N") deletes it with its six companion tables
// in one transaction. Under installation 7322 a head-office customer cannot be put into edit.
class TfrmClientes : public kit::TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmClientes(QWidget* parent = nullptr);
    ~TfrmClientes() override;

    void actNovoExecute() override;
    void actAlterarExecute() override;
    void actExcluirExecute() override;
    void actGravarExecute() override;
    void actDesfazerExecute() override;
    void actLocalizarExecute() override;
    void FormClose() override;
    void dsCadastroStateChange() override;
    void dsCadastroDataChange() override;

    // Field exits, as the editors run them.
    // False when the code was refused (out of the range: the proposed code is back).
    bool cxdbedt_CodigoExit();
    // False when the value was refused (cleared; the focus goes back to the editor).
    bool cxdbmask_CGCExit();
    bool cxDBTextEdit5Exit();
    void TipoPessoaExit();
    void TipoPessoaChange(const QString& tipo);
    // The city choice: 0 the customer (btn_Cidades, also the save's), 1 delivery, 2 billing.
    void act_CidadesExecute(int destino);
    // Authorised persons: a new row with the next number (a name being typed is written into its
    // row first); the deletion with its question.
    void IncluiAutorizado();
    void ExcluiAutorizado();
    // The authorised persons the grid shows. While a customer is being typed or altered they are
    // held in the window, apart from CAD_DESTAUT (a stored customer's as a copy of its rows), so
    // that no other customer of the same code ever meets them and nothing is stored before
    // Gravar: Gravar stores them with the customer under its final code (adding, changing and
    // deleting rows of that customer only), Desfazer and leaving the card drop them, leaving
    // CAD_DESTAUT as it was. Outside editing they are CAD_DESTAUT's rows.
    db::DataSet& autorizados() const;

    db::Table& ibctbDESTINAT() { return *m_destinat; }
    db::Table& ibctbDESTOBS() { return *m_obs; }
    db::Table& ibctbFICHACLI() { return *m_ficha; }
    db::Table& ibctbDESTMSG() { return *m_msg; }
    db::Table& ibctbEND_COB() { return *m_endCob; }
    db::Table& ibctbDESTINFO() { return *m_info; }
    db::Table& ibctbDESTAUT() { return *m_aut; }
    // The editor of a column (CAD_DESTINAT's or a companion's), for the checks' focus.
    QWidget* editor(const QString& coluna) const { return m_editores.value(coluna); }

    QString ProximoCodigo;
    QString Codigo_Cliente;

    QTabWidget* cxpcDados = nullptr;
    ui::DBTextEdit* cxdbedt_Codigo = nullptr;
    ui::DBComboBox* cbTipoPessoa = nullptr;
    ui::DBMaskEdit* cxdbmask_CGC = nullptr;
    ui::DBTextEdit* edIE = nullptr;
    QPushButton *btn_Cidades = nullptr, *btn_Cidade_Entrega = nullptr, *btn_Cidade_Cobranca = nullptr;
    ui::DBGrid* grAutorizados = nullptr;
    QLabel *cxobrig1 = nullptr, *cxobrig2 = nullptr, *cxobrig3 = nullptr, *cxobrig4 = nullptr, *cxobrig5 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QList<db::Table*> companheiras() const;
    // The five one-row companions and the authorised persons.
    QList<db::Table*> todasAsCompanheiras() const;
    void seguemCliente(const QString& codigo = QString());
    void novaLinha(const QString& codigo, bool completo);
    void editaCompanheiras();
    void cancelaTudo();
    void ajustaMascaraCgc(const QString& tipo);
    void habilitaTipoECgc(bool habilita);
    // Brings the customer of `codigo` into edit (the 7322 block applies); false when it stays put.
    bool editaExistente(const QString& codigo);
    bool bloqueado7322() const;
    QString clausulaRepresentante(db::Params& params) const;
    ValoresCliente valores() const;
    void aplicaFalha(const FalhaGravacaoCliente& falha);
    bool gravaTudo(QString& erro);
    QWidget* saida(QWidget* deixado);
    QWidget* voltaPara(QWidget* editor);
    void mostraDados(PaginaCliente pagina);
    // Starts holding the persons of the card (none for a new customer, a copy of a stored
    // customer's), or stops holding them (dropped) and shows CAD_DESTAUT's again.
    void retemAutorizados(bool reter);
    void mostraAutorizados(db::DataSet* conjunto);

    std::unique_ptr<db::Table> m_destinat, m_obs, m_ficha, m_msg, m_endCob, m_info, m_aut;
    // The persons of the card not stored yet (open only while they are held).
    std::unique_ptr<db::MemTable> m_autNovos;
    // The stored persons the card started from (ID → the held columns' values).
    QHash<qint64, QVariantList> m_autGuardados;
    std::vector<std::unique_ptr<db::Query>> m_listas;
    db::Query* m_cidades = nullptr;
    db::Query* m_representantes = nullptr;
    QHash<QString, QWidget*> m_editores;
    ui::FieldExitHandler* m_saidas = nullptr;
    QString m_codigoCompanheiras;
    bool m_ocupado = false;
    // The code the code field's exit settled last, and whether that exit put another row on the
    // card (a customer brought up for editing, a fresh row with the typed code).
    QString m_codigoAcertado;
    bool m_codigoTrocouLinha = false;
};

} // namespace quintor
