#pragma once

// Stored orders for the print, PDF and export tests: company 0001 (grades, synchronised folder)
// and 0002 (no grades, normal mode), the report templates in the program folder, the report
// module created as the start-up does.

#include "../core/QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/UDmReport.h"
#include "quintor/core/U_CPR001.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include <memory>

namespace exchangetest {

inline QString u(const char* t) { return QString::fromUtf8(t); }

// The text of a PDF as pdftotext reads it.
inline QString textoPdf(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PedidosTest : public quintortest::QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos(representantes());
        const QString origem = qEnvironmentVariable("TOLM_SOURCE_DIR") + u("/resources/quintor/Relatorios");
        QDir().mkpath(pasta() + u("/Relatorios"));
        for (const QString& nome : QDir(origem).entryList({u("*.fr3")}, QDir::Files)) {
            QFile::copy(origem + u("/") + nome, pasta() + u("/Relatorios/") + nome);
        }
        exec(u("UPDATE VEN_P_QUIWIN SET SCRIPT_IMPRESSAO = 'PEDIDO', SCRIPT_IMPRESSAOG = 'PEDIDOG'"));
        exec(u("INSERT INTO EST_TPGRADE (CODIGO_DA_GRADE, TITULO_GRADE1, TITULO_GRADE2, TITULO_GRADE3) VALUES ('A', 'P', 'M', 'G')"));
        exec(u("INSERT INTO EST_TPGRADE (CODIGO_DA_GRADE, TITULO_GRADE1, TITULO_GRADE2, TITULO_GRADE3) VALUES ('B', '38', '40', '42')"));
        exec(u("INSERT INTO CAD_DESTINAT (CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, ENDERECO_ELETRONICO) "
               "VALUES ('0123', 'LOJA JOÃO LTDA', 'LOJA JOAO', 'JOINVILLE', 'SC', 'compras@loja.example')"));
        exec(u("INSERT INTO CAD_DESTINAT (CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF) "
               "VALUES ('Z998', 'OUTRA LOJA', 'OUTRA', 'CURITIBA', 'PR')"));
        pedido("000010", "0123", "0001", "REPRES 1", "2024-03-05", 159.6);
        linha("000010", 1, "0000020000", "CALCA JEANS", "A", 2, 0, 0, 39.9);
        linha("000010", 2, "0000010000", "CAMISA POLO", "B", 0, 1, 1, 39.9);
        pedido("000011", "Z998", "0002", "REPRES 2", "2024-03-06", 79.8);
        linha("000011", 1, "0000010000", "CAMISA POLO", "B", 1, 1, 0, 39.9);
        exec(u("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, NUMERO_DE_DIAS, DATA, VALOR, FORMA_DE_PAGAMENTO) "
               "VALUES ('000010', '01', 30, '2024-04-04', 159.6, 'NP')"));
        quintor::Sys().Cod_Empresa = u("0001");
        quintor::Sys().Cod_Representante = u("0001");
        quintor::Sys().Nome_Usuario = u("SUPERVISOR");
        m_dm->CarregaParametros();
        m_dmReport = std::make_unique<quintor::TDmReport>(*m_dm);
        quintor::defineDmReport(m_dmReport.get());
        m_clock->setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    }

    void TearDown() override
    {
        // Deleting a preview deletes its own pop-ups too: collect first, guarded.
        QList<QPointer<QWidget>> previas;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName().startsWith(u("frx"))) {
                previas.append(w);
            }
        }
        for (const QPointer<QWidget>& w : previas) {
            delete w.data();
        }
        quintor::defineDmReport(nullptr);
        m_dmReport.reset();
        QuintorTest::TearDown();
    }

    virtual int representantes() const { return 2; }

    void pedido(const char* numero, const char* cliente, const char* rep, const char* nomeRep, const char* data, double valor)
    {
        exec(u("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CODIGO_DA_EMPRESA, NOME_FANTASIA_EMPRESA, DATA_DE_EMISSAO, CODIGO, "
               "NOME_FANTASIA_EMITDEST, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE, NOME_FANTASIA_REPRESENT, SITUACAO_DO_PEDIDO, "
               "VALOR_MERCADORIA, VALOR_NOTA_FISCAL, DATA_INCLUSAO, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, "
               "DESCRICAO_CONDPAGTO, DATA_DE_ENTREGA) VALUES (:n, '0001', 'MATRIZ', :d, :c, (SELECT NOME_FANTASIA_EMITDEST FROM CAD_DESTINAT WHERE CODIGO = :c), "
               "(SELECT RAZAO_SOCIAL FROM CAD_DESTINAT WHERE CODIGO = :c), "
               ":r, :nr, 'ABERTO', :v, :v, :d, '001', 'VENDA', '30 DIAS', :d)"),
             {{u("n"), u(numero)}, {u("d"), QDate::fromString(u(data), Qt::ISODate)}, {u("c"), u(cliente)}, {u("r"), u(rep)},
              {u("nr"), u(nomeRep)}, {u("v"), valor}});
    }

    void linha(const char* numero, int item, const char* codigo, const char* descricao, const char* grade, int q1, int q2,
               int q3, double preco)
    {
        const int qtd = q1 + q2 + q3;
        exec(u("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, CODIGO_DA_GRADE, "
               "QTD1, QTD2, QTD3, QUANTIDADE, PRECO_UNITARIO, PRECO_TOTAL) VALUES (:n, :i, :c, :d, :g, :q1, :q2, :q3, :q, :p, :t)"),
             {{u("n"), u(numero)}, {u("i"), item}, {u("c"), u(codigo)}, {u("d"), u(descricao)}, {u("g"), u(grade)},
              {u("q1"), q1}, {u("q2"), q2}, {u("q3"), q3}, {u("q"), double(qtd)}, {u("p"), preco}, {u("t"), preco * qtd}});
    }

    std::unique_ptr<quintor::TDmReport> m_dmReport;
};

} // namespace exchangetest
