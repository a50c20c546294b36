/*
 * Holds the report side of sales: a report function registered globally, the report variables, and
 * output callbacks that route a prepared report to the preview, a laser printer, a text printer or
 * an external program. ImprimeRomaneioVenda positions FaturaC on a sale and sets P_FATURA, then
 * calls ImprimirRomaneio, which adds P_EXIBE_DESC_COMPLEMENTAR and calls Imprimir. Imprimir asks
 * for print options, picks the template, filters FaturaC and Destinat to the sale and prepares and
 * outputs the romaneio. It keeps the result in m_romaneio for EnviaDocumentoEmail, and may then
 * print a promissory note. Every variable set for a run is removed on both the return and the
 * exception path.
 */
#include "sarvel/core/UDmReport.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TDados.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/UOpcoesImpressao.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/Janelas.h"
#include "kit/UBarraBotoes.h"
#include "kit/UMensagensTolm.h"
#include "kit/ValidaDocumentos.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/os/Paths.h"
#include "platform/os/Processes.h"
#include "platform/report/FunctionRegistry.h"
#include "platform/report/PdfExport.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/TextExport.h"
#include "platform/text/Encoding.h"
#include "platform/ui/MainWindowShell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// Set only through defineDmReport; the destructor clears it only if it still points to that
// instance.
TDmReport* g_dmReport = nullptr;

// Image index given to the button bar for each preview window opened through the main shell.
constexpr int ImagemPreview = 14;
const QString Parametros = u"Parametros"_s;

// The first top-level widget that is a MainWindowShell, or null when there is none.
ui::MainWindowShell* janelaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* shell = qobject_cast<ui::MainWindowShell*>(w)) {
            return shell;
        }
    }
    return nullptr;
}

// "RO_0001" passes; "", "   ", "a/b", "a\b", "../x" and even "a..b" fail, so a passing name stays
// inside the reports folder.
bool nomeSimples(const QString& nome)
{
    return !nome.trimmed().isEmpty() && !nome.contains(u'/') && !nome.contains(u'\\') && !nome.contains(u".."_s);
}

// Doubles embedded quotes for a filter literal: O'Brien becomes 'O''Brien'.
QString aspasFiltro(const QString& valor)
{
    QString v = valor;
    v.replace(u'\'', u"''"_s);
    return u"'"_s + v + u"'"_s;
}

// The filter, row and freeze of a table as a run found them, put back by restaura() (or at the
// end of the scope), whatever happened in between.
class EstadoTabela
{
public:
    // The key value is read only from an open, non-empty table; a closed table is opened after the
    // freeze so the run can filter it.
    EstadoTabela(db::Table& tabela, const QString& chave, bool congela)
        : m_tabela(tabela)
        , m_chave(chave)
        , m_congela(congela)
        , m_abertaAntes(tabela.isActive())
        , m_filtro(tabela.filter())
        , m_filtrada(tabela.isFiltered())
    {
        if (m_abertaAntes && !tabela.isEmpty()) {
            m_valor = tabela.fieldByName(chave).value();
        }
        if (m_congela) {
            tabela.disableControls();
        }
        if (!m_abertaAntes) {
            tabela.open();
        }
    }
    ~EstadoTabela() { restaura(); }

    const QVariant& valor() const { return m_valor; }

    // m_feito makes this run once, so an explicit call in a catch block followed by the destructor
    // does not restore twice. The filter goes back before the locate, so the row is looked up in
    // the original view. enableControls stays outside the try so the freeze is always balanced.
    void restaura()
    {
        if (m_feito) {
            return;
        }
        m_feito = true;
        // Putting back must not hide the failure that brought us here.
        try {
            m_tabela.setFilter(m_filtro);
            m_tabela.setFiltered(m_filtrada);
            if (!m_abertaAntes) {
                m_tabela.close();
            } else if (m_valor.isValid() && m_tabela.isActive()) {
                m_tabela.locate(m_chave, m_valor);
            }
        } catch (...) {
        }
        if (m_congela) {
            m_tabela.enableControls();
        }
    }

private:
    db::Table& m_tabela;
    QString m_chave;
    bool m_congela;
    bool m_abertaAntes;
    QString m_filtro;
    bool m_filtrada;
    QVariant m_valor;
    bool m_feito = false;
};

QString textoErro(const std::exception& e)
{
    // A ReportError's own message is preferred over what().
    if (const auto* r = dynamic_cast<const report::ReportError*>(&e)) {
        return r->message();
    }
    return QString::fromUtf8(e.what());
}

} // namespace

TDmReport* DmReport()
{
    return g_dmReport;
}

void defineDmReport(TDmReport* dmReport)
{
    g_dmReport = dmReport;
}

// With a main shell, the preview opens inside it and the hooks add and remove its button. Without
// one, a free window is numbered by a static counter that is never reset: the first is named
// "frxPreviewForm", the second "frxPreviewForm_2"; no button hooks apply there.
report::PreviewWindow* AbrePreviewSarvel(report::PreparedReport preparado)
{
    report::PreviewHooks hooks;
    hooks.opened = [](QWidget* w) {
        if (kit::TBarraBotoes* barra = kit::barraBotoes()) {
            barra->AddButton(w, ImagemPreview);
        }
    };
    hooks.closed = [](QWidget* w) {
        if (kit::TBarraBotoes* barra = kit::barraBotoes()) {
            if (barra->formularios().contains(w)) {
                barra->DelButton(w);
            }
        }
    };
    if (ui::MainWindowShell* shell = janelaPrincipal()) {
        return report::PreviewWindow::open(*shell, std::move(preparado), hooks);
    }
    static int numero = 0;
    auto* janela = new report::PreviewWindow(std::move(preparado));
    ++numero;
    janela->setObjectName(numero == 1 ? u"frxPreviewForm"_s : u"frxPreviewForm_%1"_s.arg(numero));
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->show();
    return janela;
}

QString TDmReport::ValorExtensoComPreenchimento(double valor)
{
    // The amount's words are completed by CompletaAsteriscos to 137, then stripped of accents and
    // upper-cased, in that order.
    return RemoveAcentos(CompletaAsteriscos(ValorPorExtenso(valor), 137)).toUpper();
}

QString TDmReport::ProgramaEmail()
{
    // A blank TOLMMAIL entry in section EMAIL falls back to the system folder plus "TolmMail";
    // otherwise the entry is turned into a local path.
    const QString valor = LeIni(u"EMAIL"_s, u"TOLMMAIL"_s, QString()).trimmed();
    return valor.isEmpty() ? DiretorioSistema() + u"TolmMail"_s : os::localPath(valor);
}

bool TDmReport::EnderecoEmailValido(const QString& email)
{
    return kit::ValidaEmail(email);
}

TDmReport::TDmReport(TDM_Cupom& dm)
    : m_dm(dm)
    , m_diretorio(DiretorioSistema())
{
    // The query is bound into every prepared report as DBDSQryFatI but is opened only for the
    // RO_7308 templates.
    m_qryFatI = std::make_unique<db::Query>(dm.conexao(TPathDirBDE::N_VENDAS));
    m_qryFatI->setName(u"QryFatI"_s);
    report::UserFunction funcao;
    funcao.name = u"ValorExtensoComPreenchimento"_s;
    funcao.minArguments = 1;
    funcao.maxArguments = 1;
    // A missing argument reads as 0.0, though the registry's minimum of one argument should keep
    // that from happening.
    funcao.call = [](const QVariantList& argumentos) {
        return QVariant(ValorExtensoComPreenchimento(argumentos.value(0).toDouble()));
    };
    funcao.category = u"ctFormat"_s;
    funcao.signature = u"function ValorExtensoComPreenchimento(Value: Currency):String"_s;
    funcao.description = u"Retorna valor por extendo moeda."_s;
    // Registered in the process-wide registry each time an instance is built.
    report::FunctionRegistry::global().add(funcao);

    // Every real output goes through these callbacks; saida and EnviaDocumentoEmail call only
    // them.
    m_saidas.impressoraLaser = [](const report::PreparedReport& p) { report::ReportPrinter::printToDefault(p); };
    m_saidas.impressoraMatricial = [](const report::PreparedReport& p, const QString& fila) {
        report::TextExport::sendToPrinter(p, fila);
    };
    m_saidas.video = [](report::PreparedReport p) { AbrePreviewSarvel(std::move(p)); };
    m_saidas.iniciaPrograma = [](const QString& programa, const QStringList& argumentos) {
        return os::startProgram(programa, argumentos);
    };
}

TDmReport::~TDmReport()
{
    if (g_dmReport == this) {
        g_dmReport = nullptr;
    }
}

void TDmReport::SetFRVariable(const QString& nome, const QVariant& valor, const QString& categoria)
{
    m_variaveis.setFRVariable(nome, valor, categoria);
}

void TDmReport::DelFRVariable(const QString& nome)
{
    m_variaveis.delFRVariable(nome);
}

QString TDmReport::ArquivoRelatorio(const QString& nome) const
{
    // "RO_0001" maps to <system folder>/Relatorios/RO_0001.fr3.
    return QDir(m_diretorio).filePath(u"Relatorios/"_s + nome + u".fr3"_s);
}

bool TDmReport::ExisteRelatorio(const QString& nome) const
{
    // nomeSimples is checked first, so an unsafe name never reaches the file system.
    return nomeSimples(nome) && QFileInfo(ArquivoRelatorio(nome)).isFile();
}

QString TDmReport::modeloOuPadrao(const QString& nome, const QString& padrao) const
{
    // A name from the parameters that is not a bare name of the reports folder is never made into
    // a path: the default template prints, and the user is told.
    if (!nome.trimmed().isEmpty() && !nomeSimples(nome)) {
        kit::TMensagens::MSG_Atencao(u"O modelo de impressão \"%1\" não é um nome de modelo da pasta Relatorios.\r\n"
                                     u"Será usado o modelo padrão %2."_s.arg(nome, padrao));
        return padrao;
    }
    // A blank name fails ExisteRelatorio, so it silently gets the default; a simple name with no
    // file also gets the default without a message.
    return ExisteRelatorio(nome) ? nome : padrao;
}

bool TDmReport::ImprimirRomaneio()
{
    // Only set around the Imprimir call, removed on the normal path and before rethrowing.
    SetFRVariable(u"P_EXIBE_DESC_COMPLEMENTAR"_s, QuotedToFR(u"N"_s), Parametros);
    bool impresso = false;
    try {
        impresso = Imprimir(Param.Script_Impressao_Romaneio.trimmed(), Param.Script_Impressao_NP.trimmed());
    } catch (...) {
        DelFRVariable(u"P_EXIBE_DESC_COMPLEMENTAR"_s);
        throw;
    }
    DelFRVariable(u"P_EXIBE_DESC_COMPLEMENTAR"_s);
    return impresso;
}

report::PreparedReport TDmReport::prepara(const QString& nome)
{
    report::Report relatorio;
    relatorio.loadFromFile(ArquivoRelatorio(nome));
    relatorio.setDataSet(u"qryFaturaC"_s, m_dm.FaturaC);
    relatorio.setDataSet(u"qryFaturaI"_s, m_dm.FaturaI);
    relatorio.setDataSet(u"qryFaturaV"_s, m_dm.FaturaV);
    relatorio.setDataSet(u"qryFaturaIC"_s, m_dm.FaturaIC);
    relatorio.setDataSet(u"qryFaturaID"_s, m_dm.Faturaid);
    relatorio.setDataSet(u"qryFaturaCC"_s, m_dm.FaturaCC);
    relatorio.setDataSet(u"DBDSQryFatI"_s, m_qryFatI.get());
    relatorio.setDataSet(u"qryDestinat"_s, m_dm.Destinat);
    // Variables are applied after loading, so the current m_variaveis reach the template.
    relatorio.setVariables(m_variaveis);
    return relatorio.prepare();
}

void TDmReport::saida(const report::PreparedReport& preparado, const TfrmOpcoesImpressao& opcoes)
{
    // Video wins over the print mode; otherwise laser prints to the default printer and any other
    // mode goes to the text queue named by FILA_MATRICIAL in section IMPRESSAO.
    if (opcoes.FImpVisualizacao == TImpVisualizacao::ivVideo) {
        m_saidas.video(preparado);
    } else if (opcoes.FImpModo == TImpModo::imLaser) {
        m_saidas.impressoraLaser(preparado);
    } else {
        m_saidas.impressoraMatricial(preparado, LeIni(u"IMPRESSAO"_s, u"FILA_MATRICIAL"_s, QString()).trimmed());
    }
}

bool TDmReport::Imprimir(const QString& romaneio, const QString& promissoria)
{
    db::Table& faturaC = *m_dm.FaturaC;
    // Needs an open FaturaC with a current sale; nothing is changed when it has none.
    if (!faturaC.isActive() || faturaC.isEmpty()) {
        kit::TMensagens::MSG_Erro(u"Nenhuma venda selecionada para impressão !"_s);
        return false;
    }
    SetFRVariable(u"P_NOME_USUARIO"_s, QuotedToFR(Sys.Nome_Usuario), Parametros);
    // Removes the user name and the two variables set later on every exit from Imprimir, whether
    // or not they were ever set.
    struct ApagaVariaveis
    {
        TDmReport& m;
        ~ApagaVariaveis()
        {
            m.DelFRVariable(u"P_NOME_USUARIO"_s);
            m.DelFRVariable(u"P_CIDADE"_s);
            m.DelFRVariable(u"NomesRateios"_s);
        }
    } apaga{*this};

    std::unique_ptr<TfrmOpcoesImpressao> opcoes = TfrmOpcoesImpressao::OpcoesImpressao(u"Impressao de Romaneio"_s);
    // Cancelling returns false before any table is filtered.
    if (opcoes->result() != QDialog::Accepted) {
        return false;
    }
    const bool laser = opcoes->FImpModo == TImpModo::imLaser;
    // With parameter "RO_0500" and laser mode, "RO_0500L" is used if it exists, otherwise
    // "RO_0001L", even though RO_0500 itself exists.
    QString r = modeloOuPadrao(romaneio, u"RO_0001"_s);
    if (laser) {
        r += u"L"_s;
        if (!ExisteRelatorio(r)) {
            r = u"RO_0001L"_s;
        }
    }

    // Read before the filters, while FaturaC still sits on the sale.
    const QString numero = faturaC.fieldByName(u"Numero da OF"_s).asString();
    const QString cliente = faturaC.fieldByName(u"Codigo"_s).asString();
    const QString forma = faturaC.fieldByName(u"Forma de Pagamento"_s).asString().trimmed();
    // The note's own rows while the report runs: FaturaC is not frozen (its details follow it),
    // Destinat is; both come back as they were on every path below.
    EstadoTabela estadoFatura(faturaC, u"Numero da OF"_s, false);
    EstadoTabela estadoCliente(*m_dm.Destinat, u"Codigo"_s, true);
    QList<db::DataSet*> abertas;
    // Closes only the data sets this call opened. It is declared after the EstadoTabela objects,
    // so on a normal exit it runs before them and the details close before the tables are
    // restored.
    struct FechaDetalhes
    {
        QList<db::DataSet*>& lista;
        ~FechaDetalhes()
        {
            for (db::DataSet* d : lista) {
                try {
                    d->close();
                } catch (...) {
                }
            }
        }
    } fechaDetalhes{abertas};

    try {
        faturaC.setFilter(u"[Numero da OF]="_s + aspasFiltro(numero));
        faturaC.setFiltered(true);
        m_dm.Destinat->setFilter(u"[Codigo]="_s + aspasFiltro(cliente));
        m_dm.Destinat->setFiltered(true);
        // Only detail tables that were closed are opened and listed, so tables already open for
        // other windows stay open.
        for (db::Table* detalhe : {m_dm.FaturaI, m_dm.FaturaV, m_dm.FaturaIC, m_dm.Faturaid, m_dm.FaturaCC}) {
            if (!detalhe->isActive()) {
                detalhe->open();
                abertas << detalhe;
            }
        }
        const QString upper = r.toUpper();
        // The comparison is on the upper-cased name, so both the plain and the laser variant of
        // RO_7308 load the representative names and the joined items.
        if (upper == u"RO_7308"_s || upper == u"RO_7308L"_s) {
            TDados rateios(TPathDirBDE::N_VENDAS,
                           u"select FaturaIC.\"Nome Fantasia Represent\" from \":N_VENDAS:FaturaIC\" FaturaIC "
                           u"where FaturaIC.\"Numero da OF\" = :pNumero "
                           u"order by FaturaIC.\"Item da OF\", FaturaIC.\"Codigo do Representante\""_s,
                           {{u"pNumero"_s, numero}});
            db::Query& q = rateios.GetDados();
            QString nomes;
            if (q.isActive()) {
                for (q.first(); !q.eof(); q.next()) {
                    // Every name is followed by ", ", the last included: two rows A and B give "A,
                    // B, "; no rows or an inactive query give an empty string.
                    nomes += q.fieldByName(u"Nome Fantasia Represent"_s).asString() + u", "_s;
                }
            }
            SetFRVariable(u"NomesRateios"_s, QuotedToFR(nomes), QString());
            m_qryFatI->close();
            m_qryFatI->setSql(u"select FaturaI.*, Itens.\"Descricao Complementar\" as \"Descricao complementar\" "
                              u"from \":N_VENDAS:FaturaI\" FaturaI "
                              u"inner join \":N_ESTOQUE:Itens\" Itens on Itens.\"Codigo do Item\" = FaturaI.\"Codigo do Item\" "
                              u"where FaturaI.\"Numero da OF\" = :pNumero "
                              u"order by FaturaI.\"Tipo do Item\", FaturaI.\"Numero da OF\", FaturaI.\"Item da OF\""_s);
            m_qryFatI->setParam(u"pNumero"_s, numero);
            m_qryFatI->open();
            abertas << m_qryFatI.get();
        }
        // Kept after the call: EnviaDocumentoEmail exports this same prepared report to PDF.
        m_romaneio = prepara(r);
        saida(m_romaneio, *opcoes);
    } catch (const std::exception& e) {
        // The tables are restored before the message is shown or the error is passed on; with
        // m_repassaFalhas the text is rethrown as a ReportError instead of shown.
        const QString texto = textoErro(e);
        estadoCliente.restaura();
        estadoFatura.restaura();
        if (m_repassaFalhas) {
            throw report::ReportError(texto);
        }
        kit::TMensagens::MSG_Erro(texto);
        return false;
    }
    opcoes.reset();
    // Runs only after the romaneio was output; its failures end in messages and never change the
    // result returned.
    EnviaDocumentoEmail(r);

    // Only the "NP" payment form gets the promissory note, and cancelling its options still
    // returns true because the romaneio was printed.
    if (forma != u"NP"_s) {
        return true;
    }
    opcoes = TfrmOpcoesImpressao::OpcoesImpressao(u"Impressao de Nota Promissória"_s);
    if (opcoes->result() != QDialog::Accepted) {
        return true;
    }
    try {
        TDados empresa(TPathDirBDE::N_CADASTRO,
                       u"select Empresas.\"Cidade Empresa\" from \":N_CADASTRO:Empresas\" Empresas "
                       u"where Empresas.\"Codigo da Empresa\" = :pEmpresa"_s,
                       {{u"pEmpresa"_s, Sys.Cod_Empresa}});
        db::Query& q = empresa.GetDados();
        // The city is empty when the company has no row.
        const QString cidade = q.isActive() && !q.eof() ? q.field(0).asString() : QString();
        // Same choice as for the romaneio, with NP_0001 and NP_0001L as the defaults.
        QString n = modeloOuPadrao(promissoria, u"NP_0001"_s);
        if (opcoes->FImpModo == TImpModo::imLaser) {
            n += u"L"_s;
            if (!ExisteRelatorio(n)) {
                n = u"NP_0001L"_s;
            }
        }
        SetFRVariable(u"P_CIDADE"_s, QuotedToFR(cidade), Parametros);
        saida(prepara(n), *opcoes);
    } catch (const std::exception& e) {
        const QString texto = textoErro(e);
        estadoCliente.restaura();
        estadoFatura.restaura();
        if (m_repassaFalhas) {
            throw report::ReportError(texto);
        }
        kit::TMensagens::MSG_Erro(texto);
        return false;
    }
    return true;
}

void TDmReport::EnviaDocumentoEmail(const QString& nome)
{
    db::Table& faturaC = *m_dm.FaturaC;
    // Read from FaturaC's current row, which during Imprimir is still the filtered sale.
    const QString cliente = faturaC.fieldByName(u"Codigo"_s).asString();
    QString endereco;
    {
        // A Destmail address of type 'C' comes first; the client's Endereco_Eletronico is used
        // only when that gives none.
        TDados destmail(TPathDirBDE::N_CADASTRO,
                        u"select Destmail.\"Email\" from \":N_CADASTRO:Destmail\" Destmail "
                        u"where Destmail.\"Codigo\" = :pCodigo and Destmail.\"EmailTipo\" = 'C'"_s,
                        {{u"pCodigo"_s, cliente}});
        db::Query& q = destmail.GetDados();
        if (q.isActive() && !q.eof()) {
            endereco = q.fieldByName(u"Email"_s).asString().trimmed();
        }
    }
    if (endereco.isEmpty()) {
        TDados destinat(TPathDirBDE::N_CADASTRO,
                        u"select Destinat.\"Endereco_Eletronico\" from \":N_CADASTRO:Destinat\" Destinat "
                        u"where Destinat.\"Codigo\" = :pCodigo"_s,
                        {{u"pCodigo"_s, cliente}});
        db::Query& q = destinat.GetDados();
        if (q.isActive() && !q.eof()) {
            endereco = q.fieldByName(u"Endereco_Eletronico"_s).asString().trimmed();
        }
    }
    if (endereco.isEmpty()) {
        kit::TMensagens::MSG_Erro(u"Cliente sem endereço de e-mail cadastrado, verificar !"_s);
        return;
    }
    // The address becomes an argument of another program: it must be one address, nothing else.
    if (endereco.startsWith(u'-') || endereco.contains(QRegularExpression(u"\\s"_s)) || !EnderecoEmailValido(endereco)) {
        kit::TMensagens::MSG_Erro(u"Endereço de e-mail do cliente inválido: "_s + endereco + u", verificar !"_s);
        return;
    }
    if (!kit::TMensagens::MSG_Conf_Geral(u"Confirma envio do documento para o e-mail "_s + endereco + u" ?"_s)) {
        return;
    }
    // Built with backslashes on Sys.Diretorio, and checked only after conversion by os::localPath.
    const QString configuracao = Sys.Diretorio + u"Sistemas\\VENDAS\\MAILSWIN"_s;
    if (!QFileInfo(os::localPath(configuracao + u".ini"_s)).isFile()) {
        kit::TMensagens::MSG_Erro(configuracao + u".ini"_s + u", configuração e-mail não encontrado !"_s);
        return;
    }
    // Each document its own file, in a folder of its own (the attachment keeps the template's
    // name): a later sale, or another station on the same program folder, never overwrites the
    // PDF that the mail program is about to read. The mail program removes it once it has ended.
    const QString pasta = m_diretorio + u"Envio/"_s + faturaC.fieldByName(u"Codigo da Empresa"_s).asString() + u"_"_s
                          + faturaC.fieldByName(u"Numero da OF"_s).asString() + u"_"_s
                          + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // With company 1 and order 123 the folder is <system folder>/Envio/1_123_ followed by the
    // first 12 hex digits of a new UUID.
    const QString documento = pasta + u"/"_s + nome;
    const QString pdf = documento + u".pdf"_s;
    try {
        if (!QDir().mkpath(pasta)) {
            kit::TMensagens::MSG_Erro(u"Não foi possível criar a pasta "_s + pasta + u" para o documento !"_s);
            return;
        }
        // Exports m_romaneio, the last romaneio that Imprimir prepared; on failure the PDF and the
        // folder are removed, rmdir taking the folder only if it is empty.
        report::PdfExport::exportToFile(m_romaneio, pdf, nome);
    } catch (const std::exception& e) {
        QFile::remove(pdf);
        QDir().rmdir(pasta);
        kit::TMensagens::MSG_Erro(textoErro(e));
        return;
    }
    const QString programa = ProgramaEmail();
    const QString letra = Sys.Diretorio.left(1);
    // The saved line has the fields EXEM, the program, and one space-joined group of the first
    // character of Sys.Diretorio, the configuration, the address and the document without its
    // extension.
    const QString linha = u"EXEM|"_s + programa + u"|"_s + letra + u" "_s + configuracao + u" "_s + endereco + u" "_s + documento;
    // QSaveFile writes to a temporary file and replaces funcao1.txt only on commit, so a reader
    // never sees half a line.
    QSaveFile comando(m_diretorio + u"funcao1.txt"_s);
    // Without a mail program to hand it to, the document's file goes at once.
    auto descarta = [&] {
        QFile::remove(pdf);
        QDir().rmdir(pasta);
    };
    if (!comando.open(QIODevice::WriteOnly) || comando.write(text::toWindows1252(linha)) < 0 || !comando.commit()) {
        descarta();
        kit::TMensagens::MSG_Erro(u"Não foi possível gravar o arquivo "_s + m_diretorio + u"funcao1.txt"_s);
        return;
    }
    // The program gets the same four values as separate arguments; on success the PDF is left for
    // it.
    if (!m_saidas.iniciaPrograma(programa, {letra, configuracao, endereco, documento})) {
        descarta();
        kit::TMensagens::MSG_Erro(u"Não foi possível iniciar o programa de e-mail "_s + programa + u" !"_s);
    }
}

bool ImprimeRomaneioVenda(const QString& numeroOF)
{
    TDmReport* modulo = DmReport();
    // Answers false without a message when either module or FaturaC is missing.
    if (modulo == nullptr || DM_Cupom == nullptr || DM_Cupom->FaturaC == nullptr) {
        return false;
    }
    db::Table& faturaC = *DM_Cupom->FaturaC;
    if (!faturaC.isActive()) {
        faturaC.open();
    }
    // Searches only when the current row is not already the sale, so a sale already selected keeps
    // its row.
    if (faturaC.isEmpty() || faturaC.fieldByName(u"Numero da OF"_s).asString() != numeroOF) {
        if (!faturaC.locate(u"Numero da OF"_s, numeroOF)) {
            kit::TMensagens::MSG_Erro(u"Venda "_s + numeroOF + u" não encontrada para impressão !"_s);
            return false;
        }
    }
    // P_FATURA lives only for this print and is removed on both the return and the exception path.
    modulo->SetFRVariable(u"P_FATURA"_s, TDmReport::QuotedToFR(numeroOF), u"Parametros"_s);
    bool impresso = false;
    try {
        impresso = modulo->ImprimirRomaneio();
    } catch (...) {
        modulo->DelFRVariable(u"P_FATURA"_s);
        throw;
    }
    modulo->DelFRVariable(u"P_FATURA"_s);
    return impresso;
}

} // namespace sarvel
