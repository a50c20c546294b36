#pragma once

#include "kit/UfrmModelo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class QGroupBox;
class QPushButton;
class QTabWidget;

namespace db { class DataSet; class MemTable; class Table; }
namespace ui {
class DBComboBox;
class DBGrid;
class DBLabel;
class DBLookupComboBox;
class DBMaskEdit;
class DBMemo;
class DBTextEdit;
class FieldExitHandler;
}

namespace sarvel {

// The client registration ("Cadastro de Clientes") over TDm's clients and their detail tables:
// credit file (FICHACLI), sale-time message (DESTMSG), observation (DESTOBS), delivery and billing
// addresses (END_COB), references (DESTINFO) and authorised persons (DESTAUT), each kept on the
// current client's code.
//
// Novo proposes the next code (TCodCliente) with the defaults of a new client and appends its
// credit row; typing the code of an existing client opens that client for editing instead, and a
// code outside the range of the client parameters is refused when codes are reused. The person
// type chooses the CPF or CNPJ mask; leaving the CPF/CNPJ checks its digits (and, where the firm
// asks for it, jumps to the client already holding the document); leaving the IE checks it
// against the client's UF (kit::ValidaIE); a refused value is cleared.
//
// Gravar settles the field holding the cursor first (its exit runs: a refused value or a code that
// opened another client stops the save), checks the required fields and the CPF/CNPJ and the IE
// again when any of them or the city changed (the IE against the UF of the city chosen last), then
// posts the client row and every detail row in edit or
// insert state in one transaction on N_CADASTRO under the client's final code; a failure rolls all
// of it back, keeps the editing state and the typed values. The authorised persons of a client not
// stored yet are held by the window until then (autorizados()). Excluir deletes the client with its
// detail rows through the lock gateway (TDm::ExcluiCliente): a client another station holds is
// refused. Closing the window closes the client's tables unless the sale screen owns it. A user below levels "S" and "E" sees the group "Financeiro"
// disabled.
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
    void FormClose() override;
    void dsCadastroStateChange() override;
    // The card in three columns fits the main window's client area (1366 x 768 screens).
    QSize sizeHint() const override;

    // The field exits, as the editors run them.
    // False when the code was refused (out of the range: the proposed code is back).
    bool SaiCodigo();
    void SaiCgc();
    void SaiIE();
    void SaiTipoPessoa();
    // The person type chosen in its box (masks, regime, CGC cleared while editing).
    void TipoPessoaEscolhido(const QString& tipo);
    // The three city buttons: 0 the client's city, 1 the delivery address, 2 the billing address.
    void EscolheCidade(int destino);
    // The authorised persons' grid: a new row (next sequence; a name being typed is written into
    // its row first) and the deletion with its question.
    void IncluiAutorizado();
    void ExcluiAutorizado();
    // The authorised persons the grid shows. While a client is being typed or altered they are
    // held in the window, apart from the table (a stored client's as a copy of its rows), so that
    // no other station's client of the same code ever meets them and nothing is stored before
    // Gravar: Gravar stores them with the client under its final code (adding, changing and
    // deleting rows of that client only), Desfazer and leaving the card drop them, leaving the
    // table as it was. Outside editing they are the table's rows of the client shown.
    db::DataSet& autorizados() const;

    QString ProximoCodigo;
    bool Novo = false;

    QTabWidget* cxPaginas = nullptr;
    ui::DBTextEdit *edCodigo = nullptr, *edRazao = nullptr, *edFantasia = nullptr, *edIE = nullptr,
                   *edEndereco = nullptr, *edBairro = nullptr;
    ui::DBMaskEdit *edCgc = nullptr, *edCep = nullptr, *edTelefone = nullptr, *edFax = nullptr, *edCelular = nullptr;
    ui::DBComboBox *cbTipoPessoa = nullptr, *cbRegime = nullptr;
    ui::DBLookupComboBox *cbCidade = nullptr, *cbCidadeEntrega = nullptr, *cbCidadeCobranca = nullptr;
    ui::DBLabel* lbUF = nullptr;
    QGroupBox* gbFinanceiro = nullptr;
    ui::DBTextEdit *edEnderecoEntrega = nullptr, *edEnderecoCobranca = nullptr;
    ui::DBTextEdit *edReferencia1 = nullptr, *edReferencia2 = nullptr, *edReferencia3 = nullptr;
    QPushButton *btCidade = nullptr, *btCidadeEntrega = nullptr, *btCidadeCobranca = nullptr;
    ui::DBGrid* grAutorizados = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void defaults(bool completo);
    // Keeps the detail tables on the current client's code (`codigo`, or the client row's).
    void seguemCliente(const QString& codigo = QString());
    // Puts every one-row detail table in edit (or append when the client has none) for editing.
    void editaDetalhes();
    // Leaves the detail tables' pending rows (cancelled).
    void cancelaDetalhes();
    QList<db::Table*> detalhes() const;
    void ajustaMascaraCgc(const QString& tipo);
    QWidget* saida(QWidget* deixado);
    // The message refusing the CPF/CNPJ as typed for the person type, or empty when it passes.
    QString recusaCgc() const;
    // The message refusing the IE for the client's UF, or empty when it passes.
    QString recusaIE() const;
    // Person type, CPF/CNPJ, IE and UF as they stand.
    QStringList documentos() const;
    // The sale screen owns the window (shown modally from it): its tables stay as they are.
    bool donoTelaVenda() const;
    // Starts holding the persons of the card (none for a new client, a copy of a stored
    // client's), or stops holding them (dropped) and shows the table's again.
    void retemAutorizados(bool reter);
    void mostraAutorizados(db::DataSet* conjunto);

    // Field-change handlers this window added to TDm's tables, removed when it goes.
    std::vector<std::pair<db::Table*, int>> m_avisos;
    int m_idNovoAutorizado = -1;
    // The persons of the card not stored yet (open only while they are held).
    std::unique_ptr<db::MemTable> m_autorizadosNovos;
    // The stored persons the card started from (Sequencia → the held columns' values).
    QHash<int, QVariantList> m_autorizadosGuardados;
    int m_idRolagem = -1;
    ui::FieldExitHandler* m_saidas = nullptr;
    QString m_tipoAoEntrar;
    // documentos() when the client was put into edit.
    QStringList m_documentosAoEntrar;
    QString m_codigoDetalhes;
    bool m_saindo = false;
};

} // namespace sarvel
