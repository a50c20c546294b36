#include "QuintorFixture.h"
#include "support/CamposNumericos.h"

#include "kit/GatewayCadastro.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "quintor/core/GatewayQuintor.h"
#include "quintor/core/RegrasCliente.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/PosicaoCliente.h"
#include "quintor/core/UClientes.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quintor;
using namespace quintortest;

namespace {

// A customer that passes every save check.
ValoresCliente clienteValido()
{
    return {{u"NOME_FANTASIA_EMITDEST"_s, u"LOJA AZUL"_s},
            {u"TELEFONE"_s, u"(47) 3333-4444"_s},
            {u"CELULAR"_s, QString()},
            {u"TIPO_PESSOA"_s, u"JURIDICA"_s},
            {u"IE"_s, u"110.042.490.114"_s},
            {u"UF"_s, u"SP"_s},
            {u"RAZAO_SOCIAL"_s, u"LOJA AZUL LTDA"_s},
            {u"CIDADE"_s, u"SAO PAULO"_s},
            {u"CGC"_s, u"11.222.333/0001-81"_s},
            {u"CONTATO"_s, u"ANA"_s},
            {u"ENDERECO"_s, u"RUA A, 1"_s},
            {u"BAIRRO"_s, u"CENTRO"_s},
            {u"CEP"_s, u"01.310-100"_s},
            {u"REGIME_TRIBUTARIO"_s, u"SIMPLES NACIONAL"_s},
            {u"REFERENCIA_COMERCIAL1"_s, u"REF 1"_s},
            {u"REFERENCIA_COMERCIAL2"_s, u"REF 2"_s},
            {u"REFERENCIA_COMERCIAL3"_s, u"REF 3"_s},
            {u"PAI_SOCIO"_s, u"JOSE"_s},
            {u"CGC_CPF_PAI_SOCIO"_s, u"529.982.247-25"_s},
            {u"MAE_SOCIO"_s, QString()},
            {u"CGC_CPF_MAE_SOCIO"_s, QString()},
            {u"ENDERECO_ELETRONICO"_s, u"compras@lojaazul.com.br"_s}};
}

TEST(QuintorRegrasCliente, CadaChecagemComMensagemPaginaEFoco)
{
    using P = PaginaCliente;
    const struct
    {
        const char* campo;
        const char* valor;
        const char* instalacao;
        bool socios;
        int numero;   // 0: passes
        const char* mensagem;
        P pagina;
        const char* foco;
        const char* limpa;
    } casos[] = {
        {"NOME_FANTASIA_EMITDEST", "", "", false, 1, "Informe o Nome Fantasia !", P::Dados, "NOME_FANTASIA_EMITDEST", ""},
        {"TELEFONE", "(47) 333-4444", "", false, 2, "Informe o telefone com DDD !", P::Dados, "TELEFONE", ""},
        {"TELEFONE", "4733334444", "", false, 0, "", P::Dados, "", ""},
        {"CELULAR", "47 9999-999", "", false, 3, "Informe o Celular com DDD !", P::Dados, "CELULAR", ""},
        {"CELULAR", "(47) 99999-8888", "", false, 0, "", P::Dados, "", ""},
        {"TIPO_PESSOA", "", "", false, 4, "Informe o Tipo de Pessoa !", P::Dados, "TIPO_PESSOA", ""},
        {"IE", "", "", false, 5, "Informe a Inscrição Estadual!", P::Dados, "IE", ""},
        {"IE", "110.042.490.115", "", false, 6, "Inscrião Estadual Inválida !", P::Dados, "TIPO_PESSOA", "IE"},
        {"IE", "ISENTO", "", false, 0, "", P::Dados, "", ""},
        {"UF", "", "", false, 8, "Informe a Cidade !", P::Dados, "CIDADE", ""},
        {"RAZAO_SOCIAL", " ", "", false, 7, "Informe a Razão Social !", P::Dados, "RAZAO_SOCIAL", ""},
        {"CIDADE", "", "", false, 8, "Informe a Cidade !", P::Dados, "CIDADE", ""},
        {"CGC", "  .   .   /    -  ", "", false, 9, "Informe o CPF/CNPJ !", P::Dados, "CGC", ""},
        {"CGC", "11.222.333/0001-82", "", false, 11, "CNPJ Inválido !", P::Dados, "CGC", "CGC"},
        {"CONTATO", "", "", false, 12, "Informe o Contato !", P::Dados, "CONTATO", ""},
        {"ENDERECO", "", "", false, 13, "Informe o Endereço !", P::Dados, "ENDERECO", ""},
        {"BAIRRO", "", "", false, 14, "Informe o Bairro !", P::Dados, "BAIRRO", ""},
        {"CEP", "  .   -   ", "", false, 15, "Informe o CEP !", P::Dados, "CEP", ""},
        {"CEP", "01.310-10_", "", false, 16, "CEP Inválido !", P::Dados, "CEP", "CEP"},
        {"REGIME_TRIBUTARIO", "", "", false, 17, "Informe o Regime Tributário !", P::Dados, "REGIME_TRIBUTARIO", ""},
        {"REFERENCIA_COMERCIAL2", "", "", false, 18, "Informe três referências comerciais", P::Complementos3,
         "REFERENCIA_COMERCIAL1", ""},
        {"REFERENCIA_COMERCIAL2", "", "7323", false, 0, "", P::Dados, "", ""},
        {"PAI_SOCIO", "", "", true, 19, "Informe sócios !", P::Complementos3, "PAI_SOCIO", ""},
        {"PAI_SOCIO", "", "", false, 0, "", P::Dados, "", ""},
        {"CGC_CPF_PAI_SOCIO", "529.982.247-26", "", true, 20, "CPF do sócio Inválido !", P::Complementos3,
         "CGC_CPF_PAI_SOCIO", "CGC_CPF_PAI_SOCIO"},
        {"MAE_SOCIO", "MARIA", "", false, 21, "CPF do sócio Inválido !", P::Complementos3, "CGC_CPF_MAE_SOCIO",
         "CGC_CPF_MAE_SOCIO"},
        {"ENDERECO_ELETRONICO", "compras@com.br", "", false, 22, "Email inválido", P::Dados, "ENDERECO_ELETRONICO", ""},
        {"ENDERECO_ELETRONICO", "", "", false, 22, "Email inválido", P::Dados, "ENDERECO_ELETRONICO", ""},
    };
    for (const auto& c : casos) {
        ValoresCliente v = clienteValido();
        v.insert(QString::fromLatin1(c.campo), QString::fromUtf8(c.valor));
        const auto falha = ChecaGravacaoCliente(v, QString::fromLatin1(c.instalacao), c.socios);
        if (c.numero == 0) {
            EXPECT_FALSE(falha.has_value()) << c.campo << "=" << c.valor << " -> " << (falha ? falha->numero : 0);
            continue;
        }
        ASSERT_TRUE(falha.has_value()) << c.campo << "=" << c.valor;
        EXPECT_EQ(falha->numero, c.numero) << c.campo << "=" << c.valor;
        EXPECT_EQ(falha->mensagem, QString::fromUtf8(c.mensagem)) << c.campo;
        EXPECT_EQ(falha->pagina, c.pagina) << c.campo;
        EXPECT_EQ(falha->foco, QString::fromLatin1(c.foco)) << c.campo;
        EXPECT_EQ(falha->limpa, QString::fromLatin1(c.limpa)) << c.campo;
        EXPECT_EQ(falha->escolheCidade, c.numero == 8) << c.campo;
        EXPECT_EQ(falha->erro, c.numero == 6 || c.numero == 10 || c.numero == 11 || c.numero == 16 || c.numero >= 20
                                   && c.numero <= 21)
            << c.campo;
    }
    // A person: the IE is not asked, the CPF is.
    ValoresCliente fisica = clienteValido();
    fisica.insert(u"TIPO_PESSOA"_s, u"FISICA"_s);
    fisica.insert(u"IE"_s, QString());
    fisica.insert(u"CGC"_s, u"529.982.247-25"_s);
    fisica.insert(u"MAE_SOCIO"_s, u"MARIA"_s);   // partners are a company's
    EXPECT_FALSE(ChecaGravacaoCliente(fisica, QString(), true).has_value());
    fisica.insert(u"CGC"_s, u"529.982.247-24"_s);
    const auto cpf = ChecaGravacaoCliente(fisica, QString(), true);
    ASSERT_TRUE(cpf.has_value());
    EXPECT_EQ(cpf->numero, 10);
    EXPECT_EQ(cpf->mensagem, u"CPF Inválido !"_s);
}

// The customer window on a database with representative 0001 logged in (one representative).
class QuintorClientes : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        exec(u"INSERT INTO CAD_CIDADES (CIDADE, UF, PAIS, CODIGO_UF, CODIGO_PAIS) VALUES ('SAO PAULO', 'SP', 'BRASIL', 35, 1058)"_s);
        exec(u"INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CODIGO_DO_REPRESENTANTE, TELEX, "
             u"TIPO_PESSOA, CGC) VALUES ('0012', 'C', 'MATRIZ CLIENTE LTDA', 'MATRIZ CLIENTE', '0001', NULL, 'JURIDICA', "
             u"'11.444.777/0001-61')"_s);
        exec(u"INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CODIGO_DO_REPRESENTANTE, TELEX, "
             u"TIPO_PESSOA) VALUES ('Z999', 'C', 'LOCAL LTDA', 'LOCAL', '0001', 'N', 'JURIDICA')"_s);
        Sys().Cod_Empresa = u"0001"_s;
        Sys().Cod_Representante = u"0001"_s;
        Sys().Nome_Usuario = u"SUPERVISOR"_s;
        Parametros().VariosRepresentantes = false;
        Parametros().INFORMA_DADOS_SOCIO = u"N"_s;
        RegistraGatewayCadastro();
        m_scope.reset();
        m_scope = std::make_unique<ui::ScriptScope>(m_script);
    }
    void TearDown() override
    {
        m_form.reset();
        kit::defineGatewayCadastro(nullptr);
        EXPECT_TRUE(m_script.errors().isEmpty()) << m_script.errors().join(u'\n').toStdString();
        EXPECT_FALSE(m_script.hasSteps()) << "mensagens esperadas não vistas";
        QuintorTest::TearDown();
    }
    TfrmClientes& form()
    {
        if (!m_form) {
            m_form = std::make_unique<TfrmClientes>();
            m_form->show();
            QApplication::setActiveWindow(m_form.get());
        }
        return *m_form;
    }
    void mensagem(const QString& texto, const QString& botao = u"&Ok"_s)
    {
        m_script.expect(u"Mensagens"_s, texto).press(botao);
    }
    // Fills a new customer that passes the save.
    void preenche()
    {
        db::Table& c = form().ibctbDESTINAT();
        const std::pair<const char*, const char*> valores[] = {
            {"NOME_FANTASIA_EMITDEST", "LOJA AZUL"}, {"TELEFONE", "(47) 3333-4444"}, {"TIPO_PESSOA", "JURIDICA"},
            {"IE", "110.042.490.114"}, {"CIDADE", "SAO PAULO"}, {"UF", "SP"}, {"PAIS", "BRASIL"},
            {"RAZAO_SOCIAL", "LOJA AZUL LTDA"}, {"CGC", "11.222.333/0001-81"}, {"CONTATO", "ANA"},
            {"ENDERECO", "RUA A, 1"}, {"BAIRRO", "CENTRO"}, {"CEP", "01.310-100"}, {"REGIME_TRIBUTARIO", "OUTROS"},
            {"ENDERECO_ELETRONICO", "compras@lojaazul.com.br"}};
        for (const auto& [campo, valor] : valores) {
            c.fieldByName(QString::fromLatin1(campo)).setValue(QString::fromUtf8(valor));
        }
        db::Table& info = form().ibctbDESTINFO();
        for (const char* ref : {"REFERENCIA_COMERCIAL1", "REFERENCIA_COMERCIAL2", "REFERENCIA_COMERCIAL3"}) {
            info.fieldByName(QString::fromLatin1(ref)).setValue(u"REFERENCIA"_s);
        }
    }
    int conta(const QString& tabela, const QString& codigo)
    {
        return escalar(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE CODIGO = :c"_s, {{u"c"_s, codigo}}).toInt();
    }

    ui::ModalScript m_script;
    std::unique_ptr<TfrmClientes> m_form;
};

const QStringList kCompanheiras = {u"CAD_DESTOBS"_s, u"CAD_FICHACLI"_s, u"CAD_DESTMSG"_s, u"CAD_END_COB"_s,
                                   u"CAD_DESTINFO"_s};

TEST_F(QuintorClientes, NovoPropoeOProximoCodigoEGravaOQueFoiDigitado)
{
    form().actNovoExecute();
    db::Table& c = form().ibctbDESTINAT();
    ASSERT_EQ(c.state(), db::DataSetState::Insert);
    EXPECT_EQ(c.fieldValue(u"CODIGO"_s).toString(), u"Z998"_s);
    EXPECT_EQ(c.fieldValue(u"TELEX"_s).toString(), u"N"_s);
    EXPECT_EQ(c.fieldValue(u"TIPO_PESSOA"_s).toString(), u"JURIDICA"_s);
    EXPECT_EQ(c.fieldValue(u"CODIGO_DO_REPRESENTANTE"_s).toString(), u"0001"_s);
    EXPECT_EQ(c.fieldValue(u"NOME_FANTASIA_REPRESENT"_s).toString(), u"REPRES 1"_s);
    EXPECT_EQ(c.fieldValue(u"REGIME_TRIBUTARIO"_s).toString(), u"SIMPLES NACIONAL"_s);
    preenche();
    form().actGravarExecute();
    EXPECT_FALSE(form().EmEdicao());
    EXPECT_EQ(conta(u"CAD_DESTINAT"_s, u"Z998"_s), 1);
    // The observations (type and name) and the references typed; the credit file, the sale-time
    // note and the addresses were left empty and are not written.
    for (const QString& t : kCompanheiras) {
        const int esperado = t == u"CAD_DESTOBS"_s || t == u"CAD_DESTINFO"_s ? 1 : 0;
        EXPECT_EQ(conta(t, u"Z998"_s), esperado) << t.toStdString();
    }
    EXPECT_EQ(escalar(u"SELECT HORA_DA_MANUTENCAO FROM CAD_DESTINAT WHERE CODIGO = 'Z998'"_s).toString().size(), 5);
}

// A customer without a credit file, in Alterar; meanwhile an order of his is closed (the closing
// appends his credit row through the data module) and the limit typed in the card is 5.000,00.
// Gravar writes the limit onto that row: one credit row, which the credit query reads. Without the
// closing the card's row goes in; an untouched empty credit row is not written.
TEST_F(QuintorClientes, GravarMantemUmaFichaDeCreditoQuandoOFechamentoAAcrescentou)
{
    const struct
    {
        const char* nome;
        bool fechamento;
        bool digitaLimite;
        int linhas;
        double limite;
        double ultimaCompra;
    } casos[] = {
        {"fechamento entre Alterar e Gravar", true, true, 1, 5000.0, 250.0},
        {"sem fechamento", false, true, 1, 5000.0, 0.0},
        {"ficha intocada", false, false, 0, 0.0, 0.0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        exec(u"DELETE FROM CAD_FICHACLI WHERE CODIGO = 'Z999'"_s);
        db::Table& c = form().ibctbDESTINAT();
        ASSERT_TRUE(c.locate(u"CODIGO"_s, QVariant(u"Z999"_s)));
        form().actAlterarExecute();
        ASSERT_EQ(c.state(), db::DataSetState::Edit);
        db::Table& ficha = form().ibctbFICHACLI();
        ASSERT_EQ(ficha.state(), db::DataSetState::Insert);
        preenche();
        c.fieldByName(u"CONTATO"_s).setValue(u"NOVO CONTATO"_s);
        if (k.digitaLimite) {
            ficha.fieldByName(u"LIMITE_DE_CREDITO"_s).setValue(5000.0);
        }
        if (k.fechamento) {
            db::Table& doFechamento = DM_Cupom()->tabela(u"ibctbFichaCli"_s);
            if (!doFechamento.isActive()) {
                doFechamento.open();
            }
            doFechamento.append();
            doFechamento.fieldByName(u"CODIGO"_s).setValue(u"Z999"_s);
            doFechamento.fieldByName(u"VALOR_DA_ULTIMA_COMPRA"_s).setValue(250.0);
            doFechamento.post();
        }
        form().actGravarExecute();
        EXPECT_FALSE(form().EmEdicao());
        EXPECT_EQ(escalar(u"SELECT CONTATO FROM CAD_DESTINAT WHERE CODIGO = 'Z999'"_s).toString(), u"NOVO CONTATO"_s);
        EXPECT_EQ(conta(u"CAD_FICHACLI"_s, u"Z999"_s), k.linhas);
        if (k.linhas > 0) {
            EXPECT_DOUBLE_EQ(escalar(u"SELECT LIMITE_DE_CREDITO FROM CAD_FICHACLI WHERE CODIGO = 'Z999'"_s).toDouble(), k.limite);
            EXPECT_DOUBLE_EQ(escalar(u"SELECT COALESCE(VALOR_DA_ULTIMA_COMPRA, 0) FROM CAD_FICHACLI WHERE CODIGO = 'Z999'"_s).toDouble(),
                             k.ultimaCompra);
            PosicaoCliente p;
            p.Carrega(u"Z999"_s, QDate(2026, 3, 10));
            EXPECT_DOUBLE_EQ(p.FLimiteCredito, k.limite);
        }
    }
}

TEST_F(QuintorClientes, FalhaNumaCompanheiraNaoGravaNenhumaEMantemAEdicao)
{
    exec(u"CREATE EXCEPTION EX_TESTE_FALHA 'falha de teste'"_s);
    exec(u"CREATE TRIGGER TR_TESTE_FALHA FOR CAD_DESTINFO BEFORE INSERT AS BEGIN EXCEPTION EX_TESTE_FALHA; END"_s);
    form().actNovoExecute();
    preenche();
    mensagem(u"Não foi possível salvar as alterações !"_s);
    form().actGravarExecute();
    EXPECT_EQ(conta(u"CAD_DESTINAT"_s, u"Z998"_s), 0);
    for (const QString& t : kCompanheiras) {
        EXPECT_EQ(conta(t, u"Z998"_s), 0) << t.toStdString();
    }
    db::Table& c = form().ibctbDESTINAT();
    EXPECT_EQ(c.state(), db::DataSetState::Insert);
    EXPECT_EQ(c.fieldValue(u"RAZAO_SOCIAL"_s).toString(), u"LOJA AZUL LTDA"_s);
    EXPECT_EQ(form().ibctbDESTINFO().fieldValue(u"REFERENCIA_COMERCIAL1"_s).toString(), u"REFERENCIA"_s);
}

TEST_F(QuintorClientes, FalhaAoGravarMantemOCodigoDoClienteExistente)
{
    exec(u"CREATE EXCEPTION EX_TESTE_FALHA2 'falha de teste'"_s);
    exec(u"CREATE TRIGGER TR_TESTE_FALHA2 FOR CAD_DESTINAT BEFORE UPDATE AS BEGIN EXCEPTION EX_TESTE_FALHA2; END"_s);
    db::Table& c = form().ibctbDESTINAT();
    ASSERT_TRUE(c.locate(u"CODIGO"_s, QVariant(u"Z999"_s)));
    form().actAlterarExecute();
    ASSERT_EQ(c.state(), db::DataSetState::Edit);
    preenche();
    mensagem(u"Não foi possível salvar as alterações !"_s);
    form().actGravarExecute();
    EXPECT_EQ(c.state(), db::DataSetState::Edit);
    EXPECT_EQ(c.fieldValue(u"CODIGO"_s).toString(), u"Z999"_s);
    EXPECT_EQ(c.fieldValue(u"RAZAO_SOCIAL"_s).toString(), u"LOJA AZUL LTDA"_s);
    EXPECT_EQ(conta(u"CAD_DESTINAT"_s, u"Z999"_s), 1);
    EXPECT_EQ(conta(u"CAD_DESTINAT"_s, u"Z998"_s), 0);
    form().actDesfazerExecute();
}

TEST_F(QuintorClientes, CodigoTomadoEnquantoDigitavaRecebeOutro)
{
    form().actNovoExecute();
    preenche();
    // Another representative's customer takes Z998 meanwhile.
    exec(u"INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE) VALUES ('Z998', 'C', 'OUTRO', '0002')"_s);
    form().actGravarExecute();
    EXPECT_FALSE(form().EmEdicao());
    EXPECT_EQ(escalar(u"SELECT RAZAO_SOCIAL FROM CAD_DESTINAT WHERE CODIGO = 'Z997'"_s).toString(), u"LOJA AZUL LTDA"_s);
    EXPECT_EQ(conta(u"CAD_DESTINFO"_s, u"Z997"_s), 1);
    EXPECT_EQ(form().ProximoCodigo, u"Z997"_s);
}

TEST_F(QuintorClientes, CodigoDigitadoExistenteEntraEmEdicaoELivreComecaPessoaFisica)
{
    form().actNovoExecute();
    db::Table& c = form().ibctbDESTINAT();
    c.fieldByName(u"CODIGO"_s).setValue(u"z999"_s);
    form().cxdbedt_CodigoExit();
    EXPECT_EQ(c.state(), db::DataSetState::Edit);
    EXPECT_EQ(c.fieldValue(u"RAZAO_SOCIAL"_s).toString(), u"LOCAL LTDA"_s);
    form().actDesfazerExecute();

    form().actNovoExecute();
    c.fieldByName(u"CODIGO"_s).setValue(u"b50"_s);
    form().cxdbedt_CodigoExit();
    EXPECT_EQ(c.state(), db::DataSetState::Insert);
    EXPECT_EQ(c.fieldValue(u"CODIGO"_s).toString(), u"B050"_s);
    EXPECT_EQ(c.fieldValue(u"TIPO_PESSOA"_s).toString(), u"FISICA"_s);
    EXPECT_EQ(c.fieldValue(u"TELEX"_s).toString(), u"N"_s);
    EXPECT_EQ(c.fieldValue(u"CODIGO_DO_REPRESENTANTE"_s).toString(), u"0001"_s);
    EXPECT_TRUE(c.fieldValue(u"REGIME_TRIBUTARIO"_s).toString().isEmpty());
    form().actDesfazerExecute();
}

TEST_F(QuintorClientes, CodigoForaDoIntervaloVoltaAoProposto)
{
    exec(u"INSERT INTO CAD_P_DEST (CLIENTE_INICIAL, CLIENTE_FINAL, REUTILIZA_COD, UTILIZA_CGC_CLIENTE) VALUES ('A100', 'Z999', 'S', 'N')"_s);
    form().actNovoExecute();
    db::Table& c = form().ibctbDESTINAT();
    c.fieldByName(u"CODIGO"_s).setValue(u"0500"_s);
    mensagem(u"Código 0500 fora do intervalo!"_s);
    form().cxdbedt_CodigoExit();
    EXPECT_EQ(c.fieldValue(u"CODIGO"_s).toString(), u"Z998"_s);
    form().actDesfazerExecute();
}

TEST_F(QuintorClientes, Instalacao7322BloqueiaClienteDaMatrizNosTresCaminhos)
{
    Sys().Sys_Cod_Cliente = u"7322"_s;
    exec(u"INSERT INTO CAD_P_DEST (CLIENTE_INICIAL, CLIENTE_FINAL, REUTILIZA_COD, UTILIZA_CGC_CLIENTE) VALUES ('0001', 'Z999', 'N', 'S')"_s);
    const QString bloqueio = u"Alteração de Cadastro Bloqueada !"_s;
    db::Table& c = form().ibctbDESTINAT();
    // Alterar
    ASSERT_TRUE(c.locate(u"CODIGO"_s, QVariant(u"0012"_s)));
    mensagem(bloqueio);
    form().actAlterarExecute();
    EXPECT_FALSE(form().EmEdicao());
    // A typed code
    form().actNovoExecute();
    c.fieldByName(u"CODIGO"_s).setValue(u"12"_s);
    mensagem(bloqueio);
    form().cxdbedt_CodigoExit();
    EXPECT_FALSE(form().EmEdicao());
    // A CNPJ already registered
    form().actNovoExecute();
    c.fieldByName(u"CGC"_s).setValue(u"11.444.777/0001-61"_s);
    mensagem(bloqueio);
    form().cxdbmask_CGCExit();
    EXPECT_FALSE(form().EmEdicao());
    // The local customer can be altered.
    ASSERT_TRUE(c.locate(u"CODIGO"_s, QVariant(u"Z999"_s)));
    form().actAlterarExecute();
    EXPECT_TRUE(form().EmEdicao());
    form().actDesfazerExecute();
}

TEST_F(QuintorClientes, ExcluirSoParaClienteLocalEApagaAsCompanheiras)
{
    db::Table& c = form().ibctbDESTINAT();
    for (const QString& t : kCompanheiras) {
        exec(u"INSERT INTO "_s + t + u" (CODIGO) VALUES ('Z999')"_s);
    }
    exec(u"INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('Z999', 1, 'FULANO')"_s);
    ASSERT_TRUE(c.locate(u"CODIGO"_s, QVariant(u"0012"_s)));
    form().dsCadastroDataChange();
    EXPECT_FALSE(form().acao(u"actExcluir"_s)->isEnabled());
    ASSERT_TRUE(c.locate(u"CODIGO"_s, QVariant(u"Z999"_s)));
    form().dsCadastroDataChange();
    EXPECT_TRUE(form().acao(u"actExcluir"_s)->isEnabled());
    mensagem(u"Deseja excluir o registro?"_s, u"&Sim"_s);
    form().actExcluirExecute();
    EXPECT_EQ(conta(u"CAD_DESTINAT"_s, u"Z999"_s), 0);
    for (const QString& t : kCompanheiras + QStringList{u"CAD_DESTAUT"_s}) {
        EXPECT_EQ(conta(t, u"Z999"_s), 0) << t.toStdString();
    }
}

TEST_F(QuintorClientes, AutorizadoCujaExclusaoFoiRecusadaFicaComOMesmoNumero)
{
    exec(u"INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('Z999', 1, 'FULANO')"_s);
    exec(u"INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('Z999', 2, 'BELTRANO')"_s);
    db::Table& c = form().ibctbDESTINAT();
    ASSERT_TRUE(c.locate(u"CODIGO"_s, QVariant(u"Z999"_s)));
    form().actAlterarExecute();
    db::DataSet& a = form().autorizados();
    ASSERT_EQ(a.recordCount(), 2);
    a.last();
    mensagem(u"Confirma Exclusão do Registro ?"_s, u"&Não"_s);
    form().ExcluiAutorizado();
    EXPECT_EQ(a.recordCount(), 2);
    EXPECT_EQ(a.fieldValue(u"SEQUENCIA"_s).toInt(), 2);
    EXPECT_EQ(a.fieldValue(u"NOME"_s).toString(), u"BELTRANO"_s);
    form().IncluiAutorizado();
    EXPECT_EQ(a.fieldValue(u"SEQUENCIA"_s).toInt(), 3);
    a.fieldByName(u"NOME"_s).setValue(u"CICLANO"_s);
    a.post();
    mensagem(u"Confirma Exclusão do Registro ?"_s, u"&Sim"_s);
    form().ExcluiAutorizado();
    EXPECT_EQ(a.recordCount(), 2);
    form().actDesfazerExecute();
    EXPECT_EQ(escalar(u"SELECT NOME FROM CAD_DESTAUT WHERE CODIGO = 'Z999' AND SEQUENCIA = 2"_s).toString(), u"BELTRANO"_s);
    EXPECT_EQ(conta(u"CAD_DESTAUT"_s, u"Z999"_s), 2);
}

// Persons added, changed and deleted while a stored customer is altered are stored by Gravar
// with the customer, and only then; Desfazer (or a save that fails) leaves CAD_DESTAUT as it
// was. Z999 starts with 1 FULANO and 2 BELTRANO; the card renames 1 to FULANO DE TAL, deletes 2
// and adds CICLANO, who takes the last row's number plus one: 2 again. Another customer's person
// (0012/1) is never touched.
TEST_F(QuintorClientes, AutorizadosDeClienteAlteradoSoGravadosPeloGravar)
{
    enum class Fim { Grava, Desfaz, FalhaAoGravar };
    const struct
    {
        const char* nome;
        Fim fim;
        QStringList esperado;
    } casos[] = {{"Gravar", Fim::Grava, {u"1 FULANO DE TAL"_s, u"2 CICLANO"_s}},
                 {"Desfazer", Fim::Desfaz, {u"1 FULANO"_s, u"2 BELTRANO"_s}},
                 {"gravação que falha", Fim::FalhaAoGravar, {u"1 FULANO"_s, u"2 BELTRANO"_s}}};
    exec(u"CREATE EXCEPTION EX_TESTE_FALHA3 'falha de teste'"_s);
    exec(u"INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('0012', 1, 'DA MATRIZ')"_s);
    auto pessoas = [this](const QString& codigo) {
        QStringList lista;
        db::Query q(m_dm->IBCConnection(), u"SELECT SEQUENCIA, NOME FROM CAD_DESTAUT WHERE CODIGO = :c ORDER BY SEQUENCIA"_s);
        q.setParam(u"c"_s, codigo);
        q.open();
        for (; !q.eof(); q.next()) {
            lista << QString::number(q.field(0).value().toInt()) + u' ' + q.field(1).value().toString();
        }
        return lista;
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        exec(u"UPDATE CAD_DESTINAT SET RAZAO_SOCIAL = 'LOCAL LTDA' WHERE CODIGO = 'Z999'"_s);
        exec(u"DELETE FROM CAD_DESTAUT WHERE CODIGO = 'Z999'"_s);
        exec(u"INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('Z999', 1, 'FULANO')"_s);
        exec(u"INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('Z999', 2, 'BELTRANO')"_s);
        db::Table& c = form().ibctbDESTINAT();
        c.refresh();
        ASSERT_TRUE(c.locate(u"CODIGO"_s, QVariant(u"Z999"_s)));
        form().actAlterarExecute();
        ASSERT_EQ(c.state(), db::DataSetState::Edit);
        preenche();
        db::DataSet& a = form().autorizados();
        ASSERT_EQ(a.recordCount(), 2);
        ASSERT_TRUE(a.locate(u"SEQUENCIA"_s, QVariant(1)));
        a.edit();
        a.fieldByName(u"NOME"_s).setValue(u"FULANO DE TAL"_s);
        a.post();
        ASSERT_TRUE(a.locate(u"SEQUENCIA"_s, QVariant(2)));
        mensagem(u"Confirma Exclusão do Registro ?"_s, u"&Sim"_s);
        form().ExcluiAutorizado();
        form().IncluiAutorizado();
        EXPECT_EQ(a.fieldValue(u"SEQUENCIA"_s).toInt(), 2);
        a.fieldByName(u"NOME"_s).setValue(u"CICLANO"_s);
        a.post();
        // Nothing is stored while the card is typed.
        EXPECT_EQ(pessoas(u"Z999"_s), (QStringList{u"1 FULANO"_s, u"2 BELTRANO"_s}));
        switch (k.fim) {
        case Fim::Grava:
            form().actGravarExecute();
            EXPECT_FALSE(form().EmEdicao());
            EXPECT_EQ(form().autorizados().recordCount(), 2);
            break;
        case Fim::Desfaz:
            form().actDesfazerExecute();
            EXPECT_FALSE(form().EmEdicao());
            EXPECT_EQ(form().autorizados().recordCount(), 2);
            break;
        case Fim::FalhaAoGravar:
            // The last write of the save fails: nothing of it stays, the card keeps what was typed.
            exec(u"CREATE TRIGGER TR_TESTE_FALHA3 FOR CAD_DESTAUT BEFORE DELETE AS BEGIN EXCEPTION EX_TESTE_FALHA3; END"_s);
            mensagem(u"Não foi possível salvar as alterações !"_s);
            form().actGravarExecute();
            EXPECT_EQ(c.state(), db::DataSetState::Edit);
            {
                db::DataSet& retidos = form().autorizados();
                EXPECT_EQ(retidos.recordCount(), 2);
                ASSERT_TRUE(retidos.locate(u"SEQUENCIA"_s, QVariant(2)));
                EXPECT_EQ(retidos.fieldValue(u"NOME"_s).toString(), u"CICLANO"_s);
            }
            EXPECT_EQ(escalar(u"SELECT RAZAO_SOCIAL FROM CAD_DESTINAT WHERE CODIGO = 'Z999'"_s).toString(), u"LOCAL LTDA"_s);
            form().actDesfazerExecute();
            exec(u"DROP TRIGGER TR_TESTE_FALHA3"_s);
            break;
        }
        EXPECT_EQ(pessoas(u"Z999"_s), k.esperado);
        EXPECT_EQ(pessoas(u"0012"_s), QStringList{u"1 DA MATRIZ"_s});
    }
}

TEST_F(QuintorClientes, DesfazerDeClienteNovoNaoDeixaLinha)
{
    form().actNovoExecute();
    preenche();
    form().IncluiAutorizado();
    form().autorizados().fieldByName(u"NOME"_s).setValue(u"FULANO"_s);
    form().autorizados().post();
    // The person is held by the card until the customer is stored.
    EXPECT_EQ(conta(u"CAD_DESTAUT"_s, u"Z998"_s), 0);
    EXPECT_EQ(form().autorizados().recordCount(), 1);
    form().actDesfazerExecute();
    EXPECT_FALSE(form().EmEdicao());
    for (const QString& t : kCompanheiras + QStringList{u"CAD_DESTINAT"_s, u"CAD_DESTAUT"_s}) {
        EXPECT_EQ(conta(t, u"Z998"_s), 0) << t.toStdString();
    }
}

// Persons typed in "Relação de Autorizados" of a customer not stored yet belong to that card
// alone. Another representative's station stores its customer Z998 "OUTRO" with its person 7
// (on a connection of its own) while this card shows Z998: Alt+G stores this customer as Z997
// with its own person 1 and leaves Z998's person 7 where it is; Desfazer and closing without
// saving leave Z998 as the other station stored it. With Z998 still free it is stored there.
TEST_F(QuintorClientes, AutorizadosDeClienteNovoSaoSoDaFicha)
{
    enum class Fim { Grava, GravaCodigoLivre, Desfaz, FechaSemGravar };
    const struct
    {
        const char* nome;
        Fim fim;
    } casos[] = {{"gravar com o código tomado", Fim::Grava},
                 {"gravar com o código livre", Fim::GravaCodigoLivre},
                 {"Desfazer", Fim::Desfaz},
                 {"fechar sem gravar", Fim::FechaSemGravar}};
    db::FbConnection outra(m_dm->IBCConnection().settings());
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        form().actNovoExecute();
        ASSERT_EQ(form().ibctbDESTINAT().fieldValue(u"CODIGO"_s).toString(), u"Z998"_s);
        preenche();
        form().IncluiAutorizado();
        db::DataSet& aut = form().autorizados();
        EXPECT_EQ(aut.fieldValue(u"SEQUENCIA"_s).toInt(), 1);
        aut.fieldByName(u"NOME"_s).setValue(u"MEU AUTORIZADO"_s);
        aut.post();
        form().ibctbDESTMSG().fieldByName(u"OBSERVACOES"_s).setValue(u"MINHA"_s);
        EXPECT_EQ(conta(u"CAD_DESTAUT"_s, u"Z998"_s), 0);
        if (k.fim != Fim::GravaCodigoLivre) {
            outra.execute(u"INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE, TELEX) "
                          u"VALUES ('Z998', 'C', 'OUTRO', '0002', 'N')"_s);
            outra.execute(u"INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('Z998', 7, 'AUTORIZADO DO OUTRO')"_s);
            outra.execute(u"INSERT INTO CAD_DESTMSG (CODIGO, OBSERVACOES) VALUES ('Z998', 'DO OUTRO')"_s);
        }
        switch (k.fim) {
        case Fim::Grava:
            form().actGravarExecute();
            EXPECT_FALSE(form().EmEdicao());
            break;
        case Fim::GravaCodigoLivre:
            form().actGravarExecute();
            EXPECT_FALSE(form().EmEdicao());
            break;
        case Fim::Desfaz:
            form().actDesfazerExecute();
            EXPECT_FALSE(form().EmEdicao());
            break;
        case Fim::FechaSemGravar:
            // The window refuses to close while the card is typed; the program ending takes it.
            mensagem(u"Você precisa salvar ou desfazer alterações antes de Sair !"_s);
            EXPECT_FALSE(form().close());
            m_form.reset();
            break;
        }
        auto pessoas = [&outra](const QString& codigo) {
            QStringList lista;
            auto r = outra.select(u"SELECT SEQUENCIA, NOME FROM CAD_DESTAUT WHERE CODIGO = :c ORDER BY SEQUENCIA"_s,
                                  {{u"c"_s, codigo}});
            while (r->next()) {
                lista << QString::number(r->value(0).toInt()) + u' ' + r->value(1).toString();
            }
            return lista;
        };
        // The card's other rows (its sale message here) follow it the same way.
        auto mensagens = [&outra](const QString& codigo) {
            QStringList lista;
            auto r = outra.select(u"SELECT OBSERVACOES FROM CAD_DESTMSG WHERE CODIGO = :c"_s, {{u"c"_s, codigo}});
            while (r->next()) {
                lista << r->value(0).toString();
            }
            return lista;
        };
        EXPECT_EQ(mensagens(u"Z997"_s), k.fim == Fim::Grava ? QStringList{u"MINHA"_s} : QStringList());
        if (k.fim == Fim::GravaCodigoLivre) {
            EXPECT_EQ(pessoas(u"Z998"_s), QStringList{u"1 MEU AUTORIZADO"_s});
            EXPECT_EQ(mensagens(u"Z998"_s), QStringList{u"MINHA"_s});
        } else {
            EXPECT_EQ(mensagens(u"Z998"_s), QStringList{u"DO OUTRO"_s});
            EXPECT_EQ(pessoas(u"Z998"_s), QStringList{u"7 AUTORIZADO DO OUTRO"_s});
            EXPECT_EQ(escalar(u"SELECT RAZAO_SOCIAL FROM CAD_DESTINAT WHERE CODIGO = 'Z998'"_s).toString(), u"OUTRO"_s);
        }
        if (k.fim == Fim::Grava) {
            EXPECT_EQ(pessoas(u"Z997"_s), QStringList{u"1 MEU AUTORIZADO"_s});
            EXPECT_EQ(escalar(u"SELECT RAZAO_SOCIAL FROM CAD_DESTINAT WHERE CODIGO = 'Z997'"_s).toString(),
                      u"LOJA AZUL LTDA"_s);
        } else {
            EXPECT_TRUE(pessoas(u"Z997"_s).isEmpty());
        }
        // The next case starts from a free Z998 and Z997 again.
        for (const QString& t : kCompanheiras + QStringList{u"CAD_DESTINAT"_s, u"CAD_DESTAUT"_s}) {
            outra.execute(u"DELETE FROM "_s + t + u" WHERE CODIGO IN ('Z998', 'Z997')"_s);
        }
        if (m_form) {
            form().ibctbDESTINAT().refresh();
        }
    }
}

// Ins in "Relação de Autorizados" while a name is being typed posts that row first, as Enter
// does, and starts the next one: on a new card (held rows) and on a stored customer (its table).
TEST_F(QuintorClientes, InsComONomeSendoDigitadoGravaALinhaAntes)
{
    exec(u"INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('Z999', 1, 'FULANO')"_s);
    for (const bool novo : {true, false}) {
        SCOPED_TRACE(novo ? "cliente novo" : "cliente Z999");
        if (novo) {
            form().actNovoExecute();
        } else {
            ASSERT_TRUE(form().ibctbDESTINAT().locate(u"CODIGO"_s, QVariant(u"Z999"_s)));
            form().actAlterarExecute();
        }
        const int primeira = novo ? 1 : 2;
        form().cxpcDados->setCurrentIndex(2);
        QWidget* grade = form().grAutorizados->view();
        grade->setFocus();
        QApplication::processEvents();
        QTest::keyClick(grade, Qt::Key_Insert);
        db::DataSet& aut = form().autorizados();
        ASSERT_EQ(aut.state(), db::DataSetState::Insert);
        EXPECT_EQ(aut.fieldValue(u"SEQUENCIA"_s).toInt(), primeira);
        QTest::keyClick(grade, 'P');
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor, grade);
        QTest::keyClicks(editor, u"AULO"_s);
        QTest::keyClick(editor, Qt::Key_Insert);
        EXPECT_EQ(aut.state(), db::DataSetState::Insert);
        EXPECT_EQ(aut.fieldValue(u"SEQUENCIA"_s).toInt(), primeira + 1);
        ASSERT_TRUE(aut.locate(u"SEQUENCIA"_s, QVariant(primeira)));
        EXPECT_EQ(aut.fieldValue(u"NOME"_s).toString(), u"PAULO"_s);
        form().actDesfazerExecute();
    }
}

TEST_F(QuintorClientes, CnpjInvalidoAoSairELimpo)
{
    form().actNovoExecute();
    db::Table& c = form().ibctbDESTINAT();
    c.fieldByName(u"CGC"_s).setValue(u"11.222.333/0001-82"_s);
    mensagem(u"CNPJ Inválido !"_s);
    form().cxdbmask_CGCExit();
    EXPECT_TRUE(c.fieldValue(u"CGC"_s).toString().isEmpty());
    // The save's check 6 without a UF: the city is asked first, then the IE is checked for it.
    preenche();
    c.fieldByName(u"UF"_s).setValue(QString());
    c.fieldByName(u"CIDADE"_s).setValue(QString());
    c.fieldByName(u"IE"_s).setValue(u"123"_s);
    mensagem(u"Informe a Cidade !"_s);
    m_script.expect(u"frmPesquisaCidades"_s).run([](QDialog& d) { d.accept(); });
    mensagem(u"Inscrião Estadual Inválida !"_s);
    form().actGravarExecute();
    EXPECT_EQ(c.fieldValue(u"CIDADE"_s).toString(), u"SAO PAULO"_s);
    EXPECT_EQ(c.fieldValue(u"UF"_s).toString(), u"SP"_s);
    EXPECT_TRUE(c.fieldValue(u"IE"_s).toString().isEmpty());
    EXPECT_EQ(c.state(), db::DataSetState::Insert);
    form().actDesfazerExecute();
}

// Alt+G with the cursor still in a field: that field's check runs as leaving it would, and the
// save's own checks run for every field; nothing refused is stored.
TEST_F(QuintorClientes, AltGComOCursorNumCampoRodaAsChecagensDeTodos)
{
    struct Caso
    {
        const char* nome;
        const char* tipo;       // TIPO_PESSOA
        const char* cgc;        // already on the card
        const char* coluna;     // the column whose editor holds the cursor
        const char* digitado;   // typed there ("" nothing)
        const char* mensagem;   // "" when stored
        const char* foco;       // the column whose editor then holds the cursor ("" not checked)
        db::DataSetState estado;
        const char* codigoFinal;   // on the card afterwards
    };
    using S = db::DataSetState;
    const Caso casos[] = {
        {"CNPJ válido", "JURIDICA", "", "CGC", "11222333000181", "", "CGC", S::Browse, "Z998"},
        {"CPF com dígito errado", "FISICA", "", "CGC", "11144477736", "CPF Inválido !", "CGC", S::Insert, "Z998"},
        {"CPF de uns", "FISICA", "", "CGC", "11111111111", "CPF Inválido !", "CGC", S::Insert, "Z998"},
        {"CNPJ de zeros", "JURIDICA", "", "CGC", "00000000000000", "CNPJ Inválido !", "CGC", S::Insert, "Z998"},
        {"IE inválida para SP", "JURIDICA", "11.222.333/0001-81", "IE", "110042490115", "Inscrião Estadual Inválida !",
         "IE", S::Insert, "Z998"},
        {"CPF de uns com o cursor noutro campo", "FISICA", "111.111.111-11", "RAZAO_SOCIAL", "", "CPF Inválido !", "CGC",
         S::Insert, "Z998"},
        // The code of a customer already registered brings it up instead; nothing is stored.
        {"código 12 de cliente existente", "JURIDICA", "11.222.333/0001-81", "CODIGO", "12", "", "", S::Edit, "0012"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const int antes = escalar(u"SELECT COUNT(*) FROM CAD_DESTINAT"_s).toInt();
        form().actNovoExecute();
        db::Table& c = form().ibctbDESTINAT();
        preenche();
        const QString tipo = QString::fromLatin1(k.tipo);
        c.fieldByName(u"TIPO_PESSOA"_s).setValue(tipo);
        form().TipoPessoaChange(tipo);
        c.fieldByName(u"CGC"_s).setValue(QString::fromUtf8(k.cgc));
        if (tipo == u"FISICA"_s) {
            c.fieldByName(u"IE"_s).setValue(u"ISENTO"_s);
        }
        QWidget* campo = form().editor(QString::fromLatin1(k.coluna));
        ASSERT_NE(campo, nullptr);
        QApplication::setActiveWindow(&form());
        campo->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), campo);
        if (auto* linha = qobject_cast<QLineEdit*>(campo)) {
            if (*k.digitado != '\0') {
                linha->selectAll();
                QTest::keyClick(linha, Qt::Key_Delete);
                linha->setCursorPosition(0);
                QTest::keyClicks(linha, QString::fromUtf8(k.digitado));
            }
        }
        if (*k.mensagem != '\0') {
            mensagem(QString::fromUtf8(k.mensagem));
        }
        QTest::keyClick(campo, Qt::Key_G, Qt::AltModifier);
        QApplication::processEvents();
        // The message gone, the window is the active one again (the offscreen platform does not
        // give the activation back by itself): the control the form left focused takes the keys.
        QApplication::setActiveWindow(&form());
        QApplication::processEvents();
        EXPECT_FALSE(m_script.hasSteps()) << "a mensagem não apareceu";
        EXPECT_EQ(c.state(), k.estado);
        EXPECT_EQ(c.fieldValue(u"CODIGO"_s).toString(), QString::fromLatin1(k.codigoFinal));
        if (*k.foco != '\0') {
            EXPECT_EQ(QApplication::focusWidget(), form().editor(QString::fromLatin1(k.foco)));
        }
        const bool gravou = k.estado == S::Browse;
        EXPECT_EQ(escalar(u"SELECT COUNT(*) FROM CAD_DESTINAT"_s).toInt(), antes + (gravou ? 1 : 0));
        EXPECT_EQ(conta(u"CAD_DESTINAT"_s, u"12"_s), 0);
        if (gravou) {
            for (const QString& t : kCompanheiras + QStringList{u"CAD_DESTINAT"_s}) {
                exec(u"DELETE FROM "_s + t + u" WHERE CODIGO = 'Z998'"_s);
            }
            form().ibctbDESTINAT().refresh();
        } else {
            form().actDesfazerExecute();
        }
    }
}

} // namespace

namespace {

// The cursor left the code or the CPF/CNPJ field for another window and came back into another
// field of the card (as a click there does): Gravar settles what was typed there all the same.
// With UTILIZA_CGC_CLIENTE "S", another customer's document brings that customer up.
TEST_F(QuintorClientes, CampoDeixadoParaOutraJanelaAcertadoAoGravar)
{
    exec(u"INSERT INTO CAD_P_DEST (CLIENTE_INICIAL, CLIENTE_FINAL, REUTILIZA_COD, UTILIZA_CGC_CLIENTE) VALUES ('0001', 'Z999', 'N', 'S')"_s);
    struct Caso
    {
        const char* nome;
        const char* coluna;
        const char* digitado;
    };
    const Caso casos[] = {
        {"código de cliente existente", "CODIGO", "12"},
        {"CNPJ de outro cliente", "CGC", "11444777000161"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const int antes = escalar(u"SELECT COUNT(*) FROM CAD_DESTINAT"_s).toInt();
        form().actNovoExecute();
        db::Table& c = form().ibctbDESTINAT();
        preenche();
        QWidget* campo = form().editor(QString::fromLatin1(k.coluna));
        auto* linha = qobject_cast<QLineEdit*>(campo);
        ASSERT_NE(linha, nullptr);
        campo->setFocus();
        QApplication::processEvents();
        linha->selectAll();
        QTest::keyClick(linha, Qt::Key_Delete);
        linha->setCursorPosition(0);
        QTest::keyClicks(linha, QString::fromLatin1(k.digitado));
        QLineEdit fora;
        fora.show();
        QApplication::setActiveWindow(&fora);
        fora.setFocus();
        QApplication::processEvents();
        // Taken while the window is not the active one: no field is left inside it.
        QWidget* razao = form().editor(u"RAZAO_SOCIAL"_s);
        razao->setFocus();
        QApplication::setActiveWindow(&form());
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), razao);
        QTest::keyClick(razao, Qt::Key_G, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_EQ(escalar(u"SELECT COUNT(*) FROM CAD_DESTINAT"_s).toInt(), antes);
        EXPECT_EQ(conta(u"CAD_DESTINAT"_s, u"12"_s), 0);
        EXPECT_EQ(c.state(), db::DataSetState::Edit);
        EXPECT_EQ(c.fieldValue(u"CODIGO"_s).toString(), u"0012"_s);
        form().actDesfazerExecute();
    }
}

} // namespace

namespace {

// A code shorter than four characters is padded with zeros: a number on its left, a code that
// begins with a letter after the letter, so that it stays a letter followed by three digits.
TEST_F(QuintorClientes, CodigoCurtoCompletadoMantendoALetraNaFrente)
{
    struct Caso
    {
        const char* digitado;
        const char* codigo;
    };
    for (const Caso& k : {Caso{"A1", "A001"}, Caso{"b", "B000"}, Caso{"C12", "C012"}, Caso{"777", "0777"}}) {
        SCOPED_TRACE(k.digitado);
        form().actNovoExecute();
        db::Table& c = form().ibctbDESTINAT();
        QWidget* codigo = form().editor(u"CODIGO"_s);
        auto* linha = qobject_cast<QLineEdit*>(codigo);
        ASSERT_NE(linha, nullptr);
        codigo->setFocus();
        QApplication::processEvents();
        linha->selectAll();
        QTest::keyClick(linha, Qt::Key_Delete);
        QTest::keyClicks(linha, QString::fromUtf8(k.digitado));
        form().editor(u"RAZAO_SOCIAL"_s)->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(c.state(), db::DataSetState::Insert);
        EXPECT_EQ(c.fieldValue(u"CODIGO"_s).toString(), QString::fromUtf8(k.codigo));
        form().actDesfazerExecute();
    }
}

// Every numeric entry of the customer card declares what it holds: the distance and the counts
// of days and delays whole numbers, the permitted discount a rate, the rest money. "-1" is refused
// with the message and the entry put back, a further place is not taken. Regression: "Km Frete",
// "Máximo Dias de Atraso", "Maior Atraso (dias)" and "Número de Atrasos" took -1.
TEST_F(QuintorClientes, CaminhadaDasEntradasNumericas)
{
    form().actNovoExecute();
    testsupport::CaminhadaNumerica caminhada;
    const auto campos = caminhada.caminha(form());
    SCOPED_TRACE(testsupport::tabela(campos));
    testsupport::confereCampos(campos, u"Clientes"_s);
    const std::vector<std::pair<QString, int>> esperado = {
        {u"ed_KM_FRETE"_s, 0},           {u"ed_TAXA_DESCONTO_PERMITIDO"_s, 4}, {u"ed_VALOR_DA_PRIMEIRA_COMPRA"_s, 2},
        {u"ed_VALOR_DA_ULTIMA_COMPRA"_s, 2}, {u"ed_MAIOR_FATURA"_s, 2},          {u"ed_LIMITE_DE_CREDITO"_s, 2},
        {u"ed_MAXIMO_DIAS_ATRASO"_s, 0}, {u"ed_MAIOR_ATRASO"_s, 0},           {u"ed_VALOR_DO_MAIOR_ATRASO"_s, 2},
        {u"ed_NUMERO_DE_ATRASOS"_s, 0},  {u"ed_RENDA_FATURAMENTO"_s, 2}};
    EXPECT_EQ(testsupport::casasPorCampo(campos), testsupport::ordenados(esperado));
    form().actDesfazerExecute();
}

} // namespace
