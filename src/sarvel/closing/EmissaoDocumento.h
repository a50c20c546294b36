#pragma once

#include "sarvel/closing/LancamentosComum.h"
#include "sarvel/core/U_Tipos.h"

#include "kit/UMensagensTolm.h"

#include <QDate>
#include <QString>

#include <functional>
#include <stdexcept>

namespace sarvel {

// The document of a closed sale: which document to issue, its number, and the registration of
// the note with its cash-book posting, on the data module's tables (DM_Cupom) and on the sale
// whose header is current in FaturaC.
//
// The closing screen owns one instance. It sets GeraDuplicataDestino when it shows the sale,
// TipoDestinacao before each close, Status (the status bar's first panel, repainted with user
// input excluded) and MostraPainel (the "Aguarde Finalizando ..." panel), and calls
// EmiteDocumento() with the sale header posted; a false answer means the close stops and the
// header goes back into edit.
//
// EmiteDocumento: EscolheDocumento (option list, code and series, number reserved by locking the
// NUMERONF row), ConfereNumeroDocumento (duplicate checks, confirmation), FinalizaNota. The
// NUMERONF row stays locked (edit state, no statement open) across the choice's and the check's
// dialogs; a suspension, a refusal or a failure releases it unchanged.
//
// FinalizaNota is one transaction over every alias file: the checks of ConfereNumeroDocumento
// again, the erase of the sale's earlier note (by key), the counter and the sale's stamp, NotaC,
// NotaI, NotaV, NOTAIC, the reversal and the posting of the cash receipt (MOVCONT, SALDCONT),
// "Exportado_Caixa" on the note, and the stock entry notes, stock and order below. Inside it no dialog is shown: TMensagens' notices are
// queued (kit::TFilaMensagens) and shown in order once the transaction has ended. Any failure
// (a lock, store or delete that fails after the gateway's retries, an empty entry code or 51
// failed claims, an engine error, any exception) rolls all of it back: the number is not
// consumed, the sale is not stamped, the object's state is as before the call (a retry runs as
// the first did), and after the queued notices "A nota não foi registrada. Nenhuma alteração
// foi gravada." is shown. Refusals that the rules foresee (no cash account, no parameter row)
// are not failures: their message is queued and the registration goes on.
//
// Registering a note again (same company, number, series) gives the rows of the first
// registration, except the claimed cash-book entry number and the audit stamps; the monthly
// totals end where one registration leaves them.
//
// The client's credit file is brought up to date after the note's rows (its failure is a queued
// message, not a failure of the registration).
//
// After the cash receipt, in the same transaction: the receivables (invoice of bills DUPC,
// DUPNF, DUPI and titles DUPLIC), the purchase side (cash payment, payable titles TITULOS) and
// the sale's cheques (CHEQUEC, CHEQUEI), each reversed before it is written again. A reversal
// that the firm's other programs have made impossible (a settled or moved title, a cheque no
// longer "EM ABERTO") is a refusal: its message is queued, that kind of record is neither
// deleted nor written again (frozen titles keep their invoice of bills), and the rest commits.
// A missing bill counter (NUMERODP) is a refusal too (no receivables, GeraDuplicataDestino
// "N"); a missing card administrator leaves the bill and the title without its data.
//
// After the note, in this order: the entry note of the goods returned in an exchange
// (RegistraDevolucao), the cash book, the transfer between companies (RegistraTransferencia,
// when the company uses transfers) and the future-delivery order (GeraPedidoEntregaFutura).
// Each finds what an earlier registration of the document wrote and replaces it; an order that
// the firm has begun to deliver, or that is not this sale's, is refused with its message and
// kept as it is.
//
// Notes:
// - The header of the sale (FaturaC) must be current and posted (browse) when EmiteDocumento
//   runs; it is edited and posted inside the transaction, and read again after a rollback.
// - Cash-book numbers are drawn in key order: MOVCONT keeps its key order here.
class TEmissaoDocumento
{
public:
    // Raised inside the registration when a step cannot complete; its message (may be empty) has
    // been queued already.
    class EFalhaRegistro : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // State of the issue (the closing screen's fields of the original).
    QString CODFISC;
    QString SERIEFISC;
    QString NOTAFISC;
    QString EMPRESAFISC;
    double CX_VRLANC = 0;
    QString DocumentoEscolhido;
    bool NumeracaoControlada = false;
    QString ContaCaixaDocumento;
    QString ModoFinanceiro;
    bool EstornoReceberOk = true;
    bool EstornoPagarOk = true;
    QString GeraDuplicataDestino;
    TTipoDestinacao TipoDestinacao = TTipoDestinacao::tdVenda;

    // The screen's status text (panel 0) and the waiting panel; may be empty.
    std::function<void(const QString&)> Status;
    std::function<void()> MostraPainel;

    // The whole issue: true when the document was registered or suspended.
    bool EmiteDocumento();

    QString EscolheDocumento();
    bool ConfereNumeroDocumento();
    bool FinalizaNota();

    // The steps of FinalizaNota; they run inside its transaction and raise EFalhaRegistro.
    bool ApagaNotaV();
    bool ApagaNotaIC();
    bool ApagaNotaI();
    bool ApagaNotaC();
    bool AtualizaProximaNota();
    bool GravaNotaC();
    bool GravaNotaI();
    bool GravaNotaV();
    bool GravaNotaIC();

    // Cash book.
    bool AtualizaSaldoConta(const QString& conta, const QString& tipo, double valor, const QDate& data);
    bool LancaCaixaVenda();
    bool EstornaCaixaVenda();
    bool ConfereContaCaixa();

    // Receivables: the invoice of bills and its titles (LancamentosReceber.cpp).
    void AtualizaContasReceber();
    bool EstornaTitulosReceber();
    bool EstornaDuplicatas();
    bool GravaDupC();
    bool GravaDupNF();
    bool GravaDupI(int k);
    bool GravaDuplic();

    // Purchase side: the cash payment and the payable titles (LancamentosCompra.cpp).
    void AtualizaCaixaCompra();
    bool EstornaCaixaCompra();
    void LancaCaixaCompra();
    void AtualizaContasPagar();
    bool EstornaTitulosPagar();
    bool GravaTituloPagar(int k, int n);

    // The sale's cheques (LancamentosCheques.cpp).
    bool RegistraCheques();
    // Returned goods of an exchange: the stock entry note ("D", "NF") of the document.
    void RegistraDevolucao();
    bool ApagaDevolucao();
    bool GravaItensDevolucao(const QString& numero);
    // Transfer to another company of the firm: its entry note ("T", "BA") and its stock.
    void RegistraTransferencia();
    // Future delivery: an open order under the note's number.
    void GeraPedidoEntregaFutura();

    // Before the confirmation: when the sale on FaturaC bills instalments, the invoice of bills
    // that its note would write must not be another document's. The refusal's text, or empty.
    QString ConfereFaturaDuplicatas() const;

    static const QString MensagemNaoRegistrada;

private:
    enum class Situacao { Livre, Propria, Recusada };
    struct Verificacao
    {
        Situacao situacao = Situacao::Livre;
        QString mensagem;
        kit::TTipoMensagem tipo = kit::TTipoMensagem::MsInformacao;
    };
    struct Estado
    {
        QString CODFISC, SERIEFISC, NOTAFISC, EMPRESAFISC;
        double CX_VRLANC = 0;
        QString DocumentoEscolhido;
        bool NumeracaoControlada = false;
        QString ContaCaixaDocumento, ModoFinanceiro;
        bool EstornoReceberOk = true, EstornoPagarOk = true;
        QString GeraDuplicataDestino;
    };

    // The invoice of bills being written: number, code, series, count of bills, the instalment
    // of the bill in hand and the company's plans.
    struct Fatura
    {
        QString numero, codigo, serie;
        int n = 0;
        QVariantMap parcela;
        lancamentos::Planos planos;
    };
    Fatura m_fatura;
    // The payable titles' plans.
    lancamentos::Planos m_planosPagar;
    // The key of the invoice of bills (DUPC) a registration of a note would write: the bill
    // code and series from the note's code (the series of the code's TPDOCTOS row when there is
    // one) and the number (the note's, or the company's bill counter NUMERODP under "D").
    struct ChaveFatura
    {
        QString empresa, codigo, serie, numero;
        // The bill counter is empty, negative or past six digits: no number can be given.
        bool contadorInvalido = false;
    };
    // A bill counter that cannot give a six-digit number (empty, negative, past 999999).
    static bool contadorDuplicataInvalido(const QVariant& proximo);
    static QString MsgContadorDuplicataInvalido(const QString& codigo);
    static ChaveFatura chaveFatura(const QString& empresa, const QString& codigoNota, const QString& serieNota,
                                   const QString& numeroNota);
    // The refusal when the invoice under `chave` belongs to another document than the note
    // (tipoNota, numeroNota); empty when the key is free or the note's own.
    static QString faturaDeOutroDocumento(const ChaveFatura& chave, const QString& tipoNota, const QString& numeroNota);
    // The note's instalments that become titles, in order (the note header current).
    QList<QVariantMap> parcelasQueGeramTitulo() const;
    // Positions NotaC on the note being registered; false when it is not there.
    bool localizaNota();

    // The duplicate checks of ConfereNumeroDocumento, without dialogs.
    Verificacao verificaNumero() const;
    // Releases the NUMERONF row locked by the choice (nothing is written).
    void liberaContador();
    // Takes the counter's lock again inside the registration's transaction (see the .cpp).
    void reservaContadorNaTransacao();
    void registra();
    void status(const QString& texto);
    void apagaDetalhes(const QString& componente);
    void falha(const QString& mensagem = {});
    Estado estado() const;
    void restaura(const Estado& e);
    static QString tipoDocumento(const QString& tipo);
};

} // namespace sarvel
