#include "QuintorFixture.h"

#include "quintor/core/DialogosVendaQuintor.h"

#include "kit/UDadosCartao.h"
#include "kit/U_CPP004.h"

#include "platform/db/Table.h"

#include <QComboBox>
#include <QLineEdit>

using namespace quintortest;

namespace {

using namespace Qt::StringLiterals;

// Order 000001 of a customer, its header in edit state as the order screen holds it.
db::Table& pedidoEmEdicao(QuintorTest& t, quintor::TDM_Cupom& dm)
{
    (void)t;
    db::Table& pedido = dm.ibctbVEN_PedidoC();
    pedido.open();
    EXPECT_TRUE(pedido.locate(u"NUMERO_DO_PEDIDO"_s, u"000001"_s));
    pedido.edit();
    return pedido;
}

} // namespace

TEST_F(QuintorTest, DadosDoClienteCanceladoDevolveOPedidoComoEstava)
{
    quintor::TDM_Cupom& dm = inicia();
    quintor::RegistraDialogosVenda();
    exec(u"INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, NOME_FANTASIA_EMITDEST, RAZAO_SOCIAL, ENDERECO, CIDADE, UF, "
         "TELEFONE) VALUES ('000001', 'MALHAS SUL', 'MALHAS SUL LTDA', 'RUA B, 2', 'BLUMENAU', 'SC', '4733330000')"_s);
    exec(u"INSERT INTO CAD_CIDADES (CIDADE, UF, PAIS) VALUES ('JOINVILLE', 'SC', 'BRASIL')"_s);
    db::Table& pedido = pedidoEmEdicao(*this, dm);
    ui::ModalScript s;
    ui::ScriptScope escopo(s);
    s.expect(u"FDados_Cliente"_s)
        .fill(u"cxDBTextEdit3"_s, u"OUTRA RAZAO"_s)
        .fill(u"cxDBTextEdit4"_s, u"RUA NOVA"_s)
        .run([](QDialog& d) {
            auto* cidade = d.findChild<QComboBox*>(u"jvdbcb_Cidade_entrega"_s);
            const int i = cidade->findText(u"JOINVILLE"_s, Qt::MatchStartsWith);
            ASSERT_GE(i, 0);
            cidade->setCurrentIndex(i);
            emit cidade->activated(i);
        })
        .run([&pedido](QDialog&) {
            EXPECT_EQ(pedido.fieldByName(u"RAZAO_SOCIAL"_s).asString(), u"OUTRA RAZAO"_s);
            EXPECT_EQ(pedido.fieldByName(u"CIDADE"_s).asString(), u"JOINVILLE"_s);
        })
        .press(u"&Cancelar"_s);
    s.expect(u"Mensagens"_s, u"Ignorar as alterações de dados do Cliente ?"_s).press(u"&Sim"_s);
    kit::TFDados_Cliente dialogo;
    EXPECT_EQ(ui::ModalRunner::exec(dialogo), QDialog::Rejected);
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u'\n').toStdString();
    EXPECT_EQ(pedido.fieldByName(u"RAZAO_SOCIAL"_s).asString(), u"MALHAS SUL LTDA"_s);
    EXPECT_EQ(pedido.fieldByName(u"ENDERECO"_s).asString(), u"RUA B, 2"_s);
    EXPECT_EQ(pedido.fieldByName(u"CIDADE"_s).asString(), u"BLUMENAU"_s);
    EXPECT_EQ(pedido.fieldByName(u"UF"_s).asString(), u"SC"_s);
    pedido.cancel();
}

TEST_F(QuintorTest, CartaoDoPedidoTrazNomeENumeroOuNadaAoCancelar)
{
    inicia();
    quintor::RegistraDialogosVenda();
    exec(u"INSERT INTO CAD_CARTOES (NOME_DO_CARTAO) VALUES ('VISA')"_s);
    exec(u"INSERT INTO CAD_CARTOES (NOME_DO_CARTAO) VALUES ('ELO')"_s);
    ui::ModalScript s;
    ui::ScriptScope escopo(s);
    s.expect(u"frmDadosCartao"_s)
        .run([](QDialog& d) {
            auto* c = d.findChild<QComboBox*>(u"cxDBcbCartoes"_s);
            c->setCurrentIndex(c->findText(u"ELO"_s));
        })
        .fill(u"cxTextEdit1"_s, u"5555"_s)
        .press(u"&Ok"_s);
    s.expect(u"frmDadosCartao"_s).fill(u"cxTextEdit1"_s, u"9"_s).press(u"&Cancelar"_s);
    QString cartao, numero;
    EXPECT_TRUE(kit::TfrmDadosCartao::TrazerDados(cartao, numero));
    EXPECT_EQ(cartao, u"ELO"_s);
    EXPECT_EQ(numero, u"5555"_s);
    EXPECT_FALSE(kit::TfrmDadosCartao::TrazerDados(cartao, numero));
    EXPECT_TRUE(cartao.isEmpty());
    EXPECT_TRUE(numero.isEmpty());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u'\n').toStdString();
}
