#include "QuintorFixture.h"

#include "kit/RotinasComuns.h"

#include "kit/GatewayCadastro.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Table.h"
#include "platform/os/IniFile.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "quintor/core/GatewayQuintor.h"
#include "quintor/core/PosicaoCliente.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/UCidades.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/uConsultaCliente.h"
#include "quintor/core/uConsultaProdutos.h"
#include "quintor/core/uParametros.h"

#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quintor;
using namespace quintortest;

namespace {

class QuintorConsultas : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        m_clock->setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        inicia();
        dadosBasicos(2);
        Sys().Cod_Empresa = u"0001"_s;
        Sys().Cod_Representante = u"0001"_s;
        Sys().Nome_Usuario = u"SUPERVISOR"_s;
        Parametros().CODIGO_EMPRESA = u"0001"_s;
        RegistraGatewayCadastro();
        m_scope.reset();
        m_scope = std::make_unique<ui::ScriptScope>(m_script);
    }
    void TearDown() override
    {
        kit::defineGatewayCadastro(nullptr);
        EXPECT_TRUE(m_script.errors().isEmpty()) << m_script.errors().join(u'\n').toStdString();
        EXPECT_FALSE(m_script.hasSteps()) << "mensagens esperadas não vistas";
        QuintorTest::TearDown();
    }
    void mensagem(const QString& texto, const QString& botao = u"&Ok"_s)
    {
        m_script.expect(u"Mensagens"_s, texto).press(botao);
    }
    // Customer 0012 with two open sale orders (100.00 and 50.00 of unbilled goods), an order of
    // another destination and a billed one; titles due yesterday, today and paid; a cheque in
    // each situation.
    void movimento()
    {
        exec(u"INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE) VALUES ('0012', 'C', 'CLIENTE DOZE', '0001')"_s);
        exec(u"INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE) VALUES ('0013', 'C', 'CLIENTE TREZE', '0002')"_s);
        const struct { int numero; const char* situacao; const char* destinacao; } pedidos[] = {
            {101, "ABERTO", "VENDA"}, {102, "ABERTO", "VENDA A PRAZO"}, {103, "ABERTO", "BONIFICACAO"}, {104, "FATURADO", "VENDA"},
        };
        for (const auto& p : pedidos) {
            exec(u"INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CODIGO, SITUACAO_DO_PEDIDO, DESCRICAO_DA_DESTINACAO, "
                 u"DATA_DE_EMISSAO) VALUES (:n, '0012', :s, :d, '2026-03-01')"_s,
                 {{u"n"_s, p.numero}, {u"s"_s, QString::fromLatin1(p.situacao)}, {u"d"_s, QString::fromLatin1(p.destinacao)}});
            exec(u"INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, QUANTIDADE_FATURADA, PRECO_UNITARIO) "
                 u"VALUES (:n, 'A', 10, 5, 20)"_s, {{u"n"_s, p.numero}});
        }
        // 101: (10-5)*20 = 100; 102: the same line, then one fully billed and one billed over.
        exec(u"UPDATE VEN_PEDIDOG SET QUANTIDADE = 3, QUANTIDADE_FATURADA = 0, PRECO_UNITARIO = 12.5 WHERE NUMERO_DO_PEDIDO = 102"_s);
        exec(u"INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, QUANTIDADE_FATURADA, PRECO_UNITARIO) "
             u"VALUES (102, 'B', 1, 0, 12.5)"_s);
        exec(u"INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, QUANTIDADE_FATURADA, PRECO_UNITARIO) "
             u"VALUES (102, 'C', 4, 4, 99)"_s);
        exec(u"INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, QUANTIDADE_FATURADA, PRECO_UNITARIO) "
             u"VALUES (102, 'D', 2, 3, 99)"_s);
        const struct { const char* numero; const char* vencimento; double saldo; } titulos[] = {
            {"T1", "2026-03-09", 70.0}, {"T2", "2026-03-10", 40.0}, {"T3", "2026-03-01", 0.0}, {"T4", "2026-04-10", 5.5},
        };
        for (const auto& t : titulos) {
            exec(u"INSERT INTO REC_DUPLIC (TIPO_DO_DOCUMENTO, NUMERO_DO_DOCUMENTO, DATA_DE_EMISSAO, DATA_DE_VENCIMENTO, "
                 u"SALDO_DO_DOCUMENTO, CODIGO_DO_DESTINATARIO) VALUES ('DP', :n, '2026-02-01', :v, :s, '0012')"_s,
                 {{u"n"_s, QString::fromLatin1(t.numero)}, {u"v"_s, QDate::fromString(QString::fromLatin1(t.vencimento), Qt::ISODate)},
                  {u"s"_s, t.saldo}});
        }
        const struct { const char* numero; const char* situacao; double valor; } cheques[] = {
            {"1", "LIQUIDADO", 30.0}, {"2", "SEM FUNDO", 20.0}, {"3", "EM COBRANCA", 1000.0}, {"4", "EM ABERTO", 10.0},
        };
        for (const auto& c : cheques) {
            exec(u"INSERT INTO CHE_CHEQUEI (CODIGO_BANCO, NUMERO_CHEQUE, VALOR, SITUACAO, CODIGO_CLIENTE, DATA_VENCIMENTO) "
                 u"VALUES ('001', :n, :v, :s, '0012', '2026-03-20')"_s,
                 {{u"n"_s, QString::fromLatin1(c.numero)}, {u"v"_s, c.valor}, {u"s"_s, QString::fromLatin1(c.situacao)}});
        }
    }

    ui::ModalScript m_script;
};

TEST_F(QuintorConsultas, PosicaoDoClienteComOsExemplos)
{
    movimento();
    PosicaoCliente p;
    p.Carrega(u"0012"_s, QDate(2026, 3, 10));
    EXPECT_DOUBLE_EQ(p.FPedidosEmAberto, 150.0);
    ASSERT_EQ(p.FCDS_PedidoC->recordCount(), 2);
    QMap<int, double> porPedido;
    for (p.FCDS_PedidoC->first(); !p.FCDS_PedidoC->eof(); p.FCDS_PedidoC->next()) {
        porPedido.insert(p.FCDS_PedidoC->fieldByName(u"NUMERO_DO_PEDIDO"_s).value().toInt(),
                         p.FCDS_PedidoC->fieldByName(u"PRECO_TOTAL"_s).asFloat());
    }
    EXPECT_DOUBLE_EQ(porPedido.value(101), 100.0);
    EXPECT_DOUBLE_EQ(porPedido.value(102), 50.0);

    EXPECT_DOUBLE_EQ(p.FTitulosVencidos, 70.0);
    EXPECT_DOUBLE_EQ(p.FTitulosAVencer, 45.5);
    ASSERT_EQ(p.FCDS_DuplicV->recordCount(), 1);
    p.FCDS_DuplicV->first();
    EXPECT_EQ(p.FCDS_DuplicV->fieldByName(u"NDD"_s).value().toInt(), 1);
    ASSERT_EQ(p.FCDS_DuplicAv->recordCount(), 2);
    ASSERT_TRUE(p.FCDS_DuplicAv->locate(u"NUMERO_DO_DOCUMENTO"_s, QVariant(u"T2"_s)));
    EXPECT_EQ(p.FCDS_DuplicAv->fieldByName(u"NDD"_s).value().toInt(), 0);
    ASSERT_TRUE(p.FCDS_DuplicAv->locate(u"NUMERO_DO_DOCUMENTO"_s, QVariant(u"T4"_s)));
    EXPECT_EQ(p.FCDS_DuplicAv->fieldByName(u"NDD"_s).value().toInt(), 31);

    // Cheques: "EM COBRANCA" nowhere.
    EXPECT_EQ(p.FCDS_ChequeCompensado->recordCount(), 1);
    EXPECT_EQ(p.FCDS_ChequeSemFundo->recordCount(), 1);
    EXPECT_EQ(p.FCDS_ChequeACompensar->recordCount(), 1);
    EXPECT_DOUBLE_EQ(p.FChequesACompensar, 30.0);
    EXPECT_DOUBLE_EQ(p.FChequesADescontar, 30.0);
    EXPECT_DOUBLE_EQ(p.FTotalCheques, 60.0);

    // No credit file: limit 0, nothing available: Disponibilidade = 0 - Total.
    EXPECT_DOUBLE_EQ(p.FTotalizar, 150.0 + 45.5 + 70.0 + 60.0);
    EXPECT_DOUBLE_EQ(p.FLimiteCredito, 0.0);
    EXPECT_DOUBLE_EQ(p.FDisponibilidade, -p.FTotalizar);

    exec(u"INSERT INTO CAD_FICHACLI (CODIGO, LIMITE_DE_CREDITO) VALUES ('0012', 500)"_s);
    p.Carrega(u"0012"_s, QDate(2026, 3, 10));
    EXPECT_DOUBLE_EQ(p.FLimiteCredito, 500.0);
    EXPECT_DOUBLE_EQ(p.FDisponibilidade, 500.0 - 325.5);
}

TEST_F(QuintorConsultas, JanelaDeCreditoCodigoDigitadoEF2)
{
    movimento();
    m_dm->aplicaFiltroRepresentante();
    TfrmConsultaClientes janela;
    janela.show();
    janela.edtCodPesquisa->setText(u"12"_s);
    QTest::keyClick(janela.edtCodPesquisa, Qt::Key_Return);
    EXPECT_EQ(janela.edtCodPesquisa->text(), u"0012"_s);
    EXPECT_EQ(janela.Codigo(), u"0012"_s);
    EXPECT_EQ(janela.resumo(u"+ Pedidos em Aberto"_s), u"150,00"_s);
    EXPECT_EQ(janela.resumo(u"= Total"_s), u"325,50"_s);
    EXPECT_EQ(janela.resumo(u"= Disponibilidade"_s), u"-325,50"_s);

    // Another representative's customer is not in the list of a one-representative installation:
    // neither Enter nor F2 loads it.
    Parametros().VariosRepresentantes = false;
    m_dm->aplicaFiltroRepresentante();
    janela.edtCodPesquisa->setText(u"13"_s);
    mensagem(u"Cliente não Localizado !"_s);
    janela.actIrExecute();
    EXPECT_EQ(janela.Codigo(), u"0012"_s);
    mensagem(u"Cliente não Localizado !"_s);
    QTest::keyClick(janela.edtCodPesquisa, Qt::Key_Return);
    EXPECT_EQ(janela.Codigo(), u"0012"_s);
}

// A code typed short is completed as the customer window completes it when it stores a customer:
// a number with zeros on its left, a code that begins with a letter with zeros after the letter
// (the customer typed "A1" in the customer window is stored as A001 and found again by "A1").
// Limit 1.000,00 and one open title of 600,00: 400,00 still available.
TEST_F(QuintorConsultas, JanelaDeCreditoDisponibilidadeELimiteMenosTotal)
{
    exec(u"INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE) VALUES ('0014', 'C', 'CLIENTE QUATORZE', '0001')"_s);
    exec(u"INSERT INTO CAD_FICHACLI (CODIGO, LIMITE_DE_CREDITO) VALUES ('0014', 1000)"_s);
    exec(u"INSERT INTO REC_DUPLIC (TIPO_DO_DOCUMENTO, NUMERO_DO_DOCUMENTO, DATA_DE_EMISSAO, DATA_DE_VENCIMENTO, "
         u"SALDO_DO_DOCUMENTO, CODIGO_DO_DESTINATARIO) VALUES ('DP', 'T9', '2026-02-01', '2026-04-10', 600, '0014')"_s);
    m_dm->aplicaFiltroRepresentante();
    TfrmConsultaClientes janela;
    janela.show();
    janela.edtCodPesquisa->setText(u"14"_s);
    QTest::keyClick(janela.edtCodPesquisa, Qt::Key_Return);
    ASSERT_EQ(janela.Codigo(), u"0014"_s);
    EXPECT_EQ(janela.resumo(u"= Total"_s), u"600,00"_s);
    EXPECT_EQ(janela.resumo(u"- Limite de Crédito"_s), u"1.000,00"_s);
    EXPECT_EQ(janela.resumo(u"= Disponibilidade"_s), u"400,00"_s);
}

TEST_F(QuintorConsultas, JanelaDeCreditoCodigoCurtoComLetra)
{
    movimento();
    exec(u"INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE) VALUES ('A001', 'C', 'CLIENTE A UM', '0001')"_s);
    exec(u"INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE) VALUES ('B120', 'C', 'CLIENTE B', '0001')"_s);
    m_dm->aplicaFiltroRepresentante();
    TfrmConsultaClientes janela;
    janela.show();
    const struct
    {
        const char* digitado;
        const char* codigo;
    } casos[] = {{"a1", "A001"}, {"B120", "B120"}, {"12", "0012"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.digitado);
        janela.edtCodPesquisa->setText(QString::fromLatin1(k.digitado));
        QTest::keyClick(janela.edtCodPesquisa, Qt::Key_Return);
        EXPECT_EQ(janela.edtCodPesquisa->text(), QString::fromLatin1(k.codigo));
        EXPECT_EQ(janela.Codigo(), QString::fromLatin1(k.codigo));
    }
}

// --- product query ----------------------------------------------------------------------------

class QuintorConsultaProdutos : public QuintorConsultas
{
protected:
    void SetUp() override
    {
        QuintorConsultas::SetUp();
        Parametros().UTILIZA_GRADE = u"N"_s;
        exec(u"INSERT INTO VEN_TBPRCAB (CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, USA_TLMK, ATIVA) VALUES ('001', 'TABELA A', 'S', 'S')"_s);
        const struct { const char* codigo; const char* descricao; const char* inativo; double preco; } itens[] = {
            {"1", "CAMISA AZUL", "N", 50.0},     {"2", "AZUL CAMISA", "N", 40.0}, {"3", "CAMISA POLO AZUL", nullptr, 60.0},
            {"4", "CAMISA AZUL VELHA", "S", 10.0}, {"5", "CALCA AZUL", "", 0.0},    {"6", "BONE O'NEILL", "N", 15.0},
        };
        for (const auto& i : itens) {
            exec(u"INSERT INTO EST_ITENS (CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, INATIVO) VALUES (:c, :d, 'D', :i)"_s,
                 {{u"c"_s, QString::fromLatin1(i.codigo)}, {u"d"_s, QString::fromLatin1(i.descricao)},
                  {u"i"_s, i.inativo ? QVariant(QString::fromLatin1(i.inativo)) : QVariant()}});
            if (i.preco > 0) {
                exec(u"INSERT INTO VEN_TBPRITE (CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO, TIPO_DO_ITEM) VALUES ('001', :c, :p, 'D')"_s,
                     {{u"c"_s, QString::fromLatin1(i.codigo)}, {u"p"_s, i.preco}});
            }
        }
    }
    QStringList descricoes(TfrmConsultaProdutos& j)
    {
        QStringList d;
        for (j.cdsItens().first(); !j.cdsItens().eof(); j.cdsItens().next()) {
            d << j.cdsItens().fieldByName(u"Descricao_do_Item"_s).asString();
        }
        return d;
    }
};

TEST_F(QuintorConsultaProdutos, PesquisaOrdemDasPalavrasInativosEConfiguracao)
{
    // First opening: no table remembered yet.
    auto* janela = new TfrmConsultaProdutos;
    mensagem(u"Informe a Tabela de Preços!"_s);
    janela->show();
    janela->dxBarLookupCbTbPreco->setCurrentIndex(janela->dxBarLookupCbTbPreco->findData(u"001"_s));
    janela->dxBarCbOpcPesquisa->setCurrentIndex(0);
    janela->cxBarEditItemVrPesquisa->setText(u"AZUL"_s);
    janela->act_IrExecute();
    EXPECT_EQ(descricoes(*janela), (QStringList{u"AZUL CAMISA"_s, u"CALCA AZUL"_s, u"CAMISA AZUL"_s, u"CAMISA POLO AZUL"_s}));
    EXPECT_TRUE(janela->tvProdutos->rowsFitText()) << "long descriptions wrap, their rows grow";
    janela->cxBarEditItemVrPesquisa->setText(u"CAMISA AZUL"_s);
    janela->act_IrExecute();
    EXPECT_EQ(descricoes(*janela), (QStringList{u"CAMISA AZUL"_s, u"CAMISA POLO AZUL"_s}));
    ASSERT_TRUE(janela->cdsItens().locate(u"Codigo_do_item"_s, QVariant(u"1"_s)));
    EXPECT_DOUBLE_EQ(janela->cdsItens().fieldByName(u"Preco_unitario"_s).asFloat(), 50.0);
    // A quote in the value is only a character of the pattern.
    janela->cxBarEditItemVrPesquisa->setText(u"O'NEILL"_s);
    janela->act_IrExecute();
    EXPECT_EQ(descricoes(*janela), QStringList{u"BONE O'NEILL"_s});
    janela->cxBarEditItemVrPesquisa->setText(u"CAMISA AZUL"_s);
    janela->close();

    EXPECT_EQ(LeIni(u"CONSULTA_ITENS"_s, u"EMPRESA"_s), u"0001"_s);
    EXPECT_EQ(LeIni(u"CONSULTA_ITENS"_s, u"TAB_PRECO"_s), u"001"_s);
    EXPECT_EQ(LeIni(u"CONSULTA_ITENS"_s, u"OPCAO_PESQUISA"_s), u"1 - Descrição"_s);
    EXPECT_EQ(LeIni(u"CONSULTA_ITENS"_s, u"VALOR_PESQUISA"_s), u"CAMISA AZUL"_s);

    // Reopening repeats the last search.
    auto* outra = new TfrmConsultaProdutos;
    outra->show();
    EXPECT_EQ(descricoes(*outra), (QStringList{u"CAMISA AZUL"_s, u"CAMISA POLO AZUL"_s}));
    EXPECT_EQ(outra->dxBarCbOpcPesquisa->currentText(), u"1 - Descrição"_s);
    outra->close();
}

// A pasted value longer than a settings file keeps, or holding a manual line break, is kept by the
// field as the file can hold it: what the window saves, the next start takes.
TEST_F(QuintorConsultaProdutos, ValorColadoFicaComoOArquivoDeConfiguracaoGuarda)
{
    const QString longo = QString(u"CAMISA AZUL "_s).repeated(253).left(3025);
    const struct
    {
        const char* nome;
        QString colado;
        QString guardado;
    } casos[] = {
        {"3025 caracteres", longo, longo.left(2048)},
        {"quebra manual de linha", u"CAMISA"_s + QChar(0x0B) + u"AZUL"_s, u"CAMISA AZUL"_s},
    };
    GravaIni(u"CONSULTA_ITENS"_s, u"TAB_PRECO"_s, u"001"_s);
    GravaIni(u"CONSULTA_ITENS"_s, u"OPCAO_PESQUISA"_s, u"1 - Descrição"_s);
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        GravaIni(u"CONSULTA_ITENS"_s, u"VALOR_PESQUISA"_s, u"CAMISA"_s);
        auto* janela = new TfrmConsultaProdutos;
        janela->show();
        janela->cxBarEditItemVrPesquisa->selectAll();
        janela->cxBarEditItemVrPesquisa->insert(k.colado);
        janela->close();
        EXPECT_EQ(LeIni(u"CONSULTA_ITENS"_s, u"VALOR_PESQUISA"_s), k.guardado);
        EXPECT_TRUE(kit::ConfereArquivoIni(arquivoIni(), u"Quintor"_s));
        EXPECT_TRUE(kit::ConfereValoresIni(arquivoIni()));
    }
}

// --- order parameters and cities ---------------------------------------------------------------

TEST_F(QuintorConsultas, ParametrosNovoComEmpresaExistenteMostraSuaLinha)
{
    auto janela = std::make_unique<TfrmParametros>();
    janela->show();
    db::Table& t = m_dm->ibctbVEN_P_QuiWin();
    const int linhas = t.recordCount();
    janela->actNovoExecute();
    ASSERT_EQ(t.state(), db::DataSetState::Insert);
    EXPECT_EQ(t.fieldValue(u"UTILIZA_ALTERACAO_PRECO"_s).toString(), u"S"_s);
    t.fieldByName(u"CODIGO_EMPRESA"_s).setValue(u"0002"_s);
    janela->EmpresaExit();
    EXPECT_EQ(t.state(), db::DataSetState::Browse);
    EXPECT_EQ(t.fieldValue(u"CODIGO_EMPRESA"_s).toString(), u"0002"_s);
    EXPECT_EQ(t.fieldValue(u"FORMA_DE_SINCRONIA"_s).toString(), u"N"_s);

    // An empty company undoes the new row.
    janela->actNovoExecute();
    janela->EmpresaExit();
    EXPECT_EQ(t.state(), db::DataSetState::Browse);
    EXPECT_EQ(t.recordCount(), linhas);

    // A new company gets its row with the defaults; the template's name without folder.
    exec(u"INSERT INTO CAD_EMPRESAS (CODIGO_DA_EMPRESA, RAZAO_SOCIAL_EMPRESA) VALUES ('0003', 'TERCEIRA')"_s);
    janela->actNovoExecute();
    t.fieldByName(u"CODIGO_EMPRESA"_s).setValue(u"0003"_s);
    janela->EmpresaExit();
    ASSERT_EQ(t.state(), db::DataSetState::Insert);
    janela->EscolheScript(0, u"/qualquer/pasta/Pedido.fr3"_s);
    EXPECT_EQ(t.fieldValue(u"SCRIPT_IMPRESSAO"_s).toString(), u"Pedido"_s);
    mensagem(u"Você precisa salvar ou desfazer alterações antes de Sair !"_s);
    EXPECT_FALSE(janela->close());
    janela->actGravarExecute();
    EXPECT_EQ(escalar(u"SELECT DATAS_VENCIMENTOS FROM VEN_P_QUIWIN WHERE CODIGO_EMPRESA = '0003'"_s).toString(), u"C"_s);
}

TEST_F(QuintorConsultas, CidadeSemPaisNaoEGravadaESelecaoDevolveACidade)
{
    exec(u"INSERT INTO VEN_ESTADOS (UF, DESCRICAO, CODIGO_UF) VALUES ('SC', 'SANTA CATARINA', 42)"_s);
    exec(u"INSERT INTO CAD_PAISES (PAIS, SIGLA_PAIS, CODIGO_PAIS) VALUES ('BRASIL', 'BR', 1058)"_s);
    exec(u"INSERT INTO CAD_CIDADES (CIDADE, UF, PAIS) VALUES ('BLUMENAU', 'SC', 'BRASIL')"_s);
    {
        TfrmCidades janela;
        janela.show();
        janela.actNovoExecute();
        db::Table& c = janela.ibctbCidades();
        c.fieldByName(u"CIDADE"_s).setValue(u"JOINVILLE"_s);
        c.fieldByName(u"UF"_s).setValue(u"SC"_s);
        mensagem(u"Informe o País!"_s);
        janela.actGravarExecute();
        EXPECT_EQ(c.state(), db::DataSetState::Insert);
        c.fieldByName(u"PAIS"_s).setValue(u"BRASIL"_s);
        janela.actGravarExecute();
        EXPECT_EQ(escalar(u"SELECT COUNT(*) FROM CAD_CIDADES WHERE CIDADE = 'JOINVILLE' AND PAIS = 'BRASIL'"_s).toInt(), 1);
    }
    m_script.expect(u"frmCidadesSelecao"_s).run([](QDialog& d) {
        auto* f = d.findChild<TfrmCidades*>();
        f->ibctbCidades().locate(u"CIDADE"_s, QVariant(u"BLUMENAU"_s));
        f->act_SelecionarExecute();
    });
    const auto escolhida = TfrmCidades::SelecionaCidade();
    ASSERT_TRUE(escolhida.has_value());
    EXPECT_EQ(escolhida->cidade, u"BLUMENAU"_s);
    EXPECT_EQ(escolhida->uf, u"SC"_s);
    m_script.expect(u"frmCidadesSelecao"_s).run([](QDialog& d) { d.reject(); });
    EXPECT_FALSE(TfrmCidades::SelecionaCidade().has_value());
}

} // namespace
