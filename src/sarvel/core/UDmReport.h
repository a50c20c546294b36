#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportVariables.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace db { class Query; }
namespace report { class PreviewWindow; }

namespace sarvel {

class TDM_Cupom;
class TfrmOpcoesImpressao;

// Where a prepared document goes. The defaults print on the system's default printer (laser),
// send the text of the character grid raw to a print queue (dot matrix; an empty queue is the
// default one), open the preview as a child window with its task-bar button, and start a program
// detached with an argument list. Tests replace them.
struct SaidasDocumento
{
    std::function<void(const report::PreparedReport&)> impressoraLaser;
    std::function<void(const report::PreparedReport&, const QString& fila)> impressoraMatricial;
    std::function<void(report::PreparedReport)> video;
    std::function<bool(const QString& programa, const QStringList& argumentos)> iniciaPrograma;
};

// The report module of the counter sale: prints the documents of the note on which the data
// module's FaturaC stands, the romaneio and, for a note paid by promissory note ("NP"), one
// promissory note per "NP" instalment, and then offers the romaneio to the client by e-mail.
//
// Templates are the files Relatorios/<name>.fr3 of the program folder (docs/report-templates.md),
// bound to the data module's tables by the names "qryFaturaC" (FaturaC), "qryFaturaI" (FaturaI),
// "qryFaturaV" (FaturaV), "qryFaturaIC" (FaturaIC), "qryFaturaID" (Faturaid), "qryFaturaCC"
// (FaturaCC), "DBDSQryFatI" (QryFatI: the lines with the item's "Descricao complementar", filled
// for RO_7308 and RO_7308L only) and "qryDestinat" (Destinat). The report function
// ValorExtensoComPreenchimento(Value) (the amount in words, "* " filled to 137 columns, without
// accents, upper case) is registered when the module is created.
//
// Variables (MyReportVariables, handed to every run): P_FATURA is the callers'; a run sets and
// deletes P_NOME_USUARIO, P_EXIBE_DESC_COMPLEMENTAR ("N", romaneio), P_CIDADE (the logged
// company's city, promissory note) and NomesRateios (RO_7308/RO_7308L: the commission split's
// representatives, each followed by ", ").
//
// Imprimir(R, N): the options dialog ("Impressao de Romaneio") chooses laser or dot matrix and
// printer or screen. A template name must be a bare name whose file exists, else the default
// stands in: "RO_0001"/"NP_0001", and for laser the name + "L" or "RO_0001L"/"NP_0001L"; a name
// that is not a bare name of the reports folder ("../x", "a/b") is told in a message first, a
// missing or empty one is not. FaturaC is filtered to its note and Destinat to its client while the
// report runs; both get their previous filter and row back on every path (FaturaC is not frozen:
// the report walks its details). After the romaneio went out, the e-mail step; then, for "NP",
// the options dialog again ("Impressao de Nota Promissória") and the promissory notes.
// Answers true when the romaneio went out (and the promissory notes, when they were asked for);
// a cancelled dialog answers false for the romaneio and leaves the answer for the notes; a
// template that cannot be prepared or a printer that fails shows MSG_Erro with the layer's text.
//
// E-mail step (EnviaDocumentoEmail): the client's "C" address of DESTMAIL, else Destinat's
// "Endereco_Eletronico". Without one: "Cliente sem endereço de e-mail cadastrado, verificar !" and
// nothing else; an address that is not a plausible e-mail address is refused with a message.
// Then the confirmation, the mail settings <drive>:\Sistemas\VENDAS\MAILSWIN.ini (missing: its
// name + ", configuração e-mail não encontrado !"), the romaneio as <program folder>/<R>.pdf,
// the command file funcao1.txt ("EXEM|<mail program>|<drive> <settings> <address> <pdf without
// .pdf>", Windows-1252) and the mail program (Sarvel.ini [EMAIL] TOLMMAIL, default TolmMail beside
// the program) started with the four values as its arguments.
class TDmReport
{
public:
    explicit TDmReport(TDM_Cupom& dm);
    ~TDmReport();
    TDmReport(const TDmReport&) = delete;
    TDmReport& operator=(const TDmReport&) = delete;

    const QString& Diretorio() const { return m_diretorio; }
    report::ReportVariables& MyReportVariables() { return m_variaveis; }
    db::Query& QryFatI() { return *m_qryFatI; }
    SaidasDocumento& saidas() { return m_saidas; }

    void SetFRVariable(const QString& nome, const QVariant& valor, const QString& categoria);
    void DelFRVariable(const QString& nome);
    static QString QuotedToFR(const QString& texto) { return report::ReportVariables::quotedToFR(texto); }

    bool ImprimirRomaneio();
    bool Imprimir(const QString& romaneio, const QString& promissoria);
    // When set, a print that fails (template, data, printer) throws its report::ReportError to
    // the caller, after the tables are put back, instead of showing it and returning false: the
    // closing tells the clerk that the sale was registered and how to print it again.
    void setRepassaFalhas(bool repassa) { m_repassaFalhas = repassa; }
    void EnviaDocumentoEmail(const QString& nome);

    // The template file of a name: <program folder>/Relatorios/<name>.fr3.
    QString ArquivoRelatorio(const QString& nome) const;
    // True for a bare name (no separator, no "..") whose template file exists.
    bool ExisteRelatorio(const QString& nome) const;
    // `nome` when it names an existing template, else `padrao` (with a message when `nome` is not a
    // bare name).
    QString modeloOuPadrao(const QString& nome, const QString& padrao) const;

    static QString ValorExtensoComPreenchimento(double valor);
    // The mail program's path (Sarvel.ini [EMAIL] TOLMMAIL, default TolmMail in the program folder).
    static QString ProgramaEmail();
    // Plausibility of an e-mail address (kit::ValidaEmail, no message).
    static bool EnderecoEmailValido(const QString& endereco);

private:
    report::PreparedReport prepara(const QString& nome);
    void saida(const report::PreparedReport& preparado, const TfrmOpcoesImpressao& opcoes);

    TDM_Cupom& m_dm;
    QString m_diretorio;
    report::ReportVariables m_variaveis;
    std::unique_ptr<db::Query> m_qryFatI;
    SaidasDocumento m_saidas;
    report::PreparedReport m_romaneio;
    bool m_repassaFalhas = false;
};

// The module created at start-up (null before and after).
TDmReport* DmReport();
void defineDmReport(TDmReport* dmReport);

// The print of a sale, as the sale and closing screens ask for it: P_FATURA := the quoted
// number, the romaneio (ImprimirRomaneio, FaturaC located on the number when it stands on
// another row), P_FATURA deleted. False without the module, when the sale is not found, or when
// nothing was printed.
bool ImprimeRomaneioVenda(const QString& numeroOF);

// Opens a prepared report as a preview child window of the main window (a window of its own
// without one), with its task-bar button while it is open.
report::PreviewWindow* AbrePreviewSarvel(report::PreparedReport preparado);

} // namespace sarvel
