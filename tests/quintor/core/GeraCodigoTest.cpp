#include "QuintorFixture.h"

#include "quintor/core/UGeraCodigo.h"
#include "quintor/core/U_CPR001.h"

#include <QSet>

using namespace Qt::StringLiterals;
using namespace quintor;
using namespace quintortest;

namespace {

QSet<QString> conjunto(std::initializer_list<const char*> codigos)
{
    QSet<QString> s;
    for (const char* c : codigos) {
        s.insert(QString::fromLatin1(c));
    }
    return s;
}

TEST(QuintorCodCliente, ProximoLivreEAnterior)
{
    EXPECT_EQ(TCodCliente::ProximoLivre(conjunto({"Z999", "Z998", "Z996"})), u"Z997"_s);
    EXPECT_EQ(TCodCliente::ProximoLivre({}), u"Z999"_s);
    EXPECT_EQ(TCodCliente::ProximoLivre(conjunto({"0001", "Z998"})), u"Z999"_s);

    const struct { const char* codigo; const char* anterior; } anteriores[] = {
        {"Z999", "Z998"}, {"Z000", "Y999"}, {"B000", "A999"}, {"A001", "A000"}, {"A000", ""}, {"Z010", "Z009"},
    };
    for (const auto& c : anteriores) {
        EXPECT_EQ(TCodCliente::Codigo_Anterior(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.anterior)) << c.codigo;
    }

    QSet<QString> todos;
    for (QString c = u"Z999"_s; !c.isEmpty(); c = TCodCliente::Codigo_Anterior(c)) {
        todos.insert(c);
    }
    EXPECT_EQ(todos.size(), 26 * 1000);
    EXPECT_EQ(TCodCliente::ProximoLivre(todos), QString());
}

TEST(QuintorCodCliente, OrdemDosCodigos)
{
    const struct { const char* a; const char* b; int esperado; } casos[] = {
        {"0500", "A100", -1}, {"B050", "A100", 1}, {"B050", "Z999", -1}, {"0500", "0001", 1},
        {"9999", "A000", -1}, {"A100", "A100", 0}, {"A099", "A100", -1}, {"Z000", "Y999", 1},
    };
    for (const auto& c : casos) {
        const QString a = QString::fromLatin1(c.a), b = QString::fromLatin1(c.b);
        EXPECT_EQ(TCodCliente::Eh_Menor(a, b), c.esperado < 0) << c.a << " " << c.b;
        EXPECT_EQ(TCodCliente::Eh_Maior(a, b), c.esperado > 0) << c.a << " " << c.b;
    }

    const struct { const char* inicial; const char* final_; bool reutiliza; const char* codigo; bool fora; } faixas[] = {
        {"A100", "Z999", true, "0500", true},   {"A100", "Z999", true, "B050", false},
        {"0001", "Z999", true, "0500", false},  {"0001", "Z999", true, "B050", false},
        {"A100", "Z999", false, "0500", false}, {"A100", "B000", true, "B050", true},
    };
    for (const auto& f : faixas) {
        TCodCliente::Parametros p;
        p.clienteInicial = QString::fromLatin1(f.inicial);
        p.clienteFinal = QString::fromLatin1(f.final_);
        p.reutilizaCod = f.reutiliza;
        EXPECT_EQ(TCodCliente::ForaDoIntervalo(QString::fromLatin1(f.codigo), p), f.fora)
            << f.inicial << "-" << f.final_ << " " << f.codigo;
    }
    TCodCliente g;
    EXPECT_EQ(g.FCliente_Inicial, u"0001"_s);
    EXPECT_EQ(g.FCliente_Final, u"Z999"_s);
}

class QuintorCodClienteBase : public QuintorTest {};

TEST_F(QuintorCodClienteBase, ProximoCodigoLidoDaTabela)
{
    inicia();
    exec(u"DELETE FROM CAD_DESTINAT"_s);
    EXPECT_EQ(TCodCliente::Proximo_Codigo_Subtrair(), u"Z999"_s);
    for (const char* c : {"Z999", "Z998", "Z996"}) {
        exec(u"INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE) VALUES (:c, 'C', 'X', '0009')"_s,
             {{u"c"_s, QString::fromLatin1(c)}});
    }
    EXPECT_EQ(TCodCliente::Proximo_Codigo_Subtrair(), u"Z997"_s);
    EXPECT_TRUE(TCodCliente::CodigoEmUso(u"Z998"_s));
    EXPECT_FALSE(TCodCliente::CodigoEmUso(u"Z997"_s));

    // Parameters: an empty table gives the defaults; the first row otherwise.
    exec(u"DELETE FROM CAD_P_DEST"_s);
    TCodCliente::Parametros p = TCodCliente::LeParametros();
    EXPECT_EQ(p.clienteInicial, u"0001"_s);
    EXPECT_FALSE(p.reutilizaCod);
    EXPECT_FALSE(p.utilizaCgcCliente);
    exec(u"INSERT INTO CAD_P_DEST (CLIENTE_INICIAL, CLIENTE_FINAL, REUTILIZA_COD, UTILIZA_CGC_CLIENTE) VALUES ('A100','Z999','S','S')"_s);
    p = TCodCliente::LeParametros();
    EXPECT_EQ(p.clienteInicial, u"A100"_s);
    EXPECT_TRUE(p.reutilizaCod);
    EXPECT_TRUE(p.utilizaCgcCliente);
    EXPECT_TRUE(TCodCliente::ForaDoIntervalo(u"0500"_s, p));
}

TEST_F(QuintorCodClienteBase, FimDosCodigos)
{
    inicia();
    exec(u"DELETE FROM CAD_DESTINAT"_s);
    exec(u"INSERT INTO CAD_DESTINAT (CODIGO, TIPO) "
         u"WITH RECURSIVE L AS (SELECT 0 AS X FROM RDB$DATABASE UNION ALL SELECT X + 1 FROM L WHERE X < 25), "
         u"N AS (SELECT 0 AS Y FROM RDB$DATABASE UNION ALL SELECT Y + 1 FROM N WHERE Y < 999) "
         u"SELECT ASCII_CHAR(65 + L.X) || LPAD(N.Y, 3, '0'), 'C' FROM L CROSS JOIN N"_s);
    ASSERT_EQ(escalar(u"SELECT COUNT(*) FROM CAD_DESTINAT"_s).toInt(), 26000);
    ui::ModalScript s;
    s.expect(u"Mensagens"_s, u"Fim dos códigos disponíveis!"_s).press(u"&Ok"_s);
    {
        ui::ScriptScope escopo(s);
        EXPECT_EQ(TCodCliente::Proximo_Codigo_Subtrair(), QString());
    }
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u'\n').toStdString();
    EXPECT_FALSE(s.hasSteps());
}

TEST(QuintorDocumentos, DiferencasDoQuintor)
{
    // Surrounding blanks are ignored here, not in the kit.
    EXPECT_TRUE(ChecaCpf(u" 123.456.789-09 "_s));
    EXPECT_TRUE(ChecaCnpj(u" 11.222.333/0001-81"_s));
    EXPECT_TRUE(ChecaCpf(QString()));
    EXPECT_EQ(LimpaCpfCnpj(u"11.222.333/0001-81"_s), u"11222333000181"_s);
    EXPECT_TRUE(ValidaEmail(u"vendas@comercial.com.br"_s));
    EXPECT_FALSE(ValidaEmail(u"nome@com.br"_s));
}

TEST(QuintorDocumentos, ValidaCpfCnpjEsvaziaOTextoDeSaida)
{
    ui::ModalScript s;
    s.expect(u"Mensagens"_s, u"um CPF ou CGC"_s).press(u"&Ok"_s);
    ui::ScriptScope escopo(s);
    QString formatado = u"anterior"_s;
    EXPECT_FALSE(ValidaCpfCnpj(formatado, u"1234567890"_s));
    EXPECT_EQ(formatado, QString());
    EXPECT_TRUE(ValidaCpfCnpj(formatado, u"12345678909"_s));
    EXPECT_EQ(formatado, u"123.456.789-09"_s);
    EXPECT_TRUE(s.errors().isEmpty());
}

} // namespace
