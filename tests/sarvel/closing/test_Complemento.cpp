/*
 * Drives the sale-closing dialogs through m_script, which answers message boxes and runs code
 * inside dialogs as they open. TFComplemento edits one instalment's cheque band, bank, issuer, due
 * date and value. TfrmTransporte sets freight and carrier, TFEntrada asks for a value, and
 * TFTotalizaCupom calls the complement once ligaChamadasFechamento has hooked it in. Each fixture
 * writes sale 000001 with criaVenda and opens FaturaV or the header, then reads the bound fields
 * or queries N_VENDAS and N_CHEQREC. Fixtures that hook the closing reset the global
 * chamadasFechamento in TearDown, so later tests start unhooked.
 */
#include "VendaFixture.h"

#include "sarvel/closing/LigaFechamento.h"
#include "sarvel/closing/U_CPP002.h"
#include "sarvel/closing/U_CPP010.h"
#include "sarvel/closing/UEntrada.h"
#include "support/CamposNumericos.h"
#include "sarvel/closing/uTransporte.h"
#include "sarvel/closing/uConsultaVeiculo.h"
#include "sarvel/core/U_CPR001.h"

#include "platform/db/MemTable.h"
#include "platform/db/Table.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBTextEdit.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;
using namespace sarveltest;

// The cheque band in the form it is stored. Typing just its digits, with no separators, stores
// this same text.
const QString kBanda = u"<34112341<0180001235>200000567891:"_s;
// The issuer's document as stored in CDPESSOA. It is looked up by the CPF field and filled in from
// the band.
const QString kCpfEmitente = u"529.982.247-25"_s;

// The sale 000001 of client 0002 issued on 15/03/2021, and its instalments under the complement.
class Complemento : public sarveltest::VendaMotorTest
{
protected:
    // Order matters. The base SetUp gives m_dm and the session, then the sale is written, issuers
    // of bank 341 are removed, and FaturaV is opened before the form is built on it. Removing the
    // issuers means emitentes() starts at 0 and only emitente() adds a row.
    void SetUp() override
    {
        VendaTest::SetUp();
        QVariantMap c = cabecalho();
        c[u"Data de Emissao"_s] = QDate(2021, 3, 15);
        c[u"Forma de Pagamento"_s] = u"CH"_s;
        c[u"CGC"_s] = u"11.222.333/0001-81"_s;
        c[u"Razao Social"_s] = u"CLIENTE TESTE LTDA"_s;
        c[u"Cidade"_s] = u"CAMPINAS"_s;
        c[u"UF"_s] = u"SP"_s;
        criaVenda(c, {LinhaVenda{.item = 1, .total = 100}});
        executa(u"DELETE FROM N_CHEQREC.CDPESSOA WHERE \"Codigo_Banco\" = '341'"_s);
        m_dm->FaturaV->open();
        m_form = std::make_unique<sarvel::TFComplemento>();
    }

    void TearDown() override
    {
        // The form is destroyed before the base teardown, the reverse of SetUp's order.
        m_form.reset();
        VendaTest::TearDown();
    }

    // A new instalment of form `forma`, the dialog shown over it.
    void novaParcela(const QString& forma)
    {
        db::Table& v = *m_dm->FaturaV;
        // The instalment is appended and left unsaved, so the dialog edits the current FaturaV
        // row.
        v.append();
        v.fieldByName(u"Numero da OF"_s).setAsString(u"000001"_s);
        v.fieldByName(u"Sequencia"_s).setAsString(u"01"_s);
        v.fieldByName(u"Data"_s).setAsDate(QDate(2021, 4, 14));
        v.fieldByName(u"Valor"_s).setAsFloat(100);
        v.fieldByName(u"Forma de Pagamento"_s).setAsString(forma);
        // Records the starting form of payment. CancelarVoltaAFormaInicial shows that Cancel puts
        // this value back.
        m_form->setEstado_Inicial(forma);
        m_form->show();
    }

    void emitente()
    {
        // An issuer whose bank, agency and account match what the band yields, so reading the band
        // also fills in document, holder, city and state.
        insere(u"N_CHEQREC.CDPESSOA"_s, {{u"Codigo_Banco"_s, u"341"_s},
                                         {u"Agencia"_s, u"1234"_s},
                                         {u"Numero_Conta"_s, u"0000056789"_s},
                                         {u"CPF"_s, kCpfEmitente},
                                         {u"Titular_Cheque"_s, u"JOSE D'AVILA"_s},
                                         {u"Cidade"_s, u"SUMARÉ"_s},
                                         {u"UF"_s, u"SP"_s}});
    }

    QString campo(const char* nome) const { return m_dm->FaturaV->fieldByName(QString::fromUtf8(nome)).asString(); }
    template <class W = QWidget> W* w(const char* nome) const { return m_form->findChild<W*>(QString::fromLatin1(nome)); }

    int emitentes(const QString& banco = u"341"_s)
    {
        auto r = m_dm->sessao().select(u"SELECT COUNT(*) FROM N_CHEQREC.CDPESSOA WHERE \"Codigo_Banco\" = :b"_s,
                                       {{u"b"_s, banco}});
        // −1 means the count query returned no row at all, which tells a failed query apart from
        // zero issuers.
        return r->next() ? r->value(0).toInt() : -1;
    }

    std::unique_ptr<sarvel::TFComplemento> m_form;
};

TEST_P(Complemento, BandaDigitadaPreencheBancoContaEEmitente)
{
    emitente();
    novaParcela(u"CH"_s);
    // The separated and the digits-only forms must both end as the same stored band and fill the
    // same eleven fields.
    for (const QString& digitado : {kBanda, u"341123410180001235200000567891"_s}) {
        w<QLineEdit>("cxdbedtCodigo_CMC7")->setText(digitado);
        EXPECT_TRUE(m_form->cxdbedtCodigo_CMC7Exit());
        EXPECT_EQ(campo("Codigo CMC7"), kBanda);
        EXPECT_EQ(campo("Codigo_Banco"), u"341"_s);
        EXPECT_EQ(campo("Nome_Banco"), u"ITAU UNIBANCO"_s);
        EXPECT_EQ(campo("Agencia"), u"1234"_s);
        EXPECT_EQ(campo("Numero_Conta"), u"0000056789"_s);
        EXPECT_EQ(campo("Numero_Cheque"), u"000123"_s);
        EXPECT_EQ(campo("CPF"), kCpfEmitente);
        EXPECT_EQ(campo("Titular_Cheque"), u"JOSE D'AVILA"_s);
        EXPECT_EQ(campo("Cidade"), u"SUMARÉ"_s);
        EXPECT_EQ(campo("UF"), u"SP"_s);
        EXPECT_EQ(campo("Tipo_Emitente"), u"TERCEIRO"_s);
    }
}

TEST_P(Complemento, BandaComDigitoTrocadoLimpaOsNoveCampos)
{
    emitente();
    novaParcela(u"CH"_s);
    w<QLineEdit>("cxdbedtCodigo_CMC7")->setText(kBanda);
    ASSERT_TRUE(m_form->cxdbedtCodigo_CMC7Exit());
    // One digit differs from kBanda. The check-digit message comes first, then the invalid-band
    // message, and every field the band had filled is emptied.
    w<QLineEdit>("cxdbedtCodigo_CMC7")->setText(u"<34112341<0180001245>200000567891:"_s);
    m_script.expect(u"Mensagens"_s, u"Dígito verificador da compensação, número do cheque e tipo (DV2) não confere."_s)
        .press(u"&Ok"_s);
    EXPECT_FALSE(m_form->cxdbedtCodigo_CMC7Exit());
    EXPECT_TRUE(mostradas().last().startsWith(u"Código de Barras do Cheque (Cód. CMC7) inválido!"_s));
    for (const char* c : {"Codigo_Banco", "Numero_Cheque", "Agencia", "Numero_Conta", "Tipo_Emitente", "CPF",
                          "Titular_Cheque", "Cidade", "UF"}) {
        EXPECT_TRUE(campo(c).isEmpty()) << c;
    }
}

TEST_P(Complemento, BandaDeBancoDesconhecido)
{
    // With the bank row gone, the band itself is fine but no bank can be named.
    executa(u"DELETE FROM N_CHEQREC.BANCO WHERE \"Codigo_Banco\" = '341'"_s);
    novaParcela(u"CH"_s);
    w<QLineEdit>("cxdbedtCodigo_CMC7")->setText(kBanda);
    esperaMensagem(u"Banco não encontrado!"_s);
    EXPECT_FALSE(m_form->cxdbedtCodigo_CMC7Exit());
    EXPECT_TRUE(campo("Codigo_Banco").isEmpty());
}

TEST_P(Complemento, CodigoDeBanco1ViraOBancoDoBrasil)
{
    novaParcela(u"CH"_s);
    auto* banco = w<ui::DBTextEdit>("cxDBedtCodigoBco");
    banco->setFocus();
    // The typed "1" is padded to "001" and named, and Return moves focus on to the bank lookup
    // combo. An unknown code such as 999 clears the field after the message.
    banco->setText(u"1"_s);
    QTest::keyClick(banco, Qt::Key_Return);
    EXPECT_EQ(campo("Codigo_Banco"), u"001"_s);
    EXPECT_EQ(campo("Nome_Banco"), u"BANCO DO BRASIL"_s);
    EXPECT_EQ(m_form->focusWidget(), w("cxDBLookupComboBoxBanco"));
    banco->setFocus();
    banco->setText(u"999"_s);
    esperaMensagem(u"Banco não encontrado!"_s);
    QTest::keyClick(banco, Qt::Key_Return);
    EXPECT_TRUE(campo("Codigo_Banco").isEmpty());
}

TEST_P(Complemento, ChequeParaDinheiroEsvaziaOChequeEDesligaOsDias)
{
    emitente();
    novaParcela(u"CH"_s);
    w<QLineEdit>("cxdbedtCodigo_CMC7")->setText(kBanda);
    ASSERT_TRUE(m_form->cxdbedtCodigo_CMC7Exit());
    ASSERT_EQ(campo("Tipo_Emitente"), u"TERCEIRO"_s);
    // Switching to cash empties all ten cheque fields, disables the days spinner and hides the
    // cheque group.
    m_dm->FaturaV->fieldByName(u"Forma de Pagamento"_s).setAsString(u"DN"_s);
    for (const char* c : {"Codigo_Banco", "Nome_Banco", "Agencia", "Numero_Conta", "Numero_Cheque", "CPF",
                          "Tipo_Emitente", "Titular_Cheque", "Cidade", "UF"}) {
        EXPECT_TRUE(campo(c).isEmpty()) << c;
    }
    EXPECT_FALSE(w("cxDBSpinEdit1")->isEnabled());
    EXPECT_FALSE(w("grpCheque")->isVisible());
}

TEST_P(Complemento, ChequeNovoTomaACidadeDaEmpresa)
{
    novaParcela(u"CH"_s);
    // With no INI setting, a new cheque takes the city and state of the company.
    EXPECT_FALSE(campo("Cidade").isEmpty());
    EXPECT_EQ(campo("UF"), u"SP"_s);
}

TEST_P(Complemento, ChequeNovoTomaACidadePadraoDaInstalacao)
{
    // The installation INI keys override the company's city and state for new cheques.
    sarvel::GravaIni(u"INSTALACAO"_s, u"CIDADE_CHEQUE"_s, u"HORTOLANDIA"_s);
    sarvel::GravaIni(u"INSTALACAO"_s, u"UF_CHEQUE"_s, u"MG"_s);
    novaParcela(u"CH"_s);
    EXPECT_EQ(campo("Cidade"), u"HORTOLANDIA"_s);
    EXPECT_EQ(campo("UF"), u"MG"_s);
}

TEST_P(Complemento, VencimentoNaDataDaVendaPassaUmDiaAntesNao)
{
    novaParcela(u"DN"_s);
    // A due date one day before the sale is refused, and the dialog stays open. The sale's own
    // date is accepted.
    m_dm->FaturaV->fieldByName(u"Data"_s).setAsDate(QDate(2021, 3, 14));
    esperaMensagem(u"Data de vencimento menor que a data da Venda"_s);
    m_form->cxbtnOkClick();
    EXPECT_TRUE(m_form->isVisible());
    m_dm->FaturaV->fieldByName(u"Data"_s).setAsDate(QDate(2021, 3, 15));
    m_form->cxbtnOkClick();
    EXPECT_EQ(m_form->result(), QDialog::Accepted);
}

TEST_P(Complemento, EmitenteGravadoUmaVezSemCidadeDesconhecida)
{
    novaParcela(u"CH"_s);
    db::Table& v = *m_dm->FaturaV;
    v.fieldByName(u"Codigo_Banco"_s).setAsString(u"341"_s);
    v.fieldByName(u"Agencia"_s).setAsString(u"1234"_s);
    m_form->cxbtnOkClick();
    EXPECT_EQ(emitentes(), 0);   // no account: nothing written
    m_form->show();
    v.fieldByName(u"Codigo_Banco"_s).setAsString(u"341"_s);
    v.fieldByName(u"Agencia"_s).setAsString(u"1234"_s);
    v.fieldByName(u"Numero_Conta"_s).setAsString(u"0000056789"_s);
    v.fieldByName(u"Titular_Cheque"_s).setAsString(u"JOSE D'AVILA"_s);
    v.fieldByName(u"Cidade"_s).setAsString(u"LUGAR NENHUM"_s);
    v.fieldByName(u"UF"_s).setAsString(u"SP"_s);
    // A second OK with the same bank, agency and account does not add a second issuer. A city that
    // is not known is stored empty, together with its state.
    m_form->cxbtnOkClick();
    m_form->show();
    m_form->cxbtnOkClick();
    EXPECT_EQ(emitentes(), 1);
    auto r = m_dm->sessao().select(
        u"SELECT \"Titular_Cheque\", \"Cidade\", \"UF\" FROM N_CHEQREC.CDPESSOA WHERE \"Codigo_Banco\" = '341'"_s);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).toString(), u"JOSE D'AVILA"_s);
    EXPECT_TRUE(r->value(1).toString().isEmpty());
    EXPECT_TRUE(r->value(2).toString().isEmpty());
}

TEST_P(Complemento, CancelarVoltaAFormaInicial)
{
    novaParcela(u"CH"_s);
    // A form with no cheque hides the cheque group. Cancel restores the form that
    // setEstado_Inicial recorded and rejects the dialog.
    m_dm->FaturaV->fieldByName(u"Forma de Pagamento"_s).setAsString(u"CT"_s);
    EXPECT_TRUE(w("grpCheque")->isHidden());
    m_form->cxbtnCancelClick();
    EXPECT_EQ(campo("Forma de Pagamento"), u"CH"_s);
    EXPECT_EQ(m_form->result(), QDialog::Rejected);
}

TEST_P(Complemento, CpfInvalidoLimpaEValidoAchaOEmitente)
{
    emitente();
    novaParcela(u"CH"_s);
    auto* cpf = w<ui::DBMaskEdit>("cxDBMaskEditCPF");
    // The mask is set again before each setText. An invalid document is cleared after the message,
    // while a valid one fills the holder from CDPESSOA.
    cpf->setEditMask(u"999.999.999-99"_s);
    cpf->setText(u"111.222.333-44"_s);
    esperaMensagem(u"CPF"_s);
    EXPECT_FALSE(m_form->cxDBMaskEditCPFExit());
    EXPECT_TRUE(campo("CPF").isEmpty());
    cpf->setEditMask(u"999.999.999-99"_s);
    cpf->setText(kCpfEmitente);
    EXPECT_TRUE(m_form->cxDBMaskEditCPFExit());
    EXPECT_EQ(campo("CPF"), kCpfEmitente);
    EXPECT_EQ(campo("Titular_Cheque"), u"JOSE D'AVILA"_s);
    // The issuer's document against the sale's client: another person.
    EXPECT_EQ(campo("Tipo_Emitente"), u"TERCEIRO"_s);
}

// --- Transport ---------------------------------------------------------------------------------

class Transporte : public sarveltest::VendaMotorTest
{
protected:
    // The client sits 38 km away. The header carries the note total and the freight flag, which
    // defaults to ":".
    void abre(double total, const QString& freteIncluso = u":"_s)
    {
        executa(u"UPDATE N_CADASTRO.DESTINAT SET \"Km Frete\" = 38 WHERE \"Codigo\" = '0002'"_s);
        QVariantMap c = cabecalho();
        c[u"Valor Nota Fiscal"_s] = total;
        c[u"Frete Incluso na Nota"_s] = freteIncluso;
        criaVenda(c, {LinhaVenda{.item = 1, .total = total}});
    }
};

TEST_P(Transporte, TabelaPelaFaixaDeDistancia)
{
    executa(u"UPDATE N_CADASTRO.DESTINAT SET \"Km Frete\" = 38 WHERE \"Codigo\" = '0002'"_s);
    // At 38 km the table gives a rate of 2,90% and a minimum of 30,00.
    sarvel::TFreteCliente f = sarvel::FreteDoCliente(u"0002"_s);
    EXPECT_DOUBLE_EQ(f.Km, 38);
    EXPECT_DOUBLE_EQ(f.Taxa, 2.90);
    EXPECT_EQ(f.Minimo, R("30.00"));
    // Between two rows: the row below the distance.
    executa(u"DELETE FROM N_VENDAS.TABFRETE WHERE \"KM INICIAL\" > 30"_s);
    f = sarvel::FreteDoCliente(u"0002"_s);
    EXPECT_DOUBLE_EQ(f.Taxa, 2.50);
    EXPECT_EQ(f.Minimo, R("30.00"));
    // No client row: distance 0.
    f = sarvel::FreteDoCliente(u"9999"_s);
    EXPECT_DOUBLE_EQ(f.Km, 0);
    EXPECT_DOUBLE_EQ(f.Taxa, 1.0);
    // 5% of 1000 is 50. Below the 80 minimum the minimum is applied, and above the 30 minimum the
    // 50 stands.
    EXPECT_EQ(sarvel::FreteAplicado(R("1000.00"), 5, R("80.00")), R("80.00"));
    EXPECT_EQ(sarvel::FreteAplicado(R("1000.00"), 5, R("30.00")), R("50.00"));
}

TEST_P(Transporte, Exemplo2AplicarEFecharGravaNoCabecalho)
{
    // 1000 × 2,90% = 29,00 is under the 30,00 minimum, so 30,00 is used, while 2000 × 2,90% =
    // 58,00.
    for (const auto& [total, frete] : {std::pair{1000.0, "30.00"}, std::pair{2000.0, "58.00"}}) {
        abre(total);
        {
            sarvel::TfrmTransporte t;
            t.show();
            db::MemTable& f = t.cdsFrete();
            EXPECT_DOUBLE_EQ(f.fieldByName(u"Aliquota_BCFrete_Nota"_s).asFloat(), 2.90);
            EXPECT_DOUBLE_EQ(f.fieldByName(u"Valor_Minimo_Frete"_s).asFloat(), 30.0);
            EXPECT_DOUBLE_EQ(f.fieldByName(u"Km_Frete"_s).asFloat(), 38.0);
            auto* soma = t.findChild<QComboBox*>(u"cbFrete_Incluso_na_Nota"_s);
            soma->setCurrentIndex(0);
            // setCurrentIndex does not emit activated in Qt, so the signal is raised by hand, as a
            // user's choice would raise it.
            emit soma->activated(0);
            t.edtAliquota_BCFrete_NotaExit();
            EXPECT_EQ(text::Currency(f.fieldByName(u"Valor_do_Frete"_s).asFloat()), R(frete));
            // Even through the button named cxBtnCancela, the dialog leaves the flag "+", the rate
            // and the freight written in the header.
            t.findChild<QPushButton*>(u"cxBtnCancela"_s)->click();
        }
        EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Frete Incluso na Nota"_s).asString(), u"+"_s);
        EXPECT_DOUBLE_EQ(m_dm->FaturaC->fieldByName(u"Aliquota BCFrete Nota"_s).asFloat(), 2.90);
        EXPECT_EQ(cab(u"Valor do Frete"_s), R(frete));
        // The header edit is cancelled and the rows are removed, so the next total starts from a
        // fresh sale 000001.
        m_dm->FaturaC->cancel();
        executa(u"DELETE FROM N_VENDAS.FATURAI"_s);
        executa(u"DELETE FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = '000001'"_s);
    }
}

TEST_P(Transporte, SomaNaNotaSemValorGravaDoisPontos)
{
    abre(1000, u"S"_s);
    {
        sarvel::TfrmTransporte t;
        t.show();
        EXPECT_EQ(t.cdsFrete().fieldByName(u"Frete_Incluso_na_Nota"_s).asString(), u"S"_s);
        // Asking to add freight with a zero rate and a zero value stores the flag as ":" and the
        // freight as 0,00.
        t.cdsFrete().fieldByName(u"Aliquota_BCFrete_Nota"_s).setAsFloat(0);
        t.cdsFrete().fieldByName(u"Valor_do_Frete"_s).setAsFloat(0);
        t.reject();
    }
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Frete Incluso na Nota"_s).asString(), u":"_s);
    EXPECT_EQ(cab(u"Valor do Frete"_s), R("0.00"));
}

TEST_P(Transporte, CabecalhoPresoEmOutraEstacaoDizQueOFreteNaoFoiGravado)
{
    abre(1000);
    db::Table& c = *m_dm->FaturaC;
    // This station locks the header while a second session edits the same row. Saving then fails,
    // the message is shown, the header is left out of edit mode, and the flag and freight stay
    // untouched.
    ASSERT_TRUE(m_dm->LockRecord(c, sarvel::TTipoNaveg::tnSalvar, false));
    auto outra = outraEstacao();
    db::Table cabOutra(*outra, u"N_VENDAS.FATURAC"_s);
    cabOutra.open();
    ASSERT_TRUE(cabOutra.locate(u"Numero da OF"_s, u"000001"_s));
    cabOutra.edit();
    {
        sarvel::TfrmTransporte t;
        t.show();
        t.cdsFrete().fieldByName(u"Frete_Incluso_na_Nota"_s).setAsString(u"S"_s);
        t.cdsFrete().fieldByName(u"Valor_do_Frete"_s).setAsFloat(45);
        m_script.expect(u"Mensagens"_s, u"O frete não foi gravado na venda 000001.\nA venda está em uso por outra estação."_s)
            .press(u"&Ok"_s);
        t.reject();
    }
    // Releases the other session's edit only after the dialog has closed.
    cabOutra.cancel();
    EXPECT_FALSE(c.isEditing());
    EXPECT_EQ(c.fieldByName(u"Frete Incluso na Nota"_s).asString(), u":"_s);
    EXPECT_EQ(cab(u"Valor do Frete"_s), text::Currency());
}

TEST_P(Transporte, TransportadoraEVeiculoPreenchemOCabecalho)
{
    abre(1000);
    sarvel::TfrmTransporte t;
    t.show();
    db::Table& c = *m_dm->FaturaC;
    c.fieldByName(u"Codigo da Transportadora"_s).setAsString(u"0002"_s);
    // Setting the carrier code fills the carrier's legal name in the header.
    EXPECT_EQ(c.fieldByName(u"Razao Social Transport"_s).asString(), u"RODOCAMP TRANSPORTES RODOVIARIOS LTDA"_s);
    // F1 on the plate: the query's vehicle 002 with its plate and state.
    m_script.expect(u"frmConsultaVeiculo"_s).run([](QDialog& d) {
        auto& q = static_cast<sarvel::TfrmConsultaVeiculo&>(d);
        // The vehicle is made the current row before OK, so OK takes vehicle 002.
        ASSERT_TRUE(sarvel::DM_Cupom->Veiculos->locate(u"Codigo do Veiculo"_s, u"002"_s));
        q.cxBtnOkClick();
    });
    t.ConsultaVeiculo();
    EXPECT_EQ(c.fieldByName(u"Codigo do Veiculo"_s).asString(), u"002"_s);
    EXPECT_EQ(c.fieldByName(u"Placa do Veiculo"_s).asString(), u"GKA7B19"_s);
    EXPECT_EQ(c.fieldByName(u"UF Veiculo"_s).asString(), u"SP"_s);
    t.reject();
}

} // namespace

namespace {

// The closing screen's Ins with the complement of the program: the cheque typed by its band is
// posted as the sale's instalment.
class ComplementoNoFechamento : public sarveltest::VendaMotorTest
{
protected:
    void TearDown() override
    {
        // Unhooks the complement from the global closing hooks so they do not outlive this test's
        // dialog.
        sarvel::chamadasFechamento() = sarvel::ChamadasFechamento();
        VendaTest::TearDown();
    }
};

TEST_P(ComplementoNoFechamento, InsComBandaGravaAParcela)
{
    // Credit limit checks are turned off so the closing screen asks nothing else.
    sarvel::Param.Utiliza_Limite_Credito = u"N"_s;
    QVariantMap c = cabecalho();
    c[u"Data de Emissao"_s] = QDate(2021, 3, 15);
    c[u"Forma de Pagamento"_s] = u"DN"_s;
    c[u"Valor Nota Fiscal"_s] = 100.0;
    criaVenda(c, {LinhaVenda{.item = 1, .total = 100}});
    m_dm->FaturaV->open();
    sarvel::TFComplemento complemento;
    sarvel::ligaChamadasFechamento(complemento);
    sarvel::TFTotalizaCupom tela;
    tela.show();
    // Runs when actNovoVencimento opens the complement. It sets 30 days, the value and the cheque
    // form, then types the band digits and confirms.
    m_script.expect(u"FComplemento"_s).run([](QDialog& d) {
        db::Table& v = *sarvel::DM_Cupom->FaturaV;
        v.fieldByName(u"Numero de Dias"_s).setAsInteger(30);
        v.fieldByName(u"Valor"_s).setAsFloat(100);
        v.fieldByName(u"Forma de Pagamento"_s).setAsString(u"CH"_s);
        auto& k = static_cast<sarvel::TFComplemento&>(d);
        d.findChild<QLineEdit*>(u"cxdbedtCodigo_CMC7"_s)->setText(u"341123410180001235200000567891"_s);
        ASSERT_TRUE(k.cxdbedtCodigo_CMC7Exit());
        k.cxbtnOkClick();
    });
    tela.acao(u"actNovoVencimento"_s)->trigger();
    auto r = m_dm->sessao().select(u"SELECT \"Forma de Pagamento\", \"Data\", \"Numero_Cheque\", \"Codigo CMC7\" "
                                   "FROM N_VENDAS.FATURAV WHERE \"Numero da OF\" = '000001'"_s);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).toString(), u"CH"_s);
    // The due date is 30 days after the issue date, and the cheque number and band come from the
    // typed digits.
    EXPECT_EQ(r->value(1).toDate(), QDate(2021, 4, 14));
    EXPECT_EQ(r->value(2).toString(), u"000123"_s);
    EXPECT_EQ(r->value(3).toString(), kBanda);
}

// Regression: "159.45" typed into "Valor" vanished with no word, and a second OK stored the
// instalment with no value (F12 refused it later). The point is read as the decimal separator
// (159,45 stored); a text that is no number is refused with the message; OK with no amount is
// refused ("Informe o Valor do Vencimento") and nothing is stored.
TEST_P(ComplementoNoFechamento, ValorComPontoGuardadoNuncaVazio)
{
    sarvel::Param.Utiliza_Limite_Credito = u"N"_s;
    QVariantMap c = cabecalho();
    c[u"Data de Emissao"_s] = QDate(2021, 3, 15);
    c[u"Forma de Pagamento"_s] = u"NP"_s;
    c[u"Valor Nota Fiscal"_s] = 159.45;
    criaVenda(c, {LinhaVenda{.item = 1, .total = 159.45}});
    m_dm->FaturaV->open();
    sarvel::TFComplemento complemento;
    sarvel::ligaChamadasFechamento(complemento);
    sarvel::TFTotalizaCupom tela;
    tela.show();
    auto digita = [](QDialog& d, const QString& texto) {
        auto* valor = d.findChild<ui::DBCalcEdit*>(u"cxDBCalcEdit1"_s);
        valor->setFocus();
        // Selecting all first makes the typed text replace whatever the field holds.
        valor->selectAll();
        QTest::keyClicks(valor, texto);
        static_cast<sarvel::TFComplemento&>(d).cxbtnOkClick();
    };
    // A text that is no number: said, the amount still empty; OK again: refused for no amount.
    m_script.expect(u"FComplemento"_s).run([&](QDialog& d) {
        sarvel::DM_Cupom->FaturaV->fieldByName(u"Data"_s).setAsDate(QDate(2021, 4, 14));
        digita(d, u"159.4.5"_s);
    });
    // The malformed number is refused with this message.
    m_script.expect(u"Mensagens"_s, u"Valor digitado inválido! Informe um número neste campo."_s).press(u"&Ok"_s);
    m_script.expect().run([](QDialog& d) {
        // After the refusal the amount is still null and the dialog still open, and the OK here
        // must be refused for having no value.
        EXPECT_TRUE(sarvel::DM_Cupom->FaturaV->fieldByName(u"Valor"_s).isNull());
        EXPECT_EQ(d.result(), 0);
        static_cast<sarvel::TFComplemento&>(d).cxbtnOkClick();
    });
    m_script.expect(u"Mensagens"_s, u"Informe o Valor do Vencimento"_s).press(u"&Ok"_s);
    m_script.expect().run([&](QDialog& d) {
        EXPECT_EQ(d.result(), 0);
        // The refusal puts focus back on the value field before the good value is typed.
        EXPECT_EQ(d.focusWidget(), d.findChild<QWidget*>(u"cxDBCalcEdit1"_s));
        digita(d, u"159.45"_s);
    });
    tela.acao(u"actNovoVencimento"_s)->trigger();
    // Any step of the script that was not met, or any dialog it did not expect, is listed here.
    EXPECT_TRUE(m_script.errors().isEmpty()) << m_script.errors().join(u'\n').toStdString();
    auto r = m_dm->sessao().select(u"SELECT \"Valor\", \"Forma de Pagamento\" "
                                   "FROM N_VENDAS.FATURAV WHERE \"Numero da OF\" = '000001'"_s);
    ASSERT_TRUE(r->next());
    EXPECT_DOUBLE_EQ(r->value(0).toDouble(), 159.45);
    EXPECT_EQ(r->value(1).toString(), u"NP"_s);
    // Exactly one instalment is stored, with the value and the sale's form.
    EXPECT_FALSE(r->next());
}

} // namespace

namespace {

// Example 2 through the closing screen: F9, "% Aplicar" 2,90 for client 0002 at 38 km, "&Fechar",
// and the note recalculated; the figures stay through recalculations and another F9.
class FreteNoFechamento : public sarveltest::VendaMotorTest
{
protected:
    void TearDown() override
    {
        sarvel::chamadasFechamento() = sarvel::ChamadasFechamento();
        VendaTest::TearDown();
    }
};

TEST_P(FreteNoFechamento, Exemplo2FicaNasRecalculacoesENasReaberturas)
{
    sarvel::Param.Utiliza_Limite_Credito = u"N"_s;
    executa(u"UPDATE N_CADASTRO.DESTINAT SET \"Km Frete\" = 38 WHERE \"Codigo\" = '0002'"_s);
    // 1000 → freight 30,00 (the minimum) → note 1030,00. 2000 → 58,00 → 2058,00.
    for (const auto& [total, frete, nota] :
         {std::tuple{1000.0, "30.00", "1030.00"}, std::tuple{2000.0, "58.00", "2058.00"}}) {
        QVariantMap c = cabecalho();
        c[u"Frete Incluso na Nota"_s] = u":"_s;
        criaVenda(c, {LinhaVenda{.item = 1, .total = total}});
        m_dm->FaturaV->open();
        sarvel::TFComplemento complemento;
        sarvel::ligaChamadasFechamento(complemento);
        {
            sarvel::TFTotalizaCupom tela;
            tela.show();
            m_script.expect(u"frmTransporte"_s).run([](QDialog& d) {
                auto& t = static_cast<sarvel::TfrmTransporte&>(d);
                auto* soma = t.findChild<QComboBox*>(u"cbFrete_Incluso_na_Nota"_s);
                soma->setCurrentIndex(0);
                emit soma->activated(0);
                t.edtAliquota_BCFrete_NotaExit();
                t.findChild<QPushButton*>(u"cxBtnCancela"_s)->click();
            });
            tela.acao(u"act_Frete"_s)->trigger();
            EXPECT_EQ(cab(u"Valor do Frete"_s), R(frete));
            EXPECT_EQ(cab(u"Valor Nota Fiscal"_s), R(nota));
            // Two recalculations and a reopened F9 that is rejected must all leave the freight and
            // note unchanged.
            tela.RecalculaNota();
            tela.RecalculaNota();
            m_script.expect(u"frmTransporte"_s).run([](QDialog& d) { d.reject(); });
            tela.acao(u"act_Frete"_s)->trigger();
            EXPECT_EQ(cab(u"Valor do Frete"_s), R(frete));
            EXPECT_EQ(cab(u"Valor Nota Fiscal"_s), R(nota));
        }
        m_dm->FaturaC->cancel();
        executa(u"DELETE FROM N_VENDAS.FATURAI"_s);
        executa(u"DELETE FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = '000001'"_s);
        // Reset inside the loop, because the next pass hooks a new complement.
        sarvel::chamadasFechamento() = sarvel::ChamadasFechamento();
    }
}

// Every numeric entry of the complement, the transport dialog and the value question declares
// what it holds: "-1" refused with the message and the entry put back, a further decimal not taken;
// what the entry then writes is the row's value.
TEST_P(Complemento, CaminhadaDasEntradasNumericas)
{
    novaParcela(u"DN"_s);
    testsupport::CaminhadaNumerica caminhada;
    // Walks every numeric entry of the open form and records how each one behaves and what it
    // writes.
    const auto campos = caminhada.caminha(*m_form);
    SCOPED_TRACE(testsupport::tabela(campos));
    testsupport::confereCampos(campos, u"Complemento"_s);
    // "Nº Dias" a whole number of days, "Valor" money.
    const std::vector<std::pair<QString, int>> esperado = {{u"cxDBCalcEdit1"_s, 2}, {u"cxDBSpinEdit1"_s, 0}};
    // casasPorCampo gives each entry's decimal places, compared in a fixed order.
    EXPECT_EQ(testsupport::casasPorCampo(campos), testsupport::ordenados(esperado));
    // "1,001" showed "1,00" and wrote 1,00.
    EXPECT_EQ(text::Currency(m_dm->FaturaV->fieldByName(u"Valor"_s).asFloat()), R("1.00"));
    m_form->reject();
}

TEST_P(Transporte, CaminhadaDasEntradasNumericas)
{
    abre(1000);
    sarvel::TfrmTransporte t;
    t.show();
    testsupport::CaminhadaNumerica caminhada;
    const auto campos = caminhada.caminha(t);
    SCOPED_TRACE(testsupport::tabela(campos));
    testsupport::confereCampos(campos, u"Transporte"_s);
    // The transport dialog's entries, each with its decimal places, from whole numbers to four
    // places for the rate.
    const std::vector<std::pair<QString, int>> esperado = {{u"cxDBCalcEdit1"_s, 0},
                                                           {u"cxDBCalcEdit2"_s, 0},
                                                           {u"cxDBCalcEdit3"_s, 3},
                                                           {u"cxDBCalcEdit4"_s, 3},
                                                           {u"edtKm_Frete"_s, 3},
                                                           {u"edtAliquota_BCFrete_Nota"_s, 4},
                                                           {u"edtValor_Minimo_Frete"_s, 2},
                                                           {u"edtValor_do_Frete"_s, 2}};
    EXPECT_EQ(testsupport::casasPorCampo(campos), testsupport::ordenados(esperado));
    // The walk's last write leaves the freight at 1,00, with the extra decimal dropped.
    EXPECT_EQ(text::Currency(t.cdsFrete().fieldByName(u"Valor_do_Frete"_s).asFloat()), R("1.00"));
    t.findChild<QPushButton*>(u"cxBtnCancela"_s)->click();
}

TEST(EntradaDeValor, CaminhadaDasEntradasNumericas)
{
    sarvel::TFEntrada entrada;
    testsupport::CaminhadaNumerica caminhada;
    const auto campos = caminhada.caminha(entrada);
    SCOPED_TRACE(testsupport::tabela(campos));
    testsupport::confereCampos(campos, u"Entrada"_s);
    // The value question has exactly one numeric entry.
    ASSERT_EQ(campos.size(), 1u);
    EXPECT_EQ(campos[0].nome, u"cxCalcEdit1"_s);
}

// Each fixture runs once per engine, with each test name taken from sarveltest::nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, Complemento, sarveltest::motores(), sarveltest::nomeMotor);
INSTANTIATE_TEST_SUITE_P(Motores, Transporte, sarveltest::motores(), sarveltest::nomeMotor);
INSTANTIATE_TEST_SUITE_P(Motores, ComplementoNoFechamento, sarveltest::motores(), sarveltest::nomeMotor);
INSTANTIATE_TEST_SUITE_P(Motores, FreteNoFechamento, sarveltest::motores(), sarveltest::nomeMotor);

} // namespace
